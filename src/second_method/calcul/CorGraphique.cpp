#include "second_method/calcul/CorGraphique.h"

#include <climits>

#include "core/Reductions.h"
#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorOutils.h"
#include "services/Dates.h"

namespace zel {
namespace {

// "Minus one" of the cycles: one less, except that 1 comes back round to 9.
qint64 MoinsUn(qint64 v) {
    return v == 1 ? 9 : v - 1;
}

// Days of each month of a common year: the periodicity calendar has no 29 February.
constexpr std::array<int, 12> JoursAnneeCommune = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::optional<int> IndexCalendrier(qint64 jour, qint64 mois) {
    if (mois < 1 || mois > 12) return std::nullopt;
    if (jour < 1 || jour > JoursAnneeCommune[static_cast<size_t>(mois - 1)]) return std::nullopt;
    int index = 0;
    for (int k = 0; k < mois - 1; ++k) index += JoursAnneeCommune[static_cast<size_t>(k)];
    return index + static_cast<int>(jour) - 1;
}

DateJalon DateIndex(int index, qint64 annee) {
    DateJalon j;
    j.annee = annee;
    int mois = 0;
    while (index >= JoursAnneeCommune[static_cast<size_t>(mois)]) {
        index -= JoursAnneeCommune[static_cast<size_t>(mois)];
        ++mois;
    }
    j.mois = mois + 1;
    j.jour = index + 1;
    return j;
}

// The last two characters of a number in Str form: " 5" or "12".
QString DeuxCaracteres(qint64 n) {
    return FormeStr(n).right(2);
}

}  // namespace

CorAnneeGraphique Calcul_Graphiques_Mensuels(const CorCharte& charte, qint64 Y) {
    CorAnneeGraphique g;
    const qint64 d = charte.d, m = charte.m, y = charte.y;
    g.AnneeGraphique = Y;

    for (int k = 0; k < 3; ++k) {
        int mois = static_cast<int>(m) + 4 * k;
        if (mois > 12) mois -= 12;
        g.MoisCycles[static_cast<size_t>(k)] = mois;
    }

    g.c1 = fnre(y);
    g.b1 = charte.TotalRedAA;
    g.c2 = fnre(Y - charte.CV);
    g.b2 = SommeChiffres(Y - charte.CV);
    g.b3 = g.b1 + g.b2;
    g.c3 = fnre(g.b1 + g.b2);

    // The cycle in force in January depends on where the birth month falls in the year.
    if (m <= 4) {
        g.V0 = fnre(g.b1 + g.b2 - 1);
    } else if (m <= 8) {
        g.c3 = MoinsUn(g.c3);
        g.b3 -= 1;
        g.V0 = MoinsUn(g.c2);
    } else {
        g.b2 -= 1;
        g.c2 = MoinsUn(g.c2);
        g.b3 -= 1;
        g.c3 = MoinsUn(g.c3);
        g.V0 = fnre(g.b1);
    }

    g.PY = fnre(d + m + Y);
    g.APO[0] = g.PY;
    g.APO[1] = fnre(g.PY + d + m);
    g.APO[2] = fnre(g.APO[0] + g.APO[1]);
    g.APO[3] = fnre(g.PY + Y);
    for (size_t k = 0; k < g.APO.size(); ++k)
        g.TexteAPO[k] = FormeStr(g.APO[k]) + charte.kharma(g.APO[k]);

    for (int k = 1; k <= 12; ++k) g.MoisPersonnels[static_cast<size_t>(k - 1)] = fnre(g.PY + k);

    if (m <= 4) {
        g.ValeursCycles = {g.V0, g.c1, g.c2, g.c3};
    } else if (m <= 8) {
        g.ValeursCycles = {g.V0, g.c3, g.c1, g.c2};
    } else {
        g.ValeursCycles = {g.V0, g.c2, g.c3, g.c1};
    }

    // Monthly essences: a month that opens a cycle shows the essence of the cycle ending
    // and of the cycle starting.
    size_t i = 0;
    for (int k = 1; k <= 12; ++k) {
        const bool debutCycle =
            k == g.MoisCycles[0] || k == g.MoisCycles[1] || k == g.MoisCycles[2];
        QString& texte = g.EssencesMois[static_cast<size_t>(k - 1)];
        if (debutCycle && i + 1 < g.ValeursCycles.size()) {
            texte = QString::number(fnre(k + g.PY + g.ValeursCycles[i])) + u'/' +
                    QString::number(fnre(k + g.PY + g.ValeursCycles[i + 1]));
            ++i;
        } else {
            texte = FormeStr(fnre(k + g.PY + g.ValeursCycles[i]));
        }
    }

    g.EtiquettesCycles[0] = QString::number(g.b1) + u" / "_qs + QString::number(g.c1);
    g.EtiquettesCycles[1] = QString::number(g.b2) + u" / "_qs + QString::number(g.c2);
    g.EtiquettesCycles[2] = QString::number(g.b3) + u" / "_qs + QString::number(g.c3);
    return g;
}

QString TitreTableGraphique() {
    return u"AGE PU P2 P3 P4 P5 P6 N   TOT  ESS AP   AU  TRT   MAGE  ANNEE CYCLE   REA      ARC"_qs;
}

CorGraphiqueAnnuel PreparerGraphique(const CorCharte& charte, qint64 Y0) {
    CorGraphiqueAnnuel g;
    g.IdentiteGraphique = charte.EtatCivil;
    g.TitreTable = TitreTableGraphique();
    // Rows of the excursion table for Y0 - 1, Y0 and Y0 + 1; years outside the person's
    // first hundred are left out. Compared before subtracting so that no year can wrap.
    for (qint64 k = -1; k <= 1; ++k) {
        const qint64 Y = Y0 + k;
        if (Y < charte.y || Y - charte.y >= charte.excursion.texteLignes.size()) continue;
        g.TbGraphique << charte.excursion.texteLignes.at(static_cast<qsizetype>(Y - charte.y));
    }
    for (int k = 1; k <= AnneesGraphique; ++k) {
        g.annees[static_cast<size_t>(k - 1)] = Calcul_Graphiques_Mensuels(charte, Y0 - 2 + k);
    }
    return g;
}

std::optional<std::array<DateJalon, NombreJalons>> CalculerJalons(qint64 jourNaissance,
                                                                  qint64 moisNaissance,
                                                                  qint64 annee) {
    const std::optional<int> depart = IndexCalendrier(jourNaissance, moisNaissance);
    if (!depart) return std::nullopt;
    std::array<DateJalon, NombreJalons> jalons;
    int precedent = *depart;
    qint64 an = annee;
    for (int k = 0; k < NombreJalons; ++k) {
        int index = precedent + 52;
        // Past the end of the calendar the milestone moves into the next year; the
        // calendar's rule takes 364 days off, not 365.
        if (index > 364) {
            index = precedent - 312;
            ++an;
        }
        jalons[static_cast<size_t>(k)] = DateIndex(index, an);
        precedent = index;
    }
    return jalons;
}

CorJoursPersonnels JoursPersonnels(const CorCharte& charte, int MoisPrevision,
                                   qint64 AnneePrevision) {
    CorJoursPersonnels j;
    if (AnneePrevision < charte.y || (AnneePrevision == charte.y && MoisPrevision < charte.m)) {
        j.message = u"Introduire une période après la naissance."_qs;
        return j;
    }
    j.PY = fnre(charte.d + charte.m + AnneePrevision);
    j.PM = fnre(MoisPrevision + j.PY);
    // The calendar's own leap rule: February 2100 has 28 days.
    const int jours = AnneePrevision >= INT_MIN && AnneePrevision <= INT_MAX
                          ? JoursDansMois(MoisPrevision, static_cast<int>(AnneePrevision))
                          : 0;
    const QString blancs(23, u' ');
    for (int jour = 1; jour <= jours; ++jour) {
        j.lignes << DeuxCaracteres(jour) + blancs + DeuxCaracteres(fnre(j.PM + jour)) + blancs +
                        DeuxCaracteres(j.PM + jour);
    }
    j.AffIdJours = charte.EtatCivil;
    j.AffMois = MoisPrevision;
    j.AffAnnee = AnneePrevision;
    return j;
}

}  // namespace zel
