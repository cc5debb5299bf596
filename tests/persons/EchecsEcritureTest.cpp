// Writes that fail on a real disk (full, read-only) are told to the user in French, name the
// file, and leave the old file as it was; and no person file depends on the working directory.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "persons/Contexte.h"
#include "persons/FichiersPersonne.h"
#include "persons/fiche/EnregistrementPersonne.h"
#include "support/DialoguesScriptes.h"
#include "support/VolumesTest.h"

namespace zel {
namespace {

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

Person Dupont() {
    Person p;
    p.definirNom(0, u"DUPONT"_qs);
    p.definirNom(1, u"Jean"_qs);
    p.JourNaissance = 15;
    p.MoisNaissance = 3;
    p.AnneeNaissance = 1984;
    return p;
}

// A context whose data folder is a small volume of its own.
class EchecsEcriture : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!volume.ok()) GTEST_SKIP() << "pas le droit de monter un volume de test";
        ctx.dossiers.DossierDonnees = volume.chemin() + u'/';
        ctx.preferences.FichierPersonne1 = u"DupontJ.num"_qs;
        ctx.Personnes[0] = Dupont();
        ASSERT_TRUE(EcrirePreferences(ctx).reussi());
        prefs = Lire(Prefs());
        dernier = Lire(Dernier());
        // What changes afterwards must not reach the files.
        ctx.preferences.FichierPersonne1 = u"Autre.num"_qs;
        ctx.Personnes[0].AnneeNaissance = 1990;
    }
    QString Prefs() const { return volume.chemin(u"Perso1.Dat"_qs); }
    QString Dernier() const { return volume.chemin(u"Dernier.Num"_qs); }
    bool LectureSeule() const {
        return ::mount("tmpfs", QFile::encodeName(volume.chemin()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    test::VolumeTemporaire volume;
    DialoguesScriptes dialogues;
    Contexte ctx{dialogues};
    QByteArray prefs, dernier;
};

TEST_F(EchecsEcriture, PreferencesSurUnDisquePlein) {
    volume.Remplir();
    const ResultatPreferences r = EcrirePreferences(ctx);
    ASSERT_EQ(r.echecs.size(), 2);
    EXPECT_EQ(r.echecs[0].chemin, Prefs());
    EXPECT_EQ(r.echecs[0].raison, u"le disque est plein"_qs);
    EXPECT_EQ(r.echecs[1].chemin, Dernier());
    EXPECT_TRUE(dialogues.affiches.empty());  // the caller decides how to tell

    EXPECT_FALSE(EcrirePreferencesEtSignaler(ctx));
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].texte,
              u"Les préférences n'ont pas pu être enregistrées dans le fichier "_qs + Prefs() +
                  u" : le disque est plein.\r\nLa personne en cours n'a pas pu être copiée "
                  u"dans le fichier "_qs +
                  Dernier() + u" : le disque est plein."_qs);
    EXPECT_EQ(dialogues.affiches[0].titre, u"Préférences"_qs);
    EXPECT_EQ(Lire(Prefs()), prefs);
    EXPECT_EQ(Lire(Dernier()), dernier);
}

TEST_F(EchecsEcriture, PreferencesSurUnVolumeEnLectureSeule) {
    if (!LectureSeule()) GTEST_SKIP() << "le volume ne peut pas passer en lecture seule";
    EXPECT_FALSE(EcrirePreferencesEtSignaler(ctx));
    ASSERT_EQ(dialogues.messages().size(), 1);
    const QString message = dialogues.messages()[0];
    EXPECT_TRUE(
        message.startsWith(u"Les préférences n'ont pas pu être enregistrées dans le "
                           u"fichier "_qs +
                           Prefs() + u" : le volume est en lecture seule."_qs))
        << message.toStdString();
    EXPECT_EQ(Lire(Prefs()), prefs);
    EXPECT_EQ(Lire(Dernier()), dernier);
}

// The person file opens, then its bytes do not fit: the old file stays, the person stays
// unsaved (quitting will ask again), and the preferences do not name the file.
TEST_F(EchecsEcriture, FichierDePersonneSurUnDisquePlein) {
    const QString chemin = volume.chemin(u"DupontJ.num"_qs);
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancienne fiche");
    }
    volume.Remplir();
    Person p = Dupont();
    dialogues.reponses = {Reponse::Oui};  // replace the existing file
    EXPECT_FALSE(EnregistrerPersonne(ctx, p, ModeEnregistrement::NomParDefaut));
    ASSERT_EQ(dialogues.messages().size(), 2);
    EXPECT_EQ(dialogues.messages()[1], u"La personne n'a pas été enregistrée dans le fichier "_qs +
                                           chemin + u" : le disque est plein."_qs);
    EXPECT_EQ(Lire(chemin), "ancienne fiche");
    EXPECT_EQ(p.Enregistre, 0);
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"Autre.num"_qs);
    EXPECT_EQ(Lire(Prefs()), prefs);
}

// The working directory holds files of the same names: none is read nor written, whatever
// folder the program runs in.
TEST(SansDossierCourant, LesFichiersSuiventLesDossiersDuContexte) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString base = tmp.path() + u'/';
    for (const char* d : {"donnees", "courant1", "courant2"}) {
        ASSERT_TRUE(QDir().mkpath(base + QString::fromLatin1(d)));
    }
    const QString avant = QDir::currentPath();
    QByteArray premier;
    for (const char* courant : {"courant1", "courant2"}) {
        ASSERT_TRUE(QDir::setCurrent(base + QString::fromLatin1(courant)));
        QFile leurre(u"DupontJ.num"_qs);
        ASSERT_TRUE(leurre.open(QIODevice::WriteOnly));
        leurre.write(QByteArray(374, 'x'));
        leurre.close();

        DialoguesScriptes dialogues;
        Contexte ctx(dialogues);
        ctx.dossiers.DossierDonnees = base + u"donnees/"_qs;
        // Remembered folders gone or relative: the data folder stands in for them.
        ctx.preferences.DossierPersonne1 = u"sous-dossier/"_qs;
        ctx.preferences.FichierPersonne1 = u"DupontJ.num"_qs;
        Person p = Dupont();
        dialogues.reponses = {Reponse::Oui};
        ASSERT_TRUE(EnregistrerPersonne(ctx, p, ModeEnregistrement::NomParDefaut));
        const QByteArray ecrit = Lire(base + u"donnees/DupontJ.num"_qs);
        ASSERT_EQ(ecrit.size(), TailleEnregistrement);
        if (premier.isEmpty()) premier = ecrit;
        EXPECT_EQ(ecrit, premier);
        EXPECT_EQ(Lire(u"DupontJ.num"_qs), QByteArray(374, 'x'));

        ctx.preferences.DossierPersonne1.clear();
        ctx.Personnes[0] = Person();
        ASSERT_TRUE(ChargerPersonne1(ctx));
        EXPECT_EQ(ctx.Personnes[0].nom(0), u"DUPONT"_qs);

        LirePreferences(ctx);
        EXPECT_EQ(ctx.preferences.DossierPersonne1, base + u"donnees/"_qs);
    }
    QDir::setCurrent(avant);
}

TEST(LireFichierPersonne, DossierEtFichierIllisibleNommes) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    Person p;
    QString erreur;
    EXPECT_FALSE(LireFichierPersonne(tmp.path(), p, &erreur));
    EXPECT_EQ(erreur, u"Le fichier "_qs + tmp.path() +
                          u" est un dossier, pas un fichier de personne.\r\nIl n'a pas été lu."_qs);
    erreur.clear();
    EXPECT_FALSE(LireFichierPersonne(tmp.filePath(u"absent.num"_qs), p, &erreur));
    EXPECT_TRUE(erreur.isEmpty());  // a missing file is not an error
}

}  // namespace
}  // namespace zel
