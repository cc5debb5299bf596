#include "interpretation/texte/Chiffre.h"

#include <QRandomGenerator>
#include <array>

namespace zel {
namespace {

constexpr int kTaille = 123;

// Where each character sits in a table (0-based), -1 when it is not there. Every character of
// the tables is in Latin-1 except Œ, œ and €, which get their own slots.
class Positions {
  public:
    explicit Positions(const QString& table) {
        latin1_.fill(-1);
        for (int i = 0; i < table.size(); ++i) {
            const char16_t c = table[i].unicode();
            if (c < 256) {
                latin1_[c] = static_cast<int16_t>(i);
            } else if (c == u'Œ') {
                oe_ = i;
            } else if (c == u'œ') {
                oeMinuscule_ = i;
            } else if (c == u'€') {
                euro_ = i;
            }
        }
    }
    int operator()(QChar c) const {
        const char16_t u = c.unicode();
        if (u < 256) return latin1_[u];
        if (u == u'Œ') return oe_;
        if (u == u'œ') return oeMinuscule_;
        if (u == u'€') return euro_;
        return -1;
    }

  private:
    std::array<int16_t, 256> latin1_{};
    int oe_ = -1, oeMinuscule_ = -1, euro_ = -1;
};

const Positions& PositionsClaires() {
    static const Positions p(TableClaire());
    return p;
}

const Positions& PositionsChiffrees() {
    static const Positions p(TableChiffree());
    return p;
}

bool EstEspaceChiffre(char16_t c) {
    for (QChar e : EspacesChiffres()) {
        if (e.unicode() == c) return true;
    }
    return false;
}

// A key character: any printable ASCII code from 32 to 122 except "_", which must never appear
// in an enciphered line (a body line would turn into a key line).
int TirerCle(QRandomGenerator& hasard) {
    int a = 95;
    while (a == 95) a = static_cast<int>(hasard.bounded(32, 123));
    return a;
}

QString Appliquer(bool chiffrer, const QString& texte, QRandomGenerator* hasard);

}  // namespace

const QString& TableClaire() {
    // The blank, "_", "|" and "\" are left out on purpose: blanks have their own characters,
    // "_" marks keys, "|" placeholders, and RTF backslashes must stay where they are.
    static const QString t =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123456789"
        u"0!#$%&'()*+,-./:;<=>?@"
        u"ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜàâäçèéêëîïôöùûüÿŒœ«»€°§µ"
        u"\""_qs;
    return t;
}

const QString& TableChiffree() {
    static const QString t =
        u"µQjœLB9(q«àèv+oZŒmVéy»?pösf:OM3Ô2wAEtÎÏ.äRü@dGË0É>iWâ6nÛÜTK&ÇÊ<ôCDrI*eU§5g!X8;/"
        u"°ïÿShcÄÀ,lYaH1û#bùP%ÖFç4-€Jx"
        u"\""
        u"$'È7Ù=uz)kêîNëÂ"_qs;
    return t;
}

const QString& EspacesChiffres() {
    // The bytes that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the only
    // ones no text can hold; blanks take four of them, the fifth marks line breaks, so that
    // every character of the code page comes back unchanged. One of the four comes twice to
    // fill the cycle of five.
    static const QString t =
        QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x8D);
    return t;
}

const QString& MarqueLigne() {
    static const QString t = QString(2, QChar(0x9D));
    return t;
}

QString Chiffrer(int16_t mode, const QString& texte, QRandomGenerator& hasard) {
    return Appliquer(mode != ModeDechiffrer, texte, &hasard);
}

QString Dechiffrer(const QString& texte) {
    return Appliquer(false, texte, nullptr);
}

namespace {

QString Appliquer(bool chiffrer, const QString& texte, QRandomGenerator* hasard) {
    QString t = texte;
    qsizetype n = t.size();
    if (n == 0) return QString();

    int a = 0;         // key character
    qsizetype s = 0;   // its position (1-based)
    int decalage = 0;  // start of the rotated scrambled table
    if (n >= 2) {
        if (chiffrer) {
            a = TirerCle(*hasard);
            t.replace(u"\r\n"_qs, MarqueLigne());
        } else {
            n -= 1;
        }
        s = n / 2;
        if (s == 0) s = 1;
        if (!chiffrer) {
            a = t[s - 1].unicode();
            t.remove(s - 1, 1);
        }
        // Rotated left so that its character a comes first. A damaged twin may hold any code
        // here: it is folded into the table rather than trusted.
        decalage = ((a - 1) % kTaille + kTaille) % kTaille;
    }

    const QString& claire = TableClaire();
    const QString& chiffree = TableChiffree();
    const QString& espaces = EspacesChiffres();
    const Positions& posClaire = PositionsClaires();
    const Positions& posChiffree = PositionsChiffrees();

    QString sortie(n, u' ');
    QChar* const out = sortie.data();
    const QChar* const in = t.constData();
    const QChar* const cible = chiffrer ? chiffree.constData() : claire.constData();
    int b = 0;
    int i = 0;
    for (qsizetype j = 0; j < n; ++j) {
        const QChar c = in[j];
        if (chiffrer) {
            i = i % 5 + 1;
            const bool blanc = c == u' ';
            if (blanc) out[j] = espaces[i - 1];
            b = b % kTaille + 1;
            if (blanc) continue;
            const int p0 = posClaire(c);
            if (p0 < 0) {
                out[j] = c;
                continue;
            }
            int p = p0 + 1 + b;
            if (p > kTaille) p -= kTaille;
            out[j] = cible[(decalage + p - 1) % kTaille];
        } else {
            b = b - 1;
            if (b < -kTaille) b = -1;
            if (EstEspaceChiffre(c.unicode())) continue;
            const int q0 = posChiffree(c);
            if (q0 < 0) {
                out[j] = c;
                continue;
            }
            int p = (q0 - decalage + kTaille) % kTaille + 1 + b;
            if (p <= 0) p += kTaille;
            if (p > kTaille) p -= kTaille;
            out[j] = cible[p - 1];
        }
    }

    if (chiffrer && n >= 2) {
        sortie.insert(s - 1, QChar(a));
        return sortie;
    }
    sortie.replace(MarqueLigne(), u"\r\n"_qs);
    return sortie;
}

}  // namespace
}  // namespace zel
