/*
 * Shows a course in a main window of five tabs, each a framed read-only rich-text box, with a
 * scroll bar and a "Leçons" menu that choose the lesson. ChargerOnglet fetches the section that
 * the tab and lesson call for from the course's RTF files, passes it through a working file in the
 * local folder and loads it into the box. Tab data remembers the lesson each tab already holds, so
 * a page is not read twice. The constructor builds the widgets, then the menus, then calls
 * charger, which keeps ctx.ChargementEnCours set so that no page loads before the layout exists.
 * Clicks on underlined words show their definitions, and the window's own shortcuts are caught
 * before the main window's.
 */
#include "course/FrmCoursLHV.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "course/FrmGestCry.h"
#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/impression/ImpressionTexte.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "interpretation/texte/Sections.h"
#include "interpretation/ui/BoiteTexteRiche.h"
#include "services/Chemins.h"
#include "services/Encodage1252.h"
#include "services/FichierEntier.h"
#include "services/LignesFichier.h"
#include "services/ui/FrmShape.h"
#include "services/ui/Sablier.h"
#include "surface/SurfacePeintre.h"

namespace zel {

// The card's picture, drawn over the whole box with its proportions kept: a card stretched to
// the width of a wide window would no longer look like itself.
class ImageFicheCours : public QWidget {
  public:
    explicit ImageFicheCours(QWidget* parent) : QWidget(parent) {
        setObjectName(u"PicFiches"_qs);
        // Declaring the widget opaque holds because paintEvent fills its whole rectangle with the
        // window colour before drawing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Only schedules a repaint; the drawing happens in paintEvent.
    void Montrer(const QImage& nouvelle) {
        image = nouvelle;
        update();
    }
    const QImage& Image() const { return image; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (image.isNull() || width() <= 0 || height() <= 0) return;
        // Example: an 800×1200 picture in a 600×600 box is drawn 400×600, starting 100 pixels from
        // the left.
        const QSize taille = image.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect cible(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2),
                          taille);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(cible, image);
    }

  private:
    QImage image;
};

namespace {

const QString kLegende = u"Cours Numérologie LH Vantreau "_qs;
const QString kNomIntro = u"Intro.RTF"_qs;
const QString kNomLecons = u"Lecons.RTF"_qs;
const QString kNomFiches = u"Fiches.RTF"_qs;
const QString kNomExercices = u"Exercices.RTF"_qs;
const QString kNomMots = u"MotsSoulignes.Txt"_qs;

// Sizes of the window's fixed parts, in twips.
constexpr double kLargeurCadLecon = 5200;
// In twips, 1440 to the inch: at 96 dots per inch the 5200 twips of the width come to about 347
// pixels.
constexpr double kHauteurCadLecon = 700;

// The course's text boxes: read only, and telling the window of clicks in them.
class BoiteCours : public BoiteTexteRiche {
  public:
    explicit BoiteCours(QWidget* parent) : BoiteTexteRiche(parent) {
        // Every document of the box is the box's own, from the first: the one QTextEdit makes
        // for itself belongs to its text control, which deletes it when another takes its
        // place, and a box loading its first page must not look at it afterwards.
        setDocument(new QTextDocument(this));
    }
    // Both callbacks start empty and are called only once set; the constructor of the window sets
    // them.
    std::function<void()> surClic;
    std::function<void()> surClicDroit;

  protected:
    // The base handler runs first, so the callback sees the box as it stands after the press; only
    // the right button calls it.
    void mousePressEvent(QMouseEvent* e) override {
        BoiteTexteRiche::mousePressEvent(e);
        if (e->button() == Qt::RightButton && surClicDroit) surClicDroit();
    }
    // Firing on the left button's release lets a click or a drag finish its selection before
    // InfoBulleMot reads where it starts.
    void mouseReleaseEvent(QMouseEvent* e) override {
        BoiteTexteRiche::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && surClic) surClic();
    }
};

// The tab strip's body, under its tabs.
class FondOnglets : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Draws the frame of a tab widget below the bare tab bar, which has its own base turned off,
    // so the two look like one tabbed widget.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
    }
};

QString DeuxChiffres(int n) {
    // Example: 7 gives "07"; a number of three or more digits is left as it is, since nothing is
    // cut.
    return QString::number(n).rightJustified(2, u'0');
}

// Cut or padded with blanks to the 11 characters a key of an RTF text file is compared on.
QString Requete11(const QString& requete) {
    // Example: "LECON 07" has 8 characters and gets three trailing blanks; a longer text is cut to
    // 11.
    return requete.leftJustified(11, u' ', true);
}

bool Souligne(const QTextDocument& document, int position) {
    // The document's last character is the final paragraph separator, so positions from
    // characterCount() - 1 onwards, and any paragraph break, count as not underlined.
    if (position < 0 || position >= document.characterCount() - 1) return false;
    const QChar c = document.characterAt(position);
    if (c == QChar::ParagraphSeparator) return false;
    const QTextBlock bloc = document.findBlock(position);
    // Finds the fragment of the block that holds the position and reads its format; spell-check
    // squiggles do not count as underlining.
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.contains(position)) continue;
        const QTextCharFormat format = f.charFormat();
        const auto style = format.underlineStyle();
        return (style != QTextCharFormat::NoUnderline &&
                style != QTextCharFormat::SpellCheckUnderline) ||
               format.fontUnderline();
    }
    return false;
}

// The first paragraph of a lesson's RTF, which titles it in the "Leçons" menu.
QString TitreDeLecon(const QString& rtf) {
    // The RTF is read into a throw-away document. A text with no line break at all gives an empty
    // title, not the whole text.
    QTextDocument document;
    LireRtf(VersWindows1252(rtf), document);
    const QString texte = document.toPlainText();
    qsizetype fin = -1;
    for (qsizetype k = 0; k < texte.size(); ++k) {
        const QChar c = texte[k];
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            fin = k;
            break;
        }
    }
    return fin < 0 ? QString() : texte.left(fin);
}

}  // namespace

QString DateFichierTexte(const QString& chemin) {
    const QDateTime date = QFileInfo(chemin).lastModified();
    // The day comes first in this format, so the first 10 characters are the date alone; the
    // titles cache compares only those.
    return date.isValid() ? date.toString(u"dd/MM/yyyy HH:mm:ss"_qs) : QString();
}

// ---------------------------------------------------------------------------------------------
// Construction and load

FrmCoursLHV::FrmCoursLHV(Contexte& ctx, QWidget* parent)
    : QMainWindow(parent), ctx(ctx), titreFenetre(kLegende) {
    // OuvrirCours finds an open course by this object name.
    setObjectName(u"FrmCoursLHV"_qs);
    setWindowTitle(titreFenetre);
    // With a parent, the flag keeps the course a separate top-level window instead of a child
    // drawn inside its parent.
    if (parent != nullptr) setWindowFlag(Qt::Window);
    // A std::function, so Suivant checks it is set before calling it.
    bip = [] { QApplication::beep(); };
    // The order matters: charger uses the widgets and the menu actions that the two calls before
    // it create.
    construire();
    creerMenus();
    charger();
}

FrmCoursLHV::~FrmCoursLHV() = default;

int FrmCoursLHV::pixels(double t) const {
    // Falls back to the primary screen, then to 96 dots per inch when no screen is known.
    const QScreen* e = screen() ? screen() : QGuiApplication::primaryScreen();
    return PixelsDepuisTwips(t, e ? e->logicalDotsPerInch() : 96.0);
}

double FrmCoursLHV::twips(int p) const {
    const QScreen* e = screen() ? screen() : QGuiApplication::primaryScreen();
    // Example: 96 pixels at 96 dots per inch give 1440 twips.
    return p * 1440.0 / (e ? e->logicalDotsPerInch() : 96.0);
}

void FrmCoursLHV::construire() {
    zone = new QWidget(this);
    zone->setObjectName(u"ZoneCours"_qs);
    setCentralWidget(zone);
    // Every resize of the central area comes through eventFilter, which lays the window out again.
    zone->installEventFilter(this);

    fondOnglets = new FondOnglets(zone);
    tabCours = new QTabBar(zone);
    tabCours->setObjectName(u"TabCours"_qs);
    tabCours->setDrawBase(false);
    tabCours->setExpanding(false);
    // Tab index k is onglet number k + 1. Each tab's data starts empty and reads as lesson 0, so
    // its first visit always loads.
    for (const QString& t :
         {u"LHVantreau"_qs, u"Cours"_qs, u"Fiches"_qs, u"Exercices"_qs, u"Corrigés"_qs}) {
        tabCours->addTab(t);
    }

    cadNumFiche = new QGroupBox(zone);
    cadNumFiche->setObjectName(u"CadNumFiche"_qs);
    auto* fiches = new QHBoxLayout(cadNumFiche);
    fiches->setContentsMargins(pixels(120), pixels(30), pixels(120), pixels(30));
    // The three buttons share one parent, so Qt's auto-exclusivity for radio buttons keeps just
    // one checked.
    for (int k = 0; k < 3; ++k) {
        chkFiche[k] = new QRadioButton(u"Fiche n°"_qs + QString::number(k + 1), cadNumFiche);
        chkFiche[k]->setObjectName(u"ChkFiche_"_qs + QString::number(k));
        fiches->addWidget(chkFiche[k]);
        // clicked is emitted only for the user's click, not for setChecked, so the code that
        // checks a button itself does not reload the card twice.
        connect(chkFiche[k], &QRadioButton::clicked, this, [this] {
            if (!ctx.ChargementEnCours && OngletCourant() == OngletFiches) ChargerOnglet();
        });
    }
    fiches->addSpacing(pixels(200));
    cadNumFiche->hide();

    for (int i = 1; i <= NombreOnglets; ++i) {
        auto* cadre = new QGroupBox(zone);
        cadre->setObjectName(u"CadCours_"_qs + QString::number(i));
        cadre->hide();
        auto* boite = new BoiteCours(cadre);
        boite->setObjectName(u"TxtCours_"_qs + QString::number(i));
        boite->setReadOnly(true);
        boite->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Each box passes its own tab number to InfoBulleMot.
        boite->surClic = [this, i] { InfoBulleMot(i); };
        // A right click shows the box's selected text as the title of the lesson chooser's frame.
        boite->surClicDroit = [this, boite] {
            cadLecon->setTitle(boite->textCursor().selectedText());
        };
        // The boxes' keys also go through eventFilter, so the window's shortcuts win over the
        // boxes' own.
        boite->installEventFilter(this);
        cadCours[i - 1] = cadre;
        txtCours[i - 1] = boite;
    }
    // The picture lives inside the cards frame and is placed by PlacerTexteFiche.
    picFiches = new ImageFicheCours(cadCours[OngletFiches - 1]);
    picFiches->hide();

    cadLecon = new QGroupBox(zone);
    cadLecon->setObjectName(u"CadLecon"_qs);
    auto* lecon = new QHBoxLayout(cadLecon);
    lecon->setContentsMargins(pixels(120), pixels(60), pixels(120), pixels(60));
    libLecon = new QLabel(u"Leçon suivante : "_qs, cadLecon);
    libLecon->setObjectName(u"LibLecon"_qs);
    hScrLecon = new QScrollBar(Qt::Horizontal, cadLecon);
    hScrLecon->setObjectName(u"HScrLecon"_qs);
    hScrLecon->setRange(1, NombreLecons);
    hScrLecon->setPageStep(1);
    hScrLecon->setValue(1);
    // A lesson is loaded when the thumb is let go, not at each lesson it passes.
    hScrLecon->setTracking(false);
    libNumLecon = new QLabel(u"1 / 17"_qs, cadLecon);
    libNumLecon->setObjectName(u"LibNumLecon"_qs);
    // The label is sized for the widest text it shows, so the scroll bar beside it does not jump
    // as the number changes.
    libNumLecon->setMinimumWidth(libNumLecon->fontMetrics().horizontalAdvance(u"17 / 17 "_qs));
    libNumLecon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lecon->addWidget(libLecon);
    lecon->addWidget(hScrLecon, 1);
    lecon->addWidget(libNumLecon);
    cadLecon->setFixedSize(pixels(kLargeurCadLecon), pixels(kHauteurCadLecon));
    // With tracking off, valueChanged comes only when the thumb is let go, on a click of the bar
    // or on setValue; during charger it is ignored because ctx.ChargementEnCours is set.
    connect(hScrLecon, &QScrollBar::valueChanged, this, [this] { ChargerOnglet(); });
    // While dragging, only the label follows the thumb; the page waits for the release.
    connect(hScrLecon, &QScrollBar::sliderMoved, this,
            [this](int n) { libNumLecon->setText(QString::number(n) + u" / 17"_qs); });

    zone->setMinimumSize(pixels(kLargeurCadLecon + 500), pixels(3000));
}

void FrmCoursLHV::creerMenus() {
    QMenuBar* barre = menuBar();
    auto menu = [&](const QString& nom, const QString& legende) {
        QMenu* m = barre->addMenu(legende);
        m->setObjectName(nom);
        m->menuAction()->setObjectName(nom);
        return m;
    };
    auto entree = [&](QMenu* m, const QString& nom, const QString& legende,
                      const QKeySequence& raccourci, void (FrmCoursLHV::*commande)()) {
        QAction* a = m->addAction(legende);
        a->setObjectName(nom);
        if (!raccourci.isEmpty()) {
            a->setShortcut(raccourci);
            actionsRaccourcis.append(a);
        }
        // Calls the member function chosen for this entry on this window.
        connect(a, &QAction::triggered, this, [this, commande] { (this->*commande)(); });
        return a;
    };

    QMenu* menF = menu(u"MenF"_qs, u"&Fichiers"_qs);
    entree(menF, u"MenFic_1"_qs, u"&Imprimer"_qs, Qt::CTRL | Qt::Key_P, &FrmCoursLHV::Imprimer);
    // Quitter is built by hand because it goes to QWidget::close, not to a member of this class;
    // its shortcut is still listed.
    QAction* quitter = menF->addAction(u"&Quitter"_qs);
    quitter->setObjectName(u"MenFic_2"_qs);
    quitter->setShortcut(Qt::CTRL | Qt::Key_Q);
    actionsRaccourcis.append(quitter);
    connect(quitter, &QAction::triggered, this, &QWidget::close);
    // The enciphering entry starts hidden; charger shows it according to ctx.MenuCrypter.
    menCry = entree(menF, u"MenCry"_qs, u"Crypter"_qs, {}, &FrmCoursLHV::ChiffrerFichiers);
    menCry->setVisible(false);

    QMenu* menE = menu(u"MenE"_qs, u"&Edition"_qs);
    entree(menE, u"MenEdi_1"_qs, u"&Copier"_qs, Qt::CTRL | Qt::Key_C, &FrmCoursLHV::Copier);
    entree(menE, u"MenEdi_2"_qs, u"&Rechercher"_qs, Qt::CTRL | Qt::Key_F, &FrmCoursLHV::Rechercher);
    entree(menE, u"MenEdi_3"_qs, u"&Suivant"_qs, Qt::Key_F3, &FrmCoursLHV::Suivant);

    menL = menu(u"MenL"_qs, u"&Leçons"_qs);
    for (int k = 1; k <= NombreLecons; ++k) {
        QAction* a = menL->addAction(u"Leçon n°"_qs + QString::number(k));
        a->setObjectName(u"MenLec_"_qs + QString::number(k));
        connect(a, &QAction::triggered, this, [this, k] { choisirLecon(k); });
        menLec[k - 1] = a;
    }
}

QString FrmCoursLHV::fichierLecons() const {
    // Prefers the .Ryy name and falls back to .Rtf; a path naming a folder counts as no file, and
    // the result is empty when neither name is found.
    const QString dossier = AjouterBarre(ctx.dossiers.DossierProgramme);
    QString chemin = CheminSansCasse(dossier + u"Lecons.Ryy"_qs, &ctx.sections.listes());
    if (chemin.isEmpty() || QFileInfo(chemin).isDir()) {
        chemin = CheminSansCasse(dossier + u"Lecons.Rtf"_qs, &ctx.sections.listes());
    }
    return chemin.isEmpty() || QFileInfo(chemin).isDir() ? QString() : chemin;
}

void FrmCoursLHV::charger() {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    // 95 % of the screen's width and 90 % of its height, a little above its middle; then the
    // whole screen.
    if (const QScreen* e = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect ecran = e->availableGeometry();
        const int largeur = static_cast<int>(ecran.width() * 0.95);
        const int hauteur = static_cast<int>(ecran.height() * 0.9);
        // Example: on an available area of 1920×1040, the window is 1824×936, 48 pixels from the
        // left and 36 pixels from the top (0.35 of the 104 spare pixels).
        setGeometry(ecran.left() + (ecran.width() - largeur) / 2,
                    ecran.top() + static_cast<int>((ecran.height() - hauteur) * 0.35), largeur,
                    hauteur);
    }
    menCry->setVisible(ctx.MenuCrypter);
    // While set, ChargerOnglet returns at once, so setting the scroll bar, the card button and the
    // tab loads no page until the last step of this method.
    ctx.ChargementEnCours = true;

    // The files the course is made of: one that is missing leaves its pages empty, which the
    // student is told once rather than left to wonder.
    const QString dossier = AjouterBarre(ctx.dossiers.DossierProgramme);
    const auto existe = [&](const QString& nom) { return FichierExisteSansCasse(dossier + nom); };
    const auto existeOuJumeau = [&](const QString& nom) {
        // Example: "Lecons.RTF" loses its last four characters and becomes "Lecons.Ryy".
        return existe(nom) || existe(nom.left(nom.size() - 4) + u".Ryy"_qs);
    };
    QStringList absents;
    if (!existe(kNomIntro)) absents << u"« Intro.RTF » (la présentation)"_qs;
    if (!existeOuJumeau(kNomLecons)) absents << u"« Lecons.Rtf » (les leçons)"_qs;
    if (!existeOuJumeau(kNomFiches)) absents << u"« Fiches.Rtf » (les fiches)"_qs;
    if (!existeOuJumeau(kNomExercices)) {
        absents << u"« Exercices.Rtf » (les exercices et leurs corrigés)"_qs;
    }
    if (!existe(kNomMots))
        absents << u"« MotsSoulignes.Txt » (les définitions des mots soulignés)"_qs;
    if (!absents.isEmpty()) {
        ctx.dialogues.message(
            u"Des fichiers du cours sont introuvables dans le dossier du programme « "_qs +
                dossier + u" » :\n- "_qs + absents.join(u"\n- "_qs) +
                u"\nLes pages qui en viennent resteront vides."_qs,
            titreFenetre, Icone::Attention);
    }

    // preparerTitres either leaves a valid cache in place or rebuilds it; lireTitres then fills
    // the menu from memory or from the cache.
    preparerTitres(fichierLecons());
    lireTitres();

    // A reference, so a stored lesson outside 1..NombreLecons is put back to 1 in the preferences
    // too.
    int16_t& n = ctx.preferences.PositionLecon;
    if (n < 1 || n > NombreLecons) n = 1;
    hScrLecon->setValue(n);
    libNumLecon->setText(QString::number(n) + u" / 17"_qs);
    chkFiche[0]->setChecked(true);
    // A previous tab of 0 means that no frame is shown yet, so changerOnglet hides none; its own
    // page load is held back by the flag.
    ongletPrecedent = 0;
    changerOnglet();
    connect(tabCours, &QTabBar::currentChanged, this, [this] { changerOnglet(); });
    ctx.ChargementEnCours = false;
    // ReSize does nothing until construit is set; it runs before the page loads, so the frames
    // have sizes when the card's text and picture are placed.
    construit = true;
    ReSize();
    ChargerOnglet();
}

// ---------------------------------------------------------------------------------------------
// The "Leçons" menu and its titles cache

void FrmCoursLHV::preparerTitres(const QString& lecons) {
    titresLecons.clear();
    // With no lessons file, no titles are kept and the menu shows bare lesson numbers.
    if (lecons.isEmpty()) return;
    const QString date = DateFichierTexte(lecons);
    const QString local = AjouterBarre(ctx.dossiers.DossierLocal);
    const QString cache = CheminSansCasse(local + NomTitresLecons);
    QStringList lignes;
    // The cache is reused when its first line starts with the same day as the lessons file; a
    // change later the same day is not noticed. titresLecons then stays empty, and lireTitres
    // reads the cache.
    if (!cache.isEmpty() && LireLignes1252(cache, lignes) && !lignes.isEmpty() &&
        lignes[0].left(10) == date.left(10)) {
        return;
    }
    reconstruireTitres(lecons, date);
}

bool FrmCoursLHV::reconstruireTitres(const QString& lecons, const QString& date) {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    FrmShape progression(this);
    progression.setWindowTitle(u"1re initialisation du menu Leçon"_qs);
    progression.Avancer(0);
    progression.Texte(QString());
    progression.show();
    // The first line of the cache is the date of the lessons file, and one title per lesson
    // follows it.
    QStringList lignes{date};
    const OptionsSection options{
        .avecEntete = true, .avecFin = true, .verificationTextes = ctx.ModeVerificationTextes};
    QString erreurLecture;
    for (int i = 1; i <= NombreLecons; ++i) {
        progression.Avancer(static_cast<double>(i) / NombreLecons);
        // Example: for lesson 5 of 17, the text reads 29%.
        progression.Texte(QString::number(std::lround(i * 100.0 / NombreLecons)) + u'%');
        // Repaints the progress window without letting the user act during the rebuild.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const ResultatSection r =
            ExtraireSectionDetaillee(ctx.sections, ctx.dossiers.DossierProgramme, lecons,
                                     u"LECON "_qs + DeuxChiffres(i), options);
        // Only the last read error is kept, and it is reported once after the loop.
        if (!r.erreur.isEmpty()) erreurLecture = r.erreur;
        lignes << TitreDeLecon(r.texte);
    }
    progression.Texte(u"100"_qs);
    progression.Avancer(1);
    progression.hide();
    if (!erreurLecture.isEmpty()) {
        signalerUneFois(u"Le fichier des leçons « "_qs + lecons + u" » n'a pas pu être lu : "_qs +
                        erreurLecture + u'.');
    }

    // On a failed write, these titles stay in memory for the menu; on success they are cleared, so
    // lireTitres reads them back from the cache.
    titresLecons = lignes.mid(1);
    QByteArray octets;
    // Each line is written in Windows-1252 and ends with CR LF.
    for (const QString& l : lignes) octets += VersWindows1252(l) + "\r\n";
    const QString chemin =
        CheminEcritureSansCasse(AjouterBarre(ctx.dossiers.DossierLocal) + NomTitresLecons);
    if (const QString raison = EcrireFichierEntier(chemin, octets); !raison.isEmpty()) {
        // The menu still shows the titles just read; the next opening reads them again.
        ctx.dialogues.message(u"Les titres des leçons n'ont pas pu être gardés dans « "_qs +
                                  chemin + u" » : "_qs + raison +
                                  u". Ils seront relus à la prochaine ouverture du cours."_qs,
                              titreFenetre, Icone::Attention);
        return false;
    }
    titresLecons.clear();
    return true;
}

void FrmCoursLHV::lireTitres() {
    // Titles are read from the cache only when none are in memory and a lessons file exists; the
    // date line is skipped.
    if (titresLecons.isEmpty() && !fichierLecons().isEmpty()) {
        const QString cache =
            CheminSansCasse(AjouterBarre(ctx.dossiers.DossierLocal) + NomTitresLecons);
        QStringList lignes;
        if (!cache.isEmpty() && LireLignes1252(cache, lignes)) titresLecons = lignes.mid(1);
    }
    for (int i = 1; i <= NombreLecons; ++i) {
        QString legende = u"Leçon n°"_qs + QString::number(i);
        const QString titre = i <= titresLecons.size() ? titresLecons[i - 1].trimmed() : QString();
        if (!titre.isEmpty()) {
            // A lone '&' would make the next letter a menu accelerator, so it is doubled.
            legende += u" : "_qs + QString(titre).replace(u'&', u"&&"_qs);
        }
        menLec[i - 1]->setText(legende);
        menLec[i - 1]->setVisible(true);
    }
}

void FrmCoursLHV::choisirLecon(int k) {
    // On the presentation tab a lesson choice does nothing; changerOnglet also disables the whole
    // menu there.
    if (OngletCourant() == OngletPresentation) return;
    hScrLecon->setValue(k);
}

// ---------------------------------------------------------------------------------------------
// Tabs and pages

int FrmCoursLHV::OngletCourant() const {
    return tabCours->currentIndex() + 1;
}

void FrmCoursLHV::changerOnglet() {
    const int i = OngletCourant();
    if (i == ongletPrecedent) return;
    // Saves the lesson position before switching.
    ctx.preferences.PositionLecon = static_cast<int16_t>(hScrLecon->value());
    if (ongletPrecedent != 0) CadCours(ongletPrecedent)->hide();
    cadNumFiche->setVisible(i == OngletFiches);
    CadCours(i)->show();
    // Stacking order: the tab's frame, then the card chooser, then the lesson chooser on top.
    CadCours(i)->raise();
    cadNumFiche->raise();
    cadLecon->setVisible(i != OngletPresentation);
    cadLecon->raise();
    menL->menuAction()->setEnabled(i != OngletPresentation);
    ChargerOnglet();
    ongletPrecedent = static_cast<int16_t>(i);
}

QString FrmCoursLHV::titrePage(int i, int n, int fiche) const {
    const QString lecon = u"de la leçon n° "_qs + QString::number(n);
    switch (i) {
        case OngletPresentation:
            return u"Présentation"_qs;
        case OngletCoursLecon:
            return u"Cours de la leçon n° "_qs + QString::number(n);
        case OngletFiches:
            return u"Fiche "_qs + QString::number(fiche) + u' ' + lecon;
        case OngletExercices:
            return u"Exercices "_qs + lecon;
        default:
            // Every other onglet number gets the corrections' title.
            return u"Corrigés des Exercices "_qs + lecon;
    }
}

void FrmCoursLHV::ChargerOnglet() {
    if (ctx.ChargementEnCours) return;
    const int n = hScrLecon->value();
    ctx.preferences.PositionLecon = static_cast<int16_t>(n);
    const int i = OngletCourant();
    libNumLecon->setText(QString::number(n) + u" / 17"_qs);
    // The tab's data holds the lesson number last loaded there, written as "07"; t == n means that
    // the page is already in the box.
    const int t = tabCours->tabData(i - 1).toString().toInt();
    const QString nn = DeuxChiffres(n);
    int fiche = 0;

    switch (i) {
        case OngletPresentation:
            // The presentation loads once, while its box is still empty.
            if (!TxtCours(1)->document()->isEmpty()) return;
            break;
        case OngletFiches: {
            if (t == n) {
                fiche = 1;
                for (int k = 0; k < 3; ++k) {
                    if (chkFiche[k]->isChecked()) fiche = k + 1;
                }
            } else {
                // Going forward starts the lesson at its first card, going back at its last.
                fiche = n > t ? 1 : 3;
                const bool avant = ctx.ChargementEnCours;
                ctx.ChargementEnCours = true;
                chkFiche[fiche - 1]->setChecked(true);
                ctx.ChargementEnCours = avant;
            }
            // Returns only when the same lesson and the same card are already shown.
            if (t == n && fiche == ficheAffichee) return;
            ficheAffichee = static_cast<int16_t>(fiche);
            chargerSection(OngletFiches, kNomFiches,
                           u"FICHE "_qs + nn + u'-' + QString::number(fiche));
            // Card pictures are numbered through the whole course. Example: lesson 4, card 2 gives
            // (4 - 1) × 3 + 2 = 11, so "FICHE 11".
            SetOldPicture(u"FICHE "_qs + DeuxChiffres((n - 1) * 3 + fiche));
            montrerImage();
            break;
        }
        default:
            if (t == n) return;
            break;
    }

    // Recorded before the load, so the same lesson is not fetched again even when its read failed.
    tabCours->setTabData(i - 1, nn);
    CadCours(i)->setTitle(DebutTitreCours + titrePage(i, n, fiche));
    switch (i) {
        case OngletPresentation:
            chargerPresentation();
            break;
        case OngletCoursLecon:
            chargerSection(i, kNomLecons, Requete11(u"LECON "_qs + nn));
            break;
        case OngletExercices:
            chargerSection(i, kNomExercices, Requete11(u"QUESTION "_qs + nn));
            break;
        case OngletCorriges:
            chargerSection(i, kNomExercices, Requete11(u"REPONSE "_qs + nn));
            break;
        default:
            break;
    }
}

void FrmCoursLHV::chargerSection(int i, const QString& fichier, const QString& requete) {
    const OptionsSection options{
        .avecEntete = true, .avecFin = true, .verificationTextes = ctx.ModeVerificationTextes};
    const ResultatSection r = ExtraireSectionDetaillee(ctx.sections, ctx.dossiers.DossierProgramme,
                                                       fichier, requete, options);
    if (!r.erreur.isEmpty()) {
        // Names the file actually read when the result gives one, else the requested name.
        signalerUneFois(u"Le fichier « "_qs + (r.fichierLu.isEmpty() ? fichier : r.fichierLu) +
                        u" » n'a pas pu être lu : "_qs + r.erreur + u'.');
    }
    const QByteArray octets = OctetsDocument(r.texte);
    BoiteTexteRiche* boite = TxtCours(i);
    // The section goes through a working file in the local folder; when writing or reloading it
    // fails, the bytes are loaded straight into the box.
    const QString raison = EcrireDocumentTemporaire(ctx.dossiers.DossierLocal, octets);
    QString erreur;
    const QString temp = AjouterBarre(ctx.dossiers.DossierLocal) + NomDocumentTemporaire.toString();
    if (raison.isEmpty() && boite->chargerFichier(temp, &erreur)) return;
    // The page is shown all the same, from what was read.
    signalerUneFois(u"Le fichier de travail « "_qs + temp + u" » n'a pas pu être "_qs +
                    (raison.isEmpty() ? u"relu : "_qs + erreur : u"écrit : "_qs + raison) + u'.');
    boite->chargerRtf(octets);
}

void FrmCoursLHV::chargerPresentation() {
    // The presentation is the whole Intro file, loaded from its own path rather than as a section.
    const QString chemin = CheminSansCasse(AjouterBarre(ctx.dossiers.DossierProgramme) + kNomIntro,
                                           &ctx.sections.listes());
    if (chemin.isEmpty()) return;  // told at load
    QString erreur;
    if (!TxtCours(OngletPresentation)->chargerFichier(chemin, &erreur)) {
        signalerUneFois(u"La présentation du cours « "_qs + chemin +
                        u" » n'a pas pu être lue : "_qs + erreur + u'.');
    }
}

void FrmCoursLHV::signalerUneFois(const QString& texte) {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    // Keyed on the full text, so a given message appears once in this window's lifetime.
    if (dejaSignales.contains(texte)) return;
    dejaSignales.insert(texte);
    ctx.dialogues.message(texte, titreFenetre, Icone::Attention);
}

// ---------------------------------------------------------------------------------------------
// Card pictures

void FrmCoursLHV::SetOldPicture(const QString& nom) {
    // When no picture is found, imageFiche stays empty and the card is shown without one.
    imageFiche.clear();
    if (nom.isEmpty()) return;
    const QString programme = AjouterBarre(ctx.dossiers.DossierProgramme);
    ListesDossiers& listes = ctx.sections.listes();
    const QString fiches = CheminSansCasse(programme + u"Fiches"_qs, &listes);
    QString dossier;
    QString extension;
    // With no "Fiches" folder, the pictures are looked for in the program folder as .Bmp.
    if (fiches.isEmpty() || !QFileInfo(fiches).isDir()) {
        dossier = programme;
        extension = u".Bmp"_qs;
    } else {
        // Every card of the folder has the same extension: it is taken from the first picture
        // listed, so that a stray note or index file beside them does not hide them all.
        dossier = AjouterBarre(fiches);
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QString& f : listes.noms(dossier)) {
            const qsizetype point = f.indexOf(u'.');
            if (point < 0 || QFileInfo(dossier + f).isDir()) continue;
            // The extension is lowered and compared with the formats QImageReader can read, which
            // come lower case.
            if (!formats.contains(QFileInfo(f).suffix().toLower().toLatin1())) continue;
            // The extension runs from the name's first dot to its end.
            extension = f.mid(point);
            break;
        }
    }
    const QString chemin = CheminSansCasse(dossier + nom + extension, &listes);
    // Only a regular file is kept.
    if (!chemin.isEmpty() && QFileInfo(chemin).isFile()) imageFiche = chemin;
}

void FrmCoursLHV::montrerImage() {
    QImage image;
    if (!imageFiche.isEmpty()) {
        SablierActif sablier(ctx.compteurSablier);
        QImageReader lecteur(imageFiche);
        image = lecteur.read();
        // A picture that cannot be read is reported once and dropped, so the layout and printing
        // leave it out.
        if (image.isNull()) {
            signalerUneFois(u"L'image de la fiche « "_qs + imageFiche +
                            u" » n'a pas pu être lue : "_qs + lecteur.errorString() +
                            u". La fiche est montrée sans son image."_qs);
            imageFiche.clear();
        }
    }
    // Kept so that a resize knows whether there is a picture to repaint.
    imageAffichee = image;
    picFiches->Montrer(image);
    // Whether there is a picture changes where the card's text goes, so the layout is done again.
    PlacerTexteFiche(OngletFiches);
}

// ---------------------------------------------------------------------------------------------
// Layout

void FrmCoursLHV::PlacerTexteFiche(int i) {
    QGroupBox* cadre = CadCours(i);
    BoiteTexteRiche* boite = TxtCours(i);
    const int largeur = cadre->width();
    const int hauteur = cadre->height();
    bool montrerTexte = true;
    bool image = false;
    if (i == OngletFiches) {
        // On the cards tab, a text made only of blanks is hidden.
        montrerTexte = !boite->document()->toPlainText().trimmed().isEmpty();
        image = !imageFiche.isEmpty();
        picFiches->setVisible(image);
        if (image) {
            picFiches->setGeometry(pixels(90), picFiches->y(), largeur - pixels(180),
                                   picFiches->height());
        }
    }
    boite->setVisible(montrerTexte);
    // The frame's own border is kept clear below the box.
    const int bas = pixels(90);
    if (montrerTexte) {
        int haut = pixels(500);
        int hauteurBoite = hauteur - pixels(500) - bas;
        if (image) {
            // The picture takes 65 % of the frame's height, starting 500 twips down; the text
            // follows 80 twips below it, with at least 800 twips of height even if that runs past
            // the frame.
            const int hauteurImage = static_cast<int>(hauteur * 0.65);
            picFiches->setGeometry(pixels(90), pixels(500), largeur - pixels(180), hauteurImage);
            haut = picFiches->geometry().bottom() + 1 + pixels(80);
            hauteurBoite = hauteur - haut - pixels(80);
        }
        boite->setGeometry(pixels(90), haut, largeur - pixels(180),
                           std::max(hauteurBoite, pixels(800)));
    } else if (image) {
        // With a picture and no text, the picture fills the frame from 500 twips down to 80 twips
        // above its bottom.
        picFiches->setGeometry(pixels(90), pixels(500), largeur - pixels(180),
                               hauteur - pixels(580));
    }
}

void FrmCoursLHV::ReSize() {
    // Nothing to place before charger ends or while the window is minimized.
    if (isMinimized() || !construit) return;
    // Inside the window's client area (below its menu bar): the tab strip with an even margin.
    const int marge = pixels(90);
    const QRect onglets(marge, marge, zone->width() - 2 * marge, zone->height() - 2 * marge);
    const int hauteurTabs = tabCours->sizeHint().height();
    tabCours->setGeometry(onglets.left(), onglets.top(), onglets.width(), hauteurTabs);
    const int basTabs = onglets.top() + hauteurTabs;
    // The background starts one pixel above the tabs' bottom, so its frame meets them, and runs to
    // the strip's bottom.
    fondOnglets->setGeometry(onglets.left(), basTabs - 1, onglets.width(),
                             onglets.bottom() + 1 - basTabs + 1);

    // The lesson chooser sits 100 twips in from the strip's right edge; its height is placed after
    // the frames.
    cadLecon->move(onglets.right() + 1 - cadLecon->width() - pixels(100), cadLecon->y());
    cadNumFiche->adjustSize();
    // At least 450 twips from the top, and at least 60 twips below the tabs.
    const int hautNumFiche = std::max(pixels(450), basTabs + pixels(60));
    cadNumFiche->move(pixels(170), hautNumFiche);

    const int hautCadres = std::max(pixels(500), basTabs + pixels(60));
    const int largeurCadres = onglets.width() - pixels(170);
    for (int i = 1; i <= NombreOnglets; ++i) {
        // The cards frame begins under the card chooser; the other frames share one top.
        const int haut = i == OngletFiches ? cadNumFiche->geometry().bottom() + 1 : hautCadres;
        // The frames end where the lesson chooser starts, 90 twips above the strip's bottom.
        const int bas = onglets.bottom() + 1 - pixels(90) - cadLecon->height();
        // A window too small for the chooser gets frames of height 0, never a negative height.
        CadCours(i)->setGeometry(pixels(170), haut, largeurCadres, std::max(bas - haut, 0));
        PlacerTexteFiche(i);
    }
    // The lesson chooser goes right under the lesson frame; all the frames end on the same line.
    cadLecon->move(cadLecon->x(), CadCours(OngletCoursLecon)->geometry().bottom() + 1);
}

// ---------------------------------------------------------------------------------------------
// Definitions of the underlined words

int32_t FrmCoursLHV::FinSoulignement(int i, int pas) {
    BoiteTexteRiche* boite = TxtCours(i);
    const QTextDocument& document = *boite->document();
    const int fin = document.characterCount() - 1;
    // Selects the one character at p (nothing past the end) and gives it.
    const auto choisir = [&](int p) {
        QTextCursor c(boite->document());
        const int debut = std::clamp(p, 0, fin);
        c.setPosition(debut);
        c.setPosition(std::min(debut + 1, fin), QTextCursor::KeepAnchor);
        boite->setTextCursor(c);
        return c.selectedText();
    };
    int p = boite->textCursor().selectionStart();
    QString choisi = choisir(p);
    bool souligne = Souligne(document, p);
    int32_t resultat = -1;
    // The walk stops at the start of the document as well as at the first character that is not
    // underlined.
    while (!choisi.isEmpty() && souligne && p > 0) {
        p = boite->textCursor().selectionStart() + pas;
        choisi = choisir(p);
        souligne = !choisi.isEmpty() && Souligne(document, p);
        if (souligne) resultat = p;
    }
    return resultat;
}

// Finds the underlined run around the click: its end going forward, then, from the clicked
// position again, its start going back. The run is selected, one punctuation character is trimmed
// from each end, and the word is looked up as a key of the words file. The definition's lines are
// joined by " / " and shown as a tooltip at the mouse. When no run is found, the cursor as it was
// before the click is put back.
void FrmCoursLHV::InfoBulleMot(int i) {
    BoiteTexteRiche* boite = TxtCours(i);
    const QTextCursor avant = boite->textCursor();
    const int s0 = avant.selectionStart();
    const int c = FinSoulignement(i, 1);
    bool trouve = false;
    if (c > 0) {
        QTextCursor retour(boite->document());
        retour.setPosition(s0);
        boite->setTextCursor(retour);
        const int e = FinSoulignement(i, -1);
        // Both ends must have been found, with the start before the end.
        if (e > 0 && e < c) {
            QTextCursor mot(boite->document());
            mot.setPosition(e);
            mot.setPosition(c + 1, QTextCursor::KeepAnchor);
            boite->setTextCursor(mot);
            QString w = mot.selectedText();
            if (!w.isEmpty() && u". ;-_:/\\)()[]{}"_qs.contains(w.front())) w.remove(0, 1);
            if (!w.isEmpty() && u". ;-_:/_\\()[]{}"_qs.contains(w.back())) w.chop(1);
            QString definition =
                ExtraireSection(ctx.sections, ctx.dossiers.DossierProgramme, kNomMots, w);
            definition.replace(u"\r\n"_qs, u"\n"_qs);
            if (definition.endsWith(u'\n')) definition.chop(1);
            definition.replace(u'\n', u" / "_qs);
            boite->setToolTip(definition);
            if (!definition.isEmpty() && boite->isVisible()) {
                QToolTip::showText(QCursor::pos(), definition, boite);
            }
            trouve = true;
        }
    }
    if (!trouve) boite->setTextCursor(avant);
}

// ---------------------------------------------------------------------------------------------
// Edition

void FrmCoursLHV::Copier() {
    BoiteTexteRiche* boite = TxtCours(OngletCourant());
    const QTextCursor avant = boite->textCursor();
    // Clearing first means that a failed copy leaves nothing old to paste.
    QApplication::clipboard()->clear();
    // With no selection the whole text is copied; the earlier cursor is then restored, so the
    // select-all is not left on screen.
    if (!avant.hasSelection()) boite->selectAll();
    boite->copy();
    boite->setTextCursor(avant);
}

void FrmCoursLHV::Rechercher() {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    BoiteTexteRiche* boite = TxtCours(OngletCourant());
    const QTextCursor avant = boite->textCursor();
    // The prompt is filled in with the last text searched.
    const std::optional<QString> reponse =
        ctx.dialogues.saisirTexte(u"Rechercher dans le texte"_qs, titreFenetre, texteCherche);
    QTextCursor trouve;
    // A cancelled or empty answer keeps the previous search text and the cursor.
    if (reponse && !reponse->isEmpty()) {
        texteCherche = *reponse;
        // Searches from the start of the document, not from the cursor.
        trouve = boite->document()->find(texteCherche, 0);
        if (trouve.isNull()) {
            ctx.dialogues.message(u"Mot(s) non trouvé"_qs, titreFenetre, Icone::Information);
        }
        positionTrouvee = trouve.isNull() ? -1 : trouve.selectionStart();
    }
    boite->setTextCursor(trouve.isNull() ? avant : trouve);
}

void FrmCoursLHV::Suivant() {
    if (texteCherche.isEmpty()) {
        Rechercher();
        return;
    }
    BoiteTexteRiche* boite = TxtCours(OngletCourant());
    const QTextCursor avant = boite->textCursor();
    // Searches from the end of the last match. Example: "nombre" found at 120 makes the next
    // search start at 126.
    const int depart = std::max<int>(0, positionTrouvee + static_cast<int>(texteCherche.size()));
    const QTextCursor trouve = boite->document()->find(texteCherche, depart);
    if (trouve.isNull()) {
        if (bip) bip();
        // After a miss, the stored match is forgotten and the cursor stays where it was.
        positionTrouvee = -1;
        boite->setTextCursor(avant);
        return;
    }
    positionTrouvee = trouve.selectionStart();
    boite->setTextCursor(trouve);
    boite->ensureCursorVisible();
}

// ---------------------------------------------------------------------------------------------
// Printing, enciphering, closing

void FrmCoursLHV::Imprimer() {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    // ctx.Annule tells whether the printer choice was cancelled.
    ctx.Annule = false;
    const int i = OngletCourant();
    const QString titre = CadCours(i)->title();
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setDocName(titre);
    if (!ctx.dialogues.choisirImprimante(imprimante, u"Imprimer"_qs)) {
        ctx.Annule = true;
        return;
    }
    SablierActif sablier(ctx.compteurSablier);
    SurfaceImprimante surface(imprimante);
    if (!surface.EstPrete()) {
        ctx.dialogues.message(u"L'imprimante n'a pas pu être ouverte : rien n'a été imprimé."_qs,
                              titreFenetre, Icone::Erreur);
        return;
    }
    Impression impression(surface);
    impression.dossierProgramme = ctx.dossiers.DossierProgramme;
    int haut = 2000;
    if (i == OngletFiches && !imageFiche.isEmpty()) {
        const QImage image(imageFiche);
        if (!image.isNull() && image.width() > 0) {
            // A card's picture is 80 % of the page width with its proportions kept, 1300 units
            // from the top, and the text starts 1000 below it. Example: a width of 11000 and an
            // 800×600 picture give 8800×6600, so the text starts at 8900.
            const double largeur = surface.ScaleWidth() * 0.8;
            const double hauteur = image.height() * largeur / image.width();
            surface.DessinerImage(image, (surface.ScaleWidth() - largeur) * 0.55, 1300, largeur,
                                  hauteur);
            haut = static_cast<int>(std::lround(1300 + hauteur + 1000));
        }
    }
    OptionsTexteRiche options;
    options.bandeau = Bandeau::Complet;
    options.marges = {2000, haut, 1000, 1440};
    // The band stays where the text pages have it, above the card's picture and its title.
    options.hautBandeau = std::max(surface.DecalageY(), 0.2 * (2000 - surface.DecalageY()));
    options.titre = titre;
    options.NumeroPage = 0;
    const auto document = TxtCours(i)->documentTwips();
    ImprimerTexteRiche(impression, *document, options);
    surface.EndDoc();
    // EndDoc must come first: only then does FinReussie say whether the whole document reached the
    // printer.
    if (!surface.FinReussie()) {
        ctx.dialogues.message(
            u"L'impression n'a pas pu être terminée : le document envoyé à "
            u"l'imprimante est incomplet."_qs,
            titreFenetre, Icone::Erreur);
    }
}

void FrmCoursLHV::ChiffrerFichiers() {
    ChiffrerFichiersCoches(ctx, this);
}

void FrmCoursLHV::closeEvent(QCloseEvent* evenement) {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    const QString temp =
        CheminSansCasse(AjouterBarre(ctx.dossiers.DossierLocal) + NomDocumentTemporaire.toString());
    // Deletes the working file through which sections were loaded; if that fails, the user is
    // told, but the window still closes.
    if (!temp.isEmpty()) {
        QFile fichier(temp);
        if (!fichier.remove()) {
            ctx.dialogues.message(u"Le fichier de travail « "_qs + temp +
                                      u" » n'a pas pu être supprimé : "_qs + fichier.errorString() +
                                      u'.',
                                  titreFenetre, Icone::Attention);
        }
    }
    evenement->accept();
}

// ---------------------------------------------------------------------------------------------
// Events

QAction* FrmCoursLHV::actionDuRaccourci(const QKeyEvent& touche) const {
    if (touche.key() == 0 || touche.key() == Qt::Key_unknown) return nullptr;
    // Matches the key and its modifiers against the listed actions; a hidden or disabled action is
    // never chosen.
    const QKeySequence sequence(touche.keyCombination());
    for (QAction* a : actionsRaccourcis) {
        if (a->isEnabled() && a->isVisible() && a->shortcut() == sequence) return a;
    }
    return nullptr;
}

bool FrmCoursLHV::event(QEvent* evenement) {
    // The main window's menus answer their keys from every window of the program; while the
    // course is in front its own menus take theirs (Ctrl+P, Ctrl+Q, F3, ...).
    if (evenement->type() == QEvent::ShortcutOverride || evenement->type() == QEvent::KeyPress) {
        // Accepting ShortcutOverride makes Qt send the key to this window as a KeyPress rather
        // than to another window's shortcut; the action fires only on that KeyPress, so it runs
        // once.
        if (QAction* a = actionDuRaccourci(*static_cast<QKeyEvent*>(evenement))) {
            evenement->accept();
            if (evenement->type() == QEvent::KeyPress) a->trigger();
            return true;
        }
    }
    return QMainWindow::event(evenement);
}

bool FrmCoursLHV::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == zone && evenement->type() == QEvent::Resize) {
        ReSize();
        // The picture widget scales its image to its own size, so it is repainted after a resize.
        if (!imageAffichee.isNull()) picFiches->update();
        // Returning false lets the central area handle its resize as usual.
        return false;
    }
    if (evenement->type() == QEvent::ShortcutOverride || evenement->type() == QEvent::KeyPress) {
        // The boxes would copy on their own on Ctrl+C: the menu's copy takes the whole text
        // when nothing is selected.
        if (QAction* a = actionDuRaccourci(*static_cast<QKeyEvent*>(evenement))) {
            evenement->accept();
            if (evenement->type() == QEvent::KeyPress) a->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

FrmCoursLHV* OuvrirCours(Contexte& ctx, QWidget* principale) {
    // Only one course window per main window: a direct child with the course's object name is
    // reused.
    FrmCoursLHV* cours = nullptr;
    if (principale != nullptr) {
        cours = principale->findChild<FrmCoursLHV*>(u"FrmCoursLHV"_qs, Qt::FindDirectChildrenOnly);
    }
    if (cours == nullptr) {
        cours = new FrmCoursLHV(ctx, principale);
        // The window is deleted when closed, so the next opening builds a fresh one.
        cours->setAttribute(Qt::WA_DeleteOnClose);
        // Opening maximized takes over from the size set by charger, which becomes the restored
        // size.
        cours->showMaximized();
    } else {
        if (cours->isMinimized()) cours->showMaximized();
        cours->show();
    }
    cours->raise();
    cours->activateWindow();
    return cours;
}

}  // namespace zel
