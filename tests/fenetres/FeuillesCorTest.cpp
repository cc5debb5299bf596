/*
 * Tests the result sheets that FeuillesCor builds from a computed numerology chart. Each test
 * fills or shows sheets with a chart and then reads their controls by object name, comparing them
 * with literal values or with the engine's own output. Through the fixture's context and input
 * window, the tests also cover printing through a plugged-in callback, hiding, colour schemes
 * saved to the preferences, the excursion list's double-click, year stepping on the periodicity
 * sheet and the refusal of personal days before the birth. Sheets are created on demand by
 * `Feuille` and persist across calls within a test, so later checks can see earlier state.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "core/Reductions.h"
#include "persons/FichiersPersonne.h"
#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorGraphique.h"
#include "second_method/calcul/CorGrilles.h"
#include "second_method/calcul/CorOutils.h"
#include "second_method/feuilles/Feuilles.h"
#include "second_method/feuilles/FeuillesCor.h"
#include "second_method/feuilles/Teintes.h"
#include "support/BaseFenetres.h"
#include "support/ChartesCor.h"

namespace zel {
namespace {

using test::Charte;

// Reads the colour the widget's palette assigns to its background role, which is what a colour
// scheme sets, rather than what is painted on screen.
QColor Fond(const QWidget* w) {
    return w->palette().color(w->backgroundRole());
}

// Owns one set of sheets tied to the base fixture's context and to a parentless input window, plus
// the DUPONT JEAN chart that most tests fill the sheets with.
class FeuillesCorTest : public test::BaseFenetres {
  protected:
    FeuillesCorTest() {
        // The input window stands for CorSaisie: a label in the design colour of its own.
        saisie.setObjectName(u"CorSaisie"_qs);
        auto* etiquette = new QLabel(u"7"_qs, &saisie);
        etiquette->setObjectName(u"TotVoyNomRed"_qs);
        // A label of the input window coloured as designed lets the colour-scheme test check that
        // the input window's labels switch schemes along with the sheets.
        ColorerCommeDessin(*etiquette);
        Person& p = ctx.Personnes[0];
        // The forecast date of 1 March 2024 is the study period. The personal-days sheet shows
        // March 2024, the year graph is centred on 2024, and the periodicity sheet opens on 2023.
        p.JourPrevision = 1, p.MoisPrevision = 3, p.AnneePrevision = 2024;
    }

    // Turns any control into comparable text: a label gives its text, and a list gives its row
    // count as a number. Any other kind gives "?", so a control of an unexpected type fails the
    // comparison instead of matching.
    QString Texte(FeuilleCor f, const QString& controle) {
        QWidget* w = Controle(&feuilles.Feuille(f), controle);
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* liste = qobject_cast<QListWidget*>(w)) {
            return QString::number(liste->count());
        }
        return u"?"_qs;
    }

    // Declared before `feuilles` so that it is built first and destroyed last; the sheets receive
    // its address at construction.
    QWidget saisie;
    FeuillesCor feuilles{ctx, &saisie};
    // DUPONT, JEAN (and MARIE), born 15 July 1975: the worked chart.
    const CorCharte charte =
        Charte(u"DUPONT"_qs, u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs, u"MARIE"_qs);
};

// One row of the big comparison table: the sheet, the control's object name and the text that
// control must show.
struct Attendu {
    FeuilleCor feuille;
    QString controle;
    QString texte;
};

// Rows with literal texts pin down the chart's worked values. Rows built from `c`, `pu`, `n`, `g`,
// `jalons` or `analyse` only check that each control shows the matching engine value unchanged.
TEST_F(FeuillesCorTest, ChaqueFeuilleMontreLesValeursDuMoteur) {
    ASSERT_TRUE(charte.reussi());
    const CorCharte& c = charte;
    const CorResultatNom& pu = c.nom(NomPU);
    const CorResultatNom& n = c.nom(NomN);
    // The graph is prepared for 2024; its `annees[0..2]` are 2023, 2024 and 2025, matching
    // `GraphAnnée1` and `GraphAnnée3`.
    const CorGraphiqueAnnuel g = PreparerGraphique(c, 2024);
    // Milestones of the 15 July birthday in 2023, the year before the study year, which is the
    // year the periodicity sheet opens on.
    const auto jalons = CalculerJalons(15, 7, 2023);
    ASSERT_TRUE(jalons.has_value());
    const CorJoursPersonnels jours = JoursPersonnels(c, 3, 2024);
    // Six first-name slots, with only the first two given; the P1 controls are checked against
    // `analyse[1]`, MARIE, and the empty slots must show empty names and zero counts.
    const auto analyse = AnalyseDetaillee({u"JEAN"_qs, u"MARIE"_qs, {}, {}, {}, {}});
    using F = FeuilleCor;
    // Worked letter values, in the same scale as the JEAN comment below: DUPONT's vowels U 3 and O
    // 6 give "36", totalling 9. Its consonants D 4, P 7, N 5 and T 2 give "4752", totalling
    // 4+7+5+2 = 18, shown as " ( 18 )".
    const std::vector<Attendu> table = {
        // General characteristics.
        {F::CaracGene, u"EtiqCharte"_qs,
         u"Charte numérologique, nombres-clés de : JEAN  DUPONT"_qs},
        {F::CaracGene, u"AffPrénomU"_qs, u"JEAN"_qs},
        {F::CaracGene, u"AffNom"_qs, u"DUPONT"_qs},
        {F::CaracGene, u"AffVoyNom"_qs, u"UO"_qs},
        {F::CaracGene, u"AffConsNom"_qs, u"DPNT"_qs},
        {F::CaracGene, u"AffValVoyNOM"_qs, u"36"_qs},
        {F::CaracGene, u"AffValConsNom"_qs, u"4752"_qs},
        {F::CaracGene, u"AffVoyPU"_qs, u"EA"_qs},
        {F::CaracGene, u"AffValConsPU"_qs, pu.chiffresConsonnes},
        {F::CaracGene, u"AffTotConsNom"_qs, u" ( 18 )"_qs},
        {F::CaracGene, u"AffTotVoyPU"_qs, ChaineEntreParentheses(pu.totalVoyelles)},
        {F::CaracGene, u"AffTotVoyRedNom"_qs, u"9"_qs},
        {F::CaracGene, u"AfftotVoyRedPU"_qs, ValeurToStr(pu.totalVoyellesRed)},
        {F::CaracGene, u"AffTotConsRedNom"_qs, ValeurToStr(n.totalConsonnesRed)},
        {F::CaracGene, u"AffjourdeNaissance"_qs, u"15"_qs},
        {F::CaracGene, u"Aff2MoisNaissance"_qs, u"7"_qs},
        {F::CaracGene, u"Aff2AnnéeNaissance"_qs, u"1975"_qs},
        {F::CaracGene, u"AffTotalDate"_qs, ValeurToStr(c.TotalDate)},
        {F::CaracGene, u"AffTotalDateRed"_qs, ValeurToStr(c.ValSommeDatNRed)},
        {F::CaracGene, u"AffTotalJM"_qs, ValeurToStr(c.TotalJM)},
        {F::CaracGene, u"AffTotJMRed"_qs, ValeurToStr(c.TotalRedJM)},
        {F::CaracGene, u"AffAnnéeRed"_qs, ValeurToStr(c.TotalRedAA)},
        {F::CaracGene, u"AffAnnée2Red"_qs, ValeurToStr(c.TotalRed2AA)},
        {F::CaracGene, u"AffCV"_qs, ValeurToStr(c.CV)},
        {F::CaracGene, u"AffKhCV"_qs, c.KhCV},
        {F::CaracGene, u"DetailsCV1"_qs, c.DetailsCV1},
        {F::CaracGene, u"DetailsCV2"_qs, c.DetailsCV2},
        {F::CaracGene, u"AffTotNA"_qs, ChaineReduction(c.NombreActif)},
        {F::CaracGene, u"AffTotHRed"_qs, ValeurToStr(c.NombreHereditaireRed)},
        {F::CaracGene, u"AffNI"_qs, ChaineReduction(c.NombreIntimeNonRed)},
        {F::CaracGene, u"AffKhNI"_qs, c.KhNI},
        {F::CaracGene, u"AffNombreExpression"_qs, ChaineReduction(c.NombreExpressionNonRed)},
        {F::CaracGene, u"AffTotExpRed"_qs, ValeurToStr(c.NombreExpression)},
        {F::CaracGene, u"AffRea"_qs, ChaineReduction(c.NombreRealisationNonRed)},
        {F::CaracGene, u"AffTotReaRed"_qs, ValeurToStr(c.NombreReaRed)},
        {F::CaracGene, u"AffPierre"_qs, c.StrInitialePu},
        {F::CaracGene, u"AffValInitiales"_qs, ValeurToStr(c.ValInitiales)},
        {F::CaracGene, u"AffLettreDéfi"_qs, c.StrLettresDefIntime},
        {F::CaracGene, u"AffDéfRéa"_qs, ValeurToStr(c.DefiRea)},
        {F::CaracGene, u"AffDéfiExp"_qs, c.StrChiffresDefiExp},
        {F::CaracGene, u"AffTotNcro"_qs, ValeurToStr(c.NCRO)},
        {F::CaracGene, u"AffNcro"_qs, ValeurToStr(c.NcroRed)},
        {F::CaracGene, u"AffPreDefiMineur"_qs, QString::number(c.PreDefiMineur)},
        {F::CaracGene, u"AffDefiMajeur"_qs, QString::number(c.DefiMajeur)},
        {F::CaracGene, u"AffDefiCV"_qs, c.StrDefiCV},
        // Key numbers over all the names.
        {F::ComplementsUS, u"AffIdentitéUS"_qs, u"JEAN, MARIE, DUPONT"_qs},
        {F::ComplementsUS, u"AffTotVoyellesUS"_qs, c.TotElan},
        {F::ComplementsUS, u"AffTotelan"_qs, QString::number(c.TotalElan)},
        {F::ComplementsUS, u"AffKhElan2"_qs, c.KhElan2},
        {F::ComplementsUS, u"AffLettresExpUS2"_qs, c.TotauxExpression2},
        {F::ComplementsUS, u"AffTotExpRedUS"_qs, QString::number(c.TotauxExpressionRed)},
        {F::ComplementsUS, u"AffTotRedMoiIntime"_qs, QString::number(c.TotauxReduitsMoiIntime)},
        {F::ComplementsUS, u"AffTotMoiIntimeRed2"_qs, QString::number(c.TotauxMoiIntimeRed)},
        // Inclusion grids: DUPONT JEAN has two letters of value 1, three of value 5, none of
        // 8; MARIE adds to the Anglo-Saxon grid only.
        {F::Inclusion, u"AffIdentité"_qs, u"JEAN  DUPONT"_qs},
        {F::Inclusion, u"AffAutresPrénoms"_qs, u"- MARIE -"_qs},
        {F::Inclusion, u"Lettres1"_qs, u"2"_qs},
        {F::Inclusion, u"Lettres5"_qs, u"3"_qs},
        {F::Inclusion, u"Lettres8"_qs, u"0"_qs},
        {F::Inclusion, u"LettresMentales"_qs, u"5"_qs},
        {F::Inclusion, u"LettresMob"_qs, u"6"_qs},
        {F::Inclusion, u"LettresSta"_qs, u"1"_qs},
        {F::Inclusion, u"Lettres9US"_qs, QString::number(c.GrilleUS.valeur(9))},
        {F::Inclusion, u"Lettres4US"_qs, QString::number(c.GrilleUS.valeur(4))},
        {F::Inclusion, u"LettresCreaUS"_qs, QString::number(c.GrilleUS.plans[Creatif])},
        // Excursion table.
        {F::TabExcursion, u"IdentitéExcursion"_qs, u"JEAN  DUPONT"_qs},
        {F::TabExcursion, u"TitreTable"_qs, TitreTableExcursion()},
        {F::TabExcursion, u"ListeExcursion"_qs, u"100"_qs},
        // Year graph of 2023, 2024, 2025.
        {F::Graphique, u"IdentitéGraphique"_qs, u"JEAN  DUPONT"_qs},
        {F::Graphique, u"TbGraphique"_qs, u"3"_qs},
        {F::Graphique, u"GraphAnnée1"_qs, u"2023"_qs},
        {F::Graphique, u"GraphAnnée3"_qs, u"2025"_qs},
        {F::Graphique, u"Etiq1cyc2"_qs, g.annees[1].EtiquettesCycles[0]},
        {F::Graphique, u"Etiq3cyc3"_qs, g.annees[2].EtiquettesCycles[2]},
        {F::Graphique, u"AffAPO1_A1"_qs, g.annees[0].TexteAPO[0]},
        {F::Graphique, u"AffAPO4_A2"_qs, g.annees[1].TexteAPO[3]},
        {F::Graphique, u"MP12A3"_qs, QString::number(g.annees[2].MoisPersonnels[11])},
        {F::Graphique, u"EssMP7A2"_qs, g.annees[1].EssencesMois[6]},
        {F::Graphique, u"EssMP11A1"_qs, g.annees[0].EssencesMois[10]},
        // Detailed analysis: JEAN is J 1, E 5, A 1, N 5; the third first name is empty.
        {F::AnalyseDetaillee, u"AffIdentitéAD"_qs, u"JEAN DUPONT"_qs},
        {F::AnalyseDetaillee, u"AffADPU"_qs, u"JEAN"_qs},
        {F::AnalyseDetaillee, u"AffADVoyPu"_qs, u"EA"_qs},
        {F::AnalyseDetaillee, u"AffADTotConsRedPU"_qs, QString::number(pu.totalConsonnesRed)},
        {F::AnalyseDetaillee, u"AffADGPU1"_qs, u"2"_qs},
        {F::AnalyseDetaillee, u"AffADGPU5"_qs, u"2"_qs},
        {F::AnalyseDetaillee, u"AffADMentPu"_qs, u"3"_qs},
        {F::AnalyseDetaillee, u"AffADmobPu"_qs, u"2"_qs},
        {F::AnalyseDetaillee, u"AffADP1"_qs, u"MARIE"_qs},
        {F::AnalyseDetaillee, u"AffADConsP1"_qs, u"MR"_qs},
        {F::AnalyseDetaillee, u"AffADGP19"_qs, QString::number(analyse[1].GrillePrenom.valeur(9))},
        {F::AnalyseDetaillee, u"AffADCreP1"_qs,
         QString::number(analyse[1].GrillePrenom.plans[Creatif])},
        {F::AnalyseDetaillee, u"AffADP2"_qs, QString()},
        {F::AnalyseDetaillee, u"AffADTotVoyP2"_qs, u"0"_qs},
        {F::AnalyseDetaillee, u"AffADGP25"_qs, u"0"_qs},
        {F::AnalyseDetaillee, u"AffADStaP5"_qs, u"0"_qs},
        // Periodicity of the year before the study year.
        {F::CyclesPeriodicite, u"AffIdentitéCP"_qs, u"JEAN DUPONT"_qs},
        {F::CyclesPeriodicite, u"AffjourdeNaissanceCP"_qs, u"15"_qs},
        {F::CyclesPeriodicite, u"AffannéeNaissanceCP"_qs, u"1975"_qs},
        {F::CyclesPeriodicite, u"AffjjJalon1"_qs, QString::number((*jalons)[0].jour)},
        {F::CyclesPeriodicite, u"AffmmJalon4"_qs, QString::number((*jalons)[3].mois)},
        {F::CyclesPeriodicite, u"AffaaJalon7"_qs, QString::number((*jalons)[6].annee)},
        // Personal days of March 2024.
        {F::Jours, u"AffIdJours"_qs, u"JEAN  DUPONT"_qs},
        {F::Jours, u"AffMois"_qs, u"3"_qs},
        {F::Jours, u"AffAnnée"_qs, u"2024"_qs},
        {F::Jours, u"List1"_qs, u"31"_qs},
    };
    // Fills every sheet from the chart before any of them is read.
    feuilles.Remplir(c);
    // These four sheets are also shown with the chart before the table is read, and each must
    // accept it.
    for (FeuilleCor f : {F::Graphique, F::AnalyseDetaillee, F::CyclesPeriodicite, F::Jours}) {
        ASSERT_TRUE(feuilles.Afficher(f, c));
    }
    for (const Attendu& a : table) {
        // Streaming the control's name identifies the failing row, since many rows share one
        // sheet.
        EXPECT_EQ(Texte(a.feuille, a.controle), a.texte) << a.controle.toStdString();
    }

    // The lists hold the engine's lines as they are.
    auto* excursion =
        Controle<QListWidget>(&feuilles.Feuille(F::TabExcursion), u"ListeExcursion"_qs);
    // Rows 0, 48 and 99 sample the first, a middle and the last of the 100 excursion lines, each
    // taken verbatim from the engine.
    for (int r : {0, 48, 99}) EXPECT_EQ(excursion->item(r)->text(), c.excursion.texteLignes[r]);
    auto* graphique = Controle<QListWidget>(&feuilles.Feuille(F::Graphique), u"TbGraphique"_qs);
    EXPECT_EQ(graphique->item(1)->text(), c.excursion.texteLignes[2024 - 1975]);
    auto* liste = Controle<QListWidget>(&feuilles.Feuille(F::Jours), u"List1"_qs);
    // Row 30 is the 31st and last day of March.
    EXPECT_EQ(liste->item(30)->text(), jours.lignes[30]);

    // Born in July: the cycles start in July, November and March, each label above its month.
    for (const auto& [cycle, mois] :
         {std::pair{u"Etiq1cyc2"_qs, u"MP7A2"_qs}, std::pair{u"Etiq2cyc2"_qs, u"MP11A2"_qs},
          std::pair{u"Etiq3cyc2"_qs, u"MP3A2"_qs}}) {
        // The cycles step four months from the birth month: 7, then 7+4 = 11, then 11+4 = 15,
        // which wraps to 3. Each label's left edge must match the left edge of that month's column
        // in the graph's second year.
        QWidget* etiquette = Controle(&feuilles.Feuille(F::Graphique), cycle);
        QWidget* colonne = Controle(&feuilles.Feuille(F::Graphique), mois);
        EXPECT_EQ(etiquette->geometry().left(), colonne->geometry().left()) << cycle.toStdString();
    }

    // The totals in parentheses are as wide as their characters, with the width of "X".
    auto* total = Controle<QLabel>(&feuilles.Feuille(F::CaracGene), u"AffTotConsNom"_qs);
    // " ( 18 )" has 7 characters, so the label must be exactly 7 widths of "X" wide, independent
    // of the actual glyphs.
    EXPECT_EQ(total->width(), 7 * total->fontMetrics().horizontalAdvance(u'X'));
}

// The expression number's label uses point size 12 below 10 and size 10 for 11, checked on one
// label filled twice.
TEST_F(FeuillesCorTest, LeNombreDExpressionMaitreSEcritPlusPetit) {
    feuilles.Remplir(charte);
    auto* expression =
        Controle<QLabel>(&feuilles.Feuille(FeuilleCor::CaracGene), u"AffTotExpRed"_qs);
    // Guards the premise: the first fill must be a single-digit expression for the size-12 check
    // to mean anything.
    ASSERT_LT(charte.NombreExpression, 10);
    EXPECT_EQ(expression->font().pointSize(), 12);

    // MAX DUPONT: expression 11.
    const CorCharte maitre = Charte(u"DUPONT"_qs, u"MAX"_qs, u"15"_qs, u"7"_qs, u"1975"_qs);
    ASSERT_EQ(maitre.NombreExpression, 11);
    // Refilling the same label must reset its font as well as its text, since the label object is
    // reused from the first fill.
    feuilles.Remplir(maitre);
    EXPECT_EQ(expression->text(), u"11"_qs);
    EXPECT_EQ(expression->font().pointSize(), 10);
}

// EAU has no consonants, so every consonant control of the name must be empty rather than showing
// 0.
TEST_F(FeuillesCorTest, UnNomSansConsonneLaisseSesConsonnesVides) {
    const CorCharte c = Charte(u"EAU"_qs, u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs);
    ASSERT_TRUE(c.reussi());
    feuilles.Remplir(c);
    for (const QString& nom :
         {u"AffConsNom"_qs, u"AffValConsNom"_qs, u"AffTotConsNom"_qs, u"AffTotConsRedNom"_qs}) {
        EXPECT_EQ(Texte(FeuilleCor::CaracGene, nom), QString()) << nom.toStdString();
    }
    // The parenthesised total is sized to its text, so an empty total has zero width.
    EXPECT_EQ(Controle(&feuilles.Feuille(FeuilleCor::CaracGene), u"AffTotConsNom"_qs)->width(), 0);
    // The vowels E 5, A 1 and U 3 give the digit string "513".
    EXPECT_EQ(Texte(FeuilleCor::CaracGene, u"AffValVoyNOM"_qs), u"513"_qs);
}

// Expected facts for one sheet: its return and print buttons' object names, its window title, and
// whether it prints in landscape.
struct Boutons {
    FeuilleCor feuille;
    QString retour, impression, legende;
    bool paysage;
};

// Each sheet shows modeless with its title, prints itself once through the callback with buttons
// hidden, and hides on Retour or Esc.
TEST_F(FeuillesCorTest, RetourCacheEtImpressionCacheLesBoutons) {
    using F = FeuilleCor;
    const std::vector<Boutons> table = {
        {F::CaracGene, u"BoutonRetourCarac"_qs, u"BoutonImpressionCarac"_qs,
         u"Caractéristiques générales"_qs, false},
        {F::ComplementsUS, u"BoutonRetour"_qs, u"BoutonImpressionUS"_qs, u"Nombres-clés"_qs, false},
        {F::Inclusion, u"BoutonRetourInclusion"_qs, u"BoutonImpressionInclusion"_qs,
         u"Inclusion"_qs, false},
        {F::TabExcursion, u"BoutonRetourExcursion"_qs, u"BoutonImpression"_qs,
         u"Table de l'Excursion"_qs, false},
        {F::Graphique, u"BoutonRetourGraphique"_qs, u"BoutonImpressionGraphique"_qs,
         u"Graphique de l'année"_qs, false},
        {F::AnalyseDetaillee, u"BoutonRetourAD"_qs, u"BoutonImpressionAD"_qs,
         u"Analyse détaillée"_qs, true},
        {F::CyclesPeriodicite, u"BoutonRetourCP"_qs, u"BoutonImpressionCP"_qs,
         u"Cycles de périodicité"_qs, false},
        {F::Jours, u"BoutonRetourJours"_qs, u"BoutonImpressionJours"_qs, u"Jours Personnels"_qs,
         false},
    };
    // Without a printout plugged in, the print buttons cannot be pressed.
    ASSERT_TRUE(feuilles.Afficher(F::Inclusion, charte));
    // While `feuilles.imprimer` is still unset, the print button is disabled.
    EXPECT_FALSE(
        Controle<QPushButton>(&feuilles.Feuille(F::Inclusion), u"BoutonImpressionInclusion"_qs)
            ->isEnabled());

    // One recorded print: which widget, title and orientation were passed, and whether either
    // button was visible at the moment of printing.
    struct Impression {
        QWidget* feuille;
        QString titre;
        bool paysage, boutonsVisibles;
    };
    std::vector<Impression> impressions;
    QPushButton* retour = nullptr;
    QPushButton* imprimer = nullptr;
    // Captures `retour` and `imprimer` by reference and reads them only when called, so the loop
    // must set them for the current sheet before clicking.
    feuilles.imprimer = [&](QWidget& f, const QString& titre, bool paysage) {
        impressions.push_back({&f, titre, paysage, retour->isVisible() || imprimer->isVisible()});
    };
    for (const Boutons& b : table) {
        SCOPED_TRACE(b.legende.toStdString());
        ASSERT_TRUE(feuilles.Afficher(b.feuille, charte));
        FenetreFeuille& f = feuilles.Feuille(b.feuille);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.windowTitle(), b.legende);
        // The input window stays usable.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        retour = Controle<QPushButton>(&f, b.retour);
        imprimer = Controle<QPushButton>(&f, b.impression);
        ASSERT_TRUE(retour && imprimer);
        EXPECT_EQ(retour->text(), u"Retour"_qs);
        // Retour is the default button, so Enter on the sheet triggers it.
        EXPECT_TRUE(retour->isDefault());
        EXPECT_EQ(imprimer->text(), u"Impression de la feuille"_qs);

        // Cleared per sheet so that the size check counts only this click's calls.
        impressions.clear();
        QTest::mouseClick(imprimer, Qt::LeftButton);
        ASSERT_EQ(impressions.size(), 1u);
        EXPECT_EQ(impressions[0].feuille, &f);
        EXPECT_EQ(impressions[0].titre, b.legende);
        // Only the detailed-analysis sheet is expected in landscape.
        EXPECT_EQ(impressions[0].paysage, b.paysage);
        EXPECT_FALSE(impressions[0].boutonsVisibles);
        // The buttons hidden for printing are visible again afterwards.
        EXPECT_TRUE(retour->isVisible() && imprimer->isVisible());

        QTest::mouseClick(retour, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        // Esc is the cancel key of every sheet.
        ASSERT_TRUE(feuilles.Afficher(b.feuille, charte));
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    }
    // Hiding keeps what the sheet shows.
    EXPECT_EQ(Texte(F::Inclusion, u"Lettres5"_qs), u"3"_qs);
    ASSERT_TRUE(feuilles.Afficher(F::Jours, charte));
    // Hides every open sheet at once.
    feuilles.MasquerTout();
    EXPECT_FALSE(feuilles.Feuille(F::Jours).isVisible());
}

// A click on any sheet's CorImg logo toggles the scheme between 0 and 1. It stores the new value
// in the preferences file and recolours all sheets and the input window.
TEST_F(FeuillesCorTest, LeLogoAlterneLesTeintesEtLesGardeDansLesPreferences) {
    feuilles.Remplir(charte);
    ASSERT_TRUE(feuilles.Afficher(FeuilleCor::Graphique, charte));
    // Starts from scheme 0 so that the first click gives a known result.
    ctx.preferences.TeinteMethode2 = 0;
    feuilles.AppliquerTeinte();
    const CouleursTeinte rose = CouleursDeTeinte(0);
    const CouleursTeinte gris = CouleursDeTeinte(1);
    // Guards that the two schemes differ, or none of the colour checks below could tell them
    // apart.
    ASSERT_NE(rose.etiquettes, gris.etiquettes);

    FenetreFeuille& carac = feuilles.Feuille(FeuilleCor::CaracGene);
    FenetreFeuille& graphique = feuilles.Feuille(FeuilleCor::Graphique);
    auto* valeur = Controle<QLabel>(&carac, u"AffCV"_qs);
    // The chart caption never fills its background under any scheme.
    auto* legende = carac.findChild<QLabel*>(u"EtiqCharte"_qs);
    auto* valeurGraphique = Controle<QLabel>(&graphique, u"MP1A1"_qs);
    auto* etiquetteSaisie = Controle<QLabel>(&saisie, u"TotVoyNomRed"_qs);
    EXPECT_EQ(Fond(&carac), rose.fenetre);
    EXPECT_EQ(Fond(valeur), rose.etiquettes);
    EXPECT_EQ(valeur->property("tag").toString(), u"12632319"_qs);
    EXPECT_FALSE(legende->autoFillBackground());
    EXPECT_EQ(Fond(valeurGraphique), rose.fenetre);  // the year graph's labels take F
    EXPECT_EQ(Fond(&saisie), rose.fenetre);
    EXPECT_EQ(Fond(etiquetteSaisie), rose.etiquettes);

    // Reads the preferences back into a fresh context that shares only the folders, proving the
    // value was written to disk and not just held in `ctx`.
    const auto teinteLue = [this] {
        Contexte relu{dialogues};
        relu.dossiers = ctx.dossiers;
        EXPECT_TRUE(LirePreferences(relu));
        return relu.preferences.TeinteMethode2;
    };
    // First click, from scheme 0 to scheme 1.
    QTest::mouseClick(Controle(&carac, u"CorImg"_qs), Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.TeinteMethode2, 1);
    EXPECT_EQ(teinteLue(), 1);
    EXPECT_EQ(Fond(&carac), gris.fenetre);
    EXPECT_EQ(Fond(valeur), gris.etiquettes);
    EXPECT_EQ(Fond(etiquetteSaisie), gris.etiquettes);
    // Made now, a sheet takes the scheme in force.
    FenetreFeuille& jours = feuilles.Feuille(FeuilleCor::Jours);
    // The Jours sheet, first requested only now, comes up already in scheme 1.
    EXPECT_EQ(Fond(Controle<QLabel>(&jours, u"AffMois"_qs)), gris.etiquettes);

    // The marked labels are no longer in the design colour, yet follow the next scheme.
    QTest::mouseClick(Controle(&graphique, u"CorImg"_qs), Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.TeinteMethode2, 0);
    EXPECT_EQ(teinteLue(), 0);
    EXPECT_EQ(Fond(valeur), rose.etiquettes);
    EXPECT_EQ(Fond(etiquetteSaisie), rose.etiquettes);
    EXPECT_EQ(Fond(Controle<QLabel>(&jours, u"AffMois"_qs)), rose.etiquettes);
    EXPECT_FALSE(legende->autoFillBackground());

    // The blue scheme of an older preferences file gives the pink one at the next click.
    ctx.preferences.TeinteMethode2 = 2;
    // Scheme 2 is applied as it stands when set directly.
    feuilles.AppliquerTeinte();
    EXPECT_EQ(Fond(valeur), CouleursDeTeinte(2).etiquettes);
    // Toggling from 2 gives 0 rather than 3, so a toggle only ever produces 0 or 1.
    feuilles.ChangerTeinte();
    EXPECT_EQ(ctx.preferences.TeinteMethode2, 0);
    EXPECT_EQ(Fond(valeur), rose.etiquettes);
    // No dialog was shown by any of the scheme changes.
    EXPECT_TRUE(dialogues.messages().isEmpty());
}

// Double-clicking an excursion row shows that row's engine line in a message titled with the row
// index.
TEST_F(FeuillesCorTest, DoubleClicSurUneLigneDeLExcursion) {
    ASSERT_TRUE(feuilles.Afficher(FeuilleCor::TabExcursion, charte));
    // The window must be exposed so that scrolling and item rectangles give real viewport
    // coordinates.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feuilles.Feuille(FeuilleCor::TabExcursion)));
    auto* liste =
        Controle<QListWidget>(&feuilles.Feuille(FeuilleCor::TabExcursion), u"ListeExcursion"_qs);
    QListWidgetItem* ligne = liste->item(12);
    // Scrolls row 12 into view so that its centre lies inside the viewport that receives the
    // clicks.
    liste->scrollToItem(ligne);
    const QPoint centre = liste->visualItemRect(ligne).center();
    // A double-click as the system delivers it: a click, then the second press.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
    // Exactly one dialog is shown for the pair of clicks, so the plain click before it opens
    // nothing.
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].genre, u"message"_qs);
    EXPECT_EQ(dialogues.affiches[0].texte, charte.excursion.texteLignes[12]);
    // The title is the row index, here 12.
    EXPECT_EQ(dialogues.affiches[0].titre, u"12"_qs);
}

TEST_F(FeuillesCorTest, LesAnneesDeLaPeriodiciteAvancentEtReculent) {
    // Born 31 December, study year 2024: the sheet opens on 2023, whose first milestone falls
    // on 22 February 2024.
    const CorCharte c = Charte(u"DURAND"_qs, u"LEA"_qs, u"31"_qs, u"12"_qs, u"1980"_qs);
    ASSERT_TRUE(feuilles.Afficher(FeuilleCor::CyclesPeriodicite, c));
    // The cast reaches `Annee()`, which is exposed only by the periodicity sheet's own type.
    auto& f = static_cast<CorCyclesPeriodicite&>(feuilles.Feuille(FeuilleCor::CyclesPeriodicite));
    // Joins milestone k's day, month and year controls with slashes, so an empty milestone reads
    // "//".
    const auto jalon = [&](int k) {
        const QString n = QString::number(k);
        return Texte(FeuilleCor::CyclesPeriodicite, u"AffjjJalon"_qs + n) + u'/' +
               Texte(FeuilleCor::CyclesPeriodicite, u"AffmmJalon"_qs + n) + u'/' +
               Texte(FeuilleCor::CyclesPeriodicite, u"AffaaJalon"_qs + n);
    };
    EXPECT_EQ(f.Annee(), 2023);
    // 31 December 2023 plus 52 days gives 22 February 2024: 31 days of January and 21 of February.
    EXPECT_EQ(jalon(1), u"22/2/2024"_qs);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();
    // Shift+F8 moves one year forward, and the milestones move with it.
    QTest::keyClick(&f, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(f.Annee(), 2024);
    EXPECT_EQ(jalon(1), u"22/2/2025"_qs);
    // Ctrl+F8 moves one year back; twice from 2024 gives 2022.
    QTest::keyClick(&f, Qt::Key_F8, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(f.Annee(), 2022);
    EXPECT_EQ(jalon(1), u"22/2/2023"_qs);
    auto* menu = Controle<QAction>(&f, u"menAnSuivante"_qs);
    EXPECT_EQ(menu->text(), u"Année suivante"_qs);
    EXPECT_EQ(Controle<QAction>(&f, u"menAnPrecedente"_qs)->text(), u"Année précédente"_qs);

    // Born 1 January: the seven milestones of 2023 stay in 2023.
    ASSERT_TRUE(feuilles.Afficher(FeuilleCor::CyclesPeriodicite,
                                  Charte(u"DURAND"_qs, u"LEA"_qs, u"1"_qs, u"1"_qs, u"1980"_qs)));
    // Consecutive milestones are 52 days apart. From 1 January, 30 days remain in January, and
    // adding 22 gives 22 February. Seven steps make 364 days, so the last milestone lands on 31
    // December.
    const QStringList attendus = {u"22/2/2023"_qs, u"15/4/2023"_qs, u"6/6/2023"_qs,
                                  u"28/7/2023"_qs, u"18/9/2023"_qs, u"9/11/2023"_qs,
                                  u"31/12/2023"_qs};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(jalon(k), attendus[k - 1]) << k;

    // 29 February has no place in the calendar: the milestones stay empty.
    ASSERT_TRUE(feuilles.Afficher(FeuilleCor::CyclesPeriodicite,
                                  Charte(u"DURAND"_qs, u"LEA"_qs, u"29"_qs, u"2"_qs, u"1980"_qs)));
    // A 29 February birthday yields no milestones, which leaves every field empty.
    EXPECT_EQ(jalon(1), u"//"_qs);
    // The next year is also empty, so stepping does not create a date.
    QTest::keyClick(&f, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(jalon(7), u"//"_qs);
}

// The forecast period may not start before the birth month; equality is accepted.
TEST_F(FeuillesCorTest, JoursPersonnelsAvantLaNaissanceRefuses) {
    Person& p = ctx.Personnes[0];
    p.MoisPrevision = 6, p.AnneePrevision = 1975;  // the month before the birth
    // June 1975 is refused with a message, and the sheet is never created.
    EXPECT_FALSE(feuilles.Afficher(FeuilleCor::Jours, charte));
    EXPECT_EQ(dialogues.messages(), QStringList{u"Introduire une période après la naissance."_qs});
    EXPECT_EQ(feuilles.FeuilleExistante(FeuilleCor::Jours), nullptr);

    p.MoisPrevision = 7;  // the birth month itself
    // July 1975, the birth month itself, shows 31 days.
    ASSERT_TRUE(feuilles.Afficher(FeuilleCor::Jours, charte));
    EXPECT_EQ(Texte(FeuilleCor::Jours, u"List1"_qs), u"31"_qs);
}

}  // namespace
}  // namespace zel
