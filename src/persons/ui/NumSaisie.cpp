#include "persons/ui/NumSaisie.h"

#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "persons/FichiersPersonne.h"
#include "persons/ReglesSaisie.h"
#include "persons/fiche/VerificationSaisie.h"
#include "services/Texte.h"
#include "services/ui/MiseEnPage.h"

namespace zel {
namespace {

const QString TitreDates = u"Entrer le date de naissance"_qs;
const QString LegendeSaisie = u"Saisie Nom, prénom et date"_qs;
const QString LibelleEnregistrerNatal = u"Ok+ Enregistrer,  Natal"_qs;
const QString LibelleEnregistrer = u"Ok, Enregistrer"_qs;
const QString LegendeNaissance = u"Date de naissance :"_qs;
const QString LegendeCreation = u"Date de lancement ou de création :"_qs;

// The kinds the three options stand for, in their order.
constexpr std::array<int16_t, 3> TypesOptions = {SaisieComplete, SaisieMorale, SaisieSimplifiee};
// The study buttons in the order they are laid out and tabbed through.
constexpr std::array<int, 6> BoutonsEtude = {5, 1, 2, 3, 10, 4};

void Nomme(QObject* objet, const QString& nom) {
    objet->setObjectName(nom);
}

QString NomIndice(const char16_t* nom, int k) {
    return QString::fromUtf16(nom) + u'_' + QString::number(k);
}

QLineEdit* CaseDate(QWidget* parent, const QString& nom, int chiffres) {
    auto* c = new QLineEdit(parent);
    Nomme(c, nom);
    // Room for the digits and a little more, so that a wider typed value still shows whole.
    const int largeur = c->fontMetrics().horizontalAdvance(QString(chiffres + 1, u'0'));
    c->setFixedWidth(largeur + 16);
    c->setAlignment(Qt::AlignCenter);
    return c;
}

}  // namespace

NumSaisie::NumSaisie(Contexte& ctx, QWidget* parent) : QDialog(parent), ctx(ctx) {
    Nomme(this, u"NumSaisie"_qs);
    legende = LegendeSaisie;
    setWindowTitle(legende);
    construire();
    relierEvenements();

    MiseEnPageDialogue(*this, ctx.ChargementEnCours, ctx.Annule);
    setProperty("Tag", QString::number(ctx.EtudeDemandee));
    RemplirSaisie(ctx.NouvellePersonne);
    TxtJour[0]->setFocus();
    replacer();
}

void NumSaisie::construire() {
    auto* barre = new QMenuBar(this);
    barre->setNativeMenuBar(false);
    auto* MenInit = barre->addMenu(u"Initialisation"_qs);
    Nomme(MenInit, u"MenInit"_qs);
    Nomme(MenInit->addAction(u"Nouveau"_qs, this, [this] { RemplirSaisie(true); }), u"menNouv"_qs);
    Nomme(MenInit->addAction(u"Date du jour"_qs, this, [this] { dateDuJour(); }), u"MenJour"_qs);
    Nomme(MenInit->addAction(u"Dernier"_qs, this, [this] { RemplirSaisie(false); }),
          u"MenDernier"_qs);

    // The kind of study, with the simplified mode's notice beside it.
    CadTypEtude = new QGroupBox(u"Type d'Etude : "_qs, this);
    Nomme(CadTypEtude, u"CadTypEtude"_qs);
    auto* types = new QHBoxLayout(CadTypEtude);
    const QString libellesTypes[] = {u"Complète : Personne physique"_qs, u"Personne Morale"_qs,
                                     u"Simplifiée (->cours...)"_qs};
    for (int k = 0; k < 3; ++k) {
        ChxSaisie[k] = new QRadioButton(libellesTypes[k], CadTypEtude);
        Nomme(ChxSaisie[k], NomIndice(u"ChxSaisie", k));
        types->addWidget(ChxSaisie[k]);
    }
    types->addStretch();
    // The option a fresh form starts from.
    ChxSaisie[0]->setChecked(true);
    LibSimplifie = new QLabel(u"(Saisie simplifiée)"_qs, this);
    Nomme(LibSimplifie, u"LibSimplifie"_qs);
    QFont gras = LibSimplifie->font();
    gras.setBold(true);
    LibSimplifie->setFont(gras);

    // The two date rows: birth (0) and forecast (1).
    CadDate = new QGroupBox(LegendeNaissance, this);
    Nomme(CadDate, u"CadDate"_qs);
    CadDatePrev = new QGroupBox(u"Date pour les Prévisions :"_qs, this);
    Nomme(CadDatePrev, u"CadDatePrev"_qs);
    QGroupBox* cadres[2] = {CadDate, CadDatePrev};
    for (int r = 0; r < 2; ++r) {
        auto* rangee = new QHBoxLayout(cadres[r]);
        TxtJour[r] = CaseDate(cadres[r], NomIndice(u"TxtJour", r), 2);
        TxtMois[r] = CaseDate(cadres[r], NomIndice(u"TxtMois", r), 2);
        TxtAnnee[r] = CaseDate(cadres[r], NomIndice(u"TxtAnnee", r), 4);
        const std::pair<const char16_t*, QLineEdit*> cases[] = {
            {u"Jour", TxtJour[r]}, {u"Mois", TxtMois[r]}, {u"Année", TxtAnnee[r]}};
        for (const auto& [libelle, boite] : cases) {
            auto* lib = new QLabel(QString::fromUtf16(libelle), cadres[r]);
            lib->setBuddy(boite);
            rangee->addWidget(lib);
            rangee->addWidget(boite);
            rangee->addSpacing(12);
        }
        rangee->addStretch();
    }
    TxtAnnee[0]->setText(u"19"_qs);

    // The names: family name, then the six first-name rows. Hidden rows keep their room, so
    // the form does not move while they appear one by one.
    CadNom = new QGroupBox(u"Nom et prénoms :"_qs, this);
    Nomme(CadNom, u"CadNom"_qs);
    auto* noms = new QGridLayout(CadNom);
    noms->setColumnStretch(1, 1);
    noms->addWidget(new QLabel(u"Nom de famille (de naissance)"_qs, CadNom), 0, 0);
    TxtNom = new QLineEdit(CadNom);
    Nomme(TxtNom, u"TxtNom"_qs);
    noms->addWidget(TxtNom, 0, 1);
    for (int k = 0; k < 6; ++k) {
        const QString libelle =
            k == 0 ? u"Prénom usuel : "_qs : QString::number(k + 1) + u"me Prénom : "_qs;
        LibPrenom[k] = new QLabel(libelle, CadNom);
        Nomme(LibPrenom[k], NomIndice(u"LibPrenom", k));
        TxtPrenom[k] = new QLineEdit(CadNom);
        Nomme(TxtPrenom[k], NomIndice(u"TxtPrenom", k));
        LibPrenom[k]->setBuddy(TxtPrenom[k]);
        reserverPlace(k, true);
        noms->addWidget(LibPrenom[k], k + 1, 0);
        noms->addWidget(TxtPrenom[k], k + 1, 1);
    }
    TxtNom->setMinimumWidth(TxtNom->fontMetrics().horizontalAdvance(QString(32, u'M')));

    // A company's name takes the place of the names, in the same room.
    CadNomSociete = new QGroupBox(u"Nom ou raison sociale :"_qs, this);
    Nomme(CadNomSociete, u"CadNomSociete"_qs);
    auto* societe = new QVBoxLayout(CadNomSociete);
    TxtNomSociete = new QLineEdit(CadNomSociete);
    Nomme(TxtNomSociete, u"TxtNomSociete"_qs);
    societe->addWidget(TxtNomSociete);
    CadNomSociete->hide();
    // Both keep their room while hidden, so that changing the kind moves nothing.
    for (QWidget* cadre : {static_cast<QWidget*>(CadNom), static_cast<QWidget*>(CadNomSociete)}) {
        QSizePolicy politique = cadre->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        cadre->setSizePolicy(politique);
    }

    // The closing buttons, in one column beside the boxes.
    CmdOkEnr = new QPushButton(LibelleEnregistrerNatal, this);
    Nomme(CmdOkEnr, u"CmdOkEnr"_qs);
    const std::pair<int, const char16_t*> etudes[] = {{5, u"Ok, &Natal"},   {1, u"Ok, &Prévisions"},
                                                      {2, u"Ok, &Lettres"}, {3, u"Ok, &Etude An."},
                                                      {10, u"Ok, &Textes"}, {4, u"&Ok"}};
    for (const auto& [k, libelle] : etudes) {
        CmdOk2[k] = new QPushButton(QString::fromUtf16(libelle), this);
        Nomme(CmdOk2[k], NomIndice(u"CmdOk2", k));
    }
    CmdOk2[4]->setProperty("Tag", u"Comparaisons"_qs);
    CmdOk = new QPushButton(u"Ok"_qs, this);
    Nomme(CmdOk, u"CmdOk"_qs);
    CmdOk->hide();
    CmdCan = new QPushButton(u"&Annuler"_qs, this);
    Nomme(CmdCan, u"CmdCan"_qs);

    // One width for the column, with room on both sides of its longest caption.
    int largeurBoutons = 0;
    QList<QPushButton*> colonne{CmdOkEnr, CmdOk, CmdCan};
    for (const auto& [k, libelle] : etudes) colonne << CmdOk2[k];
    for (QPushButton* b : colonne) largeurBoutons = std::max(largeurBoutons, b->sizeHint().width());
    for (QPushButton* b : colonne) b->setMinimumWidth(largeurBoutons + 24);

    auto* boutons = new QVBoxLayout;
    boutons->addWidget(CmdOkEnr);
    boutons->addSpacing(8);
    for (int k : BoutonsEtude) boutons->addWidget(CmdOk2[k]);
    boutons->addWidget(CmdOk);
    boutons->addStretch();
    boutons->addWidget(CmdCan);

    auto* haut = new QHBoxLayout;
    haut->addWidget(CadTypEtude, 1);
    haut->addWidget(LibSimplifie, 0, Qt::AlignCenter);

    auto* cases = new QGridLayout;
    cases->addLayout(haut, 0, 0);
    cases->addWidget(CadDate, 1, 0);
    cases->addWidget(CadDatePrev, 2, 0);
    cases->addWidget(CadNom, 3, 0);
    cases->addWidget(CadNomSociete, 3, 0, Qt::AlignTop);
    cases->setRowStretch(4, 1);

    auto* principal = new QHBoxLayout(this);
    principal->setMenuBar(barre);
    principal->addLayout(cases, 1);
    principal->addSpacing(8);
    principal->addLayout(boutons);
    // The form takes the size its boxes need, and only that.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order by rows: the kind, the birth row, the forecast row, the name, the first names
    // in order, then the buttons.
    QList<QWidget*> ordre(ChxSaisie.begin(), ChxSaisie.end());
    for (int r = 0; r < 2; ++r) ordre << TxtJour[r] << TxtMois[r] << TxtAnnee[r];
    ordre << TxtNom << TxtNomSociete;
    for (QLineEdit* p : TxtPrenom) ordre << p;
    ordre << CmdOkEnr;
    for (int k : BoutonsEtude) ordre << CmdOk2[k];
    ordre << CmdOk << CmdCan;
    for (qsizetype i = 1; i < ordre.size(); ++i) setTabOrder(ordre[i - 1], ordre[i]);
}

void NumSaisie::relierEvenements() {
    for (int k = 0; k < 3; ++k) {
        connect(ChxSaisie[k], &QRadioButton::toggled, this, [this, k](bool coche) {
            // One tab stop for the group, on the checked option: Tab and Shift+Tab both reach
            // the kind chosen, the arrows move between the kinds.
            ChxSaisie[k]->setFocusPolicy(coche ? Qt::StrongFocus : Qt::ClickFocus);
            if (coche) typeChoisi(k);
        });
        ChxSaisie[k]->setFocusPolicy(ChxSaisie[k]->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
    for (int r = 0; r < 2; ++r) {
        const std::pair<QLineEdit*, QLineEdit*> suites[] = {
            {TxtJour[r], TxtMois[r]}, {TxtMois[r], TxtAnnee[r]}, {TxtAnnee[r], nullptr}};
        for (const auto& [boite, suivante] : suites) {
            connect(boite, &QLineEdit::textEdited, this,
                    [this, boite, suivante] { caseDateModifiee(boite, suivante); });
            boite->installEventFilter(this);
        }
    }
    connect(TxtNom, &QLineEdit::textChanged, this, [this] { nomModifie(); });
    for (int k = 0; k < 6; ++k) {
        connect(TxtPrenom[k], &QLineEdit::textChanged, this, [this, k] { prenomModifie(k); });
    }
    connect(CmdOkEnr, &QPushButton::clicked, this, [this] { ValiderSaisie(BoutonEnregistrer); });
    for (int k : BoutonsEtude) {
        connect(CmdOk2[k], &QPushButton::clicked, this, [this, k] { ValiderSaisie(k); });
    }
    connect(CmdOk, &QPushButton::clicked, this, [this] { ValiderSaisie(BoutonOk); });
    connect(CmdCan, &QPushButton::clicked, this, [this] {
        ctx.Annule = true;
        reject();
    });
}

void NumSaisie::RemplirSaisie(bool nouveau) {
    const bool a = ctx.SecondePersonne;
    const bool s = ctx.ModeSimplifie;
    ctx.ChargementEnCours = true;
    personneSaisie = ctx.Personnes[a ? 1 : 0];
    typeCourant =
        nouveau ? int16_t{s ? SaisieSimplifiee : SaisieComplete} : personneSaisie.TypeSaisie;

    if (nouveau) {
        TxtJour[0]->clear();
        TxtMois[0]->clear();
        TxtAnnee[0]->setText(u"19"_qs);
        dateDuJour();
        TxtNom->clear();
        TxtNomSociete->clear();
        for (int k = 0; k < 6; ++k) {
            TxtPrenom[k]->clear();
            montrerPrenom(k, false);
        }
    } else {
        if (typeCourant == SaisieMorale) {
            TxtNomSociete->setText(NomVisible(personneSaisie.Noms[0]));
        } else {
            TxtNom->setText(NomVisible(personneSaisie.Noms[0]));
            for (int k = 0; k < 6; ++k) {
                TxtPrenom[k]->setText(NomVisible(personneSaisie.Noms[static_cast<size_t>(k + 1)]));
                montrerPrenom(k, true);
            }
        }
        const Person& p = personneSaisie;
        const int16_t valeurs[2][3] = {{p.JourNaissance, p.MoisNaissance, p.AnneeNaissance},
                                       {p.JourPrevision, p.MoisPrevision, p.AnneePrevision}};
        for (int r = 0; r < 2; ++r) {
            TxtJour[r]->setText(QString::number(valeurs[r][0]));
            TxtMois[r]->setText(QString::number(valeurs[r][1]));
            TxtAnnee[r]->setText(QString::number(valeurs[r][2]));
        }
    }

    if (ctx.CommandeNumerique == CodeExemple) {
        TxtJour[0]->setText(u"12"_qs);
        TxtMois[0]->setText(u"5"_qs);
        TxtAnnee[0]->setText(u"1960"_qs);
        TxtJour[1]->setText(u"1"_qs);
        TxtMois[1]->setText(u"1"_qs);
        TxtAnnee[1]->setText(u"1996"_qs);
        TxtNom->setText(u"De la Richechardière de Monza"_qs);
        TxtPrenom[0]->setText(u"Jean Pierre"_qs);
        montrerPrenom(0, true);
        typeCourant = SaisieComplete;
    }

    if (a) {
        setWindowTitle(u"2me "_qs + legende + u"  (Union ou Association)"_qs);
        typeCourant = SaisieSimplifiee;
        CmdOkEnr->setText(LibelleEnregistrer);
    } else {
        setWindowTitle(legende);
        CmdOkEnr->setText(LibelleEnregistrerNatal);
    }

    CadTypEtude->setVisible(!a && !s);
    CadDatePrev->setVisible(!(a && s));
    CmdOk->setVisible(s && !a);
    for (int k : {1, 2, 3, 5, 10}) CmdOk2[k]->setVisible(!a && !s);
    CmdOk2[4]->setVisible(a);
    LibSimplifie->setVisible(s);
    CmdOkEnr->setVisible(true);
    // The further first names can only appear where the kind can be chosen.
    for (int k = 1; k < 6; ++k) reserverPlace(k, !a && !s);

    for (int k = 0; k < 3; ++k) ChxSaisie[k]->setProperty("Tag", QString::number(TypesOptions[k]));
    ctx.ChargementEnCours = false;
    int choisie = 0;
    if (s) {
        choisie = 2;
    } else {
        for (int k = 0; k < 3; ++k) {
            if (TypesOptions[k] == typeCourant) choisie = k;
        }
    }
    if (!ChxSaisie[choisie]->isChecked()) {
        ChxSaisie[choisie]->setChecked(true);  // runs the option's handler
    } else if (s) {
        // Refilled in the simplified mode with its option already chosen: the kind is still
        // the simplified one, whatever the person held.
        typeCourant = SaisieSimplifiee;
    }
}

void NumSaisie::typeChoisi(int k) {
    if (ctx.ChargementEnCours) return;
    typeCourant = static_cast<int16_t>(ChxSaisie[k]->property("Tag").toString().toInt());
    appliquerType();
}

void NumSaisie::appliquerType() {
    const bool societe = typeCourant == SaisieMorale;
    CadNomSociete->setVisible(societe);
    CadNom->setVisible(!societe);
    if (societe) {
        CadDate->setTitle(LegendeCreation);
        return;
    }
    CadDate->setTitle(LegendeNaissance);
    for (int k = 1; k < 6; ++k) montrerPrenom(k, typeCourant == SaisieComplete);
}

void NumSaisie::montrerPrenom(int k, bool visible) {
    LibPrenom[k]->setVisible(visible);
    LibPrenom[k]->setEnabled(visible);
    TxtPrenom[k]->setVisible(visible);
}

void NumSaisie::reserverPlace(int k, bool reserver) {
    for (QWidget* w : {static_cast<QWidget*>(LibPrenom[k]), static_cast<QWidget*>(TxtPrenom[k])}) {
        QSizePolicy politique = w->sizePolicy();
        politique.setRetainSizeWhenHidden(reserver);
        w->setSizePolicy(politique);
    }
}

void NumSaisie::dateDuJour() {
    const QDate aujourdhui = QDate::currentDate();
    TxtJour[1]->setText(aujourdhui.toString(u"dd"_qs));
    TxtMois[1]->setText(aujourdhui.toString(u"MM"_qs));
    TxtAnnee[1]->setText(aujourdhui.toString(u"yyyy"_qs));
}

void NumSaisie::caseDateModifiee(QLineEdit* caseDate, QLineEdit* suivante) {
    if (ctx.ChargementEnCours) return;
    const QString texte = OterBlancs(caseDate->text());
    if (texte != caseDate->text()) caseDate->setText(texte);
    // Two digits make a whole day or month: typing goes on in the next box of the row.
    if (suivante != nullptr && texte.size() == 2 && suivante->isVisibleTo(this)) {
        suivante->setFocus(Qt::TabFocusReason);
    }
}

void NumSaisie::nomModifie() {
    if (ctx.ChargementEnCours) return;
    if (OterBlancs(TxtNom->text()).size() >= 2 && typeCourant != SaisieMorale) {
        montrerPrenom(0, true);
    }
}

void NumSaisie::prenomModifie(int k) {
    if (ctx.ChargementEnCours || typeCourant != SaisieComplete) return;
    if (k <= 4 && OterBlancs(TxtPrenom[k]->text()).size() >= 2) montrerPrenom(k + 1, true);
}

bool NumSaisie::eventFilter(QObject* objet, QEvent* evenement) {
    auto* boite = qobject_cast<QLineEdit*>(objet);
    if (boite != nullptr && evenement->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, boite, [boite] { boite->selectAll(); });
    } else if (boite != nullptr && evenement->type() == QEvent::FocusOut &&
               (boite == TxtAnnee[0] || boite == TxtAnnee[1])) {
        const QString texte = OterBlancs(boite->text());
        if (texte != boite->text()) boite->setText(texte);
    }
    return QDialog::eventFilter(objet, evenement);
}

bool NumSaisie::dateRefusee(int r) {
    const auto refus = RefusDate(ValeurCase(TxtJour[r]->text()), ValeurCase(TxtMois[r]->text()),
                                 ValeurCase(TxtAnnee[r]->text()));
    if (!refus) return false;
    // The message names the box it is about.
    QLineEdit* fautive = TxtJour[r];
    if (refus->startsWith(u"Mois"_qs)) fautive = TxtMois[r];
    if (refus->startsWith(u"Année"_qs)) fautive = TxtAnnee[r];
    ctx.dialogues.message(*refus, TitreDates, Icone::Attention);
    fautive->setFocus(Qt::OtherFocusReason);
    return true;
}

void NumSaisie::ValiderSaisie(int code) {
    // The diagnostic switch shows how far validation went.
    const auto trace = [this](const QString& etape) {
        if (ctx.TraceSaisie) ctx.dialogues.message(etape);
    };
    ctx.EtudeDemandee = EtudeDuBouton(code, ctx.SecondePersonne, ctx.EtudeDemandee);

    // Every date box is checked, those of a hidden frame too.
    if (dateRefusee(0) || dateRefusee(1)) return;
    trace(u"AA"_qs);

    if (ctx.NouvellePersonne) personneSaisie.Enregistre = 0;
    personneSaisie.TypeSaisie = typeCourant;
    const auto refuser = [this](const QString& message, QLineEdit* boite) {
        ctx.dialogues.message(message, QString(), Icone::Attention);
        boite->setFocus(Qt::OtherFocusReason);
    };
    if (typeCourant == SaisieMorale) {
        const QString nom = OterBlancs(TxtNomSociete->text());
        if (const auto refus = RefusNom(nom)) return refuser(*refus, TxtNomSociete);
        personneSaisie.effacerNoms();
        personneSaisie.definirNom(0, nom);
    } else {
        const QString nom = OterBlancs(TxtNom->text());
        if (const auto refus = RefusNom(nom)) return refuser(*refus, TxtNom);
        personneSaisie.definirNom(0, nom);
        // Hidden rows are stored as they are: a row hidden by a change of kind keeps its name.
        for (int k = 0; k < 6; ++k) {
            const QString prenom = OterBlancs(TxtPrenom[k]->text());
            if (const auto refus = RefusPrenom(prenom)) {
                return refuser(*refus, TxtPrenom[k]->isHidden() ? TxtPrenom[0] : TxtPrenom[k]);
            }
            personneSaisie.definirNom(k + 1, prenom);
        }
    }
    // A name the person file cannot hold would lose its letters on the way (they have no value
    // either): every button refuses it as the saving button does, on the box that holds it.
    if (const auto refus = RefusCaracteres(personneSaisie)) {
        const int champ = PremierChampNonEnregistrable(personneSaisie)->champ;
        QLineEdit* boite = typeCourant == SaisieMorale ? TxtNomSociete
                           : champ == 0                ? TxtNom
                                                       : TxtPrenom[champ - 1];
        return refuser(*refus, boite->isHidden() ? TxtPrenom[0] : boite);
    }
    trace(u"AB"_qs);

    Person& p = personneSaisie;
    p.JourNaissance = static_cast<int16_t>(ValeurCase(TxtJour[0]->text()));
    p.MoisNaissance = static_cast<int16_t>(ValeurCase(TxtMois[0]->text()));
    p.AnneeNaissance = static_cast<int16_t>(ValeurCase(TxtAnnee[0]->text()));
    p.JourPrevision = static_cast<int16_t>(ValeurCase(TxtJour[1]->text()));
    p.MoisPrevision = static_cast<int16_t>(ValeurCase(TxtMois[1]->text()));
    p.AnneePrevision = static_cast<int16_t>(ValeurCase(TxtAnnee[1]->text()));
    BornerPeriodes(p);

    // The person is taken whether the save worked or not: a failed save has told why.
    if (code == BoutonEnregistrer) {
        EnregistrerPersonne(ctx, p, ModeEnregistrement::NomParDefaut);
    }
    trace(u"AC"_qs);

    // The calculation mode follows the first person only: a second person typed for a union
    // is always simplified and must not turn the first one's studies into simplified ones.
    if (!ctx.SecondePersonne) CocherTypeCalcul(ctx, p.TypeSaisie);
    ctx.Personnes[ctx.SecondePersonne ? 1 : 0] = p;
    accept();
    trace(u"AD"_qs);
}

void NumSaisie::replacer() {
    layout()->activate();
    adjustSize();
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran == nullptr) return;
    const QRect zone = ecran->availableGeometry();
    move(zone.topLeft() + PositionCentree(zone.size(), frameGeometry().size(), true));
}

void SaisirPersonne(Contexte& ctx, QWidget* parent) {
    NumSaisie saisie(ctx, parent);
    saisie.exec();
}

}  // namespace zel
