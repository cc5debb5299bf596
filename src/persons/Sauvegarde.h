#pragma once
// Backup and restore of the user's files: the copy of the person files and the preferences
// between the data folder and a backup folder, and the rules of the folder chooser that need
// no window (its messages, the program-folder test, the reading of a typed folder, the root of
// a volume).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "persons/Contexte.h"
#include "services/Chemins.h"

namespace zel {

// Which way the folder chooser and the copy go (ModeSauvegarde).
enum ModeSauvegarde : int32_t {
    ModeSauvegarder = 379,  // data folder → backup folder
    ModeRestaurer = 380,    // backup folder → data folder (and the old database's import)
};

// The copy never takes more files than this from one folder.
inline constexpr int MaxFichiersCopies = 10000;
// A person record is 374 bytes and the preferences a few hundred: a "person file" far larger
// is not one, and is left where it is.
inline constexpr qint64 TailleMaxFichierCopie = 64 * 1024;

inline const QString TitreSauvegarde = u"Sauvegarde des Données"_qs;
inline const QString TitreRestauration = u"Restauration des Données"_qs;
inline const QString TitreErreurCopie = u"Fichiers '.NUM' (+ Fichier de préférences)"_qs;
inline const QString TitreDossierIncorrect = u"Nom de dossier incorrect"_qs;
inline const QString MessageOrigineAbsente = u"Le dossier d'origine n'existe pas."_qs;
inline const QString MessageDossierDifferent = u"Veuillez entrer un dossier différent."_qs;

struct ResultatCopie {
    int copies = 0;         // files written before the first error
    bool erreur = false;    // a listing or a copy failed (each was shown)
    QStringList nonCopies;  // "name (why)" of each file left where it is, not an error
};

// Copies the person files ("*.num", any case, at most `limite` of them) and the preferences
// file of `source` into `destination`, each replacing a file of the same name (in any case)
// there; two sources whose names differ only in case keep their own names. A file is written
// whole or not at all: a failed copy leaves the old one as it was, a link at the destination is
// replaced rather than written through, and a new copy is readable by the user alone. Links,
// special files and files over TailleMaxFichierCopie in the source are not copied: they are
// listed in `nonCopies`.
// The snapshot of the current person is left out: it is rewritten from memory each time the
// preferences are written and is never read back. Every failure is shown through
// ctx.dialogues with the file's name in the title, and the next file is taken; `avantErreur`
// runs before the first such box (the caller gives the usual pointer back there).
ResultatCopie CopierFichiersPersonnes(Contexte& ctx, const QString& source,
                                      const QString& destination,
                                      const std::function<void()>& avantErreur = {},
                                      int limite = MaxFichiersCopies);

// "12 fichiers copiés".
QString MessageFichiersCopies(int copies);
// "Fichiers non copiés : a.num (lien symbolique), b.num (trop grand)."
QString MessageFichiersNonCopies(const QStringList& nonCopies);

// The chooser's prompt for that mode.
QString InviteDossier(int mode);

// A network path: its first two characters are both separators ("//serveur/partage").
bool EstCheminReseau(const QString& chemin);

// The text of the retry box when the root of `chemin` cannot be read: the reason, a blank
// line, then the network or the removable-disk wording.
QString MessageLecteurIllisible(const QString& raison, const QString& chemin);

// The refusal of a typed folder, showing the text as typed.
QString MessageDossierIncorrect(const QString& texte);

// The question before creating a missing backup folder.
QString MessageCreerDossier(const QString& dossier);

// True when `dossier` is the program folder or lies below it: whole path components compared
// without regard to case, after "\" is read as "/" and "." and ".." are resolved; links are
// followed too, so a link into the program folder is caught as well.
bool DansDossierProgramme(const QString& dossier, const QString& dossierProgramme);

// The root of the volume that holds `chemin`. A full POSIX path's root is the mount point of
// the volume holding it (for a folder still to be created, the volume of its nearest existing
// parent), without a trailing "/" except for "/" itself; network paths ("//serveur/partage/")
// and drive letters ("c:\") keep the roots of the path rules, in the path's own case. Not ok
// for a text that names no root (a relative name).
Racine RacineVolume(const QString& chemin);

// Lists the root (normal files): empty when it can be read, else the reason in French ("Le
// dossier n'existe pas."). A root that is not a full path (a drive letter) names no volume of
// this computer and is never looked for in the working directory.
QString LireRacine(const QString& racine);

// What a typed folder becomes, before its volume is checked.
struct AnalyseDossier {
    enum Issue {
        Refuse,     // not a folder name the program can use
        AVerifier,  // a full path: accepted once its volume can be read
        Existant,   // the text itself names an existing folder
    } issue = Refuse;
    QString dossier;  // with its trailing "/" (AVerifier, Existant)
};
// The text without its surrounding double quotes: refused when it names an existing file or is
// not a full path (it must start with a separator; "C:", "C:\APPS" or "Sauvegarde" name no
// folder here). The full path reads "\" as "/", resolves "." and "..", keeps a network path's
// leading "//" and ends with "/".
AnalyseDossier AnalyserDossier(const QString& texte);

// Why the folder could not be created (CreerDossiers failed on it), in French.
QString RaisonCreationDossier(const QString& dossier);

// The backup folder offered when none was used yet: the first removable volume mounted under
// /media or /run/media, else "Sauvegarde Numérologie/" in the user's documents folder.
QString DossierSauvegardeParDefaut(const QStringList& racinesVolumes, const QString& documents);
// The same for the volumes mounted now and the user's documents folder.
QString DossierSauvegardeParDefaut();

}  // namespace zel
