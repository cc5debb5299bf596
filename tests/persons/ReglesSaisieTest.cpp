#include <gtest/gtest.h>

#include "persons/ReglesSaisie.h"

namespace zel {
namespace {

TEST(ValeurCase, NombreTapeCommeLeGardeLaFiche) {
    const struct {
        QString texte;
        int attendu;
    } cas[] = {
        {u"12"_qs, 12},
        {u" 07 "_qs, 7},
        {QString(), 0},
        {u"abc"_qs, 0},
        {u"19"_qs, 19},
        {u"2.5"_qs, 2},
        {u"3.5"_qs, 4},
        {u"-4"_qs, -4},
        {u"12abc"_qs, 12},             // the leading number only
        {u"99999999999"_qs, 1000000},  // far out of any range, without overflow
    };
    for (const auto& c : cas) EXPECT_EQ(ValeurCase(c.texte), c.attendu) << c.texte.toStdString();
}

TEST(BornerPeriodes, AnneesRameneesDansLaVie) {
    struct Periodes {
        int16_t debutCycles, finCycles, debutAnnees, finAnnees;
        bool operator==(const Periodes&) const = default;
    };
    const struct {
        int16_t naissance, prevision;
        Periodes avant, apres;
    } cas[] = {
        // Nothing stored: cycles from the birth, years around the forecast year.
        {1960, 1996, {0, 0, 0, 0}, {1960, 2058, 1994, 1999}},
        // A start before the birth goes back to the birth; a stored end is kept.
        {1960, 1996, {0, 0, 1900, 1910}, {1960, 2058, 1960, 1910}},
        {1960, 1996, {1900, 0, 1900, 0}, {1960, 2058, 1960, 1965}},
        // More than 120 years after the birth is out of the life too.
        {1960, 1996, {2081, 2100, 2081, 0}, {1960, 2100, 1960, 1965}},
        {1960, 1996, {2080, 0, 2080, 0}, {2080, 2178, 2080, 2085}},
        // A forecast two years after the birth or less: the years start at the birth.
        {1960, 1961, {0, 0, 0, 0}, {1960, 2058, 1960, 1965}},
        {1960, 2090, {1970, 1980, 0, 0}, {1970, 1980, 1960, 1965}},
    };
    for (const auto& c : cas) {
        Person p;
        p.AnneeNaissance = c.naissance;
        p.AnneePrevision = c.prevision;
        p.AnDebutCycles = c.avant.debutCycles;
        p.AnFinCycles = c.avant.finCycles;
        p.AnDebutAnnees = c.avant.debutAnnees;
        p.AnFinAnnees = c.avant.finAnnees;
        BornerPeriodes(p);
        const Periodes obtenu{p.AnDebutCycles, p.AnFinCycles, p.AnDebutAnnees, p.AnFinAnnees};
        EXPECT_EQ(obtenu, c.apres)
            << c.avant.debutCycles << ' ' << c.avant.debutAnnees << ' ' << c.prevision;
    }
}

}  // namespace
}  // namespace zel
