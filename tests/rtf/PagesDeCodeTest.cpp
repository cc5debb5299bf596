// Bytes written as \'hh are read in the code page of their font's character set, else in the
// document's, else in Windows-1252: documents from word processors in other languages keep
// their letters.
#include "OutilsRtf.h"

namespace zel {
namespace {

using namespace test;

QString Texte(const QByteArray& rtf) {
    QTextDocument d;
    EXPECT_TRUE(LireRtf(rtf, d));
    return Paragraphes(d).join(QChar(0x2029));
}

// A document whose font 1 is of the character set given, its text in that font.
QByteArray DansLeJeu(int jeu, const QByteArray& corps) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 "
           "Arial;}{\\f1\\fswiss"
           "\\fcharset" +
           QByteArray::number(jeu) + " Arial;}}\\pard\\f1 " + corps + "}";
}

TEST(PagesDeCode, ChaqueJeuDeCaracteresLitSesOctets) {
    const struct {
        int jeu;
        const char* corps;
        QString attendu;
    } cas[] = {
        {238, "\\'b3\\'9c\\'bf \\'8d", u"łśż Ť"_qs},
        {204, "\\'c6\\'e8\\'e7\\'ed\\'fc", u"Жизнь"_qs},
        {161, "\\'c1\\'f1\\'e9\\'e8\\'ec\\'fc\\'f2", u"Αριθμός"_qs},
        {162, "\\'f0\\'fe \\'dd", u"ğş İ"_qs},
        {177, "\\'f9\\'ec\\'e5\\'ed", u"שלום"_qs},
        {178, "\\'da\\'cf\\'cf", u"عدد"_qs},
        {186, "\\'e0\\'e8\\'e6\\'eb", u"ąčęė"_qs},
        // Tones are combining marks in Windows-1258: the letter comes out composed.
        {163, "Vi\\'ea\\'f2t", u"Vi\u1EC7t"_qs},
        {222, "\\'e0\\'c5\\'a2", u"เลข"_qs},
        // Double-byte pages: two \'hh make one character, a single-byte katakana stays one.
        {128, "\\'90\\'94\\'94\\'e9\\'b1", u"数秘ｱ"_qs},
        {134, "\\'ca\\'fd\\'d7\\'d6", u"数字"_qs},
        {136, "\\'bc\\'c6\\'a6r", u"數字"_qs},  // a trail byte may be written as a letter
        {129, "\\'bc\\'fd\\'c0\\'da", u"숫자"_qs},
        {0, "caf\\'e9 \\'80", u"café €"_qs},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Texte(DansLeJeu(c.jeu, c.corps)), c.attendu) << c.jeu << " " << c.corps;
}

TEST(PagesDeCode, RepliSurLaPageDuDocumentPuisWindows1252) {
    // \'e9 is é in Windows-1252 and й in Windows-1251.
    const struct {
        const char* rtf;
        QString attendu;
    } cas[] = {
        // A Western font stays Western inside a Russian document.
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 \\'e9}", u"é"_qs},
        // A font that names no set, the default set, an unknown set or a font missing from
        // the table: the document's page.
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\f0 \\'e9}", u"й"_qs},
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset1 Arial;}}\\f0 \\'e9}", u"й"_qs},
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset99 Arial;}}\\f0 \\'e9}", u"й"_qs},
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f7 \\'e9}", u"й"_qs},
        // Other pages of the document, and one without a converter, read as Windows-1252.
        {"{\\rtf1\\ansi\\ansicpg866{\\fonttbl{\\f0 Arial;}}\\f0 \\'80\\'a9}", u"Ай"_qs},
        {"{\\rtf1\\ansi\\ansicpg99999{\\fonttbl{\\f0 Arial;}}\\f0 \\'e9}", u"é"_qs},
        // No page for the document: Windows-1252.
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\'e9}", u"é"_qs},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset99 Arial;}}\\f0 \\'e9}", u"é"_qs},
        // Fonts of different sets in one paragraph.
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 "
         "Arial;}}\\f0 caf\\'e9 {\\f1\\'e9}\\'e9\\f1\\'e9}",
         u"café йéй"_qs},
    };
    for (const auto& c : cas) EXPECT_EQ(Texte(c.rtf), c.attendu) << c.rtf;
}

TEST(PagesDeCode, OctetsDoublesIncompletsOuSautes) {
    const struct {
        const char* corps;
        QString attendu;
    } cas[] = {
        // A lead byte whose trail byte never comes shows as the replacement character and
        // leaves the text after it alone: at a group's end, a paragraph's, the document's.
        {"{\\'90}abc", u"\uFFFDabc"_qs},
        {"\\'90\\par abc", u"\uFFFD\u2029abc"_qs},
        {"\\'90 abc", u"\uFFFD abc"_qs},
        {"ab\\'90", u"ab\uFFFD"_qs},
        // \ucN counts the bytes of the stand-in, one for each \'hh.
        {"\\uc2\\u25968\\'90\\'94x", u"数x"_qs},
        {"{\\uc1\\u25968\\'90\\'94}x", u"数\uFFFDx"_qs},
        {"\\uc0\\u25968\\'90\\'94x", u"数数x"_qs},
    };
    for (const auto& c : cas) EXPECT_EQ(Texte(DansLeJeu(128, c.corps)), c.attendu) << c.corps;
}

TEST(PagesDeCode, NomsDesFontesDansLeurJeu) {
    QTextDocument d;
    LireRtf(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset128 "
        "\\'82l\\'82r \\'96\\'be\\'92\\'a9;}{\\f2\\fcharset204 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2;}}"
        "\\f1 a\\f2 b}",
        d);
    EXPECT_EQ(FormatDe(d, u"a"_qs).fontFamilies().toStringList(), QStringList{u"ＭＳ 明朝"_qs});
    EXPECT_EQ(FormatDe(d, u"b"_qs).fontFamilies().toStringList(), QStringList{u"Привет"_qs});
}

}  // namespace
}  // namespace zel
