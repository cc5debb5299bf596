/*
 * Builds the key-numbers sheet computed over all the names and fills it from a CorCharte. The
 * constructor turns each entry of the constexpr Blocs table into a framed group of two lines,
 * first and second reduction. Each line holds a caption, the terms, "=", a total, "Réduit à :",
 * the reduced value and a mark, and every label is named from the table. Remplir writes to the
 * same names, spelled out again as literals, so any name changed in Blocs must be changed in
 * Remplir too.
 */
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "second_method/calcul/CorCharte.h"
#include "second_method/feuilles/Feuilles.h"

namespace zel {
namespace {

// One line of a block: the control names of its terms, total, reduced value and mark.
struct LigneUS {
    // Raw UTF-16 literals, so the whole table can be constexpr. Nom turns them into QString only
    // when a label is made or looked up.
    const char16_t* termes;
    const char16_t* total;
    const char16_t* reduit;
    const char16_t* kharma;
};

struct BlocUS {
    const char16_t* legende;
    LigneUS premiere, deuxieme;
};

// Three blocks, each giving one group box with two grid rows.
constexpr BlocUS Blocs[] = {
    {u"ELAN SPIRITUEL",
     {u"AffTotVoyellesUS", u"AffTotelan", u"AffTotElanRed", u"AffKhElan"},
     {u"AffTotRedVoyellesUS", u"AffTotRedElan", u"AffTotElanRed2", u"AffKhElan2"}},
    {u"L'EXPRESSION",
     {u"AffLettresExpUS", u"AffTotLettresExpUS", u"AffTotExpRedUS", u"AffKhExp"},
     {u"AffLettresExpUS2", u"AffTotLettresExpUS2", u"AffTotExpRedUS2", u"AffKhExp2"}},
    {u"MOI INTIME",
     {u"AffTotVoyellesMoiIntimeUS", u"AffTotMoiIntime", u"AffTotMoiIntimeRed", u"AffKhMoiInt"},
     {u"AffTotRedVoyellesMoiIntimeUS", u"AffTotRedMoiIntime", u"AffTotMoiIntimeRed2",
      u"AffKhMoiInt2"}},
};

QString Nom(const char16_t* texte) {
    // Reads up to the literal's terminating null, so each table entry must be a null-terminated
    // literal.
    return QString::fromUtf16(texte);
}

}  // namespace

CorComplementsUS::CorComplementsUS(QWidget* parent)
    : FenetreFeuille(parent, u"CorComplementsUS"_qs, u"Nombres-clés"_qs) {
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(16, 12, 16, 12);
    mise->setSpacing(10);
    mise->addWidget(Titre(u"Nombres-clés (calculés sur l'ensemble des nom et prénoms) de :"_qs,
                          u"EtiqCharte"_qs, 1.25));
    mise->addWidget(ValeurLongue(u"AffIdentitéUS"_qs, 40));

    for (const BlocUS& bloc : Blocs) {
        auto* cadre = new QGroupBox(Nom(bloc.legende));
        QFont gras = cadre->font();
        gras.setBold(true);
        // Bold is set on the group so its caption is bold. Child labels inherit the group's font,
        // which is why each one is reset below.
        cadre->setFont(gras);
        auto* grille = new QGridLayout(cadre);
        grille->setHorizontalSpacing(6);
        int r = 0;
        // The first reduction goes to row 0 and the second to row 1, each with its caption.
        for (const auto& [legende, ligne] : {std::pair{u"Première réduction"_qs, bloc.premiere},
                                             std::pair{u"Deuxième réduction"_qs, bloc.deuxieme}}) {
            QLabel* etiquettes[] = {Legende(legende),
                                    ValeurLongue(Nom(ligne.termes), 30),
                                    Legende(u"="_qs),
                                    Valeur(Nom(ligne.total), 3),
                                    Legende(u"Réduit à :"_qs),
                                    Valeur(Nom(ligne.reduit), 2),
                                    Valeur(Nom(ligne.kharma), 1)};
            int c = 0;
            // The seven labels fill columns 0 to 6 in array order, so the terms are always column
            // 1.
            for (QLabel* e : etiquettes) {
                // The group's bold is for its caption only.
                QFont police = e->font();
                police.setBold(false);
                e->setFont(police);
                grille->addWidget(e, r, c++);
            }
            ++r;
        }
        // Only the terms column stretches, keeping the numbers and the mark at their natural
        // widths.
        grille->setColumnStretch(1, 1);
        mise->addWidget(cadre);
    }
    mise->addStretch(1);
    mise->addLayout(BandeBoutons(u"BoutonRetour"_qs, u"BoutonImpressionUS"_qs, false));
}

void CorComplementsUS::Remplir(const CorCharte& c) {
    const auto mettre = [this](const char16_t* nom, const QString& texte) {
        // findChild is used without a check, so each literal passed to mettre must match a name in
        // Blocs or the identity label.
        findChild<QLabel*>(Nom(nom))->setText(texte);
    };
    const auto nombre = [](qint64 n) { return QString::number(n); };
    // The first line of each block gets the terms, total, reduced value and mark; the "2" names
    // get the second reduction.
    mettre(u"AffIdentitéUS", c.EtatCivilComplet);
    mettre(u"AffTotVoyellesUS", c.TotElan);
    mettre(u"AffTotelan", nombre(c.TotalElan));
    mettre(u"AffTotElanRed", nombre(c.TotalElanRed));
    mettre(u"AffKhElan", c.KhElan);
    mettre(u"AffTotRedVoyellesUS", c.TotauxElan);
    mettre(u"AffTotRedElan", nombre(c.TotauxReduitsElan));
    mettre(u"AffTotElanRed2", nombre(c.TotauxElanRed));
    mettre(u"AffKhElan2", c.KhElan2);
    mettre(u"AffLettresExpUS", c.TotauxExpression);
    mettre(u"AffTotLettresExpUS", nombre(c.TotalExpression));
    mettre(u"AffTotExpRedUS", nombre(c.TotauxExpressionRed));
    mettre(u"AffKhExp", c.KhExp);
    mettre(u"AffLettresExpUS2", c.TotauxExpression2);
    mettre(u"AffTotLettresExpUS2", nombre(c.TotalLettreExp2));
    mettre(u"AffTotExpRedUS2", nombre(c.TotauxExpressionRed2));
    mettre(u"AffKhExp2", c.KhExp2);
    mettre(u"AffTotVoyellesMoiIntimeUS", c.TotMoiIntime);
    mettre(u"AffTotMoiIntime", nombre(c.TotalMoiIntime));
    mettre(u"AffTotMoiIntimeRed", nombre(c.TotalMoiIntimeRed));
    mettre(u"AffKhMoiInt", c.KhMoiIntime);
    mettre(u"AffTotRedVoyellesMoiIntimeUS", c.TotauxMoiIntime);
    mettre(u"AffTotRedMoiIntime", nombre(c.TotauxReduitsMoiIntime));
    mettre(u"AffTotMoiIntimeRed2", nombre(c.TotauxMoiIntimeRed));
    mettre(u"AffKhMoiInt2", c.KhMoiIntime2);
}

}  // namespace zel
