/*
 * Pins the text helpers the program relies on: folding names to unaccented capitals, trimming,
 * literal replacement, reading the number at the start of a text, Windows-1252 conversion both
 * ways and splitting into lines.
 */
#include <gtest/gtest.h>

#include <limits>

#include "services/Encodage1252.h"
#include "services/Texte.h"

namespace zel {
namespace {

// Folding trims, turns hyphens into spaces, keeps apostrophes and drops accents; ß has no capital
// here and stays as it is.
TEST(SansAccents, PlieLesNoms) {
    const struct {
        QString entree, attendu;
    } cas[] = {
        {u"  Jean-Élie  "_qs, u"JEAN ELIE"_qs},
        {u"Müller"_qs, u"MULLER"_qs},
        {u"Œdipe"_qs, u"ŒDIPE"_qs},
        {u"ÿvette ñ ç"_qs, u"YVETTE N C"_qs},
        {u"Straße"_qs, u"STRAßE"_qs},
        {u"d'Artagnan"_qs, u"D'ARTAGNAN"_qs},
        {u"ÁÀÂÃÄÅ ÍÌÎÏ ÓÒÔÖÕ ÚÙÛÜ Ý"_qs, u"AAAAAA IIII OOOOO UUUU Y"_qs},
        {u"   "_qs, QString()},
        {u"µ ƒ œ š ž"_qs, u"µ ƒ Œ Š Ž"_qs},  // capitals only where the files can hold them
    };
    for (const auto& c : cas) EXPECT_EQ(SansAccents(c.entree), c.attendu) << c.entree.toStdString();
}

TEST(Texte, BlancsEtRemplacements) {
    EXPECT_EQ(OterBlancs(u"  a b \t "_qs), u"a b \t"_qs);  // blanks only, as the old Trim
    // Each match is replaced, so XX becomes YYYY.
    EXPECT_EQ(RemplacerTout(u"aXbXXc"_qs, u"X"_qs, u"YY"_qs), u"aYYbYYYYc"_qs);
    EXPECT_EQ(RemplacerTout(u"aaa"_qs, u"aa"_qs, u"b"_qs), u"ba"_qs);  // left to right
    EXPECT_EQ(RemplacerTout(u"abc"_qs, u"B"_qs, u"x"_qs), u"abc"_qs);  // case-sensitive
    // An empty pattern leaves the text alone instead of matching between characters.
    EXPECT_EQ(RemplacerTout(u"abc"_qs, QString(), u"x"_qs), u"abc"_qs);
    EXPECT_EQ(RemplacerTout(u"xax"_qs, u"x"_qs, u"xx"_qs), u"xxaxx"_qs);  // no rescanning
}

// Tabs, spaces and LF inside the number are skipped ("- 1 4" gives -14) but CR is not ("\r1" gives
// 0); D works as E; reading stops at the first character that cannot go on ("1,5" gives 1). Up to
// four hex digits wrap as signed 16-bit ("&H8000" gives -32768), longer ones as 32-bit
// ("&H0000FFFF" gives 65535); non-ASCII digits read as nothing.
TEST(ValeurTexte, LitLeNombreDuDebut) {
    // The largest finite double: exponents out of range clamp to it rather than giving infinity.
    const double infini = std::numeric_limits<double>::max();
    const struct {
        QString texte;
        double attendu;
    } cas[] = {
        {u"12abc"_qs, 12},
        {u"abc"_qs, 0},
        {u"1 2"_qs, 12},
        {u"\t4\n2"_qs, 42},
        {u" -3.5e2x"_qs, -350},
        {u"1D3"_qs, 1000},
        {u"2.5E-1"_qs, 0.25},
        {u"+7"_qs, 7},
        {u"-.5"_qs, -0.5},
        {u"."_qs, 0},
        {u"1."_qs, 1},
        {u"1e"_qs, 1},
        {u"1.2.3"_qs, 1.2},
        {u"--1"_qs, 0},
        {u"1,5"_qs, 1},
        {QString(), 0},
        {u"- 1 4"_qs, -14},
        {u"14 VLKR"_qs, 14},
        {u"&H1F"_qs, 31},
        {u"&hff"_qs, 255},
        {u"&HFFFF"_qs, -1},
        {u"&H8000"_qs, -32768},
        {u"&H10000"_qs, 65536},
        {u"&HFFFFFFFF"_qs, -1},
        {u"&O17"_qs, 15},
        {u"٣"_qs, 0},
        {u"&H٣"_qs, 0},
        {u"&O177777"_qs, -1},
        {u"&H0000FFFF"_qs, 65535},
        {u"&o8"_qs, 0},
        {u"&H"_qs, 0},
        {u"&X1"_qs, 0},
        {u"1e999"_qs, infini},
        {u"-1e999"_qs, -infini},
        {u"1e-999"_qs, 0},
        {u"\r1"_qs, 0},
    };
    // EXPECT_DOUBLE_EQ allows a few units of rounding, so values like 0.25 and -350 compare.
    for (const auto& c : cas) {
        EXPECT_DOUBLE_EQ(ValeurTexte(c.texte), c.attendu) << c.texte.toStdString();
    }
}

TEST(Windows1252, AllerRetourDeChaqueOctet) {
    QByteArray tous;
    for (int b = 0; b < 256; ++b) tous.append(static_cast<char>(b));
    const QString texte = DepuisWindows1252(tous);
    EXPECT_EQ(texte[0x80], QChar(0x20AC));
    EXPECT_EQ(texte[0x9F], QChar(0x0178));
    EXPECT_EQ(texte[0xE9], QChar(u'é'));
    // Starts at -1 so the test sees the count written as 0.
    int manques = -1;
    EXPECT_EQ(VersWindows1252(texte, &manques), tous);
    EXPECT_EQ(manques, 0);
    EXPECT_FALSE(RepresentableEnWindows1252(u"Ωmega"_qs));
    EXPECT_TRUE(RepresentableEnWindows1252(u"Œdipe Šárka €"_qs));
    // A character with no byte becomes '?' and adds one to the count.
    EXPECT_EQ(VersWindows1252(u"aΩb"_qs, &manques), QByteArray("a?b"));
    EXPECT_EQ(manques, 1);
}

// Each byte of 0x80..0x9F, alone among plain letters at every place of an eight-byte word
// and of the tail, gets its own character; the letters around it stay as they are.
TEST(Windows1252, PlageHauteAChaquePlace) {
    const QString attendu128 = DepuisWindows1252(QByteArray(1, static_cast<char>(0x80)));
    ASSERT_EQ(attendu128, QString(QChar(0x20AC)));
    // Bytes 0x7E to 0xA1 cover 0x80..0x9F with two neighbours on each side; lengths such as 21
    // (two eight-byte words plus a five-byte tail) put the byte at every place of a word and of a
    // tail.
    for (int b = 0x7E; b <= 0xA1; ++b) {
        // The expected character comes from decoding the byte alone, so only its place is tested
        // here, not the table.
        const QChar c = DepuisWindows1252(QByteArray(1, static_cast<char>(b)))[0];
        for (int n : {1, 7, 8, 9, 16, 21}) {
            for (int place = 0; place < n; ++place) {
                QByteArray octets(n, 'a');
                octets[place] = static_cast<char>(b);
                QString attendu(n, u'a');
                attendu[place] = c;
                ASSERT_EQ(DepuisWindows1252(octets), attendu) << b << " " << n << " " << place;
            }
        }
    }
    EXPECT_EQ(DepuisWindows1252(QByteArray()), QString());
}

TEST(DecouperLignes, FinsDeLigne) {
    // CR LF, LF and a lone CR each end a line; a break at the very end adds no empty line, and
    // "\n\r" gives two empty lines.
    EXPECT_EQ(DecouperLignes(u"a\r\nb\nc\rd"_qs),
              QStringList({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}));
    EXPECT_EQ(DecouperLignes(u"a\r\n\r\n"_qs), QStringList({u"a"_qs, QString()}));
    EXPECT_EQ(DecouperLignes(u"\n\r"_qs), QStringList({QString(), QString()}));
    EXPECT_EQ(DecouperLignes(QString()), QStringList());
}

}  // namespace
}  // namespace zel
