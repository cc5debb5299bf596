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

#include "persons/EnregistrementPersonne.h"

namespace zel {
namespace {

TEST(EnregistrementPersonne, DispositionEtAllerRetour) {
    Person p;
    p.TypeSaisie = SaisieMorale;
    p.definirNom(0, u"Soleil et Lune"_qs);
    p.AnneeNaissance = 1984;
    p.AnFinAnnees = -2;
    const QByteArray o = EncoderPersonne(p);
    ASSERT_EQ(o.size(), TailleEnregistrement);
    EXPECT_EQ(o.mid(0, 2), QByteArray("\xff\xff", 2));
    EXPECT_EQ(o.mid(2, 6), QByteArray("Soleil"));
    EXPECT_EQ(o[51], ' ');
    EXPECT_EQ(o[52], '\0');  // first name never written
    EXPECT_EQ(o.mid(356, 2), QByteArray("\xc0\x07", 2));
    const auto relu = DecoderPersonne(o);
    ASSERT_TRUE(relu);
    EXPECT_EQ(*relu, p);
    EXPECT_EQ(relu->nom(1), QString());
    EXPECT_FALSE(DecoderPersonne(o.left(373)));
}

}  // namespace
}  // namespace zel
