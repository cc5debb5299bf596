// Real printing to PDF, read back with pdftotext: the words and the page numbers must be
// there, and the page markers must not.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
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

// The box (in points from the paper's top left corner) of each word of the first page.
struct Mot {
    QString texte;
    double xMin, yMin, xMax, yMax;
};
std::vector<Mot> MotsDeLaPremierePage(const QString& chemin) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-bbox"_qs, u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs, chemin, u"-"_qs});
    std::vector<Mot> mots;
    if (!p.waitForFinished(30000)) return mots;
    static const QRegularExpression motif(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        u"yMax=\"([\\d.]+)\">([^<]*)</word>"_qs);
    auto it = motif.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        mots.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                        m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return mots;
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
    // Unprintable edges as on a real printer: 6 mm (340 twips) left, 9 mm top.
    imprimante.setPageMargins(QMarginsF(6, 9, 6, 9), QPageLayout::Millimeter);
    int16_t pages = 0;
    {
        SurfaceImprimante surface(imprimante);
        ASSERT_TRUE(surface.EstPrete());
        // The print engine keeps its margins in whole points.
        EXPECT_NEAR(surface.DecalageX(), 6 / 25.4 * 1440, 20);
        EXPECT_NEAR(surface.DecalageY(), 9 / 25.4 * 1440, 20);
        Impression impression(surface);
        impression.LogoPage = u"CorLogo2"_qs;
        impression.dossierProgramme = QStringLiteral(ZEL_FIXTURES) + u"/../../data/"_qs;
        pages = ImprimerTexteRiche(impression, doc,
                                   {Bandeau::Complet,
                                    {2000, 2500, 1000, 1440},
                                    u"Interprétation numérologique Odile Corlande"_qs,
                                    0,
                                    {}});
        surface.EndDoc();
    }
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);

    // Margins are measured from the paper's edges, whatever the printer's unprintable edges:
    // left 2000 twips (100 points), top 2500 (125), right 1000 (50 from the right edge).
    const std::vector<Mot> mots = MotsDeLaPremierePage(pdf);
    const auto trouver = [&](const QString& t) {
        const auto i =
            std::find_if(mots.begin(), mots.end(), [&](const Mot& m) { return m.texte == t; });
        return i == mots.end() ? Mot{} : *i;
    };
    EXPECT_NEAR(trouver(u"Le"_qs).xMin, 100, 0.5);
    EXPECT_NEAR(trouver(u"Le"_qs).yMin, 125, 2);
    EXPECT_NEAR(trouver(u"1"_qs).xMax, 595.3 - 50, 0.5);  // "Page 1" ends at the right margin
    EXPECT_LT(trouver(u"1"_qs).yMax, 100);                // in the top margin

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
