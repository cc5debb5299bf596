#pragma once
// The import, in one run, of every person of the older edition's database into person files.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "persons/Contexte.h"
#include "second_method/fichiers/BaseAncienne.h"

namespace zel {

// The database's file name in the folder chosen.
inline constexpr auto NomBaseAncienne = u"Coordonnées.mdb";

// The file in `dossier`, its name matched without regard to case; empty when there is none.
QString CheminBaseAncienne(const QString& dossier);

// Sorted as the old database sorted its query: by family name, then usual first name, without
// regard to case or accents; rows that compare equal keep their order.
void TrierFiches(QList<FicheAncienne>& fiches);

// The person a row becomes (kind 3, today as the study date, the whole year ranges), or nothing
// when the row is not imported: no family name (no reason then), or a date the person file
// cannot hold (the reason in *refus, in French).
std::optional<Person> PersonneImportee(const FicheAncienne& fiche, QDate aujourdhui,
                                       QString* refus = nullptr);

struct BilanImport {
    QString erreur;          // the base could not be read: nothing was imported
    int lues = 0;            // rows of the table
    int enregistrees = 0;    // person files written
    int sansNom = 0;         // rows without a family name, skipped
    QStringList refus;       // rows that could not be imported, each with its reason
    bool abandonne = false;  // stopped by the user
    // Persons left without their file by "Annuler": the one whose replacement question was
    // cancelled, and every one the run did not reach after a stop.
    int annulees = 0;
};

// Reads the base in `dossier` and saves each person as "Enregistrer" saves it: the default name
// in the first person's folder, asking before a file is replaced. "Annuler" in that question
// stops the run, as the cancel window does: the user met with a long run of questions is not
// made to answer each one. `avancer(fait, total)` is called before each person and stops the
// run when it returns false; while the base is being read it is called with 0 persons of 0, about
// ten times a second. The current persons are left as they are.
BilanImport ImporterBaseAncienne(Contexte& ctx, const QString& dossier, QDate aujourdhui,
                                 const std::function<bool(int fait, int total)>& avancer = {});

// The same for the base file `chemin` itself. `apresPersonne`, when given, is told of each
// person once the save has been tried: whether its file was written.
BilanImport ImporterFichierBaseAncienne(
    Contexte& ctx, const QString& chemin, QDate aujourdhui,
    const std::function<bool(int fait, int total)>& avancer = {},
    const std::function<void(const Person& personne, bool enregistree)>& apresPersonne = {});

// What the user is told once the import has run.
QString MessageBilanImport(const BilanImport& bilan);

}  // namespace zel
