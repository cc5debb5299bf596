#include "services/FichierEntier.h"

#include <QSaveFile>
#include <cerrno>

#include "services/RaisonsSysteme.h"

namespace zel {

QString EcrireFichierEntier(const QString& chemin, const QByteArray& octets) {
    QSaveFile f(chemin);
    errno = 0;
    // Unbuffered: bytes left in QSaveFile's buffer are written by commit(), which does not see
    // that write fail (a full disk left an empty file reported as written).
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return RaisonOuverture(chemin, true, errno);
    }
    errno = 0;
    if (f.write(octets) != octets.size()) {
        QString raison = RaisonFichier(f, true, errno);
        f.cancelWriting();
        return raison;
    }
    errno = 0;
    // The rename at the end fails on a folder standing where the file should be, or when the
    // data cannot be flushed: the system's number tells which.
    if (!f.commit()) return RaisonOuverture(chemin, true, errno);
    return {};
}

}  // namespace zel
