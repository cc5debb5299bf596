#pragma once
// One copy of the program per user: the per-user guard taken at start, the administrator test
// of the start codes, and the lock on the local folder's "ZelNum31.dat" held for the whole run.
#include <QString>
#include <cstdint>
#include <optional>

#include "persons/Contexte.h"
#include "services/Administrateur.h"

namespace zel {

// The per-user guard: an exclusive lock on a small file of the user's runtime folder, held
// while the object lives. Two guards of the same name never live at once, not even in one
// process (each one opens the file anew).
class GardeInstance {
  public:
    GardeInstance(GardeInstance&& autre) noexcept;
    GardeInstance& operator=(GardeInstance&& autre) noexcept;
    GardeInstance(const GardeInstance&) = delete;
    GardeInstance& operator=(const GardeInstance&) = delete;
    // Takes over a descriptor that already holds the lock on `chemin`.
    GardeInstance(int descripteur, QString chemin);
    ~GardeInstance();

    // The file that carries the lock.
    const QString& Chemin() const { return chemin; }

  private:
    int descripteur = -1;
    QString chemin;
};

// What became of an attempt to take the guard.
enum class EtatGarde {
    Prise,       // this program holds it now
    DejaPrise,   // another copy holds it
    Impossible,  // the lock file cannot be used (see `erreur`): nobody can tell
};

struct TentativeGarde {
    EtatGarde etat = EtatGarde::Impossible;
    std::optional<GardeInstance> garde;  // set when Prise
    QString erreur;                      // French, when Impossible
};

// The folder of the guards' files: $XDG_RUNTIME_DIR when it is a folder of this user's, else
// the shared temporary folder (the user's number then goes into the file's name).
QString DossierGardes();
// The guard's file for `nom` in `dossier`; a "/" in the name cannot make it leave the folder.
QString CheminGarde(const QString& nom, const QString& dossier);

// Takes the guard `nom` in `dossier` (DossierGardes() when empty). The file is made private to
// the user; a file planted there by someone else (another owner, a symbolic link, not a plain
// file) is refused rather than followed.
TentativeGarde TenterGardeInstance(const QString& nom, const QString& dossier = {});

// The per-user guard ("the named mutex"): held while the returned object lives. Empty when
// another instance of the same user holds it (or its file cannot be used). Two programs started
// at the same moment: exactly one gets it.
std::optional<GardeInstance> PrendreGardeInstance(const QString& nom = u"ZelNum31.exe"_qs);

// What the start code and the rights decide once no other copy runs.
enum class SuiteDroits {
    GarderInstance,  // go on, keeping the guard for the whole run
    SansGarde,       // go on without keeping the guard (start code 14: no rights test either)
    RefuserInvite,   // start code 15 without administrator rights: the program ends
};
// `estAdmin` is only looked at when the start code asks for the rights.
SuiteDroits DecisionDroits(int16_t commandeNumerique, bool estAdmin);

inline const QString MessageDejaEnCours = u"L'application est déjà en cours de fonctionnement."_qs;
inline const QString MessageDonneesVerrouillees =
    u"L'Application est déjà en cours de fonctionnement."_qs;
inline const QString MessageCompteInvite = u"Ne fonctionne pas avec un compe invité"_qs;

// The start's single-copy steps, once DefinirArguments has read the command line: another
// copy of this user's running ends this one; then the start code's rights test. The messages
// go through ctx.dialogues; when the program must end, NettoyerEtQuitter(ctx) has run and the
// answer is false. On success the guard is kept in `garde` (left empty under start code 14).
bool VerifierInstance(Contexte& ctx, std::optional<GardeInstance>& garde);
// The same with the guard `nom` in `dossier` (DossierGardes() when empty): the program uses the
// one above; tests give each run a folder of its own.
bool VerifierInstance(Contexte& ctx, std::optional<GardeInstance>& garde, const QString& nom,
                      const QString& dossier);

inline const QString NomGardeInstance = u"ZelNum31.exe"_qs;

// Opens (creating it) and locks DossierLocal + "ZelNum31.dat" until NettoyerEtQuitter, which
// releases it through ctx.fermetureFichiers. False, after the message "L'Application est déjà
// en cours de fonctionnement." and NettoyerEtQuitter, when it cannot be opened or locked.
bool VerrouillerDonnees(Contexte& ctx);

inline const QString NomFichierVerrou = u"ZelNum31.dat"_qs;

}  // namespace zel
