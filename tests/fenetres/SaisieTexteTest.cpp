/*
 * Drives the reduction tool opened by OuvrirUtilitaire through its named controls, with a
 * QuandModal hook that types text, presses buttons and leaves the window. The tool loads its text
 * from a file in the data folder and shows the reduction of that text as soon as it opens. It
 * writes the text back to the same file on every way out shown here. The fixture helpers read and
 * write that file as raw bytes, so the tests can check line ends and non-ASCII bytes exactly.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/SaisieTexte.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

class SaisieTexteTest : public test::BaseFenetres {
  protected:
    QString fichier() const { return ctx.dossiers.DossierDonnees + NomFichierUtilitaire; }

    void Ecrire(const QByteArray& octets) const {
        QFile f(fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    QByteArray Lire() const {
        QFile f(fichier());
        // The marker "<absent>" stands for a file that cannot be opened, so a missing file
        // compares unequal to any expected content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    static QPushButton* Bouton(QWidget* w, const char16_t* nom) {
        return w->findChild<QPushButton*>(QString::fromUtf16(nom));
    }
};

TEST_F(SaisieTexteTest, ReduitATouteDemande) {
    // The loaded text is reduced at opening: 1980 gives 1+9+8+0 = 18, then 1+8 = 9, hence the
    // label "18 = 9".
    Ecrire("1980\r\n");
    QString titre, invite, ok, annuler, effacer, auChargement;
    QStringList resultats;
    QuandModal([&](QWidget* w) {
        titre = w->windowTitle();
        invite = w->findChild<QLabel*>(u"LibTexte"_qs)->text();
        ok = Bouton(w, u"CmdOk")->text();
        annuler = Bouton(w, u"CmdCan")->text();
        effacer = Bouton(w, u"CmdClear")->text();
        auto* sortie = w->findChild<QLabel*>(u"LibSortie"_qs);
        auChargement = sortie->text();
        EXPECT_TRUE(sortie->font().bold());
        EXPECT_EQ(sortie->font().pointSize(), 12);
        auto* texte = w->findChild<QPlainTextEdit*>(u"txtTexte"_qs);
        // Each text is reduced in turn. "0" shows as "0" with no second part, and the two-line
        // text mixing accented letters and digits gives a single result.
        for (const QString& t : {u"JEAN"_qs, u"0"_qs, u"Hélène\n1980"_qs}) {
            texte->setPlainText(t);
            QTest::mouseClick(Bouton(w, u"CmdOk"), Qt::LeftButton);
            resultats << sortie->text();
        }
        // Clearing empties the text box and sets the result label back to "0".
        QTest::mouseClick(Bouton(w, u"CmdClear"), Qt::LeftButton);
        resultats << texte->toPlainText() << sortie->text();
        // This text, typed after clearing, is what Cancel writes back, as the expected file
        // content "JEAN\r\n" shows.
        texte->setPlainText(u"JEAN"_qs);
        // The tool stays open after a calculation: only leaving closes it.
        EXPECT_TRUE(w->isVisible());
        Bouton(w, u"CmdCan")->click();
    });
    OuvrirUtilitaire(ctx);
    EXPECT_EQ(titre, u"Réduire un texte ou un nombre"_qs);
    EXPECT_EQ(invite, u"Introduire votre texte ou nombre à réduire :"_qs);
    EXPECT_EQ(ok, u"&OK"_qs);
    EXPECT_EQ(annuler, u"&Annuler"_qs);
    EXPECT_EQ(effacer, u"&Effacer"_qs);
    EXPECT_EQ(auChargement, u"18 = 9"_qs);
    EXPECT_EQ(resultats, (QStringList{u"12 = 3"_qs, u"0"_qs, u"49 = 4"_qs, QString(), u"0"_qs}));
    EXPECT_EQ(Lire(), QByteArray("JEAN\r\n"));
    EXPECT_TRUE(dialogues.messages().isEmpty());
}

// However the tool is left, the text goes back to the file with CR LF line ends.
TEST_F(SaisieTexteTest, ToujoursReecritEnCrLf) {
    enum class Sortie { Annuler, Echap, Fermer };
    struct Cas {
        QByteArray avant;
        QString montre;
        Sortie sortie;
        QByteArray apres;
    };
    // A CR LF file shows with plain line ends, and a file without CR gains CR LF, including a
    // final one. Bytes 0xE9 and 0x80 show as é and € and are written back as the same single
    // bytes, so the file is not read as UTF-8. A missing file shows empty and is created holding
    // only CR LF.
    const Cas cas[] = {
        {"Ligne un\r\nLigne deux\r\n", u"Ligne un\nLigne deux"_qs, Sortie::Annuler,
         "Ligne un\r\nLigne deux\r\n"},
        {"a\nb", u"a\nb"_qs, Sortie::Echap, "a\r\nb\r\n"},
        {"Z\xe9lie \x80\r\n\r\nfin", u"Zélie €\n\nfin"_qs, Sortie::Fermer,
         "Z\xe9lie \x80\r\n\r\nfin\r\n"},
        {"<absent>", QString(), Sortie::Annuler, "\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.avant.toStdString());
        QFile::remove(fichier());
        // In the last case the file stays removed, so the tool opens without one.
        if (c.avant != "<absent>") Ecrire(c.avant);
        QString montre;
        QuandModal([&](QWidget* w) {
            montre = w->findChild<QPlainTextEdit*>(u"txtTexte"_qs)->toPlainText();
            switch (c.sortie) {
                case Sortie::Annuler:
                    Bouton(w, u"CmdCan")->click();
                    break;
                case Sortie::Echap:
                    QTest::keyClick(Bouton(w, u"CmdOk"), Qt::Key_Escape);
                    break;
                case Sortie::Fermer:
                    w->close();
                    break;
            }
        });
        OuvrirUtilitaire(ctx);
        EXPECT_EQ(montre, c.montre);
        EXPECT_EQ(Lire(), c.apres);
        EXPECT_FALSE(ctx.Annule);
        EXPECT_FALSE(ctx.ChargementEnCours);
    }
}

TEST_F(SaisieTexteTest, EchecsDitsEnFrancais) {
    // A plain file where the data folder should be: nothing can be written under it.
    const QString pasUnDossier = maison.path() + u"/pasUnDossier"_qs;
    {
        QFile f(pasUnDossier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The trailing slash is needed because the tool's file name is appended directly to the data
    // folder.
    ctx.dossiers.DossierDonnees = pasUnDossier + u'/';
    QuandModal([](QWidget* w) {
        w->findChild<QPlainTextEdit*>(u"txtTexte"_qs)->setPlainText(u"JEAN"_qs);
        w->close();
    });
    OuvrirUtilitaire(ctx);
    // The one message is the write failure, naming the full path and followed by the system's
    // reason.
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].startsWith(
        u"Le texte de l'outil de réduction n'a pas pu être enregistré dans le fichier "_qs +
        pasUnDossier + u"/Utilitaire.txt : "_qs))
        << dialogues.messages()[0].toStdString();

    // A file that cannot be read is told, and left as it is when nothing was typed.
    dialogues.affiches.clear();
    ctx.dossiers.DossierDonnees = maison.path() + u"/Donnees/"_qs;
    // A folder created at the file's own path makes the read fail.
    ASSERT_TRUE(QDir().mkpath(fichier()));
    QuandModal([](QWidget* w) { w->close(); });
    OuvrirUtilitaire(ctx);
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].startsWith(
        u"Le texte de l'outil de réduction n'a pas pu être lu dans le fichier "_qs + fichier()))
        << dialogues.messages()[0].toStdString();
    // Only the read message appears and the folder is still there: with nothing typed, closing
    // does not write over it.
    EXPECT_TRUE(QFileInfo(fichier()).isDir());
}

}  // namespace
}  // namespace zel
