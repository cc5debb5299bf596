// The months and days page on the recording surface: the month's numbers, one line per day,
// the lengths of the months, awkward persons; and "zelnum page mois".
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Commun.h"
#include "pages/EtudeNaissance.h"
#include "pages/MoisJours.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

using essai::ZelnumPage;

using essai::Dupont;
using essai::Ecran;
using essai::Parametres;
using essai::Personne;
using essai::Rangee;

struct PageDessinee : essai::PageEnregistree {
    explicit PageDessinee(const Person& p, Support sortie = Support::Ecran, int pixels = 1034)
        : PageEnregistree(GenrePage::MoisJours, DessinerMoisJours, p, sortie, pixels) {}
    // The day lines' labels, in the order drawn.
    QStringList Jours() const {
        QStringList jours;
        for (const auto& e : s.elements)
            if (e.genre == ElementDessine::Texte && e.texte.contains(u"Jour Personnel"_qs))
                jours << e.texte.trimmed();
        return jours;
    }
};

Person AuMois(Person p, int16_t mois, int16_t annee) {
    p.MoisPrevision = mois;
    p.AnneePrevision = annee;
    return p;
}

TEST(MoisJours, Libelles) {
    EXPECT_EQ(LibelleJour(1), u"01: Jour Personnel"_qs);
    EXPECT_EQ(LibelleJour(31), u"31: Jour Personnel"_qs);
    EXPECT_EQ(LibelleMoisJours(u"Essence journalière"_qs), u"Essence journalière  "_qs);
    EXPECT_EQ(LibelleMoisJours(QString(30, u'A')), QString(21, u'A'));
}

TEST(MoisJours, NombresDuMoisEtDesJours) {
    // 15/3/1984 in December 2026: personal year 2026 + 3 + 15 = 2044, 20 + 8 = 28, 1; personal
    // month 1 + 12 = 13, 4; monthly essence 1 + 4 = 5.
    PageDessinee d(Dupont());
    ASSERT_TRUE(d.dessinee);
    const double marge = 150, colonne2 = marge + 37 * 100;
    // No title in the header, the body at the top, the month's title first, in bold.
    EXPECT_FALSE(d.Texte(u"Etude de la Naissance"_qs));
    EXPECT_TRUE(d.Texte(u"né(e) le 15 / 3 / 1984"_qs));
    const auto* titre = d.Texte(u"Pour Décembre 2026"_qs);
    ASSERT_TRUE(titre);
    EXPECT_TRUE(titre->gras);
    EXPECT_EQ(titre->x1, marge);
    EXPECT_EQ(titre->y1, 150);

    // The month's line just below; labels of 21 characters, then the reductions.
    const double yMois = 350;
    const auto* mois = d.Texte(u"Mois Personnel       "_qs);
    ASSERT_TRUE(mois);
    EXPECT_EQ(mois->x1, marge);
    EXPECT_EQ(mois->y1, yMois);
    EXPECT_EQ(Rangee(d.s, yMois, marge + 2100, 100, colonne2), u" = 13 =  4"_qs);
    EXPECT_EQ(d.Texte(u"Essence Mensuelle    "_qs)->x1, colonne2);
    EXPECT_EQ(Rangee(d.s, yMois, colonne2 + 2100, 100, colonne2 + 3500), u" =  5"_qs);
    // Hot spots 7 and 8 on the final values, and no other.
    EXPECT_EQ(d.page->PointsChauds[7], QPoint(marge + 3050, yMois + 100));
    EXPECT_EQ(d.page->PointsChauds[8], QPoint(colonne2 + 2550, yMois + 100));
    for (size_t i = 0; i < d.page->PointsChauds.size(); ++i)
        if (i != 7 && i != 8) {
            EXPECT_EQ(d.page->PointsChauds[i], QPoint()) << i;
        }
    // No marks on this page.
    EXPECT_TRUE(d.s.DuGenre(ElementDessine::Cercle).empty());
    EXPECT_TRUE(d.s.DuGenre(ElementDessine::ArcCercle).empty());

    // An empty line, then one line a day: day 1 is 4 + 1 = 5, essence 1 + 4 + 5 = 10, 1.
    const double y1 = yMois + 400;
    EXPECT_EQ(d.Texte(u"01: Jour Personnel   "_qs)->y1, y1);
    EXPECT_EQ(Rangee(d.s, y1, marge + 2100, 100, colonne2), u" =  5"_qs);
    EXPECT_EQ(d.s.Trouver(u"Essence journalière  "_qs)->y1, y1);
    EXPECT_EQ(Rangee(d.s, y1, colonne2 + 2100, 100, colonne2 + 3500), u" = 10 =  1"_qs);
    // Day 31: 4 + 31 = 35, 8; essence 1 + 4 + 8 = 13, 4.
    const double y31 = y1 + 30 * 200;
    EXPECT_EQ(d.Texte(u"31: Jour Personnel   "_qs)->y1, y31);
    EXPECT_EQ(Rangee(d.s, y31, marge + 2100, 100, colonne2), u" = 35 =  8"_qs);
    EXPECT_EQ(Rangee(d.s, y31, colonne2 + 2100, 100, colonne2 + 3500), u" = 13 =  4"_qs);
}

TEST(MoisJours, MoisPersonnelMaitre) {
    // In 2034 the personal year of 15/3 is 9 (2052: 20 + 7 = 27, 9); in February 9 + 2 = 11,
    // underlined and bold, then 2.
    PageDessinee d(AuMois(Dupont(), 2, 2034));
    EXPECT_EQ(Rangee(d.s, 350, 150 + 2100, 100, 150 + 3700), u" = 11 =  2"_qs);
    int onze = 0;
    for (const auto& e : d.s.elements) {
        if (e.genre != ElementDessine::Texte || e.y1 != 350 || e.x1 >= 150 + 3700) continue;
        const long cellule = std::lround((e.x1 - 150 - 2100) / 100);
        if (cellule == 3 || cellule == 4) {
            EXPECT_EQ(e.texte, u"1"_qs);
            EXPECT_TRUE(e.souligne && e.gras);
            ++onze;
        }
        if (cellule == 9) {
            EXPECT_EQ(e.texte, u"2"_qs);
            EXPECT_TRUE(e.gras && !e.souligne);
        }
    }
    EXPECT_EQ(onze, 2);
}

TEST(MoisJours, LongueurDesMois) {
    const struct {
        int16_t mois, annee;
        int jours;
    } cas[] = {{2, 2028, 29}, {2, 2026, 28}, {2, 2000, 29}, {2, 2100, 28},
               {4, 2026, 30}, {1, 2026, 31}, {0, 2026, 0},  {13, 2026, 0}};
    for (const auto& c : cas) {
        PageDessinee d(AuMois(Dupont(), c.mois, c.annee));
        const QStringList jours = d.Jours();
        EXPECT_EQ(jours.size(), c.jours) << c.mois << "/" << c.annee;
        if (c.jours > 0) {
            EXPECT_EQ(jours.last(), LibelleJour(c.jours));
        }
    }
}

TEST(MoisJours, NomsLongsSousLEnTete) {
    // On a small screen, names of 50 characters make a header that the essences would run
    // into: the body starts below it.
    const QString cinquante(50, u'W');
    PageDessinee d(Personne(SaisieComplete, {cinquante, cinquante}, 15, 3, 1984), Support::Ecran,
                   640);
    EXPECT_EQ(d.Texte(u"Pour Décembre 2026"_qs)->y1, d.page->geo.yEnTete + 200);
    // A short name leaves the body at the top, beside the header.
    PageDessinee court(Dupont());
    EXPECT_EQ(court.Texte(u"Pour Décembre 2026"_qs)->y1, court.page->geo.hautCorps);
}

TEST(MoisJours, SurPapierSansCommentaires) {
    PageDessinee d(Dupont(), Support::Papier);
    ASSERT_TRUE(d.dessinee);
    EXPECT_FALSE(d.Texte(u"Commentaires :"_qs));
    EXPECT_EQ(d.s.DuGenre(ElementDessine::FinDocument).size(), 1u);
    EXPECT_EQ(d.Texte(u"Pour Décembre 2026"_qs)->x1, d.page->geo.margeGauche);
    EXPECT_EQ(d.Jours().size(), 31);
    // A whole month holds on the sheet.
    EXPECT_LT(d.Texte(u"31: Jour Personnel   "_qs)->y2, d.page->geo.cadreBas);
}

TEST(MoisJours, SansPersonneRienNEstDessine) {
    PageDessinee d(Person{});
    EXPECT_FALSE(d.dessinee);
    EXPECT_EQ(d.dialogues.messages(), QStringList{MessageAucunePersonne});
    EXPECT_TRUE(d.s.elements.empty());
}

TEST(MoisJours, PersonnesDifficiles) {
    for (const Person& p : essai::PersonnesDifficiles()) {
        for (Support sortie : {Support::Ecran, Support::Papier}) {
            for (int pixels : {1280, 640}) {
                if (sortie == Support::Papier && pixels != 1280) continue;
                PageDessinee d(p, sortie, pixels);
                SCOPED_TRACE(NomPersonne(0, p).toStdString() + " " +
                             std::to_string(p.MoisPrevision) + "/" +
                             std::to_string(p.AnneePrevision) + " " + std::to_string(pixels) +
                             (sortie == Support::Papier ? " papier" : ""));
                ASSERT_TRUE(d.dessinee);
                EXPECT_TRUE(d.dialogues.messages().isEmpty());
                // Across, everything stays in the frame; the days of a long month may fall
                // below a small screen picture, which is not scrolled.
                for (const auto& e : d.s.elements) {
                    if (e.genre != ElementDessine::Texte) continue;
                    EXPECT_GE(e.x1, d.page->geo.cadreGauche) << e.texte.toStdString();
                    EXPECT_LE(e.x2, d.page->geo.cadreDroite) << e.texte.toStdString();
                    EXPECT_GE(e.y1, d.page->geo.cadreHaut) << e.texte.toStdString();
                }
                EXPECT_LE(d.Jours().size(), 31);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// zelnum page mois

const QString FichierDupont = QStringLiteral(ZEL_FIXTURES "/persons/dupont.num");

TEST(CommandePageMois, PngEtPdfAvecSesTextes) {
    QTemporaryDir dossier;
    const QString png = dossier.filePath(u"mois.png"_qs);
    const test::Resultat r = ZelnumPage({u"mois"_qs, u"--personne"_qs, FichierDupont, u"--png"_qs,
                                         png, u"--largeur"_qs, u"1920"_qs});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    EXPECT_EQ(QImage(png).width(), 1920);

    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_qs);
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) absent";
    const QString pdf = dossier.filePath(u"mois.pdf"_qs);
    const test::Resultat rp =
        ZelnumPage({u"mois"_qs, u"--personne"_qs, FichierDupont, u"--pdf"_qs, pdf});
    ASSERT_EQ(rp.statut, 0) << rp.erreur.toStdString();
    const QString texte = essai::TexteDuPdf(pdftotext, pdf);
    for (const QString& mot : {u"Pour "_qs, u"Mois Personnel"_qs, u"Essence Mensuelle"_qs,
                               u"01: Jour Personnel"_qs, u"Essence journalière"_qs, u"né(e) le"_qs})
        EXPECT_TRUE(texte.contains(mot)) << mot.toStdString() << "\n" << texte.toStdString();
    EXPECT_FALSE(texte.contains(u"Commentaires"_qs));
}

TEST(CommandePageMois, SecondePersonneRefusee) {
    QTemporaryDir dossier;
    const QString png = dossier.filePath(u"mois.png"_qs);
    const test::Resultat r = ZelnumPage({u"mois"_qs, u"--personne"_qs, FichierDupont,
                                         u"--seconde"_qs, FichierDupont, u"--png"_qs, png});
    EXPECT_EQ(r.statut, 2);
    EXPECT_TRUE(r.erreur.contains(u"--seconde ne s'emploie qu'avec la page union"_qs))
        << r.erreur.toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

}  // namespace
}  // namespace zel
