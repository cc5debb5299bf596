#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "pages/DessinerPage.h"
#include "pages/Page.h"
#include "persons/FichiersPersonne.h"
#include "persons/fiche/EnregistrementPersonne.h"
#include "services/FichierEntier.h"
#include "shell/BullesPage.h"
#include "shell/Numero1.h"
#include "shell/ZonePage.h"
#include "support/BaseFenetres.h"
#include "surface/SurfacePeintre.h"

namespace zel {
namespace {

Person Dupont() {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = SaisieComplete;
    p.definirNom(0, u"DUPONT"_qs);
    p.definirNom(1, u"Jean"_qs);
    p.JourNaissance = 15;
    p.MoisNaissance = 3;
    p.AnneeNaissance = 1984;
    p.JourPrevision = 13;
    p.MoisPrevision = 12;
    p.AnneePrevision = 2024;
    return p;
}

class Numero1Test : public test::BaseFenetres {
  protected:
    Numero1Test() {
        fenetre.aujourdhui = [] { return QDate(2026, 12, 13); };
        fenetre.resize(1100, 760);
        fenetre.show();
        QCoreApplication::processEvents();
    }

    QAction* Action(const QString& nom) {
        QAction* a = fenetre.Action(nom);
        EXPECT_NE(a, nullptr) << nom.toStdString();
        return a;
    }

    bool MenusPageActifs() {
        return Action(u"menImprimer"_qs)->isEnabled() &&
               Action(u"MenEnregistrer"_qs)->isEnabled() && Action(u"MenEnrSous"_qs)->isEnabled();
    }

    Numero1 fenetre{ctx};
};

TEST_F(Numero1Test, MenusLegendesRaccourcisEtEtatsDeDepart) {
    struct Entree {
        const char16_t* nom;
        const char16_t* legende;
        QKeySequence raccourci;
        bool actif;
    };
    const Entree entrees[] = {
        {u"menNouveau", u"&Nouveau", Qt::CTRL | Qt::Key_N, true},
        {u"menOuvrir", u"&Ouvrir", Qt::CTRL | Qt::Key_O, true},
        {u"MenEnregistrer", u"&Enregistrer", Qt::CTRL | Qt::Key_S, false},
        {u"MenEnrSous", u"En&registrer sous...", {}, false},
        {u"menImprimer", u"&Imprimer", Qt::CTRL | Qt::Key_P, false},
        {u"MenQuitter", u"&Quitter", Qt::CTRL | Qt::Key_Q, true},
        {u"MenNat1", u"Etude de la &Naissance", Qt::Key_F5, true},
        {u"MenMois", u"Etude &mois et jours", Qt::Key_F9, true},
        {u"MenMoisSuiv", u"Mois suivant", Qt::SHIFT | Qt::Key_F9, true},
        {u"MenMoisPrec", u"Mois précédent", Qt::CTRL | Qt::Key_F9, true},
        {u"MenPrev1", u"Etude de l'&Année", Qt::Key_F8, true},
        {u"MenAnSuiv", u"Année suivante", Qt::SHIFT | Qt::Key_F8, true},
        {u"MenAnPrec", u"Année précédente", Qt::CTRL | Qt::Key_F8, true},
        {u"MenLet", u"Cycles de Lettres", Qt::Key_F7, true},
        {u"menAnnAnn", u"Etude par Année", Qt::Key_F6, true},
        {u"MenCompar1", u"&Union ou Association", Qt::Key_F4, true},
        {u"menUtilitaire", u"Utilitaire", Qt::Key_F11, true},
        {u"MenSimplifie", u"Calculs simplifiés", Qt::CTRL | Qt::Key_A, true},
        {u"MenComplet", u"Calculs complets", Qt::CTRL | Qt::Key_B, true},
        {u"menLHV", u"Numérologie Luc-Henri &Vantreau", Qt::CTRL | Qt::Key_J, false},
        {u"menCor", u"Numérologie Odile &Corlande", Qt::CTRL | Qt::Key_M, true},
        {u"MenNotice", u"Notice d'utilisation", {}, true},
        {u"MenBackup", u"Sauvegarde fichiers", {}, true},
        {u"MenRestore", u"Restaurer fichiers", {}, true},
        {u"menAPropos", u"A &propos de...", Qt::CTRL | Qt::Key_F12, true},
        {u"menCours", u"Cours...", Qt::Key_F2, true},
        {u"MenInterpret1", u"Interprétation...", Qt::Key_F3, true},
    };
    for (const Entree& e : entrees) {
        const QString nom = QString::fromUtf16(e.nom);
        QAction* a = Action(nom);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf16(e.legende)) << nom.toStdString();
        EXPECT_EQ(a->shortcut(), e.raccourci) << nom.toStdString();
        EXPECT_EQ(a->isEnabled(), e.actif) << nom.toStdString();
        EXPECT_TRUE(a->isVisible()) << nom.toStdString();
    }
    EXPECT_FALSE(Action(u"menWeb"_qs)->isVisible());

    // The menus in their order, and the separators where they group the entries.
    QStringList menus;
    for (QAction* m : fenetre.menuBar()->actions()) menus << m->text();
    EXPECT_EQ(menus, (QStringList{u"&Fichier"_qs, u"Cours && &Interprétation"_qs, u"&Calculs"_qs,
                                  u"&Logiciel"_qs, u"&? Aide"_qs}));
    const auto noms = [&](const QString& menu) {
        QStringList r;
        for (QAction* a : fenetre.findChild<QMenu*>(menu)->actions()) r << a->objectName();
        return r;
    };
    EXPECT_EQ(
        noms(u"MenFichier"_qs).join(u' '),
        u"menNouveau menOuvrir MenEnregistrer MenEnrSous menx2 menImprimer menx1 MenQuitter"_qs);
    EXPECT_EQ(noms(u"MenCalculs"_qs).join(u' '),
              u"MenNat1 MenTmp1 MenMois MenMoisSuiv MenMoisPrec MenTmp2 MenPrev1 MenAnSuiv "
              u"MenAnPrec MenTmp3 MenLet menAnnAnn MenTmp4 MenCompar1 MenTmp5 menUtilitaire "
              u"MenTmp6 MenSimplifie MenComplet"_qs);
    EXPECT_EQ(noms(u"MenDiv"_qs).join(u' '),
              u"MenNotice MenTmp7 MenBackup MenRestore MenTmp8 menAPropos menWeb"_qs);
    EXPECT_EQ(fenetre.windowTitle(), u"Numérologie Luc-Henri VANTREAU #v3.1.0b"_qs);
}

TEST_F(Numero1Test, PageSansPersonneRefuseeSansDessin) {
    // The welcome picture stays as it is.
    fenetre.EcranAccueil();
    QCoreApplication::processEvents();
    const QImage accueil = fenetre.Pic().grab().toImage();
    for (const QString& nom : {u"MenNat1"_qs, u"MenPrev1"_qs, u"MenMois"_qs, u"MenLet"_qs,
                               u"menAnnAnn"_qs, u"MenCompar1"_qs}) {
        dialogues.affiches.clear();
        Action(nom)->trigger();
        EXPECT_EQ(dialogues.messages(),
                  QStringList{u"Introduire un Nouveau nom ou Ouvrir un thème numérologique"_qs})
            << nom.toStdString();
    }
    EXPECT_EQ(ctx.EtudeDemandee, EtudeAucune);
    EXPECT_FALSE(MenusPageActifs());
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre.Pic().grab().toImage(), accueil);
}

TEST_F(Numero1Test, MoisEtAnneesPassentLesFinsDAnnee) {
    ctx.Personnes[0] = Dupont();
    ctx.Personnes[0].MoisPrevision = 12;
    Action(u"MenMoisSuiv"_qs)->trigger();
    EXPECT_EQ(ctx.Personnes[0].MoisPrevision, 1);
    EXPECT_EQ(ctx.Personnes[0].AnneePrevision, 2025);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeMoisJours);
    EXPECT_TRUE(MenusPageActifs());
    Action(u"MenMoisPrec"_qs)->trigger();
    EXPECT_EQ(ctx.Personnes[0].MoisPrevision, 12);
    EXPECT_EQ(ctx.Personnes[0].AnneePrevision, 2024);
    EXPECT_EQ(ctx.Personnes[0].JourPrevision, 13);

    Action(u"MenAnPrec"_qs)->trigger();
    EXPECT_EQ(ctx.Personnes[0].AnneePrevision, 2023);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeAnnee);
    Action(u"MenAnSuiv"_qs)->trigger();
    Action(u"MenAnSuiv"_qs)->trigger();
    EXPECT_EQ(ctx.Personnes[0].AnneePrevision, 2025);
    EXPECT_TRUE(dialogues.messages().isEmpty());
}

TEST_F(Numero1Test, MarquesDesModesDeCalcul) {
    ctx.Personnes[0] = Dupont();
    Action(u"MenSimplifie"_qs)->trigger();
    EXPECT_TRUE(Action(u"MenSimplifie"_qs)->isChecked());
    EXPECT_FALSE(Action(u"MenComplet"_qs)->isChecked());
    EXPECT_EQ(ctx.Personnes[0].TypeSaisie, SaisieSimplifiee);
    Action(u"MenComplet"_qs)->trigger();
    EXPECT_TRUE(Action(u"MenComplet"_qs)->isChecked());
    EXPECT_FALSE(Action(u"MenSimplifie"_qs)->isChecked());

    // A company keeps its kind, and neither entry is marked.
    ctx.Personnes[0].TypeSaisie = SaisieMorale;
    CocherTypeCalcul(ctx, SaisieMorale);
    Action(u"MenSimplifie"_qs)->trigger();
    EXPECT_EQ(ctx.Personnes[0].TypeSaisie, SaisieMorale);
    EXPECT_FALSE(Action(u"MenSimplifie"_qs)->isChecked());
    EXPECT_FALSE(Action(u"MenComplet"_qs)->isChecked());
}

TEST_F(Numero1Test, ApresImpressionLaFenetreNeRedessinePas) {
    ctx.Personnes[0] = Dupont();
    Action(u"MenNat1"_qs)->trigger();
    const QSize avant = fenetre.Pic().size();
    EXPECT_GT(avant.width(), 500);

    // Cancelling the print dialog prints nothing and says nothing.
    Action(u"menImprimer"_qs)->trigger();
    EXPECT_EQ(ctx.SortieCourante, SortieEcran);
    EXPECT_TRUE(dialogues.messages().isEmpty());

    const QString pdf = maison.filePath(u"page.pdf"_qs);
    dialogues.imprimantes.push_back(pdf);
    Action(u"menImprimer"_qs)->trigger();
    EXPECT_EQ(ctx.SortieCourante, SortieImprimante);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(dialogues.messages().isEmpty());

    // The target is still the printer: a new size draws nothing until the next page command.
    fenetre.resize(1300, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre.Pic().size(), avant);
    Action(u"MenNat1"_qs)->trigger();
    EXPECT_EQ(ctx.SortieCourante, SortieEcran);
    EXPECT_NE(fenetre.Pic().size(), avant);

    // On the screen, a new size draws the page again for the new width.
    const QSize grande = fenetre.Pic().size();
    fenetre.resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_LT(fenetre.Pic().width(), grande.width());
}

// The page area at 1280 × 800: a page taller than the window is drawn whole on a taller
// picture that the vertical bar runs over the usual way (its top at the top); a page that fits
// shows no bar; the width never needs a horizontal bar.
TEST_F(Numero1Test, PageEntiereEtDefilementNormal) {
    ctx.Personnes[0] = Dupont();
    fenetre.resize(1280, 800);
    QCoreApplication::processEvents();
    auto* zone = fenetre.findChild<QScrollArea*>(u"ZonePic"_qs);
    ASSERT_NE(zone, nullptr);
    QScrollBar* barre = zone->verticalScrollBar();
    const QSize cadre = zone->maximumViewportSize();

    // The year page and its Astro-Cycles rows.
    Action(u"MenPrev1"_qs)->trigger();
    QCoreApplication::processEvents();
    ASSERT_GT(fenetre.Pic().height(), cadre.height());
    EXPECT_TRUE(barre->isVisible());
    EXPECT_FALSE(zone->horizontalScrollBar()->isVisible());
    EXPECT_EQ(fenetre.Pic().width() + barre->width(), cadre.width());
    EXPECT_EQ(barre->value(), 0);
    EXPECT_EQ(barre->maximum(), fenetre.Pic().height() - zone->viewport()->height());
    EXPECT_EQ(fenetre.Pic().y(), 0);
    barre->setValue(barre->maximum());
    EXPECT_EQ(fenetre.Pic().y(), -barre->maximum());
    // The wheel down shows what lies below.
    barre->setValue(0);
    QWheelEvent molette(QPointF(100, 100), zone->viewport()->mapToGlobal(QPointF(100, 100)),
                        QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                        false);
    QCoreApplication::sendEvent(zone->viewport(), &molette);
    EXPECT_GT(barre->value(), 0);
    // Everything drawn lies inside the picture: the same page on a picture of its size.
    SurfaceImage enregistree(fenetre.Pic().size());
    Page page(enregistree,
              ParametresDuContexte(ctx, Support::Ecran, GenrePage::Annee, QDate(2026, 12, 13)));
    ASSERT_TRUE(DessinerPage(page));
    EXPECT_LE(enregistree.BasDessine + page.geo.margeBas, enregistree.ScaleHeight());

    // The letter cycles of 99 years: every year drawn.
    ctx.Personnes[0].AnDebutCycles = 1984;
    ctx.Personnes[0].AnFinCycles = 2082;
    QuandModal([](QWidget* passage) { passage->findChild<QPushButton*>(u"cmdOK"_qs)->click(); });
    Action(u"MenLet"_qs)->trigger();
    QCoreApplication::processEvents();
    SurfaceImage cycles(fenetre.Pic().size());
    Page pageCycles(cycles, ParametresDuContexte(ctx, Support::Ecran, GenrePage::CyclesLettres,
                                                 QDate(2026, 12, 13)));
    ASSERT_TRUE(DessinerPage(pageCycles));
    EXPECT_FALSE(pageCycles.rangeesOmises);

    // A page that fits: the union page, at 1920 × 1080, without any bar.
    fenetre.resize(1920, 1080);
    ctx.Personnes[1] = Dupont();
    ctx.EtudeDemandee = EtudeUnion;
    fenetre.RedessinerPage();
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre.Pic().size(), zone->maximumViewportSize());
    EXPECT_FALSE(barre->isVisible());
}

TEST_F(Numero1Test, BullesDesNombresDeLaPage) {
    PointsChaudsPage points{};
    points[3] = {1000, 1000};
    points[5] = {1100, 1000};
    points[30] = {5000, 5000};
    // Two spots nearer than 200 twips: the smaller number wins.
    EXPECT_EQ(PointChaudProche(points, {1050, 1000}), 3);
    EXPECT_EQ(PointChaudProche(points, {1250, 1000}), 5);
    EXPECT_EQ(PointChaudProche(points, {1299.4, 1000}), 5);
    EXPECT_EQ(PointChaudProche(points, {1299.6, 1000}), 0);
    EXPECT_EQ(TexteBulle(30, 2026), u"2me Cycle annuel : Année d'étude (2026) - Chemin de Vie"_qs);
    EXPECT_EQ(TexteBulle(38, 2026), u"Nombres 2025/2026"_qs);
    EXPECT_EQ(TexteBulle(39, 2026), QString());

    // A move of 10 twips or less changes nothing.
    SuiviBulles suivi;
    EXPECT_EQ(suivi.Deplacement(points, {1000, 1000}, 2026), u"Nombre d'Expression"_qs);
    EXPECT_FALSE(suivi.Deplacement(points, {1010, 990}, 2026).has_value());
    EXPECT_EQ(suivi.Deplacement(points, {4900, 5000}, 2026),
              u"2me Cycle annuel : Année d'étude (2026) - Chemin de Vie"_qs);
    EXPECT_EQ(suivi.Deplacement(points, {3000, 3000}, 2026), QString());

    // On the drawn birth page, the pointer over the expression number names it.
    ctx.Personnes[0] = Dupont();
    Action(u"MenNat1"_qs)->trigger();
    ZonePage& pic = fenetre.Pic();
    const QPoint expression = pic.pointsChauds[3];
    ASSERT_NE(expression, QPoint());
    const QPoint pixel(qRound(expression.x() / pic.TwipsParPixel()),
                       qRound(expression.y() / pic.TwipsParPixel()));
    QMouseEvent mouvement(QEvent::MouseMove, QPointF(pixel), pic.mapToGlobal(QPointF(pixel)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&pic, &mouvement);
    EXPECT_EQ(pic.toolTip(), u"Nombre d'Expression"_qs);
}

TEST_F(Numero1Test, QuitterAuPremierDemarrageNEnregistreRien) {
    Action(u"MenQuitter"_qs)->trigger();
    EXPECT_EQ(finsProgramme, 1);
    EXPECT_TRUE(dialogues.affiches.empty());
    EXPECT_TRUE(QFileInfo::exists(CheminPreferences(ctx.dossiers)));
    // Only the snapshot of the last person, and no person file.
    EXPECT_EQ(QDir(ctx.dossiers.DossierDonnees).entryList({u"*.num"_qs}),
              QStringList{NomFichierDernier});
}

TEST_F(Numero1Test, QuitterEnregistreLaPersonneJamaisEnregistree) {
    ctx.Personnes[0] = Dupont();
    // The save is refused (the Save dialog cancelled): the program stays open.
    ctx.preferences.DossierPersonne1.clear();
    ctx.dossiers.DossierDonnees.clear();
    Action(u"MenQuitter"_qs)->trigger();
    EXPECT_EQ(finsProgramme, 0);

    ctx.dossiers.DossierDonnees = maison.path() + u"/Donnees/"_qs;
    Action(u"MenQuitter"_qs)->trigger();
    EXPECT_EQ(finsProgramme, 1);
    EXPECT_EQ(QDir(ctx.dossiers.DossierDonnees).entryList({u"*.num"_qs}),
              (QStringList{NomFichierDernier, u"DupontJ.num"_qs}));
}

TEST_F(Numero1Test, QuitterMalgreUnePersonneQuAucunFichierNeGarde) {
    // A person that came in before the form refused such letters: no save is tried, the
    // preferences say once that the person could not be kept, and the program ends.
    ctx.Personnes[0] = Dupont();
    ctx.Personnes[0].definirNom(0, u"Dvořák"_qs);
    Action(u"MenQuitter"_qs)->trigger();
    EXPECT_EQ(finsProgramme, 1);
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].titre, TitrePreferences);
    EXPECT_TRUE(dialogues.affiches[0].texte.contains(NomFichierDernier));
}

// Types a person into the input form and closes it with the button of that name.
void Saisir(QWidget* forme, const QString& nom, const QString& prenom, const QString& bouton) {
    const auto taper = [forme](const QString& champ, const QString& texte) {
        auto* boite = forme->findChild<QLineEdit*>(champ);
        ASSERT_NE(boite, nullptr) << champ.toStdString();
        boite->setText(texte);
    };
    taper(u"TxtJour_0"_qs, u"12"_qs);
    taper(u"TxtMois_0"_qs, u"5"_qs);
    taper(u"TxtAnnee_0"_qs, u"1960"_qs);
    taper(u"TxtNom"_qs, nom);
    taper(u"TxtPrenom_0"_qs, prenom);
    auto* ok = forme->findChild<QPushButton*>(bouton);
    ASSERT_NE(ok, nullptr) << bouton.toStdString();
    ok->click();
}

TEST_F(Numero1Test, NouveauPuisPageDuBoutonChoisi) {
    QuandModal([](QWidget* forme) {
        EXPECT_EQ(forme->windowTitle(), u"Saisie Nom, prénom et date"_qs);
        Saisir(forme, u"MARTIN"_qs, u"Claire"_qs, u"CmdOk2_1"_qs);
    });
    Action(u"menNouveau"_qs)->trigger();
    EXPECT_FALSE(ctx.Annule);
    EXPECT_EQ(ctx.Personnes[0].nom(0), u"MARTIN"_qs);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeAnnee);
    EXPECT_TRUE(MenusPageActifs());
    EXPECT_TRUE(QFileInfo::exists(CheminPreferences(ctx.dossiers)));
    EXPECT_TRUE(dialogues.messages().isEmpty());

    // Cancelled: nothing changes, nothing is drawn.
    const Person avant = ctx.Personnes[0];
    QuandModal([](QWidget* forme) { forme->findChild<QPushButton*>(u"CmdCan"_qs)->click(); });
    Action(u"menNouveau"_qs)->trigger();
    EXPECT_TRUE(ctx.Annule);
    EXPECT_EQ(ctx.Personnes[0], avant);
}

TEST_F(Numero1Test, OuvrirPuisCyclesDeLettresAvecLesAnnees) {
    ctx.Personnes[0] = Dupont();
    ASSERT_TRUE(EnregistrerPersonne(ctx, ctx.Personnes[0], ModeEnregistrement::NomParDefaut));
    const QString fichier = ctx.dossiers.DossierDonnees + u"DupontJ.num"_qs;
    ctx.Personnes[0] = Person();
    dialogues.fichiers.push_back(fichier);
    // The form on the person read, then the range of years, then the page.
    QuandModal([](QWidget* forme) {
        EXPECT_EQ(forme->findChild<QLineEdit*>(u"TxtNom"_qs)->text(), u"DUPONT"_qs);
        QuandModal([](QWidget* passage) {
            EXPECT_EQ(passage->windowTitle(), u"Cycles de Lettres"_qs);
            passage->findChild<QPushButton*>(u"cmdOK"_qs)->click();
        });
        forme->findChild<QPushButton*>(u"CmdOk2_2"_qs)->click();
    });
    Action(u"menOuvrir"_qs)->trigger();
    EXPECT_EQ(dialogues.affiches.at(0).titre, u"Sélectionner un fichier"_qs);
    EXPECT_EQ(dialogues.affiches.at(0).options.filtre, u"Fichier Numérologie (*.num)|*.num"_qs);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeCyclesLettres);
    EXPECT_FALSE(ctx.Annule);
    EXPECT_TRUE(MenusPageActifs());
    EXPECT_EQ(ctx.Personnes[0].nom(0), u"DUPONT"_qs);
}

TEST_F(Numero1Test, UnionAvecUneSecondePersonneNouvelle) {
    ctx.Personnes[0] = Dupont();
    // No file for the second person: the form starts empty, for the second person.
    QuandModal([](QWidget* forme) {
        EXPECT_TRUE(forme->windowTitle().startsWith(u"2me "_qs));
        EXPECT_TRUE(forme->findChild<QLineEdit*>(u"TxtNom"_qs)->text().isEmpty());
        Saisir(forme, u"DURAND"_qs, u"Marie"_qs, u"CmdOk2_4"_qs);
    });
    Action(u"MenCompar1"_qs)->trigger();
    EXPECT_EQ(dialogues.affiches.at(0).titre,
              u"Nom fichier du 2me intervenant (Annuler si Nouveau)"_qs);
    EXPECT_FALSE(ctx.SecondePersonne);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeUnion);
    EXPECT_EQ(ctx.Personnes[1].nom(0), u"DURAND"_qs);
    EXPECT_EQ(ctx.Personnes[0].nom(0), u"DUPONT"_qs);
    EXPECT_TRUE(MenusPageActifs());
}

// After a union, the commands of the first person work on the first person: the person
// loaded or typed in is the first, the preferences' slots follow, the second stays as it was.
class Numero1ApresUnion : public Numero1Test {
  protected:
    Numero1ApresUnion() {
        Ecrire(u"A.num"_qs, u"ALBERT"_qs);
        Ecrire(u"B.num"_qs, u"BERNARD"_qs);
        Ecrire(u"C.num"_qs, u"CHARLES"_qs);
    }

    QString Chemin(const QString& nom) const { return ctx.dossiers.DossierDonnees + nom; }

    void Ecrire(const QString& nom, const QString& famille) {
        Person p = Dupont();
        p.definirNom(0, famille);
        p.Enregistre = -1;
        ASSERT_TRUE(EcrireFichierEntier(Chemin(nom), EncoderPersonne(p)).isEmpty());
    }

    // A is the first person, read from its file, and its birth page is drawn.
    void PremierePersonneA() {
        dialogues.fichiers.push_back(Chemin(u"A.num"_qs));
        QuandModal([](QWidget* forme) { Saisir(forme, u"ALBERT"_qs, u"Jean"_qs, u"CmdOk2_5"_qs); });
        Action(u"menOuvrir"_qs)->trigger();
        ASSERT_EQ(ctx.EtudeDemandee, EtudeNaissance);
    }

    // F4 with B's file: the union page is drawn.
    void UnionAvecB() {
        dialogues.fichiers.push_back(Chemin(u"B.num"_qs));
        QuandModal([](QWidget* forme) {
            EXPECT_EQ(forme->findChild<QLineEdit*>(u"TxtNom"_qs)->text(), u"BERNARD"_qs);
            forme->findChild<QPushButton*>(u"CmdOk2_4"_qs)->click();
        });
        Action(u"MenCompar1"_qs)->trigger();
        ASSERT_EQ(ctx.EtudeDemandee, EtudeUnion);
        ASSERT_EQ(ctx.preferences.FichierPersonne2, u"B.num"_qs);
    }

    // "Ouvrir" with C's file: the form shows C and its "Ok, Natal" draws C's birth page.
    void OuvrirC() {
        dialogues.fichiers.push_back(Chemin(u"C.num"_qs));
        QString montre;
        QuandModal([&montre](QWidget* forme) {
            montre = forme->findChild<QLineEdit*>(u"TxtNom"_qs)->text();
            forme->findChild<QPushButton*>(u"CmdOk2_5"_qs)->click();
        });
        Action(u"menOuvrir"_qs)->trigger();
        EXPECT_EQ(montre, u"CHARLES"_qs);
    }

    void SecondeEstB() {
        EXPECT_EQ(ctx.Personnes[1].nom(0), u"BERNARD"_qs);
        EXPECT_EQ(ctx.preferences.FichierPersonne2, u"B.num"_qs);
    }
};

TEST_F(Numero1ApresUnion, OuvrirChargeLaPremierePersonne) {
    PremierePersonneA();
    UnionAvecB();
    OuvrirC();
    EXPECT_EQ(ctx.Personnes[0].nom(0), u"CHARLES"_qs);
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"C.num"_qs);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeNaissance);
    SecondeEstB();
    // The preferences written say the same.
    Preferences lues;
    std::swap(lues, ctx.preferences);
    ASSERT_TRUE(LirePreferences(ctx));
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"C.num"_qs);
    EXPECT_EQ(ctx.preferences.FichierPersonne2, u"B.num"_qs);
}

TEST_F(Numero1ApresUnion, NouveauSaisitLaPremierePersonne) {
    PremierePersonneA();
    UnionAvecB();
    QString legende;
    QuandModal([&legende](QWidget* forme) {
        legende = forme->windowTitle();
        // The saving button: saved as the first person.
        Saisir(forme, u"DENIS"_qs, u"Paul"_qs, u"CmdOkEnr"_qs);
    });
    Action(u"menNouveau"_qs)->trigger();
    EXPECT_EQ(legende, u"Saisie Nom, prénom et date"_qs);
    EXPECT_EQ(ctx.Personnes[0].nom(0), u"DENIS"_qs);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeNaissance);
    // Saved by its button as the first person, in the first person's slot.
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"DenisP.num"_qs);
    EXPECT_TRUE(QFileInfo::exists(Chemin(u"DenisP.num"_qs)));
    SecondeEstB();

    // Cancelled right after a union: the union page stays the current one.
    UnionAvecB();
    QuandModal([](QWidget* forme) { forme->findChild<QPushButton*>(u"CmdCan"_qs)->click(); });
    Action(u"menNouveau"_qs)->trigger();
    EXPECT_EQ(ctx.EtudeDemandee, EtudeUnion);
}

TEST_F(Numero1ApresUnion, UnionAnnuleePuisOuvrir) {
    PremierePersonneA();
    // F4, no file, the form cancelled: the study before comes back.
    QuandModal([](QWidget* forme) { forme->findChild<QPushButton*>(u"CmdCan"_qs)->click(); });
    Action(u"MenCompar1"_qs)->trigger();
    EXPECT_EQ(ctx.EtudeDemandee, EtudeNaissance);
    OuvrirC();
    EXPECT_EQ(ctx.Personnes[0].nom(0), u"CHARLES"_qs);
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"C.num"_qs);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeNaissance);
}

TEST_F(Numero1ApresUnion, EnregistrerGardeLaPremierePersonneASaPlace) {
    PremierePersonneA();
    UnionAvecB();
    const QByteArray fichierB = [&] {
        QFile f(Chemin(u"B.num"_qs));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ctx.Personnes[0].definirNom(1, u"Jacques"_qs);
    Action(u"MenEnregistrer"_qs)->trigger();
    EXPECT_EQ(ctx.preferences.FichierPersonne1, u"AlbertJ.num"_qs);
    SecondeEstB();
    QFile f(Chemin(u"B.num"_qs));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fichierB);
    // The union page is still the page shown.
    EXPECT_EQ(ctx.EtudeDemandee, EtudeUnion);
}

}  // namespace
}  // namespace zel
