// Backup and restore through the folder chooser frmPath, driven by its named controls.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "persons/FichiersPersonne.h"
#include "persons/Sauvegarde.h"
#include "persons/ui/FrmPath.h"
#include "persons/ui/SauvegardeDonnees.h"
#include "support/BaseFenetres.h"
#include "support/VolumesTest.h"

namespace zel {
namespace {

// Returns the whole file, or the marker "<absent>" when it cannot be opened.
QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// ASSERT_TRUE in a void helper ends only this helper on failure; the calling test goes on.
void Ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(contenu);
}

class SauvegardeTest : public test::BaseFenetres {
  protected:
    // Each test starts with an existing backup folder, ending in "/", stored as the remembered one
    // that the chooser offers at opening.
    SauvegardeTest() {
        sauvegarde = maison.path() + u"/Sauvegarde/"_qs;
        QDir().mkpath(sauvegarde);
        ctx.preferences.DossierSauvegarde = sauvegarde;
    }
    // Types `texte` in the path box and presses OK.
    void Valider(QWidget* fenetre, const QString& texte) {
        Controle<QLineEdit>(fenetre, u"txtPath"_qs)->setText(texte);
        QTest::mouseClick(Controle<QPushButton>(fenetre, u"cmdOK"_qs), Qt::LeftButton);
    }
    // The dialog is still open, back on the path box; then it is cancelled.
    void ResteSurLeChemin(QWidget* fenetre) {
        EXPECT_TRUE(fenetre->isVisible());
        EXPECT_EQ(fenetre->focusWidget(), Controle<QLineEdit>(fenetre, u"txtPath"_qs));
        QTest::mouseClick(Controle<QPushButton>(fenetre, u"cmdCan"_qs), Qt::LeftButton);
    }
    QStringList Fichiers(const QString& dossier) const {
        return QDir(dossier).entryList(QDir::Files, QDir::Name);
    }

    QString sauvegarde;
};

TEST_F(SauvegardeTest, PreferencesSeulesUnFichierCopie) {
    // The chooser opens on the remembered folder with it fully selected, and Return in the path
    // box acts as OK because OK is the default button.
    QuandModal([this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Sauvegarde des Données"_qs);
        EXPECT_EQ(Controle<QLabel>(w, u"lblPrompt"_qs)->text(),
                  u"Sélectionnez le lecteur et le dossier de destination."_qs);
        EXPECT_EQ(Controle<QLabel>(w, u"lblDrives"_qs)->text(), u"&Lecteurs :"_qs);
        EXPECT_EQ(Controle<QLabel>(w, u"lblDirs"_qs)->text(), u"&Dossiers :"_qs);
        EXPECT_EQ(Controle<QLabel>(w, u"lblPath"_qs)->text(), u"&Chemin d'accès :"_qs);
        auto* txt = Controle<QLineEdit>(w, u"txtPath"_qs);
        EXPECT_EQ(txt->text(), sauvegarde);
        EXPECT_EQ(txt->selectedText(), sauvegarde);
        // cheminDossiers() gives the tree's folder without the trailing slash, hence the appended
        // '/'.
        EXPECT_EQ(static_cast<FrmPath*>(w)->cheminDossiers() + u'/', sauvegarde);
        auto* ok = Controle<QPushButton>(w, u"cmdOK"_qs);
        EXPECT_EQ(ok->text(), u"&OK"_qs);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(Controle<QPushButton>(w, u"cmdCan"_qs)->text(), u"&Annuler"_qs);
        QTest::keyClick(txt, Qt::Key_Return);
    });
    SauvegarderDonnees(ctx);
    // Only the preferences file is copied, under the name Perso1.Dat, and the busy-cursor counter
    // is back at 0 afterwards.
    EXPECT_EQ(dialogues.messages(), QStringList{u"1 fichiers copiés"_qs});
    EXPECT_EQ(Fichiers(sauvegarde), QStringList{u"Perso1.Dat"_qs});
    EXPECT_EQ(ctx.compteurSablier, 0);
}

// Without a usable remembered folder a default one is offered; cancelling, in any way, keeps
// nothing of it and writes nothing.
TEST_F(SauvegardeTest, AnnulerNeChangeRien) {
    struct Cas {
        const char* nom;
        QString dernier;
        std::function<void(QWidget*)> annuler;
    };
    // The three cases are the Cancel button with no remembered folder, Escape with a remembered
    // "A:\\" that the chooser does not offer, and closing the window.
    const Cas cas[] = {
        {"Annuler",
         {},
         [this](QWidget* w) {
             QTest::mouseClick(Controle<QPushButton>(w, u"cmdCan"_qs), Qt::LeftButton);
         }},
        {"Echap", u"A:\\"_qs, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"Fermeture", {}, [](QWidget* w) { w->close(); }},
    };
    for (const Cas& c : cas) {
        ctx.preferences.DossierSauvegarde = c.dernier;
        QString propose;
        QuandModal([&](QWidget* w) {
            propose = Controle<QLineEdit>(w, u"txtPath"_qs)->text();
            c.annuler(w);
        });
        SauvegarderDonnees(ctx);
        // After every cancellation Annule is set, no message is shown, the remembered folder keeps
        // its old value and the data folder receives no file at all.
        EXPECT_EQ(propose, DossierSauvegardeParDefaut()) << c.nom;
        EXPECT_TRUE(ctx.Annule) << c.nom;
        EXPECT_TRUE(dialogues.affiches.empty()) << c.nom;
        EXPECT_EQ(ctx.preferences.DossierSauvegarde, c.dernier) << c.nom;
        EXPECT_TRUE(Fichiers(ctx.dossiers.DossierDonnees).isEmpty()) << c.nom;
    }
}

TEST_F(SauvegardeTest, NouveauDossierNonPuisOui) {
    const QString nouveau = maison.path() + u"/Nouvelle/Sauvegarde"_qs;
    const QString question = u"Le dossier de destination :\r\n\r\n"_qs + nouveau +
                             u"/\r\n\r\nn'existe pas. Voulez-vous le créer ?"_qs;
    // ChoixDossier holds the title, the folder shown at opening and the mode; the test reads the
    // chosen folder back from choix.dossier.
    ChoixDossier choix{TitreSauvegarde, sauvegarde, ModeSauvegarder};
    // Scripted answers are given to the message boxes in order; here the creation question is
    // answered No.
    dialogues.reponses = {Reponse::Non};
    QuandModal([&](QWidget* w) {
        Valider(w, nouveau);
        ResteSurLeChemin(w);
    });
    // Refusing creation keeps the chooser open, and the cancel in ResteSurLeChemin then makes
    // ChoisirDossier return false with nothing created.
    EXPECT_FALSE(ChoisirDossier(ctx, choix));
    EXPECT_EQ(dialogues.messages(), QStringList{question});
    EXPECT_FALSE(QFileInfo::exists(nouveau));
    EXPECT_EQ(choix.dossier, sauvegarde);

    dialogues.reponses = {Reponse::Oui};
    QuandModal([&](QWidget* w) { Valider(w, nouveau); });
    // Answering Yes creates both missing levels and stores the folder with a trailing '/'.
    EXPECT_TRUE(ChoisirDossier(ctx, choix));
    EXPECT_FALSE(ctx.Annule);
    EXPECT_EQ(choix.dossier, nouveau + u'/');
    EXPECT_TRUE(QFileInfo(nouveau).isDir());
}

TEST_F(SauvegardeTest, RestaurationDUnDossierAbsent) {
    ChoixDossier choix{TitreRestauration, sauvegarde, ModeRestaurer};
    // In restore mode a missing origin folder is only reported, no creation is offered, and the
    // chooser stays open.
    QuandModal([&](QWidget* w) {
        Valider(w, maison.path() + u"/Absent"_qs);
        ResteSurLeChemin(w);
    });
    EXPECT_FALSE(ChoisirDossier(ctx, choix));
    EXPECT_EQ(dialogues.messages(), QStringList{u"Le dossier d'origine n'existe pas."_qs});
}

// The program folder is refused as the folder shown at opening and as a folder to create.
TEST_F(SauvegardeTest, DossierDuProgrammeRefuse) {
    const QString existant = ctx.dossiers.DossierProgramme + u"Sauvegarde/"_qs;
    QDir().mkpath(existant);
    const QString nouveau = maison.path() + u"/PROGRAMME/Nouveau/"_qs;  // case does not matter
    struct Cas {
        QString ouvert, tape;
        std::deque<Reponse> reponses;
    };
    // In the first case the chooser opens on a folder inside the program folder and OK is pressed
    // on it. In the second, a new folder typed under PROGRAMME is refused even after its creation
    // is accepted, and it is never created. Both refusals use the typed path as the message title.
    const Cas cas[] = {{existant, existant, {}}, {sauvegarde, nouveau, {Reponse::Oui}}};
    for (const Cas& c : cas) {
        dialogues.affiches.clear();
        dialogues.reponses = c.reponses;
        ChoixDossier choix{TitreSauvegarde, c.ouvert, ModeSauvegarder};
        QuandModal([&](QWidget* w) {
            Valider(w, c.tape);
            ResteSurLeChemin(w);
        });
        EXPECT_FALSE(ChoisirDossier(ctx, choix));
        ASSERT_FALSE(dialogues.affiches.empty());
        EXPECT_EQ(dialogues.affiches.back().texte, u"Veuillez entrer un dossier différent."_qs);
        EXPECT_EQ(dialogues.affiches.back().titre, c.tape);
    }
    EXPECT_FALSE(QFileInfo::exists(nouveau));
}

TEST_F(SauvegardeTest, CheminIncorrect) {
    ChoixDossier choix{TitreSauvegarde, sauvegarde, ModeSauvegarder};
    QuandModal([&](QWidget* w) {
        // A bare "C:" is refused in a single message as an incomplete path, and the chooser stays
        // open.
        Valider(w, u"C:"_qs);
        ResteSurLeChemin(w);
    });
    EXPECT_FALSE(ChoisirDossier(ctx, choix));
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].titre, u"Nom de dossier incorrect"_qs);
    EXPECT_EQ(dialogues.affiches[0].texte,
              u"Le dossier spécifié:\r\n\r\nC:\r\n\r\nest incorrect, incomplet ou protégé en "
              u"écriture. Veuillez entrer un chemin complet, comprenant le lecteur. Par exemple: "
              u"'C:\\APPS'."_qs);
}

TEST_F(SauvegardeTest, LecteurIllisibleReessayerPuisAnnuler) {
    struct Cas {
        QString chemin, message;
    };
    const Cas cas[] = {
        {u"A:\\"_qs,
         u"Aucun volume de cet ordinateur ne porte ce nom.\r\n\r\nImpossible de lire le lecteur "
         u"A:\\\n\nVeuillez vérifier que le volet du lecteur est bien fermé et que le disque est "
         u"formaté et sans erreur."_qs},
        {u"//serveur/x"_qs,
         u"Le dossier n'existe pas.\r\n\r\nImpossible de lire le chemin réseau '//serveur/x'."
         u"\n\nVeuillez vérifier que ce chemin est correct et que vous disposez des droits "
         u"d'accès."_qs},
    };
    for (const Cas& c : cas) {
        dialogues.affiches.clear();
        // With Retry then Cancel the drive is checked twice, so the same message is recorded
        // twice; VerifierLecteur returns false with the busy-cursor counter back at 0.
        dialogues.reponses = {Reponse::Reessayer, Reponse::Annuler};
        EXPECT_FALSE(VerifierLecteur(ctx, c.chemin, u"Titre"_qs));
        EXPECT_EQ(dialogues.messages(), QStringList({c.message, c.message}));
        EXPECT_EQ(dialogues.affiches[0].titre, u"Titre"_qs);
        EXPECT_EQ(ctx.compteurSablier, 0);
    }
    dialogues.affiches.clear();
    // A missing folder on a readable volume passes with no message, because only the drive or
    // share is checked.
    EXPECT_TRUE(VerifierLecteur(ctx, maison.path() + u"/a/creer/"_qs, u"Titre"_qs));
    EXPECT_TRUE(dialogues.affiches.empty());
}

// Choosing a drive opens the tree on its root and copies it into the path box; a drive that
// cannot be read gives the retry box, and Cancel puts the list back on the last good drive,
// leaving the path as it was.
TEST_F(SauvegardeTest, ChoixDuLecteur) {
    // When no volume can be mounted, the drive change is skipped and the path box must still hold
    // the remembered folder.
    test::VolumeTemporaire volume;  // a drive of its own, when the test may mount one
    ChoixDossier choix{TitreSauvegarde, sauvegarde, ModeSauvegarder};
    QuandModal([&](QWidget* w) {
        auto* drv = Controle<QComboBox>(w, u"drvDrives"_qs);
        auto* txt = Controle<QLineEdit>(w, u"txtPath"_qs);
        QString attendu = sauvegarde;
        if (volume.ok()) {
            drv->setCurrentIndex(drv->findData(volume.chemin()));
            EXPECT_EQ(drv->currentData().toString(), volume.chemin());
            EXPECT_EQ(static_cast<FrmPath*>(w)->cheminDossiers(), volume.chemin());
            EXPECT_EQ(txt->text(), volume.chemin());
            EXPECT_TRUE(dialogues.affiches.empty());
            attendu = volume.chemin();
        }
        const int bon = drv->currentIndex();
        // Selecting this drive, which cannot be read, gives one message; the list then returns to
        // index bon and the path box keeps its text.
        drv->addItem(u"A:\\"_qs, u"A:\\"_qs);
        drv->setCurrentIndex(drv->count() - 1);
        EXPECT_GE(bon, 0);
        EXPECT_EQ(drv->currentIndex(), bon);
        EXPECT_EQ(txt->text(), attendu);
        EXPECT_EQ(dialogues.affiches.size(), 1u);
        if (!dialogues.affiches.empty()) {
            EXPECT_EQ(dialogues.affiches[0].titre, u"Sauvegarde des Données"_qs);
            EXPECT_TRUE(dialogues.affiches[0].texte.contains(
                u"Impossible de lire le lecteur A:\\\n\nVeuillez vérifier"_qs));
        }
        w->close();
    });
    // Closing the window cancels, so ChoisirDossier returns false.
    EXPECT_FALSE(ChoisirDossier(ctx, choix));
}

TEST_F(SauvegardeTest, ErreurDeCopieSansCompte) {
    // If the read-only volume cannot be mounted, the test is skipped.
    test::VolumeTemporaire volume(64 * 1024, true);
    if (!volume.ok()) GTEST_SKIP() << "pas le droit de monter un volume de test";
    ctx.preferences.DossierSauvegarde = volume.chemin() + u'/';
    QuandModal([this](QWidget* w) {
        QTest::mouseClick(Controle<QPushButton>(w, u"cmdOK"_qs), Qt::LeftButton);
    });
    SauvegarderDonnees(ctx);
    // Only the copy error is shown, with no count of copied files after it. Its title names the
    // files being copied and the failed file, and its text gives source, destination and the
    // volume's reason.
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].titre,
              u"Fichiers '.NUM' (+ Fichier de préférences) : Perso1.Dat"_qs);
    EXPECT_EQ(dialogues.affiches[0].texte, u"Le fichier "_qs + ctx.dossiers.DossierDonnees +
                                               u"Perso1.Dat n'a pas pu être copié vers "_qs +
                                               volume.chemin() +
                                               u"/ : le volume est en lecture seule."_qs);
    EXPECT_EQ(ctx.compteurSablier, 0);
}

TEST_F(SauvegardeTest, RestaurationGardeLesPreferencesEnMemoire) {
    ctx.preferences.NomPolice = u"Sauvegardée"_qs;
    // The preferences saved with font name "Sauvegardée" become the backup's Perso1.Dat, so the
    // restored preferences file can be compared byte for byte.
    ASSERT_TRUE(EcrirePreferences(ctx).reussi());
    const QByteArray preferencesSauvees = Lire(CheminPreferences(ctx.dossiers));
    Ecrire(sauvegarde + u"Perso1.Dat"_qs, preferencesSauvees);
    Ecrire(sauvegarde + u"Dupont.num"_qs, QByteArray(374, 'D'));
    // This value is changed in memory only, after the file was saved, so the two font names tell
    // the file from the in-memory preferences.
    ctx.preferences.NomPolice = u"Actuelle"_qs;

    QuandModal([this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Restauration des Données"_qs);
        EXPECT_EQ(Controle<QLabel>(w, u"lblPrompt"_qs)->text(),
                  u"Sélectionnez le lecteur et le dossier d'origine."_qs);
        QTest::mouseClick(Controle<QPushButton>(w, u"cmdOK"_qs), Qt::LeftButton);
    });
    RestaurerDonnees(ctx);
    // Both files come back and the preferences file on disk takes the backup's bytes, while
    // ctx.preferences keeps its in-memory font name and backup folder.
    EXPECT_EQ(dialogues.messages(), QStringList{u"2 fichiers copiés"_qs});
    EXPECT_EQ(Lire(ctx.dossiers.DossierDonnees + u"Dupont.num"_qs), QByteArray(374, 'D'));
    EXPECT_EQ(Lire(CheminPreferences(ctx.dossiers)), preferencesSauvees);
    EXPECT_EQ(ctx.preferences.NomPolice, u"Actuelle"_qs);
    EXPECT_EQ(ctx.preferences.DossierSauvegarde, sauvegarde);
}

}  // namespace
}  // namespace zel
