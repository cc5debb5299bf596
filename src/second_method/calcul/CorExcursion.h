#pragma once
// The excursion table: the person's life year by year from age 0 to 99, 18 texts a row.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

namespace zel {

struct CorCharte;

inline constexpr int LignesExcursion = 100;
inline constexpr int ColonnesExcursion = 18;

// The cycle and realisation boundaries, one group per value 1..9 of L.
inline constexpr char TexteCyclesExcursion[] = "2855.2754.2653.2561.3360.3259.3158.3057.2956";
inline constexpr char TexteRealisationsExcursion[] =
    "364554.354453.344352.334251.324150.314049.303948.293847.283746";

QString TitreTableExcursion();  // the column title of the list
QString SeparateurColonnes();   // two blanks between the texts of a line

// The letters of a name in transit, one per year, and their values as digits.
struct SequenceLettresCor {
    QString TotalLettres;
    QString TotalValeursLettres;
};
SequenceLettresCor SequenceLettres(const QString& nom);

using LigneExcursionCor = std::array<QString, ColonnesExcursion>;

struct CorExcursion {
    // In the column order: PU, P1..P5 (shown as P2..P6), N.
    std::array<SequenceLettresCor, 7> sequences;
    qint64 L = 0;                           // fnre(m + d + TotalRed2AA), 1..9
    int c1 = 0, c2 = 0;                     // first rows of the day cycle and of the year cycle
    int r1 = 0, r2 = 0, r3 = 0;             // first rows of the 2nd, 3rd and 4th realisations
    std::array<qint64, 4> realisations{};   // raw values of the four realisations
    std::vector<LigneExcursionCor> lignes;  // rows 1..100 (index 0 is row 1)
    QStringList texteLignes;                // each row's texts joined by two blanks
    // The per-year columns other sheets read: personal year with its mark, universal year,
    // Roman house number.
    QStringList ColAP, ColAU, ColTRT;
};

// Built from a chart whose birth date was accepted.
CorExcursion ConstruireExcursion(const CorCharte& charte);

// The personal and universal years of the interpretation's karmic grid written over the table's
// columns, until the chart is calculated again.
void RemplacerAnneesPerso(CorExcursion& e, const QStringList& anneesPerso,
                          const QStringList& colAU);

// The MAGE value of calendar year Y for birth year y, as its text.
QString ValeurMage(qint64 y, qint64 Y);

}  // namespace zel
