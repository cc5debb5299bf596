#pragma once
// The client report: one printout made of a cover, a table of contents, the summary of the
// numbers, the chart pages the studies call for, drawn by the page layer straight onto the
// printer, and the interpretation document; every page after the cover carries a band with
// the client's name, "page n / N" and the practitioner's name.
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "interpretation/rapport/Praticien.h"
#include "interpretation/requetes/ListesRequetes.h"
#include "pages/Page.h"
#include "persons/fiche/Person.h"

class QPrinter;
class QTextDocument;

namespace zel {

struct ContenuRapport {
    int methode = 0;                          // 0 the first method (the only one drawn here)
    std::array<bool, NombreListes> etudes{};  // the studies of the interpretation, as ticked
    Person personne;
    Person seconde;  // the second person of a union
    const QTextDocument* interpretation = nullptr;
    QDate aujourdhui;  // the date of the study
    Praticien praticien;
    CouleursPage couleurs;
    bool essencesOrdinales = false;
};

// One entry of the table of contents.
struct PartieRapport {
    QString titre;
    int page = 0;  // from 1, the cover being page 1
    bool operator==(const PartieRapport&) const = default;
};

struct PlanRapport {
    std::vector<PartieRapport> parties;
    int pages = 0;
};

// The chart pages a report of these studies shows, in order.
std::vector<GenrePage> PagesDuRapport(const std::array<bool, NombreListes>& etudes);

// The cover's introduction.
QString IntroductionRapport(const ContenuRapport& contenu);

struct RapportImprime {
    bool imprime = false;  // the job was ended and written whole
    PlanRapport plan;
    QString avertissement;  // the practitioner's logo could not be read: printed without it
};

// Prints the report on the printer the caller has set up (output, A4 portrait) and ends the
// job. The pages are laid out twice: the first time only tells their count and where each
// part starts, for the bands and the table of contents.
RapportImprime ImprimerRapport(QPrinter& imprimante, const ContenuRapport& contenu);

}  // namespace zel
