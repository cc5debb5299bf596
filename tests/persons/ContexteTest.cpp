/*
 * Table-driven check of how command-line arguments set up a context: the numeric start code and
 * four trace and menu flags. Each case runs on a fresh context, so no switch carries over from one
 * case to the next.
 */
#include <gtest/gtest.h>

#include "persons/Contexte.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

TEST(Contexte, CommutateursDeLaLigneDeCommande) {
    struct Cas {
        QStringList arguments;
        int16_t code;
        bool dossiers, saisie, crypter, verification;
    };
    // A fractional code keeps its integer part, so 15.4 gives 15. A number too large for the code
    // gives 0, and so does a code that follows a person-file path. The dqx5 switch sets both the
    // input trace and text verification.
    const Cas cas[] = {
        {{}, 0, false, false, false, false},
        {{u"7"_qs}, CodeExemple, false, false, false, false},
        {{u"9"_qs, u"dqx5"_qs}, CodeVerificationTextes, false, true, false, true},
        {{u"14"_qs, u"VlKr"_qs, u"/407"_qs}, 14, true, false, true, false},
        {{u"15.4"_qs}, 15, false, false, false, false},
        // A person file named first is no start code.
        {{u"/home/x/9.num"_qs, u"9"_qs}, 0, false, false, false, false},
        {{u"99999999"_qs}, 0, false, false, false, false},
    };
    for (const Cas& c : cas) {
        DialoguesScriptes d;
        Contexte ctx(d);
        DefinirArguments(ctx, c.arguments);
        const std::string nom = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(ctx.CommandeNumerique, c.code) << nom;
        EXPECT_EQ(ctx.TraceDossiers, c.dossiers) << nom;
        EXPECT_EQ(ctx.TraceSaisie, c.saisie) << nom;
        EXPECT_EQ(ctx.MenuCrypter, c.crypter) << nom;
        EXPECT_EQ(ctx.ModeVerificationTextes, c.verification) << nom;
    }
}

}  // namespace
}  // namespace zel
