/*
 * Builds the general characteristics sheet: a title with the person's names, the usual first name
 * and family name split into vowels and consonants, the birth date with its reductions and the
 * life path, the life-path challenges and growth number, and the key numbers. The constructor only
 * creates labels named by objectName; Remplir copies a CorCharte's values into them by those
 * names. Most writes go through Mettre, which skips a name it cannot find. The parenthesised
 * totals and the expression number are reached with findChild directly, because their width or
 * font changes with the value.
 */
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "core/Reductions.h"
#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorOutils.h"
#include "second_method/feuilles/Feuilles.h"
#include "services/ui/TexteAjuste.h"

namespace zel {
namespace {

// A sunken horizontal line used to separate the sheet's sections.
QFrame* Trait() {
    auto* t = new QFrame;
    t->setFrameShape(QFrame::HLine);
    t->setFrameShadow(QFrame::Sunken);
    return t;
}

// The totals in parentheses: as wide as their characters, with the width of "X" for each.
QLabel* Parentheses(const QString& nom) {
    auto* l = new QLabel;
    l->setObjectName(nom);
    l->setAlignment(Qt::AlignCenter);
    // A width of zero means an unfilled total takes no room. Remplir sets the real width once the
    // text is known.
    l->setFixedWidth(0);
    return l;
}

// Does nothing when no QLabel child has that name, so a missing control leaves the sheet unchanged
// rather than failing.
void Mettre(QWidget* f, const QString& nom, const QString& texte) {
    if (auto* l = f->findChild<QLabel*>(nom)) l->setText(texte);
}

}  // namespace

CorCaracGene::CorCaracGene(QWidget* parent)
    : FenetreFeuille(parent, u"CorCaracGene"_qs, u"Caractéristiques générales"_qs) {
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(16, 12, 16, 12);
    mise->setSpacing(8);
    // The title holds the person's names: a long one is drawn smaller, the sheet keeps its width.
    auto* charte = new EtiquetteAjustee(40);
    charte->setObjectName(u"EtiqCharte"_qs);
    QFont grand = charte->font();
    grand.setBold(true);
    // The title is drawn bold and a quarter larger than the default font.
    grand.setPointSizeF(grand.pointSizeF() * 1.25);
    charte->setFont(grand);
    // The title stretches across the sheet but keeps its height, so a smaller font for a long name
    // does not change the layout below.
    charte->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mise->addWidget(charte);

    // The family name and the usual first name, split into vowels and consonants.
    auto* id = new QGridLayout;
    id->setHorizontalSpacing(6);
    id->addWidget(Titre(u"Identité"_qs), 0, 0);
    // "Voyelles" spans columns 1 to 5: letters, digits, total in parentheses, "=" and reduced
    // value. "Consonnes" spans the same five roles in columns 7 to 11, with column 6 as the gap.
    id->addWidget(Titre(u"Voyelles"_qs), 0, 1, 1, 5, Qt::AlignCenter);
    id->addWidget(Titre(u"Consonnes"_qs), 0, 7, 1, 5, Qt::AlignCenter);
    id->setColumnMinimumWidth(6, 18);
    struct LigneNom {
        QString nom, voy, valVoy, totVoy, redVoy, cons, valCons, totCons, redCons;
    };
    // Row 1 is the usual first name and row 2 the family name; r starts at 1 because row 0 holds
    // the headers.
    const LigneNom lignes[] = {
        {u"AffPrénomU"_qs, u"AffVoyPU"_qs, u"AffValVoyPU"_qs, u"AffTotVoyPU"_qs,
         u"AfftotVoyRedPU"_qs, u"AffConsPU"_qs, u"AffValConsPU"_qs, u"AffTotConsPU"_qs,
         u"AffTotConsRedPU"_qs},
        {u"AffNom"_qs, u"AffVoyNom"_qs, u"AffValVoyNOM"_qs, u"AffTotVoyNom"_qs,
         u"AffTotVoyRedNom"_qs, u"AffConsNom"_qs, u"AffValConsNom"_qs, u"AffTotConsNom"_qs,
         u"AffTotConsRedNom"_qs},
    };
    int r = 1;
    for (const LigneNom& l : lignes) {
        id->addWidget(ValeurLongue(l.nom, 14), r, 0);
        id->addWidget(ValeurLongue(l.voy, 6), r, 1);
        id->addWidget(ValeurLongue(l.valVoy, 6), r, 2);
        id->addWidget(Parentheses(l.totVoy), r, 3);
        id->addWidget(Legende(u"="_qs), r, 4);
        id->addWidget(Valeur(l.redVoy, 2), r, 5);
        id->addWidget(ValeurLongue(l.cons, 8), r, 7);
        id->addWidget(ValeurLongue(l.valCons, 8), r, 8);
        id->addWidget(Parentheses(l.totCons), r, 9);
        id->addWidget(Legende(u"="_qs), r, 10);
        id->addWidget(Valeur(l.redCons, 2), r, 11);
        ++r;
    }
    mise->addLayout(id);
    mise->addWidget(Trait());

    // The birth date, its reductions and the life path on the left; the challenges and the
    // growth number on the right.
    auto* milieu = new QHBoxLayout;
    milieu->setSpacing(24);
    auto* date = new QGridLayout;
    date->setHorizontalSpacing(6);
    date->setVerticalSpacing(6);
    // The title takes columns 0 and 1 of row 0, and the day/month/year line fills columns 2 to 5
    // beside it.
    date->addWidget(Titre(u"Votre Date de naissance"_qs), 0, 0, 1, 2);
    auto* jma = new QHBoxLayout;
    jma->addWidget(Valeur(u"AffjourdeNaissance"_qs, 2));
    jma->addWidget(Legende(u"/"_qs));
    jma->addWidget(Valeur(u"AffMoisNaissance"_qs, 2));
    jma->addWidget(Legende(u"/"_qs));
    jma->addWidget(Valeur(u"AffAnnéeNaissance"_qs, 4));
    jma->addStretch(1);
    date->addLayout(jma, 0, 2, 1, 4);
    // Day and month are stacked in column 1 of rows 1 and 2. Their sum and its reduction appear
    // once, on row 2, as a written addition.
    date->addWidget(Valeur(u"Aff2JourdeNaissance"_qs, 4), 1, 1);
    date->addWidget(Valeur(u"Aff2MoisNaissance"_qs, 4), 2, 1);
    date->addWidget(Legende(u"="_qs), 2, 2);
    date->addWidget(Valeur(u"AffTotalJM"_qs, 3), 2, 3);
    date->addWidget(Legende(u"Réduit à"_qs), 2, 4);
    date->addWidget(Valeur(u"AffTotJMRed"_qs, 2), 2, 5);
    date->addWidget(Valeur(u"Aff2AnnéeNaissance"_qs, 4), 3, 1);
    date->addWidget(Legende(u"="_qs), 3, 2);
    date->addWidget(Valeur(u"AffAnnéeRed"_qs, 3), 3, 3);
    date->addWidget(Legende(u"Réduit à"_qs), 3, 4);
    date->addWidget(Valeur(u"AffAnnée2Red"_qs, 2), 3, 5);
    // Row 4 carries the date total, with no "Réduit à" step, unlike the two rows above.
    date->addWidget(Valeur(u"AffTotalDate"_qs, 4), 4, 1);
    date->addWidget(Legende(u"="_qs), 4, 2);
    date->addWidget(Valeur(u"AffTotalDateRed"_qs, 3), 4, 3);
    date->addWidget(Titre(u"CHEMIN DE VIE :"_qs), 5, 0, 1, 3);
    date->addWidget(Valeur(u"AffCV"_qs, 2), 5, 3);
    date->addWidget(Valeur(u"AffKhCV"_qs, 1), 5, 4, Qt::AlignLeft);
    date->addWidget(ValeurLongue(u"DetailsCV1"_qs, 24), 6, 0, 1, 6);
    date->addWidget(ValeurLongue(u"DetailsCV2"_qs, 24), 7, 0, 1, 6);
    // The empty column 6 takes the spare width, so columns 0 to 5 stay at their natural size.
    date->setColumnStretch(6, 1);
    // The date block and the challenges block get equal stretch, so they share the width evenly.
    milieu->addLayout(date, 1);

    auto* defis = new QGridLayout;
    defis->setHorizontalSpacing(6);
    defis->setVerticalSpacing(6);
    defis->addWidget(Titre(u"DEFIS DU CHEMIN DE VIE"_qs), 0, 0, 1, 2);
    defis->addWidget(ValeurLongue(u"AffDefiCV"_qs, 8), 0, 2, 1, 3);
    const std::pair<QString, QString> defisMineurs[] = {
        {u"1er défi mineur :"_qs, u"AffPreDefiMineur"_qs},
        {u"2ème défi mineur :"_qs, u"AffDeuxDefiMineur"_qs},
        {u"Défi majeur :"_qs, u"AffDefiMajeur"_qs},
    };
    int ligne = 1;
    // The three challenges fill rows 1 to 3, which leaves ligne at 4 for the growth number.
    for (const auto& [legende, nom] : defisMineurs) {
        defis->addWidget(Legende(legende), ligne, 1);
        defis->addWidget(Valeur(nom, 2), ligne, 2);
        ++ligne;
    }
    defis->addWidget(Titre(u"NOMBRE DE CROISSANCE"_qs), ligne, 0, 1, 2);
    auto* ncro = new QHBoxLayout;
    ncro->addWidget(Legende(u"("_qs));
    ncro->addWidget(Valeur(u"AffTotNcro"_qs, 3));
    ncro->addWidget(Legende(u")"_qs));
    defis->addLayout(ncro, ligne, 2);
    defis->addWidget(Valeur(u"AffNcro"_qs, 2), ligne, 3);
    defis->setColumnMinimumWidth(0, 16);
    // The stretch row under the growth number pushes the block to the top of its half.
    defis->setRowStretch(ligne + 1, 1);
    milieu->addLayout(defis, 1);
    mise->addLayout(milieu);
    mise->addWidget(Trait());

    // The key numbers: reductions on the left, letters and challenges on the right.
    auto* cles = new QGridLayout;
    cles->setHorizontalSpacing(6);
    struct Cle {
        QString legende, detail, reduit, kharma;
    };
    // Left and right entries are paired row by row, and the loop below reads index k from both, so
    // each array must keep five entries. An empty kharma means that row has no mark column.
    const Cle gauche[] = {
        {u"NOMBRE ACTIF :"_qs, u"AffTotNA"_qs, u"AffTotNARed"_qs, {}},
        {u"NOMBRE HEREDITAIRE :"_qs, u"AffTotH"_qs, u"AffTotHRed"_qs, {}},
        {u"NOMBRE INTIME :"_qs, u"AffNI"_qs, u"AffTotNiRed"_qs, u"AffKhNI"_qs},
        {u"NOMBRE D'EXPRESSION :"_qs, u"AffNombreExpression"_qs, u"AffTotExpRed"_qs, u"AffkhNE"_qs},
        {u"NOMBRE DE REALISATION :"_qs, u"AffRea"_qs, u"AffTotReaRed"_qs, u"AffKhNREA"_qs},
    };
    const Cle droite[] = {
        {u"PIERRE ANGULAIRE :"_qs, u"AffPierre"_qs, u"AffValPierre"_qs, {}},
        {u"INITIALES :"_qs, u"AffInitiales"_qs, u"AffValInitiales"_qs, {}},
        {u"DEFI INTIME :"_qs, u"AffLettreDéfi"_qs, u"AffDéfintime"_qs, {}},
        {u"DEFI D'EXPRESSION :"_qs, u"AffDéfiExp"_qs, u"AffDéfiExpRed"_qs, {}},
        {u"DEFI DE REALISATION :"_qs, u"AffLettresDéfiRéa"_qs, u"AffDéfRéa"_qs, {}},
    };
    // Left half uses columns 0 to 4 and right half columns 6 to 10; the empty column 5 is widened
    // to 24 pixels below as the gap.
    for (int k = 0; k < 5; ++k) {
        const Cle& g = gauche[k];
        cles->addWidget(Titre(g.legende), k, 0);
        cles->addWidget(ValeurLongue(g.detail, 10), k, 1);
        cles->addWidget(Legende(u"="_qs), k, 2);
        cles->addWidget(Valeur(g.reduit, 2), k, 3);
        if (!g.kharma.isEmpty()) cles->addWidget(Valeur(g.kharma, 1), k, 4);
        const Cle& d = droite[k];
        cles->addWidget(Titre(d.legende), k, 6);
        cles->addWidget(Legende(u"("_qs), k, 7);
        cles->addWidget(ValeurLongue(d.detail, 6), k, 8);
        cles->addWidget(Legende(u")"_qs), k, 9);
        cles->addWidget(Valeur(d.reduit, 2), k, 10);
    }
    cles->setColumnMinimumWidth(5, 24);
    mise->addLayout(cles);
    mise->addStretch(1);
    mise->addLayout(BandeBoutons(u"BoutonRetourCarac"_qs, u"BoutonImpressionCarac"_qs, false));
}

void CorCaracGene::Remplir(const CorCharte& c) {
    const CorResultatNom& pu = c.nom(NomPU);
    const CorResultatNom& n = c.nom(NomN);
    // The title text is a fixed prefix followed by the chart's civil status.
    Mettre(this, u"EtiqCharte"_qs, u"Charte numérologique, nombres-clés de : "_qs + c.EtatCivil);
    Mettre(this, u"AffPrénomU"_qs, pu.nom);
    Mettre(this, u"AffNom"_qs, n.nom);
    Mettre(this, u"AffVoyPU"_qs, pu.voyelles);
    Mettre(this, u"AffConsPU"_qs, pu.consonnes);
    Mettre(this, u"AffVoyNom"_qs, n.voyelles);
    Mettre(this, u"AffConsNom"_qs, n.consonnes);
    Mettre(this, u"AffValVoyPU"_qs, pu.chiffresVoyelles);
    Mettre(this, u"AffValConsPU"_qs, pu.chiffresConsonnes);
    Mettre(this, u"AffValVoyNOM"_qs, n.chiffresVoyelles);
    Mettre(this, u"AffValConsNom"_qs, n.chiffresConsonnes);

    // These four totals are the parenthesised labels whose width depends on the text.
    const std::pair<QString, qint64> totaux[] = {
        {u"AffTotVoyPU"_qs, pu.totalVoyelles},
        {u"AffTotConsPU"_qs, pu.totalConsonnes},
        {u"AffTotVoyNom"_qs, n.totalVoyelles},
        {u"AffTotConsNom"_qs, n.totalConsonnes},
    };
    for (const auto& [nom, total] : totaux) {
        // findChild is used without a check, so all four names must match labels created by
        // Parentheses in the constructor.
        auto* l = findChild<QLabel*>(nom);
        l->setText(ChaineEntreParentheses(total));
        // The width is character count times the advance of 'X'. A text of five characters gets
        // five X widths, whatever its digits.
        l->setFixedWidth(static_cast<int>(l->text().size()) *
                         l->fontMetrics().horizontalAdvance(u'X'));
    }
    Mettre(this, u"AfftotVoyRedPU"_qs, ValeurToStr(pu.totalVoyellesRed));
    Mettre(this, u"AffTotConsRedPU"_qs, ValeurToStr(pu.totalConsonnesRed));
    Mettre(this, u"AffTotVoyRedNom"_qs, ValeurToStr(n.totalVoyellesRed));
    Mettre(this, u"AffTotConsRedNom"_qs, ValeurToStr(n.totalConsonnesRed));

    // Day, month and year are each written twice: once on the date line and once in the stacked
    // addition.
    Mettre(this, u"AffjourdeNaissance"_qs, ValeurToStr(c.d));
    Mettre(this, u"AffMoisNaissance"_qs, ValeurToStr(c.m));
    Mettre(this, u"AffAnnéeNaissance"_qs, ValeurToStr(c.y));
    Mettre(this, u"Aff2JourdeNaissance"_qs, ValeurToStr(c.d));
    Mettre(this, u"Aff2MoisNaissance"_qs, ValeurToStr(c.m));
    Mettre(this, u"Aff2AnnéeNaissance"_qs, ValeurToStr(c.y));
    Mettre(this, u"AffTotalDate"_qs, ValeurToStr(c.TotalDate));
    Mettre(this, u"AffTotalDateRed"_qs, ValeurToStr(c.ValSommeDatNRed));
    Mettre(this, u"AffTotalJM"_qs, ValeurToStr(c.TotalJM));
    Mettre(this, u"AffTotJMRed"_qs, ValeurToStr(c.TotalRedJM));
    Mettre(this, u"AffAnnéeRed"_qs, ValeurToStr(c.TotalRedAA));
    Mettre(this, u"AffAnnée2Red"_qs, ValeurToStr(c.TotalRed2AA));
    Mettre(this, u"AffCV"_qs, ValeurToStr(c.CV));
    Mettre(this, u"AffKhCV"_qs, c.KhCV);
    Mettre(this, u"DetailsCV1"_qs, c.DetailsCV1);
    Mettre(this, u"DetailsCV2"_qs, c.DetailsCV2);

    // Each key number shows its detail through ChaineReduction and its final value through
    // ValeurToStr in the next column.
    Mettre(this, u"AffTotNA"_qs, ChaineReduction(c.NombreActif));
    Mettre(this, u"AffTotNARed"_qs, ValeurToStr(c.NombreActifRed));
    Mettre(this, u"AffTotH"_qs, ChaineReduction(c.NombreHereditaire));
    Mettre(this, u"AffTotHRed"_qs, ValeurToStr(c.NombreHereditaireRed));
    Mettre(this, u"AffNI"_qs, ChaineReduction(c.NombreIntimeNonRed));
    Mettre(this, u"AffTotNiRed"_qs, ValeurToStr(c.NombreIntimeRed));
    Mettre(this, u"AffKhNI"_qs, c.KhNI);
    Mettre(this, u"AffNombreExpression"_qs, ChaineReduction(c.NombreExpressionNonRed));
    auto* expression = findChild<QLabel*>(u"AffTotExpRed"_qs);
    expression->setText(ValeurToStr(c.NombreExpression));
    // A master number is written smaller than a single digit.
    QFont police = expression->font();
    // The size is set on every fill, so a later chart with a single digit goes back to 12 points.
    // For example, 7 gets 12 points and 22 gets 10.
    police.setPointSize(c.NombreExpression < 10 ? 12 : 10);
    expression->setFont(police);
    Mettre(this, u"AffkhNE"_qs, c.KhNE);
    Mettre(this, u"AffRea"_qs, ChaineReduction(c.NombreRealisationNonRed));
    Mettre(this, u"AffTotReaRed"_qs, ValeurToStr(c.NombreReaRed));
    Mettre(this, u"AffKhNREA"_qs, c.KhNREA);

    Mettre(this, u"AffPierre"_qs, c.StrInitialePu);
    Mettre(this, u"AffValPierre"_qs, ValeurToStr(c.ValInitialePU));
    Mettre(this, u"AffInitiales"_qs, c.StrInitiales);
    Mettre(this, u"AffValInitiales"_qs, ValeurToStr(c.ValInitiales));
    Mettre(this, u"AffLettreDéfi"_qs, c.StrLettresDefIntime);
    Mettre(this, u"AffDéfintime"_qs, ValeurToStr(c.DefIntime));
    Mettre(this, u"AffLettresDéfiRéa"_qs, c.StrLettresDefiRea);
    Mettre(this, u"AffDéfRéa"_qs, ValeurToStr(c.DefiRea));
    Mettre(this, u"AffDéfiExp"_qs, c.StrChiffresDefiExp);
    Mettre(this, u"AffDéfiExpRed"_qs, ValeurToStr(c.DefiExpRed));
    Mettre(this, u"AffTotNcro"_qs, ValeurToStr(c.NCRO));
    Mettre(this, u"AffNcro"_qs, ValeurToStr(c.NcroRed));
    // The three challenges are written with QString::number, not ValeurToStr like the neighbouring
    // values.
    Mettre(this, u"AffPreDefiMineur"_qs, QString::number(c.PreDefiMineur));
    Mettre(this, u"AffDeuxDefiMineur"_qs, QString::number(c.DeuxDefiMineur));
    Mettre(this, u"AffDefiMajeur"_qs, QString::number(c.DefiMajeur));
    Mettre(this, u"AffDefiCV"_qs, c.StrDefiCV);
}

}  // namespace zel
