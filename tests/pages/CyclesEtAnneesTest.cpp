// The letter cycles and year by year pages on the recording surface: the texts of a year, the
// columns and their sizes, the second table column, the bands and where each page stops; the
// range dialog's check; awkward persons drawn without a crash or text outside the frame; and
// "zelnum page cycles|annees" as a script runs it.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <limits>

#include "Commun.h"
#include "pages/CyclesEtAnnees.h"
#include "pages/EtudeNaissance.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

using essai::ZelnumPage;

using essai::Dupont;
using essai::Ecran;
using essai::Parametres;
using essai::Personne;

Person AvecPlage(Person p, int debut, int fin) {
    p.AnDebutCycles = p.AnDebutAnnees = static_cast<int16_t>(debut);
    p.AnFinCycles = p.AnFinAnnees = static_cast<int16_t>(fin);
    return p;
}

struct PageDessinee {
    SurfaceEnregistree s;
    DialoguesScriptes dialogues;
    std::unique_ptr<Page> page;
    bool dessinee = false;
    PageDessinee(const Person& p, bool parAnnee, Support sortie = Support::Ecran, int pixels = 1034,
                 bool ordinales = false, std::optional<double> facteurForce = std::nullopt)
        : s(sortie == Support::Ecran ? Ecran(pixels) : FeuilleEnregistree{}) {
        ParametresPage parametres =
            Parametres(sortie, parAnnee ? GenrePage::AnneeParAnnee : GenrePage::CyclesLettres, p);
        parametres.dialogues = &dialogues;
        parametres.essencesOrdinales = ordinales;
        parametres.facteurForce = facteurForce;
        page = std::make_unique<Page>(s, parametres);
        dessinee = DessinerCyclesLettres(*page, parAnnee);
    }
    const ElementDessine* Texte(const QString& t) const { return s.Trouver(t); }
    // The first year of the year by year page that shows that calendar year (in its first row,
    // between the ages).
    const ElementDessine* Annee(int annee) const {
        for (const auto& e : s.elements) {
            const QStringList mots = e.texte.split(u' ', Qt::SkipEmptyParts);
            if (e.genre == ElementDessine::Texte && mots.size() == 3 &&
                mots[1] == QString::number(annee))
                return &e;
        }
        return nullptr;
    }
    // The texts printed on the row y from x to before xFin, put together in their order: the
    // words of a cell and the blanks between them read as the cell's text.
    QString Ligne(double y, double x = 0, double xFin = 1e9) const {
        std::vector<const ElementDessine*> textes;
        for (const auto& e : s.elements) {
            if (e.genre == ElementDessine::Texte && std::abs(e.y1 - y) < 0.5 && e.x1 >= x - 0.5 &&
                e.x1 < xFin - 0.5)
                textes.push_back(&e);
        }
        std::stable_sort(textes.begin(), textes.end(),
                         [](const auto* a, const auto* b) { return a->x1 < b->x1; });
        QString t;
        for (const auto* e : textes) t += e->texte;
        return t;
    }
    // The texts of the row y cell by cell, between the vertical lines that cross that row.
    QStringList Cellules(double y) const {
        std::vector<double> bords;
        for (const auto* t : s.DuGenre(ElementDessine::Trait)) {
            // The frame's sides are no cell's.
            if (t->x1 == t->x2 && t->y1 <= y + 0.5 && t->y2 > y + 0.5 &&
                t->x1 < page->geo.cadreDroite - 0.5)
                bords.push_back(t->x1);
        }
        std::sort(bords.begin(), bords.end());
        bords.erase(std::unique(bords.begin(), bords.end()), bords.end());
        QStringList cellules;
        for (size_t i = 0; i + 1 < bords.size(); ++i) cellules << Ligne(y, bords[i], bords[i + 1]);
        return cellules;
    }
};

// At 1034 pixels: factor 1, margins of 150 twips, the recorder's "X" 100 by 200, so rows of 200
// twips from y = 400 (header row at 200) and a unit of 15510 / 15 = 1034 twips.
constexpr double Unite = 15510.0 / 15;

TEST(CyclesLettres, LesRangeesDUneAnnee) {
    // Born in the first year of the range: year 1 shows 0-1, "..." as its essence and three dots
    // for the house and cycle before the birthday.
    PageDessinee d(AvecPlage(Dupont(), 1984, 1986), false);
    ASSERT_TRUE(d.dessinee);
    EXPECT_TRUE(d.Texte(u"Cycles de lettres"_qs)->gras);
    EXPECT_EQ(d.Cellules(200),
              (QStringList{u"Age"_qs, u"Lettres"_qs, u"Essence"_qs, u"A.P."_qs, u"A.U."_qs,
                           u"Année"_qs, u"M.Astr."_qs, u"M.Astr."_qs}));
    // 1984 + 3 + 15 = 2002 gives the personal year 4; 1984 gives the universal year 4; the
    // anniversary cycle of 1984 is 20 + 6 = 26, of 1985 20 + 7 = 27.
    EXPECT_EQ(d.Cellules(400), (QStringList{u"0-1"_qs, u"J  D"_qs, u"..."_qs, u"4"_qs, u"4"_qs,
                                            u"1984-85"_qs, u"..."_qs, u"I.26"_qs}));
    // J lasts one year: year 2 reads E and D, essence 5 + 4; house I before the birthday, XII
    // after it.
    EXPECT_EQ(d.Cellules(600), (QStringList{u"1-2"_qs, u"E  D"_qs, u"9/9"_qs, u"5"_qs, u"5"_qs,
                                            u"1985-86"_qs, u"I.26"_qs, u"XII.27"_qs}));
    EXPECT_TRUE(d.Texte(u"1986-87"_qs));
    EXPECT_FALSE(d.Texte(u"1987-88"_qs));
    // Only the last column has a right side, from the header row to the last year; every row
    // has its top and bottom.
    const double droite = d.page->geo.margeGauche + 7 * Unite * 1.2;
    std::vector<double> cotesDroits, rangees;
    for (const auto* t : d.s.DuGenre(ElementDessine::Trait)) {
        if (t->y1 > d.page->geo.cadreBas - 0.5 || t->x1 > d.page->geo.cadreDroite - 0.5) continue;
        if (t->x1 == t->x2 && t->x1 > droite - 0.5) {
            EXPECT_NEAR(t->x1, droite, 0.5);
            cotesDroits.push_back(t->y2 - t->y1);
        }
        if (t->y1 == t->y2 && t->y1 >= 200 && t->x2 <= droite + 0.5) {
            EXPECT_NEAR(t->x2 - t->x1, 7 * Unite * 1.2, 0.5);
            rangees.push_back(t->y1);
        }
    }
    EXPECT_EQ(cotesDroits, std::vector<double>{800});  // the header row and three years
    EXPECT_EQ(rangees, (std::vector<double>{200, 400, 600, 800, 1000}));
    // The letter cycles have no comments area on paper.
    PageDessinee papier(AvecPlage(Dupont(), 1984, 1986), false, Support::Papier);
    EXPECT_FALSE(papier.Texte(u"Commentaires :"_qs));
    EXPECT_EQ(papier.s.DuGenre(ElementDessine::FinDocument).size(), 1u);
}

TEST(CyclesLettres, EssencesOrdinalesEtSociete) {
    // By the letters' ranks: E (5) and D (4) still make 9, J (10) and D make 14.
    PageDessinee ordinale(AvecPlage(Dupont(), 1985, 1986), false, Support::Ecran, 1034, true);
    EXPECT_TRUE(ordinale.Texte(u"9/9"_qs));
    PageDessinee ordinale2(
        AvecPlage(Personne(SaisieComplete, {u"DUPONT"_qs, u"Ab"_qs}, 15, 3, 1984), 1985, 1985),
        false, Support::Ecran, 1034, true);
    // Year 2 reads B (rank 2) and D (rank 4).
    EXPECT_TRUE(ordinale2.Texte(u"6/6"_qs));

    // A company: "Cycles annuels" and six columns, without the letters and their essence.
    PageDessinee societe(AvecPlage(Personne(SaisieMorale, {u"ACME"_qs}, 1, 2, 2003), 2003, 2005),
                         false);
    ASSERT_TRUE(societe.dessinee);
    EXPECT_TRUE(societe.Texte(u"Cycles annuels"_qs));
    EXPECT_EQ(societe.Cellules(200), (QStringList{u"Age"_qs, u"A.P."_qs, u"A.U."_qs, u"Année"_qs,
                                                  u"M.Astr."_qs, u"M.Astr."_qs}));
    EXPECT_FALSE(societe.Texte(u"Lettres"_qs));
    EXPECT_FALSE(societe.Texte(u"Essence"_qs));
}

TEST(CyclesLettres, UnCinquiemePlusLargeQuandToutTient) {
    // From y = 400 to the last row at 11282.5, 54 row heights: a range of 55 years fits and
    // widens the cells, 56 years keep them at their width.
    const auto ageX = [](const PageDessinee& d) { return d.Texte(u"Age"_qs)->x1; };
    PageDessinee tient(AvecPlage(Dupont(), 1984, 1984 + 54), false);
    PageDessinee depasse(AvecPlage(Dupont(), 1984, 1984 + 55), false);
    EXPECT_DOUBLE_EQ(ageX(tient), 150 + (1.2 * Unite - 300) / 2);
    EXPECT_DOUBLE_EQ(ageX(depasse), 150 + (Unite - 300) / 2);
    // The 55 years of the first all stand in one column, the last on the last row.
    EXPECT_EQ(tient.Texte(u"2038-39"_qs)->y1, 11200);
    // The 56th year of the second starts a second table column.
    EXPECT_EQ(depasse.Texte(u"2038-39"_qs)->y1, 11200);
    EXPECT_GT(depasse.Texte(u"2039-40"_qs)->x1, 150 + 7 * Unite);
}

TEST(CyclesLettres, SecondeColonneEtArret) {
    PageDessinee d(AvecPlage(Dupont(), 1984, 2200), false);
    const double x = 150 + 7 * Unite + 2 * 100;
    // The second column would run under the header: it starts below it. Header: title, date,
    // two names and the birth date, five rows from 150.
    EXPECT_EQ(d.page->geo.yEnTete, 150 + 5 * 200);
    const double yPremiere = (std::floor((1150.0 + 200) / 200) + 1) * 200;
    EXPECT_EQ(d.Ligne(yPremiere - 200, x, x + Unite), u"Age"_qs);
    // The first column is one row shorter: its last row is kept for the line of the years shown.
    EXPECT_EQ(d.Ligne(yPremiere, x, x + Unite), u"54-55"_qs);
    EXPECT_EQ(d.Texte(u"2038-39"_qs)->y1, yPremiere);
    // Both columns full: the years after the last row of the second are not shown, and a
    // line under the tables, in the row kept for it, says which years are.
    const int derniere = 2038 + static_cast<int>((11200 - 200 - yPremiere) / 200);
    EXPECT_TRUE(
        d.Texte(QString::number(derniere) + u"-"_qs + QString::number((derniere + 1) % 100)));
    EXPECT_FALSE(
        d.Texte(QString::number(derniere + 1) + u"-"_qs + QString::number((derniere + 2) % 100)));
    const auto* note = d.Texte(u"Années montrées\u00a0: 1984 à "_qs + QString::number(derniere) +
                               u" (demandées\u00a0: 1984 à 2103)"_qs);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->x1, 150);
    const auto* derniereRangee =
        d.Texte(QString::number(derniere) + u"-"_qs + QString::number((derniere + 1) % 100));
    EXPECT_GE(note->y1, derniereRangee->y1 + 200);
    EXPECT_LE(note->y2, d.page->geo.hauteur - d.page->geo.margeBas);
    EXPECT_TRUE(d.page->rangeesOmises);

    // A range beyond year of life 120 stops at that year (1984 + 119 = 2103).
    PageDessinee fin(AvecPlage(Dupont(), 2100, 2200), false);
    EXPECT_TRUE(fin.Texte(u"2103-04"_qs));
    EXPECT_TRUE(fin.Texte(u"119-120"_qs));
    EXPECT_FALSE(fin.Texte(u"2104-05"_qs));
    EXPECT_FALSE(fin.page->rangeesOmises);
    for (const auto& e : fin.s.elements) EXPECT_FALSE(e.texte.startsWith(u"Années montrées"_qs));
}

TEST(CyclesLettres, TailleParColonne) {
    // A 590-pixel picture drawn at factor 1: unit 590 twips. The samples of the columns of 5,
    // 2, 7 and 6 characters (600, 300, 800, 700 twips) are wider than their columns, which go
    // down to 6.75 points by steps of one point from 9.5; the letters column (sample of rc + 1
    // = 5 characters) keeps the page size.
    PageDessinee d(AvecPlage(Dupont(), 1984, 2083), false, Support::Ecran, 590, false, 1.0);
    ASSERT_TRUE(d.dessinee);
    ASSERT_EQ(d.page->geo.largeur / 15, 590);
    EXPECT_EQ(d.Texte(u"0-1"_qs)->taille, 6.75);
    EXPECT_EQ(d.Texte(u"J  D"_qs)->taille, 9.5);
    EXPECT_EQ(d.Texte(u"1984-85"_qs)->taille, 6.75);
    EXPECT_EQ(d.Texte(u"I.26"_qs)->taille, 6.75);
    // Every row of a column alike.
    EXPECT_EQ(d.Texte(u"1-2"_qs)->taille, 6.75);
    EXPECT_EQ(d.Texte(u"E  D"_qs)->taille, 9.5);
}

TEST(AnneeParAnnee, LesBlocs) {
    PageDessinee d(AvecPlage(Dupont(), 1984, 1985), true);
    ASSERT_TRUE(d.dessinee);
    EXPECT_TRUE(d.Texte(u"Etude par année"_qs));
    const double u = 1.2 * Unite, x = 150;
    const auto gauche = [&](double y, double xb) { return d.Ligne(y, xb, xb + u); };
    const auto droite = [&](double y, double xb) { return d.Ligne(y, xb + u, xb + 2 * u); };
    // Year 1: no age before the birth, one cell two units wide for the years and the personal
    // year, "." for the house and the cycle before, the letters of year 1 alone in their row.
    EXPECT_EQ(d.Ligne(400, x, x + 2 * u), u"...   1984   0a"_qs);
    EXPECT_EQ(d.Ligne(600, x, x + 2 * u), u"4"_qs);
    EXPECT_EQ(gauche(800, x), u"."_qs);
    EXPECT_EQ(droite(800, x), u"I"_qs);
    EXPECT_EQ(gauche(1000, x), u"."_qs);
    EXPECT_EQ(droite(1000, x), u"26"_qs);
    EXPECT_EQ(d.Ligne(1200, x, x + 2 * u), u"J  D"_qs);
    EXPECT_EQ(gauche(1400, x), u"."_qs);
    EXPECT_EQ(droite(1400, x), u"5/5"_qs);
    // Year 2, 2.3 units to the right: the year before beside the year.
    const double x2 = x + 2.3 * u;
    EXPECT_EQ(d.Ligne(400, x2, x2 + 2 * u), u"0a   1985   1a"_qs);
    EXPECT_EQ(gauche(800, x2), u"I"_qs);
    EXPECT_EQ(droite(800, x2), u"XII"_qs);
    EXPECT_EQ(gauche(1000, x2), u"26"_qs);
    EXPECT_EQ(droite(1000, x2), u"27"_qs);
    EXPECT_EQ(gauche(1200, x2), u"J  D"_qs);
    EXPECT_EQ(droite(1200, x2), u"E  D"_qs);
    EXPECT_EQ(gauche(1400, x2), u"5/5"_qs);
    EXPECT_EQ(droite(1400, x2), u"9/9"_qs);
    // Every cell has its four sides: seven lines across the block, its two sides down it, and
    // the line between the cells of the three rows that have two.
    std::vector<double> travers, entre;
    int cotes = 0;
    for (const auto* t : d.s.DuGenre(ElementDessine::Trait)) {
        if (t->x1 < x - 0.5 || t->x2 > x + 2 * u + 0.5 || t->y1 < 400 || t->y2 > 1600) continue;
        if (t->y1 == t->y2) {
            EXPECT_NEAR(t->x2 - t->x1, 2 * u, 0.5);
            travers.push_back(t->y1);
        } else if (std::abs(t->x1 - x - u) < 0.5) {
            entre.push_back(t->y1);
        } else {
            EXPECT_EQ(t->y2 - t->y1, 6 * 200);
            ++cotes;
        }
    }
    EXPECT_EQ(travers, (std::vector<double>{400, 600, 800, 1000, 1200, 1400, 1600}));
    EXPECT_EQ(entre, (std::vector<double>{800, 1000, 1400}));
    EXPECT_EQ(cotes, 2);
    EXPECT_FALSE(d.Texte(u"Commentaires :"_qs));
}

TEST(AnneeParAnnee, BandesEtArret) {
    // Unwidened, the header's left end at 15510 - 250 - 2800 = 12460: a block that starts at
    // x >= 12460 - 4.3 units is the last of its band; five blocks a band.
    PageDessinee d(AvecPlage(Dupont(), 1984, 2103), true);
    ASSERT_EQ(d.page->geo.xEnTete, 12460);
    const double u = Unite;
    const auto annee = [&](int a) { return d.Annee(a); };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(annee(1984 + i)->y1, 400) << i;
    EXPECT_GT(annee(1984 + 4)->x1, 150 + 4 * 2.3 * u);
    // The sixth block starts the next band, seven rows lower, at the margin.
    ASSERT_TRUE(annee(1989));
    EXPECT_EQ(annee(1989)->y1, 400 + 7 * 200);
    EXPECT_LT(annee(1989)->x1, 150 + 2 * u);
    // A band starts only while its six rows end above the bottom margin: bands at 400 + 1400 k
    // up to 10200 (10282.5 is the last top allowed), so 8 bands of 5 years.
    EXPECT_TRUE(annee(1984 + 39));
    EXPECT_EQ(annee(1984 + 39)->y1, 10200);
    EXPECT_FALSE(annee(1984 + 40));
    // Nothing reaches the header's left end.
    for (const auto& e : d.s.elements) {
        if (e.genre == ElementDessine::Texte && e.y1 < d.page->geo.yEnTete &&
            e.x1 < d.page->geo.xEnTete) {
            EXPECT_LE(e.x2, d.page->geo.xEnTete) << e.texte.toStdString();
        }
    }
}

TEST(AnneeParAnnee, SaisieSimplifieeEtSociete) {
    // The simplified kind: only the calendar year in row 1, the age in words in row 6.
    PageDessinee simple(
        AvecPlage(Personne(SaisieSimplifiee, {u"DUPONT"_qs, u"Jean"_qs}, 15, 3, 1984), 1984, 1986),
        true);
    const double u = 1.2 * Unite;
    for (int i = 0; i < 3; ++i) {
        const double x = 150 + i * 2.3 * u;
        EXPECT_EQ(simple.Ligne(400, x, x + 2 * u), QString::number(1984 + i)) << i;
        EXPECT_EQ(simple.Ligne(1400, x, x + 2 * u),
                  (QStringList{QString(), u"1 an"_qs, u"2 ans"_qs}[i]))
            << i;
    }
    // Its letters run through first name then family name, one a year; the cycles stay below
    // 10: 26 of 1984 is written 8.
    EXPECT_EQ(simple.Ligne(1000, 150 + 1.2 * Unite, 150 + 2.4 * Unite), u"8"_qs);

    // A company: four rows per block, so the bands are five rows apart.
    PageDessinee societe(AvecPlage(Personne(SaisieMorale, {u"ACME"_qs}, 1, 2, 2003), 2003, 2040),
                         true);
    ASSERT_TRUE(societe.dessinee);
    // Widened, four blocks a band: the fifth year starts the second band.
    EXPECT_EQ(societe.Annee(2006)->y1, 400);
    EXPECT_EQ(societe.Annee(2007)->y1, 400 + 5 * 200);
    EXPECT_LT(societe.Annee(2007)->x1, 150 + 2 * 1.2 * Unite);
    EXPECT_FALSE(societe.Texte(u"A"_qs));  // no letters row
}

TEST(PagesDesAnnees, NomsLongsSousLEnTete) {
    // Names of 50 letters on a narrow picture make a header that reaches the first table column
    // (650 pixels) or the first block (390 pixels): the body starts below it on the screen too,
    // and the bands, no longer beside the header, use the whole width.
    const Person p = AvecPlage(
        Personne(SaisieComplete, {QString(50, u'W'), QString(50, u'M')}, 29, 2, 2000), 2000, 2119);
    PageDessinee cycles(p, false, Support::Ecran, 650);
    ASSERT_LT(cycles.page->geo.xEnTete, cycles.page->geo.margeGauche + 7 * 650);
    EXPECT_GE(cycles.Texte(u"Age"_qs)->y1, cycles.page->geo.yEnTete);
    PageDessinee annees(p, true, Support::Ecran, 390);
    const GeometriePage& g = annees.page->geo;
    ASSERT_LT(g.xEnTete, g.margeGauche + 2 * 390);
    EXPECT_GE(annees.Annee(2000)->y1, g.yEnTete);
    double xMax = 0;
    for (const auto* t : annees.s.DuGenre(ElementDessine::Trait))
        if (t->y1 > g.yEnTete) xMax = std::max(xMax, t->x2);
    EXPECT_GT(xMax, g.margeGauche + 4 * 2.3 * 390);
    EXPECT_LE(xMax, g.largeur - g.margeDroite);
    // A short name keeps the table beside the header.
    PageDessinee court(AvecPlage(Dupont(), 1984, 2103), false, Support::Ecran, 650);
    EXPECT_LT(court.Texte(u"Age"_qs)->y1, court.page->geo.yEnTete);
}

TEST(PagesDesAnnees, VerificationDeLaPlage) {
    const struct {
        QString debut, fin;
        std::optional<ChampPassage> champ;
    } cas[] = {
        {u"1984"_qs, u"1984"_qs, std::nullopt},
        {u"1984"_qs, u"2100"_qs, std::nullopt},
        {u"1983"_qs, u"2000"_qs, ChampPassage::Debut},
        {u"abc"_qs, u"2000"_qs, ChampPassage::Debut},  // read as 0
        {u"1990"_qs, u"1989"_qs, ChampPassage::Fin},
        {u"2000"_qs, QString(), ChampPassage::Fin},
    };
    for (const auto& c : cas) {
        const auto refus = VerifierPassage(c.debut, c.fin, 1984);
        SCOPED_TRACE((c.debut + u" "_qs + c.fin).toStdString());
        ASSERT_EQ(refus.has_value(), c.champ.has_value());
        if (!refus) continue;
        EXPECT_EQ(refus->champ, *c.champ);
        EXPECT_EQ(refus->message,
                  *c.champ == ChampPassage::Debut
                      ? u"L'année de départ des prévisions ne peut être antérieure à la date de "
                        u"naissance (1984)"_qs
                      : u"L'année de fin des prévisions ne peut être antérieure à l'année de "
                        u"début des prévisions"_qs);
    }
}

TEST(PagesDesAnnees, SansPersonneRienNEstDessine) {
    for (bool parAnnee : {false, true}) {
        PageDessinee d(Person{}, parAnnee);
        EXPECT_FALSE(d.dessinee);
        EXPECT_EQ(d.dialogues.messages(), QStringList{MessageAucunePersonne});
        EXPECT_TRUE(d.s.elements.empty());
    }
}

TEST(PagesDesAnnees, PersonnesDifficiles) {
    constexpr int16_t min16 = std::numeric_limits<int16_t>::min();
    constexpr int16_t max16 = std::numeric_limits<int16_t>::max();
    const QString cinquante = QString(50, u'W');
    const QString accents = u"Éléonore-Françoise d'Aÿ"_qs;
    const Person personnes[] = {
        AvecPlage(Dupont(), 1984, 2103),
        AvecPlage(Dupont(), 0, 0),
        AvecPlage(Dupont(), 2030, 2000),
        AvecPlage(Dupont(), min16, max16),
        AvecPlage(Personne(SaisieMorale, {u"ACME"_qs}, 1, 1, 2000), 2000, 2119),
        AvecPlage(Personne(SaisieSimplifiee, {u"DUPONT"_qs, u"Jean"_qs}, 15, 3, 1984), 1984, 2103),
        AvecPlage(Personne(SaisieTousPrenoms, {u"DUPONT"_qs, u"Jean"_qs, u"Paul"_qs}, 15, 3, 1984),
                  1984, 2103),
        AvecPlage(Personne(5, {u"DUPONT"_qs, u"Jean"_qs}, 15, 3, 1984), 1990, 2000),
        AvecPlage(Personne(-7, {u"DUPONT"_qs}, 15, 3, 1984), 1984, 2103),
        AvecPlage(
            Personne(SaisieComplete,
                     {cinquante, cinquante, cinquante, cinquante, cinquante, cinquante, cinquante},
                     29, 2, 2000),
            2000, 2119),
        AvecPlage(Personne(SaisieMorale, {cinquante}, 31, 12, 9999), 9999, 10200),
        AvecPlage(Personne(SaisieComplete, {u"DUPONT"_qs, QString()}, 1, 1, 1), 1, 120),
        AvecPlage(Personne(SaisieSimplifiee, {u"X"_qs, u"  "_qs}, 0, 0, 0), 0, 119),
        AvecPlage(Personne(SaisieComplete, {accents, u"Zoë"_qs}, min16, min16, min16), min16,
                  max16),
        AvecPlage(Personne(SaisieComplete, {u"1234 *"_qs, u"***"_qs}, max16, max16, max16), max16,
                  max16),
        AvecPlage(Personne(SaisieMorale, {u"B"_qs}, max16, min16, max16), max16, max16),
    };
    for (const Person& p : personnes) {
        for (bool parAnnee : {false, true}) {
            for (Support sortie : {Support::Ecran, Support::Papier}) {
                PageDessinee d(p, parAnnee, sortie, 1280);
                SCOPED_TRACE(NomPersonne(0, p).toStdString() + " type " +
                             std::to_string(p.TypeSaisie) + (parAnnee ? " par année" : " cycles") +
                             (sortie == Support::Papier ? " papier" : ""));
                ASSERT_TRUE(d.dessinee);
                EXPECT_TRUE(d.dialogues.messages().isEmpty());
                const GeometriePage& g = d.page->geo;
                for (const auto& e : d.s.elements) {
                    if (e.genre != ElementDessine::Texte && e.genre != ElementDessine::Trait)
                        continue;
                    EXPECT_GE(std::min(e.x1, e.x2), g.cadreGauche) << e.texte.toStdString();
                    EXPECT_LE(std::max(e.x1, e.x2), g.cadreDroite) << e.texte.toStdString();
                    EXPECT_GE(std::min(e.y1, e.y2), g.cadreHaut) << e.texte.toStdString();
                    EXPECT_LE(std::max(e.y1, e.y2), g.cadreBas) << e.texte.toStdString();
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------

const QString FichierDupont = QStringLiteral(ZEL_FIXTURES "/persons/dupont.num");
const QString FichierSociete = QStringLiteral(ZEL_FIXTURES "/persons/societe.num");

TEST(CommandePageAnnees, PdfEtImage) {
    QTemporaryDir dossier;
    const QString png = dossier.filePath(u"page.png"_qs);
    for (const QString& genre : {u"cycles"_qs, u"annees"_qs}) {
        const test::Resultat r = ZelnumPage({genre, u"--personne"_qs, FichierDupont, u"--png"_qs,
                                             png, u"--largeur"_qs, u"1920"_qs});
        ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
        EXPECT_EQ(QImage(png).width(), 1920);
    }
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_qs);
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) absent";
    // The file keeps 2020 to 2030 for the cycles and 2024 to 2026 for the years; the company
    // keeps no range and gets one on the command line.
    const struct {
        QStringList arguments;
        QStringList attendus, absents;
    } cas[] = {
        {{u"cycles"_qs, u"--personne"_qs, FichierDupont},
         {u"Cycles de lettres"_qs, u"Lettres"_qs, u"Essence"_qs, u"M.Astr."_qs, u"2020-21"_qs,
          u"2030-31"_qs, u"né(e) le"_qs},
         {u"2019-20"_qs, u"2031-32"_qs, u"Commentaires"_qs}},
        {{u"annees"_qs, u"--personne"_qs, FichierDupont},
         {u"Etude par année"_qs, u"2024"_qs, u"2025"_qs},
         {u"2023"_qs, u"Commentaires"_qs}},
        {{u"cycles"_qs, u"--personne"_qs, FichierSociete, u"--de"_qs, u"1995"_qs, u"--a"_qs,
          u"1996"_qs},
         {u"Cycles annuels"_qs, u"Société"_qs, u"Création le"_qs, u"1995-96"_qs, u"1996-97"_qs},
         {u"Lettres"_qs, u"1997-98"_qs}},
    };
    for (const auto& c : cas) {
        const QString pdf = dossier.filePath(u"page.pdf"_qs);
        const test::Resultat r = ZelnumPage(c.arguments + QStringList{u"--pdf"_qs, pdf});
        ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
        const QString texte = essai::TexteDuPdf(pdftotext, pdf);
        for (const QString& mot : c.attendus)
            EXPECT_TRUE(texte.contains(mot)) << mot.toStdString() << "\n" << texte.toStdString();
        for (const QString& mot : c.absents)
            EXPECT_FALSE(texte.contains(mot)) << mot.toStdString() << "\n" << texte.toStdString();
    }
}

TEST(CommandePageAnnees, PlagesRefusees) {
    QTemporaryDir dossier;
    const QString png = dossier.filePath(u"page.png"_qs);
    const struct {
        QStringList arguments;
        QString message;
    } cas[] = {
        // The company's file keeps no range: 0 is before its creation.
        {{u"cycles"_qs, u"--personne"_qs, FichierSociete},
         u"ne peut être antérieure à la date de naissance (1990)"_qs},
        {{u"annees"_qs, u"--personne"_qs, FichierDupont, u"--de"_qs, u"1974"_qs},
         u"ne peut être antérieure à la date de naissance (1975)"_qs},
        {{u"annees"_qs, u"--personne"_qs, FichierDupont, u"--de"_qs, u"2030"_qs, u"--a"_qs,
          u"2029"_qs},
         u"L'année de fin des prévisions ne peut être antérieure"_qs},
        {{u"cycles"_qs, u"--personne"_qs, FichierDupont, u"--a"_qs, u"deux mille"_qs},
         u"année « deux mille » invalide"_qs},
        {{u"cycles"_qs, u"--personne"_qs, FichierDupont, u"--a"_qs, u"40000"_qs}, u"invalide"_qs},
        {{u"naissance"_qs, u"--personne"_qs, FichierDupont, u"--de"_qs, u"2000"_qs},
         u"--de et --a ne s'emploient qu'avec cycles ou annees"_qs},
    };
    for (const auto& c : cas) {
        const test::Resultat r = ZelnumPage(c.arguments + QStringList{u"--png"_qs, png});
        EXPECT_EQ(r.statut, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.erreur.contains(c.message)) << r.erreur.toStdString();
        EXPECT_FALSE(QFile::exists(png));
    }
}

}  // namespace
}  // namespace zel
