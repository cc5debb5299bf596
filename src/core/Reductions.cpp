#include "core/Reductions.h"

#include <array>

namespace zel {

int SommeChiffres(long long n) {
    // Work on the magnitude in unsigned form so that the most negative value is safe.
    unsigned long long m = n < 0 ? 0ULL - static_cast<unsigned long long>(n)
                                 : static_cast<unsigned long long>(n);
    int somme = 0;
    while (m > 0) {
        somme += static_cast<int>(m % 10);
        m /= 10;
    }
    return somme;
}

int Reduire(long long n, int limite) {
    // A digit sum is always smaller than its number once above 9, so the loop ends.
    while (n > limite && n > 9) n = SommeChiffres(n);
    if (n > limite) n = SommeChiffres(n);  // a limit below 9 still leaves one digit
    return static_cast<int>(n);
}

int ReduireMaitre(long long n) {
    while (n > 9 && n != 11 && n != 22) n = SommeChiffres(n);
    return static_cast<int>(n);
}

long long ReduireSiecle(long long n) {
    // Read on the decimal text, as the pages write it: "-" alone or nothing counts 0.
    const QString s = QString::number(n);
    const long long tete = s.size() > 2 ? s.left(s.size() - 2).toLongLong() : 0;
    const long long queue = s.right(2).toLongLong();
    return tete + Reduire(queue, 9);
}

namespace {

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

QString ChiffreRomain(int n) {
    static const std::array<const char*, 12> chiffres = {"I",   "II",   "III", "IV", "V",  "VI",
                                                         "VII", "VIII", "IX",  "X",  "XI", "XII"};
    const int k = (((n - 1) % 12) + 12) % 12;
    return QString::fromLatin1(chiffres[static_cast<size_t>(k)]);
}

}  // namespace zel
