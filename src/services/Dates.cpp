/*
 * Converts between calendar dates and day numbers counted from 1 January 2000, using floor-based
 * astronomical date formulas, and derives French day names, month names and month lengths from
 * them. JoursDansMois finds leap years by a round trip through NumeroJour and DateDuNumero, so
 * those two must stay exact inverses.
 */
#include "services/Dates.h"

#include <array>
#include <cmath>

namespace zel {
namespace {

// Int(x) of the calendar formulas: the largest whole number not above x.
long long Ent(double x) {
    return static_cast<long long>(std::floor(x));
}

}  // namespace

Jour NomJour(int numero) {
    static const std::array<const char16_t*, 7> noms = {
        u"Dimanche", u"Lundi", u"Mardi", u"Mercredi", u"Jeudi", u"Vendredi", u"Samedi"};
    // Day 0 must land on Saturday (index 6), and the double modulo keeps negative numbers in
    // range. For day -1, (-1 % 7 + 7) % 7 = 6, then (6 + 6) % 7 = 5, which is Friday.
    const int index = (((numero % 7) + 7) % 7 + 6) % 7;
    return {index, QString::fromUtf16(noms[index])};
}

QString NomMois(int mois) {
    static const std::array<const char16_t*, 12> noms = {
        u"Janvier", u"Février", u"Mars",      u"Avril",   u"Mai",      u"Juin",
        u"Juillet", u"Août",    u"Septembre", u"Octobre", u"Novembre", u"Décembre"};
    if (mois < 1 || mois > 12) return {};
    return QString::fromUtf16(noms[mois - 1]);
}

int JoursDansMois(int mois, int annee) {
    static constexpr std::array<int, 12> jours = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mois < 1 || mois > 12) return 0;
    if (mois != 2) return jours[mois - 1];
    // 29 February exists when converting it back does not land in March.
    return DateDuNumero(NumeroJour(29, 2, annee)).MoisCalcule == 3 ? 28 : 29;
}

int NumeroJour(int jour, int mois, int annee) {
    long long m = mois;
    long long a = annee;
    if (mois < 3) {
        m = mois + 12;
        a = annee - 1LL;
    }
    // January and February count as months 13 and 14 of the previous year, and b is the Gregorian
    // century correction. For 1 January 2000 the sum is 730134 + 428 + 1 - 730550 - 13 = 0.
    const long long siecle = Ent(static_cast<double>(a) / 100.0);
    const long long b = 2 - siecle + Ent(static_cast<double>(siecle) / 4.0);
    const long long n = Ent(365.25 * static_cast<double>(a)) +
                        Ent(30.6001 * static_cast<double>(m + 1)) + jour - 730550 + b;
    return static_cast<int>(n);
}

DateCalculee DateDuNumero(int numero) {
    const double a = numero + 0.000347;
    const long long z = Ent(a + 2451545.5);
    const long long alpha = Ent((static_cast<double>(z) - 1867216.25) / 36524.25);
    const long long grandA = z + 1 + alpha - Ent(static_cast<double>(alpha) / 4.0);
    const long long b = grandA + 1524;
    const long long c = Ent((static_cast<double>(b) - 122.1) / 365.25);
    const long long d = Ent(365.25 * static_cast<double>(c));
    const long long e = Ent(static_cast<double>(b - d) / 30.6001);

    DateCalculee r;
    r.JourCalcule = static_cast<int>(b - d - Ent(30.6001 * static_cast<double>(e)));
    // e runs from 4 to 15; 14 and 15 map to January and February, which is why the year below
    // drops one only for months after February.
    r.MoisCalcule = static_cast<int>(e <= 13 ? e - 1 : e - 13);
    r.AnneeCalculee = static_cast<int>(c - 4715 - (r.MoisCalcule > 2 ? 1 : 0));
    const auto deux = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    // The sign is placed before the zero padding, so year -5 gives "-0005" and texte reads like
    // "01/03/1900".
    const QString annee = r.AnneeCalculee < 0
                              ? u'-' + QString::number(-r.AnneeCalculee).rightJustified(4, u'0')
                              : QString::number(r.AnneeCalculee).rightJustified(4, u'0');
    r.texte = deux(r.JourCalcule) + u'/' + deux(r.MoisCalcule) + u'/' + annee;
    return r;
}

}  // namespace zel
