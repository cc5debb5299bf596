#pragma once
// Files are written whole or not at all, and never through what the program did not expect at
// their path: a failed write leaves the old file as it was, a pipe or a device there is refused,
// a link the program did not make is replaced rather than written through.
#include <sys/types.h>
#include <QByteArray>
#include <QFile>
#include <QString>

#include "services/FichiersOrdinaires.h"

namespace zel {

// The rights a file gets when the program creates it. A file replaced keeps its own.
enum class Droits {
    Prives,      // 0600: person files, preferences, backups, work files (clients' names)
    Ordinaires,  // 0666 less the umask: documents and pictures the user asked for
};

struct OptionsEcriture {
    // A link at the path: Refuser replaces the link itself by the new file, never writing
    // into what it names; Suivre replaces the file it names.
    Lien lien = Lien::Refuser;
    Droits droits = Droits::Prives;
};

// A document or picture the user asked for by its path: a link there names the file meant, and
// the file gets the rights the user's other files get.
inline constexpr OptionsEcriture SortieDemandee{Lien::Suivre, Droits::Ordinaires};

// Writes `octets` as the whole content of `chemin`. The bytes go to an unnamed file of the
// same folder (a hidden named one where the file system has none), which takes the old file's
// place only once complete and on disk: a failure, a full disk or a signal leave the old file
// whole and nothing behind. Refused before anything is written when something other than an
// ordinary file stands at the path (a folder, a pipe, a device). Empty on success, else the
// reason in French.
QString EcrireFichierEntier(const QString& chemin, const QByteArray& octets,
                            const OptionsEcriture& options = {});

// A file being written whole, for writers that need a path to write to (the printer): it has
// none of its own until Installer() puts it in place.
class FichierEnCours {
  public:
    // Prepares the replacement of `chemin`; erreur() tells why it cannot be (the refusals of
    // EcrireFichierEntier).
    explicit FichierEnCours(const QString& chemin, const OptionsEcriture& options = {});
    ~FichierEnCours();
    FichierEnCours(const FichierEnCours&) = delete;
    FichierEnCours& operator=(const FichierEnCours&) = delete;

    const QString& erreur() const { return erreur_; }
    // Where the writer writes ("/proc/self/fd/N" for an unnamed file).
    const QString& chemin() const { return chemin_; }
    // The file that will be replaced (after a link, when links are followed).
    const QString& cible() const { return cible_; }
    // Writes all the bytes at the current position; false with erreur() set.
    bool Ecrire(const QByteArray& octets);
    // Puts the finished file at its place: on disk first, then in one step over the old one.
    // False with erreur() set; the old file is then untouched.
    bool Installer();

  private:
    bool Echec(int numero);

    QString cible_;
    QString dossier_;
    QString chemin_;
    QString nomTemporaire_;  // the named file used where no unnamed one can be made
    QString erreur_;
    int fd_ = -1;
    mode_t droits_ = 0600;
    bool installe_ = false;
};

// Copies what is left to read of `entree` into `sortie`, then puts it in place. Empty on
// success, else why not in French (the reading or the writing side).
QString CopierEtInstaller(QFile& entree, FichierEnCours& sortie);

}  // namespace zel
