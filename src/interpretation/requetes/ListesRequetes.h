#pragma once
// The requests of a first-method interpretation document: for each study ticked in the
// interpretation window, which sections of the text file to extract, in which order, and with
// which placeholder values. Pure values, computed from the persons and the study choices; the
// assembly of the document reads the files.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "persons/Contexte.h"
#include "persons/Preferences.h"
#include "persons/fiche/Person.h"

namespace zel {

constexpr int NombreListes = 6;        // one per study, numbered like the window's check boxes
constexpr int RequetesParListe = 100;  // requests past this are dropped

// Studies of the first method's interpretation document, by check box index.
enum EtudeTextes : int {
    TextesPersonnalite = 0,
    TextesCycliques = 1,
    TextesAnnee = 2,
    TextesMois = 3,
    TextesJour = 4,
    TextesEntente = 5,
};

// Which title section heads the document.
enum EtatTitre : int {
    TitreAucun = -1,
    TitreNatal = 0,
    TitrePrevision = 1,
    TitreComparaison = 2,
    TitreNatalPrevision = 3,  // second method only
};

// One section request: the text file and the request text (key, "<CR>" tokens, pairs).
struct Requete {
    QString fichier;
    QString cle;
    bool operator==(const Requete&) const = default;
};

struct ListesRequetes {
    std::array<QList<Requete>, NombreListes> listes;
    int etatTitre = TitreAucun;
    int nombreRequetes = 0;  // requests of every list, separators included
    QString fichierTextes;
    QString marqueParagraphe;
    // Notices for the user (a year too far from the birth), in the order they arose.
    QStringList messages;
};

// Text file and paragraph mark of a build.
QString FichierTextes(int methode, bool etudeCourte);
QString MarqueParagraphe(int methode, bool etudeCourte);
// The "Etude Courte" preference: short texts without the extra paragraph marks.
bool EtudeCourte(const Preferences& preferences);

// Empties the lists and sets the file and the mark of a new build.
void PreparerListes(ListesRequetes& l, int methode, bool etudeCourte);
void ViderTables(ListesRequetes& l);
// Appends a request to list `liste` (0..5) while it holds fewer than RequetesParListe.
void AjouterCle(ListesRequetes& l, int liste, const QString& cle, const QString& fichier);

// Each fills its own list from the person's numbers with the file and mark of `l`.
void ClesPersonnalite(ListesRequetes& l, const Person& personne);
void ClesCycliques(ListesRequetes& l, const Person& personne);
void ClesAnnee(ListesRequetes& l, const Person& personne);
void ClesMois(ListesRequetes& l, const Person& personne);
void ClesJour(ListesRequetes& l, const Person& personne);
// The first person at its forecast date, compared with the second.
void ClesEntente(ListesRequetes& l, const Person& premiere, const Person& seconde);

// The realisation number in force at a date; -1 before the birth or without a life path.
int RealisationEnCours(int jour, int mois, int annee, const Person& personne, int cheminDeVie);

// Relations between two numbers (1..9, 11, 22); the first one chooses the row.
QString RelationAccord(int a, int b);
QString RelationSigne(int a, int b);
QString RelationVie(int a, int b);

// Title state of a first-method study; TitreAucun outside 0..5.
int EtatTitreEtude(int etude);
// Studies that may be ticked together share their title state.
bool EtudesCompatibles(int etude1, int etude2);
// Title state of a second-method build: natal, forecast, or both.
int EtatTitreSecondeMethode(const std::array<bool, NombreListes>& etudes);
// The key of the title section: "NATAL", "PREVISION", "COMPAR", "NATALPREV" or empty.
QString CleTitre(int etat);
// A name as it may stand in a request and in the RTF it fills: the characters that RTF or the
// request grammar would read as their own ("\\", "{", "}", "|", the "<" of "<CR>") and those
// Windows-1252 cannot hold are written as RTF escapes, so that a typed name never changes the
// document's structure.
QString ValeurRtf(const QString& valeur);
// The title request with its pairs, for the persons and the day the document is made.
QString RequeteTitre(int etat, const Person& premiere, const Person& seconde, QDate aujourdhui);

// Every list of a first-method build, lowest study first, each but the last closed by the
// separator. `abandonDemande`, when given, is asked before each study: once it answers true
// no further study is computed.
ListesRequetes ConstruireListes(const std::array<bool, NombreListes>& etudes,
                                const std::array<Person, 2>& personnes, bool etudeCourte,
                                const std::function<bool()>& abandonDemande = {});

}  // namespace zel
