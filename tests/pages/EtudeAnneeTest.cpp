// The year study page on the recording surface: the block of the year's numbers, the 22 rows of
// the month table with their sides, styles and suffixes, the date circle, and a set of awkward
// persons drawn without a crash or text outside the frame. Then "zelnum page annee".
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>

#include "Commun.h"
#include "pages/EtudeAnnee.h"
#include "pages/EtudeNaissance.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

using essai::ZelnumPage;

using essai::Dupont;
using essai::Ecran;
using essai::Parametres;
using essai::Personne;
using essai::Rangee;

struct PageAnnee : essai::PageEnregistree {
    explicit PageAnnee(const Person& p, Support sortie = Support::Ecran, int pixels = 1034)
        : PageEnregistree(GenrePage::Annee, DessinerEtudeAnnee, p, sortie, pixels) {}
};

// The table as the page lays it out at factor 1 on the recorder ("X" 100 by 200): label cells
// of two months (1000 twips) from the margin, months of 500, rows of 1.5 × 0.9 × 200 = 270,
// the six short rows three quarters of that.
constexpr double Marge = 150, LargeurMois = 500, Hauteur = 270;
constexpr double Eps = 1e-6;
bool Courte(int rangee) {
    return rangee == 4 || rangee == 5 || rangee == 7 || rangee == 8 || rangee == 13 || rangee == 14;
}

struct Tableau {
    const SurfaceEnregistree& s;
    double haut;  // top of row -6

    double HautRangee(int rangee) const {
        double y = haut;
        for (int r = -6; r < rangee; ++r) y += Courte(r) ? 0.75 * Hauteur : Hauteur;
        return y;
    }
    double HauteurRangee(int rangee) const { return Courte(rangee) ? 0.75 * Hauteur : Hauteur; }
    double XMois(int k) const { return Marge + 2 * LargeurMois + (k - 1) * LargeurMois; }
    // The words printed inside a cell, joined in the order of x.
    std::vector<const ElementDessine*> Mots(double x, double y, double l, double h) const {
        std::vector<const ElementDessine*> mots;
        for (const auto& e : s.elements) {
            // By their middle: the recorder's wide letters make long texts overflow a cell.
            const double milieu = (e.x1 + e.x2) / 2;
            if (e.genre == ElementDessine::Texte && !e.texte.isEmpty() && milieu >= x &&
                milieu < x + l && e.y1 >= y - Eps && e.y1 < y + h - Eps)
                mots.push_back(&e);
        }
        std::sort(mots.begin(), mots.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
        return mots;
    }
    QString Case(int rangee, int k) const {
        QString t;
        for (const auto* e : Mots(XMois(k), HautRangee(rangee), LargeurMois, HauteurRangee(rangee)))
            t += e->texte;
        return t;
    }
    QStringList Ligne(int rangee) const {
        QStringList l;
        for (int k = 1; k <= 12; ++k) l << Case(rangee, k);
        return l;
    }
    // Which sides of the month cell are drawn: "g", "d", "h", "b" in that order.
    QString Cotes(int rangee, int k) const {
        const double x = XMois(k), y = HautRangee(rangee), h = HauteurRangee(rangee);
        const auto trait = [&](double x1, double y1, double x2, double y2) {
            for (const auto* t : s.DuGenre(ElementDessine::Trait)) {
                if (std::abs(t->x1 - x1) < 0.5 && std::abs(t->y1 - y1) < 0.5 &&
                    std::abs(t->x2 - x2) < 0.5 && std::abs(t->y2 - y2) < 0.5)
                    return true;
            }
            return false;
        };
        QString c;
        if (trait(x, y, x, y + h)) c += u'g';
        if (trait(x + LargeurMois, y, x + LargeurMois, y + h)) c += u'd';
        if (trait(x, y, x + LargeurMois, y)) c += u'h';
        if (trait(x, y + h, x + LargeurMois, y + h)) c += u'b';
        return c;
    }
};

Tableau TableauDe(const PageAnnee& d) {
    // The first label sits in its cell 0.55 × (270 − 200) below the table's top.
    const auto* libelle = d.Texte(u"Cycle.Maison"_qs);
    EXPECT_TRUE(libelle);
    return {d.s, libelle ? libelle->y1 - 0.55 * (Hauteur - 200) : 0};
}

// The pieces of the line a date draws down month k's sub-cycle rows, one a row.
int Descentes(const Tableau& t, int k) {
    int n = 0;
    const double x = t.XMois(k) + LargeurMois / 2;
    for (const auto* trait : t.s.DuGenre(ElementDessine::Trait)) {
        for (int rangee : {-4, -3}) {
            if (trait->x1 == x && trait->x2 == x &&
                std::abs(trait->y1 - t.HautRangee(rangee)) < Eps &&
                std::abs(trait->y2 - t.HautRangee(rangee + 1)) < Eps)
                ++n;
        }
    }
    return n;
}

TEST(EtudeAnnee, BlocDesNombresDeLAnnee) {
    // JEAN DUPONT, 15/3/1984, year 2026: S = 12 + 27 + 2026 = 2065, read as 20 + 2 = 22.
    PageAnnee d(Dupont());
    ASSERT_TRUE(d.dessinee);
    EXPECT_TRUE(d.Texte(u"Etude de l'année"_qs)->gras);
    EXPECT_TRUE(d.Texte(u"Pour l'année 2026"_qs)->gras);
    EXPECT_TRUE(d.Texte(u"(Age : 42 ans)"_qs));
    const auto* arcane = d.Texte(u"Arcane de l'année = 22 ="_qs);
    ASSERT_TRUE(arcane);
    EXPECT_EQ(arcane->x1, Marge);
    const double y0 = arcane->y1, u1 = 0.8 * 200;
    // The arcana centred 4 "X" right of the text, in a triangle whose top stays in the frame.
    const double xArcane = arcane->x2 + 400;
    const auto* nombreArcane = d.Texte(u"22"_qs);
    ASSERT_TRUE(nombreArcane);
    EXPECT_EQ(nombreArcane->x1, xArcane - 100);
    EXPECT_EQ(nombreArcane->y1, y0);
    EXPECT_EQ(d.page->PointsChauds[18], QPoint(qRound(xArcane), qRound(y0 + u1 / 2)));
    const auto* sommet = d.s.DuGenre(ElementDessine::Trait)[4];  // after the frame's 4 sides
    EXPECT_EQ(sommet->x1, xArcane);
    EXPECT_EQ(sommet->x2, xArcane + 1.5 * 9.5 * 22);
    EXPECT_EQ(sommet->couleur, CouleursPage().accent);
    EXPECT_GT(sommet->y1, d.page->geo.cadreHaut);

    // Personal year 2026 + 3 + 15 = 2044, read as 28, in bold and circled. Rows are 1.5 u1
    // apart, or further where a mark of an em (190 twips) would reach the row below: 0.4 "X" + an
    // em; the personal year's circle stays under the arcana's triangle.
    const double pas1 = 0.4 * 200 + 190;
    const double y1 = y0 + u1 / 2 + 0.6 * 9.5 * 22 + 190 - 0.4 * 200;
    const auto* py = d.Texte(u"Année Personnelle"_qs);
    ASSERT_TRUE(py);
    EXPECT_TRUE(py->gras);
    EXPECT_NEAR(py->y1, y1, Eps);
    EXPECT_EQ(Rangee(d.s, y1, py->x2, 100, 3900), u" = 28 = 10 =  1"_qs);
    EXPECT_EQ(d.s.DuGenre(ElementDessine::Cercle).front()->x1, d.page->PointsChauds[16].x());
    // The anniversary cycles unreduced (limit 9999), 22 neither underlined nor reduced.
    const auto* precedent = d.Texte(u"Cycle Anniversaire précédent"_qs);
    ASSERT_TRUE(precedent);
    EXPECT_NEAR(precedent->y1, y1 + pas1, Eps);
    EXPECT_EQ(Rangee(d.s, precedent->y1, precedent->x2, 100, 6000), u" =  22"_qs);
    for (const auto& e : d.s.elements)
        if (e.y1 == precedent->y1 && e.texte == u"2"_qs) {
            EXPECT_FALSE(e.souligne);
        }
    const auto* suivant = d.Texte(u"Cycle Anniversaire suivant"_qs);
    EXPECT_NEAR(suivant->y1, y1 + 2 * pas1, Eps);
    EXPECT_EQ(Rangee(d.s, suivant->y1, suivant->x2, 100, 6000), u" =  23"_qs);

    // Ages 41 on 1 January and 42 on 31 December: houses VIII then VII, in bold.
    const auto* avant = d.Texte(u"Maison Astrologique précédent l'anniversaire = "_qs);
    ASSERT_TRUE(avant);
    EXPECT_NEAR(avant->y1, y1 + 3 * pas1 + 0.2 * u1, Eps);
    EXPECT_EQ(d.Texte(u"VIII"_qs)->x1, avant->x2);
    EXPECT_TRUE(d.Texte(u"VIII"_qs)->gras);
    EXPECT_FALSE(avant->gras);
    EXPECT_EQ(d.Texte(u"Maison Astrologique suivant l'anniversaire = "_qs)->y1, avant->y1 + 200);
    EXPECT_EQ(d.Texte(u"VII"_qs)->y1, avant->y1 + 200);
    EXPECT_EQ(d.page->PointsChauds[27], QPoint(qRound(avant->x2 + 200), qRound(avant->y1 + 80)));

    // Annual cycles of life path 4: 1984, 2026 − 4 and 4 + 6, two marks of an em (9.5 points)
    // and a quarter "X" apart.
    const double yc = avant->y1 + 400 + 0.3 * u1, pas = 2 * 190 + 50;
    const struct {
        QString libelle;
        double y;
        QString reduction;
    } colonne1[] = {
        {u"1er Cycle annuel"_qs, yc, u" = 1984 = 22 =  4"_qs},
        {u"2me Cycle annuel"_qs, yc + pas, u" = 2022 =  6"_qs},
        {u"3me Cycle annuel"_qs, yc + 2 * pas, u" = 10 =  1"_qs},
    };
    double L = 0;
    for (const auto& c : colonne1) {
        const auto* e = d.Texte(c.libelle);
        ASSERT_TRUE(e) << c.libelle.toStdString();
        EXPECT_EQ(e->x1, Marge);
        EXPECT_NEAR(e->y1, c.y, Eps);
        EXPECT_EQ(Rangee(d.s, c.y, e->x2, 100, 3900), c.reduction);
        L = std::max(L, e->x2 + c.reduction.size() * 100.0);
    }
    // The second column five "x" right of the widest cycle: Z = 1, a = 9, PY = 1.
    const struct {
        QString libelle;
        double y;
        QString reduction;
        int point;
    } colonne2[] = {
        {u"Essence de l'année"_qs, y1, u" =  2"_qs, 17},
        {u"Défi 1er semestre"_qs, yc, u" =  8"_qs, 32},
        {u"Défi 2me semestre"_qs, yc + pas, u" =  8"_qs, 33},
        {u"Défi majeur de l'année"_qs, yc + 2 * pas, u" =  0"_qs, 34},
    };
    for (const auto& c : colonne2) {
        const auto* e = d.Texte(c.libelle);
        ASSERT_TRUE(e) << c.libelle.toStdString();
        EXPECT_EQ(e->x1, L + 500);
        EXPECT_NEAR(e->y1, c.y, Eps);
        EXPECT_EQ(Rangee(d.s, c.y, e->x2, 100, 1e9), c.reduction);
        EXPECT_NE(d.page->PointsChauds[static_cast<size_t>(c.point)], QPoint());
    }
    // The major challenge is circled, the others carry the lower half circle.
    EXPECT_EQ(d.s.DuGenre(ElementDessine::Cercle)[1]->x1, d.page->PointsChauds[34].x());

    // The table starts 0.3 u2 below the row after the last of the block.
    EXPECT_NEAR(TableauDe(d).haut, yc + 3 * pas + 0.3 * 180, Eps);
    for (int point : {16, 17, 18, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38})
        EXPECT_NE(d.page->PointsChauds[static_cast<size_t>(point)], QPoint()) << point;
}

TEST(EtudeAnnee, RangeesDuTableau) {
    PageAnnee d(Dupont());
    const Tableau t = TableauDe(d);
    const auto ligne = [](std::initializer_list<const char16_t*> cases) {
        QStringList l;
        for (const char16_t* c : cases) l << QString::fromUtf16(c);
        return l;
    };
    // Cycles 22 and 23 with the houses VIII and VII around the birth month, March.
    EXPECT_EQ(t.Ligne(-6),
              ligne({u"", u"22.VIII", u"", u"23.VII", u"", u"", u"", u"", u"", u"", u"", u""}));
    EXPECT_EQ(t.Cotes(-6, 2), u"gdhb"_qs);
    EXPECT_EQ(t.Cotes(-6, 6), QString());
    EXPECT_EQ(t.Ligne(-5),
              ligne({u"", u"", u"15/3", u"", u"", u"", u"15/7", u"", u"", u"", u"15/11", u""}));
    // Sub-cycles: 26 before the birthday in January, 25, 23 and 27 after it from May, with the
    // cycles 22 and 23; reduced to 9 in the first row, to 99 in the second.
    EXPECT_EQ(t.Ligne(-4),
              ligne({u"4/8", u"", u"", u"", u"5/7", u"", u"", u"", u"5/5", u"", u"", u"5/9"}));
    EXPECT_EQ(t.Ligne(-3), ligne({u"22/26", u"", u"", u"", u"23/25", u"", u"", u"", u"23/23", u"",
                                  u"", u"23/27"}));
    // Cycles 9 (third of the year before), 4, 6, 1, both in the months where they change.
    EXPECT_EQ(t.Ligne(-2), ligne({u"9", u"9", u"9 ~ 4", u"4", u"4", u"4", u"4 ~ 6", u"6", u"6",
                                  u"6", u"6 ~ 1", u"1"}));
    // Realisations by quarter: Z = 1, a = 9, PY = 1.
    EXPECT_EQ(t.Ligne(-1),
              ligne({u"1", u"1", u"1", u"1", u"1", u"1", u"2", u"2", u"2", u"2", u"2", u"2"}));
    EXPECT_EQ(t.Case(0, 1), u"Jan."_qs);
    EXPECT_EQ(t.Case(0, 12), u"Déc."_qs);
    // Every month its own heading: June and July are not both "Jui.".
    EXPECT_EQ(t.Case(0, 6), u"Juin"_qs);
    EXPECT_EQ(t.Case(0, 7), u"Juil."_qs);
    QStringList entetes;
    for (int k = 1; k <= 12; ++k) entetes << t.Case(0, k);
    EXPECT_EQ(QSet<QString>(entetes.begin(), entetes.end()).size(), 12);
    EXPECT_EQ(t.Ligne(1),
              ligne({u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"1", u"2", u"3", u"4"}));
    EXPECT_EQ(t.Ligne(2), ligne({u"2", u"3", u"4~8", u"9", u"1", u"2", u"3~5", u"6", u"7", u"8",
                                 u"9~4", u"5"}));
    // The monthly pyramid of April: H 4, PY 1, PM 5; its third realisation 4 + 5 + 2 = 11.
    EXPECT_EQ(t.Case(3, 4), u"4 1 5"_qs);
    EXPECT_EQ(t.Case(4, 4), u"5 6"_qs);
    EXPECT_EQ(t.Case(5, 4), u"11 =2"_qs);
    EXPECT_EQ(t.Case(6, 4), u"9"_qs);
    EXPECT_EQ(t.Case(7, 4), u"4 1 5"_qs);
    EXPECT_EQ(t.Case(8, 4), u"3 4"_qs);
    EXPECT_EQ(t.Case(9, 4), u"1"_qs);
    EXPECT_EQ(t.Case(6, 5), u"11 =2"_qs);  // May: 5 + 6
    // Houses: I in March, XII in April; January opens with December's end.
    EXPECT_EQ(t.Case(10, 1), u"IV~ III"_qs);
    EXPECT_EQ(t.Case(10, 3), u"~ I"_qs);
    EXPECT_EQ(t.Case(10, 4), u"~ XII"_qs);
    EXPECT_EQ(t.Ligne(11).mid(0, 5), ligne({u"7", u"8", u"9", u"1", u"2"}));
    // January's keys 7, 16, 25: no fourth day; May's 2, 11, 20, 29.
    EXPECT_EQ(t.Case(12, 1), u"me 7"_qs);
    EXPECT_EQ(t.Case(13, 1), u"ve 16"_qs);
    EXPECT_EQ(t.Case(14, 1), u"di 25"_qs);
    EXPECT_EQ(t.Case(15, 1), QString());
    EXPECT_EQ(t.Case(13, 5), u"lu 11"_qs);

    // Labels at the margin, two months wide; the hot spots of three of them at their centre.
    EXPECT_EQ(d.Texte(u"Cycletons"_qs)->x1, Marge + (1000 - 900) / 2);
    EXPECT_EQ(d.page->PointsChauds[37],
              QPoint(qRound(Marge + 500), qRound(t.HautRangee(-3) + Hauteur / 2)));
    EXPECT_NEAR(t.HautRangee(15) + Hauteur, d.s.CurrentY, Eps);
}

TEST(EtudeAnnee, CotesGrasEtSoulignes) {
    PageAnnee d(Dupont());
    const Tableau t = TableauDe(d);
    // Sides by row: the bands of cycles and houses are open inside, the pyramid rows join. A
    // side shared with the row above or below is drawn by either: the bands are told by their
    // upright sides only.
    const struct {
        int rangee;
        QString janvier, juin, decembre;
    } cotes[] = {
        {-5, u""_qs, u""_qs, u""_qs},          {-4, u"g"_qs, u""_qs, u"d"_qs},
        {-3, u"g"_qs, u""_qs, u"d"_qs},        {-1, u"gdhb"_qs, u"gdhb"_qs, u"gdhb"_qs},
        {3, u"gdh"_qs, u"gdh"_qs, u"gdh"_qs},  {4, u"gd"_qs, u"gd"_qs, u"gd"_qs},
        {6, u"gdb"_qs, u"gdb"_qs, u"gdb"_qs},  {10, u"g"_qs, u""_qs, u"d"_qs},
        {-2, u"g"_qs, u""_qs, u"d"_qs},        {13, u"gd"_qs, u"gd"_qs, u"gd"_qs},
        {15, u"gdb"_qs, u"gdb"_qs, u"gdb"_qs},
    };
    for (const auto& c : cotes) {
        SCOPED_TRACE(c.rangee);
        const auto cotes = [&](int k) {
            QString s = t.Cotes(c.rangee, k);
            if (c.rangee == -2 || c.rangee == 10) s.remove(u'h').remove(u'b');
            return s;
        };
        EXPECT_EQ(cotes(1), c.janvier);
        EXPECT_EQ(cotes(6), c.juin);
        EXPECT_EQ(cotes(12), c.decembre);
    }
    const auto mots = [&](int rangee, int k) {
        return t.Mots(t.XMois(k), t.HautRangee(rangee), LargeurMois, t.HauteurRangee(rangee));
    };
    // Bold: the month names, the essences, the date of the birth month only.
    EXPECT_TRUE(mots(0, 6)[0]->gras);
    EXPECT_TRUE(mots(2, 6)[0]->gras);
    EXPECT_FALSE(mots(1, 6)[0]->gras);
    EXPECT_TRUE(mots(-5, 3)[0]->gras);
    EXPECT_FALSE(mots(-5, 7)[0]->gras);
    // "11 =2": the 11 underlined, not its reduction; the astro-cycle day 11 never.
    const auto onze = mots(5, 4);
    ASSERT_EQ(onze.size(), 3u);
    EXPECT_TRUE(onze[0]->souligne);
    EXPECT_FALSE(onze[2]->souligne);
    EXPECT_FALSE(mots(13, 5)[2]->souligne);

    // The dates run down two rows from their cell; the birth month's date is circled.
    const double xMars = t.XMois(3) + LargeurMois / 2;
    EXPECT_EQ(Descentes(t, 3), 2);
    EXPECT_EQ(Descentes(t, 7), 2);
    EXPECT_EQ(Descentes(t, 11), 2);
    EXPECT_EQ(Descentes(t, 5), 0);
    const QPoint centre(qRound(xMars), qRound(t.HautRangee(-5) + Hauteur / 2));
    EXPECT_EQ(d.page->PointsChauds[35], centre);
    bool cercle = false;
    for (const auto* c : d.s.DuGenre(ElementDessine::Cercle)) {
        cercle = cercle ||
                 (c->x1 == centre.x() && std::abs(c->y1 - (t.HautRangee(-5) + Hauteur / 2)) < Eps &&
                  c->rayon == 0.45 * LargeurMois && c->couleur == CouleursPage().accent);
    }
    EXPECT_TRUE(cercle);
}

TEST(EtudeAnnee, NaissancesAuxBordsDeLAnnee) {
    // Born on 1 January: no previous cycle cell, the next one in February, no "~" anywhere in
    // the cycles and essences; the sub-cycle of January is cut by the year ("t~").
    PageAnnee janvier(Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 1, 1, 1984));
    const Tableau tj = TableauDe(janvier);
    EXPECT_EQ(tj.Case(-6, 2).section(u'.', 1), u"VII"_qs);
    for (int k = 1; k <= 12; ++k) {
        if (k != 2) {
            EXPECT_EQ(tj.Case(-6, k), QString()) << k;
        }
        EXPECT_FALSE(tj.Case(-2, k).contains(u'~')) << k;
        EXPECT_FALSE(tj.Case(2, k).contains(u'~')) << k;
    }
    EXPECT_TRUE(tj.Case(-4, 1).endsWith(u'~'));
    EXPECT_EQ(tj.Case(-4, 12), QString());
    // Born in December: no next cycle cell; December shows "~ t".
    PageAnnee decembre(Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 20, 12, 1984));
    const Tableau td = TableauDe(decembre);
    EXPECT_NE(td.Case(-6, 11), QString());
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(td.Case(-6, k), QString()) << k;
    EXPECT_TRUE(td.Case(-4, 12).startsWith(u'~'));
    // December shows a date too: its line passes the cut sub-cycles by.
    EXPECT_EQ(td.Case(-5, 12), u"20/12"_qs);
    EXPECT_EQ(Descentes(td, 12), 0);
    EXPECT_EQ(Descentes(td, 8), 2);
    EXPECT_EQ(td.Case(-4, 1), QString());
}

// The circle around the birthday stays clear of the Cycletons text right under it (births in
// January and December, the months whose cut sub-cycle shares the date's column), on the
// screen and on paper.
TEST(EtudeAnnee, CercleDeLAnniversaireAuDessusDesCycletons) {
    for (const Support sortie : {Support::Ecran, Support::Papier}) {
        for (const Person& p : {Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 1, 1, 1984),
                                Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 20, 12, 1984),
                                Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 9, 5, 1977)}) {
            SCOPED_TRACE(p.MoisNaissance);
            PageAnnee d(p, sortie);
            // The circle of the date: centred on its hot spot.
            const QPoint centre = d.page->PointsChauds[35];
            const auto cercle = std::find_if(
                d.s.elements.begin(), d.s.elements.end(), [&](const ElementDessine& e) {
                    return e.genre == ElementDessine::Cercle && std::abs(e.x1 - centre.x()) < 1 &&
                           std::abs(e.y1 - centre.y()) < 1;
                });
            ASSERT_NE(cercle, d.s.elements.end());
            const QRectF autour(cercle->x1 - cercle->rayon, cercle->y1 - cercle->rayon,
                                2 * cercle->rayon, 2 * cercle->rayon);
            const auto* cycletons = d.Texte(u"Cycletons"_qs);
            ASSERT_TRUE(cycletons);
            int voisins = 0;
            for (const auto& e : d.s.elements) {
                // The texts of the Cycletons row, in the months.
                if (e.genre != ElementDessine::Texte || std::abs(e.y1 - cycletons->y1) > 1 ||
                    &e == cycletons)
                    continue;
                ++voisins;
                EXPECT_FALSE(autour.intersects(QRectF(QPointF(e.x1, e.y1), QPointF(e.x2, e.y2))))
                    << e.texte.toStdString();
            }
            EXPECT_GT(voisins, 0);
            EXPECT_GT(cercle->rayon, 0);
        }
    }
}

TEST(EtudeAnnee, TexteDesSousCycles) {
    // Born 15/3/1984, year 2026: January takes the third sub-cycle before the birthday.
    const Person p = Dupont();
    EXPECT_EQ(TexteSousCycle(p, 2026, 1, 9), u"4/8"_qs);
    EXPECT_EQ(TexteSousCycle(p, 2026, 2, 9), QString());
    EXPECT_EQ(TexteSousCycle(p, 2026, 5, 99), u"23/25"_qs);
    // A birth month outside 1..12 (a damaged file) leaves every month empty.
    Person abime = p;
    abime.MoisNaissance = 40;
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(TexteSousCycle(abime, 2026, k, 9), QString());
}

TEST(EtudeAnnee, SurPapierEtSansPersonne) {
    PageAnnee ecran(Dupont());
    PageAnnee papier(Dupont(), Support::Papier);
    ASSERT_TRUE(papier.dessinee);
    // On paper the table starts 2.5 u2 lower under the block, and the comments area follows.
    const auto ecart = [](const PageAnnee& d) {
        return d.Texte(u"Cycle.Maison"_qs)->y1 - d.Texte(u"1er Cycle annuel"_qs)->y1;
    };
    EXPECT_NEAR(ecart(papier) - ecart(ecran), 2.5 * 180, Eps);
    EXPECT_TRUE(papier.Texte(u"Commentaires :"_qs));
    EXPECT_FALSE(ecran.Texte(u"Commentaires :"_qs));
    EXPECT_GT(papier.Texte(u"Commentaires :"_qs)->y1, TableauDe(papier).HautRangee(15) + Hauteur);
    EXPECT_EQ(papier.s.DuGenre(ElementDessine::FinDocument).size(), 1u);

    PageAnnee vide{Person{}};
    EXPECT_FALSE(vide.dessinee);
    EXPECT_EQ(vide.dialogues.messages(), QStringList{MessageAucunePersonne});
    EXPECT_TRUE(vide.s.elements.empty());
}

TEST(EtudeAnnee, LongEnTeteRepousseLeCorps) {
    // Seven names of 50 letters make a header 5000 twips wide on the recorder.
    const QString cinquante(50, u'W');
    const Person longs = Personne(
        SaisieComplete,
        {cinquante, cinquante, cinquante, cinquante, cinquante, cinquante, cinquante}, 15, 3, 1984);
    const auto premier = [](const PageAnnee& p, const QString& debut) {
        for (const auto* e : p.s.DuGenre(ElementDessine::Texte))
            if (e->texte.startsWith(debut)) return e;
        return static_cast<const ElementDessine*>(nullptr);
    };
    // 800 pixels: the first column still fits left of the header and stays at the top; the
    // second one goes under it, and the table below the header.
    PageAnnee empile(longs, Support::Ecran, 800);
    const auto* arcane = premier(empile, u"Arcane de l'année = "_qs);
    EXPECT_LT(arcane->y1, empile.page->geo.yEnTete);
    const auto* essence = empile.Texte(u"Essence de l'année"_qs);
    EXPECT_EQ(essence->x1, empile.page->geo.margeGauche);
    EXPECT_GT(essence->y1, empile.Texte(u"3me Cycle annuel"_qs)->y1);
    EXPECT_GT(empile.Texte(u"Défi majeur de l'année"_qs)->y1, essence->y1);
    EXPECT_GE(empile.Texte(u"Cycle.Maison"_qs)->y1, empile.page->geo.yEnTete);
    // 650 pixels: not even the first column fits: the whole body starts below the header.
    PageAnnee dessous(longs, Support::Ecran, 650);
    EXPECT_GE(premier(dessous, u"Arcane de l'année = "_qs)->y1, dessous.page->geo.yEnTete);
    // A short name leaves the block at the top, both columns beside each other.
    PageAnnee court(Dupont(), Support::Ecran, 800);
    EXPECT_LT(premier(court, u"Arcane de l'année = "_qs)->y1, court.page->geo.yEnTete);
    EXPECT_EQ(court.Texte(u"Essence de l'année"_qs)->y1, court.Texte(u"Année Personnelle"_qs)->y1);
}

TEST(EtudeAnnee, PersonnesDifficiles) {
    const std::vector<Person> personnes = essai::PersonnesDifficiles();
    for (const Person& p : personnes) {
        for (Support sortie : {Support::Ecran, Support::Papier}) {
            PageAnnee d(p, sortie, 1280);
            SCOPED_TRACE(NomPersonne(0, p).toStdString() + " type " + std::to_string(p.TypeSaisie) +
                         " année " + std::to_string(p.AnneePrevision) +
                         (sortie == Support::Papier ? " papier" : ""));
            ASSERT_TRUE(d.dessinee);
            EXPECT_TRUE(d.dialogues.messages().isEmpty());
            const GeometriePage& g = d.page->geo;
            // Every text and every line inside the frame. The recorder's letters are all as
            // wide as "X": a label of 13 letters overflows its cell of 10 "X" on both sides
            // (with the fonts it fits), so texts are held to the frame by their middle on the
            // left.
            for (const auto& e : d.s.elements) {
                if (e.genre != ElementDessine::Texte && e.genre != ElementDessine::Trait) continue;
                const double gauche =
                    e.genre == ElementDessine::Texte ? (e.x1 + e.x2) / 2 : std::min(e.x1, e.x2);
                EXPECT_GE(gauche, g.cadreGauche) << e.texte.toStdString();
                EXPECT_LE(std::max(e.x1, e.x2), g.cadreDroite) << e.texte.toStdString();
                EXPECT_GE(std::min(e.y1, e.y2), g.cadreHaut) << e.texte.toStdString();
                EXPECT_LE(std::max(e.y1, e.y2), g.cadreBas) << e.texte.toStdString();
            }
        }
    }
}

// "zelnum page annee", run as a user's script would.
TEST(CommandePageAnnee, PngEtPdfAvecSesTextesFrancais) {
    QTemporaryDir dossier;
    const QString personne = QStringLiteral(ZEL_FIXTURES "/persons/dupont.num");
    const QString png = dossier.filePath(u"annee.png"_qs);
    test::Resultat r = ZelnumPage(
        {u"annee"_qs, u"--personne"_qs, personne, u"--png"_qs, png, u"--largeur"_qs, u"1920"_qs});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    EXPECT_EQ(QImage(png).width(), 1920);

    r = ZelnumPage({u"semaine"_qs, u"--personne"_qs, personne, u"--png"_qs, png});
    EXPECT_EQ(r.statut, 2);
    // An unknown page kind is refused, the kinds it knows named, the year page among them.
    EXPECT_TRUE(r.erreur.contains(u"page inconnue « semaine »"_qs)) << r.erreur.toStdString();
    EXPECT_TRUE(r.erreur.section(u"attendu"_qs, 1).contains(u"annee"_qs)) << r.erreur.toStdString();

    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_qs);
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) absent";
    const QString pdf = dossier.filePath(u"annee.pdf"_qs);
    r = ZelnumPage({u"annee"_qs, u"--personne"_qs, personne, u"--pdf"_qs, pdf});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    const QString texte = essai::TexteDuPdf(pdftotext, pdf);
    for (const QString& mot :
         {u"Etude de l'année"_qs, u"Pour l'année"_qs, u"Arcane de l'année"_qs,
          u"Année Personnelle"_qs, u"Cycle Anniversaire précédent"_qs,
          u"Maison Astrologique suivant l'anniversaire"_qs, u"Défi majeur de l'année"_qs,
          u"Essence de l'année"_qs, u"Réa. annu."_qs, u"Mois Perso."_qs, u"Réalisations"_qs,
          u"Astro-Cycles"_qs, u"Déc."_qs, u"Commentaires :"_qs}) {
        EXPECT_TRUE(texte.contains(mot)) << mot.toStdString() << "\n" << texte.toStdString();
    }
}

}  // namespace
}  // namespace zel
