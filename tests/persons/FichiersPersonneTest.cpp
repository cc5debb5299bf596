/*
 * Exercises the person files and the preference file against a real temporary folder tree. It
 * covers reading whole, damaged or missing records, building default file names, and saving with
 * its replace questions and Save dialog. It also covers writing and reading the preferences line
 * by line, opening and loading persons at start and from the command line, and the final cleanup.
 * The fixture gives each test a context with its own data, program and local folders, and puts the
 * working directory back afterwards. Dialogs are scripted: answers and chosen files are queued
 * before a call and every dialog shown is recorded, so tests check both the files and what the
 * user saw.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>

#include "persons/Contexte.h"
#include "persons/FichiersPersonne.h"
#include "persons/fiche/EnregistrementPersonne.h"
#include "services/Encodage1252.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

// Fixture records are read from the persons folder under the path the build supplies as
// ZEL_FIXTURES.
const QString Fixtures = QStringLiteral(ZEL_FIXTURES "/persons/");
constexpr auto ParDefaut = ModeEnregistrement::NomParDefaut;
constexpr auto Demander = ModeEnregistrement::DemanderNom;

// The marker text keeps a missing file distinct from an empty one in the comparisons.
QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Creates any missing parent folders before writing, so a test can place a file in a folder not
// yet made.
void Ecrire(const QString& chemin, const QByteArray& contenu) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(contenu);
}

// A fixture that is missing or does not decode gives a blank Person, so a bad fixture shows up as
// a mismatch rather than a crash.
Person Fixture(const QString& nom) {
    auto p = DecoderPersonne(Lire(Fixtures + nom));
    return p ? *p : Person();
}

// Fills the name slots in order from slot 0. The input type defaults to SaisieComplete; the
// single-name cases pass SaisieMorale.
Person Nommee(const QStringList& noms, int16_t type = SaisieComplete) {
    Person p;
    p.TypeSaisie = type;
    for (int i = 0; i < noms.size(); ++i) p.definirNom(i, noms[i]);
    return p;
}

// A context in a private data folder, as after the folders were prepared at start.
class FichiersPersonneTest : public ::testing::Test {
  protected:
    // Every folder the context may fall back to exists under the temporary root, so each expected
    // path is one of these.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        base = tmp.path() + u'/';
        for (const char* d : {"donnees", "programme", "local", "ailleurs"}) {
            QDir().mkpath(base + QString::fromLatin1(d));
        }
        ctx.dossiers.DossierDonnees = base + u"donnees/"_qs;
        ctx.dossiers.DossierProgramme = base + u"programme/"_qs;
        ctx.dossiers.DossierLocal = base + u"local/"_qs;
        dossierCourant = QDir::currentPath();
    }
    // A test that moves the working directory finds it put back.
    void TearDown() override { QDir::setCurrent(dossierCourant); }

    QString Donnees() const { return ctx.dossiers.DossierDonnees; }
    QString FichierPrefs() const { return Donnees() + u"Perso1.Dat"_qs; }

    QTemporaryDir tmp;
    QString base;
    QString dossierCourant;
    DialoguesScriptes dialogues;
    Contexte ctx{dialogues};
};

// Each file is read into a copy of a marker person, so a refused file can be shown to leave the
// target untouched. A message must start with the path and "est incomplet" and must give the byte
// count found.
TEST(LireFichierPersonne, FichiersEntiersAbimesOuAbsents) {
    const Person temoin = Nommee({u"TÉMOIN"_qs, u"Avant"_qs});
    const struct {
        const char* fichier;
        bool lu;
        const char* erreur;  // part of the message; nullptr: no message
    } cas[] = {
        {"dupont.num", true, nullptr},
        {"DUPONT.NUM", true, nullptr},  // names compared without regard to case
        {"long.num", true, nullptr},    // bytes after the record are not read
        {"prenom-jamais-ecrit.num", true, nullptr},
        {"court.num", false, "il compte 100 octets au lieu des 374"},
        {"vide.num", false, "il compte 0 octet au lieu des 374"},
        {"absent.num", false, nullptr},
    };
    for (const auto& c : cas) {
        Person cible = temoin;
        QString erreur;
        const QString chemin = Fixtures + QString::fromLatin1(c.fichier);
        EXPECT_EQ(LireFichierPersonne(chemin, cible, &erreur), c.lu) << c.fichier;
        if (c.lu) {
            EXPECT_NE(cible, temoin) << c.fichier;
        } else {
            EXPECT_EQ(cible, temoin) << c.fichier;  // nothing of a refused file is taken
        }
        if (c.erreur) {
            EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.erreur))) << erreur.toStdString();
            EXPECT_TRUE(erreur.startsWith(u"Le fichier "_qs + chemin + u" est incomplet"_qs));
        } else {
            EXPECT_TRUE(erreur.isEmpty()) << c.fichier;
        }
    }

    // A first name never written is held as LongueurNom NUL characters, yet nom(1) returns empty
    // text and the decoded person still equals the fixture.
    Person p;
    ASSERT_TRUE(LireFichierPersonne(Fixtures + u"prenom-jamais-ecrit.num"_qs, p));
    EXPECT_EQ(p.Noms[1], QString(LongueurNom, QChar(0)));
    EXPECT_EQ(p.nom(1), QString());
    EXPECT_EQ(NomPersonne(0, p), u"MARTIN"_qs);
    EXPECT_EQ(p, Fixture(u"prenom-jamais-ecrit.num"_qs));

    // This overload shows the incomplete-file message itself. A missing file adds no message, so
    // the count stays at one.
    DialoguesScriptes d;
    Person q = temoin;
    EXPECT_FALSE(LireFichierPersonne(Fixtures + u"court.num"_qs, q, d));
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_FALSE(LireFichierPersonne(Fixtures + u"absent.num"_qs, q, d));
    EXPECT_EQ(d.messages().size(), 1);
}

// For a person with a full entry, the surname is put in title case and followed by initials of the
// first names. n is the number of letters taken from the first given name: 99 takes it whole and 0
// drops it. A legal person keeps only its trimmed name. The surname is cut to 30 characters: "Un
// Nom De Famille Tres Tres Lo" plus L. Slashes become '-', leading dots go, and a name left empty
// becomes Sans_Nom.
TEST(NomFichierPersonne, NomsParDefaut) {
    const QStringList fontaine = {u"DE LA FONTAINE"_qs, u"Jean"_qs, u"Pierre"_qs};
    const struct {
        Person personne;
        int n;
        QString attendu;
    } cas[] = {
        {Nommee(fontaine), 1, u"De La FontaineJP.num"_qs},
        {Nommee(fontaine), 99, u"De La FontaineJeanP.num"_qs},
        {Nommee(fontaine), 0, u"De La FontaineP.num"_qs},
        {Nommee({u"Soleil et Lune"_qs}, SaisieMorale), 1, u"Soleil et Lune.num"_qs},
        {Nommee({u"  ACME sarl  "_qs, u"Jean"_qs}, SaisieMorale), 1, u"ACME sarl.num"_qs},
        {Nommee({u""_qs, u""_qs, u""_qs}), 1, u"Sans_Nom.num"_qs},
        {Person(), 1, u"Sans_Nom.num"_qs},
        {Nommee({u""_qs, u"Jean"_qs, u"Pierre"_qs}), 1, u"JP.num"_qs},
        {Nommee({u"élise-marie d'arc"_qs, u"Zoé"_qs}), 2, u"Élise-marie D'arcZo.num"_qs},
        {Nommee({u"UN NOM DE FAMILLE TRES TRES LONG"_qs, u"Luc"_qs}), 1,
         u"Un Nom De Famille Tres Tres LoL.num"_qs},
        // A name is never a path.
        {Nommee({u"AC/DC"_qs, u"Bon"_qs}), 1, u"Ac-dcB.num"_qs},
        // Nor a hidden file, which the user would not see.
        {Nommee({u"../../etc"_qs}, SaisieMorale), 1, u"-..-etc.num"_qs},
        {Nommee({u".hidden"_qs, u"Jean"_qs}), 1, u"hiddenJ.num"_qs},
        {Nommee({u". .."_qs}, SaisieMorale), 1, u"Sans_Nom.num"_qs},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NomFichierPersonne(c.personne, c.n, u".num"_qs), c.attendu)
            << c.attendu.toStdString();
    }
}

TEST_F(FichiersPersonneTest, PremierDemarragePuisQuitter) {
    // No preferences yet: the first person is blank and was never saved; leaving through
    // the menu saves it under the default name in the data folder.
    EXPECT_FALSE(LirePreferences(ctx));
    ctx.Personnes[0].effacerNoms();
    ASSERT_TRUE(EnregistrerPersonne(ctx, ctx.Personnes[0], ParDefaut));
    const QByteArray ecrit = Lire(Donnees() + u"Sans_Nom.num"_qs);
    ASSERT_EQ(ecrit.size(), TailleEnregistrement);
    EXPECT_EQ(ecrit.mid(364, 2), QByteArray("\xff\xff", 2));
    // Once the person is saved, Enregistre reads -1 and the preferences name the file. The
    // preference file now exists, and Dernier.Num holds the same bytes as the person file.
    EXPECT_EQ(ctx.Personnes[0].Enregistre, -1);
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"Sans_Nom.num"_qs);
    EXPECT_TRUE(QFileInfo::exists(FichierPrefs()));
    EXPECT_EQ(Lire(Donnees() + u"Dernier.Num"_qs), ecrit);
    EXPECT_TRUE(dialogues.affiches.empty());
}

// A second save under the default name finds the file already there and asks first. Cancel keeps
// the old bytes, Yes overwrites them, and No opens the Save dialog, which proposes the name built
// with the whole first name.
TEST_F(FichiersPersonneTest, EnregistrerDeuxFoisDemandeAvantDeRemplacer) {
    LirePreferences(ctx);
    Person p = Fixture(u"dupont.num"_qs);
    p.Enregistre = 0;
    ASSERT_TRUE(EnregistrerPersonne(ctx, p, ParDefaut));
    const QString chemin = Donnees() + u"DupontJH.num"_qs;
    ASSERT_EQ(Lire(chemin).size(), TailleEnregistrement);
    EXPECT_TRUE(dialogues.affiches.empty());

    const QString question =
        u"Le fichier "_qs + Donnees() + u"DupontJH.num existe déjà.\rVoulez-vous le remplacer ?"_qs;
    // Cancel: nothing written, no dialog.
    p.AnneeNaissance = 1980;
    dialogues.reponses = {Reponse::Annuler};
    EXPECT_FALSE(EnregistrerPersonne(ctx, p, ParDefaut));
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].genre, u"question"_qs);
    EXPECT_EQ(dialogues.affiches[0].texte, question);
    // The file still holds the fixture's year, so the cancelled save wrote nothing.
    EXPECT_EQ(DecoderPersonne(Lire(chemin))->AnneeNaissance, 1975);

    // Yes: written over.
    dialogues.reponses = {Reponse::Oui};
    EXPECT_TRUE(EnregistrerPersonne(ctx, p, ParDefaut));
    EXPECT_EQ(DecoderPersonne(Lire(chemin))->AnneeNaissance, 1980);

    // No: the Save dialog proposes the whole usual first name.
    dialogues.affiches.clear();
    dialogues.reponses = {Reponse::Non};
    // The chosen name has no extension, so .num is added. The preferences keep only the file name,
    // without its folder.
    dialogues.fichiers = {base + u"ailleurs/Autre nom"_qs};
    EXPECT_TRUE(EnregistrerPersonne(ctx, p, ParDefaut));
    ASSERT_EQ(dialogues.affiches.size(), 2u);
    const auto& sauver = dialogues.affiches[1];
    EXPECT_EQ(sauver.genre, u"enregistrer"_qs);
    EXPECT_EQ(sauver.options.titre, u"Enregistrer Sous.."_qs);
    EXPECT_EQ(sauver.options.filtre, u"Fichier Numérologie (*.num)|*.num"_qs);
    EXPECT_EQ(sauver.options.nomInitial, Donnees() + u"DupontJeanH.num"_qs);
    EXPECT_TRUE(sauver.options.confirmerRemplacement);
    EXPECT_EQ(Lire(base + u"ailleurs/Autre nom.num"_qs).size(), TailleEnregistrement);
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"Autre nom.num"_qs);
    // Writing the preferences brings the remembered folder back to the data folder.
    EXPECT_EQ(ctx.preferences.DossierPersonne1, Donnees());
}

// The DemanderNom mode opens the Save dialog even when no file exists; with no chosen file queued
// the dialog is cancelled.
TEST_F(FichiersPersonneTest, EnregistrerSousEtSecondePersonne) {
    LirePreferences(ctx);
    Person p = Fixture(u"societe.num"_qs);
    // Mode -1 always asks; cancelling writes nothing.
    EXPECT_FALSE(EnregistrerPersonne(ctx, p, Demander));
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].options.nomInitial, Donnees() + u"Soleil et Lune.num"_qs);
    EXPECT_FALSE(QFileInfo::exists(Donnees() + u"Soleil et Lune.num"_qs));
    EXPECT_FALSE(QFileInfo::exists(FichierPrefs()));

    // A name with an extension keeps it.
    dialogues.fichiers = {Donnees() + u"soleil.bak"_qs};
    EXPECT_TRUE(EnregistrerPersonne(ctx, p, Demander));
    EXPECT_EQ(Lire(Donnees() + u"soleil.bak"_qs).size(), TailleEnregistrement);

    // The dialog confirmed "soleil" or "SOLEIL.NUM", not the existing "soleil.num" that
    // gets written: asked again; No writes nothing.
    Ecrire(Donnees() + u"soleil.num"_qs, "autre personne");
    // The dialog confirmed a different spelling from the file that would be written. Both
    // spellings map to the existing soleil.num, either by adding the extension or by ignoring
    // case, so the save asks again itself.
    for (const QString& choisi : {u"soleil"_qs, u"SOLEIL.NUM"_qs}) {
        dialogues.affiches.clear();
        dialogues.fichiers = {Donnees() + choisi};
        dialogues.reponses = {Reponse::Non};
        EXPECT_FALSE(EnregistrerPersonne(ctx, p, Demander)) << choisi.toStdString();
        ASSERT_EQ(dialogues.messages(),
                  QStringList{u"Le fichier "_qs + Donnees() +
                              u"soleil.num existe déjà.\rVoulez-vous le remplacer ?"_qs});
        EXPECT_EQ(Lire(Donnees() + u"soleil.num"_qs), "autre personne");
    }
    dialogues.fichiers = {Donnees() + u"soleil"_qs};
    dialogues.reponses = {Reponse::Oui};
    EXPECT_TRUE(EnregistrerPersonne(ctx, p, Demander));
    // The file holds exactly the encoded person, written under the spelling already on disk; no
    // upper-case twin appears.
    EXPECT_EQ(Lire(Donnees() + u"soleil.num"_qs), EncoderPersonne(p));
    EXPECT_FALSE(QFileInfo::exists(Donnees() + u"SOLEIL.NUM"_qs));

    // The union study saves into the second person's slots.
    ctx.EtudeDemandee = EtudeUnion;
    ctx.preferences.DossierPersonne2 = base + u"ailleurs/"_qs;
    ctx.preferences.FichierPersonne1 = u"premier.num"_qs;
    Person seconde = Nommee({u"MARTIN"_qs, u"Paul"_qs});
    EXPECT_TRUE(EnregistrerPersonne(ctx, seconde, ParDefaut));
    EXPECT_EQ(Lire(base + u"ailleurs/MartinP.num"_qs).size(), TailleEnregistrement);
    EXPECT_EQ(ctx.preferences.FichierPersonne2, u"MartinP.num"_qs);
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"premier.num"_qs);

    // A file of the same name in another case is the same file: asked, then written over.
    ctx.EtudeDemandee = EtudeNaissance;
    Ecrire(Donnees() + u"martinp.NUM"_qs, "ancien");
    dialogues.affiches.clear();
    dialogues.reponses = {Reponse::Oui};
    EXPECT_TRUE(EnregistrerPersonne(ctx, seconde, ParDefaut));
    EXPECT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(Lire(Donnees() + u"martinp.NUM"_qs).size(), TailleEnregistrement);
    EXPECT_FALSE(QFileInfo::exists(Donnees() + u"MartinP.num"_qs));
    // The preferences take the spelling of the file found on disk, not the one built from the
    // name.
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"martinp.NUM"_qs);
}

// A name holding a character outside Windows-1252 is refused before any question or dialog. The
// message names the field and the character, nothing is written, and the person stays unsaved.
TEST_F(FichiersPersonneTest, NomQueLeFichierNePeutPasGarder) {
    LirePreferences(ctx);
    Person p = Nommee({u"DUPONT"_qs, u"Jean"_qs, u"Ωmega"_qs});
    EXPECT_FALSE(EnregistrerPersonne(ctx, p, ParDefaut));
    ASSERT_EQ(dialogues.affiches.size(), 1u);  // refused before any question or dialog
    const QString message = dialogues.affiches[0].texte;
    EXPECT_TRUE(message.contains(u"« 2me Prénom »"_qs)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"Ω"_qs));
    EXPECT_EQ(p.Enregistre, 0);
    EXPECT_TRUE(QDir(Donnees()).entryList(QDir::Files).isEmpty());

    // Every character Windows-1252 holds is kept exactly.
    Person accents = Nommee({u"ŒUVRE-ÇÀ ŠŽ"_qs, u"Ÿvette"_qs, u"€uro"_qs});
    ASSERT_TRUE(EnregistrerPersonne(ctx, accents, ParDefaut));
    Person relue;
    ASSERT_TRUE(LireFichierPersonne(Donnees() + ctx.preferences.FichierPersonne1, relue));
    EXPECT_EQ(relue, accents);
}

// A path that runs through a plain file cannot be created. The failure message names the target;
// the person's saved state and the remembered file stay as they were, and no preference file
// appears.
TEST_F(FichiersPersonneTest, EchecDEcritureSignale) {
    LirePreferences(ctx);
    Ecrire(base + u"bloque"_qs, "un fichier, pas un dossier");
    Person p = Fixture(u"dupont.num"_qs);
    p.Enregistre = 0;
    ctx.preferences.FichierPersonne1 = u"avant.num"_qs;
    dialogues.fichiers = {base + u"bloque/DupontJH.num"_qs};
    EXPECT_FALSE(EnregistrerPersonne(ctx, p, Demander));
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].startsWith(
        u"La personne n'a pas été enregistrée dans le fichier "_qs + base +
        u"bloque/DupontJH.num"_qs));
    EXPECT_EQ(p.Enregistre, 0);  // still unsaved: quitting will not lose it
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"avant.num"_qs);
    EXPECT_FALSE(QFileInfo::exists(FichierPrefs()));
}

// Pins the exact bytes of the preference file: one value per CRLF line in Windows-1252. Texts are
// written bare. Non-negative numbers are padded with a space on each side, while -3 has only the
// trailing space. An empty second file name leaves an empty line.
TEST_F(FichiersPersonneTest, PreferencesEcritesOctetPourOctet) {
    Preferences& p = ctx.preferences;
    p.FichierPersonne1 = u"Dupont, Jean.num"_qs;
    p.NomPolice = u"Courier"_qs;
    p.CouleurTraits = 8421504;
    p.CouleurTexte = 0;
    p.CouleurAccent = 255;
    p.CouleurAccent2 = 16711680;
    p.FichierPersonne2 = QString();
    p.PositionLecon = -3;
    p.EtudeCourte = 1;
    p.EssencesOrdinales = 0;
    p.DossierSauvegarde = u"/media/clé, 2/"_qs;
    p.TeinteMethode2 = 2;
    p.TousPrenoms = 1;
    ctx.Personnes[0] = Fixture(u"dupont.num"_qs);
    ASSERT_TRUE(EcrirePreferences(ctx).reussi());

    // The data folder is written for both person folders, since neither was set before the write.
    const QByteArray d = VersWindows1252(Donnees());
    const QByteArray attendu = d +
                               "\r\nDupont, Jean.num\r\nCourier\r\n 8421504 \r\n 0 \r\n 255 \r\n"
                               " 16711680 \r\n" +
                               d +
                               "\r\n\r\n-3 \r\n 1 \r\n 0 \r\n/media/cl\xe9, 2/\r\n 2 \r\n 1 \r\n";
    EXPECT_EQ(Lire(FichierPrefs()), attendu);
    // Writing the preferences also stores the first person in Dernier.Num, byte for byte the same
    // as its fixture.
    EXPECT_EQ(Lire(Donnees() + u"Dernier.Num"_qs), Lire(Fixtures + u"dupont.num"_qs));

    // Read back by a fresh program: the same values, commas included.
    DialoguesScriptes d2;
    Contexte relu(d2);
    relu.dossiers = ctx.dossiers;
    ASSERT_TRUE(LirePreferences(relu));
    EXPECT_EQ(relu.preferences.FichierPersonne1, p.FichierPersonne1);
    EXPECT_EQ(relu.preferences.DossierSauvegarde, p.DossierSauvegarde);
    EXPECT_EQ(relu.preferences.DossierPersonne1, Donnees());
    EXPECT_EQ(relu.preferences.DossierPersonne2, Donnees());
    EXPECT_EQ(relu.preferences.PositionLecon, -3);
    EXPECT_EQ(relu.preferences.CouleurTraits, 8421504);
    EXPECT_EQ(relu.preferences.CouleurAccent2, 16711680);
    EXPECT_EQ(relu.preferences.TousPrenoms, 1);
    EXPECT_EQ(relu.preferences.TeinteMethode2, 2);

    // A folder whose name holds a line break cannot be kept on its line; the values after it
    // stay on theirs.
    p.DossierSauvegarde = u"/media/a\nb/"_qs;
    p.FichierPersonne2 = u"x\r.num"_qs;
    ASSERT_TRUE(EcrirePreferences(ctx).reussi());
    ASSERT_TRUE(LirePreferences(relu));
    EXPECT_EQ(relu.preferences.DossierSauvegarde, QString());
    EXPECT_EQ(relu.preferences.FichierPersonne2, QString());
    EXPECT_EQ(relu.preferences.PositionLecon, -3);
    EXPECT_EQ(relu.preferences.TeinteMethode2, 2);
    EXPECT_EQ(relu.preferences.TousPrenoms, 1);
}

// prepare resets the preferences, then sets values that a read must either keep or overwrite, so
// each scenario starts from the same state.
TEST_F(FichiersPersonneTest, PreferencesAbsentesPartiellesOuAbimees) {
    Preferences& p = ctx.preferences;
    const auto prepare = [&] {
        p = Preferences();
        p.PositionLecon = 7;
        p.EtudeCourte = 1;
        p.EssencesOrdinales = 1;
        p.DossierSauvegarde = u"/sauv/"_qs;
        p.TeinteMethode2 = 2;
        p.TousPrenoms = 1;
        p.FichierPersonne1 = u"garde.num"_qs;
    };

    // Absent: nothing changes but the accent colours.
    prepare();
    EXPECT_FALSE(LirePreferences(ctx));
    EXPECT_EQ(p.CouleurTraits, 0);
    EXPECT_EQ(p.CouleurTexte, 0);
    EXPECT_EQ(p.NomPolice, QString());
    EXPECT_EQ(p.CouleurAccent, 255);
    EXPECT_EQ(p.CouleurAccent2, 16711680);
    EXPECT_EQ(p.FichierPersonne1, u"garde.num"_qs);
    EXPECT_EQ(p.EtudeCourte, 1);
    EXPECT_EQ(p.DossierPersonne1, Donnees());

    // Three lines (and a file named in another case, ended by LF only).
    prepare();
    // A remembered folder that does not exist becomes the program folder. The missing lines do not
    // all behave alike: font and colours take their defaults, EtudeCourte and EssencesOrdinales
    // fall to 0, and PositionLecon, DossierSauvegarde, TeinteMethode2 and TousPrenoms keep what
    // they held.
    Ecrire(Donnees() + u"perso1.dat"_qs, "/nulle/part/\nb.num\n\n");
    EXPECT_TRUE(LirePreferences(ctx));
    EXPECT_EQ(p.DossierPersonne1, ctx.dossiers.DossierProgramme);  // gone: the program folder
    EXPECT_EQ(p.FichierPersonne1, u"b.num"_qs);
    EXPECT_EQ(p.NomPolice, u"Courier"_qs);
    EXPECT_EQ(p.CouleurTraits, 8421504);
    EXPECT_EQ(p.CouleurTexte, 0);
    EXPECT_EQ(p.CouleurAccent, 255);
    EXPECT_EQ(p.CouleurAccent2, 16711680);
    EXPECT_EQ(p.DossierPersonne2, Donnees());
    EXPECT_EQ(p.FichierPersonne2, QString());
    EXPECT_EQ(p.PositionLecon, 7);
    EXPECT_EQ(p.EtudeCourte, 0);
    EXPECT_EQ(p.EssencesOrdinales, 0);
    EXPECT_EQ(p.DossierSauvegarde, u"/sauv/"_qs);
    EXPECT_EQ(p.TeinteMethode2, 2);
    EXPECT_EQ(p.TousPrenoms, 1);
    // Written back into the same file, whatever the case of its name.
    ASSERT_TRUE(EcrirePreferences(ctx).reussi());
    // Only one file matching perso1.dat exists after the write, so the existing lower-case file
    // was reused rather than a Perso1.Dat beside it.
    EXPECT_EQ(QDir(Donnees()).entryList({u"perso1.dat"_qs}, QDir::Files).size(), 1);

    // Damaged numbers give their line's default; folders inside the program folder are not
    // kept.
    prepare();
    const QByteArray prog = VersWindows1252(ctx.dossiers.DossierProgramme);
    // Read line by line: a folder inside the program folder gives the data folder, and "  Arial  "
    // is trimmed. "abc" gives the default line colour and " 12 " gives 12. The overflowing number
    // falls back to 255, and the 0 for the second accent becomes the default. The outside folder
    // and y.num are kept. " 99999 " leaves 7 and " 1.5 " gives 0. The empty line clears the backup
    // folder, -1 is kept, and the missing last line leaves 1.
    Ecrire(Donnees() + u"perso1.dat"_qs,
           prog + "sous/\r\nx.num\r\n  Arial  \r\nabc\r\n 12 \r\n99999999999\r\n 0 \r\n" +
               VersWindows1252(base) +
               "ailleurs/\r\ny.num\r\n 99999 \r\n 1.5 \r\n 1 \r\n\r\n-1\r\n");
    EXPECT_TRUE(LirePreferences(ctx));
    EXPECT_EQ(p.DossierPersonne1, Donnees());
    EXPECT_EQ(p.NomPolice, u"Arial"_qs);
    EXPECT_EQ(p.CouleurTraits, 8421504);
    EXPECT_EQ(p.CouleurTexte, 12);
    EXPECT_EQ(p.CouleurAccent, 255);  // overflow: default, then the accent rule
    EXPECT_EQ(p.CouleurAccent2, 16711680);
    EXPECT_EQ(p.DossierPersonne2, base + u"ailleurs/"_qs);
    EXPECT_EQ(p.FichierPersonne2, u"y.num"_qs);
    EXPECT_EQ(p.PositionLecon, 7);
    EXPECT_EQ(p.EtudeCourte, 0);
    EXPECT_EQ(p.EssencesOrdinales, 1);
    EXPECT_EQ(p.DossierSauvegarde, QString());
    EXPECT_EQ(p.TeinteMethode2, -1);
    EXPECT_EQ(p.TousPrenoms, 1);  // line missing
}

// The preferences are Windows-1252: a data folder it cannot spell (a documents folder named in
// another script) is written with "?" in it, and must still be the data folder once read back,
// not a folder gone missing.
TEST_F(FichiersPersonneTest, DossierDeDonneesHorsWindows1252) {
    ctx.dossiers.DossierDonnees = base + u"Документы/Zelvor Numérologie v3/"_qs;
    ASSERT_TRUE(QDir().mkpath(ctx.dossiers.DossierDonnees));
    ctx.preferences.FichierPersonne1 = u"DupontJH.num"_qs;
    ASSERT_TRUE(EcrirePreferences(ctx).reussi());
    EXPECT_TRUE(Lire(Donnees() + u"Perso1.Dat"_qs)
                    .startsWith(VersWindows1252(base) + QByteArray(9, '?') + '/'));

    ctx.preferences = Preferences();
    ASSERT_TRUE(LirePreferences(ctx));
    // Read back, the path written with '?' is still recognised as the data folder for both
    // persons.
    EXPECT_EQ(ctx.preferences.DossierPersonne1, Donnees());
    EXPECT_EQ(ctx.preferences.DossierPersonne2, Donnees());
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"DupontJH.num"_qs);
}

// Random bytes and every truncation of a good file: the reader never fails and always
// leaves usable values.
TEST_F(FichiersPersonneTest, PreferencesAleatoiresJamaisFatales) {
    ctx.Personnes[0] = Fixture(u"dupont.num"_qs);
    ctx.preferences.FichierPersonne1 = u"DupontJH.num"_qs;
    ctx.preferences.NomPolice = u"Courier"_qs;
    ctx.preferences.CouleurAccent2 = 16711680;
    ASSERT_TRUE(EcrirePreferences(ctx).reussi());
    const QByteArray bon = Lire(FichierPrefs());

    // The fixed seed keeps the random cases the same on every run.
    std::mt19937 alea(20240601);
    std::vector<QByteArray> contenus;
    // Every prefix of the good file, from empty to whole, is one case.
    for (qsizetype n = 0; n <= bon.size(); ++n) contenus.push_back(bon.left(n));
    for (int i = 0; i < 250; ++i) {
        QByteArray b;
        const int taille = static_cast<int>(alea() % 700);
        for (int j = 0; j < taille; ++j) {
            const unsigned r = alea() % 10;
            b.append(r == 0 ? '\r' : r == 1 ? '\n' : static_cast<char>(alea() % 256));
        }
        contenus.push_back(b);
        QByteArray abime = bon;
        // Five bytes of a copy of the good file are overwritten at random positions.
        for (int k = 0; k < 5; ++k) abime[alea() % abime.size()] = static_cast<char>(alea() % 256);
        contenus.push_back(abime);
    }
    for (const QByteArray& c : contenus) {
        Ecrire(FichierPrefs(), c);
        ctx.preferences = Preferences();
        ASSERT_TRUE(LirePreferences(ctx));
        const auto& p = ctx.preferences;
        // Whatever the input, the font is never empty and the second accent colour never zero.
        // Each person folder is the data folder, the program folder or an existing folder.
        ASSERT_FALSE(p.NomPolice.isEmpty());
        ASSERT_NE(p.CouleurAccent2, 0);
        for (const QString& d : {p.DossierPersonne1, p.DossierPersonne2}) {
            ASSERT_TRUE(d == Donnees() || d == ctx.dossiers.DossierProgramme ||
                        QFileInfo(d).isDir())
                << d.toStdString();
        }
        // Loading the last persons afterwards must also complete on whatever the preferences ended
        // up holding.
        ChargerDernieresPersonnes(ctx, QDate(2024, 5, 1));
    }
}

TEST_F(FichiersPersonneTest, OuvrirUnFichier) {
    LirePreferences(ctx);
    OptionsFichier vu;
    // First person, no file remembered: the pattern is proposed.
    EXPECT_FALSE(OuvrirFichierPersonne(ctx));
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    vu = dialogues.affiches[0].options;
    EXPECT_EQ(vu.titre, u"Sélectionner un fichier"_qs);
    EXPECT_EQ(vu.filtre, u"Fichier Numérologie (*.num)|*.num"_qs);
    EXPECT_TRUE(vu.doitExister);
    EXPECT_EQ(vu.nomInitial, Donnees() + u"*.num"_qs);
    // Cancelling with nothing remembered still leaves the pattern *.num as the first file name.
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"*.num"_qs);

    // The file chosen keeps its exact name, so that it is the one loaded.
    QFile::copy(Fixtures + u"dupont.num"_qs, base + u"ailleurs/dupont jp .num"_qs);
    dialogues.fichiers = {base + u"ailleurs/dupont jp .num"_qs};
    // The name with spaces around its last part is kept exactly as chosen, so a later load opens
    // that same file.
    EXPECT_TRUE(OuvrirFichierPersonne(ctx));
    EXPECT_EQ(ctx.preferences.DossierPersonne1, base + u"ailleurs/"_qs);
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"dupont jp .num"_qs);
    EXPECT_TRUE(ChargerPersonne1(ctx));
    EXPECT_EQ(ctx.Personnes[0], Fixture(u"dupont.num"_qs));

    // The second person of a union study: without a file of its own the dialog opens among the
    // person files.
    ctx.SecondePersonne = true;
    ctx.EtudeDemandee = EtudeUnion;
    // Without a file of its own, the second person's dialog starts in the data folder with the
    // pattern, and cancelling returns false.
    EXPECT_FALSE(OuvrirFichierPersonne(ctx));
    EXPECT_EQ(dialogues.affiches.back().options.nomInitial, Donnees() + u"*.num"_qs);
    ctx.preferences.FichierPersonne2 = u"martin.num"_qs;
    dialogues.fichiers = {base + u"ailleurs/durand.num"_qs};
    EXPECT_TRUE(OuvrirFichierPersonne(ctx));
    vu = dialogues.affiches.back().options;
    EXPECT_EQ(vu.titre, u"Nom fichier du 2me intervenant (Annuler si Nouveau)"_qs);
    EXPECT_EQ(vu.nomInitial, Donnees() + u"martin.num"_qs);
    EXPECT_EQ(ctx.preferences.FichierPersonne2, u"durand.num"_qs);
    // Choosing the second person's file leaves the first person's file name as it was.
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"dupont jp .num"_qs);

    // After the union page, an Open from the main window still fills the second slots.
    ctx.SecondePersonne = false;
    dialogues.fichiers = {base + u"ailleurs/autre.num"_qs};
    EXPECT_TRUE(OuvrirFichierPersonne(ctx));
    // The dialog then starts from the first person's file, in its own folder.
    EXPECT_EQ(dialogues.affiches.back().options.nomInitial, base + u"ailleurs/dupont jp .num"_qs);
    EXPECT_EQ(ctx.preferences.FichierPersonne2, u"autre.num"_qs);
}

TEST_F(FichiersPersonneTest, ChargerLaPremierePersonne) {
    LirePreferences(ctx);
    // NouvellePersonne is set so the test can show that only a successful load clears it.
    ctx.NouvellePersonne = true;
    EXPECT_FALSE(ChargerPersonne1(ctx));  // no file remembered
    ctx.preferences.FichierPersonne1 = u"absent.num"_qs;
    EXPECT_FALSE(ChargerPersonne1(ctx));

    const QString ailleurs = base + u"ailleurs/"_qs;
    QFile::copy(Fixtures + u"dupont.num"_qs, ailleurs + u"Dupont.num"_qs);
    QFile::copy(Fixtures + u"court.num"_qs, ailleurs + u"court.num"_qs);
    ctx.preferences.DossierPersonne1 = ailleurs;

    // A short file: refused with a message, nothing changes (not even the preferences).
    const Person avant = ctx.Personnes[0];
    ctx.preferences.FichierPersonne1 = u"court.num"_qs;
    EXPECT_FALSE(ChargerPersonne1(ctx));
    EXPECT_EQ(ctx.Personnes[0], avant);
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].contains(u"incomplet"_qs));
    EXPECT_FALSE(QFileInfo::exists(FichierPrefs()));
    // A refused load changes neither the person, nor the preference file, nor the flag.
    EXPECT_TRUE(ctx.NouvellePersonne);

    ctx.preferences.FichierPersonne1 = u"DUPONT.NUM"_qs;
    ctx.MenSimplifieCoche = true;
    EXPECT_TRUE(ChargerPersonne1(ctx));
    EXPECT_EQ(ctx.Personnes[0], Fixture(u"dupont.num"_qs));
    // A successful load checks the full menu entry, unchecks the simplified one and clears
    // NouvellePersonne.
    EXPECT_TRUE(ctx.MenCompletCoche);
    EXPECT_FALSE(ctx.MenSimplifieCoche);
    EXPECT_FALSE(ctx.NouvellePersonne);
    EXPECT_EQ(ctx.preferences.DossierPersonne1, ailleurs);  // kept in memory
    EXPECT_TRUE(QFileInfo::exists(FichierPrefs()));
    // The snapshot holds the person shown before the load.
    EXPECT_EQ(Lire(Donnees() + u"Dernier.Num"_qs), EncoderPersonne(avant));
}

// Both remembered persons are loaded from their own folders. The date passed in becomes the first
// person's forecast day, month and year, and the simplified menu entry ends up checked.
TEST_F(FichiersPersonneTest, DernieresPersonnesAuDemarrage) {
    QFile::copy(Fixtures + u"prenom-jamais-ecrit.num"_qs, Donnees() + u"martin.num"_qs);
    QFile::copy(Fixtures + u"societe.num"_qs, base + u"ailleurs/societe.num"_qs);
    ctx.preferences.DossierPersonne1 = Donnees();
    ctx.preferences.FichierPersonne1 = u"martin.num"_qs;
    ctx.preferences.DossierPersonne2 = base + u"ailleurs/"_qs;
    ctx.preferences.FichierPersonne2 = u"societe.num"_qs;
    ChargerDernieresPersonnes(ctx, QDate(2031, 7, 14));
    Person attendue = Fixture(u"prenom-jamais-ecrit.num"_qs);
    attendue.JourPrevision = 14;
    attendue.MoisPrevision = 7;
    attendue.AnneePrevision = 2031;
    EXPECT_EQ(ctx.Personnes[0], attendue);
    EXPECT_TRUE(ctx.MenSimplifieCoche);
    EXPECT_EQ(ctx.Personnes[1], Fixture(u"societe.num"_qs));
    EXPECT_TRUE(dialogues.affiches.empty());

    // "*.num" remembered, or a damaged file: nothing is loaded; only the damaged file is told.
    DialoguesScriptes d;
    Contexte neuf(d);
    neuf.dossiers = ctx.dossiers;
    neuf.Personnes[0].effacerNoms();
    const Person blanche = neuf.Personnes[0];
    QFile::copy(Fixtures + u"court.num"_qs, Donnees() + u"court.num"_qs);
    // Both the pattern and the damaged file leave the blank person and no forecast year. Only the
    // damaged file produces a message, so one message is expected for the two runs.
    for (const QString& nom : {u"*.num"_qs, u"court.num"_qs}) {
        neuf.preferences.DossierPersonne1 = Donnees();
        neuf.preferences.FichierPersonne1 = nom;
        ChargerDernieresPersonnes(neuf, QDate(2031, 7, 14));
        EXPECT_EQ(neuf.Personnes[0], blanche);
        EXPECT_EQ(neuf.Personnes[0].AnneePrevision, 0);
    }
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(d.messages()[0].contains(u"incomplet"_qs));
}

// Each case checks whether the arguments yield a person file. A found file has its surrounding
// quotes stripped, is split into folder and file name, and has a relative path resolved against
// dossierInitial; the folders in the other cases keep their separators. A folder argument finds
// nothing and leaves both preferences as they were.
TEST_F(FichiersPersonneTest, FichierDeLaLigneDeCommande) {
    const struct {
        QStringList arguments;
        bool trouve;
        QString dossier, fichier;
    } cas[] = {
        {{u"/home/u/Thèmes/dupont jp.num"_qs}, true, u"/home/u/Thèmes/"_qs, u"dupont jp.num"_qs},
        {{u"VLKR"_qs, u"\"/home/u/Thèmes/Dupont.NUM\""_qs},
         true,
         u"/home/u/Thèmes/"_qs,
         u"Dupont.NUM"_qs},
        {{u"sous/martin.num"_qs}, true, u"/lancement/sous/"_qs, u"martin.num"_qs},
        {{u"C:\\Thèmes\\dupont jp.num"_qs}, true, u"C:\\Thèmes\\"_qs, u"dupont jp.num"_qs},
        {{u"14"_qs, u"/home/u/"_qs}, false, {}, {}},
    };
    for (const auto& c : cas) {
        ctx.preferences.DossierPersonne1 = u"avant/"_qs;
        ctx.preferences.FichierPersonne1 = u"avant.num"_qs;
        DefinirArguments(ctx, c.arguments);
        ctx.dossierInitial = u"/lancement"_qs;
        EXPECT_EQ(FichierDeLigneCommande(ctx), c.trouve) << ctx.ligneCommande.toStdString();
        EXPECT_EQ(ctx.preferences.DossierPersonne1, c.trouve ? c.dossier : u"avant/"_qs);
        EXPECT_EQ(ctx.preferences.FichierPersonne1, c.trouve ? c.fichier : u"avant.num"_qs);
    }

    // From the command line to the first person, as the start does.
    QFile::copy(Fixtures + u"dupont.num"_qs, base + u"ailleurs/dupont jp.num"_qs);
    // The quoted full path is taken as given, and its folder and file name let ChargerPersonne1
    // load it at once.
    DefinirArguments(ctx, {u"\""_qs + base + u"ailleurs/dupont jp.num\""_qs});
    ASSERT_TRUE(FichierDeLigneCommande(ctx));
    EXPECT_TRUE(ChargerPersonne1(ctx));
    EXPECT_EQ(ctx.Personnes[0], Fixture(u"dupont.num"_qs));
}

// The registered closers run while Temp.tmp still exists, and terminerProgramme runs last, after
// it is gone. ZelNum31.dat is kept, and the list of closers is emptied.
TEST_F(FichiersPersonneTest, NettoyerEtQuitter) {
    Ecrire(ctx.dossiers.DossierLocal + u"Temp.tmp"_qs, "x");
    Ecrire(ctx.dossiers.DossierLocal + u"ZelNum31.dat"_qs, "");
    QStringList ordre;
    ctx.fermetureFichiers.push_back([&] {
        ordre << u"verrou"_qs;
        EXPECT_TRUE(QFileInfo::exists(ctx.dossiers.DossierLocal + u"Temp.tmp"_qs));
    });
    ctx.terminerProgramme = [&] {
        ordre << u"fin"_qs;
        EXPECT_FALSE(QFileInfo::exists(ctx.dossiers.DossierLocal + u"Temp.tmp"_qs));
    };
    NettoyerEtQuitter(ctx);
    EXPECT_EQ(ordre, (QStringList{u"verrou"_qs, u"fin"_qs}));
    EXPECT_TRUE(QFileInfo::exists(ctx.dossiers.DossierLocal + u"ZelNum31.dat"_qs));
    EXPECT_TRUE(ctx.fermetureFichiers.empty());
}

}  // namespace
}  // namespace zel
