/*
 * Writes files whole through FichierEnCours: the constructor resolves the target, refuses a
 * read-only file or anything other than an ordinary file, and opens an unnamed descriptor in the
 * target's folder, or else a hidden file with a random name. Ecrire appends bytes to that
 * descriptor, and Installer flushes it to disk, links it to a hidden name if it has none, then
 * renames it over the target. The first failure is kept in erreur_, and after it every later
 * Ecrire or Installer returns false. EcrireFichierEntier and CopierEtInstaller chain these steps
 * for a byte array or an open QFile.
 */
#include "services/FichierEntier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "services/RaisonsSysteme.h"

namespace zel {
namespace {

QByteArray Systeme(const QString& chemin) {
    return QFile::encodeName(chemin);
}

mode_t DroitsNouveauFichier(Droits droits) {
    if (droits == Droits::Prives) return 0600;
    // The umask can only be read by setting it, so it is set to 0 and put back at once; a umask of
    // 022 gives 0644.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// A hidden name beside the file, for the moment the finished file gets a name of its own.
QString NomTemporaire(const QString& dossier, const QString& nom) {
    // Eight draws from these 36 characters, so rapport.txt in /home/u becomes
    // /home/u/.rapport.txt. followed by eight random characters.
    static const char chiffres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffixe;
    for (int i = 0; i < 8; ++i)
        suffixe += QLatin1Char(chiffres[QRandomGenerator::system()->bounded(36)]);
    return dossier + u"/."_qs + nom + u'.' + suffixe;
}

}  // namespace

FichierEnCours::FichierEnCours(const QString& chemin, const OptionsEcriture& options) {
    // A path that is empty or holds a NUL cannot reach the system call intact, so it is reported
    // as a missing file.
    if (chemin.isEmpty() || chemin.contains(QChar(0))) {
        erreur_ = RaisonSysteme(ENOENT);
        return;
    }
    cible_ = QFileInfo(chemin).absoluteFilePath();
    droits_ = DroitsNouveauFichier(options.droits);
    struct stat s {};
    // lstat, not stat, so that a link at the path is seen as itself; when nothing stands there the
    // checks are skipped and the file is created with droits_.
    if (::lstat(Systeme(cible_).constData(), &s) == 0) {
        if (S_ISLNK(s.st_mode) && options.lien == Lien::Suivre) {
            // The file the link names, even a link left hanging (it is then created).
            const QFileInfo lien(cible_);
            const QString canonique = lien.canonicalFilePath();
            // canonicalFilePath is empty for a link left hanging, so its target is taken relative
            // to the link's own folder.
            cible_ = !canonique.isEmpty()
                         ? canonique
                         : QDir(lien.absolutePath()).absoluteFilePath(lien.symLinkTarget());
            // A st_mode of 0 marks a missing target, which none of the branches below refuse, so
            // it is created.
            if (::lstat(Systeme(cible_).constData(), &s) != 0) s.st_mode = 0;
        }
        if (S_ISLNK(s.st_mode)) {
            // Replaced by the new file: what it names is left alone.
        } else if (S_ISREG(s.st_mode)) {
            // A file the user made read-only is not replaced behind the user's back.
            if (::faccessat(AT_FDCWD, Systeme(cible_).constData(), W_OK, AT_EACCESS) != 0 &&
                errno == EACCES) {
                erreur_ = RaisonSysteme(EACCES);
                return;
            }
            // The new file takes the old one's permission bits, the special bits included.
            droits_ = s.st_mode & 07777;
        } else if (s.st_mode != 0) {
            erreur_ = RaisonTypeFichier(s.st_mode, false);
            return;
        }
    }
    dossier_ = QFileInfo(cible_).absolutePath();
    // errno is cleared so that the test below sees only what this open sets.
    errno = 0;
    fd_ = ::open(Systeme(dossier_).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // These are the refusals of a kernel or file system without unnamed files; any other failure,
    // such as a denied folder, is reported at once.
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No unnamed file on this file system: a hidden one, created for us alone.
        for (int essai = 0; essai < 100 && fd_ < 0; ++essai) {
            nomTemporaire_ = NomTemporaire(dossier_, QFileInfo(cible_).fileName());
            errno = 0;
            fd_ = ::open(Systeme(nomTemporaire_).constData(),
                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            // Only a name clash is worth another try, up to 100 random names.
            if (fd_ < 0 && errno != EEXIST) break;
        }
        // Cleared so that the destructor never unlinks a name this object did not create.
        if (fd_ < 0) nomTemporaire_.clear();
    }
    if (fd_ < 0) {
        erreur_ = RaisonOuverture(cible_, true, errno);
        return;
    }
    // An unnamed file is reached through the process's descriptor link, which Installer also uses
    // to give it a name.
    chemin_ =
        nomTemporaire_.isEmpty() ? u"/proc/self/fd/"_qs + QString::number(fd_) : nomTemporaire_;
    // fchmod is not masked by the umask, unlike the 0600 given to open.
    if (::fchmod(fd_, droits_) != 0) Echec(errno);
}

FichierEnCours::~FichierEnCours() {
    if (fd_ >= 0) ::close(fd_);
    // A named file left uninstalled is removed; an unnamed one vanishes when its descriptor is
    // closed.
    if (!installe_ && !nomTemporaire_.isEmpty()) ::unlink(Systeme(nomTemporaire_).constData());
}

bool FichierEnCours::Echec(int numero) {
    // Keeps only the first reason, and always returns false so that callers can write return
    // Echec(...).
    if (erreur_.isEmpty()) erreur_ = RaisonSysteme(numero);
    return false;
}

bool FichierEnCours::Ecrire(const QByteArray& octets) {
    if (!erreur_.isEmpty() || fd_ < 0) return false;
    const char* p = octets.constData();
    qint64 reste = octets.size();
    while (reste > 0) {
        const ssize_t n = ::write(fd_, p, size_t(reste));
        // A write cut short by a signal is retried, and a partial write moves p on and writes the
        // rest.
        if (n < 0 && errno == EINTR) continue;
        // A write that takes no byte is reported as a full disk.
        if (n <= 0) return Echec(n < 0 ? errno : ENOSPC);
        p += n;
        reste -= n;
    }
    return true;
}

bool FichierEnCours::Installer() {
    if (!erreur_.isEmpty() || fd_ < 0 || installe_) return false;
    // On disk before it takes the old file's place, so a crash leaves one or the other whole.
    if (::fsync(fd_) != 0) return Echec(errno);
    QString pose = nomTemporaire_;
    if (pose.isEmpty()) {
        const QByteArray source = Systeme(chemin_);
        for (int essai = 0; essai < 100; ++essai) {
            const QString nom = NomTemporaire(dossier_, QFileInfo(cible_).fileName());
            // AT_SYMLINK_FOLLOW on the /proc descriptor link gives the unnamed file itself a
            // hidden name in the target's folder.
            if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, Systeme(nom).constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                pose = nom;
                break;
            }
            if (errno != EEXIST) return Echec(errno);
        }
        if (pose.isEmpty()) return Echec(EEXIST);
    }
    // rename puts the file over the target in one step; if it fails, the hidden name is removed
    // and the old file stays as it was.
    if (::rename(Systeme(pose).constData(), Systeme(cible_).constData()) != 0) {
        const int numero = errno;
        ::unlink(Systeme(pose).constData());
        return Echec(numero);
    }
    // installe_ keeps the destructor from unlinking the name that is now the target.
    installe_ = true;
    ::close(fd_);
    fd_ = -1;
    return true;
}

QString EcrireFichierEntier(const QString& chemin, const QByteArray& octets,
                            const OptionsEcriture& options) {
    FichierEnCours f(chemin, options);
    // Installer runs only when every byte was written; erreur() is empty on success.
    if (f.Ecrire(octets)) f.Installer();
    return f.erreur();
}

QString CopierEtInstaller(QFile& entree, FichierEnCours& sortie) {
    QByteArray bloc(64 * 1024, Qt::Uninitialized);
    for (;;) {
        errno = 0;
        const qint64 lus = entree.read(bloc.data(), bloc.size());
        if (lus < 0) return RaisonFichier(entree, false, errno);
        if (lus == 0) break;
        // fromRawData wraps the buffer without copying; Ecrire writes it all before the next read
        // reuses the buffer.
        if (!sortie.Ecrire(QByteArray::fromRawData(bloc.constData(), lus))) return sortie.erreur();
    }
    // A read error returns before this point, so the target keeps its old content and the
    // destructor cleans up.
    sortie.Installer();
    return sortie.erreur();
}

}  // namespace zel
