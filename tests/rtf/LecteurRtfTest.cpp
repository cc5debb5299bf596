/*
 * Reads RTF with LireRtf, InsererRtf and ChargerFichierRtf into a QTextDocument and checks its
 * text, its character and paragraph formats and its pictures. A WordPad fixture and a Word 97
 * fixture cover formats and ignored destinations. Short bodies wrapped by Rtf cover escapes, code
 * pages, font and colour tables, underline kinds, paragraph breaks and several picture encodings.
 * Crc32 and PngGeant forge a PNG header that announces a huge image; it is used with deep nesting,
 * random bytes and huge numbers to check that each reading ends and leaves a document that lays
 * out and writes back as RTF.
 */
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "OutilsRtf.h"
#include "interpretation/rtf/UnitesRtf.h"

namespace zel {
namespace {

using namespace test;

TEST(LecteurRtf, FichierWordPadAvecSesFormats) {
    QTextDocument d;
    ASSERT_TRUE(LireRtf(Fixture("wordpad.rtf"), d));
    // The last entry is the empty paragraph that follows the file's final paragraph break.
    EXPECT_EQ(Paragraphes(d),
              (QStringList{u"Le Nombre d'Expression"_qs,
                           u"Vous êtes créatif, souligné, barré, rouge et surligné."_qs,
                           u"Courier à droite"_qs, u"Interligne\tun\tdeux"_qs, u""_qs}));
    // Runs of characters.
    const QTextCharFormat titre = FormatDe(d, u"Nombre"_qs);
    EXPECT_EQ(titre.fontFamilies().toStringList(), QStringList{u"Arial"_qs});
    EXPECT_EQ(titre.fontPointSize(), 16);
    EXPECT_EQ(titre.fontWeight(), QFont::Bold);
    const QTextCharFormat vous = FormatDe(d, u"Vous"_qs);
    EXPECT_EQ(vous.fontFamilies().toStringList(), QStringList{u"Times New Roman"_qs});
    EXPECT_EQ(vous.fontPointSize(), 12);
    EXPECT_EQ(vous.fontWeight(), QFont::Normal);
    EXPECT_FALSE(vous.fontItalic());
    EXPECT_TRUE(FormatDe(d, u"créatif"_qs).fontItalic());
    EXPECT_TRUE(FormatDe(d, u"souligné"_qs).fontUnderline());
    // The underline must stop right after "souligné"; the following ", barr" is not underlined.
    EXPECT_FALSE(FormatDe(d, u", barr"_qs).fontUnderline());
    EXPECT_TRUE(FormatDe(d, u"barré"_qs).fontStrikeOut());
    EXPECT_EQ(FormatDe(d, u"rouge"_qs).foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(
        FormatDe(d, u" et"_qs).hasProperty(QTextFormat::ForegroundBrush));  // \cf0: automatic
    EXPECT_EQ(FormatDe(d, u"surligné"_qs).background().color(), QColor(0, 128, 0));
    // The full stop after "surligné" has no background property: the highlight ends with the word.
    EXPECT_FALSE(FormatDe(d, u"."_qs).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_EQ(FormatDe(d, u"Courier"_qs).fontFamilies().toStringList(),
              QStringList{u"Courier New"_qs});
    EXPECT_EQ(FormatDe(d, u"Courier"_qs).fontPointSize(), 10);

    // Paragraph formatting, lengths in twips as in the file; the spacing, line heights, tab stops
    // and pictures that Qt scales to its device in its own pixels (twips / 15).
    const double k = 1;
    using rtf::VersUniteQt;
    EXPECT_EQ(BlocDe(d, u"Nombre"_qs).alignment(), Qt::AlignHCenter);
    const QTextBlockFormat corps = BlocDe(d, u"Vous"_qs);
    EXPECT_EQ(corps.alignment(), Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(corps.leftMargin(), 720 * k);
    EXPECT_DOUBLE_EQ(corps.rightMargin(), 360 * k);
    EXPECT_DOUBLE_EQ(corps.textIndent(), -360 * k);
    EXPECT_DOUBLE_EQ(corps.topMargin(), VersUniteQt(120));
    EXPECT_DOUBLE_EQ(corps.bottomMargin(), VersUniteQt(240));
    EXPECT_EQ(BlocDe(d, u"Courier"_qs).alignment(), Qt::AlignRight);
    // \pard also resets the alignment, so "Interligne" below reads as left-aligned.
    EXPECT_DOUBLE_EQ(BlocDe(d, u"Courier"_qs).leftMargin(), 0);  // \pard resets
    const QTextBlockFormat inter = BlocDe(d, u"Interligne"_qs);
    EXPECT_EQ(inter.alignment(), Qt::AlignLeft);
    EXPECT_EQ(inter.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(inter.lineHeight(), 150);
    ASSERT_EQ(inter.tabPositions().size(), 2);
    EXPECT_DOUBLE_EQ(inter.tabPositions()[0].position, VersUniteQt(1440));
    EXPECT_EQ(inter.tabPositions()[1].type, QTextOption::RightTab);
    // The document's default font comes from the file's default font number.
    EXPECT_EQ(d.defaultFont().family(), u"Times New Roman"_qs);
}

TEST(LecteurRtf, DestinationsIgnoreesSansPerdreLeTexteAutour) {
    QTextDocument d;
    ASSERT_TRUE(LireRtf(Fixture("word97.rtf"), d));
    EXPECT_EQ(Paragraphes(d),
              (QStringList{u"Avant"_qs, u"lien puis suite"_qs, u"•\tpuce"_qs, u"ansi"_qs,
                           u"Image\uFFFCFin"_qs, u"Aprèsobjet"_qs, u""_qs}));
    // Text held in the ignored destinations never reaches the document.
    EXPECT_FALSE(d.toPlainText().contains(u"secret"_qs));
    EXPECT_TRUE(FormatDe(d, u"Avant"_qs).fontWeight() == QFont::Bold);
    EXPECT_TRUE(FormatDe(d, u"lien"_qs).fontUnderline());
    EXPECT_EQ(FormatDe(d, u"lien"_qs).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(FormatDe(d, u"puce"_qs).fontPointSize(), 10);
    // The PNG of \shppict is shown at its \picwgoal size; the metafile for old readers is not.
    const auto images = Images(d);
    ASSERT_EQ(images.size(), 1u);
    // The PNG has 4 × 2 pixels but is shown at its goal size: 600 twips → 40 and 300 twips → 20.
    EXPECT_EQ(images[0].image.size(), QSize(4, 2));
    EXPECT_EQ(images[0].image.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(images[0].largeur, rtf::VersUniteQt(600));
    EXPECT_DOUBLE_EQ(images[0].hauteur, rtf::VersUniteQt(300));
}

TEST(LecteurRtf, EchappementsEtUnicode) {
    const struct {
        const char* corps;
        QString attendu;
    } cas[] = {
        {"caf\\'e9 \\'80 \\'9c", u"café € œ"_qs},
        {"\\u8364?uro", u"€uro"_qs},
        {"\\uc2\\u8364??x", u"€x"_qs},
        {"\\uc0\\u8364 x", u"€x"_qs},
        {"\\uc1\\u233\\'e9t\\'e9", u"été"_qs},  // the \'e9 after \u233 is its stand-in
        {"{\\uc3\\u937 abc}d", u"Ωd"_qs},       // skipping stops at the end of the group
        {"\\u-10179?\\u-8704?", u"\U0001F600"_qs},
        {"\\u-3913?", QString(QChar(0xF0B7))},
        {"a\\~b\\-c\\_d", u"a\u00A0b\u00ADc\u2011d"_qs},
        {"\\{ \\} \\\\", u"{ } \\"_qs},
        {"a\\line b\\tab c", u"a\u2028b\tc"_qs},
        {"\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote", u"—–•‘’“”"_qs},
        {"mot\\inconnu123 suite", u"motsuite"_qs},
        {"vu{\\v cach\\'e9 \\u233?}\\v1 x\\v0 vu", u"vuvu"_qs},
        {"\\ansicpg1251 \\'c0\\'e1", u"Аб"_qs},
        {"a\\\r\nb", u"a\u2029b"_qs},  // a backslash before a line break is \par
        {"ligne\r\ncoup\\'e9e", u"lignecoupée"_qs},
    };
    // Each body is wrapped into a full document by Rtf. Paragraphs are joined with U+2029 so that
    // a \par shows up in the expected string.
    for (const auto& c : cas) {
        QTextDocument d;
        EXPECT_TRUE(LireRtf(Rtf(c.corps), d));
        EXPECT_EQ(Paragraphes(d).join(QChar(0x2029)), c.attendu) << c.corps;
    }
}

// The code page of a \'hh byte follows the \fcharset of the current font: \'b9 under charset 238
// reads ą, and \'c4 under 204 reads Д.
TEST(LecteurRtf, JeuDeCaracteresDeLaFonte) {
    QTextDocument d;
    LireRtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}{\\f2\\fcharset204 Arial "
        "Cyr;}}\\f0\\'e9 \\f1\\'b9 \\f2\\'c4}",
        d);
    EXPECT_EQ(d.toPlainText(), u"é ą Д"_qs);

    // Word's bullets are bytes of symbol fonts.
    LireRtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 Wingdings;}}"
        "{\\f1\\'b7 ap\\'e5}{\\f2\\'a7\\'d8\\'41}}",
        d);
    // Symbol bytes become Unicode letters and signs, and Wingdings bytes become ▪ and ➢. A
    // Wingdings byte with no mapping, 0x41, becomes the private-use U+F041.
    EXPECT_EQ(d.toPlainText(), u"• απ∑▪➢\uF041"_qs);
    // The Greek letters read from the Symbol font are given Arial, the document's first font,
    // while the Wingdings marks keep Wingdings.
    EXPECT_EQ(FormatDe(d, u"α"_qs).fontFamilies().toStringList(), QStringList{u"Arial"_qs});
    EXPECT_EQ(FormatDe(d, u"▪"_qs).fontFamilies().toStringList(), QStringList{u"Wingdings"_qs});
}

TEST(LecteurRtf, TablesDesFontesEtDesCouleurs) {
    QTextDocument d;
    // A font table without inner groups, names with escapes, an unknown font number, a colour
    // table whose entry 2 is "automatic" and a colour index past its end.
    LireRtf(
        "{\\rtf1\\ansi\\deff1{\\fonttbl\\f0\\fnil Fran\\'e7aise;\\f1\\fmodern Courier;}"
        "{\\colortbl;\\red0\\green128\\blue0;;}"
        "defaut \\f0 franc \\f9 inconnue \\cf1 vert \\cf2 auto \\cf7 hors}",
        d);
    // \deff1 makes Courier, declared \fmodern, the font of text before any \f; \fmodern is read as
    // the TypeWriter style hint.
    EXPECT_EQ(FormatDe(d, u"defaut"_qs).fontFamilies().toStringList(), QStringList{u"Courier"_qs});
    EXPECT_EQ(FormatDe(d, u"defaut"_qs).fontStyleHint(), QFont::TypeWriter);
    EXPECT_EQ(FormatDe(d, u"franc"_qs).fontFamilies().toStringList(), QStringList{u"Française"_qs});
    // \f9 is not in the table, so no family is set at all.
    EXPECT_FALSE(FormatDe(d, u"inconnue"_qs).hasProperty(QTextFormat::FontFamilies));
    EXPECT_EQ(FormatDe(d, u"vert"_qs).foreground().color(), QColor(0, 128, 0));
    // The empty entry 2 of the colour table means automatic, and index 7 lies past the table's
    // end: neither sets a foreground.
    EXPECT_FALSE(FormatDe(d, u"auto"_qs).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(FormatDe(d, u"hors"_qs).hasProperty(QTextFormat::ForegroundBrush));
}

TEST(LecteurRtf, GroupesPlainEtSoulignements) {
    QTextDocument d;
    LireRtf(Rtf("\\b\\i gi {\\b0 i} gi2 \\plain n \\ul u1\\ul0 u2 \\ulw u3\\ulnone u4 \\uldb "
                "u5\\ulnone "
                "\\uld u6\\ulnone \\ulwave u7\\ulnone \\b1 h\\b0 \\fs0 t \\super s\\nosupersub "
                "\\sub x"),
            d);
    EXPECT_TRUE(FormatDe(d, u"gi"_qs).fontItalic());
    EXPECT_EQ(FormatDe(d, u"gi"_qs).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatDe(d, u" i"_qs).fontWeight(), QFont::Normal);
    EXPECT_TRUE(FormatDe(d, u" i"_qs).fontItalic());
    EXPECT_EQ(FormatDe(d, u"gi2"_qs).fontWeight(), QFont::Bold);  // the group restored it
    EXPECT_FALSE(FormatDe(d, u"n"_qs).fontItalic());
    EXPECT_EQ(FormatDe(d, u"n"_qs).fontWeight(), QFont::Normal);
    const struct {
        QString mot;
        QTextCharFormat::UnderlineStyle style;
    } soulignes[] = {
        {u"u1"_qs, QTextCharFormat::SingleUnderline}, {u"u2"_qs, QTextCharFormat::NoUnderline},
        {u"u3"_qs, QTextCharFormat::SingleUnderline}, {u"u4"_qs, QTextCharFormat::NoUnderline},
        {u"u5"_qs, QTextCharFormat::SingleUnderline}, {u"u6"_qs, QTextCharFormat::DotLine},
        {u"u7"_qs, QTextCharFormat::WaveUnderline}};
    for (const auto& s : soulignes)
        EXPECT_EQ(FormatDe(d, s.mot).underlineStyle(), s.style) << s.mot.toStdString();
    EXPECT_EQ(FormatDe(d, u"h"_qs).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatDe(d, u"t"_qs).fontPointSize(), 12);  // \fs0 is the default size
    EXPECT_EQ(FormatDe(d, u"s"_qs).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(FormatDe(d, u"x"_qs).verticalAlignment(), QTextCharFormat::AlignSubScript);
}

TEST(LecteurRtf, ParagraphesSautsDePageEtFinDeDocument) {
    QTextDocument d;
    LireRtf(Rtf("un\\page deux\\par\\page trois\\par\\pard\\pagebb quatre\\par\\pard\\qc dernier"),
            d);
    EXPECT_EQ(Paragraphes(d),
              (QStringList{u"un"_qs, u"deux"_qs, u"trois"_qs, u"quatre"_qs, u"dernier"_qs}));
    // True when the paragraph holding the word starts with a forced page break.
    const auto saut = [&](const QString& mot) {
        return bool(BlocDe(d, mot).pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    };
    // \page both ends a paragraph and puts a break before the next one; \par\page and \pagebb give
    // the same result.
    EXPECT_FALSE(saut(u"un"_qs));
    EXPECT_TRUE(saut(u"deux"_qs));
    EXPECT_TRUE(saut(u"trois"_qs));
    EXPECT_TRUE(saut(u"quatre"_qs));
    EXPECT_FALSE(saut(u"dernier"_qs));
    // The last paragraph, without \par, keeps what was in force when the document closed.
    EXPECT_EQ(BlocDe(d, u"dernier"_qs).alignment(), Qt::AlignHCenter);

    // The hanging indent of a bulleted paragraph is a tab stop.
    LireRtf(Rtf("{\\pntext\\'b7\\tab}\\pard\\fi-360\\li360\\tx1440 "
                "puce\\par\\pard\\fi-360\\li360\\tx360 deux"),
            d);
    // The hanging indent at \li360 adds a stop at 360 twips before the explicit one at 1440. In
    // the second paragraph, \tx360 already sits there, so only one stop remains.
    ASSERT_EQ(BlocDe(d, u"puce"_qs).tabPositions().size(), 2);
    EXPECT_DOUBLE_EQ(BlocDe(d, u"puce"_qs).tabPositions()[0].position, rtf::VersUniteQt(360));
    EXPECT_DOUBLE_EQ(BlocDe(d, u"puce"_qs).tabPositions()[1].position, rtf::VersUniteQt(1440));
    EXPECT_EQ(BlocDe(d, u"deux"_qs).tabPositions().size(), 1);

    // An empty paragraph keeps the size of its mark, so that spacing lines keep their height.
    LireRtf(Rtf("a\\par\\fs8\\par b"), d);
    // \fs counts half-points: \fs8 gives the empty second paragraph a 4 pt mark.
    EXPECT_EQ(d.findBlockByNumber(1).charFormat().fontPointSize(), 4);
}

TEST(LecteurRtf, Images) {
    QImage rouge(8, 4, QImage::Format_RGB32);
    rouge.fill(QColor(255, 0, 0));
    QImage bleu(5, 5, QImage::Format_RGB32);
    bleu.fill(QColor(0, 0, 255));
    // PNG and JPEG data are hex-encoded, the usual form of picture data in RTF.
    const QByteArray png = DonneesImage(rouge, "PNG").toHex();
    const QByteArray jpeg = DonneesImage(bleu, "JPEG").toHex();
    const QByteArray dib =
        DonneesImage(rouge, "BMP").mid(14).toHex();  // a BMP without its file header
    QByteArray brut = DonneesImage(rouge, "PNG");
    // Picture D comes as raw bytes after \bin and its byte count. E is a metafile, which is not
    // shown: four pictures only, and no U+FFFC between E and F.
    const QByteArray corps =
        "A{\\pict\\pngblip\\picw8\\pich4\\picwgoal1440\\pichgoal720 " + png +
        "}B{\\pict\\jpegblip " + jpeg + "}C{\\pict\\dibitmap0\\picwgoal300\\pichgoal150 " + dib +
        "}D{\\pict\\pngblip\\picscalex50\\picscaley200\\bin" + QByteArray::number(brut.size()) +
        " " + brut + "}E{\\pict\\wmetafile8 0100}F";
    QTextDocument d;
    ASSERT_TRUE(LireRtf(Rtf(corps), d));
    EXPECT_EQ(d.toPlainText(), u"A\uFFFCB\uFFFCC\uFFFCD\uFFFCEF"_qs);
    const auto images = Images(d);
    ASSERT_EQ(images.size(), 4u);
    // Picture sizes in Qt's pixels of 96 dpi, which it scales to its device.
    using rtf::VersUniteQt;
    EXPECT_EQ(images[0].image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(images[0].largeur, VersUniteQt(1440));
    EXPECT_DOUBLE_EQ(images[0].hauteur, VersUniteQt(720));
    EXPECT_EQ(images[1].image.size(), QSize(5, 5));
    EXPECT_LT(qAbs(images[1].image.pixelColor(2, 2).blue() - 255), 10);
    // Without a goal size, the picture is shown at its own pixel size, taken as 96 dpi.
    EXPECT_DOUBLE_EQ(images[1].largeur, 5);  // no goal: its own size at 96 dpi
    EXPECT_EQ(images[2].image.size(), QSize(8, 4));
    EXPECT_EQ(images[2].image.pixelColor(7, 3), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(images[2].largeur, VersUniteQt(300));
    // \picscalex50 and \picscaley200 are percentages of the 8 × 4 pixels: 8 × 50% = 4 and 4 × 200%
    // = 8.
    EXPECT_DOUBLE_EQ(images[3].largeur, 8 / 2);  // \bin data, scaled
    EXPECT_DOUBLE_EQ(images[3].hauteur, 4 * 2);
}

TEST(LecteurRtf, TexteNonRtfEtMorceauxSuccessifs) {
    QTextDocument d;
    // Input that is not RTF makes LireRtf return false, but its text is still loaded: the byte
    // 0xEA reads as ê, and CR LF splits paragraphs.
    EXPECT_FALSE(LireRtf("Pas de t\xeate\r\nsuite", d));
    EXPECT_EQ(Paragraphes(d), (QStringList{u"Pas de tête"_qs, u"suite"_qs}));

    // Pieces inserted one after the other at the same cursor.
    d.clear();
    QTextCursor c(&d);
    // Each piece is inserted at the cursor where the previous one left it, so the bold "un" and
    // the italic "deux" end up in order.
    EXPECT_TRUE(InsererRtf(Rtf("{\\b un}\\par "), c));
    EXPECT_TRUE(InsererRtf(Rtf("\\i deux"), c));
    EXPECT_EQ(Paragraphes(d), (QStringList{u"un"_qs, u"deux"_qs}));
    EXPECT_EQ(FormatDe(d, u"un"_qs).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatDe(d, u"deux"_qs).fontItalic());
    // The cursor ends at the end of the text, one before characterCount, which also counts the
    // final paragraph separator.
    EXPECT_EQ(c.position(), d.characterCount() - 1);

    QTemporaryDir dossier;
    QString erreur;
    // A missing file gives false and an error message starting with the expected words.
    EXPECT_FALSE(ChargerFichierRtf(dossier.filePath(u"absent.rtf"_qs), d, &erreur));
    EXPECT_TRUE(erreur.startsWith(u"Impossible de lire le fichier"_qs));
    EXPECT_TRUE(ChargerFichierRtf(QStringLiteral(ZEL_FIXTURES "/rtf/wordpad.rtf"), d));
    EXPECT_EQ(d.firstBlock().text(), u"Le Nombre d'Expression"_qs);
}

// CRC of PNG chunks, to forge a picture header that announces a huge image.
quint32 Crc32(const QByteArray& d) {
    quint32 c = 0xFFFFFFFF;
    for (char o : d) {
        c ^= static_cast<uchar>(o);
        // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in only for odd values.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

QByteArray PngGeant() {
    // A PNG chunk is the 4-byte big-endian length of its data, its type, the data, then the CRC of
    // type and data, also big-endian.
    auto bloc = [](const QByteArray& type, const QByteArray& donnees) {
        QByteArray b;
        const auto n = static_cast<quint32>(donnees.size());
        for (int i = 3; i >= 0; --i) b.append(static_cast<char>((n >> (8 * i)) & 0xFF));
        b += type + donnees;
        const quint32 crc = Crc32(type + donnees);
        for (int i = 3; i >= 0; --i) b.append(static_cast<char>((crc >> (8 * i)) & 0xFF));
        return b;
    };
    const QByteArray ihdr = QByteArray::fromHex(
        "0000c3500000c350"
        "0806000000");  // 50000 x 50000 RGBA
    // The signature, the header and an empty end chunk, with no image data: only the header
    // announces the size.
    return QByteArray::fromHex("89504e470d0a1a0a") + bloc("IHDR", ihdr) + bloc("IEND", {});
}

TEST(LecteurRtf, EntreesMalformees) {
    QByteArray profond = "{\\rtf1 a";
    // 100000 nested groups around "b", closed again before "c".
    profond += QByteArray(100000, '{') + "b" + QByteArray(100000, '}') + "c}";
    QByteArray imbrication = "{\\rtf1 x";
    // 5000 ignorable destination groups, each with an inner group, none of them closed.
    for (int i = 0; i < 5000; ++i) imbrication += "{\\*\\inconnu {";
    QByteArray bruit = "{\\rtf1 ";
    QRandomGenerator alea(42);
    // The fixed seed makes the 200000 random bytes the same on every run.
    for (int i = 0; i < 200000; ++i) bruit.append(static_cast<char>(alea.bounded(256)));
    QByteArray nombreuxParagraphes = "{\\rtf1 ";
    // 20000 short paragraphs, each with a page break, alignment, tab stops and a bold group.
    for (int i = 0; i < 20000; ++i) nombreuxParagraphes += "\\par\\page\\pard\\qc\\tx1\\tx2{\\b x}";
    const struct {
        QByteArray rtf;
        QString attendu;  // empty: only that reading ends and the document is usable
    } cas[] = {
        {"{\\rtf1 {\\b gras", u"gras"_qs},
        {"{\\rtf1 a}}}} b", u"a b"_qs},
        {"{\\rtf1 abc\\", u"abc"_qs},
        {"{\\rtf1 abc\\'e", u"abc"_qs},
        {"{\\rtf1 abc\\'", u"abc"_qs},
        {"{\\rtf1 a\\'zzb", u"azzb"_qs},
        {"{\\rtf1 a\\u", u"a"_qs},
        {"{\\rtf1 \\fs99999999999999999999999 a\\li-99999999999999 b\\u99999999999?c}", u"abc"_qs},
        {"{\\rtf1 \\uc99999999\\u233 abc}d", u"éd"_qs},
        {"{\\rtf1 a\\bin99999999999 xyz}", u"a"_qs},
        {"{\\rtf1 a\\bin-5 b}", u"ab"_qs},
        {"{\\rtf1 a{\\*}b}", u"ab"_qs},
        {"{\\rtf1 a\\*\\inconnu b}", u"ab"_qs},
        {"{\\rtf1 a{\\pict\\pngblip 89504e47}b}", u"ab"_qs},
        {"{\\rtf1 a{\\pict\\dibitmap0 28000000ffffff7fffffff7f01002000" + QByteArray(48, '0') +
             "}b}",
         u"ab"_qs},
        {"{\\rtf1 a{\\pict\\pngblip " + PngGeant().toHex() + "}b}", u"ab"_qs},
        {"{\\rtf1 a{\\pict{\\pict\\pngblip 00}}b}", u"ab"_qs},
        {"{\\rtf1 {\\fonttbl{\\f0 " + QByteArray(10000, 'x') + ";}}a}", u"a"_qs},
        {"{\\rtf1 {\\colortbl" + QByteArray(100000, ';') + "}\\cf99999 a}", u"a"_qs},
        {"{\\rtf1\\uc0 \\u0\\u10\\u13\\u65532\\u64976\\u8233 a\\'00\\'0d\\'81}", u"a"_qs},
        {"{\\rtf1 \\" + QByteArray(10000, 'a') + "1 b}", u"b"_qs},
        {"{\\rtf1 \\par\\pard\\sect\\row\\cell\\page}", u"\t"_qs},
        {"{\\rtf1 {\\fonttbl \\par\\page\\pict x;}{\\colortbl\\par;}{\\info\\bin3 }}}} y}",
         u" y"_qs},
        {profond, u"abc"_qs},
        {imbrication, u"x"_qs},
        {bruit, u""_qs},
        {nombreuxParagraphes, u""_qs},
    };
    for (const auto& c : cas) {
        QTextDocument d;
        EXPECT_TRUE(LireRtf(c.rtf, d)) << c.rtf.left(60).toStdString();
        // An empty expectation is compared only for short inputs. Long ones such as the random
        // bytes need only to finish reading.
        if (!c.attendu.isEmpty() || c.rtf.size() < 100) {
            // Newlines are removed because toPlainText separates paragraphs with them; the
            // expected strings hold the text alone.
            EXPECT_EQ(d.toPlainText().remove(u'\n'), c.attendu) << c.rtf.left(60).toStdString();
        }
        // The document is sound: it lays out and its text can be walked.
        EXPECT_GE(d.size().height(), 0);
        // Writing the result must still give bytes that EstRtf recognises as RTF.
        EXPECT_EQ(EstRtf(EcrireRtf(d)), true);
    }
}

TEST(LecteurRtf, ImageDibTronqueeToujoursLaMeme) {
    // A bitmap cut short after its first rows: the rows missing are black, never whatever
    // memory followed the data.
    QImage rouge(4, 4, QImage::Format_RGB32);
    rouge.fill(QColor(255, 0, 0));
    const QByteArray dib = DonneesImage(rouge, "BMP").mid(14);
    // Cuts 2 × 4 × 3 = 24 bytes: two rows of four 3-byte pixels.
    const QByteArray coupe = dib.left(dib.size() - 2 * 4 * 3);  // two rows of 4 pixels less
    QTextDocument d;
    ASSERT_TRUE(LireRtf(Rtf("{\\pict\\dibitmap0 " + coupe.toHex() + "}"), d));
    const auto images = Images(d);
    ASSERT_EQ(images.size(), 1u);
    const QImage& i = images[0].image;
    ASSERT_EQ(i.size(), QSize(4, 4));
    // Rows are stored from the bottom: the two kept are the lower ones.
    EXPECT_EQ(i.pixelColor(0, 3), QColor(255, 0, 0));
    EXPECT_EQ(i.pixelColor(3, 2), QColor(255, 0, 0));
    EXPECT_EQ(i.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(i.pixelColor(3, 1), QColor(0, 0, 0));
}

}  // namespace
}  // namespace zel
