#include "core/Reductions.h"

#include <array>
#include <limits>

namespace zel {
namespace {

// An int result for an int-sized argument; an argument beyond int that comes back
// unreduced (only a negative one can) is held at the nearest int.
int VersInt(long long n) {
    if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(n);
}

// The number written by a run of decimal text, as a number reader of the old pages did:
// an optional sign then digits; "-" alone or an empty text counts 0.
long long LireNombre(const QString& s) {
    bool negatif = false;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negatif = s[i] == u'-';
        ++i;
    }
    long long v = 0;
    for (; i < s.size() && s[i].isDigit(); ++i) v = v * 10 + (s[i].unicode() - u'0');
    return negatif ? -v : v;
}

template <typename Ecrire>
void Parcourir(long long n, Ecrire ecrire) {
    long long v = n;
    for (;;) {
        ecrire(v);
        if (v <= 9) break;
        v = SommeChiffres(v);
    }
}

}  // namespace

int SommeChiffres(long long n) {
    // Work on the magnitude in unsigned form so that the most negative value is safe.
    unsigned long long m =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    int somme = 0;
    while (m > 0) {
        somme += static_cast<int>(m % 10);
        m /= 10;
    }
    return somme;
}

long long ReduireLong(long long n, int limite) {
    // A digit sum is smaller than its number once above 9, so the loop ends; a limit below
    // 9 (never asked for) would otherwise spin on a single digit for ever.
    while (n > limite && n > 9) n = SommeChiffres(n);
    return n;
}

int Reduire(long long n, int limite) {
    return VersInt(ReduireLong(n, limite));
}

long long ReduireMaitreLong(long long n) {
    while (n > 9 && n != 11 && n != 22) n = SommeChiffres(n);
    return n;
}

int ReduireMaitre(long long n) {
    return VersInt(ReduireMaitreLong(n));
}

long long ReduireSiecle(long long n) {
    // Read on the decimal text: for -123 the head is "-1" and the tail "23"; for -12 the
    // head is "-" (0); for -5 there is no head and the tail "-5" stays -5.
    const QString s = QString::number(n);
    const long long tete = s.size() > 2 ? LireNombre(s.left(s.size() - 2)) : 0;
    const long long queue = LireNombre(s.right(2));
    return tete + ReduireLong(queue, 9);
}

QString ChaineReduction(long long n) {
    QString r;
    Parcourir(n, [&r](long long v) {
        if (v < 10) return;
        if (!r.isEmpty()) r += u" = "_qs;
        r += QString::number(v);
    });
    return r;
}

QString ChaineEntreParentheses(long long n) {
    const QString c = ChaineReduction(n);
    return c.isEmpty() ? QString() : u" ( "_qs + c + u" )"_qs;
}

QString ChaineEgalites(long long n) {
    QString r;
    Parcourir(n, [&r](long long v) { r += u" = "_qs + QString::number(v); });
    return r;
}

long long ModuloPositif(long long n, long long diviseur) {
    if (diviseur <= 0) return 0;
    const long long r = n % diviseur;
    return r < 0 ? r + diviseur : r;
}

QString ChiffreRomain(long long n) {
    static const std::array<const char*, 12> chiffres = {"I",   "II",   "III", "IV", "V",  "VI",
                                                         "VII", "VIII", "IX",  "X",  "XI", "XII"};
    // (n - 1) mod 12 written as (n mod 12 + 11) mod 12, so that no value can overflow.
    const long long k = (ModuloPositif(n, 12) + 11) % 12;
    return QString::fromLatin1(chiffres[static_cast<size_t>(k)]);
}

}  // namespace zel
