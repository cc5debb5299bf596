// The enciphering tool's window: the choice it hands over in its tag, and the twins written
// from it, which give back every section of their clear files.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>

#include "course/FrmCoursLHV.h"
#include "course/FrmGestCry.h"
#include "interpretation/texte/Sections.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

// Builds paths in the program folder, copies course fixtures into it, and drives the checkbox
// dialog by object name.
class FrmGestCryTest : public test::BaseFenetres {
  protected:
    // Paths are formed by appending file names directly onto this folder.
    QString programme() const { return ctx.dossiers.DossierProgramme; }

    // Copies a fixture from the "cours" folder of ZEL_FIXTURES. A failed copy ends only this
    // helper, not the calling test.
    void copier(const QString& nom, const QString& cible) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_FIXTURES) + u"/cours/"_qs + nom, cible));
    }

    // Ticks the boxes of those numbers in the window once it shows, then clicks "Ok".
    void cocherPuisOk(QList<int> cases) {
        // Must be registered before the action that opens the modal dialog. The handler checks the
        // title, ticks Check1_k for each k and clicks Command1.
        QuandModal([this, cases](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), u"Form1"_qs);
            for (int k : cases) {
                Controle<QCheckBox>(w, u"Check1_"_qs + QString::number(k))->click();
            }
            Controle<QPushButton>(w, u"Command1"_qs)->click();
        });
    }

    // Extracts the keyed section from a file in the program folder, header and end marker
    // included.
    QString section(const QString& fichier, const QString& cle) {
        return ExtraireSection(ctx.sections, programme(), fichier, cle,
                               {.avecEntete = true, .avecFin = true});
    }
};

// The boxes are ticked in the order 3 then 1, yet the tag lists Lecons before Fiches. This shows
// that the tag follows box order, with each name followed by '|'.
TEST_F(FrmGestCryTest, OkEcritLesCasesCocheesDansLEtiquette) {
    FrmGestCry fenetre;
    const QStringList legendes = {u"Numero.Rtf"_qs, u"Lecons.Rtf"_qs, u"Exercices.Rtf"_qs,
                                  u"Fiches.Rtf"_qs, u"CorTxtFR.Rtf"_qs};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Controle<QCheckBox>(&fenetre, u"Check1_"_qs + QString::number(k))->text(),
                  legendes[k]);
    }
    EXPECT_EQ(Controle<QPushButton>(&fenetre, u"Command1"_qs)->text(), u"Ok"_qs);
    fenetre.show();
    Controle<QCheckBox>(&fenetre, u"Check1_3"_qs)->setChecked(true);
    Controle<QCheckBox>(&fenetre, u"Check1_1"_qs)->setChecked(true);
    EXPECT_TRUE(fenetre.Tag().isEmpty());
    QTest::mouseClick(Controle<QPushButton>(&fenetre, u"Command1"_qs), Qt::LeftButton);
    EXPECT_EQ(fenetre.Tag(), u"Lecons.Rtf|Fiches.Rtf|"_qs);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(fenetre.result(), QDialog::Accepted);
}

TEST_F(FrmGestCryTest, LesJumeauxEcritsRendentLesSectionsDeLeursFichiersClairs) {
    copier(u"Lecons.Rtf"_qs, programme() + u"Lecons.Rtf"_qs);
    // A file kept only in the authors' subfolder: its twin still goes beside the program.
    QDir(programme()).mkdir(u"Fichiers RTF"_qs);
    copier(u"Exercices.Rtf"_qs, programme() + u"Fichiers RTF/Exercices.Rtf"_qs);
    DefinirArguments(ctx, {u"/407"_qs});
    FrmCoursLHV cours(ctx);
    // Dialogs shown while the course window opened are cleared, so only the enciphering's messages
    // are checked.
    dialogues.affiches.clear();

    cocherPuisOk({1, 2});
    Controle<QAction>(&cours, u"MenCry"_qs)->trigger();
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    ASSERT_TRUE(QFile::exists(programme() + u"Lecons.Ryy"_qs));
    ASSERT_TRUE(QFile::exists(programme() + u"Exercices.Ryy"_qs));
    // No twin is expected for Fiches.Rtf, whose box was not ticked.
    EXPECT_FALSE(QFile::exists(programme() + u"Fiches.Ryy"_qs));

    // The twin is enciphered, and reads as its clear file.
    QFile jumeau(programme() + u"Lecons.Ryy"_qs);
    ASSERT_TRUE(jumeau.open(QIODevice::ReadOnly));
    // The raw bytes of the twin lack a phrase that the decoded section LECON 02 contains.
    EXPECT_FALSE(jumeau.readAll().contains("Le chemin de vie"));
    for (int n = 1; n <= 6; ++n) {
        const QString cle = u"LECON 0"_qs + QString::number(n);
        EXPECT_EQ(section(u"Lecons.Ryy"_qs, cle), section(u"Lecons.Rtf"_qs, cle)) << n;
    }
    EXPECT_TRUE(section(u"Lecons.Ryy"_qs, u"LECON 02"_qs).contains(u"Le chemin de vie"_qs));
    // A copy in the program folder is needed because `section` reads only from there.
    QFile::copy(programme() + u"Fichiers RTF/Exercices.Rtf"_qs, programme() + u"Clair.Rtf"_qs);
    for (const QString& cle : {u"QUESTION 04"_qs, u"REPONSE 05"_qs, u"REPONSE 02"_qs}) {
        EXPECT_EQ(section(u"Exercices.Ryy"_qs, cle), section(u"Clair.Rtf"_qs, cle));
    }
}

// A key line with an RTF code between the underscore and the key is reported in a "Crypter"
// message. The twin is still written with that line left out.
TEST_F(FrmGestCryTest, UneLigneDeCleMalPlaceeEstSignaleeEtLaisseeDeCote) {
    QFile numero(programme() + u"Numero.Rtf"_qs);
    ASSERT_TRUE(numero.open(QIODevice::WriteOnly));
    numero.write(
        "{\\rtf1\\ansi\r\n_DEBUT\r\n_INTRO\\par\r\nOuverture.\\par\r\n"
        "_\\b NATAL\\par\r\nTh\\'e8me.\\par\r\n_END\\par\r\nFin.\\par\r\n_FIN\r\n}\r\n");
    numero.close();
    cocherPuisOk({0});
    const BilanChiffrement bilan = ChiffrerFichiersCoches(ctx, nullptr);
    EXPECT_EQ(bilan.jumeauxEcrits, QStringList{programme() + u"Numero.Ryy"_qs});
    EXPECT_EQ(dialogues.messages(), QStringList{u"_\\b NATAL\\par\n_NATAL"_qs});
    EXPECT_EQ(dialogues.affiches[0].titre, u"Crypter"_qs);
    // The section behind it cannot be found in the twin; the others can.
    EXPECT_FALSE(section(u"Numero.Ryy"_qs, u"NATAL"_qs).contains(u"Thème"_qs));
    EXPECT_EQ(section(u"Numero.Ryy"_qs, u"END"_qs), section(u"Numero.Rtf"_qs, u"END"_qs));
}

// Closing the dialog without Ok, or pressing Ok with nothing ticked, writes no twin and shows no
// message.
TEST_F(FrmGestCryTest, SansOkOuSansChoixRienNEstEcrit) {
    copier(u"Lecons.Rtf"_qs, programme() + u"Lecons.Rtf"_qs);
    QuandModal([](QWidget* w) { w->close(); });
    EXPECT_TRUE(ChiffrerFichiersCoches(ctx, nullptr).jumeauxEcrits.isEmpty());
    cocherPuisOk({});
    EXPECT_TRUE(ChiffrerFichiersCoches(ctx, nullptr).jumeauxEcrits.isEmpty());
    EXPECT_FALSE(QFile::exists(programme() + u"Lecons.Ryy"_qs));
    EXPECT_TRUE(dialogues.messages().isEmpty());
}

}  // namespace
}  // namespace zel
