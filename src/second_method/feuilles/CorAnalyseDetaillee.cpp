/*
 * Builds the detailed analysis sheet for the usual first name and five other first names, then
 * fills it from a CorCharte. The constructor lays out one grid: column 0 holds the row captions,
 * and six blocks of three columns, one per first name, hold labels named by Noms. Remplir finds
 * those labels again by the same names, so Noms is the only link between layout and filling, and
 * both sides must call it with the same index. Remplir takes each name's letters and totals from
 * the chart, and the nine grid cells and the plan counts from one AnalyseDetaillee run over all
 * six first names.
 */
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorGrilles.h"
#include "second_method/feuilles/Feuilles.h"

namespace zel {
namespace {

// Sets both the number of column blocks built by the constructor and the number of names read by
// Remplir; AnalyseDetaillee returns exactly six analyses, so the two must agree.
constexpr int NombrePrenoms = 6;  // PU, P1..P5

// The control names of one first name. The usual first name keeps its own spellings.
struct NomsPrenom {
    // titre is the caption text; every other member is a label's objectName. grille is only a
    // prefix: the digits 1 to 9 are appended to name the nine cells.
    QString titre, nom, voy, cons, totVoy, totCons, totVoyRed, totConsRed, grille;
    // One label per plan, in the same order as LegendesPlans and the chart's plan counts.
    std::array<QString, NombrePlansCor> plans;
};

// Index 0 returns hand-written names, because the usual first name's spellings do not follow the
// P-suffix pattern. Any other index builds them from a suffix.
NomsPrenom Noms(int i) {
    if (i == 0) {
        return {u"PRENOM USUEL"_qs,
                u"AffADPU"_qs,
                u"AffADVoyPu"_qs,
                u"AffADConsPu"_qs,
                u"AffADTotVoyPU"_qs,
                u"AffADTotConsPU"_qs,
                u"AffADTotVoyRedPU"_qs,
                u"AffADTotConsRedPU"_qs,
                u"AffADGPU"_qs,
                {u"AffADMentPu"_qs, u"AffADPhyPu"_qs, u"AffADEmoPu"_qs, u"AffADIntPu"_qs,
                 u"AffADCrePu"_qs, u"AffADmobPu"_qs, u"AffADStaPu"_qs}};
    }
    // The suffix uses i but the caption uses i + 1. For i = 2 this gives "AffADP2", "AffADVoyP2"
    // and so on, under the caption "PRENOM 3".
    const QString x = u"P"_qs + QString::number(i);
    return {u"PRENOM "_qs + QString::number(i + 1),
            u"AffAD"_qs + x,
            u"AffADVoy"_qs + x,
            u"AffADCons"_qs + x,
            u"AffADTotVoy"_qs + x,
            u"AffADTotCons"_qs + x,
            u"AffADTotVoyRed"_qs + x,
            u"AffADTotConsRed"_qs + x,
            u"AffADG"_qs + x,
            {u"AffADMent"_qs + x, u"AffADPhy"_qs + x, u"AffADEmo"_qs + x, u"AffADInt"_qs + x,
             u"AffADCre"_qs + x, u"AffADmob"_qs + x, u"AffADSta"_qs + x}};
}

// Indexed by the plan number k in the constructor, so the order must match the plan controls in
// Noms.
const QStringList LegendesPlans = {u"MENTALES"_qs,   u"PHYSIQUE"_qs,  u"EMOTIVES"_qs,
                                   u"INTUITIVES"_qs, u"CREATIVES"_qs, u"MOBILES"_qs,
                                   u"STABLES"_qs};

// Rows of the sheet's grid.
enum Ligne {
    LigneTitre,
    LigneNom,
    LigneVoyelles,
    LigneConsonnes,
    LigneTotVoy,
    LigneTotCons,
    LigneGrille,  // three rows
    // LigneGrille is 6, so the 3×3 grid fills rows 6 to 8. This row is 9, and the plans start at
    // row 10, one row each.
    LigneRepartition = LigneGrille + 3,
    LignePlans,
};

}  // namespace

CorAnalyseDetaillee::CorAnalyseDetaillee(QWidget* parent)
    : FenetreFeuille(parent, u"CorAnalyseDetaillee"_qs, u"Analyse détaillée"_qs) {
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(16, 12, 16, 12);
    mise->setSpacing(10);
    auto* haut = new QHBoxLayout;
    haut->addWidget(Titre(u"Analyse détaillée des prénoms de :"_qs, {}, 1.25));
    haut->addWidget(ValeurLongue(u"AffIdentitéAD"_qs, 30), 1);
    mise->addLayout(haut);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(4);
    g->addWidget(Titre(u"Voyelles"_qs), LigneVoyelles, 0);
    g->addWidget(Titre(u"Consonnes"_qs), LigneConsonnes, 0);
    g->addWidget(Titre(u"Total Voyelles"_qs), LigneTotVoy, 0);
    g->addWidget(Titre(u"Total Consonnes"_qs), LigneTotCons, 0);
    // LigneGrille + 1 is the middle of the three grid rows, so the caption sits level with the
    // grid's centre.
    g->addWidget(Titre(u"Grille Inclusion"_qs), LigneGrille + 1, 0);
    g->addWidget(Titre(u"Répartion des lettres"_qs), LigneRepartition, 0);
    for (int k = 0; k < NombrePlansCor; ++k) {
        g->addWidget(Legende(LegendesPlans[k]), LignePlans + k, 0);
    }
    // This row holds only its caption, so the minimum height is what keeps it apart from the grid
    // above.
    g->setRowMinimumHeight(LigneRepartition, 28);
    // Column 1 is the gap before the first block. The later blocks get their gap from the column
    // just before c.
    g->setColumnMinimumWidth(1, 10);
    // Three wide letters in the sheet's font give each value column a floor width.
    const int largeurColonne = QFontMetrics(font()).horizontalAdvance(u"MMM"_qs);
    for (int i = 0; i < NombrePrenoms; ++i) {
        const NomsPrenom n = Noms(i);
        // Three columns per first name, after a gap.
        const int c = 2 + 4 * i;
        // For i = 1, c is 6 and column 5 becomes the 14-pixel gap. For i = 0 the gap is column 1,
        // set above.
        if (i > 0) g->setColumnMinimumWidth(c - 1, 14);
        QLabel* titre = Titre(n.titre);
        titre->setAlignment(Qt::AlignCenter);
        g->addWidget(titre, LigneTitre, c, 1, 3);
        g->addWidget(ValeurLongue(n.nom, 10), LigneNom, c, 1, 3);
        g->addWidget(ValeurLongue(n.voy, 6), LigneVoyelles, c, 1, 3);
        g->addWidget(ValeurLongue(n.cons, 6), LigneConsonnes, c, 1, 3);
        g->addWidget(Valeur(n.totVoy, 2), LigneTotVoy, c);
        g->addWidget(Legende(u"="_qs), LigneTotVoy, c + 1, Qt::AlignCenter);
        g->addWidget(Valeur(n.totVoyRed, 2), LigneTotVoy, c + 2);
        g->addWidget(Valeur(n.totCons, 2), LigneTotCons, c);
        g->addWidget(Legende(u"="_qs), LigneTotCons, c + 1, Qt::AlignCenter);
        g->addWidget(Valeur(n.totConsRed, 2), LigneTotCons, c + 2);
        for (int v = 1; v <= 9; ++v) {
            QLabel* cellule = Valeur(n.grille + QString::number(v), 2);
            cellule->setFrameStyle(QFrame::Box | QFrame::Plain);
            // Digit v goes to row LigneGrille + (v-1)/3 and column c + (v-1)%3. For v = 5 that is
            // the middle row and middle column; for v = 7, the bottom row and first column.
            g->addWidget(cellule, LigneGrille + (v - 1) / 3, c + (v - 1) % 3);
        }
        for (int k = 0; k < NombrePlansCor; ++k) {
            // Each plan count sits in the block's middle column, under the "=" signs above it.
            g->addWidget(Valeur(n.plans[static_cast<size_t>(k)], 2), LignePlans + k, c + 1);
        }
        // Every first name gets the same width, the usual first name's long names included.
        for (int j = 0; j < 3; ++j) {
            // Equal stretch and the same floor keep all six blocks the same width, whatever their
            // names' lengths.
            g->setColumnStretch(c + j, 1);
            g->setColumnMinimumWidth(c + j, largeurColonne);
        }
    }
    mise->addLayout(g);
    mise->addStretch(1);
    mise->addLayout(BandeBoutons(u"BoutonRetourAD"_qs, u"BoutonImpressionAD"_qs, true));
}

void CorAnalyseDetaillee::Remplir(const CorCharte& c) {
    const auto mettre = [this](const QString& nom, const QString& texte) {
        // The result of findChild is used without a check, so each name passed in must be a label
        // created by the constructor.
        findChild<QLabel*>(nom)->setText(texte);
    };
    const CorResultatNom& pu = c.nom(NomPU);
    // Identity line: usual first name, a space, then the family name.
    mettre(u"AffIdentitéAD"_qs, pu.nom + u' ' + c.nom(NomN).nom);
    std::array<QString, NombrePrenoms> prenoms;
    // The six first names are read from consecutive chart entries, NomPU to NomPU + 5, in the same
    // order as the column blocks.
    for (int i = 0; i < NombrePrenoms; ++i) prenoms[static_cast<size_t>(i)] = c.nom(NomPU + i).nom;
    // Computed once for all six names before any label is written; index i matches column block i.
    const std::array<CorAnalysePrenom, 6> analyse = AnalyseDetaillee(prenoms);
    for (int i = 0; i < NombrePrenoms; ++i) {
        const NomsPrenom n = Noms(i);
        const CorResultatNom& r = c.nom(NomPU + i);
        const CorGrille& grille = analyse[static_cast<size_t>(i)].GrillePrenom;
        mettre(n.nom, r.nom);
        mettre(n.voy, r.voyelles);
        mettre(n.cons, r.consonnes);
        mettre(n.totVoy, QString::number(r.totalVoyelles));
        mettre(n.totCons, QString::number(r.totalConsonnes));
        mettre(n.totVoyRed, QString::number(r.totalVoyellesRed));
        mettre(n.totConsRed, QString::number(r.totalConsonnesRed));
        for (int v = 1; v <= 9; ++v) {
            // Cell v receives grille.valeur(v), which puts it at the grid position the constructor
            // gave that digit.
            mettre(n.grille + QString::number(v), QString::number(grille.valeur(v)));
        }
        for (int k = 0; k < NombrePlansCor; ++k) {
            mettre(n.plans[static_cast<size_t>(k)],
                   QString::number(grille.plans[static_cast<size_t>(k)]));
        }
    }
}

}  // namespace zel
