/*
 * Main window of the second method: seven name boxes and a three-box birth date, the result cells
 * of each name's vowels and consonants, command buttons and a menu bar. Keys go through
 * eventFilter and pasted text through textEdited handlers: names are upper-cased and date boxes
 * take digits only. Leaving a date box is checked after the focus has moved. Calculer sends the
 * input to the calculation engine, fills the cells, keeps the chart in charte_ and copies the
 * boxes into the first person. calculEffectue_ says whether that chart still matches the boxes,
 * and ChartePrete recalculates when it does not. Menu entries reach the sheets and printouts
 * through the branchements callbacks, each behind Garde.
 */
#include "second_method/ui/CorSaisie.h"

#include "second_method/feuilles/FeuillesCor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "core/Reductions.h"
#include "persons/FichiersPersonne.h"
#include "persons/Sauvegarde.h"
#include "persons/ui/FrmPath.h"
#include "persons/ui/SauvegardeDonnees.h"
#include "second_method/calcul/CorOutils.h"
#include "second_method/feuilles/Teintes.h"
#include "second_method/fichiers/ImportAncien.h"
#include "second_method/impression/ImpressionsCor.h"
#include "second_method/ui/CorDateEtude.h"
#include "services/Chemins.h"
#include "services/Texte.h"
#include "services/ui/APropos.h"
#include "services/ui/EcartDevantDialogues.h"
#include "services/ui/FrmEsc.h"
#include "services/ui/FrmShape.h"
#include "services/ui/Notice.h"
#include "services/ui/Sablier.h"
#include "services/ui/TexteAjuste.h"

#ifndef ZEL_VERSION
#define ZEL_VERSION "0.0.0"
#endif

namespace zel {

namespace {

inline const QString AucuneDonnee = u"Aucune donnée n'a été saisie"_qs;
inline const QString QueDesChiffres = u"La saisie de cette variable n'accepte que des chiffres"_qs;
inline const QString NomNoticeCor = u"NumerologieOC.pdf"_qs;
inline const QString NomLogoCor = u"CorLogo2.bmp"_qs;
inline const QString TitreImport = u"Restauration des Données .mdb ancienne version"_qs;
// DateEtudeTexte cuts this many characters off the study date button's caption, so the number must
// stay equal to the length of the prefix that LibellePrevisions adds.
inline constexpr int LongueurPrevisions = 13;  // "Prévisions : "

// The suffixes of the result rows' controls, in the order of the names (N, PU, P1..P5).
const std::array<QString, NombreNomsCor> SuffixesLignes = {u"Nom"_qs, u"PU"_qs, u"P1"_qs, u"P2"_qs,
                                                           u"P3"_qs,  u"P4"_qs, u"P5"_qs};
// These are the object names of the name boxes, indexed like SuffixesLignes.
const std::array<QString, NombreNomsCor> NomsBoites = {
    u"SaisieNom"_qs,     u"SaisiePrénomUsuel"_qs, u"SaisiePrénom1"_qs, u"SaisiePrénom2"_qs,
    u"SaisiePrénom3"_qs, u"SaisiePrénom4"_qs,     u"SaisiePrénom5"_qs};
// The third row, suffix P1, is labelled PRENOM 2, and so on up to the row P5, labelled PRENOM 6.
const std::array<QString, NombreNomsCor> LegendesNoms = {
    u" NOM"_qs,      u" PRENOM USUEL"_qs, u" PRENOM 2"_qs, u" PRENOM 3"_qs,
    u" PRENOM 4"_qs, u" PRENOM 5"_qs,     u" PRENOM 6"_qs};

// Only the ASCII digits 0 to 9 count; any other character, digits of other scripts included, is
// refused.
bool EstChiffre(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A typed character, as a text box receives it: not a control key (backspace, Enter, Tab,
// Ctrl+letter, Delete), nor a key without a character (arrows, function keys).
bool EstCaractereTape(const QKeyEvent* touche) {
    const QString t = touche->text();
    // The key must give exactly one printable character: 'a' passes, while backspace ("\b") and
    // Enter ("\r") do not, and arrow keys give an empty text.
    return t.size() == 1 && t[0].isPrint();
}

// The number a date box holds (digits only), or nothing when it is beyond any field.
std::optional<qint64> ValeurBoite(const QString& texte) {
    // An empty box counts as 0, not as a failure.
    if (texte.isEmpty()) return 0;
    bool ok = false;
    const qint64 v = texte.toLongLong(&ok);
    // Text that toLongLong cannot read, or a number beyond the range of qint64, gives nothing.
    if (!ok) return std::nullopt;
    return v;
}

// A result cell: sunken, white, as wide as its text asks.
QLabel* Cellule(const QString& nom, int largeurCaracteres) {
    // The letters of a long name are drawn smaller rather than cut.
    auto* l = new EtiquetteAjustee;
    l->setObjectName(nom);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    // The minimum width lies halfway between n 'M's and n average characters. For 14 it is half
    // the width of "MMMMMMMMMMMMMM" plus seven average character widths.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(largeurCaracteres, u'M')) / 2 +
                       l->fontMetrics().averageCharWidth() * largeurCaracteres / 2);
    l->setMinimumHeight(l->fontMetrics().height() + 8);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QLabel* Etiquette(const QString& nom, const QString& texte, bool couleurDessin) {
    auto* l = new QLabel(texte);
    l->setObjectName(nom);
    // Labels with couleurDessin take the drawing colour; the others keep the window palette.
    if (couleurDessin) ColorerCommeDessin(*l);
    return l;
}

}  // namespace

CorSaisie::CorSaisie(Contexte& ctx, QWidget* parent) : QMainWindow(parent), ctx(ctx) {
    setObjectName(u"CorSaisie"_qs);
    setWindowTitle(u"Numérologie Odile Corlande"_qs);
    // Garde reads branchements when an entry is triggered, not when the menu is built. Menus can
    // therefore be created before BrancherFeuilles fills the callbacks.
    Construire();
    CreerMenus();
    BrancherFeuilles();
}

// The sheets are this window's own: each menu entry shows its sheet, every calculation fills
// those that follow it, and they take the colour scheme with the window.
void CorSaisie::BrancherFeuilles() {
    feuilles_ = std::make_unique<FeuillesCor>(ctx, this);
    BranchementsCorSaisie& b = branchements;
    // Each entry gets its own closure, which shows sheet f with charte_ as it stands at the click,
    // not as it stood when the closure was built.
    const auto afficher = [this](FeuilleCor f) {
        return [this, f] { feuilles_->Afficher(f, charte_); };
    };
    b.caracteristiquesGenerales = afficher(FeuilleCor::CaracGene);
    b.nombresCles = afficher(FeuilleCor::ComplementsUS);
    b.grillesInclusion = afficher(FeuilleCor::Inclusion);
    b.tableExcursion = afficher(FeuilleCor::TabExcursion);
    b.analyseDetaillee = afficher(FeuilleCor::AnalyseDetaillee);
    b.cyclesPeriodicite = afficher(FeuilleCor::CyclesPeriodicite);
    // The menu reaches this entry without Garde, so the callback makes the chart ready itself, in
    // the non-strict way.
    b.joursPersonnels = [this] {
        if (ChartePrete()) feuilles_->Afficher(FeuilleCor::Jours, charte_);
    };
    // Called at the end of every successful Calculer, this refills the sheets from the new chart.
    b.apresCalcul = [this] { feuilles_->Remplir(charte_); };

    // The printouts: the sheets as they look, and the composed pages of the menu
    // "Impressions". The chart is the one the guard made ready.
    auto impressions = std::make_shared<ImpressionsCor>(ctx, this);
    feuilles_->imprimer = [impressions](QWidget& f, const QString& titre, bool paysage) {
        impressions->ImprimerFeuille(f, titre, paysage);
    };
    b.imprimerFeuille = [impressions](QWidget& f, const QString& titre) {
        impressions->ImprimerFeuille(f, titre, false);
    };
    // The header is built at the moment of printing, from the date on the study date button and
    // the first person's forecast year.
    const auto entete = [this] {
        return EnTeteCor{DateEtudeTexte(), ctx.Personnes[0].AnneePrevision};
    };
    b.imprimerCaracteristiques = [this, impressions, entete] {
        impressions->Caracteristiques(charte_, entete());
    };
    // This returns a callback bound to one range; the three excursion entries differ only in that
    // range.
    const auto excursion = [this, impressions, entete](PlageExcursion plage) {
        return [this, impressions, entete, plage] {
            impressions->Excursion(charte_, entete(), plage);
        };
    };
    b.imprimerExcursionIntegrale = excursion(ExcursionIntegrale);
    b.imprimerExcursionJeunesse = excursion(ExcursionJeunesse);
    b.imprimerExcursionMaturite = excursion(ExcursionMaturite);
    b.imprimerGraphiqueAnnee = [this, impressions, entete] {
        impressions->Graphique(charte_, entete(), ctx.Personnes[0].AnneePrevision);
    };
    b.imprimerGraphiqueDesigne = [this, impressions, entete] {
        impressions->GraphiqueDesigne(charte_, entete());
    };
    b.imprimerCharteComplete = [this, impressions, entete] {
        impressions->CharteComplete(charte_, entete());
    };
    // The graph sheet computes the years around the study year too: the designated-year
    // question then proposes the year after them.
    b.graphiqueAnnee = [this, impressions] {
        feuilles_->Afficher(FeuilleCor::Graphique, charte_);
        // For example, a study year of 2024 makes the designated-year question propose 2026.
        impressions->AnneeGraphique = qint64{ctx.Personnes[0].AnneePrevision} + 2;
    };
    b.appliquerTeinte = [this](const QColor& f, const QColor& l) {
        feuilles_->TeinterFeuilles(f, l);
    };
}

CorSaisie::~CorSaisie() {
    // The study date dialog and the sheets are released here, in the destructor's body, before the
    // base window destroys its children.
    delete dateEtude_.data();
    feuilles_.reset();
}

// ---------------------------------------------------------------------------------------------
// The window

void CorSaisie::Construire() {
    auto* centre = new QWidget;
    centre->setObjectName(u"ZoneCorSaisie"_qs);
    setCentralWidget(centre);
    // On a large screen the form keeps a reading width, centred, a little above the middle.
    auto* cadre = new QVBoxLayout(centre);
    cadre->setContentsMargins(0, 0, 0, 0);
    auto* bloc = new QWidget;
    bloc->setObjectName(u"BlocCorSaisie"_qs);
    // Together with the 1 : 8 : 1 stretches of the row, the block takes eight tenths of the width,
    // up to 1250 pixels.
    bloc->setMaximumWidth(1250);
    auto* rangee = new QHBoxLayout;
    rangee->addStretch(1);
    rangee->addWidget(bloc, 8);
    rangee->addStretch(1);
    cadre->addStretch(1);
    cadre->addLayout(rangee);
    // The stretch is 1 above and 2 below, so of 300 spare pixels, 100 go above the form and 200
    // below.
    cadre->addStretch(2);
    auto* mise = new QVBoxLayout(bloc);
    mise->setContentsMargins(18, 12, 18, 14);
    mise->setSpacing(10);

    auto* haut = new QHBoxLayout;
    auto* titre = Etiquette(u"TitreSaisie"_qs, u"COORDONNEES DE LA PERSONNE ETUDIEE :"_qs, false);
    QFont grand = titre->font();
    grand.setBold(true);
    grand.setPointSizeF(grand.pointSizeF() * 1.3);
    titre->setFont(grand);
    haut->addWidget(titre, 1, Qt::AlignBottom);
    auto* logo = new QLabel;
    logo->setObjectName(u"CorImg"_qs);
    logo->setCursor(Qt::PointingHandCursor);
    // The filter catches a mouse press on the logo, and eventFilter turns it into a change of
    // colour scheme.
    logo->installEventFilter(this);
    haut->addWidget(logo, 0, Qt::AlignRight | Qt::AlignTop);
    mise->addLayout(haut);

    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(6);
    grille->setVerticalSpacing(5);
    // This is the header row, columns 1 to 7 in order: the input, then the vowels' letters, total
    // and reduction, then the same three for the consonants.
    const QStringList titres[] = {
        {u"EtiqSaisie"_qs, u"Saisie à effectuer"_qs},
        {u"EtiqVoyelles"_qs, u"Voyelles"_qs},
        {u"EtiqTotVoy"_qs, u"Total "_qs},
        {u"EtiqTotVoyRed"_qs, u"Réduction"_qs},
        {u"EtiqConsonnes"_qs, u"Consonnes"_qs},
        {u"Label3"_qs, u"Total "_qs},
        {u"Label1"_qs, u"Réduction"_qs},
    };
    int colonne = 1;
    for (const QStringList& t : titres) {
        auto* l = Etiquette(t[0], t[1], true);
        l->setAlignment(Qt::AlignCenter);
        l->setMargin(2);
        grille->addWidget(l, 0, colonne++);
    }

    for (int i = 0; i < NombreNomsCor; ++i) {
        const size_t k = static_cast<size_t>(i);
        auto* lib = Etiquette(u"Etiq"_qs + SuffixesLignes[k], LegendesNoms[k], true);
        lib->setMargin(2);
        grille->addWidget(lib, i + 1, 0);
        QLineEdit* boite = new BoiteAjustee;
        boite->setObjectName(NomsBoites[k]);
        boite->setMaxLength(LongueurNom);
        // Wide enough for the 50 characters of a name in the smallest type it takes.
        QFont petite = boite->font();
        petite.setPointSizeF(TailleMinUneLigne);
        boite->setMinimumWidth(
            std::max(boite->fontMetrics().horizontalAdvance(QString(18, u'M')),
                     QFontMetrics(petite).horizontalAdvance(QString(LongueurNom, u'N')) + 16));
        // Key presses in a name box reach eventFilter, which upper-cases typed letters through
        // ToucheNom.
        boite->installEventFilter(this);
        lib->setBuddy(boite);
        saisieNoms_[k] = boite;
        grille->addWidget(boite, i + 1, 1);
        // Pasted text is upper-cased like typed text.
        connect(boite, &QLineEdit::textEdited, this, [boite](const QString& texte) {
            const QString majuscules = SaisieEnMajuscules(texte);
            if (majuscules == texte) return;
            // The cursor position is saved because setText moves the cursor to the end of the
            // text.
            const int curseur = boite->cursorPosition();
            boite->setText(majuscules);
            boite->setCursorPosition(curseur);
        });

        const QString& r = SuffixesLignes[k];
        const std::pair<QString, int> cellules[] = {
            {u"LabVoy"_qs + r, 14},  {u"TotVoy"_qs + r, 7},  {u"TotVoy"_qs + r + u"Red"_qs, 3},
            {u"LabCons"_qs + r, 14}, {u"TotCons"_qs + r, 7}, {u"TotCons"_qs + r + u"Red"_qs, 3},
        };
        int c = 2;
        for (const auto& [nom, largeur] : cellules) {
            QLabel* cellule = Cellule(nom, largeur);
            // Widths 7 and 3 are the totals and reductions, which are centred; the cells of width
            // 14 hold the letters and keep the default alignment.
            if (largeur <= 7) cellule->setAlignment(Qt::AlignCenter);
            // resultats_ keeps every cell, so EffacerResultats can clear them all at once.
            resultats_.append(cellule);
            grille->addWidget(cellule, i + 1, c++);
        }
    }
    // Only a change to the surname box forgets the calculation. A changed given name leaves
    // calculEffectue_ as it was.
    connect(saisieNoms_[NomN], &QLineEdit::textChanged, this, [this] { calculEffectue_ = false; });

    // The birth date: three boxes under their names.
    const int rangeeDate = NombreNomsCor + 1;
    auto* libDate = Etiquette(u"EtiqDateNaissance"_qs, u" Date de naissance"_qs, true);
    libDate->setMargin(2);
    grille->addWidget(libDate, rangeeDate + 1, 0);
    auto* date = new QGridLayout;
    date->setHorizontalSpacing(8);
    date->setVerticalSpacing(2);
    auto boiteDate = [&](const QString& nom, const QString& legende, int c, int chiffres) {
        auto* lib = Etiquette(u"Etiq"_qs + legende, legende, false);
        date->addWidget(lib, 0, c, Qt::AlignHCenter);
        auto* b = new QLineEdit;
        b->setObjectName(nom);
        b->setAlignment(Qt::AlignCenter);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QString(chiffres + 2, u'0')) + 14);
        b->installEventFilter(this);
        date->addWidget(b, 1, c);
        // Pasted text is held to the rule of typed keys: digits only, and the calculation
        // forgotten. Typed keys have been dealt with already (eventFilter), and what only
        // takes characters away (backspace, Delete) changes nothing here.
        connect(b, &QLineEdit::textChanged, this,
                [b](const QString& texte) { b->setProperty("texteAvant", texte); });
        connect(b, &QLineEdit::textEdited, this, [this, b](const QString& texte) {
            const QString avant = b->property("texteAvant").toString();
            // A text shorter than the stored one counts as a deletion and passes without any
            // check.
            if (texte.size() < avant.size()) return;
            calculEffectue_ = false;
            if (std::all_of(texte.begin(), texte.end(), EstChiffre)) return;
            // undo() takes the box back to its text before the edit, and the beep and the message
            // follow.
            b->undo();
            QApplication::beep();
            const FenetreDialogues proprietaire(ctx.dialogues, this);
            ctx.dialogues.message(QueDesChiffres);
        });
        return b;
    };
    saisieJour_ = boiteDate(u"SaisieJour"_qs, u"Jour"_qs, 0, 2);
    saisieMois_ = boiteDate(u"SaisieMois"_qs, u"Mois"_qs, 1, 2);
    saisieAnnee_ = boiteDate(u"SaisieAnnéeNaissance"_qs, u"Année"_qs, 2, 6);
    libDate->setBuddy(saisieJour_);
    date->setColumnStretch(3, 1);
    grille->addLayout(date, rangeeDate, 1, 2, 1);
    grille->setRowMinimumHeight(rangeeDate - 1, 6);
    // The names and their letters share the width; the numbers keep theirs.
    grille->setColumnStretch(1, 4);
    grille->setColumnStretch(2, 3);
    grille->setColumnStretch(5, 3);
    mise->addLayout(grille);
    mise->addSpacing(6);

    auto* boutons = new QHBoxLayout;
    boutons->setSpacing(10);
    auto bouton = [&](const QString& nom, const QString& legende) {
        auto* b = new QPushButton(legende);
        b->setObjectName(nom);
        b->setMinimumHeight(b->sizeHint().height() + 8);
        b->setMinimumWidth(b->sizeHint().width() + 24);
        boutons->addWidget(b);
        return b;
    };
    calcul_ = bouton(u"Calcul"_qs, u"Calculer la charte"_qs);
    calcul_->setDefault(true);
    // This caption is only a placeholder until Montrer shows the real study date through
    // MontrerDateEtude.
    cmdDateEtude_ = bouton(u"CmdDateEtude"_qs, LibellePrevisions(u"00/00/0000"_qs));
    cmdDateEtude_->setAutoDefault(false);
    boutons->addStretch();
    boutonEnregistrement_ = bouton(u"BoutonEnregistrement"_qs, u"Enregistrer charte"_qs);
    boutonEnregistrement_->setAutoDefault(false);
    boutonImpression_ = bouton(u"BoutonImpressionIdentité"_qs, u"Impression de la feuille"_qs);
    boutonImpression_->setAutoDefault(false);
    mise->addLayout(boutons);

    // The dialogs of a command open over this window and give the hand back to it.
    const auto commande = [this](void (CorSaisie::*f)()) {
        return [this, f] {
            const FenetreDialogues proprietaire(ctx.dialogues, this);
            (this->*f)();
        };
    };
    // Calculer returns a bool, so it cannot go through commande, which takes a void member
    // function; the same wrapper is written out here.
    connect(calcul_, &QPushButton::clicked, this, [this] {
        const FenetreDialogues proprietaire(ctx.dialogues, this);
        Calculer();
    });
    connect(cmdDateEtude_, &QPushButton::clicked, this, commande(&CorSaisie::ModifierDateEtude));
    connect(boutonEnregistrement_, &QPushButton::clicked, this,
            commande(&CorSaisie::BoutonEnregistrer));
    connect(boutonImpression_, &QPushButton::clicked, this, commande(&CorSaisie::ImprimerIdentite));
}

QAction* CorSaisie::Entree(QMenu* menu, const QString& nom, const QString& legende,
                           const QKeySequence& raccourci, std::function<void()> commande) {
    QAction* a = menu->addAction(legende);
    a->setObjectName(nom);
    // An empty key sequence leaves the action without a shortcut.
    if (!raccourci.isEmpty()) a->setShortcut(raccourci);
    // Without a command the entry does nothing when triggered; the hidden entries and the disabled
    // one are built this way.
    if (commande) {
        connect(a, &QAction::triggered, this, [this, commande] {
            const FenetreDialogues proprietaire(ctx.dialogues, this);
            commande();
        });
    }
    // The action is registered under its object name, so Action() can find it; a name used twice
    // keeps only the later action.
    actions.insert(nom, a);
    return a;
}

// The callback is read through the member pointer when the entry is triggered, and an empty
// callback does nothing even once the chart is ready. With stricte, a chart marked done whose CV
// is 0 is recalculated first.
std::function<void()> CorSaisie::Garde(std::function<void()> BranchementsCorSaisie::*branchement,
                                       bool stricte) {
    return [this, branchement, stricte] {
        if (!ChartePrete(stricte)) return;
        const std::function<void()>& f = branchements.*branchement;
        if (f) f();
    };
}

void CorSaisie::CreerMenus() {
    QMenuBar* barre = menuBar();
    auto menu = [&](const QString& nom, const QString& legende) {
        QMenu* m = barre->addMenu(legende);
        m->setObjectName(nom);
        m->menuAction()->setObjectName(nom);
        actions.insert(nom, m->menuAction());
        return m;
    };
    using B = BranchementsCorSaisie;

    QMenu* principal = menu(u"menuP"_qs, u"&Menu Principal"_qs);
    // Besides the result cells, this clears every box and puts the study date back to today.
    Entree(principal, u"Effacer"_qs, u"&Nouvelle Charte"_qs, Qt::CTRL | Qt::Key_N,
           [this] { EffacerResultats(true); });
    Entree(principal, u"ChartePrecedente"_qs, u"&Charte Précédente"_qs, Qt::Key_F11,
           [this] { ChartePrecedente(); });
    Entree(principal, u"menOuvrir"_qs, u"&Ouvrir une Charte..."_qs, Qt::CTRL | Qt::Key_O,
           [this] { Ouvrir(); });
    Entree(principal, u"MenEnregistrer"_qs, u"&Enregistrer Charte"_qs, Qt::CTRL | Qt::Key_S,
           [this] { Enregistrer(); });
    Entree(principal, u"menEnrSous"_qs, u"&Enregistrer Charte &Sous..."_qs, {},
           [this] { EnregistrerSous(); });
    principal->addSeparator();
    Entree(principal, u"Fin"_qs, u"&Quitter"_qs, Qt::CTRL | Qt::Key_Q, [this] { close(); });

    QMenu* textes = menu(u"MenTextes"_qs, u"&Interprétation"_qs);
    // This entry uses the strict guard.
    Entree(textes, u"MenInterEcran"_qs, u"&Charte natale et Prévisions"_qs, Qt::Key_F3,
           Garde(&B::interpretation, true));
    // Hidden and without a command, this entry does nothing even when triggered, but Action() can
    // still find it.
    Entree(textes, u"menPrevEcran"_qs, u"&Prévisions d'une année"_qs, {}, {})->setVisible(false);
    Entree(textes, u"MenInterpretation"_qs, u"Edition complète de l'interprétation "_qs, {}, {})
        ->setVisible(false);
    Entree(textes, u"MenAnneeDesignee"_qs, u"Edition des prévisions d'une année désignée"_qs, {},
           {})
        ->setVisible(false);

    QMenu* ecran = menu(u"Ecran"_qs, u"&Consultation à l'écran"_qs);
    Entree(ecran, u"NombresClésPrincipaux"_qs, u"&Caractéristiques Générales"_qs, Qt::Key_F5,
           Garde(&B::caracteristiquesGenerales, true));
    Entree(ecran, u"NbClés"_qs, u"&Nombres clés (Suite)"_qs, {}, Garde(&B::nombresCles));
    Entree(ecran, u"GrillesInclusion"_qs, u"&Grilles de l'Inclusion"_qs, {},
           Garde(&B::grillesInclusion));
    Entree(ecran, u"Excursion"_qs, u"&Table de l'Excursion"_qs, Qt::Key_F7,
           Garde(&B::tableExcursion));
    Entree(ecran, u"graph"_qs, u"&Graphique de l'année"_qs, Qt::Key_F8, Garde(&B::graphiqueAnnee));
    Entree(ecran, u"AnalyseDétailléePrénoms"_qs, u"&Analyse détaillée des prénoms"_qs, {},
           Garde(&B::analyseDetaillee));
    // Garde is not used here, because the joursPersonnels callback makes the chart ready itself.
    Entree(ecran, u"menJourPerso"_qs, u"&Jours personnels..."_qs, Qt::Key_F9, [this] {
        if (branchements.joursPersonnels) branchements.joursPersonnels();
    });
    Entree(ecran, u"CalculPériodicité"_qs, u"&Calcul des cycles de périodicité"_qs, {},
           Garde(&B::cyclesPeriodicite))
        ->setVisible(false);

    QMenu* impressions = menu(u"Impressions"_qs, u"Im&pressions"_qs);
    Entree(impressions, u"PrintCarac"_qs, u"&Caractéristiques Générales"_qs, {},
           Garde(&B::imprimerCaracteristiques));
    // The submenu's action is registered by hand, the same way menu() does it, so
    // Action("TabExGnal") finds it.
    QMenu* excursion = impressions->addMenu(u"&Table de l'Excursion"_qs);
    excursion->setObjectName(u"TabExGnal"_qs);
    excursion->menuAction()->setObjectName(u"TabExGnal"_qs);
    actions.insert(u"TabExGnal"_qs, excursion->menuAction());
    Entree(excursion, u"TabEx"_qs, u"Table de l'Excursion &Intégrale"_qs, {},
           Garde(&B::imprimerExcursionIntegrale));
    Entree(excursion, u"TabExj"_qs, u"Table de l'Excursion &Jeunesse"_qs, {},
           Garde(&B::imprimerExcursionJeunesse));
    Entree(excursion, u"TabExM"_qs, u"Table de l'Excursion &Maturité"_qs, {},
           Garde(&B::imprimerExcursionMaturite));
    Entree(impressions, u"editGraph"_qs, u"&Graphique annuel de l'année en cours"_qs, {},
           Garde(&B::imprimerGraphiqueAnnee));
    Entree(impressions, u"editGraphDésigné"_qs, u"&Graphique annuel d'une année désignée"_qs, {},
           Garde(&B::imprimerGraphiqueDesigne));
    Entree(impressions, u"EditCharte"_qs, u"&Edition complète d'une Charte"_qs, {},
           Garde(&B::imprimerCharteComplete));

    // Kept from an older edition, never shown: its shortcut does nothing.
    QMenu* fichier = menu(u"MenuF"_qs, u"&Fichier"_qs);
    Entree(fichier, u"MenuR"_qs, u"&Recherche de coordonnées"_qs, Qt::CTRL | Qt::Key_R, {});
    fichier->menuAction()->setVisible(false);

    QMenu* logiciel = menu(u"menLogiciel"_qs, u"&Logiciel"_qs);
    Entree(logiciel, u"menLHV"_qs, u"Numérologie Luc-Henri &Vantreau"_qs, Qt::CTRL | Qt::Key_J,
           [this] { VersPremiereMethode(); });
    Entree(logiciel, u"menCor"_qs, u"Numérologie Odile &Corlande"_qs, Qt::CTRL | Qt::Key_M, {})
        ->setEnabled(false);  // the method of this window

    QMenu* aide = menu(u"menAide"_qs, u"&?"_qs);
    Entree(aide, u"MenNotice"_qs, u"Notice d'utilisation"_qs, {}, [this] {
        OuvrirDocumentPdf(ctx.dossiers, ctx.dialogues, NomNoticeCor, u"Notice d'utilisation"_qs);
    });
    aide->addSeparator();
    Entree(aide, u"menSauver"_qs, u"Sauvegarde fichiers..."_qs, {},
           [this] { SauvegarderDonnees(ctx, this); });
    Entree(aide, u"menRestaurer"_qs, u"Restaurer fichiers..."_qs, {},
           [this] { RestaurerDonnees(ctx, this); });
    Entree(aide, u"menRestaurerOld"_qs, u"Transférer depuis fichier mdb ancienne version..."_qs, {},
           [this] { ImporterAncienneVersion(); });
    aide->addSeparator();
    Entree(aide, u"menAPropos"_qs, u"A propos de..."_qs, Qt::CTRL | Qt::Key_F12,
           [this] { AfficherAPropos(windowTitle(), this); });
}

// The result is null when no entry has that name.
QAction* CorSaisie::Action(const QString& nom) const {
    return actions.value(nom, nullptr);
}

void CorSaisie::Montrer() {
    // Only the first call loads the logo, applies the colour scheme, sets the title and the study
    // date and may load a chart. Every call brings the window to the front.
    if (!charge_) {
        charge_ = true;
        calculEffectue_ = false;
        const QString logo = CheminSansCasse(ctx.dossiers.DossierProgramme + NomLogoCor);
        // An empty path or an image that cannot be read leaves the logo label without a picture.
        if (!logo.isEmpty()) {
            const QPixmap image(logo);
            if (!image.isNull()) {
                findChild<QLabel*>(u"CorImg"_qs)
                    ->setPixmap(image.scaledToHeight(std::min(image.height(), 96),
                                                     Qt::SmoothTransformation));
            }
        }
        AppliquerTeinte();
        setWindowTitle(u"Numérologie Odile Corlande"_qs + u" #v"_qs + QStringLiteral(ZEL_VERSION) +
                       u'b');
        DateEtudeDuJour();
        MontrerDateEtude();
        Action(u"menLogiciel"_qs)->setVisible(true);
        // This sizing happens only if the window is not visible yet: it gets at least 1000 pixels
        // of width and its height from the layout.
        if (!isVisible()) resize(std::max(sizeHint().width(), 1000), sizeHint().height());
        show();
        // When ".num" appears anywhere in the command line, in any case, the first person is shown
        // in the boxes and calculated.
        if (ctx.ligneCommande.contains(u".num"_qs, Qt::CaseInsensitive)) ChartePrecedente();
    }
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Typing

bool CorSaisie::ToucheNom(QLineEdit* boite, QKeyEvent* touche) {
    // Control keys and keys without text go on to the box unchanged, by returning false.
    if (!EstCaractereTape(touche)) return false;
    const QString tape = touche->text();
    const QString majuscule = SaisieEnMajuscules(tape);
    // A character that is already upper case is left to the box to insert.
    if (majuscule == tape) return false;
    // insert() replaces any selection at the cursor, and returning true stops the lower-case key
    // from reaching the box.
    boite->insert(majuscule);
    return true;
}

bool CorSaisie::ToucheDate(QLineEdit* boite, QKeyEvent* touche) {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    (void)boite;
    // Every printable key forgets the calculation, even a refused one. A digit then goes on to the
    // box; anything else is stopped with a beep and a message.
    if (!EstCaractereTape(touche)) return false;
    calculEffectue_ = false;
    if (EstChiffre(touche->text()[0])) return false;
    QApplication::beep();
    ctx.dialogues.message(QueDesChiffres);
    return true;
}

void CorSaisie::QuitterJourOuMois(QLineEdit* boite) {
    const FenetreDialogues proprietaire(ctx.dialogues, this);
    const bool jour = boite == saisieJour_;
    const QString texte = boite->text();
    // For example, "45" in the day box shows the message, empties the box and puts the focus back
    // there.
    if (ValeurTexte(texte) > (jour ? 31 : 12)) {
        // verification_ stays set while the message is up, so eventFilter ignores the focus the
        // box loses to the message box.
        verification_ = true;
        ctx.dialogues.message(jour ? u"La valeur du jour ("_qs + texte +
                                         u") de naissance ne peut être supérieure à 31"_qs
                                   : u"La valeur du mois ("_qs + texte +
                                         u") de naissance ne peut être supérieure à 12"_qs);
        boite->clear();
        QApplication::beep();
        verification_ = false;
        boite->setFocus();
        return;
    }
    // A text that cannot be read as a number stores 0.
    const qint64 valeur = ValeurBoite(texte).value_or(0);
    (jour ? jour_ : mois_) = valeur;
}

void CorSaisie::QuitterAnnee() {
    const QString texte = saisieAnnee_->text();
    // The first non-digit is selected, with a beep and the focus back in the box. A year of digits
    // only is not checked further here.
    for (int i = 0; i < texte.size(); ++i) {
        if (EstChiffre(texte[i])) continue;
        QApplication::beep();
        saisieAnnee_->setFocus();
        saisieAnnee_->setSelection(i, 1);
        return;
    }
}

bool CorSaisie::eventFilter(QObject* objet, QEvent* evenement) {
    auto* boite = qobject_cast<QLineEdit*>(objet);
    // Key presses in a filtered line edit go to ToucheDate for the three date boxes and to
    // ToucheNom for the others. The returned value stops the key (true) or lets it through.
    if (evenement->type() == QEvent::KeyPress && boite != nullptr) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (boite == saisieJour_ || boite == saisieMois_ || boite == saisieAnnee_) {
            return ToucheDate(boite, touche);
        }
        return ToucheNom(boite, touche);
    }
    // This applies only to the three date boxes, and not while a check is showing its message.
    if (evenement->type() == QEvent::FocusOut && !verification_ &&
        (boite == saisieJour_ || boite == saisieMois_ || boite == saisieAnnee_)) {
        // Only a move to another control of this window leaves the box: not a menu opened,
        // nor another window brought to the front.
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
        if (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason ||
            raison == Qt::MouseFocusReason || raison == Qt::OtherFocusReason ||
            raison == Qt::ShortcutFocusReason) {
            // Checked once the box has lost the focus, so that it can take it back.
            QPointer<QLineEdit> quittee(boite);
            // The check runs from the event loop, after the focus change has completed. The
            // QPointer makes it skip a box that no longer exists.
            QTimer::singleShot(0, this, [this, quittee] {
                if (quittee.isNull()) return;
                if (quittee == saisieAnnee_) {
                    QuitterAnnee();
                } else {
                    QuitterJourOuMois(quittee);
                }
            });
        }
        // The focus-out event itself always goes on to the box.
        return false;
    }
    // A press on the logo changes the colour scheme and is consumed.
    if (evenement->type() == QEvent::MouseButtonPress && objet->objectName() == u"CorImg"_qs) {
        ChangerTeinte();
        return true;
    }
    return QMainWindow::eventFilter(objet, evenement);
}

// ---------------------------------------------------------------------------------------------
// Calculation

CorSaisieCharte CorSaisie::Saisie() const {
    CorSaisieCharte s;
    for (size_t k = 0; k < saisieNoms_.size(); ++k) s.noms[k] = saisieNoms_[k]->text();
    s.jour = saisieJour_->text();
    s.mois = saisieMois_->text();
    s.annee = saisieAnnee_->text();
    return s;
}

void CorSaisie::RemplirLignes(const CorCharte& charte) {
    for (int i = 0; i < NombreNomsCor; ++i) {
        const CorResultatNom& r = charte.nom(i);
        const QString& s = SuffixesLignes[static_cast<size_t>(i)];
        auto mettre = [this](const QString& nom, const QString& texte) {
            findChild<QLabel*>(nom)->setText(texte);
        };
        mettre(u"LabVoy"_qs + s, r.voyelles);
        mettre(u"LabCons"_qs + s, r.consonnes);
        // Letters are shown for every row, but totals only for a row with a filled name.
        // EffacerResultats ran just before, so an empty row keeps its totals blank.
        if (r.nom.isEmpty()) continue;
        mettre(u"TotVoy"_qs + s, ChaineReduction(r.totalVoyelles));
        mettre(u"TotVoy"_qs + s + u"Red"_qs, ValeurToStr(r.totalVoyellesRed));
        mettre(u"TotCons"_qs + s, ChaineReduction(r.totalConsonnes));
        mettre(u"TotCons"_qs + s + u"Red"_qs, ValeurToStr(r.totalConsonnesRed));
    }
}

bool CorSaisie::Calculer() {
    CorCharte charte = zel::Calculer(Saisie());
    // With no data at all, only a message is shown; the result cells and the focus stay as they
    // were.
    if (charte.etat == EtatCalculCor::AucuneDonnee) {
        ctx.dialogues.message(charte.message.isEmpty() ? AucuneDonnee : charte.message);
        return false;
    }
    // The cells are cleared and then filled, so the names' letters are shown even when the date is
    // refused below.
    EffacerResultats(false);
    RemplirLignes(charte);
    if (!charte.reussi()) {
        const ErreurDateCor& e = charte.erreurDate;
        // The box to return to is that of the failing field: the day, the month, and otherwise the
        // year.
        QLineEdit* boite = e.champ == ChampDateCor::Jour   ? saisieJour_
                           : e.champ == ChampDateCor::Mois ? saisieMois_
                                                           : saisieAnnee_;
        if (!e.message.isEmpty()) ctx.dialogues.message(e.message);
        if (e.viderBoite) boite->clear();
        boite->setFocus();
        // Without a message there is a beep, and the faulty character is selected. Positions count
        // from 1: position 3 selects the third character, and 0 selects nothing.
        if (e.message.isEmpty()) {
            QApplication::beep();
            if (e.position > 0) boite->setSelection(e.position - 1, 1);
        }
        return false;
    }
    // Only a successful calculation replaces charte_ and the stored birth date.
    charte_ = std::move(charte);
    jour_ = charte_.d;
    mois_ = charte_.m;
    annee_ = charte_.y;
    calculEffectue_ = true;
    // The boxes go into the first person here; the refusal text this returns is not used.
    ReporterSaisie();
    if (branchements.apresCalcul) branchements.apresCalcul();
    return true;
}

void CorSaisie::RemplacerAnneesPerso(const QStringList& anneesPerso, const QStringList& colAU) {
    // charte_.excursion is changed in place, and calculEffectue_ is left as it is.
    zel::RemplacerAnneesPerso(charte_.excursion, anneesPerso, colAU);
}

bool CorSaisie::ChartePrete(bool stricte) {
    // With an empty surname there is no chart, whatever the other boxes hold.
    if (saisieNoms_[NomN]->text().isEmpty()) {
        ctx.dialogues.message(AucuneDonnee);
        return false;
    }
    // The existing chart is used while it is marked done, and for strict callers only if its CV is
    // nonzero. Otherwise a fresh calculation decides.
    if (calculEffectue_ && (!stricte || charte_.CV != 0)) return true;
    return Calculer();
}

void CorSaisie::EffacerResultats(bool yComprisSaisie) {
    // The result cells are always cleared. The boxes, the study date and the calculated flag are
    // reset only with yComprisSaisie.
    for (QLabel* l : resultats_) l->clear();
    if (!yComprisSaisie) return;
    for (QLineEdit* b : saisieNoms_) b->clear();
    saisieJour_->clear();
    saisieMois_->clear();
    saisieAnnee_->clear();
    DateEtudeDuJour();
    MontrerDateEtude();
    calculEffectue_ = false;
    raise();
    activateWindow();
}

namespace {

// The field a date box goes to, when the person record can hold its number.
std::optional<int16_t> ValeurFiche(const QLineEdit* boite) {
    const std::optional<qint64> v = ValeurBoite(boite->text());
    // For example, 40000 or a text that is not a number gives nothing, while -5 fits.
    if (!v || *v < std::numeric_limits<int16_t>::min() || *v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*v);
}

}  // namespace

QString CorSaisie::RefusEnregistrement() const {
    QStringList refus;
    const std::pair<const QLineEdit*, QString> boites[] = {
        {saisieJour_, u"le jour de naissance"_qs},
        {saisieMois_, u"le mois de naissance"_qs},
        {saisieAnnee_, u"l'année de naissance"_qs},
    };
    for (const auto& [boite, quoi] : boites) {
        // Each failing box is named with its text, such as « 99999 ».
        if (!ValeurFiche(boite)) refus.append(quoi + u" « "_qs + boite->text() + u" »"_qs);
    }
    if (refus.isEmpty()) return {};
    // The verb agrees with the count: "dépasse" for one box, "dépassent" for more than one.
    return u"La charte ne peut pas être enregistrée : "_qs + refus.join(u", "_qs) +
           (refus.size() > 1 ? u" dépassent"_qs : u" dépasse"_qs) +
           u" ce qu'un fichier de personne peut garder (au plus 32767). "_qs
           u"Rien n'a été écrit."_qs;
}

QString CorSaisie::ReporterSaisie() {
    Person& p = ctx.Personnes[0];
    for (int i = 0; i < NombreNomsCor; ++i) {
        p.definirNom(i, saisieNoms_[static_cast<size_t>(i)]->text());
    }
    // A value the record cannot hold leaves that field of the person as it was; the names are
    // always copied.
    if (const auto v = ValeurFiche(saisieJour_)) p.JourNaissance = *v;
    if (const auto v = ValeurFiche(saisieMois_)) p.MoisNaissance = *v;
    if (const auto v = ValeurFiche(saisieAnnee_)) p.AnneeNaissance = *v;
    return RefusEnregistrement();
}

void CorSaisie::ChartePrecedente() {
    // EffacerResultats(true) resets the person's study date to today. Only the names and the birth
    // date come from the person into the boxes.
    const Person p = ctx.Personnes[0];
    EffacerResultats(true);
    // Each name shown from its first letter, whatever box had the focus.
    for (int i = 0; i < NombreNomsCor; ++i) {
        QLineEdit* boite = saisieNoms_[static_cast<size_t>(i)];
        boite->setText(p.nom(i));
        boite->setCursorPosition(0);
    }
    saisieJour_->setText(QString::number(p.JourNaissance));
    saisieMois_->setText(QString::number(p.MoisNaissance));
    saisieAnnee_->setText(QString::number(p.AnneeNaissance));
    MontrerDateEtude();
    // Calculating here also writes the boxes back into the person through ReporterSaisie.
    Calculer();
}

// ---------------------------------------------------------------------------------------------
// Study date

void CorSaisie::DateEtudeDuJour() {
    const QDate d = aujourdhui();
    Person& p = ctx.Personnes[0];
    p.JourPrevision = static_cast<int16_t>(d.day());
    p.MoisPrevision = static_cast<int16_t>(d.month());
    p.AnneePrevision = static_cast<int16_t>(d.year());
}

QString CorSaisie::DateEtudeFormatee() const {
    const Person& p = ctx.Personnes[0];
    // The parts are zero-padded: day 5, month 3 and year 2024 give "05/03/2024".
    return u"%1/%2/%3"_qs.arg(p.JourPrevision, 2, 10, QChar(u'0'))
        .arg(p.MoisPrevision, 2, 10, QChar(u'0'))
        .arg(p.AnneePrevision, 4, 10, QChar(u'0'));
}

QString CorSaisie::LibellePrevisions(const QString& texte) {
    return u"Prévisions : "_qs + texte;
}

QString CorSaisie::DateEtudeTexte() const {
    // The date is read back from the button's caption, after the prefix; this is the text the
    // printout headers show.
    return cmdDateEtude_->text().mid(LongueurPrevisions);
}

void CorSaisie::MontrerDateEtude() {
    cmdDateEtude_->setText(LibellePrevisions(DateEtudeFormatee()));
}

void CorSaisie::ModifierDateEtude() {
    // Opening the dialog forgets the calculation, even if the dialog is then cancelled.
    calculEffectue_ = false;
    // Only one dialog exists at a time; a second click brings the open one to the front.
    if (dateEtude_ == nullptr) {
        dateEtude_ = new CorDateEtude(ctx, this);
        // The dialog is deleted when it closes, so the next opening builds a new one with the
        // current date.
        dateEtude_->setAttribute(Qt::WA_DeleteOnClose);
        dateEtude_->aujourdhui = aujourdhui;
        dateEtude_->surValidation = [this] { MontrerDateEtude(); };
        const CouleursTeinte c = CouleursDeTeinte(ctx.preferences.TeinteMethode2);
        TeinterFeuille(*dateEtude_, c.fenetre, c.etiquettes);
    }
    dateEtude_->show();
    dateEtude_->raise();
    dateEtude_->activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Chart files

void CorSaisie::EnregistrerCharte(bool demanderNom) {
    // The check comes before anything is copied, so a refused save leaves the person untouched.
    const QString refus = RefusEnregistrement();
    if (!refus.isEmpty()) {
        ctx.dialogues.message(refus, u"Enregistrer charte"_qs, Icone::Attention);
        return;
    }
    ReporterSaisie();
    // The chart is the first person: its file goes with the first person's, whatever study
    // the first method was showing.
    const int16_t etude = ctx.EtudeDemandee;
    ctx.EtudeDemandee = EtudeAucune;
    EnregistrerPersonne(
        ctx, ctx.Personnes[0],
        demanderNom ? ModeEnregistrement::DemanderNom : ModeEnregistrement::NomParDefaut);
    ctx.EtudeDemandee = etude;
}

void CorSaisie::Enregistrer() {
    EnregistrerCharte(false);
}

void CorSaisie::EnregistrerSous() {
    EnregistrerCharte(true);
}

void CorSaisie::BoutonEnregistrer() {
    // The button saves under a name asked for, and only after a calculation. The menu entries save
    // without checking the calculation.
    if (saisieNoms_[NomN]->text().isEmpty()) {
        ctx.dialogues.message(AucuneDonnee);
    } else if (calculEffectue_) {
        EnregistrerSous();
    } else {
        ctx.dialogues.message(u"Le calcul de la charte n'a pas été demandé"_qs);
    }
}

void CorSaisie::Ouvrir() {
    // The study and second-person flags are cleared for the read and put back afterwards, whether
    // the read succeeded or not.
    const int16_t etude = ctx.EtudeDemandee;
    const bool seconde = ctx.SecondePersonne;
    ctx.EtudeDemandee = EtudeAucune;
    ctx.SecondePersonne = false;
    const bool lue = OuvrirFichierPersonne(ctx) && ChargerPersonne1(ctx);
    ctx.EtudeDemandee = etude;
    ctx.SecondePersonne = seconde;
    // Only a file that was both chosen and read refills the boxes and recalculates.
    if (lue) ChartePrecedente();
}

void CorSaisie::ImporterAncienneVersion() {
    ChoixDossier choix{
        TitreImport,
        AjouterBarre(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
        ModeRestaurer};
    if (!ChoisirDossier(ctx, choix, this)) return;

    FrmShape progression(this);
    progression.setWindowTitle(u"Transfert..."_qs);
    // The flag is cleared before the run and given to the cancel window. The progress callback
    // stops the import once the flag is set.
    ctx.AbandonDemande = false;
    FrmEsc annulation(ctx.AbandonDemande, this);
    BilanImport bilan;
    {
        // A replacement question and the "Enregistrer Sous.." dialog come up during the run:
        // the two windows, which stay on top, make way for them.
        const EcartDevantDialogues ecart{&progression, &annulation};
        SablierActif sablier(ctx.compteurSablier);
        progression.show();
        annulation.show();
        QCoreApplication::processEvents();
        bilan = ImporterBaseAncienne(ctx, choix.dossier, aujourdhui(), [&](int fait, int total) {
            // Nothing to count yet while the base is being read.
            progression.Avancer(total > 0 ? static_cast<double>(fait) / total : 0.0);
            if (total > 0)
                progression.Texte(QString::number(fait) + u" / "_qs + QString::number(total));
            QCoreApplication::processEvents();
            // Returning false asks the import to stop.
            return !ctx.AbandonDemande;
        });
        annulation.hide();
        progression.hide();
    }
    ctx.AbandonDemande = false;
    ctx.dialogues.message(MessageBilanImport(bilan), TitreImport,
                          bilan.erreur.isEmpty() ? Icone::Information : Icone::Erreur);
}

// ---------------------------------------------------------------------------------------------
// Other commands

void CorSaisie::VersPremiereMethode() {
    // In text-checking mode the switch to the other method does nothing.
    if (ctx.ModeVerificationTextes) return;
    if (branchements.fermerInterpretation) branchements.fermerInterpretation();
    ctx.MethodeActive = zel::PremiereMethode;
    if (montrerPremiereMethode) montrerPremiereMethode();
    // The window is hidden, not closed, because closing it ends the program (see closeEvent).
    hide();
}

void CorSaisie::ImprimerIdentite() {
    // The hidden buttons keep their room in the layout: the print dialog lets the layout run,
    // and the other controls must stay where the window shows them.
    const QList<QPushButton*> boutons = {boutonImpression_, boutonEnregistrement_, calcul_};
    QList<QSizePolicy> politiques;
    for (QPushButton* b : boutons) {
        politiques.append(b->sizePolicy());
        QSizePolicy p = b->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        b->setSizePolicy(p);
        b->hide();
    }
    if (branchements.imprimerFeuille) {
        // The title is cut at '#', so the "#v…" suffix that Montrer appends is not printed.
        branchements.imprimerFeuille(*this, windowTitle().section(u'#', 0, 0).trimmed());
    }
    // The buttons are shown again, and each gets back the size policy it had before.
    for (qsizetype i = 0; i < boutons.size(); ++i) {
        boutons[i]->show();
        boutons[i]->setSizePolicy(politiques[i]);
    }
}

void CorSaisie::ChangerTeinte() {
    // The next scheme is stored in the preferences, applied, then written out.
    ctx.preferences.TeinteMethode2 =
        static_cast<int16_t>(TeinteSuivante(ctx.preferences.TeinteMethode2));
    AppliquerTeinte();
    EcrirePreferencesEtSignaler(ctx);
}

void CorSaisie::AppliquerTeinte() {
    const CouleursTeinte c = CouleursDeTeinte(ctx.preferences.TeinteMethode2);
    TeinterFeuille(*this, c.fenetre, c.etiquettes);
    // An open study date dialog and the sheets follow the window's scheme as well.
    if (dateEtude_ != nullptr) TeinterFeuille(*dateEtude_, c.fenetre, c.etiquettes);
    if (branchements.appliquerTeinte) branchements.appliquerTeinte(c.fenetre, c.etiquettes);
}

void CorSaisie::closeEvent(QCloseEvent* evenement) {
    // Closing this window ends the program, the first method's window included.
    if (!fermeture_) {
        fermeture_ = true;
        NettoyerEtQuitter(ctx);
    }
    evenement->accept();
}

}  // namespace zel
