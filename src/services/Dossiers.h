#pragma once
// The product folders and the paths of the external programs, computed once at start.
// Every folder text ends with a separator ("/").
#include <QString>
#include <QStringList>
#include <functional>

#include "services/Dialogues.h"

namespace zel {

struct Dossiers {
    QString DossierDonnees;      // person files, preferences, the reduction tool's text
    QString DossierUtilisateur;  // per-user application data
    QString DossierCommun;       // data shared by all users
    QString DossierLocal;        // lock and work files; *.tmp deleted at exit
    QString DossierProgramme;    // the program's own data files
    QString DossierWindows;      // system folder used to expand %SystemRoot%
    QString DossierSysteme;      // only shown by the folder diagnostic
    QString DossierProgrammes;   // programs folder used to expand %ProgramFiles%

    QString CheminWordPad;  // the light word processor
    QString CheminWord;     // the full word processor
    QString CheminAcrobat;  // a PDF viewer
};

// The product folder names: the current one, and the previous edition's, read only to move
// its files out.
inline const QString NomProduit = u"Zelvor Numérologie v3"_qs;
inline const QString NomProduitPrecedent = u"Numérologie Luc-Henri Vantreau v3"_qs;

// The standard folders, under the numbers the program has always used for them.
enum DossierStandard : int {
    DossierDocuments = 5,             // the user's documents (XDG documents folder)
    DossierDonneesItinerantes = 26,   // ~/.local/share
    DossierDonneesLocales = 28,       // ~/.cache
    DossierDonneesCommunes = 35,      // first folder of XDG_DATA_DIRS (/usr/local/share)
    DossierSystemeRacine = 36,        // /usr/
    DossierSystemeProgrammes = 37,    // /usr/bin/
    DossierProgrammesInstalles = 38,  // /opt/
};

// The standard folder of that number with a trailing "/", created when it is one of the
// user's own; empty when there is none or it cannot be created.
QString DossierSpecial(int numero);

// Lets the tests (and nothing else) choose the standard folders.
using SourceDossiersSpeciaux = std::function<QString(int)>;

// Creates every missing folder along the path; errors are ignored. True when the folder
// exists at the end. A relative path is refused: it would be taken in the working directory.
bool CreerDossiers(const QString& dossier);

// The folder that holds the program's own data files, for a program file in
// `dossierExecutable`: <prefix>/share/zelvor-numerologie/ once installed, the program's own
// folder (the build tree's copy of data/) otherwise.
QString DossierDonneesProgramme(const QString& dossierExecutable);

// Sets DossierProgramme for a program file in `dossierExecutable` (main gives the running
// application's folder). A folder named on the command line replaces it when it is a full
// path to an existing folder and no person file is named. The working directory is left
// alone: every path the program uses is built from these folders.
void DossierDuProgramme(Dossiers& dossiers, const QStringList& arguments,
                        const QString& dossierExecutable);

enum class SuiteProgramme { Continuer, Terminer };
// Whose folders: this edition's, or the previous edition's (looked at only to move its files).
enum class EditionProduit { Actuelle, Precedente };
enum class CreationDossiers { SansCreer, Creer };

// Computes the product folders for the previous or current name, creates them when asked,
// follows the "$$=" data-folder switch and shows the "VLKR" diagnostic. A relative "$$="
// folder is taken from `dossierInitial`, the working directory when the program was started.
// Terminer: the "$$=" folder was refused and the program must end now (its message has been
// shown).
[[nodiscard]] SuiteProgramme PreparerDossiers(
    Dossiers& dossiers, Dialogues& dialogues, const QString& ligneCommande,
    const QString& dossierInitial, EditionProduit edition, CreationDossiers creation,
    const SourceDossiersSpeciaux& source = DossierSpecial);

// The previous edition's folders that held files, noted between the two PreparerDossiers.
struct DossiersPrecedents {
    QString documents, commun, utilisateur;  // empty when it held no file
};
// Probes the folders computed by PreparerDossiers with the previous name.
DossiersPrecedents SonderDossiersPrecedents(const Dossiers& anciens);
// True when the folder holds a file (hidden ones count, subfolders do not).
bool ContientFichiers(const QString& dossier);

// Moves the previous edition's files into the current folders (after the data lock).
void DeplacerDossiersPrecedents(const DossiersPrecedents& anciens, const Dossiers& dossiers,
                                Dialogues& dialogues);

// Attribute mask of CopierDossier.
enum AttributFichier : int {
    AttributNormal = 0,
    AttributLectureSeule = 1,
    AttributCache = 2,  // files whose name starts with "."
    AttributSysteme = 4,
    AttributArchive = 32,
};

enum class ApresCopie { GarderSources, SupprimerSources };

// Copies the files of `source` into `destination` without ever replacing a file there
// (names compared without regard to case), at most 500 entries; SupprimerSources removes
// the sources only when every listed file was copied. Errors are shown and the next file is
// taken. True when anything was copied.
bool CopierDossier(const QString& source, const QString& destination, int attributs,
                   ApresCopie apres, Dialogues& dialogues);

// The file side of the program's end: deletes DossierLocal's "*.tmp" files (those that
// cannot be deleted are skipped); a folder that cannot be listed is reported.
void SupprimerFichiersTemporaires(const Dossiers& dossiers, Dialogues& dialogues);

}  // namespace zel
