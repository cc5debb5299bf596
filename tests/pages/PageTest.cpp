// The page frame and the text routines, on the recording surface (characters 100 twips wide,
// 200 high, whatever the font).
#include <gtest/gtest.h>

#include <numbers>

#include "Commun.h"
#include "pages/Page.h"
#include "persons/Contexte.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

using essai::Dupont;
using essai::Ecran;
using essai::Parametres;
using essai::Personne;
using essai::Rangee;

// Each row marks a step's edge: up to 650 pixels the factor is 0.625, from 651 to 810 it is
// 0.78125, from 811 to 1034 it is 1, from 1035 to 1162 it is 1.125 and from 1163 up it is 1.25.
// Each upper edge still belongs to its step.
TEST(GeometriePage, FacteurSelonLaLargeurDeLImage) {
    const struct {
        double pixels, facteur;
    } cas[] = {{650, 0.625},  {651, 0.78125}, {810, 0.78125}, {811, 1},    {1034, 1},
               {1035, 1.125}, {1162, 1.125},  {1163, 1.25},   {1920, 1.25}};
    for (const auto& c : cas) EXPECT_EQ(FacteurEchelleEcran(c.pixels), c.facteur) << c.pixels;

    // The picture's width in pixels is read from the surface itself.
    for (const auto& [pixels, facteur, gauche, droite, taille] :
         {std::tuple{1034, 1.0, 150.0, 250.0, 95.0 / 9}, {1035, 1.125, 168.75, 281.25, 11.875}}) {
        SurfaceEnregistree s(Ecran(pixels));
        Page page(s, Parametres(Support::Ecran, GenrePage::Naissance, Dupont()));
        // geo is checked only after DebutPage, because that call sets the geometry from the
        // surface's width.
        page.DebutPage();
        EXPECT_EQ(page.geo.facteurEchelle, facteur);
        // At 1035 pixels every length is the 1034-pixel one times 1.125: margins go from 150 to
        // 168.75 and from 250 to 281.25, and the base size goes from 95/9 to 11.875.
        EXPECT_EQ(page.geo.margeGauche, gauche);
        EXPECT_EQ(page.geo.margeHaut, gauche);
        EXPECT_EQ(page.geo.margeBas, gauche);
        EXPECT_EQ(page.geo.margeDroite, droite);
        EXPECT_NEAR(page.geo.tailleBase, taille, 1e-9);
        EXPECT_EQ(page.geo.cadreGauche, gauche - 100 * facteur);
        // A pixel is 15 twips. At 1034 pixels the frame's right edge is 15510 − 250 + 100 = 15360,
        // which is 100 twips times the factor outside the right margin. The left edge sits the
        // same distance outside the left margin.
        EXPECT_EQ(page.geo.cadreDroite, pixels * 15 - droite + 100 * facteur);
        EXPECT_EQ(page.geo.hautCorps, gauche);
    }
}

TEST(GeometriePage, FacteurForceParLaLigneDeCommande) {
    // The factor comes from an "e=" or "E=" word anywhere in the line, and a character after the
    // number is ignored. A line without such a word, a value that is not a number, or zero gives
    // nothing.
    EXPECT_EQ(FacteurForce(u"DQX5 e=0.5 fichier.num"_qs), 0.5);
    EXPECT_EQ(FacteurForce(u"E=1.5x"_qs), 1.5);
    EXPECT_FALSE(FacteurForce(u"dupont.num"_qs));
    EXPECT_FALSE(FacteurForce(u"E=abc"_qs));
    EXPECT_FALSE(FacteurForce(u"E=0"_qs));

    // A forced factor of 0.5 on screen halves the right margin from 250 to 125. Half of 95/9 is
    // about 5.28, so the base size is held at 6.75 instead, the same floor that DessinerCase
    // keeps.
    const GeometriePage ecran = CalculerGeometrie(Support::Ecran, 19200, 14400, 1280, 0.5);
    EXPECT_EQ(ecran.facteurEchelle, 0.5);
    EXPECT_EQ(ecran.tailleBase, 6.75);
    EXPECT_EQ(ecran.margeDroite, 125);
    // On paper the forced factor is not used: the factor stays 1 and the margins are 700 on the
    // left, 400 on the right and 1000 at the top.
    const GeometriePage papier = CalculerGeometrie(Support::Papier, 10000, 20000, 0, 0.5);
    EXPECT_EQ(papier.facteurEchelle, 1);
    EXPECT_DOUBLE_EQ(papier.margeGauche, 700);
    EXPECT_DOUBLE_EQ(papier.margeDroite, 400);
    EXPECT_DOUBLE_EQ(papier.margeHaut, 1000);
}

// A reduction drawn from cell 0 at the top left of a page whose column is at 0.
struct Reduction {
    SurfaceEnregistree s{Ecran(1280)};
    Page page;
    // The 1280-pixel surface would give a factor of 1.25. Setting it back to 1 keeps the positions
    // checked below in plain cells of 100 twips, so cell n starts at x = n × 100.
    explicit Reduction(Support sortie = Support::Ecran, GenrePage genre = GenrePage::Naissance)
        : page(s, Parametres(sortie, genre, Dupont())) {
        page.geo.facteurEchelle = 1;
    }
    // Every reduction starts with the pen at y 1000 and the row at x 0, at size 9.5. Chiffre and
    // Rangee can then find its cells by position alone.
    void Dessiner(int point, long long valeur, int limite, int marque) {
        s.CurrentY = 1000;
        page.AfficherReduction(point, 9.5, 100, 200, 0, valeur, limite, marque);
    }
    // Looks for the text that starts exactly at a cell's left edge on row 1000. Blank cells draw
    // nothing, so a blank cell gives null.
    const ElementDessine* Chiffre(double cellule) const {
        for (const auto& e : s.elements)
            if (e.genre == ElementDessine::Texte && e.x1 == cellule * 100 && e.y1 == 1000)
                return &e;
        return nullptr;
    }
};

// Digits are summed until the value is at most the limit: 38 gives 3 + 8 = 11, then 1 + 1 = 2, and
// 15031984 gives 31, then 4. 7 and 0 are already within 9, and 22 is within a limit of 22, so each
// stands alone. A single digit gets an extra blank before it.
TEST(AfficherReduction, TextesEtStylesDesEtapes) {
    const struct {
        long long valeur;
        int limite;
        QString texte;
    } cas[] = {{38, 9, u" = 38 = 11 =  2"_qs},
               {7, 9, u" =  7"_qs},
               {22, 22, u" =  22"_qs},
               {15031984, 9, u" = 15031984 = 31 =  4"_qs},
               {0, 9, u" =  0"_qs}};
    for (const auto& c : cas) {
        Reduction r;
        r.Dessiner(0, c.valeur, c.limite, -2);
        // The drawn row, read from x 0, matches the text that TexteReduction gives with its last
        // argument false.
        EXPECT_EQ(Rangee(r.s, 1000, 0), c.texte) << c.valeur;
        EXPECT_EQ(TexteReduction(c.valeur, c.limite, false), c.texte);
    }

    Reduction r;
    // In " = 38 = 11 =  2" the 38 starts at cell 3, the 11 at cell 8 and the 2 at cell 14; these
    // are the cells checked below.
    r.Dessiner(7, 38, 9, -2);
    // 38: plain; 11: bold and underlined; 2: bold, after its empty cell.
    EXPECT_FALSE(r.Chiffre(3)->gras);
    EXPECT_FALSE(r.Chiffre(3)->souligne);
    EXPECT_TRUE(r.Chiffre(8)->gras);
    EXPECT_TRUE(r.Chiffre(8)->souligne);
    EXPECT_TRUE(r.Chiffre(14)->gras);
    EXPECT_FALSE(r.Chiffre(14)->souligne);
    // Bold and underline are set only while the digits are drawn and are off again on the surface
    // afterwards.
    EXPECT_FALSE(r.s.FontBold);
    EXPECT_FALSE(r.s.FontUnderline);
    // The pen stays on the row, after the last cell.
    EXPECT_EQ(r.s.CurrentY, 1000);
    // The row takes 15 cells of 100 twips, so the pen is left just past the last cell, at 1500.
    EXPECT_EQ(r.s.CurrentX, 1500);

    Reduction vingtDeux;
    // With a limit of 22, the 22 itself is the final value. It starts at cell 4 and is drawn bold
    // and underlined, as 11 is in a longer chain.
    vingtDeux.Dessiner(0, 22, 22, -2);
    EXPECT_TRUE(vingtDeux.Chiffre(4)->gras);
    EXPECT_TRUE(vingtDeux.Chiffre(4)->souligne);

    // The hot spots 25 and 26 never underline.
    Reduction point25;
    // At hot spot 25 the 11 stays bold but loses its underline.
    point25.Dessiner(25, 38, 9, -2);
    EXPECT_TRUE(point25.Chiffre(8)->gras);
    EXPECT_FALSE(point25.Chiffre(8)->souligne);

    // The union page writes " =" without the blank after it.
    Reduction unionPage(Support::Ecran, GenrePage::Union);
    unionPage.Dessiner(0, 38, 9, -2);
    // Without the blank after each "=", the 38 starts at cell 2 and the row shrinks from 15 cells
    // to 12.
    EXPECT_EQ(Rangee(unionPage.s, 1000, 0), u" =38 =11 = 2"_qs);
}

TEST(AfficherReduction, MarquesAutourDeLaValeurFinale) {
    // At 20 twips to the point, a size of 9.5 makes the marks' size h 190 twips.
    const double h = 9.5 * 20;
    // " =  7": the 7 is in cell 4, so its centre is 4.5 cells from the start.
    const double x = 450, y = 1100;
    const CouleursPage couleurs;
    // Each case draws on a fresh Reduction, so only its own marks are recorded. The value 7 goes
    // to hot spot 4.
    const auto dessiner = [](int marque, Support sortie = Support::Ecran) {
        auto r = std::make_unique<Reduction>(sortie);
        r->Dessiner(4, 7, 9, marque);
        return r;
    };
    {
        // Mark 0 draws one circle of radius h in the accent colour, and hot spot 4 moves to the
        // circle's centre.
        auto r = dessiner(0);
        const auto cercles = r->s.DuGenre(ElementDessine::Cercle);
        ASSERT_EQ(cercles.size(), 1u);
        EXPECT_EQ(cercles[0]->x1, x);
        EXPECT_EQ(cercles[0]->y1, y);
        EXPECT_EQ(cercles[0]->rayon, h);
        EXPECT_EQ(cercles[0]->couleur, couleurs.accent);
        EXPECT_EQ(r->page.PointsChauds[4], QPoint(450, 1100));
    }
    // Marks 1 and −1 draw half circles in the second accent colour: 1 runs from 0 to π and −1 from
    // π to 2π.
    for (const auto& [marque, debut, fin] :
         {std::tuple{1, 0.0, std::numbers::pi}, {-1, std::numbers::pi, 2 * std::numbers::pi}}) {
        auto r = dessiner(marque);
        const auto arcs = r->s.DuGenre(ElementDessine::ArcCercle);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_EQ(arcs[0]->debut, debut);
        EXPECT_EQ(arcs[0]->fin, fin);
        EXPECT_EQ(arcs[0]->couleur, couleurs.accent2);
    }
    {
        // Mark 2 draws a square box, 2h wide, centred on the value.
        auto r = dessiner(2);
        const auto boites = r->s.DuGenre(ElementDessine::Rectangle);
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_EQ(boites[0]->x1, x - h);
        EXPECT_EQ(boites[0]->y1, y - h);
        EXPECT_EQ(boites[0]->x2, x + h);
        EXPECT_EQ(boites[0]->y2, y + h);
    }
    {
        // Mark 3 draws three strokes in turn. The first runs from the top point (x, y − h) to (x +
        // 1.5h, y + h/2), the second reaches x − 1.5h, and the third ends back at the top point.
        auto r = dessiner(3);
        const auto traits = r->s.DuGenre(ElementDessine::Trait);
        ASSERT_EQ(traits.size(), 3u);
        EXPECT_EQ(traits[0]->x1, x);
        EXPECT_EQ(traits[0]->y1, y - h);
        EXPECT_EQ(traits[0]->x2, x + 1.5 * h);
        EXPECT_EQ(traits[0]->y2, y + h / 2);
        EXPECT_EQ(traits[1]->x2, x - 1.5 * h);
        EXPECT_EQ(traits[2]->x2, x);
        EXPECT_EQ(traits[2]->y2, y - h);
    }
    {
        // Mark −2 draws no shape at all.
        auto r = dessiner(-2);
        EXPECT_EQ(r->s.elements.size(), 2u);  // "=" and "7": blank cells print nothing
        for (const auto& e : r->s.elements) EXPECT_EQ(e.genre, ElementDessine::Texte);
    }
    // On paper a circle or a box gets its value printed once more in bold, centred on it.
    for (int marque : {0, 1, 2, 3}) {
        auto r = dessiner(marque, Support::Papier);
        int septs = 0;
        for (const auto* e : r->s.Textes(1)) {
            if (e->texte != u"7"_qs) continue;
            ++septs;
            if (septs == 2) {
                EXPECT_TRUE(e->gras);
                EXPECT_EQ(e->x1, x - 50);
                EXPECT_EQ(e->y1, 1000);
            }
        }
        EXPECT_EQ(septs, marque == 0 || marque == 2 ? 2 : 1) << marque;
    }
}

TEST(DessinerCase, RetrecitSixFoisAuPlusEtJamaisSous675) {
    // Each call starts from a fresh surface at the given size and passes a size of 0, so the
    // shrinking starts from the surface's own size.
    const auto tailleImprimee = [](double tailleAvant) {
        SurfaceEnregistree s;
        Page page(s, Parametres(Support::Ecran, GenrePage::Naissance, Dupont()));
        s.FontSize = tailleAvant;
        // The recorder's characters never get narrower: the text always overflows.
        page.DessinerCase(0, u"un texte trop long"_qs, 1000, 1000, 400, 260, true, true, true, true,
                          false);
        EXPECT_EQ(s.FontSize, tailleAvant);  // restored
        // The four flags after the box are all true, and four strokes are drawn.
        EXPECT_EQ(s.DuGenre(ElementDessine::Trait).size(), 4u);
        // Words are drawn as separate texts, so the word "texte" alone is looked up to read the
        // printed size.
        return s.Trouver(u"texte"_qs)->taille;
    };
    // From 20 the size falls to 14, six steps of 1. From 9.5 it stops at 6.75, and at 6.75 it
    // cannot shrink any further.
    EXPECT_EQ(tailleImprimee(20), 14);
    EXPECT_EQ(tailleImprimee(9.5), 6.75);
    EXPECT_EQ(tailleImprimee(6.75), 6.75);

    // A given size is set and kept; 11 and 22 alone are underlined; the text is centred.
    SurfaceEnregistree s;
    Page page(s, Parametres(Support::Ecran, GenrePage::Naissance, Dupont()));
    page.DessinerCase(12, u"11 x 22"_qs, 1000, 1000, 900, 260, false, true, false, false, true);
    // Unlike a size of 0, a given size is left on the surface after the call.
    EXPECT_EQ(s.FontSize, 12);
    EXPECT_TRUE(s.Trouver(u"11"_qs)->souligne);
    EXPECT_FALSE(s.Trouver(u"x"_qs)->souligne);
    EXPECT_TRUE(s.Trouver(u"22"_qs)->souligne);
    // Seven characters of 100 twips sit in a box 900 wide, so x = 1000 + 100 = 1100. Vertically,
    // 55% of the spare 60 twips goes above the text, which puts it at 1033.
    EXPECT_EQ(s.Trouver(u"11"_qs)->x1, 1000 + (900 - 700) / 2);
    EXPECT_EQ(s.Trouver(u"11"_qs)->y1, 1000 + 0.55 * (260 - 200));
    ASSERT_EQ(s.DuGenre(ElementDessine::Trait).size(), 1u);
    // Only the second of the four flags is set, and its one stroke is the right edge, at 1000 +
    // 900.
    EXPECT_EQ(s.DuGenre(ElementDessine::Trait)[0]->x1, 1900);
}

TEST(EnTetePage, LignesSelonLaPageEtLeGenre) {
    const QDate jour(2026, 12, 13);
    // Bold lines are prefixed with "**", so one list checks both the text and its weight.
    const auto textes = [](const std::vector<LigneEnTete>& lignes) {
        QStringList t;
        for (const auto& l : lignes) t << (l.gras ? u"**"_qs + l.texte : l.texte);
        return t;
    };
    const Person complete =
        Personne(SaisieComplete, {u" DUPONT "_qs, u"Jean"_qs, u"Pierre"_qs, QString(), u"Marie"_qs},
                 15, 3, 1984);
    // The family name is trimmed, and the empty fourth name field gives no line.
    EXPECT_EQ(textes(LignesEnTete(GenrePage::Naissance, complete, {}, jour)),
              (QStringList{u"**Etude de la Naissance"_qs, u"le dimanche 13 décembre 2026"_qs,
                           u"DUPONT"_qs, u"Jean"_qs, u"Pierre"_qs, u"Marie"_qs,
                           u"né(e) le 15 / 3 / 1984"_qs}));

    Person simplifiee = complete;
    simplifiee.TypeSaisie = SaisieSimplifiee;
    // A simplified entry puts its kind line first and keeps only the first two name fields. On the
    // year page it also adds the year in bold and the age at the given date.
    EXPECT_EQ(textes(LignesEnTete(GenrePage::Annee, simplifiee, {}, jour)),
              (QStringList{u"Saisie simplifiée"_qs, u"**Etude de l'année"_qs,
                           u"le dimanche 13 décembre 2026"_qs, u"**Pour l'année 2026"_qs,
                           u"(Age : 42 ans)"_qs, u"DUPONT"_qs, u"Jean"_qs,
                           u"né(e) le 15 / 3 / 1984"_qs}));

    // A company entry has a "Société" line, the general title, and a creation line in place of a
    // birth line.
    const Person societe = Personne(SaisieMorale, {u"ACME SARL"_qs}, 1, 2, 2003);
    EXPECT_EQ(
        textes(LignesEnTete(GenrePage::Naissance, societe, {}, jour)),
        (QStringList{u"Société"_qs, u"**Etude générale"_qs, u"le dimanche 13 décembre 2026"_qs,
                     u"ACME SARL"_qs, u"Création le 1 / 2 / 2003"_qs}));
    // The title is at index 1 because the kind line takes index 0. The complete entry below has no
    // kind line, so its title is at index 0.
    EXPECT_EQ(textes(LignesEnTete(GenrePage::CyclesLettres, societe, {}, jour))[1],
              u"**Cycles annuels"_qs);
    EXPECT_EQ(textes(LignesEnTete(GenrePage::AnneeParAnnee, complete, {}, jour))[0],
              u"**Etude par année"_qs);

    // Kind 3, or a kind no form gives: the family name only, no prefix.
    for (int16_t type : {int16_t{3}, int16_t{7}}) {
        Person p = complete;
        p.TypeSaisie = type;
        EXPECT_EQ(textes(LignesEnTete(GenrePage::Naissance, p, {}, jour)),
                  (QStringList{u"**Etude de la Naissance"_qs, u"le dimanche 13 décembre 2026"_qs,
                               u"DUPONT"_qs, u"né(e) le 15 / 3 / 1984"_qs}));
    }

    // The union page: the second person's kind chooses the fields of the first person's names.
    const Person seconde = Personne(SaisieSimplifiee, {u"DURAND"_qs, u"Marie"_qs}, 1, 1, 1990);
    // The union header shows no birth line.
    EXPECT_EQ(textes(LignesEnTete(GenrePage::Union, complete, seconde, jour)),
              (QStringList{u"Saisie simplifiée"_qs, u"**Graphique union ou association"_qs,
                           u"le dimanche 13 décembre 2026"_qs, u"DUPONT"_qs, u"Jean"_qs,
                           u"& DURAND"_qs, u"Marie"_qs}));

    // Months and days: a title line left empty, after the kind as on every page.
    EXPECT_EQ(textes(LignesEnTete(GenrePage::MoisJours, complete, {}, jour)).mid(0, 2),
              (QStringList{u"**"_qs, u"le dimanche 13 décembre 2026"_qs}));
    // For a simplified entry the empty title still comes after the kind line.
    EXPECT_EQ(textes(LignesEnTete(GenrePage::MoisJours, simplifiee, {}, jour)).mid(0, 3),
              (QStringList{u"Saisie simplifiée"_qs, u"**"_qs, u"le dimanche 13 décembre 2026"_qs}));
}

TEST(EnTetePage, AligneADroiteEtRepousseLeCorpsSurPapier) {
    SurfaceEnregistree ecran(Ecran(1280));
    Page page(ecran, Parametres(Support::Ecran, GenrePage::Naissance, Dupont()));
    page.DebutPage();
    const auto* titre = ecran.Trouver(u"Etude de la Naissance"_qs);
    ASSERT_TRUE(titre);
    // At 1280 pixels the factor is 1.25. The title therefore ends 250 × 1.25 = 312.5 twips short
    // of the 19200-twip width, and its top is 150 × 1.25 = 187.5.
    EXPECT_EQ(titre->x2, 19200 - 312.5);
    EXPECT_EQ(titre->y1, 187.5);
    EXPECT_TRUE(titre->gras);
    EXPECT_EQ(ecran.Trouver(u"le dimanche 13 décembre 2026"_qs)->y1, 387.5);
    // yEnTete is five lines of 200 below the title's top.
    EXPECT_EQ(page.geo.yEnTete, 187.5 + 5 * 200);

    // On paper a family name of 31 characters pushes the body below the header; 30 does not.
    for (const auto& [genre, longueur, pousse] : {std::tuple{GenrePage::Naissance, 30, false},
                                                  {GenrePage::Naissance, 31, true},
                                                  {GenrePage::Annee, 31, true},
                                                  {GenrePage::CyclesLettres, 31, true},
                                                  {GenrePage::MoisJours, 31, false},
                                                  {GenrePage::Union, 5, true}}) {
        SurfaceEnregistree s;
        const Person p =
            Personne(SaisieComplete, {QString(longueur, u'A'), u"Jean"_qs}, 15, 3, 1984);
        Page papier(s, Parametres(Support::Papier, genre, p, Dupont()));
        papier.DebutPage();
        // A pushed body starts one 200-twip line below the header's end, except on CyclesLettres,
        // where it starts right at the header's end. With 31 characters the months and days page
        // is not pushed, while the union page is pushed even with a name of 5.
        const double attendu = !pousse                             ? papier.geo.margeHaut
                               : genre == GenrePage::CyclesLettres ? papier.geo.yEnTete
                                                                   : papier.geo.yEnTete + 200;
        EXPECT_EQ(papier.geo.hautCorps, attendu) << static_cast<int>(genre) << " " << longueur;
    }
    // On the screen the body always starts at the top margin.
    SurfaceEnregistree s(Ecran(1280));
    Page long31(s, Parametres(Support::Ecran, GenrePage::Naissance,
                              Personne(SaisieComplete, {QString(31, u'A')}, 1, 1, 2000)));
    long31.DebutPage();
    EXPECT_EQ(long31.geo.hautCorps, long31.geo.margeHaut);
}

TEST(FinPage, CommentairesSurPapierPourNaissanceAnneeEtUnion) {
    for (const auto& [sortie, genre, zone] :
         {std::tuple{Support::Papier, GenrePage::Naissance, true},
          {Support::Papier, GenrePage::Annee, true},
          {Support::Papier, GenrePage::Union, true},
          {Support::Papier, GenrePage::CyclesLettres, false},
          {Support::Papier, GenrePage::AnneeParAnnee, false},
          {Support::Papier, GenrePage::MoisJours, false},
          {Support::Ecran, GenrePage::Naissance, false}}) {
        SurfaceEnregistree s;
        QStringList fenetre;
        ParametresPage parametres = Parametres(sortie, genre, Dupont(), Dupont());
        // On paper the message window receives the sending text and then an empty string. On
        // screen it receives nothing.
        parametres.fenetreMessage = [&](const QString& t) { fenetre << t; };
        Page page(s, parametres);
        page.DebutPage();
        // With the pen at 5000, the zone's line across the frame comes 400 lower, at 5400, and the
        // label sits 50 below that line.
        s.CurrentY = 5000;
        page.FinPage();
        const auto* libelle = s.Trouver(u"Commentaires :"_qs);
        EXPECT_EQ(libelle != nullptr, zone) << static_cast<int>(genre);
        const bool papier = sortie == Support::Papier;
        EXPECT_EQ(s.DuGenre(ElementDessine::FinDocument).size(), papier ? 1u : 0u);
        EXPECT_EQ(fenetre, papier ? (QStringList{TexteEnvoiImprimante, QString()}) : QStringList());
        if (!libelle) continue;
        const double g = page.geo.cadreGauche;
        EXPECT_EQ(libelle->x1, g + 100);
        EXPECT_EQ(libelle->y1, 5400 + 50);
        // Across the frame at y0, then the label's bracket; in black on paper.
        const auto traits = s.DuGenre(ElementDessine::Trait);
        ASSERT_GE(traits.size(), 3u);
        const auto* travers = traits[traits.size() - 3];
        EXPECT_EQ(travers->x1, g);
        EXPECT_EQ(travers->x2, page.geo.cadreDroite);
        EXPECT_EQ(travers->y1, 5400);
        EXPECT_EQ(travers->couleur, CouleurPalette(0));
        // "Commentaires :" is 14 characters of 100 twips. Its bracket stands 100 after the label's
        // end, at g + 1600, and runs from 5700 up to 5400.
        const double xL = g + 100 + 1400 + 100;
        EXPECT_EQ(traits.back()->x1, xL);
        EXPECT_EQ(traits.back()->y1, 5400 + 300);
        EXPECT_EQ(traits.back()->y2, 5400);
        // The line colour comes back once the page is sent.
        EXPECT_EQ(page.couleurs.traits, CouleursPage().traits);
    }
}

TEST(FinPage, ErreurDImprimanteMontreeEtFinDeDocumentQuandMeme) {
    SurfaceEnregistree s;
    DialoguesScriptes dialogues;
    ParametresPage parametres = Parametres(Support::Papier, GenrePage::Naissance, Dupont());
    parametres.dialogues = &dialogues;
    int appels = 0;
    // Only the first query reports a failure; any later query returns an empty string, meaning no
    // error.
    parametres.erreurCible = [&]() -> QString {
        return ++appels == 1 ? u"L'imprimante « Bureau » ne répond pas."_qs : QString();
    };
    Page page(s, parametres);
    page.DebutPage();
    page.FinPage();
    // The error is shown once through the dialogues, yet the end of the document is still recorded
    // and the comments zone is still drawn.
    EXPECT_EQ(dialogues.messages(), QStringList{u"L'imprimante « Bureau » ne répond pas."_qs});
    EXPECT_EQ(s.DuGenre(ElementDessine::FinDocument).size(), 1u);
    EXPECT_TRUE(s.Trouver(u"Commentaires :"_qs));
}

TEST(CouleursPage, DepuisLesPreferences) {
    Preferences p;
    // With default preferences the accent is palette colour 12.
    EXPECT_EQ(CouleursDesPreferences(p).accent, CouleurPalette(12));
    p.CouleurTraits = 8421504;  // grey
    p.CouleurTexte = 0x000080;  // dark red: red is the low byte
    p.CouleurAccent = 0x00FF00;
    // Colours are read with red in the low byte, so 0xFF0000 is pure blue and 8421504, which is
    // 0x808080, is grey.
    p.CouleurAccent2 = 0xFF0000;
    const CouleursPage c = CouleursDesPreferences(p);
    EXPECT_EQ(c.traits, QColor(128, 128, 128));
    EXPECT_EQ(c.texte, QColor(128, 0, 0));
    EXPECT_EQ(c.accent, QColor(0, 255, 0));
    EXPECT_EQ(c.accent2, QColor(0, 0, 255));

    // The page draws with them: the frame in the line colour, the text in the text colour.
    SurfaceEnregistree s;
    ParametresPage parametres = Parametres(Support::Ecran, GenrePage::Naissance, Dupont());
    parametres.couleurs = c;
    Page page(s, parametres);
    page.DebutPage();
    // The first stroke drawn is the frame's, and it takes the line colour.
    EXPECT_EQ(s.DuGenre(ElementDessine::Trait)[0]->couleur, c.traits);
    EXPECT_EQ(s.Trouver(u"DUPONT"_qs)->couleur, c.texte);
}

TEST(ParametresPage, DuContexteDuProgramme) {
    DialoguesScriptes dialogues;
    Contexte ctx(dialogues);
    ctx.Personnes[0] = Dupont();
    ctx.Personnes[1] = Personne(SaisieSimplifiee, {u"DURAND"_qs, u"Marie"_qs}, 1, 1, 1990);
    // The "e=0.5" argument becomes the forced factor, read as FacteurForce reads it.
    DefinirArguments(ctx, {u"e=0.5"_qs, u"dupont.num"_qs});
    // 255 sets only the low byte, so the line colour comes out red.
    ctx.preferences.CouleurTraits = 255;
    ctx.preferences.CouleurAccent2 = 0xFF0000;
    const ParametresPage p =
        ParametresDuContexte(ctx, Support::Papier, GenrePage::Union, QDate(2026, 12, 13));
    EXPECT_EQ(p.sortie, Support::Papier);
    EXPECT_EQ(p.genre, GenrePage::Union);
    // Persons 0 and 1 of the context become the page's first and second persons.
    EXPECT_EQ(p.personne, ctx.Personnes[0]);
    EXPECT_EQ(p.seconde, ctx.Personnes[1]);
    EXPECT_EQ(p.facteurForce, 0.5);
    EXPECT_EQ(p.couleurs.traits, QColor(255, 0, 0));
    EXPECT_EQ(p.dialogues, &dialogues);
}

TEST(ImprimerTexte, ZoneCentreeColonneOuPlume) {
    SurfaceEnregistree s;
    Page page(s, Parametres(Support::Ecran, GenrePage::Naissance, Dupont()));
    page.geo.colonneX = 1000;
    s.CurrentX = 333;
    s.CurrentY = 2000;
    // A zone 1001 wide centres the 300 twips of "abc": (1001 − 300) / 2 = 350.5, cut to 350. Hot
    // spot 7 is the text's centre at (1350 + 150, 2000 + 100). With 0 lines, the pen stays at y
    // 2000.
    page.ImprimerTexte(7, 1001, true, u"abc"_qs, 0);
    EXPECT_EQ(s.Trouver(u"abc"_qs)->x1, 1000 + 350);  // (1001 - 300) / 2 cut to 350
    EXPECT_TRUE(s.Trouver(u"abc"_qs)->gras);
    EXPECT_FALSE(s.FontBold);
    EXPECT_EQ(page.PointsChauds[7], QPoint(1500, 2100));
    // A width of −1 prints at the pen, which "abc" left at 1350 + 300 = 1650. Advancing 2 lines
    // moves the pen from 2000 to 2400.
    page.ImprimerTexte(0, -1, false, u"de"_qs, 2);
    EXPECT_EQ(s.Trouver(u"de"_qs)->x1, 1650);
    EXPECT_EQ(s.CurrentY, 2400);
    // A width of 0 prints at the column, and one line brings the pen to 2600.
    page.ImprimerTexte(0, 0, false, u"f"_qs, 1);
    EXPECT_EQ(s.Trouver(u"f"_qs)->x1, 1000);
    EXPECT_EQ(s.CurrentY, 2600);

    double cases = 2;
    // The label is printed at the column, and its 700 twips are added to cases as cells of 80.
    page.ImprimerLibelle(3000, 80, u"Libellé"_qs, cases);
    EXPECT_EQ(s.Trouver(u"Libellé"_qs)->x1, 1000);
    EXPECT_EQ(cases, 2 + 9);  // 700 / 80 = 8.75, rounded
}

}  // namespace
}  // namespace zel
