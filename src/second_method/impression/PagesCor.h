#pragma once
// The second method's composed printouts, laid out in centimetres from the printable origin of
// an A4 sheet in portrait: the general characteristics, the excursion tables, the year graph
// and the complete chart that chains them. They only lay out what the calculation engine
// computed. The caller opens the printout and ends it (EndDoc) afterwards.
#include <QColor>
#include <QString>
#include <QtGlobal>

#include "surface/PageSurface.h"

namespace zel {

struct CorCharte;

inline constexpr double TwipsParCm = TwipsParPouce / 2.54;
// The grey of the filled bands and of the squares behind the reduced values.
inline const QColor GrisCor = QColor(195, 195, 195);

// The composed pages reach 20 cm across and 27 cm down from the printable origin: the edges a
// printer cannot reach are kept this narrow (millimetres).
inline constexpr double MargeImprimanteCorMm = 5;

// The rows of the excursion table each printout holds (1 to 100).
inline constexpr int PremiereLigneMaturite = 52;
struct PlageExcursion {
    int premiere = 1;
    int derniere = 100;
};
inline constexpr PlageExcursion ExcursionIntegrale{1, 100};
inline constexpr PlageExcursion ExcursionJeunesse{1, PremiereLigneMaturite - 1};
inline constexpr PlageExcursion ExcursionMaturite{PremiereLigneMaturite, 100};

// What every composed page shows besides the chart: the study date as the input window writes
// it, and the study year.
struct EnTeteCor {
    QString dateEtude;
    qint64 anneeEtude = 0;
};

// The line thickness of a printout in device dots, from the printer's resolution: 1 below
// 200 dots per inch, 2 up to 399, 4 up to 599, 6 from 600.
int EpaisseurTrait(int resolution);

// The general characteristics on one page. `dansCharteComplete`: the title stands a little
// further left and the frame starts a little higher, as the complete chart prints them.
void PageCaracteristiques(PageSurface& s, const CorCharte& charte, const EnTeteCor& entete,
                          bool dansCharteComplete = false);

// The rows of the excursion table in `plage`, each page with its header; a range that starts
// before the maturity rows goes on to a second page from row 52.
void PagesExcursion(PageSurface& s, const CorCharte& charte, const EnTeteCor& entete,
                    PlageExcursion plage);

// A year of the graph may be chosen from the birth year to 120 years later.
inline constexpr qint64 AnneesGraphiqueMax = 120;
bool AnneeGraphiquePermise(const CorCharte& charte, qint64 annee);
// "L'année doit être comprise entre " + y + " et " + (y + 120).
QString MessageAnneeGraphique(qint64 anneeNaissance);

// The year graph of `annee` (the years before and after it as well) on one page.
void PageGraphique(PageSurface& s, const CorCharte& charte, const EnTeteCor& entete, qint64 annee);

// The general characteristics, the full excursion table and the graph of the study year in
// one document of four pages.
void PagesCharteComplete(PageSurface& s, const CorCharte& charte, const EnTeteCor& entete);

// The x (cm) of a cycle text of the year graph above its start month.
double XCycleGraphique(int moisDebut);

}  // namespace zel
