#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "services/ui/FrmEsc.h"
#include "services/ui/FrmShape.h"
#include "support/BaseFenetres.h"
#include "tools/FrmOutils.h"

namespace zel {
namespace {

const QString QuestionHabituelle =
    u"Quitter votre programme astrologique s'il est en cours de fonctionnement.\r\n\r\n\r\n\r\n"
    u"Connecter votre ordinateur au réseau Internet si cette connection ne se fait pas "
    u"automatiquement.\r\n\r\nContinuer ?"_qs;
const QString QuestionDuLanceur =
    u"\r\n\r\nConnecter votre ordinateur au réseau Internet si cette connection ne se fait pas "
    u"automatiquement.\r\n\r\nContinuer ?"_qs;

// The tools program installed in the "Outils" folder of the product's folder (a name with a
// blank, as users' folders have), with a browser, a program starter and an administrator test
// that only record what they are asked.
class FrmOutilsTest : public test::BaseFenetres {
  protected:
    FrmOutilsTest() {
        produit = maison.path() + u"/Zelvor Numérologie/"_qs;
        QDir().mkpath(produit + u"Outils"_qs);
        options.dossierProgramme = produit + u"Outils"_qs;
        options.ecran = QSize(1280, 1024);
        options.ouvrirAdresse = [this](const QUrl& adresse) {
            adresses.push_back(adresse);
            // What the user sees while the browser is asked.
            if (auto* shape = fenetre->findChild<FrmShape*>()) {
                pendantOuverture =
                    shape->isVisible() && shape->windowTitle() == u"Téléchargement..."_qs;
            }
            auto* esc = fenetre->findChild<FrmEsc*>();
            pendantOuverture = pendantOuverture && esc && esc->isVisible() &&
                               QApplication::overrideCursor() &&
                               QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            return navigateurRepond;
        };
        options.demarrerProgramme = [this](const QString& programme, const QStringList& args) {
            demarres.emplace_back(programme, args);
            return true;
        };
        options.estAdministrateur = [this] {
            ++testsDroits;
            return administrateur;
        };
        options.raccourci = {maison.path() + u"/maison/Bureau"_qs,
                             maison.path() + u"/maison/.local/share/applications"_qs};
    }

    // The window as the program loads it; false when the program ended during the load.
    bool Charger(const QStringList& arguments) {
        options.arguments = arguments;
        fenetre = std::make_unique<FrmOutils>(dialogues, options);
        fenetre->surFin = [this] { ++finsProgramme; };
        return fenetre->Charger();
    }

    void Creer(const QString& chemin, bool executable = false) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
        f.write("#!/bin/sh\n");
        f.close();
        if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }

    QString produit;
    OptionsOutils options;
    std::unique_ptr<FrmOutils> fenetre;
    std::vector<QUrl> adresses;
    std::vector<std::pair<QString, QStringList>> demarres;
    bool navigateurRepond = false;
    bool pendantOuverture = false;
    bool administrateur = false;
    int testsDroits = 0;
};

TEST_F(FrmOutilsTest, FenetreJauneDeTailleFixeAvecSesDeuxBoutons) {
    ASSERT_TRUE(Charger({}));
    EXPECT_EQ(fenetre->windowTitle(), u"Zelvor Outils v3.3"_qs);
    EXPECT_EQ(fenetre->palette().color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_EQ(fenetre->minimumSize(), fenetre->maximumSize());
    EXPECT_FALSE(fenetre->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(fenetre->windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* maj = Controle<QPushButton>(fenetre.get(), u"CmdMAJ"_qs);
    auto* qui = Controle<QPushButton>(fenetre.get(), u"CmdQui"_qs);
    EXPECT_EQ(maj->text(), u"Télécharger la mise à jour."_qs);
    EXPECT_EQ(qui->text(), u"Quitter"_qs);
    EXPECT_TRUE(qui->isDefault());
    EXPECT_EQ(Controle<QTimer>(fenetre.get(), u"Timer1"_qs)->interval(), 2500);
    EXPECT_TRUE(dialogues.affiches.empty());
    // Centred across the screen given, its top at 35% of the free height.
    const QPoint p = fenetre->pos();
    EXPECT_NEAR(p.x() + fenetre->width() / 2, 640, 4);
    EXPECT_GT(p.y(), 0);
    EXPECT_LT(p.y() + fenetre->height() / 2, 512);
}

TEST_F(FrmOutilsTest, LeMenuRaccourciNeSeMontreQuAvecSonCode) {
    int hauteurSansMenu = 0;
    for (const QString& code : {u"0"_qs, u"8"_qs, u"14"_qs, u"5"_qs}) {
        SCOPED_TRACE(code.toStdString());
        dialogues.reponses = {Reponse::Non};
        Charger({code});
        auto* action = Controle<QAction>(fenetre.get(), u"menShortcut"_qs);
        EXPECT_EQ(action->text(), u"Raccourci"_qs);
        const bool attendu = code == u"5"_qs;
        EXPECT_EQ(action->isVisible(), attendu);
        EXPECT_EQ(fenetre->findChild<QMenuBar*>()->isVisibleTo(fenetre.get()), attendu);
        auto* qui = Controle<QPushButton>(fenetre.get(), u"CmdQui"_qs);
        auto* maj = Controle<QPushButton>(fenetre.get(), u"CmdMAJ"_qs);
        // The buttons stay whole inside the window, under the menu bar when it shows.
        EXPECT_LE(qui->geometry().bottom(), fenetre->height());
        EXPECT_LT(maj->geometry().bottom(), qui->geometry().top());
        if (code == u"0"_qs) hauteurSansMenu = fenetre->height();
        if (attendu) {
            const int barre = fenetre->findChild<QMenuBar*>()->geometry().bottom();
            EXPECT_GT(maj->geometry().top(), barre);
            EXPECT_GT(fenetre->height(), hauteurSansMenu);
        }
    }
}

// Enter and Esc quit; away from the launcher's code nothing is started. Enter on the update
// button, moved onto with Tab, runs the update as any focused button would.
TEST_F(FrmOutilsTest, EntreeEtEchapQuittent) {
    struct Cas {
        QString controle;
        Qt::Key touche;
        bool quitte;
    };
    const std::vector<Cas> cas = {
        {u"FrmOutils"_qs, Qt::Key_Return, true}, {u"CmdQui"_qs, Qt::Key_Return, true},
        {u"CmdQui"_qs, Qt::Key_Enter, true},     {u"CmdQui"_qs, Qt::Key_Escape, true},
        {u"CmdMAJ"_qs, Qt::Key_Escape, true},    {u"CmdMAJ"_qs, Qt::Key_Return, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.controle.toStdString() + " " + std::to_string(c.touche));
        finsProgramme = 0;
        dialogues.affiches.clear();
        dialogues.reponses = {Reponse::Non};
        ASSERT_TRUE(Charger({}));
        fenetre->show();
        QWidget* cible = c.controle == u"FrmOutils"_qs
                             ? fenetre.get()
                             : Controle<QWidget>(fenetre.get(), c.controle);
        QTest::keyClick(cible, c.touche);
        EXPECT_EQ(finsProgramme, c.quitte ? 1 : 0);
        EXPECT_EQ(fenetre->isVisible(), !c.quitte);
        EXPECT_EQ(dialogues.messages(), c.quitte ? QStringList() : QStringList{QuestionHabituelle});
    }
    EXPECT_TRUE(demarres.empty());
    EXPECT_TRUE(adresses.empty());
}

TEST_F(FrmOutilsTest, LaQuestionDeMiseAJourSelonLeCode) {
    // The user's own click: No leaves the window as it was.
    ASSERT_TRUE(Charger({u"3"_qs}));
    dialogues.reponses = {Reponse::Non};
    QTest::mouseClick(Controle<QPushButton>(fenetre.get(), u"CmdMAJ"_qs), Qt::LeftButton);
    EXPECT_EQ(dialogues.messages(), QStringList{QuestionHabituelle});
    EXPECT_EQ(finsProgramme, 0);
    EXPECT_FALSE(fenetre->MiseAJourEnCours);
    EXPECT_TRUE(adresses.empty());

    // Started by the launcher: the question without its first sentence, then after No the
    // launcher again and the end.
    dialogues.affiches.clear();
    Creer(produit + u"Zelvor85.Exe"_qs);
    dialogues.reponses = {Reponse::Non};
    EXPECT_FALSE(Charger({u"8"_qs}));
    EXPECT_EQ(dialogues.messages(), QStringList{QuestionDuLanceur});
    ASSERT_EQ(demarres.size(), 1u);
    EXPECT_EQ(demarres[0].first, produit + u"Zelvor85.Exe"_qs);
    EXPECT_TRUE(demarres[0].second.isEmpty());
    EXPECT_EQ(finsProgramme, 1);
    EXPECT_TRUE(adresses.empty());
}

// The launcher is looked for in the product's folder (the parent of "Outils"), whatever the
// case of its name; the older launcher only when the newer is not there.
TEST_F(FrmOutilsTest, LeLanceurDansLeDossierDuProduit) {
    struct Cas {
        QStringList fichiers;
        QString demarre;  // empty: none, and the user is told
    };
    const std::vector<Cas> cas = {
        {{u"zelvor8.EXE"_qs, u"ZELVOR85.EXE"_qs}, u"ZELVOR85.EXE"_qs},
        {{u"zelvor8.EXE"_qs}, u"zelvor8.EXE"_qs},
        {{}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichiers.join(u' ').toStdString());
        for (const QString& nom : QDir(produit).entryList(QDir::Files))
            QFile::remove(produit + nom);
        for (const QString& nom : c.fichiers) Creer(produit + nom);
        // Not in the program's own folder: that one is not the product's.
        Creer(produit + u"Outils/Zelvor85.Exe"_qs);
        demarres.clear();
        dialogues.affiches.clear();
        dialogues.reponses = {Reponse::Non};
        EXPECT_FALSE(Charger({u"8"_qs}));
        EXPECT_EQ(fenetre->DossierBase, produit);
        if (c.demarre.isEmpty()) {
            EXPECT_TRUE(demarres.empty());
            ASSERT_EQ(dialogues.messages().size(), 2);
            EXPECT_EQ(dialogues.messages()[1],
                      u"Le lanceur des programmes Zelvor est introuvable : ni « Zelvor85.Exe » ni "
                      u"« Zelvor8.exe » dans le dossier « "_qs +
                          produit + u" »."_qs);
        } else {
            ASSERT_EQ(demarres.size(), 1u);
            EXPECT_EQ(demarres[0].first, produit + c.demarre);
            EXPECT_EQ(dialogues.messages().size(), 1);
        }
    }
}

TEST_F(FrmOutilsTest, DossierBase) {
    const QString autre = maison.path() + u"/Autre"_qs;
    QDir().mkpath(autre);
    struct Cas {
        QStringList arguments;
        QString programme;
        QString attendu;
    };
    const std::vector<Cas> cas = {
        {{}, u"/opt/zelvor/Outils"_qs, u"/opt/zelvor/"_qs},
        {{}, u"/opt/zelvor/Outils/"_qs, u"/opt/zelvor/"_qs},
        {{}, u"/opt/zelvor/bin"_qs, u"/opt/zelvor/bin/"_qs},
        // A folder of its own whose name merely ends that way, or in another case.
        {{}, u"/opt/BoiteOutils"_qs, u"/opt/BoiteOutils/"_qs},
        {{}, u"/opt/zelvor/outils"_qs, u"/opt/zelvor/outils/"_qs},
        // The launcher may name the product's folder; only an existing one counts.
        {{u"8"_qs, autre}, u"/opt/zelvor/Outils"_qs, autre + u'/'},
        {{u"8"_qs, u"\""_qs + autre + u"/\""_qs}, u"/opt/zelvor/Outils"_qs, autre + u'/'},
        {{u"8"_qs, u"/nulle/part"_qs}, u"/opt/zelvor/Outils"_qs, u"/opt/zelvor/"_qs},
        {{u"8"_qs, u"Autre"_qs}, u"/opt/zelvor/Outils"_qs, u"/opt/zelvor/"_qs},
        {{}, u"relatif/Outils"_qs, QString()},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(DossierBase(c.arguments, c.programme), c.attendu)
            << c.arguments.join(u' ').toStdString() << " | " << c.programme.toStdString();
    }
}

TEST_F(FrmOutilsTest, RefusAuDemarrage) {
    struct Cas {
        QString code;
        bool administrateur;
        bool systeme;
        QString message;  // empty: the window loads
        int testsDroits;
    };
    const std::vector<Cas> cas = {
        {u"15"_qs, false, true, u"Ne fonctionne pas avec un compte invité"_qs, 1},
        {u"15"_qs, true, true, {}, 1},
        // Code 14 never asks for the rights; other codes do not need them.
        {u"14"_qs, false, true, {}, 0},
        {u"0"_qs, false, true, {}, 0},
        {u"0"_qs, true, false, u"Ce logiciel ne fonctionne pas avec cette version du système."_qs,
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(
            (c.code + u' ' + QString::number(c.administrateur) + u' ' + QString::number(c.systeme))
                .toStdString());
        dialogues.affiches.clear();
        finsProgramme = 0;
        testsDroits = 0;
        administrateur = c.administrateur;
        options.systemePrisEnCharge = c.systeme;
        EXPECT_EQ(Charger({c.code}), c.message.isEmpty());
        EXPECT_EQ(testsDroits, c.testsDroits);
        EXPECT_EQ(finsProgramme, c.message.isEmpty() ? 0 : 1);
        EXPECT_EQ(dialogues.messages(),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// The browser took the installer's address: the program ends at once and leaves the launcher
// alone (the installer takes over).
TEST_F(FrmOutilsTest, MiseAJourReussie) {
    Creer(produit + u"Zelvor85.Exe"_qs);
    navigateurRepond = true;
    dialogues.reponses = {Reponse::Oui};
    EXPECT_FALSE(Charger({u"8"_qs}));
    ASSERT_EQ(adresses.size(), 1u);
    EXPECT_EQ(adresses[0].scheme(), u"https"_qs);
    EXPECT_FALSE(adresses[0].host().isEmpty());
    EXPECT_EQ(adresses[0].path(), u"/download/ZazerUvo.exe"_qs);
    EXPECT_EQ(adresses[0], AdresseInstallateur());
    EXPECT_TRUE(pendantOuverture) << "progression, annulation et sablier pendant l'ouverture";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialogues.messages(), QStringList{QuestionDuLanceur});
    EXPECT_TRUE(demarres.empty());
    EXPECT_EQ(finsProgramme, 1);
}

TEST_F(FrmOutilsTest, MiseAJourEchoueePuisLaBarreContinue) {
    ASSERT_TRUE(Charger({}));
    fenetre->show();
    dialogues.reponses = {Reponse::Oui};
    fenetre->AbandonDemande = true;
    QTest::mouseClick(Controle<QPushButton>(fenetre.get(), u"CmdMAJ"_qs), Qt::LeftButton);
    EXPECT_TRUE(pendantOuverture);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialogues.messages(),
              (QStringList{QuestionHabituelle,
                           u"La mise à jour du programme n'a pas pu être réalisée."_qs}));
    EXPECT_EQ(finsProgramme, 0);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_FALSE(fenetre->AbandonDemande);
    auto* shape = fenetre->findChild<FrmShape*>();
    ASSERT_NE(shape, nullptr);
    EXPECT_FALSE(shape->isVisible());
    EXPECT_FALSE(fenetre->findChild<FrmEsc*>()->isVisible());

    // The timer goes on moving the hidden bar, 2% at a tick, from nothing again past the end.
    auto* timer = Controle<QTimer>(fenetre.get(), u"Timer1"_qs);
    EXPECT_TRUE(timer->isActive());
    auto* barre = Controle<QWidget>(shape, u"Shape1"_qs);
    auto tic = [timer] { QMetaObject::invokeMethod(timer, "timeout"); };
    tic();
    EXPECT_NEAR(barre->width(), shape->width() * 0.02, 1);
    for (int i = 1; i < 50; ++i) tic();
    EXPECT_EQ(barre->width(), shape->width());
    tic();
    EXPECT_FALSE(barre->isVisibleTo(shape));

    // Under the launcher's code the failure is told, then the launcher comes back.
    Creer(produit + u"Zelvor8.exe"_qs);
    dialogues.affiches.clear();
    dialogues.reponses = {Reponse::Oui};
    EXPECT_FALSE(Charger({u"8"_qs}));
    EXPECT_EQ(dialogues.messages(),
              (QStringList{QuestionDuLanceur,
                           u"La mise à jour du programme n'a pas pu être réalisée."_qs}));
    ASSERT_EQ(demarres.size(), 1u);
    EXPECT_EQ(demarres[0].first, produit + u"Zelvor8.exe"_qs);
}

QString Lire(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

TEST_F(FrmOutilsTest, RaccourciSurLeBureauEtDansLeMenu) {
    const QString atelier = produit + u"ZelNum31"_qs;
    Creer(atelier, true);
    ASSERT_TRUE(Charger({u"5"_qs}));
    Controle<QAction>(fenetre.get(), u"menShortcut"_qs)->trigger();

    const QString surBureau = options.raccourci.bureau + u"/zelnum31.desktop"_qs;
    const QString dansMenu = options.raccourci.applications + u"/zelnum31.desktop"_qs;
    EXPECT_EQ(dialogues.messages(),
              QStringList{u"Le raccourci de Zelvor Numérologie a été placé sur le bureau et dans "
                          u"le menu des applications :\r\n"_qs +
                          surBureau + u"\r\n"_qs + dansMenu});
    const QString entree = Lire(surBureau);
    EXPECT_TRUE(entree.startsWith(u"[Desktop Entry]\n"_qs));
    // The product's folder has a blank: the program's path is quoted.
    EXPECT_TRUE(entree.contains(u"\nExec=\""_qs + atelier + u"\" %f\n"_qs)) << entree.toStdString();
    EXPECT_TRUE(entree.contains(u"\nTryExec="_qs + atelier + u'\n'));
    EXPECT_TRUE(entree.contains(u"\nIcon=zelvor-numerologie\n"_qs));
    EXPECT_EQ(Lire(dansMenu), entree);
    // Desktops launch an entry on the desktop only when it is executable.
    EXPECT_TRUE(QFileInfo(surBureau).isExecutable());
    EXPECT_EQ(finsProgramme, 0);
}

TEST_F(FrmOutilsTest, RaccourciQuiNePeutEtrePlace) {
    // A file stands where the desktop folder should be: the menu's entry is still written.
    QDir().mkpath(maison.path() + u"/maison"_qs);
    Creer(options.raccourci.bureau);
    Creer(produit + u"ZelNum31"_qs, true);
    ASSERT_TRUE(Charger({u"5"_qs}));
    Controle<QAction>(fenetre.get(), u"menShortcut"_qs)->trigger();
    ASSERT_EQ(dialogues.messages().size(), 1);
    const QString m = dialogues.messages()[0];
    EXPECT_TRUE(
        m.startsWith(u"Le raccourci de Zelvor Numérologie n'a pas pu être placé sur le "
                     u"bureau :\r\n« "_qs +
                     options.raccourci.bureau + u"/zelnum31.desktop » : "_qs))
        << m.toStdString();
    EXPECT_TRUE(m.endsWith(u"Il a été placé dans le menu des applications :\r\n"_qs +
                           options.raccourci.applications + u"/zelnum31.desktop"_qs))
        << m.toStdString();
    EXPECT_TRUE(QFileInfo::exists(options.raccourci.applications + u"/zelnum31.desktop"_qs));

    // Without the workbench there is nothing to point at.
    QFile::remove(produit + u"ZelNum31"_qs);
    dialogues.affiches.clear();
    QFile::remove(options.raccourci.applications + u"/zelnum31.desktop"_qs);
    Controle<QAction>(fenetre.get(), u"menShortcut"_qs)->trigger();
    EXPECT_EQ(dialogues.messages(),
              QStringList{u"Le raccourci n'a pas pu être créé : le programme « ZelNum31 » est "
                          u"introuvable, ni dans le dossier « "_qs +
                          produit + u" » ni parmi les programmes installés."_qs});
    EXPECT_FALSE(QFileInfo::exists(options.raccourci.applications + u"/zelnum31.desktop"_qs));
}

TEST_F(FrmOutilsTest, ArgumentExecDesEntreesDeBureau) {
    const std::vector<std::pair<QString, QString>> cas = {
        {u"/usr/bin/ZelNum31"_qs, u"/usr/bin/ZelNum31"_qs},
        {u"/opt/Zelvor 3/ZelNum31"_qs, u"\"/opt/Zelvor 3/ZelNum31\""_qs},
        // Inside the quotes: \$ read from \\$, a percent sign doubled.
        {u"/opt/a$b/100%/ZelNum31"_qs, u"\"/opt/a\\\\$b/100%%/ZelNum31\""_qs},
        {u"/opt/\"x\"/ZelNum31"_qs, u"\"/opt/\\\\\"x\\\\\"/ZelNum31\""_qs},
    };
    for (const auto& [chemin, attendu] : cas) EXPECT_EQ(ArgumentExec(chemin), attendu);
}

}  // namespace
}  // namespace zel
