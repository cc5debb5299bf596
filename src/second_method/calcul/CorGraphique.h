#pragma once
// The forecasting sheets of the second method: the year graph (three years of cycles,
// periods, personal months and monthly essences), the periodicity milestones 52 days apart
// and the personal days of one month.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace zel {

struct CorCharte;

// The values of one year of the graph. Arrays are counted from 0: MoisCycles[0] is the
// start month of the first cycle, MoisPersonnels[0] and EssencesMois[0] belong to January.
struct CorAnneeGraphique {
    qint64 AnneeGraphique = 0;
    std::array<int, 3> MoisCycles{};
    qint64 c1 = 0, c2 = 0, c3 = 0;
    qint64 b1 = 0, b2 = 0, b3 = 0;
    qint64 V0 = 0;
    std::array<qint64, 4> ValeursCycles{};  // V0, then the cycles in calendar order
    qint64 PY = 0;
    std::array<qint64, 4> APO{};      // APO1..APO4
    std::array<QString, 4> TexteAPO;  // Str form and karmic mark
    std::array<qint64, 12> MoisPersonnels{};
    std::array<QString, 12> EssencesMois;
    std::array<QString, 3> EtiquettesCycles;  // "b1 / c1", "b2 / c2", "b3 / c3"
};

CorAnneeGraphique Calcul_Graphiques_Mensuels(const CorCharte& charte, qint64 AnneeGraphique);

inline constexpr int AnneesGraphique = 3;

struct CorGraphiqueAnnuel {
    QString IdentiteGraphique;
    QString TitreTable;
    QStringList TbGraphique;  // the excursion lines of the three years that exist
    std::array<CorAnneeGraphique, AnneesGraphique> annees;
};

QString TitreTableGraphique();

// The sheet for the study year: the year before it, the year itself and the year after.
CorGraphiqueAnnuel PreparerGraphique(const CorCharte& charte, qint64 AnneePrevision);

struct DateJalon {
    int jour = 0, mois = 0;
    qint64 annee = 0;
    bool operator==(const DateJalon&) const = default;
};
inline constexpr int NombreJalons = 7;

// The seven milestones from the birthday in `annee`; none when the birthday has no place in
// a common year of 365 days (29 February, or a day the month does not have).
std::optional<std::array<DateJalon, NombreJalons>> CalculerJalons(qint64 jourNaissance,
                                                                  qint64 moisNaissance,
                                                                  qint64 annee);

struct CorJoursPersonnels {
    QString message;     // why there is no list; empty when there is one
    QStringList lignes;  // one line per day of the month
    QString AffIdJours;  // EtatCivil
    int AffMois = 0;
    qint64 AffAnnee = 0;
    qint64 PY = 0, PM = 0;
};

CorJoursPersonnels JoursPersonnels(const CorCharte& charte, int MoisPrevision,
                                   qint64 AnneePrevision);

}  // namespace zel
