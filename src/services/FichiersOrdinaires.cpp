/*
 * Checks what stands at a path before the program reads or replaces it. RaisonTypeFichier turns a
 * st_mode into a French reason, empty for an ordinary file. RaisonPasFichierOrdinaire applies it
 * to the stat of a path, while OuvrirEnLecture applies it to the descriptor it has already opened,
 * so the object checked is the one read.
 */
#include "services/FichiersOrdinaires.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "services/RaisonsSysteme.h"

namespace zel {
namespace {

const QString LienSymbolique = u"c'est un lien symbolique, qui n'est pas suivi ici"_qs;

QByteArray Systeme(const QString& chemin) {
    return QFile::encodeName(chemin);
}

}  // namespace

QString RaisonTypeFichier(mode_t mode, bool lecture) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return RaisonSysteme(EISDIR);
    if (S_ISLNK(mode)) return LienSymbolique;
    // A reader of whole files would never reach a device's end.
    if (lecture && (S_ISCHR(mode) || S_ISBLK(mode)))
        return u"c'est un périphérique, pas un fichier"_qs;
    return u"ce n'est pas un fichier ordinaire"_qs;
}

QString RaisonPasFichierOrdinaire(const QString& chemin, Lien lien) {
    struct stat s {};
    const QByteArray c = Systeme(chemin);
    // Suivre looks at the file a link names, while Refuser sees the link itself; a path where
    // nothing stands raises no objection.
    const int r = lien == Lien::Suivre ? ::stat(c.constData(), &s) : ::lstat(c.constData(), &s);
    if (r != 0) return {};
    return RaisonTypeFichier(s.st_mode, false);
}

QString OuvrirEnLecture(QFile& f, const QString& chemin, Lien lien) {
    if (chemin.isEmpty() || chemin.contains(QChar(0))) return RaisonSysteme(ENOENT);
    // O_NONBLOCK: opening a pipe nobody writes to would wait for a writer for ever.
    int options = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // With O_NOFOLLOW, open fails with ELOOP when the last part of the path is a link.
    if (lien == Lien::Refuser) options |= O_NOFOLLOW;
    errno = 0;
    const int fd = ::open(Systeme(chemin).constData(), options);
    if (fd < 0) {
        const int numero = errno;
        // ELOOP can also come from too many nested links, so lstat tells a link at the path apart
        // from that case.
        if (numero == ELOOP && lien == Lien::Refuser) {
            struct stat s {};
            if (::lstat(Systeme(chemin).constData(), &s) == 0 && S_ISLNK(s.st_mode))
                return LienSymbolique;
        }
        return RaisonOuverture(chemin, false, numero);
    }
    struct stat s {};
    if (::fstat(fd, &s) != 0) {
        const int numero = errno;
        ::close(fd);
        return RaisonSysteme(numero);
    }
    // The check is made on the opened descriptor, so a swap at the path between a check and the
    // open cannot slip something else in.
    if (QString raison = RaisonTypeFichier(s.st_mode, true); !raison.isEmpty()) {
        ::close(fd);
        return raison;
    }
    // An ordinary file: reads may wait for the disk as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Once f has opened it, f owns the descriptor; it is closed here only when the open fails.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RaisonSysteme(0);
    }
    return {};
}

}  // namespace zel
