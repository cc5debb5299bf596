// The header band, drawn on the recording surface: every character is 100 twips wide and every
// line 200 twips high, so H = 200 and W(s) = 100 x length.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "interpretation/impression/ImpressionTexte.h"
#include "support/SurfaceEnregistree.h"

namespace zel {
namespace {

const QColor VertFonce(0, 96, 0);

struct Banc {
    explicit Banc(FeuilleEnregistree f = {}) : surface(f), impression(surface) {
        impression.cadre.bordGauche = 2000;
        impression.cadre.bordDroit = 10906;
        impression.cadre.hautBandeau = 500;
    }
    SurfaceEnregistree surface;
    Impression impression;
};

std::vector<const ElementDessine*> Traits(const SurfaceEnregistree& s) {
    return s.DuGenre(ElementDessine::Trait);
}

TEST(BandeauPage, SansLogoRegleNumeroEtTitre) {
    Banc b;
    b.surface.ForeColor = Qt::blue;
    b.surface.FontBold = true;
    int16_t numero = 0;
    BandeauPage(b.impression, true, u"Titre"_qs, numero);
    EXPECT_EQ(numero, 1);

    // Pen y = 500 + H/2 = 600; the rule one line lower, at 800, across the frame.
    const auto traits = Traits(b.surface);
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_DOUBLE_EQ(traits[0]->x1, 2000);
    EXPECT_DOUBLE_EQ(traits[0]->x2, 10906);
    EXPECT_DOUBLE_EQ(traits[0]->y1, 800);
    EXPECT_DOUBLE_EQ(traits[0]->y2, 800);
    EXPECT_EQ(traits[0]->couleur, VertFonce);

    const ElementDessine* page = b.surface.Trouver(u"Page 1"_qs);
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(page->x1, 10906 - 600);  // ends at the right edge
    EXPECT_DOUBLE_EQ(page->y1, 600);
    const ElementDessine* titre = b.surface.Trouver(u"Titre"_qs);
    ASSERT_TRUE(titre);
    EXPECT_DOUBLE_EQ(titre->x1, 2000);
    EXPECT_DOUBLE_EQ(titre->y1, 600);
    EXPECT_EQ(titre->couleur, VertFonce);
    EXPECT_EQ(titre->police, u"Times New Roman"_qs);
    EXPECT_DOUBLE_EQ(titre->taille, 10);
    EXPECT_FALSE(titre->gras);
    EXPECT_EQ(b.surface.DuGenre(ElementDessine::Image).size(), 0u);
    // The caller's colour comes back.
    EXPECT_EQ(b.surface.ForeColor, QColor(Qt::blue));
}

TEST(BandeauPage, CompteurDePages) {
    // Starting at -1: a first band without number, then "Page 1".
    Banc b;
    int16_t numero = -1;
    BandeauPage(b.impression, true, u"T"_qs, numero);
    EXPECT_EQ(numero, 0);
    EXPECT_EQ(Traits(b.surface).size(), 1u);
    EXPECT_TRUE(b.surface.Trouver(u"T"_qs));
    EXPECT_FALSE(b.surface.Trouver(u"Page 0"_qs));
    b.surface.NouvellePage();
    BandeauPage(b.impression, true, u"T"_qs, numero);
    EXPECT_EQ(numero, 1);
    ASSERT_EQ(b.surface.Textes(2).size(), 2u);
    EXPECT_EQ(b.surface.Textes(2)[0]->texte, u"Page 1"_qs);

    // Still below 0 after the increment: no band at all.
    Banc c;
    numero = -3;
    BandeauPage(c.impression, true, u"T"_qs, numero);
    EXPECT_EQ(numero, -2);
    EXPECT_TRUE(c.surface.elements.empty());
}

TEST(BandeauPage, SansBandeauLeTitreSeulContreLeBordDroit) {
    Banc b;
    int16_t numero = 4;
    BandeauPage(b.impression, false, u"Titre"_qs, numero);
    EXPECT_EQ(numero, 4);
    EXPECT_TRUE(Traits(b.surface).empty());
    ASSERT_EQ(b.surface.elements.size(), 1u);
    EXPECT_DOUBLE_EQ(b.surface.elements[0].x1, 10906 - 500);
    EXPECT_DOUBLE_EQ(b.surface.elements[0].y1, 600);
}

TEST(BandeauPage, TitreLongCoupeSousLaRegle) {
    // Without logo the title must fit left of the middle: 11906 / 2 - 2000 = 3953 twips,
    // 39 characters. This one has 50: cut at the first blank from position 20.
    const QString titre = u"Interpretation numerologique de Jean Dupont Durand"_qs;
    ASSERT_EQ(titre.size(), 50);
    Banc b;
    int16_t numero = 0;
    BandeauPage(b.impression, true, titre, numero);
    const ElementDessine* haut = b.surface.Trouver(u"Interpretation numerologique"_qs);
    const ElementDessine* bas = b.surface.Trouver(u"de Jean Dupont Durand"_qs);
    ASSERT_TRUE(haut);
    ASSERT_TRUE(bas);
    // Rule at 800: the rest 0.1 H below it, the first piece 1.1 H above it.
    EXPECT_DOUBLE_EQ(bas->x1, 2000);
    EXPECT_DOUBLE_EQ(bas->y1, 820);
    EXPECT_DOUBLE_EQ(haut->x1, 2000);
    EXPECT_DOUBLE_EQ(haut->y1, 580);
    // The number stays where it was, above the rule.
    EXPECT_DOUBLE_EQ(b.surface.Trouver(u"Page 1"_qs)->y1, 600);

    // 39 characters still fit on one line.
    Banc c;
    BandeauPage(c.impression, true, titre.left(39), numero);
    EXPECT_TRUE(c.surface.Trouver(titre.left(39)));
}

TEST(CouperTitre, PremierBlancAPartirDe40PourCent) {
    const struct {
        QString titre;
        bool coupe;
        QString avant, apres;
    } cas[] = {
        {u"A"_qs, false, u"A"_qs, {}},  // position 0: no search
        {u" "_qs, false, u" "_qs, {}},
        {u"A "_qs, true, u"A"_qs, {}},  // 0.8 -> 1
        {u"AB CD"_qs, true, u"AB"_qs, u"CD"_qs},
        {u"Bonjour"_qs, false, u"Bonjour"_qs, {}},
        // The blank at index 1 lies before 40 % (position 6 of 14): the next one is taken.
        {u"A BCDEFGHIJ KL"_qs, true, u"A BCDEFGHIJ"_qs, u"KL"_qs},
        // 0.4 x 12 = 4.8 -> 5: the blank at position 5 itself counts.
        {u"ABCD EFGH IJ"_qs, true, u"ABCD"_qs, u"EFGH IJ"_qs},
    };
    for (const auto& c : cas) {
        const TitreCoupe r = CouperTitre(c.titre);
        EXPECT_EQ(r.coupe, c.coupe) << c.titre.toStdString();
        EXPECT_EQ(r.avant, c.avant) << c.titre.toStdString();
        EXPECT_EQ(r.apres, c.apres) << c.titre.toStdString();
    }
}

class BandeauAvecLogo : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        QImage logo(200, 100, QImage::Format_RGB32);
        logo.fill(Qt::green);
        ASSERT_TRUE(logo.save(dossier.filePath(u"CorLogo2.bmp"_qs), "BMP"));
    }
    // Draws a band with the logo named `nom` and returns the picture drawn, if any.
    const ElementDessine* Dessiner(Banc& b, const QString& nom, const QString& titre = u"T"_qs) {
        b.impression.LogoPage = nom;
        b.impression.dossierProgramme = dossier.path() + u"/"_qs;
        int16_t numero = 0;
        BandeauPage(b.impression, true, titre, numero);
        const auto images = b.surface.DuGenre(ElementDessine::Image);
        return images.empty() ? nullptr : images[0];
    }
    QTemporaryDir dossier;
};

TEST_F(BandeauAvecLogo, PortraitLogoAuQuartDeLaLargeur) {
    Banc b;
    // The name is matched without regard to case.
    const ElementDessine* image = Dessiner(b, u"corlogo2"_qs);
    ASSERT_TRUE(image);
    const double bLogo = 11906 * 0.25;  // printable width x 0.25
    const double w = bLogo / 2, h = (100 * bLogo / 200) / 2;
    const double xLogo = (11906 - w) * 0.55;
    EXPECT_DOUBLE_EQ(image->x1, xLogo);
    EXPECT_DOUBLE_EQ(image->y1, 500);
    EXPECT_DOUBLE_EQ(image->x2 - image->x1, w);
    EXPECT_DOUBLE_EQ(image->y2 - image->y1, h);
    // The rule goes through the middle of the logo, the number and title 1.1 H above it.
    const double ligne = 500 + h / 2;
    const auto traits = Traits(b.surface);
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_DOUBLE_EQ(traits[0]->y1, ligne);
    EXPECT_DOUBLE_EQ(traits[0]->x1, 2000);
    EXPECT_DOUBLE_EQ(traits[0]->x2, 10906);
    EXPECT_DOUBLE_EQ(b.surface.Trouver(u"Page 1"_qs)->y1, ligne - 220);
    EXPECT_DOUBLE_EQ(b.surface.Trouver(u"T"_qs)->y1, ligne - 220);
}

TEST_F(BandeauAvecLogo, PaysageLogoSixDixiemes) {
    FeuilleEnregistree portrait, paysage;
    paysage.paysage = true;  // same printable width, only the orientation differs
    Banc a(portrait), b(paysage);
    const ElementDessine* ia = Dessiner(a, u"CorLogo2"_qs);
    const ElementDessine* ib = Dessiner(b, u"CorLogo2"_qs);
    ASSERT_TRUE(ia && ib);
    EXPECT_NEAR((ib->x2 - ib->x1) / (ia->x2 - ia->x1), 0.6, 1e-12);
    EXPECT_NEAR((ib->y2 - ib->y1) / (ia->y2 - ia->y1), 0.6, 1e-12);
}

TEST_F(BandeauAvecLogo, TitreCoupeAGaucheDuLogo) {
    // Left of the logo: xLogo - 2000 = 3730.8 twips, 37 characters.
    Banc b;
    const QString titre = u"Interpretation numerologique Corlande"_qs;  // 37
    Dessiner(b, u"CorLogo2"_qs, titre);
    EXPECT_TRUE(b.surface.Trouver(titre));
    Banc c;
    Dessiner(c, u"CorLogo2"_qs, titre + u"s"_qs);
    // 0.4 x 38 = 15.2 -> 15: the blank at position 15 ends the first part.
    EXPECT_TRUE(c.surface.Trouver(u"Interpretation"_qs));
    EXPECT_TRUE(c.surface.Trouver(u"numerologique Corlandes"_qs));
}

TEST_F(BandeauAvecLogo, LogoAbsentOuIllisibleDonneLeBandeauSansLogo) {
    QFile f(dossier.filePath(u"Casse.bmp"_qs));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM pas une image");
    f.close();
    for (const QString& nom : {u"Absent"_qs, u"Casse"_qs}) {
        Banc b;
        EXPECT_FALSE(Dessiner(b, nom)) << nom.toStdString();
        const auto traits = Traits(b.surface);
        ASSERT_EQ(traits.size(), 1u);
        EXPECT_DOUBLE_EQ(traits[0]->y1, 800);
        EXPECT_DOUBLE_EQ(b.surface.Trouver(u"T"_qs)->y1, 600);
    }
}

}  // namespace
}  // namespace zel
