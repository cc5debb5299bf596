// The second method's interpretation: built from its input window's chart, shown in the one
// interpretation window, which goes back to that input window.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "interpretation/ui/BoiteTexteRiche.h"
#include "interpretation/ui/Interpretation.h"
#include "second_method/ui/CorSaisie.h"
#include "shell/Numero1.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

class InterpretationMethode2Test : public test::BaseFenetres {
  protected:
    InterpretationMethode2Test() {
        QFile::copy(QStringLiteral(ZEL_FIXTURES "/interpretation/CorTxtFR.Rtf"),
                    ctx.dossiers.DossierProgramme + u"CorTxtFR.Rtf"_qs);
    }
};

TEST_F(InterpretationMethode2Test, ChartePuisDocumentPuisRetour) {
    Numero1 principale(ctx);
    principale.show();
    principale.Action(u"menCor"_qs)->trigger();
    CorSaisie* cor = principale.FenetreCorSaisie();
    ASSERT_NE(cor, nullptr);
    Controle<QLineEdit>(cor, u"SaisieNom"_qs)->setText(u"DUPONT"_qs);
    Controle<QLineEdit>(cor, u"SaisiePrénomUsuel"_qs)->setText(u"JEAN"_qs);
    Controle<QLineEdit>(cor, u"SaisieJour"_qs)->setText(u"15"_qs);
    Controle<QLineEdit>(cor, u"SaisieMois"_qs)->setText(u"3"_qs);
    Controle<QLineEdit>(cor, u"SaisieAnnéeNaissance"_qs)->setText(u"1984"_qs);
    ASSERT_TRUE(cor->Calculer());
    const QString avant = cor->Charte().excursion.ColAP.value(0);

    cor->Action(u"MenInterEcran"_qs)->trigger();
    auto* fenetre = principale.findChild<Interpretation*>();
    ASSERT_NE(fenetre, nullptr);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(fenetre->windowTitle(), u"Interprétation numérologique Odile Corlande"_qs);
    const QString texte = fenetre->Texte().toPlainText();
    EXPECT_TRUE(texte.contains(u"Charte et prévisions de JEAN * DUPONT"_qs)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Chemin de vie quatre."_qs));
    EXPECT_TRUE(
        texte.contains(u"Prévisions pour "_qs + QString::number(ctx.Personnes[0].AnneePrevision)));
    EXPECT_LT(texte.indexOf(u"Chemin de vie"_qs), texte.indexOf(u"Prévisions pour"_qs));
    EXPECT_TRUE(texte.contains(u"Fin de la charte."_qs));
    // The excursion table now shows the personal years of the karmic grid, without the blank.
    EXPECT_EQ(cor->Charte().excursion.ColAP.value(0), avant.trimmed());

    // "Quitter" goes back to the second method's window.
    cor->hide();
    Controle<QPushButton>(fenetre, u"CmdCan"_qs)->click();
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_TRUE(cor->isVisible());
    EXPECT_FALSE(principale.isVisible());
}

}  // namespace
}  // namespace zel
