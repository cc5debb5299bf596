/*
 * The first method's main window: it builds the menu bar, ties each entry to a member command, and
 * draws the current study's page either onto a picture inside a scroll area or onto a printer.
 * Page commands go through PageEcran and DessinerPage, which draws the page again on a taller
 * picture when it does not fit; RedessinerPage picks the page from ctx.EtudeDemandee. Person-file
 * commands wrap their work in an EtudePremierePersonne, so a union study is set aside while the
 * first person is handled and comes back unless the command keeps the change. Resizes and
 * window-state changes queue one deferred Repeindre, which redraws only when the page area's size
 * differs from the size the page was drawn for.
 */
#include "shell/Numero1.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <cmath>

#include "course/FrmCoursLHV.h"
#include "interpretation/ui/Interpretation.h"
#include "pages/DessinerPage.h"
#include "pages/Page.h"
#include "persons/FichiersPersonne.h"
#include "persons/fiche/VerificationSaisie.h"
#include "persons/ui/NumSaisie.h"
#include "persons/ui/SauvegardeDonnees.h"
#include "second_method/ui/CorSaisie.h"
#include "services/Chemins.h"
#include "services/ui/APropos.h"
#include "services/ui/FenetreMessage.h"
#include "services/ui/Notice.h"
#include "shell/Accueil.h"
#include "shell/Passage.h"
#include "shell/SaisieTexte.h"
#include "shell/ZonePage.h"

#ifndef ZEL_VERSION
// Used when the build gives no version; the caption then ends in "#v0.0.0b".
#define ZEL_VERSION "0.0.0"
#endif

namespace zel {

namespace {

// A page is never drawn taller than this: the tallest (120 years of letter cycles) needs far
// less, and a picture stays within what an image can hold.
constexpr int HauteurMaxPixels = 16000;

inline const QString NomNotice = u"NumerologieLHV.pdf"_qs;

}  // namespace

QString LegendeFenetrePrincipale() {
    // With version "3.1.0" this gives "Numérologie Luc-Henri VANTREAU #v3.1.0b"; APropos shows
    // this caption through windowTitle().
    return u"Numérologie Luc-Henri VANTREAU"_qs + u" #v"_qs + QStringLiteral(ZEL_VERSION) + u'b';
}

Numero1::Numero1(Contexte& ctx, QWidget* parent) : QMainWindow(parent), ctx(ctx) {
    setObjectName(u"Numero1"_qs);
    setWindowTitle(LegendeFenetrePrincipale());
    defilement = new QScrollArea(this);
    defilement->setObjectName(u"ZonePic"_qs);
    defilement->setBackgroundRole(QPalette::Dark);
    defilement->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A page that fits shows no scroll bar; a taller one is drawn narrower by the bar's width,
    // so that no horizontal bar ever comes with it.
    defilement->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Made without a parent; setWidget below makes the scroll area its owner.
    pic = new ZonePage;
    defilement->setWidget(pic);
    setCentralWidget(defilement);
    CreerMenus();
    // The context calls this whenever the calculation marks change; the destructor clears it
    // because the lambda holds this window.
    ctx.surMarquesCalcul = [this] { SuivreMarquesCalcul(); };
    // Runs after CreerMenus because SuivreMarquesCalcul looks up both checkable entries by name
    // and uses them without a null check.
    SuivreMarquesCalcul();
    resize(1024, 720);
}

Numero1::~Numero1() {
    // Once the window is gone, the context can no longer call into it.
    ctx.surMarquesCalcul = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Menus

QAction* Numero1::Entree(QMenu* menu, const QString& nom, const QString& legende,
                         const QKeySequence& raccourci, void (Numero1::*commande)()) {
    QAction* a = menu->addAction(legende);
    a->setObjectName(nom);
    if (!raccourci.isEmpty()) {
        a->setShortcut(raccourci);
        // With this context the key works while any window of the application is active, not only
        // this one.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    // A null command leaves the entry unconnected: the caller connects its own slot (the course)
    // or the entry does nothing.
    if (commande != nullptr)
        connect(a, &QAction::triggered, this, [this, commande] { (this->*commande)(); });
    // Every entry and separator is findable by name through Action(); a repeated name would
    // replace the earlier one in the map.
    actions.insert(nom, a);
    return a;
}

void Numero1::Separateur(QMenu* menu, const QString& nom) {
    QAction* s = menu->addSeparator();
    s->setObjectName(nom);
    actions.insert(nom, s);
}

void Numero1::CreerMenus() {
    QMenuBar* barre = menuBar();
    // Both the menu and its menu action get the name, so either one can be found by it.
    auto menu = [&](const QString& nom, const QString& legende) {
        QMenu* m = barre->addMenu(legende);
        m->setObjectName(nom);
        m->menuAction()->setObjectName(nom);
        return m;
    };

    QMenu* fichier = menu(u"MenFichier"_qs, u"&Fichier"_qs);
    Entree(fichier, u"menNouveau"_qs, u"&Nouveau"_qs, Qt::CTRL | Qt::Key_N, &Numero1::Nouveau);
    Entree(fichier, u"menOuvrir"_qs, u"&Ouvrir"_qs, Qt::CTRL | Qt::Key_O, &Numero1::Ouvrir);
    Entree(fichier, u"MenEnregistrer"_qs, u"&Enregistrer"_qs, Qt::CTRL | Qt::Key_S,
           &Numero1::Enregistrer);
    Entree(fichier, u"MenEnrSous"_qs, u"En&registrer sous..."_qs, {}, &Numero1::EnregistrerSous);
    Separateur(fichier, u"menx2"_qs);
    Entree(fichier, u"menImprimer"_qs, u"&Imprimer"_qs, Qt::CTRL | Qt::Key_P, &Numero1::Imprimer);
    Separateur(fichier, u"menx1"_qs);
    Entree(fichier, u"MenQuitter"_qs, u"&Quitter"_qs, Qt::CTRL | Qt::Key_Q, &Numero1::Quitter);

    // The course and the interpretation have windows of their own.
    QMenu* interpret = menu(u"MenInterpret"_qs, u"Cours && &Interprétation"_qs);
    // The course needs ctx and this window, so it has no member command and its slot is connected
    // here; the "&&" in the menu's caption shows a single "&".
    connect(Entree(interpret, u"menCours"_qs, u"Cours..."_qs, Qt::Key_F2, nullptr),
            &QAction::triggered, this, [this] { OuvrirCours(ctx, this); });
    Entree(interpret, u"MenInterpret1"_qs, u"Interprétation..."_qs, Qt::Key_F3,
           &Numero1::Interpreter);

    QMenu* calculs = menu(u"MenCalculs"_qs, u"&Calculs"_qs);
    Entree(calculs, u"MenNat1"_qs, u"Etude de la &Naissance"_qs, Qt::Key_F5,
           &Numero1::PageNaissance);
    Separateur(calculs, u"MenTmp1"_qs);
    Entree(calculs, u"MenMois"_qs, u"Etude &mois et jours"_qs, Qt::Key_F9, &Numero1::PageMoisJours);
    Entree(calculs, u"MenMoisSuiv"_qs, u"Mois suivant"_qs, Qt::SHIFT | Qt::Key_F9,
           &Numero1::MoisSuivant);
    Entree(calculs, u"MenMoisPrec"_qs, u"Mois précédent"_qs, Qt::CTRL | Qt::Key_F9,
           &Numero1::MoisPrecedent);
    Separateur(calculs, u"MenTmp2"_qs);
    Entree(calculs, u"MenPrev1"_qs, u"Etude de l'&Année"_qs, Qt::Key_F8, &Numero1::PageAnnee);
    Entree(calculs, u"MenAnSuiv"_qs, u"Année suivante"_qs, Qt::SHIFT | Qt::Key_F8,
           &Numero1::AnneeSuivante);
    Entree(calculs, u"MenAnPrec"_qs, u"Année précédente"_qs, Qt::CTRL | Qt::Key_F8,
           &Numero1::AnneePrecedente);
    Separateur(calculs, u"MenTmp3"_qs);
    Entree(calculs, u"MenLet"_qs, u"Cycles de Lettres"_qs, Qt::Key_F7, &Numero1::CyclesLettres);
    Entree(calculs, u"menAnnAnn"_qs, u"Etude par Année"_qs, Qt::Key_F6, &Numero1::EtudeParAnnee);
    Separateur(calculs, u"MenTmp4"_qs);
    Entree(calculs, u"MenCompar1"_qs, u"&Union ou Association"_qs, Qt::Key_F4, &Numero1::Union);
    Separateur(calculs, u"MenTmp5"_qs);
    Entree(calculs, u"menUtilitaire"_qs, u"Utilitaire"_qs, Qt::Key_F11, &Numero1::Utilitaire);
    Separateur(calculs, u"MenTmp6"_qs);
    // A click toggles the mark by itself, but the command then sets both marks again from ctx, so
    // the check state always follows the context.
    Entree(calculs, u"MenSimplifie"_qs, u"Calculs simplifiés"_qs, Qt::CTRL | Qt::Key_A,
           &Numero1::CalculsSimplifies)
        ->setCheckable(true);
    Entree(calculs, u"MenComplet"_qs, u"Calculs complets"_qs, Qt::CTRL | Qt::Key_B,
           &Numero1::CalculsComplets)
        ->setCheckable(true);

    QMenu* logiciel = menu(u"menLogiciel"_qs, u"&Logiciel"_qs);
    QAction* lhv = Entree(logiciel, u"menLHV"_qs, u"Numérologie Luc-Henri &Vantreau"_qs,
                          Qt::CTRL | Qt::Key_J, nullptr);
    lhv->setEnabled(false);  // the method of this window
    Entree(logiciel, u"menCor"_qs, u"Numérologie Odile &Corlande"_qs, Qt::CTRL | Qt::Key_M,
           &Numero1::OuvrirSecondeMethode);

    QMenu* aide = menu(u"MenDiv"_qs, u"&? Aide"_qs);
    Entree(aide, u"MenNotice"_qs, u"Notice d'utilisation"_qs, {}, &Numero1::Notice);
    Separateur(aide, u"MenTmp7"_qs);
    Entree(aide, u"MenBackup"_qs, u"Sauvegarde fichiers"_qs, {}, &Numero1::Sauvegarde);
    Entree(aide, u"MenRestore"_qs, u"Restaurer fichiers"_qs, {}, &Numero1::Restauration);
    Separateur(aide, u"MenTmp8"_qs);
    Entree(aide, u"menAPropos"_qs, u"A &propos de..."_qs, Qt::CTRL | Qt::Key_F12,
           &Numero1::APropos);
    Entree(aide, u"menWeb"_qs, u"Mise à jour"_qs, {}, nullptr)->setVisible(false);

    // The print and save entries start disabled; drawing a page or opening a file enables them.
    ActiverMenusPage(false);
}

QAction* Numero1::Action(const QString& nom) const {
    // Null for an unknown name; the callers in this window use only names that CreerMenus creates.
    return actions.value(nom, nullptr);
}

void Numero1::ActiverMenusPage(bool actif) {
    for (const QString& nom : {u"menImprimer"_qs, u"MenEnrSous"_qs, u"MenEnregistrer"_qs}) {
        Action(nom)->setEnabled(actif);
    }
}

void Numero1::SuivreMarquesCalcul() {
    Action(u"MenComplet"_qs)->setChecked(ctx.MenCompletCoche);
    Action(u"MenSimplifie"_qs)->setChecked(ctx.MenSimplifieCoche);
}

// ---------------------------------------------------------------------------------------------
// Pages

QSize Numero1::TaillePicture() const {
    // The viewport's size without scroll bars, kept at least 1×1 so a collapsed window never asks
    // for an empty picture.
    return defilement->maximumViewportSize().expandedTo(QSize(1, 1));
}

QSize Numero1::TailleVoulue(const Page& page, QSize taille) const {
    // Converts the page's twips to pixels. For example, 14 850 twips drawn plus a 150-twip margin
    // at 15 twips per pixel gives 1000 pixels.
    const double twipsParPixel = pic->TwipsParPixel();
    // Everything drawn, with the bottom margin and the frame below it.
    int voulue =
        static_cast<int>(std::ceil((page.surface.BasDessine + page.geo.margeBas) / twipsParPixel));
    // Rows left out: the height of half as much again, until they all fit.
    if (page.rangeesOmises) voulue = std::max(voulue, taille.height() * 3 / 2);
    // Returning the same size is what ends DessinerPage's loop.
    if (voulue <= taille.height()) return taille;
    // Taller than the window: the scroll bar takes its room at the right.
    const int barre = defilement->verticalScrollBar()->sizeHint().width();
    const QSize base = TaillePicture();
    // Measured from the viewport without bars. A 1000-pixel width with a 17-pixel bar becomes 983,
    // and the height is capped at 16000.
    return {std::max(base.width() - barre, 1), std::min(voulue, HauteurMaxPixels)};
}

bool Numero1::DessinerPage(GenrePage genre) {
    // Printing draws once, with no size loop.
    if (ctx.SortieCourante == SortieImprimante) {
        // Only Imprimer sets the printer, so a printer target at any other time draws nothing.
        if (imprimanteActive == nullptr) return false;
        ParametresPage p = ParametresDuContexte(ctx, Support::Papier, genre, aujourdhui());
        // The small window is made on its first printout and only hidden afterwards.
        if (fenetreMessage == nullptr) fenetreMessage = new FenetreMessage(this);
        p.fenetreMessage = [this](const QString& legende) { fenetreMessage->Montrer(legende); };
        SurfaceImprimante surface(*imprimanteActive);
        bool signale = false;
        // Reports at most one failure per page: an unopened printer is checked before an
        // unfinished job, and after the first message it returns empty.
        p.erreurCible = [&]() -> QString {
            if (signale) return {};
            if (!surface.EstPrete()) {
                signale = true;
                return u"L'imprimante n'a pas pu être ouverte : rien n'a été imprimé."_qs;
            }
            if (!surface.FinReussie()) {
                signale = true;
                return u"L'impression n'a pas pu être terminée : le document envoyé à "
                       u"l'imprimante est incomplet."_qs;
            }
            return {};
        };
        Page page(surface, p);
        const bool dessinee = zel::DessinerPage(page);
        fenetreMessage->Montrer(QString());
        return dessinee;
    }
    // The picture is the window's page area; a page that does not fit is drawn again on a
    // taller picture, which the scroll bar then runs over.
    tailleDessinee = TaillePicture();
    QSize taille = tailleDessinee;
    // At most four draws (tries 0 to 3). After the fourth, the last picture is shown even if the
    // page still wants more room.
    for (int essai = 0;; ++essai) {
        SurfaceImage& surface = pic->Surface(taille);
        Page page(surface, ParametresDuContexte(ctx, Support::Ecran, genre, aujourdhui()));
        // A page refused (no person) leaves the picture as it was: the welcome digits or the
        // page before.
        if (!zel::DessinerPage(page)) return false;
        const QSize voulue = TailleVoulue(page, taille);
        if (voulue == taille || essai == 3) {
            // The hot points and the forecast year come from the last draw, the one whose picture
            // is shown.
            pic->pointsChauds = page.PointsChauds;
            pic->anneePrevision = ctx.Personnes[0].AnneePrevision;
            break;
        }
        taille = voulue;
    }
    // Repeindre stops following the window's size with the welcome picture from now on.
    accueilAffiche = false;
    pic->MontrerPage();
    return true;
}

void Numero1::RedessinerPage() {
    switch (ctx.EtudeDemandee) {
        case EtudeNaissance:
            // With TraceSaisie on, a message marks this step before the birth page is drawn.
            if (ctx.TraceSaisie) ctx.dialogues.message(u"BA"_qs);
            DessinerPage(GenrePage::Naissance);
            break;
        case EtudeAnnee:
            DessinerPage(GenrePage::Annee);
            break;
        case EtudeCyclesLettres:
            DessinerPage(GenrePage::CyclesLettres);
            break;
        case EtudeAnneeParAnnee:
            DessinerPage(GenrePage::AnneeParAnnee);
            break;
        case EtudeUnion:
            DessinerPage(GenrePage::Union);
            break;
        case EtudeMoisJours:
            DessinerPage(GenrePage::MoisJours);
            break;
        case EtudeTextes:
            Interpreter();
            break;
        default:
            break;  // 0: nothing yet
    }
    // Runs after every case, including one that drew nothing.
    ActiverMenusPage(true);
}

void Numero1::EcranAccueil() {
    // The geometry and the maximised state are set only on the first, hidden call; later calls
    // only redraw the digits.
    if (!isVisible()) {
        // The whole screen also where no window manager maximises windows.
        if (const QScreen* ecran = screen()) setGeometry(ecran->availableGeometry());
        showMaximized();
    }
    // Kept as its drawing commands: the welcome picture may stay on the screen for long.
    SurfaceRejouee& surface = pic->SurfaceCommandes(TaillePicture());
    // Cleared first so that the drawing commands of an earlier welcome picture do not pile up.
    surface.Clear();
    DessinerAccueil(surface, ctx.hasard, surface.BackColor);
    // The welcome picture has no clickable spots.
    pic->pointsChauds = {};
    pic->MontrerCommandes();
    accueilAffiche = true;
}

bool Numero1::PersonneDefinie() {
    // A person counts as defined once its name is not empty; otherwise the user is told and the
    // command stops.
    if (!NomPersonne(0, ctx.Personnes[0]).isEmpty()) return true;
    ctx.dialogues.message(MessageAucunePersonne);
    return false;
}

// The pages of one study: the target is the screen, then the page; the study is the page's
// own once it is drawn.
bool Numero1::PageEcran(GenrePage genre) {
    // The target is set to the screen first, so a page drawn after a printout is not sent to the
    // printer.
    ctx.SortieCourante = SortieEcran;
    if (!DessinerPage(genre)) return false;
    // Set only after a successful draw, so a refused page leaves the earlier study for Repeindre.
    // RedessinerPage maps this value back, so each GenrePage must equal its Etude constant.
    ctx.EtudeDemandee = static_cast<int16_t>(genre);
    ActiverMenusPage(true);
    return true;
}

void Numero1::PageNaissance() {
    PageEcran(GenrePage::Naissance);
}

void Numero1::PageAnnee() {
    PageEcran(GenrePage::Annee);
}

void Numero1::PageMoisJours() {
    PageEcran(GenrePage::MoisJours);
}

void Numero1::AnneeSuivante() {
    Person& p = ctx.Personnes[0];
    // Stops at the int16 limit: at 32767 the same year is drawn again.
    if (p.AnneePrevision < 32767) ++p.AnneePrevision;
    PageAnnee();
}

void Numero1::AnneePrecedente() {
    Person& p = ctx.Personnes[0];
    if (p.AnneePrevision > -32768) --p.AnneePrevision;
    PageAnnee();
}

void Numero1::MoisSuivant() {
    Person& p = ctx.Personnes[0];
    // Wraps to January of the next year. For example, December 2024 becomes January 2025.
    if (++p.MoisPrevision > 12) {
        p.MoisPrevision = 1;
        if (p.AnneePrevision < 32767) ++p.AnneePrevision;
    }
    PageMoisJours();
}

void Numero1::MoisPrecedent() {
    Person& p = ctx.Personnes[0];
    // Wraps to December of the year before. For example, January 2025 becomes December 2024.
    if (--p.MoisPrevision < 1) {
        p.MoisPrevision = 12;
        if (p.AnneePrevision > -32768) --p.AnneePrevision;
    }
    PageMoisJours();
}

void Numero1::PagePlusieursAnnees(GenrePage genre) {
    if (!PersonneDefinie()) return;
    // Set before the range dialog, and left set if that dialog is cancelled.
    ctx.EtudeDemandee = static_cast<int16_t>(genre);
    AfficherPassage(ctx, this);
    if (ctx.Annule) return;
    PageEcran(genre);
}

void Numero1::CyclesLettres() {
    PagePlusieursAnnees(GenrePage::CyclesLettres);
}

void Numero1::EtudeParAnnee() {
    PagePlusieursAnnees(GenrePage::AnneeParAnnee);
}

void Numero1::Union() {
    if (!PersonneDefinie()) return;
    // Kept so that a cancelled form restores the study of the page still on the screen.
    const int16_t etudeAvant = ctx.EtudeDemandee;
    // While this is set, the form and the person files work on the second person; it is cleared
    // once the form closes.
    ctx.SecondePersonne = true;
    ctx.EtudeDemandee = EtudeUnion;
    bool lue = false;
    if (OuvrirFichierPersonne(ctx)) {
        const Preferences& p = ctx.preferences;
        // The file chosen for the second person is looked for under its preferences folder; an
        // empty or missing path leaves lue false.
        const QString chemin = CheminSansCasse(p.DossierPersonne2 + p.FichierPersonne2);
        if (!chemin.isEmpty() && QFileInfo(chemin).isFile()) {
            lue = LireFichierPersonne(chemin, ctx.Personnes[1], ctx.dialogues);
        }
    }
    // A person read from a file is shown in the form; otherwise the form starts empty.
    ctx.NouvellePersonne = !lue;
    SaisirPersonne(ctx, this);
    ctx.SecondePersonne = false;
    if (ctx.Annule) {
        // Nothing was drawn: the page on the screen is still the one of the study before.
        ctx.EtudeDemandee = etudeAvant;
    } else {
        PageEcran(GenrePage::Union);
    }
    // The preferences are written whether or not the form was cancelled.
    EcrirePreferencesEtSignaler(ctx);
}

void Numero1::Interpreter() {
    // A window loaded now builds its document at once, and a hidden one when it comes back; one
    // already in view builds it again when the second method asks (its menu makes a new
    // document each time).
    const bool enVue = interpretation && interpretation->isVisible();
    Interpretation* f =
        MontrerInterpretation(ctx, interpretation, this, [this](Interpretation& fenetre) {
            fenetre.montrerFenetreMethode = [this] {
                QWidget* w = this;
                // Brings forward the window of the active method: the second method's window when
                // it exists and is active, otherwise this one.
                if (ctx.MethodeActive == SecondeMethode && corSaisie) w = corSaisie.get();
                w->show();
                w->raise();
                w->activateWindow();
            };
            fenetre.donneesMethode2 = [this] {
                EntreeMethode2 entree;
                // Without a second-method window, a default EntreeMethode2 is returned.
                if (corSaisie) entree.colTRT = corSaisie->Charte().excursion.ColTRT;
                return entree;
            };
            fenetre.charteMethode2 = [this]() -> const CorCharte* {
                return corSaisie ? &corSaisie->Charte() : nullptr;
            };
            fenetre.grilleMethode2 = [this](const CorGrilleKarmique& g) {
                if (corSaisie) corSaisie->RemplacerAnneesPerso(g.AnneesPerso, g.ColAU);
            };
        });
    // The document is rebuilt here only when the window was already in view and the second method
    // is active.
    if (f && enVue && ctx.MethodeActive == SecondeMethode) f->Ok();
}

// ---------------------------------------------------------------------------------------------
// Files

EtudePremierePersonne::EtudePremierePersonne(Contexte& ctx)
    : ctx(ctx), etudeAvant(ctx.EtudeDemandee) {
    // The union study is replaced by the birth study for as long as this object lives.
    if (ctx.EtudeDemandee == EtudeUnion) ctx.EtudeDemandee = EtudeNaissance;
}

EtudePremierePersonne::~EtudePremierePersonne() {
    // Without Garder(), the study from before the command comes back, even when the command
    // stopped early.
    if (!garder) ctx.EtudeDemandee = etudeAvant;
}

void Numero1::Nouveau() {
    // A cancelled form returns before Garder, so the earlier study is restored.
    EtudePremierePersonne premiere(ctx);
    ctx.NouvellePersonne = true;
    SaisirPersonne(ctx, this);
    if (ctx.Annule) return;
    premiere.Garder();
    EcrirePreferencesEtSignaler(ctx);
    ctx.SortieCourante = SortieEcran;
    RedessinerPage();
}

bool Numero1::ApresOuverture(bool dessiner) {
    // Enabled before the form, so they stay enabled even if the form is cancelled.
    Action(u"MenEnrSous"_qs)->setEnabled(true);
    Action(u"MenEnregistrer"_qs)->setEnabled(true);
    SaisirPersonne(ctx, this);
    if (ctx.Annule) return false;
    // The multi-year studies ask for their range of years again for the new person; cancelling
    // that dialog also shows no page.
    if (ctx.EtudeDemandee == EtudeCyclesLettres || ctx.EtudeDemandee == EtudeAnneeParAnnee) {
        AfficherPassage(ctx, this);
        if (ctx.Annule) return false;
    }
    if (dessiner) {
        ctx.SortieCourante = SortieEcran;
        RedessinerPage();
    }
    return true;
}

void Numero1::Ouvrir() {
    EtudePremierePersonne premiere(ctx);
    // If either step fails, the destructor puts the earlier study back.
    if (!OuvrirFichierPersonne(ctx)) return;
    if (!ChargerPersonne1(ctx)) return;
    // The first person has changed: whatever the form does, the union page is no longer the
    // page to come back to.
    premiere.Garder();
    ApresOuverture();
}

void Numero1::Enregistrer() {
    EtudePremierePersonne premiere(ctx);
    // Saving never keeps the study change: the destructor always restores it.
    EnregistrerPersonne(ctx, ctx.Personnes[0], ModeEnregistrement::NomParDefaut);
}

void Numero1::EnregistrerSous() {
    EtudePremierePersonne premiere(ctx);
    EnregistrerPersonne(ctx, ctx.Personnes[0], ModeEnregistrement::DemanderNom);
}

void Numero1::Imprimer() {
    // The printer lives on the stack; imprimanteActive points to it only while RedessinerPage runs
    // and is reset right after.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    // The name a PDF printout is offered under: the person's file name.
    imprimante.setDocName(NomFichierPersonne(ctx.Personnes[0], 99, QString()));
    // Cancelling the printer dialog leaves the target and the page unchanged.
    if (!ctx.dialogues.choisirImprimante(imprimante, u"Imprimer"_qs)) return;
    ctx.SortieCourante = SortieImprimante;
    imprimanteActive = &imprimante;
    RedessinerPage();
    imprimanteActive = nullptr;
}

void Numero1::Quitter() {
    // Nobody typed in: there is nothing to save.
    const bool personne = !NomPersonne(0, ctx.Personnes[0]).isEmpty();
    // A person no file can hold is never saved: asking would keep the program open for good.
    // The preferences written next say once that it could not be kept.
    const bool enregistrable = !PremierChampNonEnregistrable(ctx.Personnes[0]);
    if (personne && enregistrable && ctx.Personnes[0].Enregistre != -1) {
        EtudePremierePersonne premiere(ctx);
        // A cancelled or failed save returns before the preferences are written and cleanup runs,
        // so the window stays open.
        if (!EnregistrerPersonne(ctx, ctx.Personnes[0], ModeEnregistrement::NomParDefaut)) return;
    }
    EcrirePreferencesEtSignaler(ctx);
    // Set before NettoyerEtQuitter, so a close event it may cause does not run the cleanup a
    // second time.
    fermeture = true;
    NettoyerEtQuitter(ctx);
}

void Numero1::closeEvent(QCloseEvent* evenement) {
    // The close box offers no save; the cleanup runs only if Quitter has not already run it.
    if (!fermeture) {
        fermeture = true;
        NettoyerEtQuitter(ctx);
    }
    evenement->accept();
}

// ---------------------------------------------------------------------------------------------
// Other commands

void Numero1::Utilitaire() {
    OuvrirUtilitaire(ctx, this);
}

void Numero1::CalculsSimplifies() {
    // With moral input the type is left as it is, but the marks are still set again from ctx.
    if (ctx.Personnes[0].TypeSaisie != SaisieMorale) CocherTypeCalcul(ctx, SaisieSimplifiee);
    SuivreMarquesCalcul();
}

void Numero1::CalculsComplets() {
    if (ctx.Personnes[0].TypeSaisie != SaisieMorale) CocherTypeCalcul(ctx, SaisieComplete);
    SuivreMarquesCalcul();
}

void Numero1::Notice() {
    OuvrirDocumentPdf(ctx.dossiers, ctx.dialogues, NomNotice, u"Notice d'utilisation"_qs);
}

void Numero1::Sauvegarde() {
    SauvegarderDonnees(ctx, this);
}

void Numero1::Restauration() {
    RestaurerDonnees(ctx, this);
}

void Numero1::APropos() {
    AfficherAPropos(windowTitle(), this);
}

void Numero1::OuvrirSecondeMethode() {
    // Made on first use and then kept, so later calls only show it again.
    if (!corSaisie) {
        corSaisie = std::make_unique<CorSaisie>(ctx);
        corSaisie->montrerPremiereMethode = [this] { EcranAccueil(); };
        corSaisie->branchements.interpretation = [this] { Interpreter(); };
        corSaisie->branchements.fermerInterpretation = [this] {
            if (interpretation) interpretation->close();
        };
    }
    // One interpretation window serves both methods: it is loaded again for this one.
    if (interpretation) interpretation->close();
    ctx.MethodeActive = SecondeMethode;
    corSaisie->Montrer();
    // Hidden, not closed, so closeEvent and its cleanup do not run.
    hide();
}

// ---------------------------------------------------------------------------------------------
// Repaint

void Numero1::Repeindre() {
    // Cleared first, so events raised during the redraw can queue another repaint.
    repeintePrevue = false;
    // Nothing is drawn while the window is hidden, minimised or closing, or while the target is
    // the printer.
    if (!isVisible() || isMinimized() || fermeture) return;
    if (ctx.SortieCourante != SortieEcran) return;
    if (ctx.EtudeDemandee == EtudeAucune) {
        // The welcome picture follows the window's size until a page is drawn.
        if (accueilAffiche && pic->size() != TaillePicture()) EcranAccueil();
        return;
    }
    // For example, a window that was moved but not resized keeps its picture.
    if (tailleDessinee == TaillePicture()) return;  // the picture keeps its image
    RedessinerPage();
}

void Numero1::resizeEvent(QResizeEvent* evenement) {
    QMainWindow::resizeEvent(evenement);
    // A burst of resize events becomes one repaint, run when control returns to the event loop.
    if (repeintePrevue) return;
    repeintePrevue = true;
    QTimer::singleShot(0, this, [this] { Repeindre(); });
}

void Numero1::changeEvent(QEvent* evenement) {
    QMainWindow::changeEvent(evenement);
    // Restoring or maximising queues the same single repaint; a window that has just been
    // minimised does not.
    if (evenement->type() == QEvent::WindowStateChange && !isMinimized() && !repeintePrevue) {
        repeintePrevue = true;
        QTimer::singleShot(0, this, [this] { Repeindre(); });
    }
}

}  // namespace zel
