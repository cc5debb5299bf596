// Rendering a range of a document into a rectangle: what is printed, and where the next page
// starts, in the indexes of the document's plain text.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "Commun.h"
#include "interpretation/impression/RenduTexteRiche.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "interpretation/rtf/UnitesRtf.h"

namespace zel {
namespace {

using essai::Remplir;

// The height of one line of the body font, as the layout measures it in twips.
double HauteurLigne() {
    QTextDocument doc;
    Remplir(doc, u"X"_qs);
    SurfaceEnregistree s;
    RenduTexteRiche(doc).Rendre(s, 0, -1, QRectF(0, 0, 10000, 10000));
    return s.elements.at(0).y2 - s.elements.at(0).y1;
}

TEST(RenduTexteRiche, ParagraphesEntiersJusquAuBasDuRectangle) {
    const double h = HauteurLigne();
    ASSERT_GT(h, 150);  // a 10-point line is about 230 twips
    QTextDocument doc;
    Remplir(doc, u"Un\nDeux deux\nTrois\nQuatre\nCinq"_qs);
    SurfaceEnregistree s;
    RenduTexteRiche rendu(doc);
    const QRectF rect(1000, 2000, 8000, 3.5 * h);
    const int suite = rendu.Rendre(s, 0, -1, rect);
    EXPECT_EQ(suite, doc.findBlockByNumber(3).position());
    EXPECT_EQ(doc.toPlainText().mid(suite, 6), u"Quatre"_qs);
    const auto lignes = essai::LignesParPage(s);
    EXPECT_EQ(lignes[0], (QStringList{u"Un"_qs, u"Deux deux"_qs, u"Trois"_qs}));
    for (size_t i = 0; i < s.elements.size(); ++i) {
        EXPECT_DOUBLE_EQ(s.elements[i].x1, 1000);
        EXPECT_NEAR(s.elements[i].y1, 2000 + static_cast<double>(i) * h, 0.01);
    }
    // Exactly three lines high: the third still fits.
    SurfaceEnregistree juste;
    EXPECT_EQ(rendu.Rendre(juste, 0, -1, QRectF(0, 0, 8000, 3 * h)), suite);
    // The rest of the text, from the returned index.
    SurfaceEnregistree reste;
    EXPECT_EQ(rendu.Rendre(reste, suite, -1, rect), doc.characterCount() - 1);
    EXPECT_EQ(essai::LignesParPage(reste)[0], (QStringList{u"Quatre"_qs, u"Cinq"_qs}));
}

TEST(RenduTexteRiche, PagesSuccessivesSansPerteNiDoublon) {
    // Paragraphs that wrap over several lines: pages of two lines cut them in the middle.
    QString texte;
    for (int p = 0; p < 5; ++p) {
        for (int m = 0; m < 25 + 7 * p; ++m) texte += u"mot%1 "_qs.arg(p * 100 + m);
        texte += u"fin%1"_qs.arg(p);
        if (p < 4) texte += u"\n"_qs;
    }
    QTextDocument doc;
    Remplir(doc, texte);
    const QString plain = doc.toPlainText();
    const double h = HauteurLigne();
    RenduTexteRiche rendu(doc);
    int debut = 0, pages = 0;
    while (debut < plain.size()) {
        SurfaceEnregistree s;
        const int suite = rendu.Rendre(s, debut, -1, QRectF(0, 0, 4000, 2.5 * h));
        ASSERT_GT(suite, debut);
        const auto lignes = essai::LignesParPage(s)[0];
        EXPECT_LE(lignes.size(), 2);
        // What the page shows is exactly the range it reports, paragraph ends aside.
        EXPECT_EQ(lignes.join(QString()), plain.mid(debut, suite - debut).remove(u'\n'));
        debut = suite;
        ++pages;
    }
    EXPECT_EQ(debut, plain.size());
    EXPECT_GT(pages, 10);
}

TEST(RenduTexteRiche, ParagrapheDeNombreusesPagesCoupeCommeLaMiseEnPageEntiere) {
    // A paragraph of about 60 000 characters is copied to the page in pieces: the page
    // boundaries must fall exactly where the layout of the whole paragraph puts its lines.
    QString texte;
    for (int m = 0; m < 7000; ++m) texte += u"m%1 "_qs.arg(m * 7919 % 100000);
    QTextDocument doc;
    Remplir(doc, texte.trimmed());
    QTextDocument entier;
    Remplir(entier, texte.trimmed());
    entier.documentLayout()->setPaintDevice(rtf::PeripheriqueTwips());
    entier.setDocumentMargin(0);
    entier.setTextWidth(6000);
    const QTextLayout* mise = entier.begin().layout();
    entier.documentLayout()->blockBoundingRect(entier.begin());
    ASSERT_GT(mise->lineCount(), 400);

    // Pages of 30 lines end inside the first piece; pages of 120 lines need several.
    const double h = HauteurLigne();
    RenduTexteRiche rendu(doc);
    for (const int lignes : {30, 120}) {
        int debut = 0;
        for (int ligne = lignes; debut < doc.characterCount() - 1; ligne += lignes) {
            SurfaceEnregistree s;
            debut = rendu.Rendre(s, debut, -1, QRectF(0, 0, 6000, (lignes + 0.5) * h));
            if (ligne < mise->lineCount()) {
                ASSERT_EQ(debut, mise->lineAt(ligne).textStart()) << lignes << " " << ligne;
                EXPECT_EQ(s.elements.size(), static_cast<size_t>(lignes));
            }
        }
        EXPECT_EQ(debut, doc.characterCount() - 1);
    }
}

TEST(RenduTexteRiche, PlageInterieureEtFormats) {
    QTextDocument doc;
    Remplir(doc, u"abcdef ghij"_qs);
    QTextCursor c(&doc);
    c.setPosition(2);
    c.setPosition(4, QTextCursor::KeepAnchor);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    c.mergeCharFormat(gras);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(centre);

    SurfaceEnregistree s;
    RenduTexteRiche rendu(doc);
    EXPECT_EQ(rendu.Rendre(s, 2, 6, QRectF(0, 0, 8000, 5000)), 6);
    ASSERT_EQ(s.elements.size(), 1u);
    EXPECT_EQ(s.elements[0].texte, u"cdef"_qs);
    EXPECT_TRUE(s.elements[0].gras);
    EXPECT_GT(s.elements[0].x1, 3000);  // centred in 8000 twips
    // An empty or reversed range prints nothing and returns its start.
    SurfaceEnregistree vide;
    EXPECT_EQ(rendu.Rendre(vide, 5, 5, QRectF(0, 0, 8000, 5000)), 5);
    EXPECT_EQ(rendu.Rendre(vide, 5, 3, QRectF(0, 0, 8000, 5000)), 5);
    EXPECT_TRUE(vide.elements.empty());
}

TEST(RenduTexteRiche, ImagePlusHauteQueLaPagePasseQuandMeme) {
    QTextDocument doc;
    Remplir(doc, QString());
    QImage grande(400, 400, QImage::Format_RGB32);
    grande.fill(Qt::red);
    doc.addResource(QTextDocument::ImageResource, QUrl(u"grande"_qs), grande);
    QTextCursor c(&doc);
    c.insertImage(u"grande"_qs);
    c.insertBlock();
    c.insertText(u"suite"_qs);

    const double h = HauteurLigne();
    RenduTexteRiche rendu(doc);
    SurfaceEnregistree s;
    // 400 pixels at 96 dpi are 6000 twips: far taller than the rectangle, printed anyway.
    const int suite = rendu.Rendre(s, 0, -1, QRectF(0, 0, 8000, 3 * h));
    EXPECT_EQ(suite, 2);
    ASSERT_EQ(s.elements.size(), 1u);
    EXPECT_EQ(s.elements[0].texte, QString(QChar::ObjectReplacementCharacter));
    EXPECT_NEAR(s.elements[0].y2 - s.elements[0].y1, 6000, 300);
    SurfaceEnregistree t;
    EXPECT_EQ(rendu.Rendre(t, suite, -1, QRectF(0, 0, 8000, 3 * h)), 7);
    EXPECT_EQ(essai::LignesParPage(t)[0], QStringList{u"suite"_qs});
}

// Pages cut as a reader wants them, measured on the document laid out whole at the width of
// the pages: no heading (a paragraph kept with the next) ends a page, no paragraph leaves a
// single line alone at the bottom or the top of one. Many page heights, many cut positions.
TEST(RenduTexteRiche, CoupesSoigneesMesureesSurLeDocument) {
    QString rtf = u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\fs20 "_qs;
    const int longueurs[] = {9, 40, 3, 75, 22, 130, 14, 55, 31, 8, 90, 47, 19, 66, 5, 38};
    int mot = 0;
    for (int p = 0; p < 16; ++p) {
        if (p % 3 == 0) rtf += u"\\pard\\b\\keepn Titre %1\\b0\\par "_qs.arg(p);
        rtf += u"\\pard "_qs;
        for (int m = 0; m < longueurs[p]; ++m) rtf += u"mot%1 "_qs.arg(mot++);
        rtf += u"\\par "_qs;
    }
    rtf += u"}"_qs;
    QTextDocument doc;
    ASSERT_TRUE(LireRtf(rtf.toLatin1(), doc));
    const double largeur = 6000;
    doc.documentLayout()->setPaintDevice(rtf::PeripheriqueTwips());
    doc.setDocumentMargin(0);
    doc.setTextWidth(largeur);
    (void)doc.size();  // the layout of every block, to count its lines
    const double h = HauteurLigne();
    const auto garde = [](const QTextBlock& b) {
        return b.blockFormat().boolProperty(rtf::ProprieteGarderAvecSuivant);
    };
    const auto ligneDe = [](const QTextBlock& b, int position) {
        return b.layout()->lineForTextPosition(position - b.position()).lineNumber();
    };
    int coupes = 0;
    for (double lignesParPage = 6.3; lignesParPage < 14; lignesParPage += 0.55) {
        RenduTexteRiche rendu(doc);
        const int fin = doc.characterCount() - 1;
        int debut = 0;
        for (int page = 0; debut < fin; ++page) {
            ASSERT_LT(page, 200);
            SurfaceEnregistree s;
            const int m = rendu.Rendre(s, debut, -1, QRectF(0, 0, largeur, lignesParPage * h));
            ASSERT_GT(m, debut);
            if (m >= fin) break;
            ++coupes;
            const QTextBlock b = doc.findBlock(m);
            const QString ou = u"page de %1 lignes, coupe en « "_qs.arg(lignesParPage) +
                               doc.toPlainText().mid(m, 20) + u" »"_qs;
            if (m == b.position()) {
                EXPECT_FALSE(garde(b.previous())) << "titre en bas de page, " << ou.toStdString();
            } else {
                const int i = ligneDe(b, m);
                const int depuis = debut > b.position() ? ligneDe(b, debut) : 0;
                EXPECT_GE(i - depuis, 2) << "ligne seule en bas de page, " << ou.toStdString();
                EXPECT_GE(b.layout()->lineCount() - i, 2)
                    << "ligne seule en haut de page, " << ou.toStdString();
                EXPECT_FALSE(garde(b)) << ou.toStdString();
            }
            debut = m;
        }
    }
    EXPECT_GT(coupes, 60);
}

// The closing lines of a document that fit just below the page stay on it rather than make a
// page of their own; any more go to the next page.
TEST(RenduTexteRiche, LesDernieresLignesRestentSurLaPage) {
    const double h = HauteurLigne();
    QTextDocument doc;
    Remplir(doc, u"Un\nDeux\nTrois\nQuatre\nCinq\nSix\nSept\nHuit\nNeuf\nDix\nOnze"_qs);
    SurfaceEnregistree s;
    RenduTexteRiche rendu(doc);
    // Ten lines and a half: the eleventh, the last of the document, stays.
    EXPECT_EQ(rendu.Rendre(s, 0, -1, QRectF(0, 0, 8000, 10.5 * h)), doc.characterCount() - 1);
    // Seven lines: four left over are a page of their own.
    EXPECT_EQ(rendu.Rendre(s, 0, -1, QRectF(0, 0, 8000, 7 * h)),
              doc.findBlockByNumber(7).position());
    // A range that ends before the document's end (a page marker) is never stretched.
    const int marque = doc.findBlockByNumber(10).position() + 2;
    EXPECT_EQ(rendu.Rendre(s, 0, marque, QRectF(0, 0, 8000, 10.5 * h)),
              doc.findBlockByNumber(10).position());
}

}  // namespace
}  // namespace zel
