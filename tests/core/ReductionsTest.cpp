/*
 * Checks the digit reductions of the core. Reduire sums digits until the result is at most the
 * limit, ReduireMaitre stops at 11 and 22, and ReduireSiecle works on the text of the number. The
 * Chaine functions and ChiffreRomain format these results.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/Reductions.h"

namespace zel {
namespace {

struct CasReduire {
    long long n;
    int limite;
    int attendu;
};

TEST(Reductions, Reduire) {
    // Negative numbers come back unchanged. 15031984 sums to 31, which already fits under 99.
    const CasReduire cas[] = {
        {38, 9, 2},         {11, 9, 2},         {22, 22, 22},  {23, 22, 5},
        {0, 9, 0},          {9, 9, 9},          {10, 9, 1},    {1999, 9, 1},
        {1975, 1900, 22},   {1899, 1900, 1899}, {99, 99, 99},  {100, 99, 1},
        {15031984, 99, 31}, {-5, 9, -5},        {-38, 9, -38}, {2046, 9999, 2046},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Reduire(c.n, c.limite), c.attendu) << c.n << " " << c.limite;
}

TEST(Reductions, ReduireMaitreGardeOnzeEtVingtDeux) {
    // 33 is not kept: it goes on to 6. 48 gives 12 and then 3, and 6011975 sums to 29 and then 11.
    const std::pair<long long, int> cas[] = {
        {38, 11}, {29, 11}, {1984, 22}, {47, 11},      {48, 3},      {0, 0},   {11, 11},
        {22, 22}, {33, 6},  {-7, -7},   {6011975, 11}, {8011975, 4}, {1982, 2}};
    for (const auto& [n, r] : cas) EXPECT_EQ(ReduireMaitre(n), r) << n;
}

TEST(Reductions, SommeChiffresIgnoreLeSigne) {
    EXPECT_EQ(SommeChiffres(0), 0);
    EXPECT_EQ(SommeChiffres(1984), 22);
    EXPECT_EQ(SommeChiffres(-38), 11);
    EXPECT_EQ(SommeChiffres(LLONG_MIN), 89);  // 9223372036854775808
}

TEST(Reductions, ReduireSiecleLitLeTexteDuNombre) {
    // All but the last two characters of the text are kept as a number, and the last two are
    // reduced to one digit. So 2042 is 20 + 6, -123 is -1 + 5 = 4, and -2042 is -20 + 6 = -14. A
    // text of two characters or fewer is reduced alone, so -5 stays.
    const std::pair<long long, long long> cas[] = {
        {2042, 26}, {1999, 28}, {2000, 20}, {7, 7},    {38, 2},      {99, 9},          {100, 1},
        {2063, 29}, {-5, -5},   {-12, 3},   {-123, 4}, {-2042, -14}, {32767, 327 + 4},
    };
    for (const auto& [n, r] : cas) EXPECT_EQ(ReduireSiecle(n), r) << n;
}

TEST(Reductions, TextesDeReduction) {
    // A chain shows each step down to the master or the single digit. One-digit and negative
    // values give empty text.
    EXPECT_EQ(ChaineReduction(38), u"38 = 11"_qs);
    EXPECT_EQ(ChaineReduction(1975), u"1975 = 22"_qs);
    EXPECT_EQ(ChaineReduction(7), QString());
    EXPECT_EQ(ChaineReduction(9), QString());
    EXPECT_EQ(ChaineReduction(-40), QString());
    EXPECT_EQ(ChaineEntreParentheses(9), QString());
    EXPECT_EQ(ChaineEntreParentheses(29), u" ( 29 = 11 )"_qs);
    EXPECT_EQ(ChaineEgalites(38), u" = 38 = 11 = 2"_qs);
    EXPECT_EQ(ChaineEgalites(7), u" = 7"_qs);
}

TEST(Reductions, ChiffreRomainRameneDansUnADouze) {
    // Values are brought into 1 to 12, with 0 shown as 12. 2^31 and 2^63 are both 8 modulo 12, so
    // INT_MIN and LLONG_MIN land on 4.
    const std::pair<long long, const char*> cas[] = {
        {1, "I"},  {4, "IV"},  {8, "VIII"}, {9, "IX"},       {12, "XII"},
        {13, "I"}, {0, "XII"}, {-1, "XI"},  {INT_MIN, "IV"}, {LLONG_MIN, "IV"},
    };
    for (const auto& [n, r] : cas) EXPECT_EQ(ChiffreRomain(n), QString::fromLatin1(r)) << n;
}

}  // namespace
}  // namespace zel
