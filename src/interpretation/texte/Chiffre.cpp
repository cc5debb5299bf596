#include "interpretation/texte/Chiffre.h"

#include <QRandomGenerator>
#include <algorithm>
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
QString Decaler(bool chiffrer, const QString& t, int decalage, bool soulignes);

// Where the rotated scrambled table starts for the key character `a`. A damaged twin may
// hold any code there: it is folded into the table rather than trusted.
int DecalagePour(int a) {
    return ((a - 1) % kTaille + kTaille) % kTaille;
}

// Where the key character sits in a text of n clear characters (0-based).
qsizetype PlaceDeCle(qsizetype n) {
    return std::max<qsizetype>(1, n / 2) - 1;
}

// The key characters of ChiffrerLigne, by form: above those Chiffrer draws (32 to 122).
constexpr int kPremiereCleReste = 0xA1;
constexpr int kPremiereCleCorps = 0xC0;
constexpr int kDerniereCle = 0xFF;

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

QChar MarqueSouligne() {
    return QChar(0x9D);
}

QString ChiffrerLigne(const QString& ligne, FormeLigne forme, QRandomGenerator& hasard) {
    if (ligne.isEmpty()) return QString();
    const int premiere = forme == FormeLigne::Reste ? kPremiereCleReste : kPremiereCleCorps;
    const int derniere = forme == FormeLigne::Reste ? kPremiereCleCorps - 1 : kDerniereCle;
    const int a = static_cast<int>(hasard.bounded(premiere, derniere + 1));
    QString sortie = Decaler(true, ligne, DecalagePour(a), true);
    sortie.insert(PlaceDeCle(ligne.size()), QChar(a));
    return sortie;
}

LigneDechiffree DechiffrerLigne(const QString& ligne) {
    // Chiffrer writes one character for one, or a key character plus at least two: a line of
    // two characters, or one whose middle holds a key above 0xA0, is a new one.
    if (ligne.size() >= 2) {
        const qsizetype s = PlaceDeCle(ligne.size() - 1);
        const int a = ligne[s].unicode();
        if (a >= kPremiereCleReste && a <= kDerniereCle) {
            QString t = ligne;
            t.remove(s, 1);
            return {Decaler(false, t, DecalagePour(a), true),
                    a < kPremiereCleCorps ? FormeLigne::Reste : FormeLigne::Corps};
        }
    }
    return {Dechiffrer(ligne), FormeLigne::Ancienne};
}

namespace {

QString Appliquer(bool chiffrer, const QString& texte, QRandomGenerator* hasard) {
    QString t = texte;
    qsizetype n = t.size();
    if (n == 0) return QString();

    int a = 0;        // key character
    qsizetype s = 0;  // its position (0-based)
    if (n >= 2) {
        if (chiffrer) {
            a = TirerCle(*hasard);
            t.replace(u"\r\n"_qs, MarqueLigne());
        } else {
            n -= 1;
        }
        s = PlaceDeCle(n);
        if (!chiffrer) {
            a = t[s].unicode();
            t.remove(s, 1);
        }
    }
    // A one-character text has no key: the stored order, not rotated.
    QString sortie = Decaler(chiffrer, t, n >= 2 ? DecalagePour(a) : 0, false);
    if (chiffrer && n >= 2) {
        sortie.insert(s, QChar(a));
        return sortie;
    }
    sortie.replace(MarqueLigne(), u"\r\n"_qs);
    return sortie;
}

// Each character of `t` moved through the tables, the shift growing by one at each position;
// blanks become EspacesChiffres and back. With `soulignes`, "_" becomes MarqueSouligne() and
// back; otherwise both pass through like every character outside the tables.
QString Decaler(bool chiffrer, const QString& t, int decalage, bool soulignes) {
    const qsizetype n = t.size();
    const QString& chiffree = TableChiffree();
    const QString& espaces = EspacesChiffres();
    const Positions& posClaire = PositionsClaires();
    const Positions& posChiffree = PositionsChiffrees();
    const QChar souligne = u'_';
    const QChar marque = MarqueSouligne();

    QString sortie(n, u' ');
    QChar* const out = sortie.data();
    const QChar* const in = t.constData();
    const QChar* const cible = chiffrer ? chiffree.constData() : TableClaire().constData();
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
                out[j] = soulignes && c == souligne ? marque : c;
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
                out[j] = soulignes && c == marque ? souligne : c;
                continue;
            }
            int p = (q0 - decalage + kTaille) % kTaille + 1 + b;
            if (p <= 0) p += kTaille;
            if (p > kTaille) p -= kTaille;
            out[j] = cible[p - 1];
        }
    }
    return sortie;
}

}  // namespace
}  // namespace zel
