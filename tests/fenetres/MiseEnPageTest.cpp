/*
 * Checks the shared layout helpers in three tests: PositionCentree places a window on the screen,
 * MiseEnPageDialogue relabels a dialog's standard buttons and resets the loading flags, and
 * Sablier with SablierActif counts nested wait sections against a single override cursor.
 */
#include <QDialog>
#include <QPushButton>

#include "services/ui/MiseEnPage.h"
#include "services/ui/Sablier.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

class MiseEnPageTest : public test::BaseFenetres {};

TEST_F(MiseEnPageTest, PositionCentreeAuTiersSuperieur) {
    struct Cas {
        QSize ecran, fenetre;
        bool pasAuDessus;
        QPoint attendu;
    };
    // The first case centres a 400-wide window on a 1280 screen: (1280 - 400) / 2 = 440. A
    // 1000-high window does not fit in 800, so y becomes 0 when pasAuDessus is true and -70 when
    // it is false.
    const Cas cas[] = {
        {{1280, 800}, {400, 300}, true, {440, 175}},
        {{1280, 800}, {400, 1000}, true, {440, 0}},
        {{1280, 800}, {400, 1000}, false, {440, -70}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PositionCentree(c.ecran, c.fenetre, c.pasAuDessus), c.attendu);
}

TEST_F(MiseEnPageTest, BoutonsStandardEtEchapAnnule) {
    QDialog d;
    auto* ok = new QPushButton(u"&Calculer"_qs, &d);
    ok->setObjectName(u"CmdOk"_qs);
    auto* annuler = new QPushButton(u"&Quitter"_qs, &d);
    annuler->setObjectName(u"CmdCan"_qs);
    int clics = 0;
    QObject::connect(annuler, &QPushButton::clicked, [&] {
        ++clics;
        d.reject();
    });
    // Annule starts true so the test can show that MiseEnPageDialogue clears it.
    ctx.Annule = true;
    MiseEnPageDialogue(d, ctx.ChargementEnCours, ctx.Annule);
    EXPECT_TRUE(ctx.ChargementEnCours);
    EXPECT_FALSE(ctx.Annule);
    EXPECT_EQ(ok->text(), u"&OK"_qs);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(annuler->text(), u"&Annuler"_qs);
    // Escape must reach the cancel button's clicked signal, so the counter proves the key goes
    // through that button and not straight to reject.
    QuandModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    d.exec();
    EXPECT_EQ(clics, 1);
}

TEST_F(MiseEnPageTest, SablierCompteLesSectionsImbriquees) {
    // The counter starts at one here and the nested section raises it to two. The wait cursor
    // stays after the section ends, and after the two calls to PointeurNormal the counter is zero
    // and no override cursor is left.
    Sablier(ctx.compteurSablier, PointeurSablier);
    {
        SablierActif s(ctx.compteurSablier);
        EXPECT_EQ(ctx.compteurSablier, 2);
    }
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Sablier(ctx.compteurSablier, PointeurNormal);
    Sablier(ctx.compteurSablier, PointeurNormal);
    EXPECT_EQ(ctx.compteurSablier, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace zel
