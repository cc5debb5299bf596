#include <gtest/gtest.h>

#include "core/Utilitaire.h"

namespace zel {
namespace {

TEST(Utilitaire, ReduitTexteEtNombre) {
    const std::pair<QString, QString> cas[] = {
        {u"1980"_qs, u"18 = 9"_qs},
        {u"JEAN"_qs, u"12 = 3"_qs},
        {u"0"_qs, u"0"_qs},
        {QString(), u"0"_qs},
        {u"  \r\n 0 0 ?!"_qs, u"0"_qs},  // blanks, line breaks, zeros and signs add nothing
        {u"7"_qs, u"7"_qs},
        {u"jean"_qs, u"12 = 3"_qs},
        {u"Hélène"_qs, u"31 = 4"_qs},  // accents folded: 8 5 3 5 5 5
        {u"Jean-Paul\r\n1980"_qs, u"44 = 8"_qs},
        {QString(38, u'9') + u'5', u"14 = 5"_qs},  // 347: first brought below 100
        {QString(11, u'9'), u"99 = 9"_qs},         // 99 stays as it is in the first step
        {QString(12, u'9'), u"9"_qs},              // 108 falls to 9 at once
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(ReductionUtilitaire(texte), attendu) << texte.toStdString();
}

}  // namespace
}  // namespace zel
