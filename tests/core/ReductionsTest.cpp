#include <gtest/gtest.h>

#include "core/Reductions.h"

namespace zel {
namespace {

TEST(Reductions, ExemplesConnus) {
    EXPECT_EQ(Reduire(38, 9), 2);
    EXPECT_EQ(Reduire(11, 9), 2);
    EXPECT_EQ(Reduire(22, 22), 22);
    EXPECT_EQ(Reduire(23, 22), 5);
    EXPECT_EQ(Reduire(0, 9), 0);
    EXPECT_EQ(ReduireMaitre(38), 11);
    EXPECT_EQ(ReduireMaitre(1984), 22);
    EXPECT_EQ(ReduireMaitre(48), 3);
    EXPECT_EQ(ReduireMaitre(0), 0);
    EXPECT_EQ(ReduireSiecle(2042), 26);
    EXPECT_EQ(ReduireSiecle(1999), 28);
    EXPECT_EQ(ReduireSiecle(2000), 20);
    EXPECT_EQ(ChaineReduction(1975), u"1975 = 22"_qs);
    EXPECT_EQ(ChaineReduction(7), QString());
    EXPECT_EQ(ChaineEntreParentheses(29), u" ( 29 = 11 )"_qs);
    EXPECT_EQ(ChaineEgalites(38), u" = 38 = 11 = 2"_qs);
    EXPECT_EQ(ChiffreRomain(13), u"I"_qs);
    EXPECT_EQ(ChiffreRomain(0), u"XII"_qs);
    EXPECT_EQ(ChiffreRomain(-1), u"XI"_qs);
}

}  // namespace
}  // namespace zel
