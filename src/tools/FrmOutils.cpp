/*
 * Builds and runs the tools window: a fixed yellow window with a shortcut menu, an update button
 * and a quit button, sized from twip measures and centred on the screen. Charger reads the command
 * from the arguments, refuses a guest account or an unsupported system, then lays the window out
 * or, for the launcher's update command, runs the update at once and leaves. MettreAJour asks
 * first, shows a progress window that the timer moves and a window that can ask to abandon, then
 * opens the installer's address in the browser. Quitter may start the launcher again, and the ways
 * out lead to terminer, which acts only once and then calls surFin.
 */
#include "tools/FrmOutils.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "services/Administrateur.h"
#include "services/ui/FrmEsc.h"
#include "services/ui/FrmShape.h"
#include "services/ui/MiseEnPage.h"
#include "services/ui/Sablier.h"

namespace zel {

namespace {

// The window's measures, in twips. Its height counts the caption and the borders that the
// desktop draws around our area; the buttons' tops are taken from the top of our area, under
// the menu bar when there is one.
constexpr double LargeurFenetre = 4785;
constexpr double HauteurFenetre = 3300;
constexpr double HauteurCadre = 350;  // caption and borders
// The usable area is the window less its frame: 4785 − 90 = 4695 twips wide and 3300 − 350 = 2950
// twips high, before any menu bar.
constexpr double LargeurCadre = 90;
constexpr double HautCmdMAJ = 1550;
constexpr double HautCmdQui = 2250;
constexpr double LargeurBouton = 3600;
constexpr double HauteurBouton = 495;
constexpr double TailleEmbleme = 960;
constexpr int IntervalleTimer1 = 2500;  // ms
// With a 2500 ms tick, the bar climbs from 2 to 100 in 50 ticks, and the next tick (102) wraps it
// to 0.
constexpr int PasProgression = 2;       // percent of the window's width per tick

double PointsParPouce(const QWidget& w) {
    // A window not yet shown may have no screen of its own, so the primary screen is used; with no
    // screen at all, 96 dots per inch.
    const QScreen* ecran = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return ecran ? ecran->logicalDotsPerInch() : 96.0;
}

// The program's icon (the desktop entries show it too): a bold nine in a ringed disc, drawn on
// 64 units, in the free top of the window.
void DessinerEmbleme(QPainter& p, const QRectF& zone) {
    // The painter's state is saved and restored so the caller's pen, brush and transform are
    // unchanged, and the 0–64 units are scaled onto the zone.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(zone.topLeft());
    p.scale(zone.width() / 64.0, zone.height() / 64.0);
    QLinearGradient fond(0, 2, 0, 62);
    fond.setColorAt(0, QColor(0x3f, 0x51, 0xb5));
    fond.setColorAt(1, QColor(0x1a, 0x23, 0x7e));
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    p.drawEllipse(QPointF(32, 32), 30, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf6, 0xb9, 0x3b), 3.5));
    p.drawEllipse(QPointF(32, 32), 28.25, 28.25);
    // Scales the nine by 1.12 around (32, 32) while moving its x = 31 axis onto 32: the loop's
    // centre (31, 25.5) lands at (32, 24.72).
    p.translate(32, 32);
    p.scale(1.12, 1.12);
    p.translate(-31, -32);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(31, 25.5), 8.75, 8.75);
    // The nine's tail, from the loop's right edge down to its lower left.
    QPainterPath queue(QPointF(39.75, 25.5));
    queue.cubicTo(39.75, 37, 35.5, 44.5, 25, 47.5);
    p.drawPath(queue);
    p.restore();
}

}  // namespace

// The window reaches the desktop only through these functions, so another set given in
// OptionsOutils changes what it opens, starts or checks.
OptionsOutils OptionsOutilsDuSysteme(const QStringList& arguments,
                                     const QString& dossierProgramme) {
    OptionsOutils o;
    o.arguments = arguments;
    o.dossierProgramme = dossierProgramme;
    o.ouvrirAdresse = [](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); };
    // An argument list, never a command line for a shell to read.
    o.demarrerProgramme = [](const QString& programme, const QStringList& args) {
        return QProcess::startDetached(programme, args);
    };
    o.estAdministrateur = [] { return EstAdministrateur(); };
    o.raccourci.bureau = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    o.raccourci.applications =
        QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    return o;
}

FrmOutils::FrmOutils(Dialogues& dialogues, OptionsOutils options, QWidget* parent)
    // Fixed border, no minimise or maximise button.
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialogues_(dialogues),
      options_(std::move(options)) {
    setObjectName(u"FrmOutils"_qs);
    setWindowTitle(TitreOutils + VersionOutils);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(fond);
    setAutoFillBackground(true);

    barreMenus_ = new QMenuBar(this);
    barreMenus_->setObjectName(u"BarreMenus"_qs);
    // The menu bar keeps the desktop's colours, as every menu bar does.
    QPalette menus = barreMenus_->palette();
    menus.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    barreMenus_->setPalette(menus);
    barreMenus_->setAutoFillBackground(true);
    menShortcut_ = barreMenus_->addAction(u"Raccourci"_qs);
    menShortcut_->setObjectName(u"menShortcut"_qs);
    // Hidden until Charger finds the shortcut command.
    menShortcut_->setVisible(false);
    barreMenus_->hide();
    connect(menShortcut_, &QAction::triggered, this, &FrmOutils::placerRaccourci);

    cmdMAJ_ = new QPushButton(this);
    cmdMAJ_->setObjectName(u"CmdMAJ"_qs);
    cmdMAJ_->hide();
    // Moved onto with Tab, it answers Enter itself, as a button with the focus always does.
    cmdMAJ_->setAutoDefault(true);
    connect(cmdMAJ_, &QPushButton::clicked, this, &FrmOutils::MettreAJour);

    cmdQui_ = new QPushButton(u"Quitter"_qs, this);
    cmdQui_->setObjectName(u"CmdQui"_qs);
    // The default button: Enter (unless the other button has the focus) and Esc click it.
    cmdQui_->setDefault(true);
    connect(cmdQui_, &QPushButton::clicked, this, &FrmOutils::Quitter);
    // Tab goes from the quit button to the update button.
    setTabOrder(cmdQui_, cmdMAJ_);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(u"Timer1"_qs);
    timer1_->setInterval(IntervalleTimer1);
    connect(timer1_, &QTimer::timeout, this, &FrmOutils::AvancerProgression);
}

bool FrmOutils::Charger() {
    // Qualified with zel:: because the member of the same name hides the function.
    CommandeOutils = zel::CommandeOutils(options_.arguments);
    // The guest is refused before anything else is looked at; the system after the folder.
    const RefusDemarrage refus =
        RefusAuDemarrage(CommandeOutils, options_.estAdministrateur, options_.systemePrisEnCharge);
    if (refus == RefusDemarrage::CompteInvite) {
        dialogues_.message(MessageRefus(refus), TitreOutils, Icone::Attention);
        terminer();
        return false;
    }
    DossierBase = zel::DossierBase(options_.arguments, options_.dossierProgramme);
    // Unlike the guest check, this one comes after DossierBase is set.
    if (refus == RefusDemarrage::SystemeNonPrisEnCharge) {
        dialogues_.message(MessageRefus(refus), TitreOutils, Icone::Attention);
        terminer();
        return false;
    }
    const bool raccourci = CommandeOutils == CodeRaccourci;
    menShortcut_->setVisible(raccourci);
    // Shown before placer, which adds the menu bar's height only when the bar is visible.
    barreMenus_->setVisible(raccourci);
    placer();
    cmdMAJ_->setText(u"Télécharger la mise à jour."_qs);
    cmdMAJ_->show();
    cmdQui_->setFocus();
    // The update command runs the update without the window being shown; Charger returns false
    // and, unless the update ended the program, Quitter starts the launcher again.
    if (CommandeOutils == CodeMiseAJourLanceur) {
        MettreAJour();
        if (!termine_) Quitter();
        return false;
    }
    // False when something already ended the program.
    return !termine_;
}

void FrmOutils::placer() {
    const double ppp = PointsParPouce(*this);
    auto px = [ppp](double twips) { return PixelsDepuisTwips(twips, ppp); };
    // isVisibleTo, because the window itself is not shown yet while Charger lays it out.
    const int hautMenu = barreMenus_->isVisibleTo(this) ? barreMenus_->sizeHint().height() : 0;
    const int largeur = px(LargeurFenetre - LargeurCadre);
    // The menu bar gets its own height on top of the window's usual one.
    setFixedSize(largeur, px(HauteurFenetre - HauteurCadre) + hautMenu);
    if (hautMenu > 0) barreMenus_->setGeometry(0, 0, largeur, hautMenu);
    const int largeurBouton = px(LargeurBouton);
    // Both buttons share this left edge, centring them in the usable width.
    const int gauche = (largeur - largeurBouton) / 2;
    cmdMAJ_->setGeometry(gauche, hautMenu + px(HautCmdMAJ), largeurBouton, px(HauteurBouton));
    cmdQui_->setGeometry(gauche, hautMenu + px(HautCmdQui), largeurBouton, px(HauteurBouton));

    QSize ecran = options_.ecran;
    QPoint origine;
    // A screen size given in the options is used with an origin of (0, 0); otherwise the screen's
    // available area supplies both.
    if (ecran.isEmpty()) {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s == nullptr) return;
        ecran = s->availableGeometry().size();
        origine = s->availableGeometry().topLeft();
    }
    // Centred by the outer size, frame included, with the menu bar's height added.
    const QSize exterieur(px(LargeurFenetre), px(HauteurFenetre) + hautMenu);
    move(origine + PositionCentree(ecran, exterieur, false));
}

void FrmOutils::MettreAJour() {
    if (dialogues_.question(QuestionMiseAJour(CommandeOutils), TitreQuestionMiseAJour,
                            Boutons::OuiNon) != Reponse::Oui) {
        // Declined: nothing happens and the window stays as it was.
        return;
    }
    bool reussi = false;
    {
        MiseAJourEnCours = true;
        timer1_->start();
        // The block closes before any message so the busy cursor and the progress window are gone
        // by then.
        SablierActif sablier(compteurSablier_);
        // Reset before FrmEsc, which holds a reference to this flag, is shown.
        AbandonDemande = false;
        frmEsc().show();
        FrmShape& progres = frmShape();
        progres.setWindowTitle(TitreTelechargement);
        progression_ = 0;
        progres.Avancer(0);
        progres.show();
        // The browser downloads the installer and the user starts it from there: there is no
        // transfer of ours to stop afterwards.
        reussi = options_.ouvrirAdresse && options_.ouvrirAdresse(AdresseInstallateur());
        progres.hide();
        frmEsc().hide();
    }
    if (reussi) {
        // On success terminer is called directly, so Quitter never runs and the launcher is not
        // started again.
        terminer();
        return;
    }
    dialogues_.message(MessageEchecMiseAJour, TitreOutils, Icone::Attention);
}

void FrmOutils::Quitter() {
    // Already ended: the launcher is not started a second time.
    if (termine_) return;
    if (CommandeOutils == CodeMiseAJourLanceur) {
        const QString lanceur = TrouverLanceur(DossierBase);
        // An empty result means no launcher was found under DossierBase.
        if (lanceur.isEmpty()) {
            dialogues_.message(MessageLanceurIntrouvable(DossierBase), TitreOutils,
                               Icone::Attention);
        } else if (!options_.demarrerProgramme || !options_.demarrerProgramme(lanceur, {})) {
            dialogues_.message(MessageLanceurNonDemarre(lanceur), TitreOutils, Icone::Attention);
        }
    }
    terminer();
}

void FrmOutils::AvancerProgression() {
    // Ticks are ignored outside an update.
    if (!MiseAJourEnCours) return;
    progression_ += PasProgression;
    if (progression_ > 100) progression_ = 0;
    frmShape().Avancer(progression_ / 100.0);
}

void FrmOutils::placerRaccourci() {
    // An empty result means no workshop program was found.
    const QString atelier = TrouverAtelier(DossierBase, options_.dossierProgramme);
    if (atelier.isEmpty()) {
        dialogues_.message(MessageAtelierIntrouvable(DossierBase), TitreOutils, Icone::Attention);
        return;
    }
    const ResultatRaccourci r = PlacerRaccourcis(atelier, options_.raccourci);
    dialogues_.message(r.message, TitreOutils, r.reussi ? Icone::Information : Icone::Attention);
}

void FrmOutils::paintEvent(QPaintEvent* evenement) {
    QWidget::paintEvent(evenement);
    const int taille = PixelsDepuisTwips(TailleEmbleme, PointsParPouce(*this));
    // The free band starts under the menu bar when it is shown, else at the top.
    const int haut = barreMenus_->isVisibleTo(this) ? barreMenus_->geometry().bottom() + 1 : 0;
    const int libre = cmdMAJ_->geometry().top() - haut;
    // When the space above the update button is smaller than the emblem, no emblem is drawn.
    if (libre < taille) return;
    QPainter p(this);
    // Centred across the width and in the free band's height.
    DessinerEmbleme(
        p, QRectF((width() - taille) / 2.0, haut + (libre - taille) / 2.0, taille, taille));
}

void FrmOutils::keyPressEvent(QKeyEvent* evenement) {
    // The keypad flag is dropped, so the keypad's Enter counts as an unmodified Enter.
    const auto touches = evenement->modifiers() & ~Qt::KeypadModifier;
    switch (evenement->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            if (touches == Qt::NoModifier) {
                // Goes through the button so Enter and Esc end as Quitter does, launcher included.
                cmdQui_->click();
                return;
            }
            // With Shift, Ctrl or Alt the key falls through to QWidget.
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(evenement);
}

void FrmOutils::closeEvent(QCloseEvent* evenement) {
    // The window's close box ends the program without going back to the launcher.
    terminer();
    evenement->accept();
}

void FrmOutils::terminer() {
    // Guard: the refusals, a successful update, Quitter and the close box can each reach here.
    if (termine_) return;
    termine_ = true;
    timer1_->stop();
    if (frmShape_) frmShape_->hide();
    if (frmEsc_) frmEsc_->hide();
    hide();
    // surFin, when set, is told after everything is hidden.
    if (surFin) surFin();
}

FrmShape& FrmOutils::frmShape() {
    if (frmShape_ == nullptr) {
        // Built on first use as a child of this window, centred horizontally with its bottom at
        // the window's centre; FrmEsc sits 8 pixels below that centre.
        frmShape_ = new FrmShape(this);
        const QPoint centre = geometry().center();
        frmShape_->move(centre.x() - frmShape_->width() / 2, centre.y() - frmShape_->height());
    }
    return *frmShape_;
}

FrmEsc& FrmOutils::frmEsc() {
    if (frmEsc_ == nullptr) {
        // Given AbandonDemande so it can set the flag that MettreAJour clears.
        frmEsc_ = new FrmEsc(AbandonDemande, this);
        frmEsc_->setWindowTitle(TitreOutils);
        const QPoint centre = geometry().center();
        frmEsc_->move(centre.x() - frmEsc_->width() / 2, centre.y() + 8);
    }
    return *frmEsc_;
}

}  // namespace zel
