#include "services/FichierEntier.h"

#include <QSaveFile>

namespace zel {
namespace {

QString TexteErreurEcriture(const QFileDevice& f) {
    switch (f.error()) {
        case QFileDevice::OpenError:
        case QFileDevice::PermissionsError:
            return u"le fichier ne peut pas être créé ou ouvert en écriture (dossier absent ou protégé ?)"_qs;
        case QFileDevice::WriteError:
        case QFileDevice::ResourceError:
            return u"l'écriture a échoué (disque plein ou retiré ?)"_qs;
        case QFileDevice::RenameError:
            return u"le fichier n'a pas pu remplacer l'ancien"_qs;
        default:
            return u"erreur du système de fichiers"_qs;
    }
}

}  // namespace

QString EcrireFichierEntier(const QString& chemin, const QByteArray& octets) {
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) return TexteErreurEcriture(f);
    if (f.write(octets) != octets.size()) {
        const QString raison = TexteErreurEcriture(f);
        f.cancelWriting();
        return raison;
    }
    if (!f.commit()) return TexteErreurEcriture(f);
    return {};
}

}  // namespace zel
