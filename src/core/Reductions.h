#pragma once
// Reduction of numbers and the texts that show a reduction step by step.
#include <QString>

namespace zel {

int SommeChiffres(long long n);              // a minus sign counts 0
int Reduire(long long n, int limite);        // digit sums while above the limit
int ReduireMaitre(long long n);              // keeps 11 and 22
long long ReduireSiecle(long long n);        // leading digits + last two reduced to 9
QString ChaineReduction(long long n);        // "38 = 11"; empty for 9 and less
QString ChaineEntreParentheses(long long n); // " ( 38 = 11 )" or empty
QString ChaineEgalites(long long n);         // " = 38 = 11 = 2"
QString ChiffreRomain(int n);                // "I".."XII", n brought into 1..12

}  // namespace zel
