#pragma once
// What every table of the bad-input catalogue shares: hostile contents, a record of a folder's
// files to prove that none changed, and an identity without rights, because root reads and
// writes whatever the permissions say.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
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
// The identity the cases without rights take when the tests run as root.
constexpr uid_t Personne = 65534;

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

// While it lives, the process acts as an ordinary user (when it runs as root, whose reads
// and writes no permission stops). ok() is false when that identity could not be taken.
class SansPrivileges {
  public:
    // `demande` false: nothing changes (for the rows of a table that need no such identity).
    explicit SansPrivileges(bool demande = true) {
        if (!demande || ::geteuid() != 0) {
            ok_ = true;
            return;
        }
        // The real identity changes too (the saved one stays root, to come back): the
        // library asks the system with access(), which looks at the real identity.
        change_ =
            ::setresgid(Personne, Personne, 0) == 0 && ::setresuid(Personne, Personne, 0) == 0;
        ok_ = change_;
    }
    ~SansPrivileges() {
        if (change_) {
            [[maybe_unused]] const int u = ::setresuid(0, 0, 0);
            [[maybe_unused]] const int g = ::setresgid(0, 0, 0);
        }
    }
    SansPrivileges(const SansPrivileges&) = delete;
    SansPrivileges& operator=(const SansPrivileges&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
    bool change_ = false;
};

// Opens the folder to every user: the folders of QTemporaryDir are the creator's only, and an
// ordinary user must reach the files whose rights a case takes away.
inline void OuvrirATous(const QString& dossier) {
    ::chmod(QFile::encodeName(dossier).constData(), 0777);
}

// Why a case "without rights" cannot run here, or empty when it can: the rights are taken
// away and the identity in force is really refused.
inline QString RefusImpossible(const QString& chemin, bool ecriture) {
    SansPrivileges sans;
    if (!sans.ok()) return u"les tests tournent en root et l'identité ne peut pas être changée"_qs;
    const int fd = ::open(QFile::encodeName(chemin).constData(),
                          ecriture ? (O_WRONLY | O_CREAT | O_EXCL) : O_RDONLY, 0600);
    if (fd < 0) return errno == EACCES || errno == EPERM ? QString() : u"accès impossible"_qs;
    ::close(fd);
    if (ecriture) ::unlink(QFile::encodeName(chemin).constData());
    return u"les droits retirés n'empêchent pas l'accès ici"_qs;
}

// A program run as an ordinary user (root's children drop root first).
inline void LancerSansPrivileges(QProcess& p) {
    if (::geteuid() != 0) return;
    p.setChildProcessModifier([] {
        if (::setgid(Personne) != 0 || ::setuid(Personne) != 0) ::_exit(127);
    });
}

}  // namespace zel::catalogue
