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
#include "second_method/impression/PagesCor.h"

class QPrinter;
class QTextDocument;

namespace zel {

struct CorCharte;

struct ContenuRapport {
    int methode = 0;                          // 0 the first method, 1 the second
    std::array<bool, NombreListes> etudes{};  // the studies of the interpretation, as ticked
    Person personne;
    Person seconde;  // the second person of a union
    const QTextDocument* interpretation = nullptr;
    QDate aujourdhui;  // the date of the study
    Praticien praticien;
    CouleursPage couleurs;
    bool essencesOrdinales = false;
    // The second method's chart and the study date its pages show.
    const CorCharte* charte = nullptr;
    EnTeteCor enteteCor;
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

// The chart pages a first-method report of these studies shows, in order.
std::vector<GenrePage> PagesDuRapport(const std::array<bool, NombreListes>& etudes);

// The titles of the second method's pages, as they head them: its chart for the natal study,
// the year graph for the forecast.
inline const QString TitreCharteCor = u"Charte Numérologique"_qs;
inline const QString TitreGraphiqueCor = u"Graphique de l'année"_qs;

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
