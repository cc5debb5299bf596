// The rich-text box: RTF shown at the screen's size, given back in twips.
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "interpretation/rtf/EchelleDocument.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "interpretation/ui/BoiteTexteRiche.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

class BoiteTexteRicheTest : public test::BaseFenetres {};

// One inch of indent, a first line 720 twips further, a tab stop at 2880 twips.
const QByteArray Texte =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\li1440\\fi720\\tx2880\\f0\\fs24 "
    "Premier {\\b gras} paragraphe.\\par\\pard Second.\\par}";

TEST_F(BoiteTexteRicheTest, LesLongueursSontEnPixelsALEcranEtEnTwipsAuRetour) {
    BoiteTexteRiche boite;
    // Loaded twice: the box's own first document and the one it was given are both replaced.
    ASSERT_FALSE(boite.chargerRtf("pas du RTF"));
    ASSERT_TRUE(boite.chargerRtf("{\\rtf1 Premier.\\par}"));
    ASSERT_TRUE(boite.chargerRtf(Texte));
    const double ppp = PointsParPouceEcran();
    const QTextBlockFormat ecran = boite.document()->begin().blockFormat();
    EXPECT_NEAR(ecran.leftMargin(), ppp, 0.01);
    EXPECT_NEAR(ecran.textIndent(), ppp / 2, 0.01);
    ASSERT_EQ(ecran.tabPositions().size(), 1);
    EXPECT_NEAR(ecran.tabPositions()[0].position, 2 * ppp, 0.01);
    EXPECT_EQ(boite.document()->documentLayout()->paintDevice(), nullptr);
    EXPECT_EQ(boite.toPlainText(), u"Premier gras paragraphe.\nSecond.\n"_qs);

    const auto twips = boite.documentTwips();
    EXPECT_NEAR(twips->begin().blockFormat().leftMargin(), 1440, 0.01);
    EXPECT_NEAR(twips->begin().blockFormat().textIndent(), 720, 0.01);

    // The RTF given back reads as the text that was loaded.
    QTextDocument relu;
    ASSERT_TRUE(LireRtf(boite.rtfSelection(), relu));
    EXPECT_NEAR(relu.begin().blockFormat().leftMargin(), 1440, 0.5);
    EXPECT_EQ(relu.toPlainText().trimmed(), boite.toPlainText().trimmed());
}

TEST_F(BoiteTexteRicheTest, LaCopieDonneRtfEtTexteEtSeColleAvecSaMiseEnForme) {
    BoiteTexteRiche boite;
    boite.chargerRtf(Texte);
    QTextCursor c(boite.document());
    c.setPosition(8);
    c.setPosition(12, QTextCursor::KeepAnchor);  // "gras"
    boite.setTextCursor(c);
    boite.copy();

    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    ASSERT_NE(donnees, nullptr);
    EXPECT_EQ(donnees->text(), u"gras"_qs);
    const QByteArray rtf = donnees->data(u"text/rtf"_qs);
    EXPECT_TRUE(EstRtf(rtf));
    EXPECT_TRUE(rtf.contains("gras"));
    EXPECT_FALSE(rtf.contains("Premier"));

    BoiteTexteRiche autre;
    autre.chargerRtf("{\\rtf1 Avant.\\par}");
    autre.moveCursor(QTextCursor::End);
    autre.paste();
    EXPECT_TRUE(autre.toPlainText().contains(u"gras"_qs));
    QTextCursor lu(autre.document());
    lu.setPosition(autre.toPlainText().indexOf(u"gras"_qs) + 1);
    EXPECT_EQ(lu.charFormat().fontWeight(), QFont::Bold);
}

}  // namespace
}  // namespace zel
