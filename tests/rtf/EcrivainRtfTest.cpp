/*
 * Checks that RTF from EcrireRtf, read back through LireRtf, gives a document that looks like the
 * one written. ApparenceDe turns a character format into the visible values of Apparence, filling
 * in what is unset from the document's default font. ComparerBlocs and ComparerDocuments then
 * compare two documents paragraph by paragraph, character by character and picture by picture. The
 * tests write the two fixture files, a document built in code, a picture too wide for PNG, HTML
 * input and a selection, then read each one back. They also check that writing a re-read copy
 * gives the same bytes again, and that saving to a file and loading it back work.
 */
#include <QTemporaryDir>
#include <QTextList>

#include "OutilsRtf.h"

namespace zel {
namespace {

using namespace test;

// What a reader of the RTF must find again, character by character.
struct Apparence {
    QString famille;
    double taille;
    bool gras, italique, barre;
    // soulignement holds a QTextCharFormat::UnderlineStyle and position a
    // QTextCharFormat::VerticalAlignment, both as plain ints.
    int soulignement, position;
    // An invalid QColor stands for "no brush set", so an automatic colour never compares equal to
    // an explicit black.
    QColor couleur, fond;
    // The defaulted comparison checks every field, which is what EXPECT_EQ on two Apparence values
    // relies on.
    bool operator==(const Apparence&) const = default;
};

// Lets gtest print both sides in readable form when an EXPECT_EQ on Apparence fails.
std::ostream& operator<<(std::ostream& o, const Apparence& a) {
    return o << a.famille.toStdString() << ' ' << a.taille << (a.gras ? " gras" : "")
             << (a.italique ? " italique" : "") << (a.barre ? " barre" : "") << " souligne "
             << a.soulignement << " position " << a.position << ' '
             << a.couleur.name().toStdString() << ' ' << a.fond.name().toStdString();
}

// Resolves what a reader would see: an empty family list takes the default font's family, a size
// of zero or less takes its point size, and weights from DemiBold up count as bold.
Apparence ApparenceDe(const QTextCharFormat& f, const QFont& defaut) {
    const QStringList familles = f.fontFamilies().toStringList();
    // fontUnderline set without an underline style is mapped to SingleUnderline, so both ways of
    // marking a plain underline compare equal.
    int s = f.underlineStyle();
    if (s == QTextCharFormat::NoUnderline && f.fontUnderline())
        s = QTextCharFormat::SingleUnderline;
    return {familles.isEmpty() ? defaut.family() : familles.first(),
            f.fontPointSize() > 0 ? f.fontPointSize() : defaut.pointSizeF(),
            f.fontWeight() >= QFont::DemiBold,
            f.fontItalic(),
            f.fontStrikeOut(),
            s,
            f.verticalAlignment(),
            f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(),
            f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor()};
}

// Compares what the layout of a paragraph depends on, with lengths allowed to differ by 0.05.
void ComparerBlocs(const QTextBlockFormat& a, const QTextBlockFormat& b, const QString& texte) {
    const std::string t = texte.toStdString();
    // The vertical alignment bits are masked out of both sides; only the horizontal part is
    // compared.
    EXPECT_EQ(a.alignment() & Qt::AlignHorizontal_Mask, b.alignment() & Qt::AlignHorizontal_Mask)
        << t;
    // Each indent level of the source counts as 40 in the left margin of the read copy. For
    // example, indent 1 with margin 30 must read back as a margin of 70.
    EXPECT_NEAR(a.leftMargin() + a.indent() * 40, b.leftMargin(), 0.05) << t;
    EXPECT_NEAR(a.rightMargin(), b.rightMargin(), 0.05) << t;
    EXPECT_NEAR(a.textIndent(), b.textIndent(), 0.05) << t;
    EXPECT_NEAR(a.topMargin(), b.topMargin(), 0.05) << t;
    EXPECT_NEAR(a.bottomMargin(), b.bottomMargin(), 0.05) << t;
    EXPECT_EQ(a.lineHeightType(), b.lineHeightType()) << t;
    EXPECT_NEAR(a.lineHeight(), b.lineHeight(), 0.05) << t;
    // Only the number of tab stops is compared here, not their positions or kinds.
    EXPECT_EQ(a.tabPositions().size(), b.tabPositions().size()) << t;
    // Of the page break policy, only the break-before flag is compared.
    EXPECT_EQ(bool(a.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore),
              bool(b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        << t;
}

// The second document must show what the first shows: same paragraphs, same formatting of
// every character, same pictures at the same size.
void ComparerDocuments(const QTextDocument& a, const QTextDocument& b) {
    // Asserted first because the loop below walks both documents in step and relies on their block
    // counts being equal.
    ASSERT_EQ(Paragraphes(a), Paragraphes(b));
    // QTextCursor needs a non-const document; these cursors only read formats.
    QTextCursor ca(const_cast<QTextDocument*>(&a)), cb(const_cast<QTextDocument*>(&b));
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next()) {
        ComparerBlocs(x.blockFormat(), y.blockFormat(), x.text());
        // An empty paragraph has no character to probe, so the size held in its block character
        // format is compared instead.
        if (x.text().isEmpty()) {
            EXPECT_EQ(ApparenceDe(x.charFormat(), a.defaultFont()).taille,
                      ApparenceDe(y.charFormat(), b.defaultFont()).taille);
        }
        for (int i = 0; i < x.text().size(); ++i) {
            // Object replacement characters are pictures, which are compared separately after the
            // loop.
            if (x.text()[i] == QChar::ObjectReplacementCharacter) continue;
            // A cursor's charFormat is the format of the character before its position, hence the
            // + 1 to reach character i.
            ca.setPosition(x.position() + i + 1);
            cb.setPosition(y.position() + i + 1);
            EXPECT_EQ(ApparenceDe(ca.charFormat(), a.defaultFont()),
                      ApparenceDe(cb.charFormat(), b.defaultFont()))
                << x.text().toStdString() << " @" << i;
        }
    }
    const auto ia = Images(a), ib = Images(b);
    ASSERT_EQ(ia.size(), ib.size());
    for (size_t i = 0; i < ia.size(); ++i) {
        // Converting both images to ARGB32 compares pixels regardless of how each image is stored.
        EXPECT_EQ(ia[i].image.convertToFormat(QImage::Format_ARGB32),
                  ib[i].image.convertToFormat(QImage::Format_ARGB32));
        // largeur and hauteur are the displayed size, which may differ from the pixel size.
        EXPECT_NEAR(ia[i].largeur, ib[i].largeur, 0.1);
        EXPECT_NEAR(ia[i].hauteur, ib[i].hauteur, 0.1);
    }
}

TEST(EcrivainRtf, AllerRetourDesFichiers) {
    // SCOPED_TRACE tags every failure below with the fixture's name.
    for (const char* nom : {"wordpad.rtf", "word97.rtf"}) {
        SCOPED_TRACE(nom);
        QTextDocument lu, relu, rerelu;
        LireRtf(Fixture(nom), lu);
        const QByteArray ecrit = EcrireRtf(lu);
        // ecrit, the first generation of output, is kept to compare byte for byte with the third.
        ASSERT_TRUE(LireRtf(ecrit, relu));
        ComparerDocuments(lu, relu);
        // Writing what was read back gives the same bytes: nothing drifts from one copy to the
        // next.
        LireRtf(EcrireRtf(relu), rerelu);
        EXPECT_EQ(EcrireRtf(rerelu), ecrit);
    }
}

// Builds, in code, a document holding the features the writer must keep. These include braces and
// a backslash in text, characters inside and outside Windows-1252, a character outside the BMP,
// several character effects, a line separator, a page break, a picture shown larger than its
// pixels, and a final empty paragraph.
TEST(EcrivainRtf, AllerRetourDUnDocumentConstruit) {
    QTextDocument d;
    d.setDefaultFont(QFont(u"Times New Roman"_qs, 12));
    QTextCursor c(&d);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    centre.setBottomMargin(8);
    c.setBlockFormat(centre);
    QTextCharFormat titre;
    titre.setFontFamilies({u"Arial"_qs});
    titre.setFontPointSize(18);
    titre.setFontWeight(QFont::Bold);
    titre.setForeground(QColor(0, 96, 0));
    // The braces and the backslash must come out escaped, as checked further down.
    c.insertText(u"Titre {accolades} \\ barre"_qs, titre);
    QTextBlockFormat justifie;
    justifie.setAlignment(Qt::AlignJustify);
    // Margins and indent in twips; tab stops in Qt's pixels of 96 dpi (720 twips = 48).
    justifie.setLeftMargin(720);
    justifie.setRightMargin(360);
    justifie.setTextIndent(-360);
    justifie.setTopMargin(6);
    justifie.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    justifie.setTabPositions(
        {QTextOption::Tab(48, QTextOption::LeftTab), QTextOption::Tab(300, QTextOption::RightTab)});
    c.insertBlock(justifie);
    QTextCharFormat normal;
    normal.setFontPointSize(11);
    // é, œ and € are in Windows-1252, while Ω, ≠ and the emoji are not. The emoji also needs a
    // UTF-16 surrogate pair.
    c.insertText(u"Été, œuvre, € et Ω ≠ 😀\tnbsp\u00A0tiret\u2011césure\u00AD"_qs, normal);
    QTextCharFormat f = normal;
    f.setFontItalic(true);
    f.setUnderlineStyle(QTextCharFormat::DashUnderline);
    c.insertText(u" italique"_qs, f);
    f = normal;
    f.setFontStrikeOut(true);
    f.setBackground(QColor(255, 255, 0));
    c.insertText(u" barré"_qs, f);
    f = normal;
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(u"e"_qs, f);
    // U+2028 is Qt's line break inside a paragraph, the text the reader makes of \line.
    c.insertText(u"\u2028ligne"_qs, normal);
    QTextBlockFormat page;
    page.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    page.setAlignment(Qt::AlignRight);
    c.insertBlock(page);
    QImage image(6, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    // The picture has 6 × 3 pixels but is shown at 60 × 30, so its display size must travel apart
    // from its pixels.
    d.addResource(QTextDocument::ImageResource, QUrl(u"logo"_qs), image);
    QTextImageFormat fi;
    fi.setName(u"logo"_qs);
    fi.setWidth(60);
    fi.setHeight(30);
    c.insertText(u"Image "_qs, normal);
    c.insertImage(fi);
    c.insertBlock(QTextBlockFormat());
    QTextCharFormat petit;
    petit.setFontPointSize(6);
    // The mark of the last, empty paragraph gets 6 pt, which exercises the size kept on empty
    // paragraphs.
    c.setBlockCharFormat(petit);

    const QByteArray rtf = EcrireRtf(d);
    // Windows-1252 as \'hh, other characters as \uN, everything in 7-bit bytes.
    for (char o : rtf) ASSERT_LT(static_cast<uchar>(o), 0x80);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    EXPECT_TRUE(rtf.contains(
        "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"));
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red0\\green96\\blue0;"));
    EXPECT_TRUE(rtf.contains("\\'c9t\\'e9, \\'9cuvre, \\'80 et \\u937?"));
    // The emoji U+1F600 is the surrogate pair D83D DE00, written as signed 16-bit values: 0xD83D =
    // 55357, and 55357 − 65536 = −10179; 0xDE00 = 56832, and 56832 − 65536 = −8704.
    EXPECT_TRUE(rtf.contains("\\u-10179?\\u-8704?"));
    EXPECT_TRUE(rtf.contains("Titre \\{accolades\\} \\\\ barre"));
    // The picture is written as PNG data.
    EXPECT_TRUE(rtf.contains("\\pngblip"));

    QTextDocument relu;
    ASSERT_TRUE(LireRtf(rtf, relu));
    ComparerDocuments(d, relu);
}

// The image has 1,100,000 × 2 pixels and is shown at 600 × 4. After the round trip, both the
// display size and the colour of its pixels must survive.
TEST(EcrivainRtf, ImageTropLargePourPngGardee) {
    // PNG cannot hold a side of more than a million pixels: the picture is kept, smaller,
    // at the size it is shown.
    QTextDocument d;
    QImage image(1100000, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    d.addResource(QTextDocument::ImageResource, QUrl(u"bande"_qs), image);
    QTextImageFormat f;
    f.setName(u"bande"_qs);
    f.setWidth(600);
    f.setHeight(4);
    QTextCursor(&d).insertImage(f);
    QTextDocument relu;
    LireRtf(EcrireRtf(d), relu);
    const auto images = Images(relu);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].largeur, 600, 0.1);
    EXPECT_NEAR(images[0].hauteur, 4, 0.1);
    EXPECT_EQ(images[0].image.pixelColor(0, 0), QColor(0, 128, 0));
}

// Source built from HTML. Text with no explicit font must read back with the default font's Arial
// 10, and the list item comes back as a bullet, a tab and its text.
TEST(EcrivainRtf, DocumentVenuDeHtml) {
    QTextDocument d;
    d.setDefaultFont(QFont(u"Arial"_qs, 10));
    d.setHtml(
        u"<p align=center><b>Gras</b> <i>penché</i> <u>souligné</u> "
        "<span style='color:#c00000; font-size:16pt; font-family:Courier New'>rouge</span></p>"
        "<p style='margin-left:30px'><s>barré</s> <span "
        "style='background-color:#ffff00'>fond</span></p>"
        "<ul><li>puce</li></ul><p align=right>fin</p>"_qs);
    QTextDocument relu;
    ASSERT_TRUE(LireRtf(EcrireRtf(d), relu));
    EXPECT_EQ(Paragraphes(relu), (QStringList{u"Gras penché souligné rouge"_qs, u"barré fond"_qs,
                                              u"\u2022\tpuce"_qs, u"fin"_qs}));
    EXPECT_EQ(BlocDe(relu, u"Gras"_qs).alignment(), Qt::AlignHCenter);
    EXPECT_EQ(BlocDe(relu, u"fin"_qs).alignment(), Qt::AlignRight);
    // The 30 px margin-left from the HTML must read back as 30.
    EXPECT_NEAR(BlocDe(relu, u"barré"_qs).leftMargin(), 30, 0.05);
    EXPECT_EQ(FormatDe(relu, u"Gras"_qs).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatDe(relu, u"penché"_qs).fontItalic());
    EXPECT_TRUE(FormatDe(relu, u"souligné"_qs).fontUnderline());
    EXPECT_EQ(FormatDe(relu, u"rouge"_qs).foreground().color(), QColor(0xc0, 0, 0));
    EXPECT_EQ(FormatDe(relu, u"rouge"_qs).fontPointSize(), 16);
    EXPECT_EQ(FormatDe(relu, u"rouge"_qs).fontFamilies().toStringList(),
              QStringList{u"Courier New"_qs});
    EXPECT_EQ(FormatDe(relu, u"Gras"_qs).fontFamilies().toStringList(), QStringList{u"Arial"_qs});
    EXPECT_EQ(FormatDe(relu, u"Gras"_qs).fontPointSize(), 10);
    EXPECT_TRUE(FormatDe(relu, u"barré"_qs).fontStrikeOut());
    EXPECT_EQ(FormatDe(relu, u"fond"_qs).background().color(), QColor(255, 255, 0));
}

// Each case selects from the start of one word to the end of another. The export must hold exactly
// the covered text, split into the paragraphs it spans.
TEST(EcrivainRtf, ExportDUneSelection) {
    QTextDocument d;
    LireRtf(Fixture("wordpad.rtf"), d);
    const struct {
        QString debut, fin;
        QStringList paragraphes;
    } cas[] = {
        {u"créatif"_qs, u"souligné"_qs, {u"créatif, souligné"_qs}},
        {u"Expression"_qs, u"Vous"_qs, {u"Expression"_qs, u"Vous"_qs}},
        {u"droite"_qs, u"Interligne"_qs, {u"droite"_qs, u"Interligne"_qs}},
    };
    for (const auto& c : cas) {
        QTextCursor s(&d);
        // d.find returns a cursor on the first match; its selection bounds give the two ends of
        // the range to export.
        s.setPosition(d.find(c.debut).selectionStart());
        s.setPosition(d.find(c.fin).selectionEnd(), QTextCursor::KeepAnchor);
        QTextDocument relu;
        ASSERT_TRUE(LireRtf(EcrireRtf(s), relu));
        EXPECT_EQ(Paragraphes(relu), c.paragraphes);
    }
    QTextCursor s(&d);
    s.setPosition(d.find(u"créatif"_qs).selectionStart());
    s.setPosition(d.find(u"souligné"_qs).selectionEnd(), QTextCursor::KeepAnchor);
    QTextDocument relu;
    LireRtf(EcrireRtf(s), relu);
    EXPECT_TRUE(FormatDe(relu, u"créatif"_qs).fontItalic());
    EXPECT_FALSE(FormatDe(relu, u", "_qs).fontItalic());
    EXPECT_TRUE(FormatDe(relu, u"souligné"_qs).fontUnderline());
    EXPECT_EQ(BlocDe(relu, u"créatif"_qs).alignment(),
              Qt::AlignJustify);  // its paragraph's format comes along

    // With no selection left, the export must read back as an empty document.
    s.clearSelection();
    QTextDocument vide;
    LireRtf(EcrireRtf(s), vide);
    EXPECT_TRUE(vide.isEmpty());
}

TEST(EcrivainRtf, EnregistrementDuFichier) {
    QTemporaryDir dossier;
    QTextDocument d;
    LireRtf(Fixture("wordpad.rtf"), d);
    // The file name contains a space and uses the ".Rtf" spelling of the extension.
    const QString chemin = dossier.filePath(u"Dupont Jean.Rtf"_qs);
    QString erreur;
    ASSERT_TRUE(EnregistrerFichierRtf(chemin, EcrireRtf(d), &erreur)) << erreur.toStdString();
    QTextDocument relu;
    ASSERT_TRUE(ChargerFichierRtf(chemin, relu));
    ComparerDocuments(d, relu);
    // The parent directory does not exist, so saving must fail and fill erreur with its message.
    EXPECT_FALSE(EnregistrerFichierRtf(dossier.filePath(u"absent/x.rtf"_qs), "{\\rtf1}", &erreur));
    EXPECT_TRUE(erreur.startsWith(u"Impossible d'écrire le fichier"_qs));
}

}  // namespace
}  // namespace zel
