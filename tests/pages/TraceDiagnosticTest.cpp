/*
 * Checks the diagnostic trace of page drawing. A birth-study page drawn on a recorded screen
 * surface reports its codes, in a fixed order, through the trace callback in the page parameters.
 * The context supplies such a callback only once the dqx5 argument is given, and that callback
 * passes each code to the dialogs as a message.
 */
#include "Commun.h"
#include "pages/EtudeNaissance.h"
#include "persons/Contexte.h"

namespace zel {
namespace {

TEST(TraceDiagnostic, CodesDeLaPageDeNaissanceDansLOrdre) {
    SurfaceEnregistree s(essai::Ecran(1280));
    ParametresPage parametres =
        essai::Parametres(Support::Ecran, GenrePage::Naissance, essai::Dupont());
    QStringList codes;
    // Appending each code to one list keeps them in order, so the joined string checks the
    // sequence as well as the content.
    parametres.trace = [&codes](const QString& code) { codes << code; };
    Page page(s, parametres);
    ASSERT_TRUE(DessinerEtudeNaissance(page));
    EXPECT_EQ(codes.join(u','),
              u"CA,H1,H2,H3,H4,H5,H6,I1,I2,H7,H8,CB,CB2,1 CB3,0 CB3,CC,-1 CB3,CD,-1 CB3,CE,CF,CG,"
              u"CH,CI,CJ,CK,CL,CM,CN,CO,CP"_qs);
}

TEST(TraceDiagnostic, SeulementAvecLeCommutateur) {
    DialoguesScriptes dialogues;
    Contexte ctx(dialogues);
    EXPECT_FALSE(ParametresDuContexte(ctx, Support::Ecran, GenrePage::Annee, {}).trace);
    DefinirArguments(ctx, {u"dqx5"_qs});
    const ParametresPage p = ParametresDuContexte(ctx, Support::Ecran, GenrePage::Annee, {});
    ASSERT_TRUE(p.trace);
    p.trace(u"H1"_qs);
    EXPECT_EQ(dialogues.messages(), QStringList{u"H1"_qs});
}

}  // namespace
}  // namespace zel
