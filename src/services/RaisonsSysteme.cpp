/*
 * Turns failed file operations into French reasons. RaisonSysteme maps an errno value to a fixed
 * sentence. RaisonOuverture uses that sentence when the failed open left a number, and otherwise
 * examines the path itself. RaisonFichier chooses between these by the QFileDevice error kind, so
 * a caller passes the device and the errno it saved right after the failing call.
 */
#include "services/RaisonsSysteme.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <QFileInfo>
#include <cerrno>

namespace zel {

QString RaisonSysteme(int numero) {
    switch (numero) {
        case ENOENT:
            return u"le fichier ou son dossier n'existe pas"_qs;
        case ENOTDIR:
            return u"une partie du chemin n'est pas un dossier"_qs;
        case EISDIR:
            return u"un dossier porte ce nom"_qs;
        case EACCES:
        case EPERM:
            return u"l'accès est refusé (fichier ou dossier protégé)"_qs;
        case EROFS:
            return u"le volume est en lecture seule"_qs;
        case ENOSPC:
        case EDQUOT:
            return u"le disque est plein"_qs;
        case EFBIG:
            return u"le fichier est trop grand"_qs;
        case ENAMETOOLONG:
            return u"le nom est trop long"_qs;
        case ELOOP:
            return u"le chemin tourne en rond (liens symboliques)"_qs;
        case EMFILE:
        case ENFILE:
            return u"trop de fichiers sont ouverts"_qs;
        case ENOMEM:
            return u"la mémoire manque"_qs;
        case EIO:
            return u"erreur matérielle de lecture ou d'écriture (disque retiré ?)"_qs;
        case EBUSY:
        case ETXTBSY:
            return u"le fichier est occupé"_qs;
        case EEXIST:
            return u"le fichier existe déjà"_qs;
        case EXDEV:
            return u"le fichier ne peut pas être déplacé vers un autre volume"_qs;
        // 0 means the caller had no system number, so the text stays general instead of citing a
        // code.
        case 0:
            return u"erreur du système de fichiers"_qs;
        default:
            // For example, 75 gives "erreur du système de fichiers (code 75)".
            return u"erreur du système de fichiers (code %1)"_qs.arg(numero);
    }
}

namespace {

bool VolumeEnLectureSeule(const QString& chemin) {
    struct statvfs s {};
    // If statvfs itself fails, the volume counts as writable, and the permission checks that
    // follow decide.
    return statvfs(QFile::encodeName(chemin).constData(), &s) == 0 && (s.f_flag & ST_RDONLY);
}

}  // namespace

QString RaisonOuverture(const QString& chemin, bool ecriture, int numero) {
    // EINVAL is handled like a missing number: it falls through to the file system checks below
    // instead of getting a numbered text.
    if (numero != 0 && numero != EINVAL) return RaisonSysteme(numero);
    const QFileInfo info(chemin);
    if (info.isDir()) return RaisonSysteme(EISDIR);
    // The parent folder is checked before the file. For "/a/b/c.num" where "/a/b" is an ordinary
    // file, the reason given is ENOTDIR's text.
    const QFileInfo dossier(info.absolutePath());
    if (!dossier.exists()) return RaisonSysteme(ENOENT);
    if (!dossier.isDir()) return RaisonSysteme(ENOTDIR);
    if (!ecriture) {
        if (!info.exists()) return RaisonSysteme(ENOENT);
        if (!info.isReadable()) return RaisonSysteme(EACCES);
        // Every check passed and yet the open failed, so only the general text remains.
        return RaisonSysteme(0);
    }
    // The volume is checked before the file and folder permissions, so a read-only volume is
    // reported as such whatever those permissions show.
    if (VolumeEnLectureSeule(dossier.absoluteFilePath())) return RaisonSysteme(EROFS);
    if (info.exists() && !info.isWritable()) return u"le fichier est protégé en écriture"_qs;
    if (!dossier.isWritable()) return u"le dossier est protégé en écriture"_qs;
    return RaisonSysteme(0);
}

QString RaisonFichier(const QFileDevice& f, bool ecriture, int numero) {
    switch (f.error()) {
        case QFileDevice::OpenError:
        case QFileDevice::PermissionsError:
            return RaisonOuverture(f.fileName(), ecriture, numero);
        case QFileDevice::WriteError:
        case QFileDevice::ResourceError:
            // Without an errno, a write or resource failure gets its own likely reason instead of
            // the general text.
            return numero != 0 ? RaisonSysteme(numero) : u"le disque est plein ou a été retiré"_qs;
        case QFileDevice::ReadError:
            return numero != 0 ? RaisonSysteme(numero) : RaisonSysteme(EIO);
        case QFileDevice::RenameError:
            return u"le nouveau fichier n'a pas pu remplacer l'ancien"_qs;
        default:
            // Any other kind, NoError included, falls back to the number alone; with 0 that is the
            // general text.
            return RaisonSysteme(numero);
    }
}

}  // namespace zel
