/*
 * The interpretation window: study check boxes, options and buttons in a left column, a rich-text
 * box on the right, and menus to choose people, step the forecast date and keep the document. The
 * constructor builds widgets and menus, then adapts them to ctx.MethodeActive, which decides which
 * studies, menus and options are offered. MajTitresEtudes reapplies this and the date titles. Ok
 * asks for any missing person, then calls CreerTexte to fill TxtLib; Imprimer, TraitementTexte and
 * the Document menu work from what TxtLib holds. The people, preferences, Annule and
 * AbandonDemande are shared through ctx. Hiding the window sets ReconstruireAuRetour, so the next
 * activation rebuilds the text.
 */
#include "interpretation/ui/Interpretation.h"

#include "interpretation/document/AssemblageDocument.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "interpretation/impression/ImpressionTexte.h"
#include "interpretation/ui/BoiteTexteRiche.h"
#include "interpretation/ui/CreerTexte.h"
#include "persons/FichiersPersonne.h"
#include "persons/ui/NumSaisie.h"
#include "services/Chemins.h"
#include "services/Dates.h"
#include "services/FichierEntier.h"
#include "services/ui/FrmEsc.h"
#include "services/ui/FrmShape.h"
#include "services/ui/MiseEnPage.h"
#include "services/ui/Sablier.h"
#include "surface/SurfacePeintre.h"

namespace zel {

namespace {

// e.g. NomIndice("AubChk", 2) gives "AubChk_2", the object name of the third study box.
QString NomIndice(const QString& nom, int k) {
    return nom + u'_' + QString::number(k);
}

// The keys of the forecast-date menu. The main window has the same keys for its own month and
// year pages; in this window they step the forecast date.
struct RaccourciDate {
    // The index of the entry in MendatActions and the step that Mendat applies.
    int k;
    QKeyCombination touches;
};
// Indexes 3 and 6 are menu separators, so they have no key.
constexpr RaccourciDate RaccourcisDate[] = {
    {1, Qt::SHIFT | Qt::Key_F11}, {2, Qt::CTRL | Qt::Key_F11}, {4, Qt::SHIFT | Qt::Key_F9},
    {5, Qt::CTRL | Qt::Key_F9},   {7, Qt::SHIFT | Qt::Key_F8}, {8, Qt::CTRL | Qt::Key_F8},
};

// Modifiers must match exactly, so Shift+Ctrl+F11 matches nothing; 0 stands for no entry, since
// index 0 is unused.
int MenuDeTouche(const QKeyEvent& touche) {
    const QKeyCombination c = touche.keyCombination();
    for (const RaccourciDate& r : RaccourcisDate) {
        if (c == r.touches) return r.k;
    }
    return 0;
}

// A printer job that hears the cancel window between its pages.
class ImpressionInterruptible : public SurfaceImprimante {
  public:
    // A reference, so the job sees the flag as the cancel window sets it later; the flag must
    // outlive this object.
    ImpressionInterruptible(QPrinter& imprimante, const bool& abandonDemande)
        : SurfaceImprimante(imprimante), abandonDemande(abandonDemande) {}

    void NouvellePage() override {
        // Processing events here lets a click on the cancel window run between two pages and set
        // the flag.
        QCoreApplication::processEvents();
        // The job is aborted: no sheet is added to it.
        if (abandonDemande) return;
        SurfaceImprimante::NouvellePage();
    }

  private:
    const bool& abandonDemande;
};

// When the first person is of this kind, Ok shows personneMorale's message instead of building a
// text.
bool EstMorale(const Person& p) {
    return p.TypeSaisie == SaisieMorale;
}

}  // namespace

QString MessageDocumentTenu(const QString& nomFichier) {
    // The blank line separates the request from the file name.
    return u"Fermer la fenêtre du traitement de texte ouvert précédemment."_qs + u"\r\n\r\n"_qs +
           u"(document : "_qs + nomFichier + u')';
}

// ---------------------------------------------------------------------------------------------
// Load

Interpretation::Interpretation(Contexte& ctx, QWidget* parent)
    : QMainWindow(parent, Qt::Window), ctx(ctx) {
    setObjectName(u"Interpretation"_qs);
    construire();
    // The menus must exist before MajTitresEtudes, which hides MenFichier and the day and month
    // entries.
    construireMenus();

    // The standard dialog layout, then the window's own sizes: 95 % of the screen's width and
    // 90 % of its height, placed as every dialog is.
    MiseEnPageDialogue(*this, ctx.ChargementEnCours, ctx.Annule);
    if (const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->availableGeometry();
        // e.g. a 1920 × 1040 available area gives a 1824 × 936 window.
        resize(static_cast<int>(zone.width() * 0.95), static_cast<int>(zone.height() * 0.90));
        // PositionCentree gives an offset inside the available area, so it is added to that area's
        // top-left corner.
        move(zone.topLeft() + PositionCentree(zone.size(), frameGeometry().size(), true));
    }

    CmdCan->setText(u"Quitter"_qs);
    CmdPrint->setText(u"&Imprimer"_qs);
    Label1[0]->setText(u"Thème Natal "_qs);
    Label1[1]->setText(u"Prévisions"_qs);
    Label1[2]->setText(u"Comparaisons"_qs);
    AubChk[0]->setText(u"Nombres de la personnalité"_qs);
    AubChk[1]->setText(u"Nombres cycliques"_qs);
    AubChk[5]->setText(u"Entente entre deux personnes"_qs);
    CliqSurOk->setText(u"Cliquez sur Ok pour afficher le texte ->"_qs);

    // The short-study box starts from the saved preference; it is written back on each Ok and on
    // close.
    ChkResume->setChecked(EtudeCourte(ctx.preferences));
    // Printing and export wait for a first text; Ok enables them.
    CmdPrint->setEnabled(false);
    CmdWordPad->setEnabled(false);
    documentPret(false);
    // The export button shows only when ctx.dossiers.CheminWord or CheminWordPad is set.
    CmdWordPad->setVisible(!ctx.dossiers.CheminWord.isEmpty() ||
                           !ctx.dossiers.CheminWordPad.isEmpty());
    CliqSurOk->setVisible(false);

    ctx.ChargementEnCours = false;
    personneMorale();

    const bool seconde = ctx.MethodeActive == SecondeMethode;
    if (seconde) {
        setWindowTitle(TitreInterpretation(SecondeMethode));
        LibCopyright->setText(u"Textes d'interprétation : Odile Corlande"_qs);
        // With the second method, natal (box 0) and year (box 2) are ticked when neither was, so
        // the first Ok has studies to build.
        if (!AubChk[0]->isChecked() && !AubChk[2]->isChecked()) {
            AubChk[0]->setChecked(true);
            AubChk[2]->setChecked(true);
        }
        // TousPrenoms 1 selects "Tous", any other value the first name. Checking the button fires
        // toggled, which writes back 0 or 1; e.g. a stored 2 becomes 0.
        ChxTous[ctx.preferences.TousPrenoms == 1 ? 1 : 0]->setChecked(true);
    } else {
        setWindowTitle(TitreInterpretation(PremiereMethode));
        LibCopyright->setText(u"Textes d'interprétation : Luc-Henri Vantreau"_qs);
    }
    MajTitresEtudes();
}

// Called once after construction (see MontrerInterpretation). Showing first lets
// appliquerTailleMinimale measure laid-out widgets. ReconstruireAuRetour is cleared so the queued
// Activer that this activation triggers does not start a second build after Ok.
void Interpretation::Charger() {
    show();
    ReconstruireAuRetour = false;
    MajTitresEtudes();
    appliquerTailleMinimale();
    Ok();
}

void Interpretation::construire() {
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    // Twips are converted with the vertical logical DPI for both axes.
    const auto px = [this](double twips) { return PixelsDepuisTwips(twips, logicalDpiY()); };

    colonne = new QWidget(centre);
    colonne->setObjectName(u"Colonne"_qs);
    // Wide enough for the author line on one line and two buttons side by side.
    colonne->setMinimumWidth(px(4800));
    auto* pile = new QVBoxLayout(colonne);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);

    CadZelvor = new QGroupBox(colonne);
    CadZelvor->setObjectName(u"CadZelvor"_qs);
    auto* etudes = new QVBoxLayout(CadZelvor);
    etudes->setSpacing(px(60));
    QFont gras = font();
    gras.setBold(true);
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(CadZelvor);
        Label1[i]->setObjectName(NomIndice(u"Label1"_qs, i));
        Label1[i]->setFrameShape(QFrame::Box);
        Label1[i]->setAlignment(Qt::AlignCenter);
        Label1[i]->setFont(gras);
        Label1[i]->setMargin(px(30));
    }
    // The boxes are placed below by index: 0–1 natal, 2–4 forecasts, 5 comparison.
    for (int i = 0; i < NombreListes; ++i) {
        AubChk[i] = new QCheckBox(CadZelvor);
        AubChk[i]->setObjectName(NomIndice(u"AubChk"_qs, i));
        // clicked is emitted for user clicks only, not for setChecked, so the unchecking done in
        // caseCliquee does not call it again.
        connect(AubChk[i], &QCheckBox::clicked, this, [this, i] { caseCliquee(i); });
    }
    // Each group title above its studies.
    etudes->addWidget(Label1[0]);
    etudes->addWidget(AubChk[0]);
    etudes->addWidget(AubChk[1]);
    etudes->addSpacing(px(100));
    etudes->addWidget(Label1[1]);
    for (int i = 2; i <= 4; ++i) etudes->addWidget(AubChk[i]);
    etudes->addSpacing(px(100));
    etudes->addWidget(Label1[2]);
    etudes->addWidget(AubChk[5]);
    pile->addWidget(CadZelvor);

    CadTous = new QGroupBox(u"Prénoms, utiliser : "_qs, colonne);
    CadTous->setObjectName(u"CadTous"_qs);
    auto* tous = new QHBoxLayout(CadTous);
    ChxTous[0] = new QRadioButton(u"1er prénom"_qs, CadTous);
    ChxTous[1] = new QRadioButton(u"Tous"_qs, CadTous);
    for (int i = 0; i < 2; ++i) {
        ChxTous[i]->setObjectName(NomIndice(u"ChxTous"_qs, i));
        tous->addWidget(ChxTous[i]);
        // Both buttons emit toggled, the one being unchecked included; each time the value is
        // recomputed from button 1, so either signal stores the same value.
        connect(ChxTous[i], &QRadioButton::toggled, this,
                [this](bool) { ctx.preferences.TousPrenoms = ChxTous[1]->isChecked() ? 1 : 0; });
    }
    pile->addSpacing(px(100));
    pile->addWidget(CadTous);

    CadCopyright = new QGroupBox(colonne);
    CadCopyright->setObjectName(u"CadCopyright"_qs);
    auto* credit = new QVBoxLayout(CadCopyright);
    LibCopyright = new QLabel(CadCopyright);
    LibCopyright->setObjectName(u"LibCopyright"_qs);
    LibCopyright->setWordWrap(true);
    LibCopyright->setAlignment(Qt::AlignCenter);
    credit->addWidget(LibCopyright);
    pile->addSpacing(px(100));
    pile->addWidget(CadCopyright);

    ChkResume = new QCheckBox(u"Etude Courte"_qs, colonne);
    ChkResume->setObjectName(u"ChkResume"_qs);
    pile->addSpacing(px(50));
    pile->addWidget(ChkResume);

    // Three rows of two: OK and its hint, the word processor, Quitter and Imprimer.
    auto* boutons = new QGridLayout;
    boutons->setHorizontalSpacing(px(120));
    boutons->setVerticalSpacing(px(100));
    const auto bouton = [&](const QString& nom, const QString& legende) {
        auto* b = new QPushButton(legende, colonne);
        b->setObjectName(nom);
        b->setAutoDefault(false);
        // Expanding lets the two buttons of a row share the column width evenly.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    CmdOk = bouton(u"CmdOk"_qs, u"&OK"_qs);
    CmdCan = bouton(u"CmdCan"_qs, u"Quitter"_qs);
    CmdPrint = bouton(u"CmdPrint"_qs, u"&Imprimer"_qs);
    CmdWordPad = bouton(u"CmdWordPad"_qs, u"&Traitement de texte"_qs);
    CmdAid = bouton(u"CmdAid"_qs, u"Aide"_qs);
    // The help button is hidden from the start but keeps its grid cell.
    CmdAid->setVisible(false);
    CliqSurOk = new QLabel(colonne);
    CliqSurOk->setObjectName(u"CliqSurOk"_qs);
    CliqSurOk->setWordWrap(true);
    CliqSurOk->setStyleSheet(u"color: #000080;"_qs);
    boutons->addWidget(CmdOk, 0, 0);
    boutons->addWidget(CliqSurOk, 0, 1);
    boutons->addWidget(CmdAid, 1, 0);
    boutons->addWidget(CmdWordPad, 1, 1);
    boutons->addWidget(CmdCan, 2, 0);
    boutons->addWidget(CmdPrint, 2, 1);
    // The middle row keeps its height when neither of its buttons shows.
    boutons->setRowMinimumHeight(1, CmdOk->sizeHint().height());
    boutons->setColumnStretch(0, 1);
    boutons->setColumnStretch(1, 1);
    pile->addSpacing(px(100));
    pile->addLayout(boutons);
    pile->addStretch(1);

    connect(CmdOk, &QPushButton::clicked, this, &Interpretation::Ok);
    connect(CmdCan, &QPushButton::clicked, this, &Interpretation::Quitter);
    connect(CmdPrint, &QPushButton::clicked, this, &Interpretation::Imprimer);
    connect(CmdWordPad, &QPushButton::clicked, this, &Interpretation::TraitementTexte);

    TxtLib = new BoiteTexteRiche(centre);
    TxtLib->setObjectName(u"TxtLib"_qs);

    // The text takes what the controls leave, 200 twips short of the right edge.
    auto* rangee = new QHBoxLayout(centre);
    rangee->setContentsMargins(px(120), px(120), px(200), px(250));
    rangee->setSpacing(px(200));
    // AlignTop keeps the column at its natural height, while stretch 1 gives TxtLib all the spare
    // width.
    rangee->addWidget(colonne, 0, Qt::AlignTop);
    rangee->addWidget(TxtLib, 1);
}

void Interpretation::construireMenus() {
    QMenuBar* barre = menuBar();
    // The menu bar stays inside the window, not in the platform's global menu bar.
    barre->setNativeMenuBar(false);
    MenFichier = barre->addMenu(u"&Fichier"_qs);
    MenFichier->setObjectName(u"MenFichier"_qs);
    MenFichier->menuAction()->setObjectName(u"MenFichier"_qs);
    // `commande` is any callable. Each connection uses this window as its context, so it ends with
    // the window.
    const auto entree = [this](QMenu* menu, const QString& nom, const QString& legende,
                               auto&& commande) {
        QAction* a = menu->addAction(legende);
        a->setObjectName(nom);
        connect(a, &QAction::triggered, this, commande);
        return a;
    };
    entree(MenFichier, u"MenNouveau"_qs, u"&Nouveau 1er (natal/prévisons)"_qs,
           [this] { nouvellePersonne(false); });
    entree(MenFichier, u"MenOuvrir"_qs, u"&Ouvrir 1er (natal/prévisons)"_qs,
           [this] { ouvrirPersonne(false); });
    MenFichier->addSeparator()->setObjectName(u"MenSep"_qs);
    entree(MenFichier, u"MenNouveau2"_qs, u"Nouveau &2me (comparaisons)"_qs,
           [this] { nouvellePersonne(true); });
    entree(MenFichier, u"MenOuvrir2"_qs, u"O&uvrir 2me (comparaisons)"_qs,
           [this] { ouvrirPersonne(true); });

    MenDat1 = barre->addMenu(u"&Date Prévision"_qs);
    MenDat1->setObjectName(u"MenDat1"_qs);
    MenDat1->menuAction()->setObjectName(u"MenDat1"_qs);
    // Indexed by k: 0 is unused, and 3 and 6 become separators, so their captions are empty.
    const QString legendes[] = {{}, u"Jour suivant"_qs,   u"Jour précédent"_qs,
                                {}, u"Mois suivant"_qs,   u"Mois précédent"_qs,
                                {}, u"Année suivante"_qs, u"Année précédente"_qs};
    for (int k = 1; k <= 8; ++k) {
        QAction* a = nullptr;
        if (k == 3 || k == 6) {
            a = MenDat1->addSeparator();
        } else {
            a = entree(MenDat1, QString(), legendes[k], [this, k] { Mendat(k); });
        }
        a->setObjectName(NomIndice(u"Mendat"_qs, k));
        // Index 0 stays unset. Indexes 1–8 are filled, separators included, so MajTitresEtudes can
        // hide separators 3 and 6 along with the day and month entries.
        MendatActions[static_cast<size_t>(k)] = a;
    }
    // The keys are shown in the menu; the window reads them itself (see event()), since the
    // main window's month and year entries answer the same keys across the program.
    for (const RaccourciDate& r : RaccourcisDate) {
        QAction* a = MendatActions[static_cast<size_t>(r.k)];
        a->setShortcut(QKeySequence(r.touches));
        // As a widget shortcut, the action answers only when the menu itself has the focus. This
        // keeps its keys from clashing with the main window's, and event() handles them in this
        // window.
        a->setShortcutContext(Qt::WidgetShortcut);
    }
    // The program's own menu, for both methods: the document kept as a file without a word
    // processor, the client report and the practitioner it names.
    QMenu* document = barre->addMenu(u"D&ocument"_qs);
    document->setObjectName(u"MenDocument"_qs);
    document->menuAction()->setObjectName(u"MenDocument"_qs);
    MenEnregistrer = entree(document, u"MenEnregistrer"_qs, u"&Enregistrer le texte sous..."_qs,
                            [this] { EnregistrerSous(); });
    MenRapport =
        entree(document, u"MenRapport"_qs, u"&Rapport PDF..."_qs, [this] { RapportPdf(); });
    MenPraticien =
        entree(document, u"MenPraticien"_qs, u"&Praticien..."_qs, [this] { DialoguePraticien(); });
}

void Interpretation::personneMorale() {
    // Person 0 is the first person; person 1 is the second one, used for comparisons.
    const bool premiere = EstMorale(ctx.Personnes[0]);
    const bool seconde = EstMorale(ctx.Personnes[1]);
    if (!premiere && !seconde) return;
    // Only when one of them is such a person is the text cleared and replaced by the message in
    // red, 12 points.
    TxtLib->clear();
    QTextCharFormat format;
    format.setForeground(QColor(255, 0, 0));
    format.setFontPointSize(12);
    format.setFontWeight(QFont::Normal);
    QTextCursor c(TxtLib->document());
    c.insertText(MessageInterpretationSociete(premiere, seconde), format);
    TxtLib->setTextCursor(c);  // the caret after the message
}

void Interpretation::appliquerTailleMinimale() {
    // At least 1200 twips of text right of the controls, and 500 twips below the lowest
    // button.
    if (QLayout* l = centralWidget()->layout()) l->activate();
    const auto px = [this](double twips) { return PixelsDepuisTwips(twips, logicalDpiY()); };
    const QPoint texte = TxtLib->mapTo(this, QPoint(0, 0));
    const QPoint basBouton = CmdPrint->mapTo(this, QPoint(0, CmdPrint->height()));
    // e.g. text starting at x = 400 and the lowest button ending at y = 600 give 480 × 633 at 96
    // DPI: 1200 twips are 80 px and 500 twips about 33 px.
    const QSize minimum(texte.x() + px(1200), basBouton.y() + px(500));
    // expandedTo keeps the layout's own minimum when it is larger.
    setMinimumSize(minimum.expandedTo(minimumSizeHint()));
    // Set once; after this, resizeEvent no longer recomputes the minimum.
    tailleMinimaleFaite = true;
}

void Interpretation::MajTitresEtudes() {
    const Person& p = ctx.Personnes[0];
    const bool premiere = ctx.MethodeActive != SecondeMethode;
    // The titles follow person 0's forecast date, so they are redone after each Mendat and on each
    // activation.
    AubChk[2]->setText(u"Etude de l'année "_qs + QString::number(p.AnneePrevision));
    if (premiere) {
        AubChk[4]->setText(u"Etude du jour "_qs + QString::number(p.JourPrevision));
        AubChk[3]->setText(u"Etude du mois : "_qs + NomMois(p.MoisPrevision));
    }
    AubChk[2]->setVisible(true);
    AubChk[3]->setVisible(premiere);
    AubChk[4]->setVisible(premiere);
    if (!premiere) {
        const bool permise = AnneePrevisionPermise(p);
        AubChk[2]->setEnabled(permise);
        // The height is reset first, so a permitted year after a refused one gets its normal
        // height back.
        AubChk[2]->setMinimumHeight(0);
        // A refused year is unticked and disabled. The box then shows the explanation instead of
        // the year, 550 twips high to fit it.
        if (!permise) {
            AubChk[2]->setChecked(false);
            // "&&" shows as one "&".
            AubChk[2]->setText(MessageAnneePrevision(p).replace(u'&', u"&&"_qs));
            AubChk[2]->setMinimumHeight(PixelsDepuisTwips(550, logicalDpiY()));
        }
    } else {
        AubChk[2]->setEnabled(true);
    }
    ChkResume->setVisible(premiere);
    CadTous->setVisible(!premiere);
    // The person menus and the day and month entries belong to the first method only; the year
    // entries 7 and 8 stay for both.
    MenFichier->menuAction()->setVisible(premiere);
    for (int k = 1; k <= 6; ++k) MendatActions[static_cast<size_t>(k)]->setVisible(premiere);
    AubChk[1]->setVisible(premiere);
    Label1[2]->setVisible(premiere);
    AubChk[5]->setVisible(premiere);
}

std::array<bool, NombreListes> Interpretation::EtudesChoisies() const {
    std::array<bool, NombreListes> r{};
    for (int i = 0; i < NombreListes; ++i) {
        // A hidden box counts as unticked, so another method's studies never reach CreerTexte.
        // isHidden, unlike isVisible, gives the same answer before the window is shown.
        r[static_cast<size_t>(i)] = !AubChk[i]->isHidden() && AubChk[i]->isChecked();
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Window events

bool Interpretation::event(QEvent* evenement) {
    switch (evenement->type()) {
        case QEvent::WindowActivate:
            // After the activation has run its course: a rebuild shows windows of its own.
            QTimer::singleShot(0, this, [this] {
                if (isVisible()) Activer();
            });
            break;
        case QEvent::ShortcutOverride:
            // Accepting ShortcutOverride makes Qt deliver the key to this window as a KeyPress
            // instead of running a shortcut elsewhere.
            if (const int k = MenuDeTouche(*static_cast<QKeyEvent*>(evenement));
                k != 0 && MendatActions[static_cast<size_t>(k)]->isVisible()) {
                evenement->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (const int k = MenuDeTouche(*static_cast<QKeyEvent*>(evenement));
                k != 0 && MendatActions[static_cast<size_t>(k)]->isVisible()) {
                Mendat(k);
                return true;
            }
            break;
        default:
            break;
    }
    return QMainWindow::event(evenement);
}

void Interpretation::Activer() {
    MajTitresEtudes();
    if (ReconstruireAuRetour) {
        // Cleared before Ok, so an activation caused by a dialog that Ok shows does not start a
        // second build.
        ReconstruireAuRetour = false;
        Ok();
    }
}

void Interpretation::resizeEvent(QResizeEvent* evenement) {
    QMainWindow::resizeEvent(evenement);
    // Covers a resize that comes before the minimum is set; once it is set, the minimum is left
    // alone.
    if (!tailleMinimaleFaite && isVisible()) appliquerTailleMinimale();
}

void Interpretation::quitterFenetre(bool fermeture) {
    TxtLib->clear();
    hide();
    ReconstruireAuRetour = true;
    // Only a real close saves the short-study box; Quitter hides the window and keeps it for
    // reuse.
    if (fermeture) ctx.preferences.EtudeCourte = ChkResume->isChecked() ? 1 : 0;
}

void Interpretation::closeEvent(QCloseEvent* evenement) {
    quitterFenetre(true);
    // Once the deleteLater below has run, the QPointer kept by the caller of MontrerInterpretation
    // is null, so a new window is created next time.
    evenement->accept();
    // Unloaded: the next "Interprétation..." loads a fresh window.
    deleteLater();
}

// ---------------------------------------------------------------------------------------------
// Study choice

void Interpretation::caseCliquee(int i) {
    // Guards against re-entry while this handler unchecks other boxes.
    if (ClicEnCours) return;
    // Any change of study makes the shown text stale. Printing and export wait for the next Ok,
    // and the hint shows.
    CmdPrint->setEnabled(false);
    CmdWordPad->setEnabled(false);
    documentPret(false);
    CliqSurOk->setVisible(true);
    if (ctx.MethodeActive == SecondeMethode) return;  // natal and forecast go together there
    ClicEnCours = true;
    // The three groups exclude each other; boxes of the same group stay as they are.
    for (int j = 0; j < NombreListes; ++j) {
        // EtudesCompatibles decides for each pair; e.g. ticking a forecast box unchecks the natal
        // and comparison boxes.
        if (!EtudesCompatibles(i, j)) AubChk[j]->setChecked(false);
    }
    ClicEnCours = false;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void Interpretation::Ok() {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    if (EstMorale(ctx.Personnes[0])) {
        personneMorale();
        return;
    }
    // Stored in ctx.preferences now, then written out by EcrirePreferencesEtSignaler before the
    // build.
    ctx.preferences.EtudeCourte = ChkResume->isChecked() ? 1 : 0;
    const std::array<bool, NombreListes> etudes = EtudesChoisies();
    bool uneEtude = false;
    for (int i = 0; i < NombreListes; ++i) {
        if (!etudes[static_cast<size_t>(i)]) continue;
        uneEtude = true;
        // Checked for each ticked study, so once the first dialog has given a name the later
        // checks pass; a cancel (ctx.Annule) ends Ok without building.
        if (NomPersonne(0, ctx.Personnes[0]).isEmpty()) {
            ctx.SecondePersonne = false;
            demanderPersonne(false, EtudeNaissance);
            if (ctx.Annule) return;
        }
        // Only the agreement study needs the second person; ctx.SecondePersonne is set for that
        // dialog only.
        if (i == TextesEntente && NomPersonne(0, ctx.Personnes[1]).isEmpty()) {
            ctx.SecondePersonne = true;
            demanderPersonne(true, EtudeUnion);
            ctx.SecondePersonne = false;
            if (ctx.Annule) return;
        }
    }
    // With no study ticked nothing is built and TxtLib keeps its content; the buttons are enabled
    // all the same.
    if (uneEtude) {
        EcrirePreferencesEtSignaler(ctx);
        CreerTexte(ctx, *this);
    }
    CmdPrint->setEnabled(true);
    CmdWordPad->setEnabled(!ctx.dossiers.CheminWord.isEmpty() ||
                           !ctx.dossiers.CheminWordPad.isEmpty());
    documentPret(true);
    CliqSurOk->setVisible(false);
    TxtLib->setFocus();
}

void Interpretation::demanderPersonne(bool seconde, int16_t etude) {
    // Simplified mode and the requested study are set for the person dialog and restored
    // afterwards, whether the file was read or not.
    ctx.ModeSimplifie = true;
    const int16_t etudeAvant = ctx.EtudeDemandee;
    ctx.EtudeDemandee = etude;
    bool lue = false;
    // A file that is chosen and read opens the dialog on that person; otherwise the dialog starts
    // a new person.
    if (OuvrirFichierPersonne(ctx)) {
        const Preferences& p = ctx.preferences;
        const QString chemin = seconde ? CheminSansCasse(p.DossierPersonne2 + p.FichierPersonne2)
                                       : CheminSansCasse(p.DossierPersonne1 + p.FichierPersonne1);
        if (!chemin.isEmpty() && QFileInfo(chemin).isFile()) {
            lue = LireFichierPersonne(chemin, ctx.Personnes[seconde ? 1 : 0], ctx.dialogues);
        }
    }
    ctx.NouvellePersonne = !lue;
    SaisirPersonne(ctx, this);
    ctx.EtudeDemandee = etudeAvant;
    ctx.ModeSimplifie = false;
}

void Interpretation::Quitter() {
    quitterFenetre(false);
    // A callback set by the caller comes first; without one, the parent window is brought back.
    if (montrerFenetreMethode) {
        montrerFenetreMethode();
    } else if (QWidget* w = parentWidget()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void Interpretation::Imprimer() {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    ctx.SortieCourante = SortieImprimante;
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setDocName(NomFichierPersonne(ctx.Personnes[0], 99, QString()));
    // A cancelled printer dialog sets ctx.Annule, and nothing is printed; show() brings the window
    // back after the dialog either way.
    ctx.Annule = !ctx.dialogues.choisirImprimante(imprimante, u"Imprimer"_qs);
    show();
    if (ctx.Annule) return;

    ctx.AbandonDemande = false;
    FrmEsc esc(ctx.AbandonDemande, this);
    // Application-modal, so cancelling is the only thing the user can do during the job.
    esc.setWindowModality(Qt::ApplicationModal);
    // Cancelling aborts the printer job at once; ImpressionInterruptible then adds no more pages.
    esc.surAbandon = [&imprimante] { imprimante.abort(); };
    FrmShape forme(this);
    forme.setWindowTitle(u"Impression du texte..."_qs);
    forme.Avancer(0);
    PlacerFenetresSuivi(*this, forme, esc);
    esc.show();
    forme.show();
    SablierActif sablier(ctx.compteurSablier);

    QString erreur;
    QString erreurLogo;
    {
        // The inner scope ends the surface's life before the progress windows hide and the
        // messages show.
        ImpressionInterruptible surface(imprimante, ctx.AbandonDemande);
        if (!surface.EstPrete()) {
            erreur = u"L'imprimante n'a pas pu être ouverte : rien n'a été imprimé."_qs;
        } else {
            Impression impression(surface);
            // Only the second method prints a logo; an empty base name prints none.
            impression.LogoPage = ctx.MethodeActive == SecondeMethode ? u"CorLogo2"_qs : QString();
            impression.dossierProgramme = ctx.dossiers.DossierProgramme;
            OptionsTexteRiche options;
            options.bandeau = Bandeau::Complet;
            options.marges = {2000, 2500, 1000, 1440};
            options.titre = windowTitle();
            options.NumeroPage = 0;
            // The text in twips, the unit ImprimerTexteRiche works in.
            const auto document = TxtLib->documentTwips();
            ImprimerTexteRiche(impression, *document, options);
            surface.EndDoc();
            erreurLogo = impression.erreurLogo;
            // A job cancelled by the user also ends unfinished but gives no error message.
            if (!surface.FinReussie() && !ctx.AbandonDemande) {
                erreur =
                    u"L'impression n'a pas pu être terminée : le document envoyé à "
                    u"l'imprimante est incomplet."_qs;
            }
        }
    }
    esc.hide();
    forme.hide();
    if (!erreur.isEmpty()) ctx.dialogues.message(erreur, {}, Icone::Erreur);
    // A missing logo is only a warning: the pages were printed.
    if (!erreurLogo.isEmpty()) {
        ctx.dialogues.message(u"Les pages ont été imprimées sans logo : "_qs + erreurLogo + u'.',
                              {}, Icone::Attention);
    }
}

void Interpretation::TraitementTexte() {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    ctx.SortieCourante = SortieExportTexte;
    ctx.Annule = false;
    // The export file name is built from person 0 and put in the data folder, so each export for
    // the same person replaces the last one.
    const QString nom = NomFichierPersonne(ctx.Personnes[0], 1, u".Rtf"_qs);
    const QString chemin = CheminEcritureSansCasse(ctx.dossiers.DossierDonnees + nom);

    QString echec;
    {
        SablierActif sablier(ctx.compteurSablier);
        const QByteArray rtf = TxtLib->rtfSelection();
        const QFileInfo info(chemin);
        // A copy the user made read-only, or one the word processor keeps, is not replaced
        // under it: the user closes that window first.
        if (info.exists() && info.isFile() &&
            (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))) {
            ctx.dialogues.message(MessageDocumentTenu(QFileInfo(chemin).fileName()), {},
                                  Icone::Attention);
            return;
        }
        // A non-empty result is the reason the write failed.
        echec = EcrireFichierEntier(chemin, rtf);
    }
    if (!echec.isEmpty()) {
        ctx.dialogues.message(
            u"Le document « "_qs + chemin + u" » n'a pas pu être écrit : "_qs + echec + u'.', {},
            Icone::Erreur);
        return;
    }

    // CheminWord, when set, is preferred over CheminWordPad; the package named in the message
    // follows the same choice.
    const bool word = !ctx.dossiers.CheminWord.isEmpty();
    const QString programme = word ? ctx.dossiers.CheminWord : ctx.dossiers.CheminWordPad;
    if (programme.isEmpty()) return;
    const QString paquet = word ? u"libreoffice-writer"_qs : u"abiword"_qs;
    const QFileInfo infoProgramme(programme);
    // The program is checked before launch, so a removed one gets a message saying how to install
    // it and where the document is.
    if (!infoProgramme.isFile() || !infoProgramme.isExecutable()) {
        ctx.dialogues.message(u"Le traitement de texte « "_qs + programme +
                                  u" » est introuvable : il n'est plus installé sur cet "
                                  u"ordinateur.\rInstallez le paquet « "_qs +
                                  paquet +
                                  u" » depuis la logithèque de votre distribution (ou par la "
                                  u"commande « sudo apt install "_qs +
                                  paquet +
                                  u" »), puis recommencez.\rLe document a été "
                                  u"enregistré sous "_qs +
                                  chemin + u'.',
                              {}, Icone::Attention);
        return;
    }
    // startDetached lets the program outlive this window; the document path is its only argument.
    if (!QProcess::startDetached(programme, {chemin})) {
        ctx.dialogues.message(u"Le traitement de texte « "_qs + programme +
                                  u" » n'a pas pu être lancé.\rLe document a été enregistré "
                                  u"sous "_qs +
                                  chemin + u" : ouvrez-le depuis votre traitement de texte."_qs,
                              {}, Icone::Attention);
    }
}

// ---------------------------------------------------------------------------------------------
// Menus

void Interpretation::nouvellePersonne(bool seconde) {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    ctx.SecondePersonne = seconde;
    ctx.ModeSimplifie = true;
    const int16_t etudeAvant = ctx.EtudeDemandee;
    // e.g. "Nouveau 2me" asks for a person for EtudeUnion, marked as the second one.
    ctx.EtudeDemandee = seconde ? EtudeUnion : EtudeNaissance;
    ctx.NouvellePersonne = true;
    SaisirPersonne(ctx, this);
    ctx.EtudeDemandee = etudeAvant;
    ctx.ModeSimplifie = false;
    ctx.SecondePersonne = false;
}

void Interpretation::ouvrirPersonne(bool seconde) {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    ctx.SecondePersonne = seconde;
    ctx.ModeSimplifie = true;
    const int16_t etudeAvant = ctx.EtudeDemandee;
    ctx.EtudeDemandee = seconde ? EtudeUnion : EtudeNaissance;
    if (OuvrirFichierPersonne(ctx)) {
        const Preferences& p = ctx.preferences;
        const QString chemin = seconde ? CheminSansCasse(p.DossierPersonne2 + p.FichierPersonne2)
                                       : CheminSansCasse(p.DossierPersonne1 + p.FichierPersonne1);
        const QFileInfo info(chemin);
        // An empty or missing file is not read, but the dialog still opens on the person already
        // in place.
        if (!chemin.isEmpty() && info.isFile() && info.size() > 0) {
            LireFichierPersonne(chemin, ctx.Personnes[seconde ? 1 : 0], ctx.dialogues);
        }
        ctx.NouvellePersonne = false;
        SaisirPersonne(ctx, this);
    }
    ctx.EtudeDemandee = etudeAvant;
    ctx.ModeSimplifie = false;
    ctx.SecondePersonne = false;
}

void Interpretation::Mendat(int k) {
    Person& p = ctx.Personnes[0];
    int jour = p.JourPrevision, mois = p.MoisPrevision, annee = p.AnneePrevision;
    switch (k) {
        case 1:
            ++jour;
            break;
        case 2:
            --jour;
            break;
        case 4:
            ++mois;
            break;
        case 5:
            --mois;
            break;
        case 7:
            ++annee;
            break;
        case 8:
            --annee;
            break;
        default:
            // Separators 3 and 6, and any unknown k, leave the date unchanged.
            return;
    }
    // Through the day number: 31 February is 3 March, day 0 the last day of the month before.
    const DateCalculee d = DateDuNumero(NumeroJour(jour, mois, annee));
    p.JourPrevision = static_cast<int16_t>(d.JourCalcule);
    p.MoisPrevision = static_cast<int16_t>(d.MoisCalcule);
    p.AnneePrevision = static_cast<int16_t>(d.AnneeCalculee);
    // The titles follow the new date; with the second method, the year is checked again against
    // AnneePrevisionPermise.
    MajTitresEtudes();
}

// ---------------------------------------------------------------------------------------------

Interpretation* MontrerInterpretation(Contexte& ctx, QPointer<Interpretation>& fenetre,
                                      QWidget* parent,
                                      const std::function<void(Interpretation&)>& preparer) {
    // `fenetre` is null at first and again once a closed window has been deleted through
    // deleteLater in closeEvent.
    if (fenetre.isNull()) {
        fenetre = new Interpretation(ctx, parent);
        // `preparer` runs before Charger, so what it sets is in place for the first build.
        if (preparer) preparer(*fenetre);
        fenetre->Charger();
        return fenetre.data();
    }
    Interpretation* f = fenetre.data();
    // Read before show(), which would make the window visible.
    const bool cachee = !f->isVisible();
    if (f->isMinimized()) {
        f->showNormal();
    } else {
        f->show();
    }
    f->raise();
    f->activateWindow();
    // A hidden window comes back as if activated, whether or not the system tells it so.
    if (cachee) f->Activer();
    return f;
}

}  // namespace zel
