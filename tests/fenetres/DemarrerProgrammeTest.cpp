/*
 * Runs the whole start of the program inside a temporary home. The fixture builds start options
 * whose folder source maps each standard folder number into that home, and it points the runtime
 * folder there so the single-instance guard stays private to the test. Each test then calls
 * DemarrerProgramme with a main window and an empty guard slot, and checks the folders, the
 * window, the loaded person and the messages shown. RunPrecedent uses a context of its own to
 * create the folders, save a person and write preferences, so the start under test finds what a
 * previous run left. Tests that start a second copy give it its own context, dialogs and end
 * counter, so the refused copy is checked apart from the first.
 */
#include <QFileInfo>
#include <QPushButton>

#include "persons/FichiersPersonne.h"
#include "shell/Demarrage.h"
#include "shell/Numero1.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

// The program started in a temporary home: its standard folders are the home's.
class DemarrerProgrammeTest : public test::BaseFenetres {
  protected:
    DemarrerProgrammeTest() {
        base = maison.path() + u"/maison/"_qs;
        // The run folder is made before XDG_RUNTIME_DIR names it. DossierGardes sends guards to
        // /tmp/ when the named folder does not exist, and then tests running side by side would
        // share it.
        QDir().mkpath(base + u"run"_qs);
        // The single-instance guard lives in the user's runtime folder: this home's own.
        qputenv("XDG_RUNTIME_DIR", (base + u"run"_qs).toLocal8Bit());
        // Starts from an empty Dossiers, so every folder checked after the start can only have
        // been filled by DemarrerProgramme through options.source.
        ctx.dossiers = Dossiers();
        options.dossierExecutable = maison.path() + u"/Programme"_qs;
        // A fixed day makes the forecast date predictable: the start replaces the saved forecast
        // date with this one.
        options.aujourdhui = QDate(2026, 12, 13);
        // Maps the standard folder numbers the start asks for to folders of this home. Any other
        // number gives an empty string.
        options.source = [this](int numero) -> QString {
            switch (numero) {
                case DossierDocuments:
                    return base + u"Documents/"_qs;
                case DossierDonneesItinerantes:
                    return base + u".local/share/"_qs;
                case DossierDonneesLocales:
                    return base + u".cache/"_qs;
                case DossierDonneesCommunes:
                    return base + u"commun/"_qs;
                default:
                    return QString();
            }
        };
    }

    // What a previous run left: the preferences naming the last person, and its file.
    void RunPrecedent(const Person& personne) {
        // Separate scripted dialogs and context, so the previous run leaves no message in the
        // test's own record and no state in ctx.
        DialoguesScriptes d;
        Contexte avant(d);
        // Creates the folders from the same source the later start uses, so the person file and
        // the preferences land where DemarrerProgramme looks for them.
        ASSERT_EQ(
            PreparerDossiers(avant.dossiers, d, QString(), QString(), EditionProduit::Actuelle,
                             CreationDossiers::Creer, options.source),
            SuiteProgramme::Continuer);
        avant.Personnes[0] = personne;
        // Saved under its default name in the documents subfolder, where the later tests find the
        // file by that name.
        ASSERT_TRUE(
            EnregistrerPersonne(avant, avant.Personnes[0], ModeEnregistrement::NomParDefaut));
        // The preferences are written last, after the save, so they name the person just saved as
        // the last one.
        ASSERT_TRUE(EcrirePreferences(avant).reussi());
    }

    QString base;
    OptionsDemarrage options;
    // Filled by DemarrerProgramme only when the start keeps a single-instance guard. It lives as
    // long as the fixture, so the guard stays taken for the whole test.
    std::optional<GardeInstance> garde;
};

// A person entered in simplified mode. Its forecast date differs from the options' day, so a
// replaced date shows after loading.
Person Martin() {
    Person p;
    p.effacerNoms();
    p.definirNom(0, u"MARTIN"_qs);
    p.definirNom(1, u"Claire"_qs);
    p.JourNaissance = 2;
    p.MoisNaissance = 7;
    p.AnneeNaissance = 1971;
    p.JourPrevision = 1;
    p.MoisPrevision = 1;
    p.AnneePrevision = 2001;
    // Read back after the start through ctx.MenSimplifieCoche.
    p.TypeSaisie = SaisieSimplifiee;
    return p;
}

TEST_F(DemarrerProgrammeTest, PremierDemarrageCreeLesDossiersEtMontreLAccueil) {
    Numero1 fenetre(ctx);
    ASSERT_TRUE(DemarrerProgramme(ctx, fenetre, options, garde));
    EXPECT_TRUE(garde.has_value());
    for (const QString& d : {ctx.dossiers.DossierDonnees, ctx.dossiers.DossierLocal}) {
        EXPECT_TRUE(d.startsWith(base)) << d.toStdString();
        EXPECT_TRUE(QFileInfo(d).isDir()) << d.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(ctx.dossiers.DossierLocal + u"ZelNum31.dat"_qs));
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.windowTitle(), u"Numérologie Luc-Henri VANTREAU #v3.1.0b"_qs);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeAucune);
    EXPECT_EQ(ctx.MethodeActive, PremiereMethode);
    EXPECT_TRUE(NomPersonne(0, ctx.Personnes[0]).isEmpty());
    EXPECT_TRUE(dialogues.affiches.empty());

    // The end releases the data lock and deletes the work files.
    QFile tmp(ctx.dossiers.DossierLocal + u"travail.tmp"_qs);
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
    tmp.close();
    // Ends the first run: the work file made just above must be gone, and the context's end must
    // have been called exactly once.
    NettoyerEtQuitter(ctx);
    EXPECT_FALSE(QFileInfo::exists(tmp.fileName()));
    EXPECT_EQ(finsProgramme, 1);
}

TEST_F(DemarrerProgrammeTest, DernierePersonneRetrouveeAvecLaDateDuJour) {
    RunPrecedent(Martin());
    Numero1 fenetre(ctx);
    ASSERT_TRUE(DemarrerProgramme(ctx, fenetre, options, garde));
    const Person& p = ctx.Personnes[0];
    EXPECT_EQ(p.nom(0), u"MARTIN"_qs);
    EXPECT_EQ(p.AnneeNaissance, 1971);
    // The forecast date comes from options.aujourdhui, not from the file.
    EXPECT_EQ(QDate(p.AnneePrevision, p.MoisPrevision, p.JourPrevision), QDate(2026, 12, 13));
    EXPECT_TRUE(ctx.MenSimplifieCoche);
    // The welcome picture stays until a page is asked for.
    EXPECT_EQ(ctx.EtudeDemandee, EtudeAucune);
    EXPECT_TRUE(dialogues.affiches.empty());
}

TEST_F(DemarrerProgrammeTest, SecondeInstanceRefusee) {
    Numero1 premiere(ctx);
    ASSERT_TRUE(DemarrerProgramme(ctx, premiere, options, garde));

    DialoguesScriptes d2;
    Contexte ctx2(d2);
    int fins2 = 0;
    ctx2.terminerProgramme = [&] { ++fins2; };
    Numero1 seconde(ctx2);
    std::optional<GardeInstance> garde2;
    // Same options and same home: the guard taken by the first start makes this one stop before
    // its window is shown.
    EXPECT_FALSE(DemarrerProgramme(ctx2, seconde, options, garde2));
    EXPECT_EQ(d2.messages(), QStringList{u"L'application est déjà en cours de fonctionnement."_qs});
    EXPECT_EQ(fins2, 1);
    EXPECT_FALSE(seconde.isVisible());
    // The first one keeps running, its lock still held.
    EXPECT_EQ(finsProgramme, 0);
    EXPECT_TRUE(premiere.isVisible());
}

TEST_F(DemarrerProgrammeTest, SansGardeLeVerrouDesDonneesArreteLaSecondeCopie) {
    // Start code 14 takes no single-instance guard: the data lock stops the second copy.
    DefinirArguments(ctx, {u"14"_qs});
    Numero1 premiere(ctx);
    ASSERT_TRUE(DemarrerProgramme(ctx, premiere, options, garde));
    EXPECT_FALSE(garde.has_value());

    DialoguesScriptes d2;
    Contexte ctx2(d2);
    DefinirArguments(ctx2, {u"14"_qs});
    int fins2 = 0;
    ctx2.terminerProgramme = [&] { ++fins2; };
    Numero1 seconde(ctx2);
    std::optional<GardeInstance> garde2;
    EXPECT_FALSE(DemarrerProgramme(ctx2, seconde, options, garde2));
    // This refusal comes from the data lock, not from the guard; its message differs from the
    // guard's only by the capital A.
    EXPECT_EQ(d2.messages(), QStringList{u"L'Application est déjà en cours de fonctionnement."_qs});
    EXPECT_EQ(fins2, 1);
    EXPECT_EQ(finsProgramme, 0);
}

TEST_F(DemarrerProgrammeTest, FichierDeLaLigneDeCommandeOuvertCommeParLeDialogue) {
    RunPrecedent(Martin());
    const QString fichier = base + u"Documents/Zelvor Numérologie v3/MartinC.num"_qs;
    ASSERT_TRUE(QFileInfo::exists(fichier)) << fichier.toStdString();
    ctx.Personnes[0] = Person();
    // The path comes wrapped in quotes, and the start must still find the file.
    DefinirArguments(ctx, {u"\""_qs + fichier + u"\""_qs});
    Numero1 fenetre(ctx);
    // The input form opens on the person; its natal button asks for the birth page.
    test::BaseFenetres::QuandModal([](QWidget* w) {
        auto* natal = w->findChild<QPushButton*>(u"CmdOk2_5"_qs);
        ASSERT_NE(natal, nullptr);
        natal->click();
    });
    ASSERT_TRUE(DemarrerProgramme(ctx, fenetre, options, garde));
    EXPECT_EQ(ctx.Personnes[0].nom(0), u"MARTIN"_qs);
    EXPECT_EQ(ctx.Personnes[0].AnneePrevision, 2026);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeNaissance);
    EXPECT_TRUE(fenetre.Action(u"MenEnregistrer"_qs)->isEnabled());
    // menImprimer is checked only after pending events are processed, whereas MenEnregistrer is
    // checked straight away.
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenetre.Action(u"menImprimer"_qs)->isEnabled());
}

// A last person's file damaged since, or a person file on the command line that is no file:
// the program starts all the same, says which file it could not read, and changes none.
TEST_F(DemarrerProgrammeTest, DernierePersonneAbimeeDemarreQuandMeme) {
    RunPrecedent(Martin());
    const QString fichier = base + u"Documents/Zelvor Numérologie v3/MartinC.num"_qs;
    QFile personne(fichier);
    ASSERT_TRUE(personne.open(QIODevice::ReadWrite));
    // Cut to 100 bytes so it no longer reads as a person. The size is checked again at the end to
    // show the start wrote nothing to it.
    ASSERT_TRUE(personne.resize(100));
    personne.close();

    Numero1 fenetre(ctx);
    ASSERT_TRUE(DemarrerProgramme(ctx, fenetre, options, garde));
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(NomPersonne(0, ctx.Personnes[0]).isEmpty());
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].contains(u"MartinC.num"_qs));
    EXPECT_EQ(QFileInfo(fichier).size(), 100);
}

TEST_F(DemarrerProgrammeTest, FichierDeLaLigneDeCommandeQuiNEstPasUnFichier) {
    // A folder that carries the person files' extension: the start names it in one message and
    // stays on the welcome picture.
    QDir().mkpath(base + u"dossier.num"_qs);
    DefinirArguments(ctx, {base + u"dossier.num"_qs});
    Numero1 fenetre(ctx);
    ASSERT_TRUE(DemarrerProgramme(ctx, fenetre, options, garde));
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(ctx.EtudeDemandee, EtudeAucune);
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].contains(u"dossier.num"_qs));
}

}  // namespace
}  // namespace zel
