#pragma once
// What every table of the bad-input catalogue shares: hostile contents, a record of a folder's
// files to prove that none changed, and a way to lose root's rights, because root reads and
// writes whatever the permissions say.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringConverter>
#include <cerrno>
#include <map>
#include <ostream>

// Texts shown as text when a check fails.
inline void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}
inline void PrintTo(const QStringList& textes, std::ostream* os) {
    *os << '{';
    for (const QString& t : textes) PrintTo(t, os), *os << ' ';
    *os << '}';
}

namespace zel::catalogue {

// A row of a table is shown by its name.
template <typename Cas>
requires requires(const Cas& c) {
    c.nom;
}
void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

inline const QString Fixtures = QStringLiteral(ZEL_FIXTURES);
constexpr qint64 Mo = 1024 * 1024;

inline QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << chemin.toStdString();
    ASSERT_EQ(f.write(octets), octets.size());
}

// Random bytes, the same for the same seed.
inline QByteArray Bruit(qsizetype taille, quint32 graine = 7) {
    QByteArray o(taille, Qt::Uninitialized);
    QRandomGenerator hasard(graine);
    hasard.fillRange(reinterpret_cast<quint32*>(o.data()), taille / 4);
    for (qsizetype i = taille / 4 * 4; i < taille; ++i) o[i] = char(hasard.bounded(256));
    return o;
}

// A large file written piece by piece: `debut`, then random bytes up to `taille`.
inline void EcrireEnorme(const QString& chemin, qint64 taille, const QByteArray& debut = {}) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(debut);
    const QByteArray bloc = Bruit(Mo, 11);
    for (qint64 reste = taille - debut.size(); reste > 0; reste -= bloc.size()) {
        ASSERT_GT(f.write(bloc.constData(), std::min<qint64>(reste, bloc.size())), 0);
    }
}

// Text in the encodings the program does not expect (it reads Windows-1252).
inline QByteArray EnUtf16(const QString& texte) {
    return QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(texte);
}
inline QByteArray EnUtf8(const QString& texte) {
    return texte.toUtf8();
}

// What is known of one file: its size, a digest of its bytes and its modification time to the
// nanosecond. A file that could not be read is recorded as such, with its size and time.
struct EtatFichier {
    qint64 taille = -1;
    QByteArray empreinte;
    qint64 secondes = 0, nanosecondes = 0;
    mode_t mode = 0;
    bool operator==(const EtatFichier&) const = default;
};
using EtatDossier = std::map<QString, EtatFichier>;

inline EtatDossier Releve(const QString& dossier) {
    EtatDossier etat;
    QDirIterator it(dossier, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        struct stat s {};
        if (::lstat(QFile::encodeName(chemin).constData(), &s) != 0) continue;
        EtatFichier e;
        e.taille = s.st_size;
        e.secondes = s.st_mtim.tv_sec;
        e.nanosecondes = s.st_mtim.tv_nsec;
        e.mode = s.st_mode;
        if (S_ISREG(s.st_mode)) {
            QFile f(chemin);
            QCryptographicHash h(QCryptographicHash::Sha1);
            if (f.open(QIODevice::ReadOnly) && h.addData(&f)) e.empreinte = h.result().toHex();
        }
        etat[QDir(dossier).relativeFilePath(chemin)] = e;
    }
    return etat;
}

// The files added, removed or changed between two records; empty when none.
inline QString Differences(const EtatDossier& avant, const EtatDossier& apres) {
    QStringList d;
    for (const auto& [nom, e] : avant) {
        const auto it = apres.find(nom);
        if (it == apres.end()) {
            d << u"supprimé : "_qs + nom;
        } else if (!(it->second == e)) {
            d << u"modifié : "_qs + nom + u" ("_qs + QString::number(e.taille) + u" → "_qs +
                     QString::number(it->second.taille) + u" octets)"_qs;
        }
    }
    for (const auto& [nom, e] : apres) {
        if (!avant.count(nom)) d << u"ajouté : "_qs + nom;
    }
    return d.join(u"; "_qs);
}

// Root's rights over files, in the capabilities of the calling thread. Root keeps its identity
// (so the build tree stays in reach whatever the rights of the folders above it) and loses only
// what lets it ignore the permission bits; the kernel then refuses root's files by their owner's
// bits, as it refuses anybody's.
namespace capacites {

constexpr quint64 Masque = (quint64(1) << CAP_DAC_OVERRIDE) | (quint64(1) << CAP_DAC_READ_SEARCH);
// No capability is handed to a program root starts (NOROOT), and access() judges by the
// capabilities in force rather than by the permitted ones (NO_SETUID_FIXUP): both are the
// thread's own and can be undone.
constexpr int BitsSansRoot = SECBIT_NOROOT | SECBIT_NO_SETUID_FIXUP;

struct Etat {
    __user_cap_data_struct donnees[_LINUX_CAPABILITY_U32S_3]{};
    int bits = 0;
};

inline bool Lire(Etat& e) {
    __user_cap_header_struct tete{_LINUX_CAPABILITY_VERSION_3, 0};
    e.bits = ::prctl(PR_GET_SECUREBITS);
    return e.bits >= 0 && ::syscall(SYS_capget, &tete, e.donnees) == 0;
}

inline bool Ecrire(const Etat& e) {
    __user_cap_header_struct tete{_LINUX_CAPABILITY_VERSION_3, 0};
    Etat copie = e;
    return ::syscall(SYS_capset, &tete, copie.donnees) == 0 &&
           ::prctl(PR_SET_SECUREBITS, static_cast<unsigned long>(e.bits)) == 0;
}

// `e` without the rights over files, in force or not.
inline Etat Sans(const Etat& e) {
    Etat r = e;
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) {
        r.donnees[i].effective &= ~static_cast<__u32>(Masque >> (32 * i));
    }
    r.bits |= BitsSansRoot;
    return r;
}

}  // namespace capacites

// While it lives, the calling thread works without root's rights over files (when it runs as
// root), and so do the programs it starts. ok() is false when they could not be dropped.
class SansPrivileges {
  public:
    // `demande` false: nothing changes (for the rows of a table that need no such identity).
    explicit SansPrivileges(bool demande = true) {
        if (!demande || ::geteuid() != 0) {
            ok_ = true;
            return;
        }
        if (!capacites::Lire(avant_)) return;
        // The securebits first: capset alone would leave access() saying yes.
        if (::prctl(PR_SET_SECUREBITS,
                    static_cast<unsigned long>(avant_.bits | capacites::BitsSansRoot)) != 0)
            return;
        change_ = true;
        ok_ = capacites::Ecrire(capacites::Sans(avant_));
    }
    ~SansPrivileges() {
        if (change_) capacites::Ecrire(avant_);
    }
    SansPrivileges(const SansPrivileges&) = delete;
    SansPrivileges& operator=(const SansPrivileges&) = delete;
    bool ok() const { return ok_; }

  private:
    capacites::Etat avant_;
    bool ok_ = false;
    bool change_ = false;
};

// Why a case "without rights" cannot run here, or empty when it can: the rights are taken
// away and the identity in force is really refused.
inline QString RefusImpossible(const QString& chemin, bool ecriture) {
    SansPrivileges sans;
    if (!sans.ok())
        return u"les tests tournent en root et les droits de root sur les fichiers ne peuvent "
               u"pas être retirés ici"_qs;
    const int fd = ::open(QFile::encodeName(chemin).constData(),
                          ecriture ? (O_WRONLY | O_CREAT | O_EXCL) : O_RDONLY, 0600);
    if (fd < 0) return errno == EACCES || errno == EPERM ? QString() : u"accès impossible"_qs;
    ::close(fd);
    if (ecriture) ::unlink(QFile::encodeName(chemin).constData());
    return u"les droits retirés n'empêchent pas l'accès ici"_qs;
}

// A program run without root's rights over files (when the tests run as root): it keeps root's
// identity, but starts with no capability at all.
inline void LancerSansPrivileges(QProcess& p) {
    if (::geteuid() != 0) return;
    p.setChildProcessModifier([] {
        if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECUREBITS, static_cast<unsigned long>(capacites::BitsSansRoot)) != 0)
            ::_exit(127);
    });
}

}  // namespace zel::catalogue
