// The start's guards and checks: one copy per user, the rights of the start codes, the lock of
// the data files, the screen check of the diagnostic mode and the welcome picture.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <iostream>
#include <string>

#include "shell/Accueil.h"
#include "shell/Application.h"
#include "shell/Ecran.h"
#include "shell/Instance.h"
#include "support/BaseFenetres.h"
#include "support/SurfaceEnregistree.h"

namespace zel {
namespace {

class DemarrageTest : public test::BaseFenetres {
  protected:
    // Each test has a folder of guards of its own: tests run side by side, and so may a real
    // copy of the program.
    QString Gardes() const { return gardes.path(); }

    // A descriptor of the test's own that holds an exclusive lock on `chemin`.
    static int Tenir(const QString& chemin) {
        const int d = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_CREAT, 0600);
        EXPECT_GE(d, 0);
        EXPECT_EQ(::flock(d, LOCK_EX | LOCK_NB), 0);
        return d;
    }

    QTemporaryDir gardes;
};

TEST_F(DemarrageTest, UneSeuleGardeALaFoisMemeDansUnProcessus) {
    TentativeGarde premiere = TenterGardeInstance(u"Essai"_qs, Gardes());
    ASSERT_EQ(premiere.etat, EtatGarde::Prise) << premiere.erreur.toStdString();
    ASSERT_TRUE(premiere.garde);
    const TentativeGarde seconde = TenterGardeInstance(u"Essai"_qs, Gardes());
    EXPECT_EQ(seconde.etat, EtatGarde::DejaPrise);
    EXPECT_FALSE(seconde.garde);
    EXPECT_EQ(TenterGardeInstance(u"Autre"_qs, Gardes()).etat, EtatGarde::Prise);

    // Moving the guard keeps the lock; only the last owner's end releases it.
    std::optional<GardeInstance> deplacee = std::move(premiere.garde);
    premiere.garde.reset();
    EXPECT_EQ(TenterGardeInstance(u"Essai"_qs, Gardes()).etat, EtatGarde::DejaPrise);
    struct stat s {};
    ASSERT_EQ(::stat(QFile::encodeName(deplacee->Chemin()).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    deplacee.reset();
    EXPECT_EQ(TenterGardeInstance(u"Essai"_qs, Gardes()).etat, EtatGarde::Prise);
}

TEST_F(DemarrageTest, FichierDeGardePlanteRefuseSansLeSuivre) {
    const QString chemin = CheminGarde(u"Piege"_qs, Gardes());
    const QString cible = maison.path() + u"/cible"_qs;
    struct Cas {
        const char* nom;
        std::function<void()> planter;
        QString raison;
    };
    const Cas cas[] = {
        {"lien symbolique", [&] { QFile::link(cible, chemin); }, u"lien symbolique"_qs},
        {"dossier", [&] { QDir().mkpath(chemin); }, u"dossier"_qs},
        {"fichier d'un autre",
         [&] {
             QFile f(chemin);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.close();
             if (geteuid() == 0) {
                 ASSERT_EQ(::chown(QFile::encodeName(chemin).constData(), 65534, 65534), 0);
             }
         },
         u"autre utilisateur"_qs},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (std::string(c.nom) == "fichier d'un autre" && geteuid() != 0) {
            // Giving a file to another user is root's right alone.
            std::cout << "[  IGNORÉ  ] " << c.nom
                      << " : seul root peut donner un fichier à un autre utilisateur\n";
            continue;
        }
        c.planter();
        const TentativeGarde t = TenterGardeInstance(u"Piege"_qs, Gardes());
        EXPECT_EQ(t.etat, EtatGarde::Impossible);
        EXPECT_FALSE(t.garde);
        EXPECT_TRUE(t.erreur.contains(c.raison)) << t.erreur.toStdString();
        EXPECT_TRUE(t.erreur.contains(chemin)) << t.erreur.toStdString();
        QFile::remove(chemin);
        QDir().rmdir(chemin);
    }
    EXPECT_FALSE(QFile::exists(cible));
}

TEST_F(DemarrageTest, DossierDesGardes) {
    const bool defini = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray avant = qgetenv("XDG_RUNTIME_DIR");
    struct Cas {
        QByteArray execution;
        QString attendu;
    };
    const Cas cas[] = {
        {Gardes().toUtf8(), Gardes() + u'/'},
        {"", u"/tmp/"_qs},
        {"relatif", u"/tmp/"_qs},
        {(maison.path() + u"/absent"_qs).toUtf8(), u"/tmp/"_qs},
    };
    for (const Cas& c : cas) {
        qputenv("XDG_RUNTIME_DIR", c.execution);
        EXPECT_EQ(DossierGardes(), c.attendu) << c.execution.constData();
    }
    if (defini) {
        qputenv("XDG_RUNTIME_DIR", avant);
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    // A name cannot lead the file out of its folder, and each user has a file of his own.
    const QString chemin = CheminGarde(u"../../etc/x"_qs, u"/tmp"_qs);
    EXPECT_EQ(QFileInfo(chemin).path(), u"/tmp"_qs);
    EXPECT_TRUE(chemin.contains(QString::number(geteuid())));
}

TEST_F(DemarrageTest, DecisionDesDroitsSelonLeCodeDeDemarrage) {
    struct Cas {
        int16_t code;
        bool admin;
        SuiteDroits attendu;
    };
    const Cas cas[] = {
        {0, false, SuiteDroits::GarderInstance},
        {0, true, SuiteDroits::GarderInstance},
        {CodeExemple, false, SuiteDroits::GarderInstance},
        {CodeSansAdministrateur, false, SuiteDroits::SansGarde},
        {CodeSansAdministrateur, true, SuiteDroits::SansGarde},
        {CodeAdministrateurExige, false, SuiteDroits::RefuserInvite},
        {CodeAdministrateurExige, true, SuiteDroits::GarderInstance},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(DecisionDroits(c.code, c.admin), c.attendu) << c.code << " " << c.admin;
    }
    if (geteuid() == 0) {
        EXPECT_TRUE(EstAdministrateur());
    }
}

TEST_F(DemarrageTest, VerifierInstanceGardeOuRefuse) {
    struct Cas {
        const char* arguments;
        bool autreCopie;
        bool continue_;
        bool gardeGardee;
        QStringList messages;
    };
    const Cas cas[] = {
        {"", false, true, true, {}},
        {"", true, false, false, {MessageDejaEnCours}},
        // Start code 14 tests no rights and keeps no guard, but a copy running still counts.
        {"14", false, true, false, {}},
        {"14", true, false, false, {MessageDejaEnCours}},
    };
    // A refused copy leaves the running copy's work files alone.
    const QString travail = ctx.dossiers.DossierLocal + u"travail.tmp"_qs;
    {
        QFile f(travail);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.arguments) + (c.autreCopie ? " (autre copie)" : ""));
        dialogues.affiches.clear();
        finsProgramme = 0;
        DefinirArguments(ctx, QString::fromLatin1(c.arguments).split(u' ', Qt::SkipEmptyParts));
        std::optional<GardeInstance> autre;
        if (c.autreCopie) autre = TenterGardeInstance(u"Copie"_qs, Gardes()).garde;
        std::optional<GardeInstance> garde;
        EXPECT_EQ(VerifierInstance(ctx, garde, u"Copie"_qs, Gardes()), c.continue_);
        EXPECT_EQ(garde.has_value(), c.gardeGardee);
        EXPECT_EQ(dialogues.messages(), c.messages);
        EXPECT_EQ(finsProgramme, c.continue_ ? 0 : 1);
        EXPECT_TRUE(QFile::exists(travail));
        // While the program runs no other copy gets in; without a kept guard one does.
        autre.reset();
        EXPECT_EQ(TenterGardeInstance(u"Copie"_qs, Gardes()).etat,
                  c.gardeGardee ? EtatGarde::DejaPrise : EtatGarde::Prise);
    }
}

// A copy refused because another one is at work ends, after its message, with a status that
// tells whoever started it that it did not run.
TEST_F(DemarrageTest, SecondeCopieRefuseeFinitEnEchec) {
    const bool defini = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray avant = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Gardes()));
    TentativeGarde premiere = TenterGardeInstance(NomGardeInstance, Gardes());
    ASSERT_EQ(premiere.etat, EtatGarde::Prise) << premiere.erreur.toStdString();
    QString vu;
    QuandModal([&vu](QWidget* w) {
        if (auto* boite = qobject_cast<QMessageBox*>(w)) vu = boite->text();
        w->close();
    });
    EXPECT_EQ(ExecuterZelNum31(*qApp), 1);
    EXPECT_EQ(vu, MessageDejaEnCours);
    if (defini) {
        qputenv("XDG_RUNTIME_DIR", avant);
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
}

TEST_F(DemarrageTest, VerifierInstanceSansFichierDeGardeContinueEnLeDisant) {
    QFile::link(maison.path() + u"/cible"_qs, CheminGarde(u"Copie"_qs, Gardes()));
    std::optional<GardeInstance> garde;
    EXPECT_TRUE(VerifierInstance(ctx, garde, u"Copie"_qs, Gardes()));
    EXPECT_FALSE(garde);
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].contains(u"lien symbolique"_qs));
    EXPECT_EQ(finsProgramme, 0);
}

// A link planted in place of the data lock is never followed: the file it names is neither
// created nor locked, and the start stops saying why.
TEST_F(DemarrageTest, VerrouDesDonneesPlanteNonSuivi) {
    const QString cible = maison.path() + u"/cible"_qs;
    ASSERT_TRUE(QFile::link(cible, ctx.dossiers.DossierLocal + NomFichierVerrou));
    EXPECT_FALSE(VerrouillerDonnees(ctx));
    EXPECT_FALSE(QFileInfo::exists(cible));
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].startsWith(MessageDonneesVerrouillees));
    EXPECT_TRUE(dialogues.messages()[0].contains(u"un lien symbolique"_qs));
}

TEST_F(DemarrageTest, VerrouDesDonneesTenuJusquALaFin) {
    const QString chemin = ctx.dossiers.DossierLocal + NomFichierVerrou;
    // The copy that holds the lock is at work in the local folder: the refused one ends
    // without deleting its temporary files.
    const QString travail = ctx.dossiers.DossierLocal + u"travail.tmp"_qs;
    {
        QFile f(travail);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        const int autre = Tenir(chemin);
        EXPECT_FALSE(VerrouillerDonnees(ctx));
        EXPECT_EQ(dialogues.messages(), QStringList{MessageDonneesVerrouillees});
        EXPECT_EQ(finsProgramme, 1);
        EXPECT_TRUE(QFile::exists(travail));
        ::close(autre);
    }
    dialogues.affiches.clear();
    ASSERT_TRUE(VerrouillerDonnees(ctx));
    EXPECT_TRUE(dialogues.messages().isEmpty());

    DialoguesScriptes autresDialogues;
    Contexte second{autresDialogues};
    second.dossiers = ctx.dossiers;
    EXPECT_FALSE(VerrouillerDonnees(second));
    EXPECT_EQ(autresDialogues.messages(), QStringList{MessageDonneesVerrouillees});

    EXPECT_TRUE(QFile::exists(travail));

    // The copy that held it ends as usual: lock released, its temporary files deleted.
    NettoyerEtQuitter(ctx);
    EXPECT_FALSE(QFile::exists(travail));
    EXPECT_TRUE(VerrouillerDonnees(second));
    EXPECT_TRUE(QFile::exists(chemin));
    NettoyerEtQuitter(second);
}

TEST_F(DemarrageTest, DossierLocalInutilisableDonneLeMessage) {
    QFile genant(maison.path() + u"/genant"_qs);
    ASSERT_TRUE(genant.open(QIODevice::WriteOnly));
    genant.close();
    struct Cas {
        QString local;
        QString raison;
    };
    const Cas cas[] = {
        {genant.fileName() + u"/Local/"_qs, u"n'est pas un dossier"_qs},
        {maison.path() + u"/absent/Local/"_qs, u"n'existe pas"_qs},
        {u""_qs, u"pas défini"_qs},
        {u"Local/"_qs, u"pas défini"_qs},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.local.toStdString());
        dialogues.affiches.clear();
        finsProgramme = 0;
        ctx.dossiers.DossierLocal = c.local;
        EXPECT_FALSE(VerrouillerDonnees(ctx));
        ASSERT_EQ(dialogues.messages().size(), 1);
        const QString m = dialogues.messages()[0];
        EXPECT_TRUE(m.startsWith(MessageDonneesVerrouillees + u'\n')) << m.toStdString();
        EXPECT_TRUE(m.contains(c.raison)) << m.toStdString();
        EXPECT_EQ(finsProgramme, 1);
        EXPECT_TRUE(ctx.fermetureFichiers.empty());
    }
    EXPECT_FALSE(QFile::exists(u"Local/ZelNum31.dat"_qs));
}

TEST_F(DemarrageTest, MessageEcranSelonDefinitionEtAgrandissement) {
    const QString echelle =
        u"La Mise à l'échelle du texte et des applications doit suivre la valeur recommandée "
        u"(100 ou 125%)"_qs;
    const auto definition = [](const char* taille) {
        return u"Vous utilisez un écran dont la définition "_qs + QString::fromLatin1(taille) +
               u" ne vous permettra pas d’utiliser toutes les fonctions du logiciel."_qs;
    };
    struct Cas {
        QSize pixels;
        double rapport;
        std::optional<QString> attendu;
    };
    const Cas cas[] = {
        {{800, 600}, 1, definition("800x600")},
        {{1023, 768}, 1, definition("1023x768")},
        {{1280, 720}, 1, definition("1280x720")},
        {{1024, 768}, 1, std::nullopt},
        {{1920, 1080}, 1, std::nullopt},
        {{1920, 1080}, 1.25, std::nullopt},
        {{1920, 1080}, 1.5, echelle},
        {{1920, 1080}, 2, echelle},
        {{2560, 1600}, 2, std::nullopt},
        {{1920, 1080}, 0, std::nullopt},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(MessageEcran(c.pixels, c.rapport), c.attendu)
            << c.pixels.width() << "x" << c.pixels.height() << " à " << c.rapport;
    }
}

TEST_F(DemarrageTest, VerifierEcranSeulementEnDiagnostic) {
    DefinirArguments(ctx, {u"/x"_qs});
    VerifierEcran(ctx);
    EXPECT_TRUE(dialogues.affiches.empty());

    // The test screen (800 × 600 under the offscreen platform) is below the minimum.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QSize pixels = (QSizeF(ecran->size()) * ecran->devicePixelRatio()).toSize();
    if (pixels.width() >= 1024 && pixels.height() >= 768) GTEST_SKIP() << "grand écran";
    DefinirArguments(ctx, {u"dqx5"_qs});
    VerifierEcran(ctx);
    const std::optional<QString> attendu = MessageEcran(pixels, 1);
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].texte, *attendu);
    EXPECT_EQ(dialogues.affiches[0].titre,
              u"Windows : Démarrer > Paramètres > Système > Affichage"_qs);
}

// Everything a welcome picture drew, for comparing two of them.
QStringList Empreinte(const SurfaceEnregistree& s) {
    QStringList lignes;
    for (const ElementDessine* e : s.DuGenre(ElementDessine::Texte)) {
        lignes << u"%1 %2 %3 %4 %5 %6 %7 %8"_qs.arg(e->texte)
                      .arg(e->x1)
                      .arg(e->y1)
                      .arg(e->police)
                      .arg(e->taille)
                      .arg(e->couleur.name())
                      .arg(e->gras)
                      .arg(e->italique);
    }
    return lignes;
}

TEST_F(DemarrageTest, AccueilChiffresAuHasardDansLesLimites) {
    const QRegularExpression chiffre(u"^ [1-9]$"_qs);
    for (const QColor& fond : {QColor(Qt::white), CouleurPalette(12)}) {
        SCOPED_TRACE(fond.name().toStdString());
        QSet<QString> polices, couleurs;
        QSet<bool> gras, italiques;
        double tailleMin = 1000, tailleMax = 0;
        for (quint32 graine = 1; graine <= 20; ++graine) {
            QRandomGenerator hasard(graine);
            SurfaceEnregistree s;
            DessinerAccueil(s, hasard, fond);
            const auto textes = s.DuGenre(ElementDessine::Texte);
            EXPECT_LE(textes.size(), 70u);
            EXPECT_EQ(textes.size(), s.elements.size());
            for (const ElementDessine* e : textes) {
                EXPECT_TRUE(chiffre.match(e->texte).hasMatch()) << e->texte.toStdString();
                EXPECT_NE(e->couleur, fond);
                EXPECT_NE(e->couleur, CouleurPalette(7));
                EXPECT_NE(e->couleur, CouleurPalette(8));
                EXPECT_NE(e->couleur, CouleurPalette(0));
                EXPECT_GE(e->taille, 7);
                EXPECT_LT(e->taille, 157);
                EXPECT_GE(e->x1, 0);
                EXPECT_LT(e->x1, s.ScaleWidth() * 0.9);
                // Raised by a third of the recording surface's line height at most.
                EXPECT_GE(e->y1, -0.33 * 200);
                EXPECT_LT(e->y1, s.ScaleHeight() * 0.9);
                polices << e->police;
                couleurs << e->couleur.name();
                gras << e->gras;
                italiques << e->italique;
                tailleMin = std::min(tailleMin, e->taille);
                tailleMax = std::max(tailleMax, e->taille);
            }
        }
        EXPECT_EQ(polices, (QSet<QString>{u"Arial"_qs, u"Times New Roman"_qs}));
        EXPECT_EQ(gras.size(), 2);
        EXPECT_EQ(italiques.size(), 2);
        // Fifteen colours but black, less the two greys and the back colour.
        EXPECT_EQ(couleurs.size(), 12);
        EXPECT_EQ(couleurs.contains(u"#ffffff"_qs), fond != Qt::white);
        EXPECT_LT(tailleMin, 20);
        EXPECT_GT(tailleMax, 140);
    }
}

TEST_F(DemarrageTest, AccueilNouveauAChaqueAppelReproductibleAvecUneGraine) {
    QRandomGenerator hasard(4242);
    SurfaceEnregistree premier, second;
    premier.FontName = u"Courier New"_qs;
    premier.FontSize = 12;
    premier.ForeColor = Qt::darkBlue;
    premier.CurrentX = 321;
    premier.CurrentY = 654;
    DessinerAccueil(premier, hasard);
    DessinerAccueil(second, hasard);
    EXPECT_NE(Empreinte(premier), Empreinte(second));
    EXPECT_FALSE(Empreinte(premier).isEmpty());

    QRandomGenerator jumeau(4242);
    SurfaceEnregistree copie;
    DessinerAccueil(copie, jumeau);
    EXPECT_EQ(Empreinte(copie), Empreinte(premier));

    // The pages drawn next find the pen and font they left.
    EXPECT_EQ(premier.FontName, u"Courier New"_qs);
    EXPECT_EQ(premier.FontSize, 12);
    EXPECT_FALSE(premier.FontBold || premier.FontItalic);
    EXPECT_EQ(premier.ForeColor, QColor(Qt::darkBlue));
    EXPECT_EQ(premier.CurrentX, 321);
    EXPECT_EQ(premier.CurrentY, 654);
}

// Started by the next test as a separate program (this same test program): takes the guard of
// the runtime folder it is given, says whether it got it, and holds it until its input ends.
TEST(DemarrageCopie, DISABLED_PrendreLaGardeEtAttendre) {
    if (qEnvironmentVariableIsEmpty("ZEL_COPIE_GARDE")) GTEST_SKIP();
    TentativeGarde t = TenterGardeInstance(qEnvironmentVariable("ZEL_COPIE_GARDE"));
    const char* etat = t.etat == EtatGarde::Prise       ? "PRISE"
                       : t.etat == EtatGarde::DejaPrise ? "REFUSEE"
                                                        : "IMPOSSIBLE";
    std::printf("\nGARDE:%s\n", etat);
    std::fflush(stdout);
    std::string ligne;
    while (t.garde && std::getline(std::cin, ligne)) {
    }
}

TEST_F(DemarrageTest, CopiesLanceesEnsembleUneSeuleGagne) {
    QStringList etats;
    std::vector<std::unique_ptr<QProcess>> copies;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ZEL_COPIE_GARDE"_qs, u"Concurrence"_qs);
    env.insert(u"XDG_RUNTIME_DIR"_qs, Gardes());
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        copies.push_back(std::move(p));
    }
    const QStringList arguments{u"--gtest_also_run_disabled_tests"_qs,
                                u"--gtest_filter=DemarrageCopie.*"_qs};
    for (auto& p : copies) p->start(QCoreApplication::applicationFilePath(), arguments);
    const QRegularExpression reponse(u"GARDE:(\\w+)"_qs);
    for (auto& p : copies) {
        ASSERT_TRUE(p->waitForStarted());
        QString lu;
        QRegularExpressionMatch m;
        // Each copy answers once: the one that holds the guard keeps running until its input
        // ends, so the others try while it is held.
        while (!(m = reponse.match(lu)).hasMatch()) {
            if (!p->waitForReadyRead(30000)) break;
            lu += QString::fromUtf8(p->readAllStandardOutput());
        }
        etats << (m.hasMatch() ? m.captured(1) : u"MUETTE"_qs);
    }
    for (auto& p : copies) {
        p->closeWriteChannel();
        EXPECT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    etats.sort();
    EXPECT_EQ(etats, (QStringList{u"PRISE"_qs, u"REFUSEE"_qs, u"REFUSEE"_qs}));
}

// The desktop entry, the icon and the person files' type name one another: a name changed in
// one file alone would leave the menu without icon or the ".num" files without program.
TEST(DemarragePaquet, EntreeDeBureauIconeEtTypeDeFichierConcordent) {
    const QString dossier = QStringLiteral(ZEL_FIXTURES "/../../packaging/");
    QSettings entree(dossier + u"zelnum31.desktop"_qs, QSettings::IniFormat);
    entree.beginGroup(u"Desktop Entry"_qs);
    EXPECT_EQ(entree.value(u"Name"_qs).toString(), u"Numérologie"_qs);
    EXPECT_EQ(entree.value(u"Exec"_qs).toString(), u"ZelNum31 %f"_qs);
    const QString icone = entree.value(u"Icon"_qs).toString();
    EXPECT_TRUE(QFile::exists(dossier + icone + u".svg"_qs)) << icone.toStdString();
    const QString type = entree.value(u"MimeType"_qs).toString().section(u';', 0, 0);

    QFile types(dossier + u"zelvor-numerologie.xml"_qs);
    ASSERT_TRUE(types.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(types.readAll());
    EXPECT_TRUE(xml.contains(u"<mime-type type=\""_qs + type + u"\">"_qs)) << type.toStdString();
    EXPECT_TRUE(xml.contains(u"<glob pattern=\"*.num\"/>"_qs));
    EXPECT_TRUE(xml.contains(u"<icon name=\""_qs + icone + u"\"/>"_qs));

    const QString validation = QStandardPaths::findExecutable(u"desktop-file-validate"_qs);
    if (!validation.isEmpty()) {
        QProcess p;
        p.start(validation, {dossier + u"zelnum31.desktop"_qs});
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    }
}

}  // namespace
}  // namespace zel
