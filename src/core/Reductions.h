#pragma once
// Reduction of numbers and the texts that show a reduction step by step.
//
// Numbers read from a person file are 16-bit, but a birth date written as its digits
// (day × 1 000 000 + …) needs more than 32 bits: the reductions therefore take 64-bit
// numbers. `Reduire` and `ReduireMaitre` never make a number larger in size (the result is
// the number itself or a digit sum), so their int forms are exact for any int argument;
// the ...Long forms keep a 64-bit result for the few sums that may stay unreduced.
#include <QString>

namespace zel {

int SommeChiffres(long long n);  // a minus sign counts 0

// Digit sums while above the limit; zero and negative numbers come back unchanged.
int Reduire(long long n, int limite);
long long ReduireLong(long long n, int limite);

// Digit sums while above 9, keeping 11 and 22.
int ReduireMaitre(long long n);
long long ReduireMaitreLong(long long n);

// The leading digits as a number, plus the last two reduced to 9: 2042 gives 20 + 6.
long long ReduireSiecle(long long n);

QString ChaineReduction(long long n);         // "38 = 11"; empty for 9 and less
QString ChaineEntreParentheses(long long n);  // " ( 38 = 11 )" or empty
QString ChaineEgalites(long long n);          // " = 38 = 11 = 2"
QString ChiffreRomain(long long n);           // "I".."XII", n brought into 1..12

// Remainder of a division by a positive divisor, always in 0..diviseur-1.
long long ModuloPositif(long long n, long long diviseur);

}  // namespace zel
