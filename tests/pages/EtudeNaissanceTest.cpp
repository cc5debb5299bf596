// The birth study page on the recording surface: what goes where, by kind of person, and a set
// of awkward persons drawn without a crash, an endless loop or text outside the frame.
#include <gtest/gtest.h>

#include <limits>

#include "Commun.h"
#include "pages/EtudeNaissance.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

using essai::Dupont;
using essai::Ecran;
using essai::Parametres;
using essai::Personne;
using essai::Rangee;

struct PageDessinee : essai::PageEnregistree {
    explicit PageDessinee(const Person& p, Support sortie = Support::Ecran, int pixels = 1034)
        : PageEnregistree(GenrePage::Naissance, DessinerEtudeNaissance, p, sortie, pixels) {}
};

TEST(EtudeNaissance, LignesDesNomsEtNombres) {
    // Factor 1 at 1034 pixels: margins of 150 twips; recorder "X" is 100 by 200.
    PageDessinee d(Dupont());
    ASSERT_TRUE(d.dessinee);
    const double marge = 150;
    // The usual first name first, its letters in bold centred in cells of 1.25 "X", its values
    // one row below at the left of the cells.
    const auto* j = d.Texte(u"J"_qs);
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->gras);
    EXPECT_EQ(j->x1, marge + 0.5 * 125 - 50);
    EXPECT_EQ(j->y1, 150);
    EXPECT_EQ(Rangee(d.s, 350, marge, 125, marge + 500),
              u"1515"_qs);  // J E A N, then the reduction...
    // ... which starts at cell 4 × 1.25 + 0.5 = 5.5: " = 12 =  3", the 3 circled (hot spot 2).
    EXPECT_EQ(Rangee(d.s, 350, marge + 550, 100, 5000), u" = 12 =  3"_qs);
    EXPECT_EQ(d.page->PointsChauds[2], QPoint(qRound(marge + 550 + 950), 450));
    // The family name two rows lower, hot spot 1.
    EXPECT_EQ(d.Texte(u"D"_qs)->y1, 550);
    EXPECT_EQ(Rangee(d.s, 750, marge + 8 * 100, 100, 5000), u" = 27 =  9"_qs);
    // The expression a quarter row below, from 3 "X" in, with its triangle.
    EXPECT_EQ(d.Texte(u"Nombre d'Expression :"_qs)->x1, marge + 300);
    EXPECT_EQ(d.Texte(u"Nombre d'Expression :"_qs)->y1, 950 + 50);
    EXPECT_EQ(Rangee(d.s, 1000, marge + 300 + 2100, 100, 5000), u" = 39 = 12 =  3"_qs);
    EXPECT_NE(d.page->PointsChauds[3], QPoint());

    // The life path line as the page writes it for 15/3/1984.
    const auto* cv = d.Texte(u"Chemin de Vie :  [ 4 ] "_qs);
    ASSERT_TRUE(cv);
    EXPECT_EQ(Rangee(d.s, cv->y1, cv->x2), u" = 15031984 = 31 =  4"_qs);
    EXPECT_EQ(d.Texte(u"Nombre Cosmique : "_qs)->x1, cv->x1);
    EXPECT_EQ(d.Texte(u"Les Initiales (JD) : "_qs)->x1, cv->x1);
    // The challenges of the name in the first column: E/O 5 - 6, J/T 1 - 2.
    EXPECT_TRUE(d.Texte(u"Défi des Voyelles (EO) : 5 - 6 "_qs));
    EXPECT_TRUE(d.Texte(u"Défi des Consonnes (JT) : 1 - 2 "_qs));
    EXPECT_TRUE(d.Texte(u"Défi de l'Expression : 1 + 1 "_qs));
    EXPECT_EQ(d.Texte(u"Défi des Voyelles (EO) : 5 - 6 "_qs)->x1, marge);

    // Every numbered hot spot of the page is set.
    for (int point : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 23})
        EXPECT_NE(d.page->PointsChauds[static_cast<size_t>(point)], QPoint()) << point;
    EXPECT_EQ(d.page->PointsChauds[24], QPoint());
}

// The name's challenges 8 and 3: their sum 11 is written, underlined, before its reduction.
TEST(EtudeNaissance, DefiDeLExpressionMontreSaSomme) {
    PageDessinee d(Personne(SaisieComplete, {u"MIN"_qs, u"Bal"_qs}, 15, 3, 1984));
    const auto* libelle = d.Texte(u"Défi de l'Expression : 8 + 3 "_qs);
    ASSERT_TRUE(libelle);
    const double fin = libelle->x2 + 1000;  // ten cells: the second column lies further
    EXPECT_EQ(Rangee(d.s, libelle->y1, libelle->x2, 100, fin), u" = 11 =  2"_qs);
    int soulignes = 0;
    for (const auto& e : d.s.elements) {
        if (e.genre == ElementDessine::Texte && e.y1 == libelle->y1 && e.x1 >= libelle->x2 &&
            e.x1 < fin && e.texte == u"1"_qs) {
            EXPECT_TRUE(e.souligne && e.gras);
            ++soulignes;
        }
    }
    EXPECT_EQ(soulignes, 2);
    // The hot spot is on the final value.
    const auto deux = std::find_if(d.s.elements.begin(), d.s.elements.end(), [&](const auto& e) {
        return e.genre == ElementDessine::Texte && e.y1 == libelle->y1 && e.texte == u"2"_qs &&
               e.x1 > libelle->x2 && e.x1 < fin;
    });
    ASSERT_NE(deux, d.s.elements.end());
    EXPECT_NEAR(d.page->PointsChauds[13].x(), deux->x1 + 50, 1);
}

// The half circles under the numbers of the two columns (challenges, initials, cosmic number,
// life path) stay clear of every text of the rows below them, whatever the numbers: life
// paths 5, 11 and 22, master numbers, the simplified kind.
TEST(EtudeNaissance, MarquesAuLargeDesRangeesSuivantes) {
    const Person personnes[] = {
        Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 2, 1, 2000),
        Personne(SaisieComplete, {u"MIN"_qs, u"Bal"_qs}, 29, 9, 1980),
        Personne(SaisieComplete, {u"DURAND"_qs, u"Marie"_qs}, 2, 1, 1990),
        Personne(SaisieSimplifiee, {u"DURAND"_qs, u"Marie"_qs}, 2, 1, 1990),
        Personne(SaisieSimplifiee, {u"MIN"_qs, u"Bal"_qs}, 29, 9, 1980),
    };
    for (const Person& p : personnes) {
        SCOPED_TRACE((p.nom(0) + u' ' + QString::number(p.JourNaissance) + u'/' +
                      QString::number(p.MoisNaissance) + u'/' + QString::number(p.AnneeNaissance))
                         .toStdString());
        PageDessinee d(p);
        ASSERT_TRUE(d.dessinee);
        const auto* grilles = d.Texte(u"Plans de l'Expression :"_qs);
        ASSERT_TRUE(grilles);
        int marques = 0;
        for (const auto& arc : d.s.elements) {
            // The lower half circles of the columns, between the name lines and the grids.
            if (arc.genre != ElementDessine::ArcCercle || arc.debut < 3 || arc.y1 > grilles->y1)
                continue;
            ++marques;
            const QRectF marque(arc.x1 - arc.rayon, arc.y1, 2 * arc.rayon, arc.rayon);
            for (const auto& t : d.s.elements) {
                if (t.genre != ElementDessine::Texte || t.y1 <= arc.y1 ||
                    t.texte.trimmed().isEmpty())
                    continue;
                const QRectF texte(QPointF(t.x1, t.y1), QPointF(t.x2, t.y2));
                EXPECT_FALSE(marque.intersects(texte))
                    << "marque en " << arc.x1 << ", " << arc.y1 << " sur « "
                    << t.texte.toStdString() << " » en " << t.x1 << ", " << t.y1;
            }
        }
        EXPECT_GE(marques, 3);
    }
}

// The labels of the cycles' ends never run into the CV block or into each other, for life
// paths whose cycles end near the middle of the line (5: 32 years) or far from it.
TEST(EtudeNaissance, EtiquettesDeLaLigneDeVieSeparees) {
    for (const Person& p :
         {Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 2, 1, 2000),
          Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 29, 9, 1980),
          Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 2, 1, 1990), essai::Dupont()}) {
        SCOPED_TRACE(QString::number(p.AnneeNaissance).toStdString());
        PageDessinee d(p);
        const auto* cv = d.Texte(u"CV"_qs);
        ASSERT_TRUE(cv);
        // The block: "CV" and its box on the same row.
        QRectF bloc(QPointF(cv->x1, cv->y1), QPointF(cv->x2, cv->y2));
        for (const auto& e : d.s.elements) {
            if (e.genre == ElementDessine::Rectangle && std::abs(e.y1 - (cv->y1 - 50)) < 1)
                bloc = bloc.united(QRectF(QPointF(e.x1, e.y1), QPointF(e.x2, e.y2)).normalized());
        }
        std::vector<QRectF> etiquettes;
        for (const auto& e : d.s.elements) {
            if (e.genre == ElementDessine::Texte && e.texte.endsWith(u"a)"_qs))
                etiquettes.emplace_back(QPointF(e.x1, e.y1), QPointF(e.x2, e.y2));
        }
        ASSERT_EQ(etiquettes.size(), 2u);
        for (const QRectF& r : etiquettes) EXPECT_FALSE(r.intersects(bloc));
        EXPECT_FALSE(etiquettes[0].intersects(etiquettes[1]));
    }
}

// First names of some 40 characters carry the family name's partial sums far right: the
// marks of the vowel and consonant totals strike through no text of the neighbouring rows.
TEST(EtudeNaissance, MarquesDesTotauxAuLargeDesSommesDuNom) {
    for (const QString& prenoms : {u"Jean-Christophe Marie Alexandre Benoit"_qs,
                                   u"Marie-Christine Anne Sophie Bernadette"_qs, u"Jean"_qs}) {
        SCOPED_TRACE(prenoms.toStdString());
        PageDessinee d(Personne(SaisieComplete, {u"DUPONT"_qs, prenoms}, 15, 3, 1984));
        ASSERT_TRUE(d.dessinee);
        for (int point : {4, 5}) {
            const QPoint centre = d.page->PointsChauds[static_cast<size_t>(point)];
            const double h = 9.5 * 20;
            const QRectF marque(centre.x() - h, centre.y() - h, 2 * h, 2 * h);
            for (const auto& e : d.s.elements) {
                // Texts of other rows only: the total's own digits sit inside its mark.
                if (e.genre != ElementDessine::Texte ||
                    std::abs((e.y1 + e.y2) / 2 - centre.y()) < 1)
                    continue;
                EXPECT_FALSE(marque.intersects(QRectF(QPointF(e.x1, e.y1), QPointF(e.x2, e.y2))))
                    << point << " : « " << e.texte.toStdString() << " » en " << e.x1 << ", "
                    << e.y1;
            }
        }
    }
}

TEST(EtudeNaissance, GrillesPyramidesEtLigneDeVie) {
    PageDessinee d(Dupont());
    const auto* plans = d.Texte(u"Plans de l'Expression :"_qs);
    ASSERT_TRUE(plans);
    const double yGrilles = plans->y1;
    // The inclusion grid one "X" right of the six columns of 4 "X".
    EXPECT_EQ(d.Texte(u"Inclusion :"_qs)->x1, 150 + 6 * 400 + 100);
    EXPECT_EQ(d.Texte(u"Inclusion :"_qs)->y1, yGrilles);
    EXPECT_TRUE(d.Texte(u"Cré."_qs));
    EXPECT_TRUE(d.Texte(u"Tot."_qs)->gras);
    // The pyramids right of the inclusion grid, four "X" apart.
    const double xPyr = 150 + 6 * 400 + 100 + 1200 + 400;
    EXPECT_EQ(d.Texte(u"Défi :"_qs)->x1, xPyr);
    const double wPyr = 19 * 100;  // "Réalisation :xxxxxx"
    EXPECT_EQ(d.Texte(u"Réalisation :"_qs)->x1, xPyr + wPyr);
    EXPECT_EQ(d.Texte(u"Réalisation :"_qs)->y1, yGrilles);

    // The life line: the two cycle ends of life path 4 at 24 and 60, labelled with their year.
    ASSERT_TRUE(d.Texte(u"2008(24a)"_qs));
    ASSERT_TRUE(d.Texte(u"2044(60a)"_qs));
    const double x0 = 150 + wPyr, L = 5400;
    EXPECT_EQ(d.Texte(u"2008(24a)"_qs)->x1, x0 + 24.0 / 81 * L - 450);
    // The realisations end at 32, 41 and 50.
    EXPECT_TRUE(d.Texte(u"32a"_qs));
    EXPECT_TRUE(d.Texte(u"2016"_qs));
    EXPECT_TRUE(d.Texte(u"50a"_qs));
    // The CV box holds the life path.
    const auto* cv = d.Texte(u"CV"_qs);
    ASSERT_TRUE(cv);
    EXPECT_EQ(cv->x1, x0 + L / 2 - 350);  // "CV  4  " is 7 characters
    EXPECT_NE(d.page->PointsChauds[23], QPoint());
    // "Cycle :" ends one "X" left of the line.
    EXPECT_EQ(d.Texte(u"Cycle :"_qs)->x2, x0 - 100);
    // The age scale from 0 to 81.
    EXPECT_TRUE(d.Texte(u"81"_qs));
}

TEST(EtudeNaissance, SelonLeGenreDePersonne) {
    // A company: one name line with its triangle, no expression line, no initials, no grids,
    // no life line, and the boxed total essence under the realisation pyramid.
    PageDessinee societe(Personne(SaisieMorale, {u"ACME SARL"_qs}, 1, 2, 2003));
    ASSERT_TRUE(societe.dessinee);
    EXPECT_TRUE(societe.Texte(u"Etude générale"_qs));
    EXPECT_FALSE(societe.Texte(u"Nombre d'Expression :"_qs));
    EXPECT_FALSE(societe.Texte(u"Plans de l'Expression :"_qs));
    EXPECT_FALSE(societe.Texte(u"CV"_qs));
    EXPECT_FALSE(societe.Texte(u"Les Initiales (A) : "_qs));
    EXPECT_TRUE(societe.Texte(u"Nombre Cosmique : "_qs));
    EXPECT_NE(societe.page->PointsChauds[3], QPoint());
    EXPECT_NE(societe.page->PointsChauds[24], QPoint());
    EXPECT_EQ(societe.page->PointsChauds[1], QPoint());

    // The simplified kind: first vowels in place of the challenges, two rows of planes.
    PageDessinee simple(Personne(SaisieSimplifiee, {u"DUPONT"_qs, u"Jean"_qs}, 15, 3, 1984));
    EXPECT_TRUE(simple.Texte(u"Voyelle prénom : E "_qs));
    EXPECT_TRUE(simple.Texte(u"Voyelle nom : U "_qs));
    EXPECT_FALSE(simple.Texte(u"Défi des Voyelles (EO) : 5 - 6 "_qs));
    EXPECT_FALSE(simple.Texte(u"Cré."_qs));
    EXPECT_TRUE(simple.Texte(u"Tot."_qs));
    EXPECT_TRUE(simple.Texte(u"CV"_qs));

    // A first name of 38 characters is drawn at 90 % of the page size, the family name not.
    PageDessinee longue(Personne(SaisieComplete, {u"DUPONT"_qs, QString(38, u'B')}, 15, 3, 1984));
    for (const auto& e : longue.s.elements) {
        if (e.texte == u"B"_qs) {
            EXPECT_NEAR(e.taille, 0.9 * 9.5, 1e-9);
        }
    }
    EXPECT_EQ(longue.Texte(u"D"_qs)->taille, 9.5);
}

TEST(EtudeNaissance, NomsLongsSousLEnTeteEtPlusPetits) {
    // Fifty letters reach the header: the body starts one row below it. The line that holds
    // both names cannot fit the frame at any size the recorder knows: it goes down to 5 points.
    const QString cinquante(50, u'W');
    PageDessinee d(Personne(SaisieComplete, {cinquante, cinquante}, 15, 3, 1984));
    const double sousEnTete = d.page->geo.yEnTete + 200;
    for (const auto& e : d.s.elements) {
        if (e.genre == ElementDessine::Texte && e.texte == u"W"_qs && e.gras) {
            EXPECT_GE(e.y1, sousEnTete);
            EXPECT_GE(e.taille, 5);
        }
    }
    EXPECT_EQ(d.s.Trouver(u"W"_qs)->y1, sousEnTete);
    // A short name stays at the top, beside the header.
    PageDessinee court(Dupont());
    EXPECT_EQ(court.Texte(u"J"_qs)->y1, court.page->geo.hautCorps);
}

TEST(EtudeNaissance, CheminDeVieMaitre) {
    // 19/11/1970: 19111970 gives 29, then 11, read as 2 for the ages of the cycles.
    PageDessinee d(Personne(SaisieComplete, {u"LEFEVRE"_qs, u"Anne"_qs}, 19, 11, 1970));
    EXPECT_TRUE(d.Texte(u"11/2"_qs));
    EXPECT_TRUE(d.Texte(u"34a"_qs));
    EXPECT_TRUE(d.Texte(u"1996(26a)"_qs));
    const auto* cv = d.Texte(u"Chemin de Vie :  [ 2 ] "_qs);
    ASSERT_TRUE(cv);
    EXPECT_EQ(Rangee(d.s, cv->y1, cv->x2), u" = 19111970 = 29 = 11 =  2"_qs);
}

TEST(EtudeNaissance, SansPersonneRienNEstDessine) {
    PageDessinee d(Person{});
    EXPECT_FALSE(d.dessinee);
    EXPECT_EQ(d.dialogues.messages(), QStringList{MessageAucunePersonne});
    EXPECT_TRUE(d.s.elements.empty());
}

TEST(EtudeNaissance, SurPapier) {
    PageDessinee d(Dupont(), Support::Papier);
    ASSERT_TRUE(d.dessinee);
    EXPECT_TRUE(d.Texte(u"Commentaires :"_qs));
    EXPECT_EQ(d.s.DuGenre(ElementDessine::FinDocument).size(), 1u);
    // The first name line is followed by half a row more than on the screen.
    EXPECT_EQ(d.Texte(u"D"_qs)->y1 - d.Texte(u"J"_qs)->y1, 500);
    // Lines are black on paper.
    for (const auto* t : d.s.DuGenre(ElementDessine::Trait)) {
        if (t->couleur != CouleursPage().texte && t->couleur != CouleursPage().accent &&
            t->couleur != CouleursPage().accent2)
            ADD_FAILURE() << "trait de couleur " << t->couleur.name().toStdString();
    }
}

TEST(EtudeNaissance, PersonnesDifficiles) {
    const std::vector<Person> personnes = essai::PersonnesDifficiles();
    for (const Person& p : personnes) {
        for (Support sortie : {Support::Ecran, Support::Papier}) {
            PageDessinee d(p, sortie, 1280);
            SCOPED_TRACE(NomPersonne(0, p).toStdString() + " type " + std::to_string(p.TypeSaisie) +
                         (sortie == Support::Papier ? " papier" : ""));
            ASSERT_TRUE(d.dessinee);
            EXPECT_TRUE(d.dialogues.messages().isEmpty());
            // Nothing starts left of the frame or above it.
            for (const auto& e : d.s.elements) {
                if (e.genre != ElementDessine::Texte) continue;
                EXPECT_GE(e.x1, d.page->geo.cadreGauche) << e.texte.toStdString();
                EXPECT_GE(e.y1, d.page->geo.cadreHaut) << e.texte.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace zel
