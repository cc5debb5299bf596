// The union or association page on the recording surface: the three name lines of each person,
// the date line, the text pyramid and the personal years, two columns on the screen and one
// below the other on paper, awkward pairs of persons; and "zelnum page union".
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Commun.h"
#include "pages/EtudeNaissance.h"
#include "pages/EtudeUnion.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

using essai::ZelnumPage;

using essai::Dupont;
using essai::Ecran;
using essai::Parametres;
using essai::Personne;
using essai::Rangee;

Person Martin() {
    return Personne(SaisieComplete, {u"MARTIN"_qs, u"Zoé"_qs}, 31, 12, 1999);
}

// The recorder with widths and heights that follow the font size, as real fonts do (100 by 200
// at 9.5 points), so that a name line drawn smaller really takes less room.
class SurfaceProportionnelle : public SurfaceEnregistree {
  public:
    using SurfaceEnregistree::SurfaceEnregistree;
    double TextWidth(const QString& t) override {
        return SurfaceEnregistree::TextWidth(t) * FontSize / 9.5;
    }
    double TextHeight(const QString& t) override {
        return SurfaceEnregistree::TextHeight(t) * FontSize / 9.5;
    }
};

template <class Surface = SurfaceEnregistree>
struct PageDessinee {
    Surface s;
    DialoguesScriptes dialogues;
    std::unique_ptr<Page> page;
    bool dessinee = false;
    PageDessinee(const Person& p, const Person& seconde, Support sortie = Support::Ecran,
                 int pixels = 1034)
        : s(sortie == Support::Ecran ? Ecran(pixels) : FeuilleEnregistree{}) {
        ParametresPage parametres = Parametres(sortie, GenrePage::Union, p, seconde);
        parametres.dialogues = &dialogues;
        page = std::make_unique<Page>(s, parametres);
        dessinee = DessinerUnion(*page);
    }
    const ElementDessine* Texte(const QString& t) const { return s.Trouver(t); }
    std::vector<const ElementDessine*> Tous(const QString& t) const {
        std::vector<const ElementDessine*> r;
        for (const auto& e : s.elements)
            if (e.genre == ElementDessine::Texte && e.texte == t) r.push_back(&e);
        return r;
    }
};

TEST(EtudeUnion, PyramideDesRealisations) {
    // 15/3/1984: 3, 6, 4; realisations 9, 1, 1, 7; life path 4, the first three end at 32, 41
    // and 50, in 2016, 2025 and 2034.
    const auto lignes = PyramideUnion(Dupont());
    ASSERT_EQ(lignes.size(), 7u);
    const QStringList attendus = {u"3    -    6    -    4"_qs,
                                  u"9         1"_qs,
                                  u"1984-16    2016-25"_qs,
                                  u"1"_qs,
                                  u"2025-2034"_qs,
                                  u"7"_qs,
                                  u"après 2034"_qs};
    for (size_t i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].texte, attendus[static_cast<qsizetype>(i)]) << i;
        EXPECT_EQ(lignes[i].gras, i == 1 || i == 3 || i == 5) << i;
    }
    // A date that gives no life path leaves the years out, not the realisations.
    const auto sansChemin = PyramideUnion(Personne(SaisieComplete, {u"A"_qs}, 0, 0, 0));
    EXPECT_TRUE(sansChemin[2].texte.isEmpty());
    EXPECT_TRUE(sansChemin[4].texte.isEmpty());
    EXPECT_TRUE(sansChemin[6].texte.isEmpty());
    EXPECT_FALSE(sansChemin[1].texte.isEmpty());
}

TEST(EtudeUnion, DeuxColonnesALEcran) {
    // Factor 1 at 1034 pixels, recorder "X" 100 by 200. Jean * DUPONT: 13 characters, the
    // reductions from cell 13 × 1.25 + 0.5 = 16.75, written with " =".
    PageDessinee d(Dupont(), Martin());
    ASSERT_TRUE(d.dessinee);
    const double marge = 150, y0 = 150, reduction = marge + 1675;
    EXPECT_TRUE(d.Texte(u"Graphique union ou association"_qs));
    EXPECT_TRUE(d.Texte(u"& MARTIN"_qs));
    EXPECT_TRUE(d.Texte(u"Zoé"_qs));
    EXPECT_FALSE(d.Texte(u"né(e) le 15 / 3 / 1984"_qs));

    // The expression line ends furthest right: " =39 =12 = 3" after cell 16.75; the second
    // column starts three "X" after it, at the same height.
    const double xDroite = reduction + 12 * 100, x2 = xDroite + 300;
    // Vowel values on the third row, the letters right under them, then the values of all the
    // letters and of the consonants, a row each.
    EXPECT_EQ(Rangee(d.s, y0 + 400, reduction, 100, x2), u" =15 = 6"_qs);
    EXPECT_EQ(Rangee(d.s, y0 + 600, marge + 12.5, 125, reduction), u"Jean * DUPONT"_qs);
    EXPECT_TRUE(d.Texte(u"J"_qs)->gras);
    EXPECT_EQ(Rangee(d.s, y0 + 800, reduction, 100, x2), u" =39 =12 = 3"_qs);
    EXPECT_EQ(Rangee(d.s, y0 + 1000, reduction, 100, x2), u" =24 = 6"_qs);
    // Zoé * MARTIN: vowels 21, all letters 49, consonants 28.
    EXPECT_EQ(Rangee(d.s, y0 + 600, x2 + 12.5, 125, x2 + 1550), u"Zoé * MARTIN"_qs);
    const double reduction2 = x2 + 1550;
    // (The header's lines stand further right on some of these rows.)
    const double fin2 = reduction2 + 1500;
    EXPECT_EQ(Rangee(d.s, y0 + 400, reduction2, 100, fin2), u" =21 = 3"_qs);
    EXPECT_EQ(Rangee(d.s, y0 + 800, reduction2, 100, fin2), u" =49 =13 = 4"_qs);
    EXPECT_EQ(Rangee(d.s, y0 + 1000, reduction2, 100, fin2), u" =28 =10 = 1"_qs);

    // No marks around the numbers on this page.
    EXPECT_TRUE(d.s.DuGenre(ElementDessine::Cercle).empty());
    EXPECT_TRUE(d.s.DuGenre(ElementDessine::ArcCercle).empty());
    EXPECT_TRUE(d.s.DuGenre(ElementDessine::Rectangle).empty());

    // After an empty row, the date and the life path's last steps: 15031984 gives 31, then 4.
    const double yDate = y0 + 1400;
    const auto* date = d.Texte(u"15-3-1984"_qs);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->x1, marge);
    EXPECT_EQ(date->y1, yDate);
    EXPECT_EQ(Rangee(d.s, yDate, date->x2, 100, x2), u" =31 = 4"_qs);
    EXPECT_EQ(d.Texte(u"31-12-1999"_qs)->x1, x2);
    // An empty line, then the pyramid centred under the name lines.
    const auto* annees = d.Texte(u"1984-16    2016-25"_qs);
    ASSERT_TRUE(annees);
    EXPECT_EQ(annees->y1, yDate + 400 + 2 * 200);
    EXPECT_EQ(annees->x1, marge + std::trunc((xDroite - marge - 1800) / 2));
    EXPECT_TRUE(d.Texte(u"9         1"_qs)->gras);
    // After another empty line, the personal year of the second person's year of study.
    const auto* annee = d.Texte(u"2026 = "_qs);
    ASSERT_TRUE(annee);
    EXPECT_EQ(annee->x1, marge);
    EXPECT_EQ(annee->y1, yDate + 400 + 8 * 200);
    const auto* ap = d.Texte(u"AP 1"_qs);
    ASSERT_TRUE(ap);
    EXPECT_TRUE(ap->gras);
    EXPECT_EQ(ap->x1, marge + 700);
    EXPECT_EQ(d.Texte(u"AP 8"_qs)->x1, x2 + 700);

    // The hot spots of both persons, on their final values.
    EXPECT_EQ(d.page->PointsChauds[4], QPoint(qRound(reduction + 750), y0 + 500));
    EXPECT_EQ(d.page->PointsChauds[3], QPoint(qRound(reduction + 1150), y0 + 900));
    EXPECT_EQ(d.page->PointsChauds[5], QPoint(qRound(reduction + 750), y0 + 1100));
    EXPECT_EQ(d.page->PointsChauds[6], QPoint(qRound(date->x2 + 750), yDate + 100));
    EXPECT_EQ(d.page->PointsChauds[16], QPoint(marge + 900, ap->y1 + 100));
    EXPECT_EQ(d.page->PointsChauds[20], QPoint(qRound(reduction2 + 750), y0 + 500));
    EXPECT_EQ(d.page->PointsChauds[22], QPoint(qRound(x2 + 900), ap->y1 + 100));
    for (int point : {19, 21, 23}) EXPECT_GT(d.page->PointsChauds[point].x(), x2) << point;
    for (int point : {1, 2, 7, 8, 11, 14, 15, 24})
        EXPECT_EQ(d.page->PointsChauds[static_cast<size_t>(point)], QPoint()) << point;
}

TEST(EtudeUnion, AnneeDEtudeDeLaSeconde) {
    // Both personal years are those of the second person's year: 2030 gives 5 for 15/3 and 3
    // for 31/12.
    Person seconde = Martin();
    seconde.AnneePrevision = 2030;
    PageDessinee d(Dupont(), seconde);
    EXPECT_EQ(d.Tous(u"2030 = "_qs).size(), 2u);
    EXPECT_FALSE(d.Texte(u"2026 = "_qs));
    EXPECT_TRUE(d.Texte(u"AP 5"_qs));
    EXPECT_TRUE(d.Texte(u"AP 3"_qs));
}

TEST(EtudeUnion, SecondePersonneMorale) {
    // A company as second person: its name without " * " and its date of creation; the first
    // person's column is drawn as with a second person of any kind.
    const Person societe = Personne(SaisieMorale, {u"ACME SARL"_qs}, 1, 2, 2003);
    PageDessinee d(Dupont(), societe);
    PageDessinee temoin(Dupont(), Martin());
    ASSERT_TRUE(d.dessinee);
    EXPECT_TRUE(d.Texte(u"Société"_qs));
    EXPECT_TRUE(d.Texte(u"1-2-2003"_qs));
    const double x2 = temoin.Texte(u"31-12-1999"_qs)->x1;
    EXPECT_EQ(d.Texte(u"1-2-2003"_qs)->x1, x2);
    EXPECT_EQ(Rangee(d.s, 750, x2 + 12.5, 125, x2 + 2000), u"ACME SARL"_qs);
    const double yFin = temoin.Texte(u"2026 = "_qs)->y2;
    for (double y = 150; y < yFin; y += 200)
        EXPECT_EQ(Rangee(d.s, y, 0, 25, x2), Rangee(temoin.s, y, 0, 25, x2)) << y;
    for (int point : {3, 4, 5, 6, 16})
        EXPECT_EQ(d.page->PointsChauds[static_cast<size_t>(point)],
                  temoin.page->PointsChauds[static_cast<size_t>(point)])
            << point;
}

TEST(EtudeUnion, SurPapierLUneSousLAutre) {
    PageDessinee d(Dupont(), Martin(), Support::Papier);
    ASSERT_TRUE(d.dessinee);
    const GeometriePage& g = d.page->geo;
    // The body starts one row below the header, under a line across the frame.
    EXPECT_EQ(g.hautCorps, g.yEnTete + 200);
    bool ligne = false;
    for (const auto* t : d.s.DuGenre(ElementDessine::Trait))
        ligne = ligne || (t->y1 == g.hautCorps && t->y2 == g.hautCorps && t->x1 == g.cadreGauche &&
                          t->x2 == g.cadreDroite);
    EXPECT_TRUE(ligne);
    // The second person at the margin, its block right after the first one's personal year.
    const auto* ap1 = d.Texte(u"AP 1"_qs);
    ASSERT_TRUE(ap1);
    const auto* date2 = d.Texte(u"31-12-1999"_qs);
    ASSERT_TRUE(date2);
    EXPECT_EQ(date2->x1, g.margeGauche);
    const auto* z = d.Texte(u"Z"_qs);
    EXPECT_DOUBLE_EQ(z->x1, g.margeGauche + 12.5);
    // Its vowel line starts on the row after the first personal year: values two rows lower,
    // the letters under them.
    EXPECT_EQ(z->y1, ap1->y1 + 200 + 600);
    EXPECT_EQ(d.Texte(u"2026 = "_qs)->x1, g.margeGauche);
    // The comments area, once, and the document sent.
    EXPECT_EQ(d.Tous(u"Commentaires :"_qs).size(), 1u);
    EXPECT_GT(d.Texte(u"Commentaires :"_qs)->y1, d.Texte(u"AP 8"_qs)->y1);
    EXPECT_EQ(d.s.DuGenre(ElementDessine::FinDocument).size(), 1u);
}

TEST(EtudeUnion, NomsTropLongsPourDeuxColonnes) {
    // Two names of 50 characters each side cannot stand side by side on the screen: the
    // second person goes below the first, at the margin, and the body below the header.
    const QString cinquante(50, u'W');
    const Person longue = Personne(SaisieComplete, {cinquante, cinquante}, 15, 3, 1984);
    PageDessinee<SurfaceProportionnelle> d(longue, longue, Support::Ecran, 1280);
    ASSERT_TRUE(d.dessinee);
    const auto dates = d.Tous(u"15-3-1984"_qs);
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ(dates[0]->x1, dates[1]->x1);
    EXPECT_GT(dates[1]->y1, d.Texte(u"AP 1"_qs)->y1);
    EXPECT_GE(d.s.Trouver(u"W"_qs)->y1, d.page->geo.yEnTete);
}

TEST(EtudeUnion, SansSecondePersonneRienNEstDessine) {
    PageDessinee d(Dupont(), Person{});
    EXPECT_FALSE(d.dessinee);
    EXPECT_EQ(d.dialogues.messages(), QStringList{MessageAucunePersonne});
    EXPECT_TRUE(d.s.elements.empty());
}

TEST(EtudeUnion, PersonnesDifficiles) {
    // Each awkward person with an ordinary one, on each side, and two awkward ones together.
    const auto difficiles = essai::PersonnesDifficiles();
    std::vector<std::pair<Person, Person>> couples;
    for (const Person& p : difficiles) {
        couples.emplace_back(p, Dupont());
        couples.emplace_back(Dupont(), p);
        couples.emplace_back(p, p);
    }
    couples.emplace_back(Person{}, Dupont());
    for (const auto& [premiere, seconde] : couples) {
        for (const auto& [sortie, pixels] :
             {std::pair{Support::Ecran, 1280}, std::pair{Support::Ecran, 640},
              std::pair{Support::Papier, 0}}) {
            PageDessinee<SurfaceProportionnelle> d(premiere, seconde, sortie, pixels);
            SCOPED_TRACE(NomPersonne(0, premiere).toStdString() + " & " +
                         NomPersonne(0, seconde).toStdString() + " type " +
                         std::to_string(seconde.TypeSaisie) + " " + std::to_string(pixels));
            ASSERT_TRUE(d.dessinee);
            EXPECT_TRUE(d.dialogues.messages().isEmpty());
            const GeometriePage& g = d.page->geo;
            for (const auto& e : d.s.elements) {
                if (e.genre != ElementDessine::Texte) continue;
                EXPECT_GE(e.x1, g.cadreGauche) << e.texte.toStdString();
                EXPECT_LE(e.x2, g.cadreDroite) << e.texte.toStdString();
                EXPECT_GE(e.y1, g.cadreHaut) << e.texte.toStdString();
                // A small screen picture is not scrolled; elsewhere the page holds both.
                if (pixels != 640) {
                    EXPECT_LE(e.y2, g.cadreBas) << e.texte.toStdString();
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// zelnum page union

const QString FichierDupont = QStringLiteral(ZEL_FIXTURES "/persons/dupont.num");
const QString FichierSociete = QStringLiteral(ZEL_FIXTURES "/persons/societe.num");

TEST(CommandePageUnion, PngEtPdfAvecSesTextes) {
    QTemporaryDir dossier;
    const QString png = dossier.filePath(u"union.png"_qs);
    const test::Resultat r = ZelnumPage({u"union"_qs, u"--personne"_qs, FichierDupont,
                                         u"--seconde"_qs, FichierSociete, u"--png"_qs, png});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    EXPECT_EQ(QImage(png).width(), 1280);

    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_qs);
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) absent";
    const QString pdf = dossier.filePath(u"union.pdf"_qs);
    const test::Resultat rp = ZelnumPage({u"union"_qs, u"--personne"_qs, FichierDupont,
                                          u"--seconde"_qs, FichierSociete, u"--pdf"_qs, pdf});
    ASSERT_EQ(rp.statut, 0) << rp.erreur.toStdString();
    const QString texte = essai::TexteDuPdf(pdftotext, pdf);
    for (const QString& mot : {u"Graphique union ou association"_qs, u"Société"_qs, u"& "_qs,
                               u"après "_qs, u"AP "_qs, u"Commentaires :"_qs})
        EXPECT_TRUE(texte.contains(mot)) << mot.toStdString() << "\n" << texte.toStdString();
}

TEST(CommandePageUnion, SansSecondePersonne) {
    QTemporaryDir dossier;
    const QString png = dossier.filePath(u"union.png"_qs);
    // Refused before anything is read: exit 2 and a French message.
    const test::Resultat r =
        ZelnumPage({u"union"_qs, u"--personne"_qs, FichierDupont, u"--png"_qs, png});
    EXPECT_EQ(r.statut, 2);
    EXPECT_TRUE(r.erreur.contains(u"--seconde FICHIER.num"_qs)) << r.erreur.toStdString();
    EXPECT_FALSE(QFile::exists(png));
    // A second file that is missing, or a second person without a name: nothing written.
    const QString vide = dossier.filePath(u"vide.num"_qs);
    {
        QFile f(vide);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(374, ' '));
    }
    const struct {
        QString seconde;
        QString message;
    } cas[] = {{dossier.filePath(u"absent.num"_qs), u"n'existe pas"_qs},
               {vide, u"Introduire un Nouveau nom ou Ouvrir un thème numérologique"_qs}};
    for (const auto& c : cas) {
        const test::Resultat e = ZelnumPage({u"union"_qs, u"--personne"_qs, FichierDupont,
                                             u"--seconde"_qs, c.seconde, u"--png"_qs, png});
        EXPECT_EQ(e.statut, 1);
        EXPECT_TRUE(e.erreur.contains(c.message)) << e.erreur.toStdString();
        EXPECT_FALSE(QFile::exists(png));
    }
}

}  // namespace
}  // namespace zel
