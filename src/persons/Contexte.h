#pragma once
// The program's state, created once by main and passed by reference: the two current
// persons, the flags the dialogs share, the preferences, the folders and the command line.
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "interpretation/texte/Sections.h"
#include "persons/Preferences.h"
#include "persons/fiche/Person.h"
#include "services/CodesDemarrage.h"
#include "services/Dialogues.h"
#include "services/Dossiers.h"

namespace zel {

enum Etude : int16_t {
    EtudeAucune = 0,
    EtudeNaissance = 1,
    EtudeAnnee = 2,
    EtudeCyclesLettres = 3,
    EtudeAnneeParAnnee = 4,
    EtudeUnion = 5,
    EtudeMoisJours = 6,
    EtudeTextes = 10,
};

// Where the pages go (SortieCourante).
enum Sortie : int16_t {
    SortieEcran = 1,
    SortieImprimante = 2,
    SortieExportTexte = 3,
};

// Which method's windows are in front (MethodeActive).
enum Methode : int16_t {
    PremiereMethode = 0,
    SecondeMethode = 1,
};

// One plain member per piece of state, grouped by what it serves; a part of the program that
// needs more (a cache, a source of chance) adds its own member in its own group, with the
// default value that a fresh program starts from, so that every test builds a whole context
// with nothing but Dialogues.
class Contexte {
  public:
    explicit Contexte(Dialogues& dialogues) : dialogues(dialogues) {}

    Dialogues& dialogues;

    std::array<Person, 2> Personnes;
    bool SecondePersonne = false;
    bool NouvellePersonne = false;
    bool ModeSimplifie = false;
    bool Annule = false;
    bool ChargementEnCours = false;
    bool AbandonDemande = false;
    int16_t EtudeDemandee = EtudeAucune;
    int16_t SortieCourante = SortieEcran;
    int16_t MethodeActive = PremiereMethode;
    int16_t compteurSablier = 0;  // open busy sections (the hourglass pointer)

    Preferences preferences;
    Dossiers dossiers;
    QString ligneCommande;  // the program's arguments joined by blanks
    QStringList arguments;  // the same arguments one by one (DefinirArguments sets both)
    // Read from the command line by DefinirArguments.
    int16_t CommandeNumerique = 0;  // its numeric value: the start code
    bool TraceDossiers = false;     // "VLKR": the folders' diagnostic boxes
    bool TraceSaisie = false;       // "DQX5": screen checks and the trace boxes
    bool MenuCrypter = false;       // "/407": the course window's enciphering menu
    // The start code CodeVerificationTextes: the text files are checked as they are read.
    bool ModeVerificationTextes = false;
    // The working directory when the program was started, read once by main: a relative
    // person file or "$$=" folder on the command line is found from there. Nothing else in
    // the program looks at the working directory, and nothing changes it.
    QString dossierInitial;

    // Check marks of the calculation-mode menus ("Calculs complets", "Calculs simplifiés").
    bool MenCompletCoche = false;
    bool MenSimplifieCoche = false;
    // Called whenever the check marks change, so the main window can follow them.
    std::function<void()> surMarquesCalcul;

    // Kept between requests: the index of the text files' sections, with the folder listings
    // their case-insensitive names are found in.
    IndexSections sections;
    // The enciphering's source of chance; a test seeds it to get a twin it can compare.
    QRandomGenerator hasard = QRandomGenerator::securelySeeded();

    // Files held open for the whole run (the data lock) register how to close them here;
    // NettoyerEtQuitter runs them first.
    std::vector<std::function<void()>> fermetureFichiers;
    // Unloads the windows and ends the event loop; set by the application.
    std::function<void()> terminerProgramme;
};

// Sets `arguments`, `ligneCommande` and the switches read from them, from the program's
// arguments (without its own name).
void DefinirArguments(Contexte& ctx, const QStringList& arguments);

// The one way the program ends: closes the files held open, deletes the local folder's
// "*.tmp" files (a folder that cannot be listed is reported), then ends the program.
void NettoyerEtQuitter(Contexte& ctx);

// Sets the first person's kind to 0 or 2 and moves the check mark; -1 only removes both
// marks; any other kind does nothing.
void CocherTypeCalcul(Contexte& ctx, int16_t type);

}  // namespace zel
