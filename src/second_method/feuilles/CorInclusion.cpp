/*
 * Builds the inclusion sheet: two blocks side by side, each a 3 x 3 grid of counts for the values
 * 1 to 9 with the seven plane counts beneath it, separated by a sunken vertical line. The
 * constructor names every value cell by a stem plus a suffix, empty for the European block and
 * "US" for the Anglo-Saxon one. Remplir later finds the same cells with findChild by rebuilding
 * those names, so the names built in Grille and Bloc must match the ones Remplir asks for.
 * NomsPlans is shared by both sides for that reason, and Remplir can only run once the constructor
 * has made the cells.
 */
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "second_method/calcul/CorCharte.h"
#include "second_method/feuilles/Feuilles.h"

namespace zel {
namespace {

// The captions follow the same order as NomsPlans: index k pairs a caption, a cell name and the
// count grille->plans[k] that Remplir writes.
const QStringList LegendesPlans = {u"MENTALES"_qs,   u"PHYSIQUE"_qs,  u"EMOTIVES"_qs,
                                   u"INTUITIVES"_qs, u"CREATIVES"_qs, u"MOBILES"_qs,
                                   u"STABLES"_qs};
// Name stems of the plane cells; with the suffix, "LettresMob" becomes "LettresMobUS" in the
// Anglo-Saxon block.
const QStringList NomsPlans = {u"LettresMentales"_qs, u"LettresPhy"_qs,  u"LettresEmo"_qs,
                               u"LettresInt"_qs,      u"LettresCrea"_qs, u"LettresMob"_qs,
                               u"LettresSta"_qs};

// A 3 x 3 grid drawn with lines: values 1 2 3 / 4 5 6 / 7 8 9, each cell its count.
QFrame* Grille(const QString& suffixe) {
    auto* cadre = new QFrame;
    cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
    cadre->setLineWidth(2);
    auto* g = new QGridLayout(cadre);
    g->setSpacing(0);
    g->setContentsMargins(0, 0, 0, 0);
    for (int v = 1; v <= 9; ++v) {
        QLabel* cellule = Valeur(u"Lettres"_qs + QString::number(v) + suffixe, 2);
        cellule->setFrameStyle(QFrame::Box | QFrame::Plain);
        cellule->setMinimumSize(56, 44);
        QFont f = cellule->font();
        f.setPointSizeF(f.pointSizeF() * 1.4);
        f.setBold(true);
        cellule->setFont(f);
        // Values fill the grid row by row: v = 5 goes to row 1, column 1, the centre, and v = 7
        // goes to row 2, column 0.
        g->addWidget(cellule, (v - 1) / 3, (v - 1) % 3);
    }
    return cadre;
}

// A grid under its two captions, with the seven plane counts beside their captions.
QLayout* Bloc(const QString& nomTitre, const QString& titre, const QString& nomSousTitre,
              const QString& sousTitre, const QString& nomRepartition, const QString& suffixe) {
    auto* bloc = new QVBoxLayout;
    bloc->setSpacing(6);
    bloc->addWidget(Titre(titre, nomTitre, 1.1), 0, Qt::AlignHCenter);
    bloc->addWidget(Legende(sousTitre, nomSousTitre), 0, Qt::AlignHCenter);
    bloc->addWidget(Grille(suffixe), 0, Qt::AlignHCenter);
    bloc->addSpacing(8);
    bloc->addWidget(Titre(u"Répartion des lettres"_qs, nomRepartition), 0, Qt::AlignHCenter);
    auto* plans = new QGridLayout;
    plans->setHorizontalSpacing(10);
    for (int k = 0; k < LegendesPlans.size(); ++k) {
        // A gap between the four planes and the three types.
        const int r = k < 4 ? k : k + 1;
        plans->addWidget(Legende(LegendesPlans[k]), r, 0);
        plans->addWidget(Valeur(NomsPlans[k] + suffixe, 2), r, 1);
    }
    // The mapping above never uses row 4, because k = 3 goes to row 3 and k = 4 to row 5, so this
    // height makes the empty row a visible gap.
    plans->setRowMinimumHeight(4, 8);
    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addLayout(plans);
    centre->addStretch(1);
    bloc->addLayout(centre);
    return bloc;
}

}  // namespace

CorInclusion::CorInclusion(QWidget* parent)
    : FenetreFeuille(parent, u"CorInclusion"_qs, u"Inclusion"_qs) {
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(16, 12, 16, 12);
    mise->setSpacing(8);
    auto* haut = new QHBoxLayout;
    haut->addWidget(Titre(u"GRILLES D'INCLUSION DE :"_qs, u"TitreInclusions"_qs, 1.25));
    haut->addWidget(ValeurLongue(u"AffIdentité"_qs, 24), 1);
    mise->addLayout(haut);
    mise->addWidget(Legende({}, u"AffAutresPrénoms"_qs), 0, Qt::AlignHCenter);

    auto* grilles = new QHBoxLayout;
    grilles->setSpacing(40);
    grilles->addStretch(1);
    // An empty suffix, so this block's cells are "Lettres1" to "Lettres9" and "LettresMentales"
    // and so on.
    grilles->addLayout(Bloc(u"EtiqGrilleEuropéenne"_qs, u"GRILLE  EUROPEENNE"_qs, u"Label2"_qs,
                            u"(Nom et prénom usuel)"_qs, u"EtiqReparLettres"_qs, {}));
    auto* separation = new QFrame;
    separation->setFrameShape(QFrame::VLine);
    separation->setFrameShadow(QFrame::Sunken);
    grilles->addWidget(separation);
    grilles->addLayout(Bloc(u"EtiqGrilleUS"_qs, u"GRILLE  ANGLO-SAXONNE"_qs, u"Label3"_qs,
                            u"(Nom et tous les prénoms)"_qs, u"Label1"_qs, u"US"_qs));
    grilles->addStretch(1);
    mise->addLayout(grilles);
    mise->addStretch(1);
    mise->addLayout(
        BandeBoutons(u"BoutonRetourInclusion"_qs, u"BoutonImpressionInclusion"_qs, false));
}

void CorInclusion::Remplir(const CorCharte& c) {
    // findChild returns null when no child has that name, so each name looked up here must have
    // been created by the constructor.
    findChild<QLabel*>(u"AffIdentité"_qs)->setText(c.EtatCivil);
    findChild<QLabel*>(u"AffAutresPrénoms"_qs)->setText(u"- "_qs + c.AutresPrenoms + u" -"_qs);
    // Each grid is paired with the suffix its block was built with, so the European counts go to
    // the unsuffixed cells and the US counts to the "US" ones.
    for (const auto& [grille, suffixe] :
         {std::pair{&c.GrilleEU, QString()}, std::pair{&c.GrilleUS, u"US"_qs}}) {
        for (int v = 1; v <= 9; ++v) {
            findChild<QLabel*>(u"Lettres"_qs + QString::number(v) + suffixe)
                ->setText(QString::number(grille->valeur(v)));
        }
        // NomsPlans holds seven names, so this loop relies on NombrePlansCor being at most seven.
        for (int k = 0; k < NombrePlansCor; ++k) {
            findChild<QLabel*>(NomsPlans[k] + suffixe)
                ->setText(QString::number(grille->plans[static_cast<size_t>(k)]));
        }
    }
}

}  // namespace zel
