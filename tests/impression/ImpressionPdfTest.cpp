// Real printing to PDF, read back with pdftotext: the words and the page numbers must be
// there, and the page markers must not.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include "interpretation/impression/ImpressionTexte.h"
#include "surface/SurfacePeintre.h"

namespace zel {
namespace {

// The text of the PDF, one entry per page (pdftotext ends each page with a form feed).
QStringList TexteDuPdf(const QString& chemin) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, chemin, u"-"_qs});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

TEST(ImpressionPdf, TexteEtNumerosDePage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString pdf = dossier.filePath(u"sortie.pdf"_qs);

    QTextDocument doc;
    doc.setDefaultFont(QFont(u"Times New Roman"_qs, 12));
    QTextCursor c(&doc);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    c.insertText(u"Le nombre d'expression"_qs, gras);
    c.insertBlock();
    c.insertText(u"Votre été commence à Noël, généreux et sûr."_qs, QTextCharFormat());
    c.insertText(u"<page>"_qs);
    // Enough paragraphs after the marker to need a third sheet.
    for (int i = 1; i <= 70; ++i) {
        c.insertBlock();
        c.insertText(u"Paragraphe numéro %1 du chemin de vie."_qs.arg(i));
    }

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    int16_t pages = 0;
    {
        SurfaceImprimante surface(imprimante);
        ASSERT_TRUE(surface.EstPrete());
        Impression impression(surface);
        impression.LogoPage = u"CorLogo2"_qs;
        impression.dossierProgramme = QStringLiteral(ZEL_FIXTURES) + u"/../../data/"_qs;
        pages = ImprimerTexteRiche(impression, true, doc, 2000, 2500, 1000, 1440,
                                   u"Interprétation numérologique Odile Corlande"_qs, 0);
        surface.EndDoc();
    }
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);

    const QStringList texte = TexteDuPdf(pdf);
    ASSERT_EQ(texte.size(), 3);
    EXPECT_EQ(pages, 3);
    for (int p = 0; p < texte.size(); ++p) {
        const QString& t = texte[p];
        EXPECT_TRUE(t.contains(u"Page %1"_qs.arg(p + 1))) << t.toStdString();
        EXPECT_TRUE(t.contains(u"Interprétation"_qs)) << t.toStdString();
        EXPECT_TRUE(t.contains(u"Corlande"_qs)) << t.toStdString();
        EXPECT_FALSE(t.contains(u"<page>"_qs));
    }
    // The marker ends the first sheet; the next text opens the second.
    EXPECT_TRUE(texte[0].contains(u"Le nombre d'expression"_qs));
    EXPECT_TRUE(texte[0].contains(u"Votre été commence à Noël, généreux et sûr."_qs));
    EXPECT_FALSE(texte[0].contains(u"Paragraphe"_qs));
    EXPECT_TRUE(texte[1].contains(u"Paragraphe numéro 1 du chemin de vie."_qs));
    EXPECT_TRUE(texte[2].contains(u"Paragraphe numéro 70 du chemin de vie."_qs));
    // Nothing lost and nothing printed twice at the page break.
    const QString tout = texte.join(u"\n"_qs);
    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(tout.count(u"Paragraphe numéro %1 du"_qs.arg(i)), 1) << i;
}

}  // namespace
}  // namespace zel
