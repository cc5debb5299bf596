/*
 * Checks the day-number calendar, in which NumeroJour counts days from 1 January 2000.
 * DateDuNumero turns a number back into day, month, year and dd/mm/yyyy text, and NomJour, NomMois
 * and JoursDansMois give French names and month lengths. Fixed examples come first, then every day
 * from 1600 to 2400 is compared with QDate both ways.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "services/Dates.h"

namespace zel {
namespace {

TEST(Dates, ExemplesDuCalendrier) {
    EXPECT_EQ(NumeroJour(1, 1, 2000), 0);
    EXPECT_EQ(NumeroJour(1, 3, 1900), -36465);
    EXPECT_EQ(NumeroJour(29, 2, 1900), -36465);  // days past the month carry over
    // Day 32 of December 1999 rolls to 1 January 2000, number 0, and day 0 of January 2000 rolls
    // back one day to -1.
    EXPECT_EQ(NumeroJour(32, 12, 1999), 0);
    EXPECT_EQ(NumeroJour(0, 1, 2000), -1);

    const DateCalculee d = DateDuNumero(-36465);
    EXPECT_EQ(d.texte, u"01/03/1900"_qs);
    EXPECT_EQ(d.JourCalcule, 1);
    EXPECT_EQ(d.MoisCalcule, 3);
    EXPECT_EQ(d.AnneeCalculee, 1900);
    EXPECT_EQ(DateDuNumero(0).texte, u"01/01/2000"_qs);
    // Years under 1000 are padded to four digits in the text.
    EXPECT_EQ(DateDuNumero(NumeroJour(5, 7, 33)).texte, u"05/07/0033"_qs);
}

TEST(Dates, JoursEtMois) {
    // index counts from Dimanche as 0, and day 0 is a Samedi. The rows agree with (numero + 6) mod
    // 7 kept non-negative: -1 gives 5, -7 gives 6, and -36465 gives 4.
    const struct {
        int numero, index;
        QString nom;
    } jours[] = {{0, 6, u"Samedi"_qs}, {1, 0, u"Dimanche"_qs}, {-1, 5, u"Vendredi"_qs},
                 {2, 1, u"Lundi"_qs},  {3, 2, u"Mardi"_qs},    {4, 3, u"Mercredi"_qs},
                 {5, 4, u"Jeudi"_qs},  {-7, 6, u"Samedi"_qs},  {-36465, 4, u"Jeudi"_qs}};
    for (const auto& j : jours) {
        EXPECT_EQ(NomJour(j.numero).index, j.index) << j.numero;
        EXPECT_EQ(NomJour(j.numero).nom, j.nom) << j.numero;
    }
    EXPECT_EQ(NomMois(1), u"Janvier"_qs);
    EXPECT_EQ(NomMois(2), u"Février"_qs);
    EXPECT_EQ(NomMois(8), u"Août"_qs);
    EXPECT_EQ(NomMois(12), u"Décembre"_qs);
    // Month numbers outside 1 to 12 give an empty name, and JoursDansMois gives 0 for them.
    EXPECT_EQ(NomMois(13), QString());
    EXPECT_EQ(NomMois(0), QString());

    const struct {
        // February follows the Gregorian leap rule: 2000 and 2004 leap, while 1900 and 2100 do
        // not.
        int mois, annee, jours;
    } longueurs[] = {{2, 2000, 29},  {2, 1900, 28}, {2, 2004, 29}, {2, 2100, 28},
                     {2, 2023, 28},  {4, 2023, 30}, {4, 1600, 30}, {1, 1999, 31},
                     {12, 1999, 31}, {9, 2020, 30}, {13, 2000, 0}, {0, 2000, 0}};
    for (const auto& l : longueurs) {
        EXPECT_EQ(JoursDansMois(l.mois, l.annee), l.jours) << l.mois << "/" << l.annee;
    }
}

// Every day of eight centuries against Qt's own proleptic Gregorian calendar, both ways.
TEST(Dates, AccordAvecLeCalendrierGregorien) {
    // The Julian day number of 1 January 2000, so subtracting it from toJulianDay gives the day
    // number NumeroJour should return.
    constexpr qint64 premierJanvier2000 = 2451545;
    for (QDate d(1600, 1, 1); d <= QDate(2400, 12, 31); d = d.addDays(1)) {
        const int n = NumeroJour(d.day(), d.month(), d.year());
        // ASSERT stops at the first mismatching day instead of reporting thousands.
        ASSERT_EQ(n, d.toJulianDay() - premierJanvier2000) << d.toString().toStdString();
        const DateCalculee c = DateDuNumero(n);
        ASSERT_EQ(c.JourCalcule, d.day()) << n;
        ASSERT_EQ(c.MoisCalcule, d.month()) << n;
        ASSERT_EQ(c.AnneeCalculee, d.year()) << n;
        // Month length is checked once per month, on its first day.
        if (d.day() == 1) {
            ASSERT_EQ(JoursDansMois(d.month(), d.year()), d.daysInMonth());
        }
    }
}

}  // namespace
}  // namespace zel
