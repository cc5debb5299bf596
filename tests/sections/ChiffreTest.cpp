#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

#include "interpretation/texte/Chiffre.h"
#include "services/Encodage1252.h"

namespace zel {
namespace {

std::string Montrer(const QString& t) {
    return t.toStdString();
}

// Every character a text file can hold: the 251 assigned bytes of Windows-1252 (the five
// unassigned ones are the cipher's own marks).
QString CaracteresDuCodePage() {
    QByteArray octets;
    for (int b = 1; b < 256; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        octets.append(static_cast<char>(b));
    }
    return DepuisWindows1252(octets);
}

TEST(Chiffre, ProprietesDesTables) {
    const QString& claire = TableClaire();
    const QString& chiffree = TableChiffree();
    ASSERT_EQ(claire.size(), 123);
    ASSERT_EQ(chiffree.size(), 123);
    EXPECT_TRUE(
        claire.startsWith(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890"_qs));
    EXPECT_EQ(claire[122], u'"');
    EXPECT_EQ(chiffree[107], u'"');
    int ponctuation = 0, autres = 0;
    for (QChar c : claire.mid(62, 60)) {
        if (c.unicode() < 128) {
            EXPECT_FALSE(c.isLetterOrNumber()) << Montrer(c);
            ++ponctuation;
        } else {
            ++autres;
        }
    }
    EXPECT_EQ(ponctuation, 21);
    EXPECT_EQ(autres, 39);

    QSet<QChar> a(claire.begin(), claire.end()), b(chiffree.begin(), chiffree.end());
    EXPECT_EQ(a.size(), 123);
    EXPECT_EQ(a, b);
    EXPECT_NE(claire, chiffree);
    for (QChar interdit : {QChar(u' '), QChar(u'_'), QChar(u'|'), QChar(u'\\')}) {
        EXPECT_FALSE(a.contains(interdit)) << Montrer(interdit);
    }
    ASSERT_EQ(EspacesChiffres().size(), 5);
    ASSERT_EQ(MarqueLigne().size(), 2);
    EXPECT_EQ(MarqueLigne()[0], MarqueLigne()[1]);
    for (QChar c : EspacesChiffres() + MarqueLigne()) {
        EXPECT_GE(c.unicode(), 128);
        EXPECT_FALSE(a.contains(c));
    }
    EXPECT_FALSE(EspacesChiffres().contains(MarqueLigne()[0]));
    EXPECT_TRUE(RepresentableEnWindows1252(claire + EspacesChiffres() + MarqueLigne()));
}

TEST(Chiffre, AllerRetourDeLignesAuHasard) {
    QRandomGenerator cles(1234);  // seeded: a failure shows again on the next run
    const QString tous = CaracteresDuCodePage();
    QRandomGenerator hasard(20240407);
    for (int essai = 0; essai < 3000; ++essai) {
        QString t;
        const int n = static_cast<int>(hasard.bounded(0, 160));
        for (int j = 0; j < n; ++j) {
            const int choix = static_cast<int>(hasard.bounded(10));
            if (choix < 3) {
                t += u' ';
            } else if (choix == 3) {
                t += u"\r\n"_qs;
            } else {
                t += tous[static_cast<int>(hasard.bounded(static_cast<int>(tous.size())))];
            }
        }
        const QString c = Chiffrer(ModeChiffrer, t, cles);
        ASSERT_EQ(c.size(), t.size() < 2 ? t.size() : t.size() + 1) << Montrer(t);
        ASSERT_EQ(Dechiffrer(c), t) << Montrer(t);
        EXPECT_TRUE(RepresentableEnWindows1252(c));
        EXPECT_EQ(c.count(u'_'), t.count(u'_'));
        EXPECT_FALSE(c.contains(u"\r\n"_qs));
    }
}

TEST(Chiffre, LignesDeUnEtDeuxCaracteres) {
    QRandomGenerator cles(1234);  // seeded: a failure shows again on the next run
    EXPECT_EQ(Chiffrer(ModeChiffrer, QString(), cles), QString());
    EXPECT_EQ(Dechiffrer(QString()), QString());
    const QString tous = CaracteresDuCodePage() + u' ';
    for (QChar x : tous) {
        // No key character: the stored order, one character for one.
        const QString un = Chiffrer(ModeChiffrer, QString(x), cles);
        ASSERT_EQ(un.size(), 1);
        EXPECT_EQ(Dechiffrer(un), QString(x));
        EXPECT_EQ(Chiffrer(ModeChiffrer, QString(x), cles), un);

        // The key character comes first.
        const QString deux = QString(x) + u'e';
        const QString c = Chiffrer(ModeChiffrer, deux, cles);
        ASSERT_EQ(c.size(), 3);
        EXPECT_GE(c[0].unicode(), 32);
        EXPECT_LE(c[0].unicode(), 122);
        EXPECT_NE(c[0], u'_');
        EXPECT_EQ(Dechiffrer(c), deux);
    }
    EXPECT_EQ(Dechiffrer(Chiffrer(ModeChiffrer, u"\r\n"_qs, cles)), u"\r\n"_qs);
}

// Blanks, backslashes and everything outside the tables keep their places; only the key
// character is inserted, in the middle of the line.
TEST(Chiffre, PlacesGardees) {
    QRandomGenerator cles(1234);  // seeded: a failure shows again on the next run
    const QString t = u"{\\b Le 11} \\'e9t\\'e9 _cl\u00e9 |T1\tfin  "_qs;
    const QString c = Chiffrer(ModeChiffrer, t, cles);
    const qsizetype s = t.size() / 2;
    const QString sansCle = c.left(s - 1) + c.mid(s);
    ASSERT_EQ(sansCle.size(), t.size());
    for (qsizetype j = 0; j < t.size(); ++j) {
        if (t[j] == u' ') {
            EXPECT_EQ(sansCle[j], EspacesChiffres()[j % 5]) << j;
        } else if (!TableClaire().contains(t[j])) {
            EXPECT_EQ(sansCle[j], t[j]) << j;
        } else {
            EXPECT_TRUE(TableClaire().contains(sansCle[j])) << j;
        }
    }
    // A new key each time: the same line rarely gives the same text twice.
    QSet<QString> vus;
    for (int i = 0; i < 20; ++i) vus.insert(Chiffrer(ModeChiffrer, t, cles));
    EXPECT_GT(vus.size(), 1);
    // The caller's source decides the keys: the same seed, the same enciphered line.
    QRandomGenerator a(99), b(99);
    const QString x = Chiffrer(ModeChiffrer, t, a);
    EXPECT_EQ(Chiffrer(ModeChiffrer, t, b), x);
    EXPECT_EQ(Chiffrer(ModeDechiffrer, x, a), t);
    // A damaged line never crashes the reading.
    const QString abime = QString(u"xy"_qs) + QChar(0x4E00) + u"zzz"_qs;
    EXPECT_EQ(Dechiffrer(abime).size(), abime.size() - 1);
}

// The lines of the twins: whatever a line holds, it comes back whole and its enciphered form
// holds no "_"; a line enciphered by Chiffrer, as older twins were, is still read by it.
TEST(Chiffre, LignesDesJumeaux) {
    QRandomGenerator cles(4321);  // seeded: a failure shows again on the next run
    QRandomGenerator hasard(20261213);
    const QString tous = CaracteresDuCodePage();
    for (int essai = 0; essai < 3000; ++essai) {
        QString t;
        const int n = essai < 4 ? essai : static_cast<int>(hasard.bounded(0, 120));
        for (int j = 0; j < n; ++j) {
            const int choix = static_cast<int>(hasard.bounded(8));
            if (choix < 2) {
                t += u'_';
            } else if (choix == 2) {
                t += u' ';
            } else {
                t += tous[static_cast<int>(hasard.bounded(static_cast<int>(tous.size())))];
            }
        }
        for (const FormeLigne forme : {FormeLigne::Corps, FormeLigne::Reste}) {
            const QString c = ChiffrerLigne(t, forme, cles);
            ASSERT_EQ(c.size(), t.isEmpty() ? 0 : t.size() + 1) << Montrer(t);
            EXPECT_FALSE(c.contains(u'_')) << Montrer(t);
            EXPECT_TRUE(RepresentableEnWindows1252(c));
            const LigneDechiffree d = DechiffrerLigne(c);
            ASSERT_EQ(d.texte, t) << Montrer(c);
            if (!t.isEmpty()) {
                EXPECT_EQ(d.forme, forme) << Montrer(t);
            }
        }
        const QString ancienne = Chiffrer(ModeChiffrer, t, cles);
        const LigneDechiffree d = DechiffrerLigne(ancienne);
        ASSERT_EQ(d.texte, t) << Montrer(t);
        EXPECT_EQ(d.forme, FormeLigne::Ancienne) << Montrer(t);
    }
}

}  // namespace
}  // namespace zel
