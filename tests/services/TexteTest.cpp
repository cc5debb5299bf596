#include <gtest/gtest.h>

#include "services/Encodage1252.h"
#include "services/Texte.h"

namespace zel {
namespace {

TEST(SansAccents, PlieLesNoms) {
    const struct {
        QString entree, attendu;
    } cas[] = {
        {u"  Jean-Élie  "_qs, u"JEAN ELIE"_qs},
        {u"Müller"_qs, u"MULLER"_qs},
        {u"Œdipe"_qs, u"ŒDIPE"_qs},
        {u"ÿvette ñ ç"_qs, u"YVETTE N C"_qs},
        {u"Straße"_qs, u"STRAßE"_qs},
        {u"d'Artagnan"_qs, u"D'ARTAGNAN"_qs},
    };
    for (const auto& c : cas) EXPECT_EQ(SansAccents(c.entree), c.attendu) << c.entree.toStdString();
}

TEST(Windows1252, AllerRetourDeChaqueOctet) {
    QByteArray tous;
    for (int b = 0; b < 256; ++b) tous.append(static_cast<char>(b));
    const QString texte = DepuisWindows1252(tous);
    EXPECT_EQ(texte[0x80], QChar(0x20AC));
    EXPECT_EQ(texte[0x9F], QChar(0x0178));
    int manques = -1;
    EXPECT_EQ(VersWindows1252(texte, &manques), tous);
    EXPECT_EQ(manques, 0);
    EXPECT_FALSE(RepresentableEnWindows1252(u"Ωmega"_qs));
    EXPECT_EQ(VersWindows1252(u"aΩb"_qs, &manques), QByteArray("a?b"));
    EXPECT_EQ(manques, 1);
}

}  // namespace
}  // namespace zel
