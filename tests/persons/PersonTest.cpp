#include <gtest/gtest.h>

#include "persons/Person.h"

namespace zel {
namespace {

TEST(NomPersonne, FormesDuNom) {
    Person p;
    EXPECT_EQ(NomPersonne(0, p), QString());  // never written: no person
    p.definirNom(0, u"DUPONT"_qs);
    p.definirNom(1, u"Jean"_qs);
    EXPECT_EQ(NomPersonne(0, p), u"Jean * DUPONT"_qs);
    EXPECT_EQ(NomPersonne(11, p), u"Jean        * DUPONT     "_qs);
    p.TypeSaisie = SaisieMorale;
    EXPECT_EQ(NomPersonne(0, p), u"DUPONT"_qs);
}

}  // namespace
}  // namespace zel
