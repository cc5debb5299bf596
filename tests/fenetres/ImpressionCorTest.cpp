// The second method's printouts: the composed pages through the menu "Impressions" and the
// sheets printed as they look, into PDF files read back with pdftotext; the recording surface
// where the places on the page matter.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

#include "interpretation/impression/ImpressionTexte.h"
#include "second_method/calcul/CorCharte.h"
#include "second_method/feuilles/FeuillesCor.h"
#include "second_method/impression/ImpressionsCor.h"
#include "second_method/impression/ImprimerFeuille.h"
#include "second_method/impression/PagesCor.h"
#include "second_method/ui/CorSaisie.h"
#include "support/BaseFenetres.h"
#include "support/ChartesCor.h"
#include "support/SurfaceEnregistree.h"

namespace zel {
namespace {

// The text of a PDF, one entry per page (pdftotext ends each page with a form feed), the
// columns kept apart as they stand on the page.
QStringList PagesDuPdf(const QString& chemin) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-layout"_qs, u"-enc"_qs, u"UTF-8"_qs, chemin, u"-"_qs});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The blanks of a page's text made single, so that texts read as they were printed.
QString Simple(const QString& texte) {
    return texte.simplified();
}

// "Page size: 841.89 x 595.276 pts (A4)": true when the first page is wider than high.
bool PremierePageEnPaysage(const QString& chemin) {
    QProcess p;
    p.start(u"pdfinfo"_qs, {chemin});
    if (!p.waitForFinished(30000)) return false;
    static const QRegularExpression taille(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_qs);
    const auto m = taille.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
}

// The rows of the excursion table on a page of the PDF: the lines that start with the age
// and hold the 18 columns.
int LignesExcursionDansLaPage(const QString& page) {
    static const QRegularExpression ligne(u"^ *\\d{1,3}( +\\S+){9,} *$"_qs,
                                          QRegularExpression::MultilineOption);
    int n = 0;
    for (auto it = ligne.globalMatch(page); it.hasNext(); it.next()) ++n;
    return n;
}

using test::Charte;

class ImpressionCorTest : public test::BaseFenetres {
  protected:
    ImpressionCorTest() {
        fenetre.aujourdhui = [] { return QDate(2026, 12, 13); };
    }

    void Ouvrir(const QString& prenom2 = {}) {
        fenetre.Montrer();
        const std::pair<const char16_t*, QString> boites[] = {
            {u"SaisieNom", u"DUPONT"_qs}, {u"SaisiePrénomUsuel", u"JEAN"_qs},
            {u"SaisiePrénom1", prenom2},  {u"SaisieJour", u"15"_qs},
            {u"SaisieMois", u"7"_qs},     {u"SaisieAnnéeNaissance", u"1975"_qs}};
        for (const auto& [nom, texte] : boites) {
            Controle<QLineEdit>(&fenetre, QString::fromUtf16(nom))->setText(texte);
        }
    }

    // Runs the menu command with the print dialog answered by a PDF file; the pages printed.
    QStringList Imprimer(const QString& commande, const QString& nomPdf = u"sortie.pdf"_qs) {
        const QString pdf = maison.filePath(nomPdf);
        dialogues.imprimantes.push_back(pdf);
        QAction* a = fenetre.Action(commande);
        EXPECT_NE(a, nullptr) << commande.toStdString();
        if (a != nullptr) a->trigger();
        return PagesDuPdf(pdf);
    }

    CorSaisie fenetre{ctx};
};

TEST_F(ImpressionCorTest, ExcursionIntegraleSurDeuxPagesDe51Et49Lignes) {
    Ouvrir();
    const QStringList pages = Imprimer(u"TabEx"_qs);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'|').toStdString();
    const CorCharte& c = fenetre.Charte();
    for (const QString& page : pages) {
        // The header is printed again on the second page.
        EXPECT_TRUE(Simple(page).contains(u"Table de l'excursion de : JEAN DUPONT"_qs));
        EXPECT_TRUE(Simple(page).contains(u"AGE PU P2 P3 P4 P5 P6 N TOT ESS AP AU TRT MAGE"_qs));
        EXPECT_TRUE(page.contains(u"Vos commentaires"_qs));
        EXPECT_TRUE(page.contains(u"13/12/2026"_qs)) << page.toStdString();
    }
    EXPECT_EQ(LignesExcursionDansLaPage(pages[0]), 51);
    EXPECT_EQ(LignesExcursionDansLaPage(pages[1]), 49);
    // The first and last rows of each page, all their columns, as the engine wrote them.
    const auto ligne = [&](int i) { return c.excursion.texteLignes.at(i); };
    EXPECT_TRUE(Simple(pages[0]).contains(Simple(ligne(0)))) << ligne(0).toStdString();
    EXPECT_TRUE(Simple(pages[0]).contains(Simple(ligne(50))));
    EXPECT_TRUE(Simple(pages[1]).contains(Simple(ligne(51))));
    EXPECT_TRUE(Simple(pages[1]).contains(Simple(ligne(99))));
    EXPECT_FALSE(Simple(pages[0]).contains(Simple(ligne(51))));
}

TEST_F(ImpressionCorTest, JeunesseEtMaturiteSurUnePageChacune) {
    Ouvrir();
    EXPECT_EQ(LignesExcursionDansLaPage(Imprimer(u"TabExj"_qs, u"j.pdf"_qs).value(0)), 51);
    EXPECT_EQ(Imprimer(u"TabExj"_qs, u"j2.pdf"_qs).size(), 1);
    const QStringList maturite = Imprimer(u"TabExM"_qs, u"m.pdf"_qs);
    ASSERT_EQ(maturite.size(), 1);
    EXPECT_EQ(LignesExcursionDansLaPage(maturite[0]), 49);

    // Each row on its line, 0.4 cm below the one before, the table from 3.5 cm down.
    const struct {
        PlageExcursion plage;
        std::vector<int> lignesParPage;
    } cas[] = {
        {ExcursionIntegrale, {51, 49}}, {ExcursionJeunesse, {51}}, {ExcursionMaturite, {49}}};
    for (const auto& [plage, attendu] : cas) {
        SurfaceEnregistree s;
        PagesExcursion(s, fenetre.Charte(), {u"13/12/2026"_qs, 2026}, plage);
        std::vector<int> lignes(static_cast<size_t>(s.page));
        for (const ElementDessine& e : s.elements) {
            if (e.genre != ElementDessine::Texte || std::abs(e.x1 - 1.1 * TwipsParCm) > 0.5)
                continue;
            EXPECT_NEAR(std::fmod(e.y1 - 3.5 * TwipsParCm + 0.01, 0.4 * TwipsParCm), 0, 0.1);
            ++lignes[static_cast<size_t>(e.page - 1)];
        }
        EXPECT_EQ(lignes, attendu) << plage.premiere;
    }
}

TEST_F(ImpressionCorTest, CaracteristiquesVosNotesSansAutrePrenom) {
    Ouvrir();
    QStringList pages = Imprimer(u"PrintCarac"_qs);
    ASSERT_EQ(pages.size(), 1);
    QString page = Simple(pages[0]);
    for (const QString& texte :
         {u"Charte Numérologique de : JEAN DUPONT"_qs, u"VOS NOM ET PRENOM USUEL"_qs,
          u"Les voyelles du Nom :"_qs, u"Les consonnes du prénom usuel :"_qs, u"NOMBRE ACTIF :"_qs,
          u"DEFI DE REALISATION :"_qs, u"VOTRE DATE DE NAISSANCE : 15 / 7 / 1975"_qs,
          u"CHEMIN DE VIE : "_qs + QString::number(fenetre.Charte().CV),
          u"NOMBRE DE CROISSANCE :"_qs, u"VOS GRILLES D'INCLUSION"_qs,
          u"NOM + ENSEMBLE DES PRENOMS"_qs, u"PLANS D'EXPRESSION"_qs, u"EMOTIONNEL"_qs,
          u"VOS NOTES :"_qs}) {
        EXPECT_TRUE(page.contains(texte)) << texte.toStdString() << "\n" << page.toStdString();
    }
    EXPECT_FALSE(page.contains(u"VOS AUTRES PRENOMS"_qs));
    EXPECT_FALSE(page.contains(u"L'ELAN SPIRITUEL"_qs));

    // With a further first name the band holds the first names and the totals over them.
    Controle<QLineEdit>(&fenetre, u"SaisiePrénom1"_qs)->setText(u"MARIE"_qs);
    fenetre.Calculer();
    pages = Imprimer(u"PrintCarac"_qs, u"marie.pdf"_qs);
    ASSERT_EQ(pages.size(), 1);
    page = Simple(pages[0]);
    for (const QString& texte :
         {u"VOS AUTRES PRENOMS : MARIE"_qs, u"L'ELAN SPIRITUEL"_qs, u"L'EXPRESSION"_qs,
          u"LE MOI INTIME"_qs, u"1ère réduction :"_qs, u"2ème réduction :"_qs}) {
        EXPECT_TRUE(page.contains(texte)) << texte.toStdString();
    }
    EXPECT_FALSE(page.contains(u"VOS NOTES"_qs));
}

TEST_F(ImpressionCorTest, CaracteristiquesAuxPlacesEnCentimetres) {
    const CorCharte c = Charte(u"DUPONT"_qs, u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs);
    ASSERT_TRUE(c.reussi());
    SurfaceEnregistree s;
    PageCaracteristiques(s, c, {u"13/12/2026"_qs, 2026});
    const struct {
        QString texte;
        double x, y;
        bool gras;
    } places[] = {
        {u"Charte Numérologique de :  JEAN  DUPONT"_qs, 2.0, 1.5, true},
        {u"13/12/2026"_qs, 18.0, 0.5, false},
        {u"VOS NOM ET PRENOM USUEL"_qs, 0.8, 2.6, true},
        {u"NOMBRE ACTIF  :"_qs, 0.8, 6.1, false},
        {u"   ("_qs + QString::number(c.NombreActif) + u')', 7.5, 6.1, false},
        {u"PIERRE ANGULAIRE : "_qs, 12.4, 6.1, false},
        {u"   ("_qs + c.StrInitialePu + u')', 16.6, 6.1, true},
        {u"NOMBRE DE REALISATION  :"_qs, 0.8, 8.7, false},
        {u"   ("_qs + QString::number(c.NombreRealisationNonRed) + u')', 10.6, 8.7, false},
        {u"VOTRE DATE DE NAISSANCE : 15 / 7 / 1975"_qs, 0.8, 9.8, false},
        {u"CHEMIN DE VIE : "_qs + QString::number(c.CV), 5.5, 12.7, true},
        {u"Premier Défi mineur: "_qs, 12.4, 11.1, false},
        {u"VOS GRILLES D'INCLUSION"_qs, 0.8, 14.0, false},
        {u"VOS NOTES  :  "_qs, 0.8, 24.0, false},
    };
    for (const auto& [texte, x, y, gras] : places) {
        const ElementDessine* e = s.Trouver(texte);
        ASSERT_NE(e, nullptr) << texte.toStdString();
        EXPECT_NEAR(e->x1 / TwipsParCm, x, 1e-9) << texte.toStdString();
        EXPECT_NEAR(e->y1 / TwipsParCm, y, 1e-9) << texte.toStdString();
        EXPECT_EQ(e->gras, gras) << texte.toStdString();
        EXPECT_EQ(e->police, u"Times New Roman"_qs);
    }
    // The reduced values stand on grey squares from their x and y.
    int carres = 0;
    for (const ElementDessine* r : s.DuGenre(ElementDessine::Rectangle)) {
        if (r->rempli && std::abs(r->x1 / TwipsParCm - 9.7) < 1e-9) ++carres;
    }
    EXPECT_EQ(carres, 5 + 2);  // the five key numbers, the usual first name's two totals
    // No further first name: the lower band holds no totals.
    EXPECT_EQ(s.Trouver(u"1ère réduction  :"_qs), nullptr);
}

TEST_F(ImpressionCorTest, GraphiqueDeLAnneeEtAnneeDesignee) {
    Ouvrir();
    QStringList pages = Imprimer(u"editGraph"_qs);
    ASSERT_EQ(pages.size(), 1);
    QString page = Simple(pages[0]);
    for (const QString& texte :
         {u"Graphique de l'année : 2026 pour JEAN DUPONT"_qs, u"GRAPHIQUE DE L'ANNEE : 2025"_qs,
          u"GRAPHIQUE DE L'ANNEE : 2026"_qs, u"GRAPHIQUE DE L'ANNEE : 2027"_qs, u"CYCLES:"_qs,
          u"JAN FEV MAR AVR MAI JUN JUL AOU SEP OCT NOV DEC"_qs, u"APO"_qs}) {
        EXPECT_TRUE(page.contains(texte)) << texte.toStdString() << "\n" << page.toStdString();
    }
    EXPECT_EQ(LignesExcursionDansLaPage(pages[0]), 3);

    // The designated year: from the birth year to 120 years later; an empty or zero answer
    // does nothing.
    const QString refus = u"L'année doit être comprise entre 1975 et 2095"_qs;
    const struct {
        QString reponse;
        QStringList messages;
        bool imprime;
    } cas[] = {{u"2096"_qs, {refus}, false}, {u"1974"_qs, {refus}, false}, {u"0"_qs, {}, false},
               {QString(), {}, false},       {u"2095"_qs, {}, true},       {u" 1975"_qs, {}, true}};
    for (const auto& [reponse, messages, imprime] : cas) {
        dialogues.affiches.clear();
        dialogues.saisies.push_back(reponse);
        const QString pdf = maison.filePath(u"designe.pdf"_qs);
        QFile::remove(pdf);
        dialogues.imprimantes = {pdf};
        fenetre.Action(u"editGraphDésigné"_qs)->trigger();
        ASSERT_FALSE(dialogues.affiches.empty());
        EXPECT_EQ(dialogues.affiches[0].genre, u"saisie"_qs);
        EXPECT_EQ(dialogues.affiches[0].texte, InviteAnneeGraphique);
        EXPECT_EQ(dialogues.messages(), messages) << reponse.toStdString();
        EXPECT_EQ(QFile::exists(pdf), imprime) << reponse.toStdString();
        if (imprime) {
            EXPECT_TRUE(Simple(PagesDuPdf(pdf).value(0))
                            .contains(u"Graphique de l'année : "_qs + reponse.trimmed()));
        }
    }
}

TEST_F(ImpressionCorTest, CycleDeDecembreA18Virgule4) {
    // Born in December: the first cycle of every block starts in December.
    const CorCharte c = Charte(u"DUPONT"_qs, u"JEAN"_qs, u"3"_qs, u"12"_qs, u"1980"_qs);
    ASSERT_TRUE(c.reussi());
    SurfaceEnregistree s;
    PageGraphique(s, c, {u"13/12/2026"_qs, 2026}, 2026);
    for (int bloc = 0; bloc < 3; ++bloc) {
        const double y = (6.8 + 7.0 * bloc) * TwipsParCm;
        int trouves = 0;
        for (const ElementDessine& e : s.elements) {
            if (e.genre == ElementDessine::Texte && std::abs(e.y1 - y) < 0.5 &&
                std::abs(e.x1 - 18.4 * TwipsParCm) < 0.5) {
                ++trouves;
            }
        }
        EXPECT_EQ(trouves, 1) << bloc;
    }
    EXPECT_DOUBLE_EQ(XCycleGraphique(1), 2.75);
    EXPECT_DOUBLE_EQ(XCycleGraphique(11), 17.75);
}

TEST_F(ImpressionCorTest, CharteCompleteEnUnDocument) {
    Ouvrir(u"MARIE"_qs);
    const QStringList pages = Imprimer(u"EditCharte"_qs);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(Simple(pages[0]).contains(u"Charte Numérologique de : JEAN DUPONT"_qs));
    EXPECT_TRUE(pages[0].contains(u"VOS AUTRES PRENOMS"_qs));
    EXPECT_EQ(LignesExcursionDansLaPage(pages[1]), 51);
    EXPECT_EQ(LignesExcursionDansLaPage(pages[2]), 49);
    EXPECT_TRUE(Simple(pages[3]).contains(u"Graphique de l'année : 2026 pour"_qs));

    // Its first page stands a little higher and further left than the page printed alone.
    SurfaceEnregistree seule, complete;
    PageCaracteristiques(seule, fenetre.Charte(), {u"x"_qs, 2026});
    PagesCharteComplete(complete, fenetre.Charte(), {u"x"_qs, 2026});
    const auto x = [](const SurfaceEnregistree& s) {
        for (const ElementDessine& e : s.elements) {
            if (e.texte.startsWith(u"Charte Numérologique de :"_qs)) return e.x1 / TwipsParCm;
        }
        return -1.0;
    };
    EXPECT_NEAR(x(seule), 2.0, 1e-9);
    EXPECT_NEAR(x(complete), 1.8, 1e-9);
}

// The heading of the names stands above the frame's top line, on the page printed alone and on
// the complete chart's first page, where the frame starts higher. Lines as high as 14-point
// type: the heading at its place of 2.6 cm would reach below 3 cm.
TEST_F(ImpressionCorTest, LeCadreNeCoupePasLeTitreDesNoms) {
    Ouvrir();
    ASSERT_TRUE(fenetre.Calculer());
    const double hauteurLigne = 0.564 * TwipsParCm;
    for (const bool complete : {false, true}) {
        SurfaceEnregistree s({}, 100, hauteurLigne);
        if (complete) {
            PagesCharteComplete(s, fenetre.Charte(), {u"x"_qs, 2026});
        } else {
            PageCaracteristiques(s, fenetre.Charte(), {u"x"_qs, 2026});
        }
        const ElementDessine* titre = s.Trouver(u"VOS NOM ET PRENOM USUEL"_qs);
        ASSERT_NE(titre, nullptr);
        const double hautCadre = (complete ? 3.0 : 3.2) * TwipsParCm;
        bool ligneDuCadre = false;
        for (const ElementDessine* t : s.DuGenre(ElementDessine::Trait)) {
            if (t->page == 1 && t->y1 == t->y2 && std::abs(t->y1 - hautCadre) < 1e-6)
                ligneDuCadre = true;
        }
        EXPECT_TRUE(ligneDuCadre) << complete;
        EXPECT_LT(titre->y1 + hauteurLigne, hautCadre) << complete;
        // And below the chart's title.
        const ElementDessine* charte = nullptr;
        for (const ElementDessine& e : s.elements) {
            if (e.texte.startsWith(u"Charte Numérologique de :"_qs)) charte = &e;
        }
        ASSERT_NE(charte, nullptr);
        EXPECT_GT(titre->y1, charte->y1 + hauteurLigne) << complete;
    }
}

// The single characters printed in a part of page 1 (cm), top to bottom, left to right.
std::vector<const ElementDessine*> Caracteres(const SurfaceEnregistree& s, double x1, double x2,
                                              double y1, double y2) {
    std::vector<const ElementDessine*> r;
    for (const ElementDessine& e : s.elements) {
        const double x = e.x1 / TwipsParCm, y = e.y1 / TwipsParCm;
        if (e.genre == ElementDessine::Texte && e.page == 1 && e.texte.size() == 1 &&
            e.texte != u" "_qs && x >= x1 && x < x2 && y >= y1 && y < y2)
            r.push_back(&e);
    }
    std::stable_sort(r.begin(), r.end(), [](const ElementDessine* a, const ElementDessine* b) {
        return a->y1 != b->y1 ? a->y1 < b->y1 : a->x1 < b->x1;
    });
    return r;
}

// The letters of long names on the general characteristics: every one printed, none over its
// neighbour, each digit under its letter, all before the reduced total; a short name keeps
// one row in 11 points.
TEST_F(ImpressionCorTest, NomsLongsEnEntierChaqueChiffreSousSaLettre) {
    const QString longs[] = {u"DE LA ROCHEFOUCAULD-MONTMORENCY-LAVAL"_qs,
                             u"DE LA ROCHEFOUCAULD-MONTMORENCY-LAVAL-SAINTE-CROIX"_qs,
                             QString(50, u'B'), u"DUPONT"_qs};
    for (const QString& nom : longs) {
        const CorCharte c = Charte(nom, u"MARIE-ANTOINETTE"_qs, u"2"_qs, u"11"_qs, u"1755"_qs);
        ASSERT_TRUE(c.reussi());
        // Characters half as wide as the recording surface's usual ones: about those of the
        // smallest type the letters may take.
        SurfaceEnregistree s({}, 50, 200);
        PageCaracteristiques(s, c, {u"x"_qs, 2026});
        const double largeur = 50 / TwipsParCm;
        struct Bande {
            const CorResultatNom& r;
            bool voyelles;
            double x1, x2, y1, y2;
        };
        const Bande bandes[] = {
            {c.nom(NomN), true, 10.7, 18.9, 3.3, 4.15},
            {c.nom(NomN), false, 10.7, 18.9, 4.8, 5.75},
            {c.nom(NomPU), true, 0.8, 9.7, 3.3, 4.15},
            {c.nom(NomPU), false, 0.8, 9.7, 4.8, 5.75},
        };
        for (const Bande& b : bandes) {
            const QString lettres = b.voyelles ? b.r.voyelles : b.r.consonnes;
            const QString chiffres = b.voyelles ? b.r.chiffresVoyelles : b.r.chiffresConsonnes;
            QString lues, chiffresLus;
            std::vector<const ElementDessine*> l, d;
            for (const ElementDessine* e : Caracteres(s, b.x1, b.x2, b.y1, b.y2)) {
                // The digits stand below the letters of their row, in a smaller type.
                const bool chiffre = e->texte[0].isDigit() && !lettres.contains(e->texte);
                (chiffre ? d : l).push_back(e);
            }
            for (const ElementDessine* e : l) lues += e->texte;
            for (const ElementDessine* e : d) chiffresLus += e->texte;
            // Hyphens have no digit under them.
            std::erase_if(l, [](const ElementDessine* e) { return !e->texte[0].isLetter(); });
            const std::string quoi =
                (nom + (b.voyelles ? u" voyelles"_qs : u" consonnes"_qs)).toStdString();
            // Blanks are cells too: compare without them.
            EXPECT_EQ(lues, QString(lettres).remove(u' ')) << quoi;
            EXPECT_EQ(chiffresLus, QString(chiffres).remove(u' ')) << quoi;
            ASSERT_EQ(l.size(), d.size()) << quoi;
            for (size_t i = 0; i < l.size(); ++i) {
                EXPECT_NEAR(l[i]->x1, d[i]->x1, 1e-6) << quoi << i;
                EXPECT_GT(d[i]->y1, l[i]->y1) << quoi << i;
                if (i > 0 && l[i]->y1 == l[i - 1]->y1) {
                    EXPECT_GE((l[i]->x1 - l[i - 1]->x1) / TwipsParCm, largeur - 1e-9) << quoi << i;
                }
                EXPECT_LE(l[i]->x1 / TwipsParCm + largeur, b.x2) << quoi << i;
            }
            if (nom == u"DUPONT"_qs && b.r.nom == nom) {
                ASSERT_FALSE(l.empty());
                EXPECT_EQ(l.front()->taille, 11) << quoi;
                EXPECT_EQ(l.front()->y1, l.back()->y1) << quoi;  // one row
            }
        }
    }
}

TEST_F(ImpressionCorTest, AnnulerNImprimeRienEtGardeLaCharte) {
    Ouvrir();
    fenetre.Calculer();
    const QString avant = fenetre.Charte().excursion.texteLignes.join(u'\n');
    for (const QString& commande : {u"PrintCarac"_qs, u"TabEx"_qs, u"TabExj"_qs, u"TabExM"_qs,
                                    u"editGraph"_qs, u"EditCharte"_qs}) {
        dialogues.affiches.clear();
        dialogues.imprimantes = {std::nullopt};
        fenetre.Action(commande)->trigger();
        ASSERT_EQ(dialogues.affiches.size(), 1u) << commande.toStdString();
        EXPECT_EQ(dialogues.affiches[0].genre, u"imprimante"_qs);
        EXPECT_TRUE(ctx.Annule);
    }
    EXPECT_TRUE(QDir(maison.path()).entryList({u"*.pdf"_qs}, QDir::Files).isEmpty());
    EXPECT_TRUE(fenetre.CalculEffectue());
    EXPECT_EQ(fenetre.Charte().excursion.texteLignes.join(u'\n'), avant);
}

TEST_F(ImpressionCorTest, ImprimanteQuiNeSOuvrePas) {
    Ouvrir();
    // A PDF in a folder that does not exist cannot be opened.
    dialogues.imprimantes = {maison.filePath(u"absent/sortie.pdf"_qs)};
    fenetre.Action(u"PrintCarac"_qs)->trigger();
    EXPECT_EQ(dialogues.messages(),
              QStringList{u"L'imprimante n'a pas pu être ouverte : rien n'a été imprimé."_qs});
    EXPECT_TRUE(ctx.Annule);
}

TEST_F(ImpressionCorTest, FeuillesImpriméesCommeALEcran) {
    // The program folder has the logo of the bands.
    QFile::copy(QStringLiteral(ZEL_BIN) + u"/CorLogo2.bmp"_qs,
                ctx.dossiers.DossierProgramme + u"CorLogo2.bmp"_qs);
    Ouvrir();
    fenetre.Action(u"NombresClésPrincipaux"_qs)->trigger();
    FenetreFeuille& carac = fenetre.Feuilles().Feuille(FeuilleCor::CaracGene);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&carac));
    const QString pdf = maison.filePath(u"carac.pdf"_qs);
    dialogues.imprimantes.push_back(pdf);
    QTest::mouseClick(carac.Impression(), Qt::LeftButton);
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'|').toStdString();
    QStringList pages = PagesDuPdf(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = Simple(pages[0]);
    // The band's title, then the sheet's labels and values as they show.
    EXPECT_TRUE(page.contains(carac.windowTitle())) << page.toStdString();
    EXPECT_TRUE(page.contains(Simple(Controle<QLabel>(&carac, u"EtiqCharte"_qs)->text())));
    EXPECT_TRUE(page.contains(u"DUPONT"_qs));
    EXPECT_FALSE(page.contains(u"Impression de la feuille"_qs));
    EXPECT_FALSE(page.contains(u"Retour"_qs));
    EXPECT_FALSE(PremierePageEnPaysage(pdf));
    EXPECT_TRUE(carac.Retour()->isVisible());

    // The detailed analysis is printed in landscape.
    fenetre.Action(u"AnalyseDétailléePrénoms"_qs)->trigger();
    FenetreFeuille& analyse = fenetre.Feuilles().Feuille(FeuilleCor::AnalyseDetaillee);
    const QString pdfAnalyse = maison.filePath(u"analyse.pdf"_qs);
    dialogues.imprimantes.push_back(pdfAnalyse);
    QTest::mouseClick(analyse.Impression(), Qt::LeftButton);
    ASSERT_EQ(PagesDuPdf(pdfAnalyse).size(), 1);
    EXPECT_TRUE(PremierePageEnPaysage(pdfAnalyse));

    // The input window's own print button: its boxes and labels.
    const QString pdfSaisie = maison.filePath(u"saisie.pdf"_qs);
    dialogues.imprimantes.push_back(pdfSaisie);
    QTest::mouseClick(Controle<QPushButton>(&fenetre, u"BoutonImpressionIdentité"_qs),
                      Qt::LeftButton);
    pages = PagesDuPdf(pdfSaisie);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(Simple(pages[0]).contains(u"COORDONNEES DE LA PERSONNE ETUDIEE :"_qs));
    EXPECT_TRUE(pages[0].contains(u"DUPONT"_qs));
    EXPECT_FALSE(pages[0].contains(u"Calculer"_qs));
}

// While the input window is printed without its three buttons, the layout may run (the print
// dialog lets events through): the study-date button between them stays where it stands.
TEST_F(ImpressionCorTest, LaSaisieImprimeeGardeSesControlesEnPlace) {
    Ouvrir();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    auto* date = Controle<QPushButton>(&fenetre, u"CmdDateEtude"_qs);
    auto* calcul = Controle<QPushButton>(&fenetre, u"Calcul"_qs);
    const QRect avant = date->geometry();
    QRect pendant;
    bool cache = false;
    fenetre.branchements.imprimerFeuille = [&](QWidget&, const QString&) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        pendant = date->geometry();
        cache = !calcul->isVisible();
    };
    QTest::mouseClick(Controle<QPushButton>(&fenetre, u"BoutonImpressionIdentité"_qs),
                      Qt::LeftButton);
    EXPECT_TRUE(cache);
    EXPECT_EQ(pendant, avant);
    EXPECT_TRUE(calcul->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(date->geometry(), avant);
}

TEST_F(ImpressionCorTest, FeuilleALEchelleDuCadre) {
    // A window 1000 pixels wide, its controls from its top left corner: a label, a button whose
    // caption must be split, a line and a list of 100 items scrolled down to item 30.
    QWidget w;
    w.setFixedSize(1000, 600);
    // A line across the top: the controls cover the whole width.
    auto* trait = new QFrame(&w);
    trait->setFrameShape(QFrame::HLine);
    trait->setGeometry(0, 0, 1000, 4);
    auto* l = new QLabel(u"ABC"_qs, &w);
    l->setGeometry(100, 50, 200, 30);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f(u"Arial"_qs);
    f.setPointSizeF(10);
    l->setFont(f);
    auto* b = new QPushButton(u"Deux mots"_qs, &w);
    b->setGeometry(400, 50, 20, 60);
    auto* liste = new QListWidget(&w);
    liste->setGeometry(100, 200, 300, 200);
    for (int i = 0; i < 100; ++i) liste->addItem(u"élément "_qs + QString::number(i));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    liste->scrollToItem(liste->item(30), QAbstractItemView::PositionAtTop);

    SurfaceEnregistree s({11906, 16838, 200, 300, false, 600});
    Impression impression(s);
    DessinerFeuille(impression, w, u"Titre"_qs);
    const CadrePage& c = impression.cadre;
    EXPECT_DOUBLE_EQ(c.bordGauche, 1800);
    EXPECT_DOUBLE_EQ(c.bordHaut, 2200);
    EXPECT_DOUBLE_EQ(c.bordDroit, 11906 - 200 - 1000);
    EXPECT_DOUBLE_EQ(c.hautBandeau, 440);  // 0.2 x the top, below which the offset lies
    const double k = (c.bordDroit - c.bordGauche) / (1000 * TwipsParPouce / w.logicalDpiX());
    const double pixel = (c.bordDroit - c.bordGauche) / 1000;

    const ElementDessine* abc = s.Trouver(u"ABC"_qs);
    ASSERT_NE(abc, nullptr);
    EXPECT_NEAR(abc->x1, c.bordGauche + 100 * pixel + 0.2 * abc->taille * 20, 1e-6);
    EXPECT_NEAR(abc->y1, c.bordHaut + 50 * pixel + 0.2 * abc->taille * 20, 1e-6);
    EXPECT_NEAR(abc->taille, 10 * k, 1e-9);
    // The caption wider than the button: two lines at a quarter and three quarters.
    const ElementDessine* deux = s.Trouver(u"Deux"_qs);
    const ElementDessine* mots = s.Trouver(u"mots"_qs);
    ASSERT_TRUE(deux && mots);
    EXPECT_NEAR(mots->y1 - deux->y1, 30 * pixel, 1e-6);
    // At most 60 items, from the first in view.
    EXPECT_NE(s.Trouver(u"élément 30"_qs), nullptr);
    EXPECT_NE(s.Trouver(u"élément 89"_qs), nullptr);
    EXPECT_EQ(s.Trouver(u"élément 29"_qs), nullptr);
    EXPECT_EQ(s.Trouver(u"élément 90"_qs), nullptr);
    // The title in the band, the frame around everything, three times the line thickness.
    EXPECT_NE(s.Trouver(u"Titre"_qs), nullptr);
    const auto rectangles = s.DuGenre(ElementDessine::Rectangle);
    ASSERT_FALSE(rectangles.empty());
    const ElementDessine* cadre = rectangles.back();
    EXPECT_DOUBLE_EQ(cadre->x1, c.bordGauche);
    EXPECT_DOUBLE_EQ(cadre->y1, c.bordHaut);
    EXPECT_DOUBLE_EQ(cadre->x2, c.bordDroit);
    EXPECT_EQ(cadre->epaisseur, 18);
}

// A list as wide as the window (the excursion table, the personal days): its outline, a little
// wider than the list, stops inside the page frame.
TEST_F(ImpressionCorTest, LeContourDesListesResteDansLeCadre) {
    QWidget w;
    w.setFixedSize(800, 500);
    auto* liste = new QListWidget(&w);
    liste->setGeometry(0, 0, 800, 400);
    for (int i = 0; i < 10; ++i) liste->addItem(u"ligne "_qs + QString::number(i));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    SurfaceEnregistree s;
    Impression impression(s);
    DessinerFeuille(impression, w, u"Titre"_qs);
    const auto rectangles = s.DuGenre(ElementDessine::Rectangle);
    ASSERT_GE(rectangles.size(), 2u);
    const ElementDessine* cadre = rectangles.back();
    for (size_t i = 0; i + 1 < rectangles.size(); ++i) {
        EXPECT_LT(rectangles[i]->x2, cadre->x2) << i;
        EXPECT_GE(rectangles[i]->x1, cadre->x1) << i;
    }
}

}  // namespace
}  // namespace zel
