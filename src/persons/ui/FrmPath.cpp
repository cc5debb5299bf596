/*
 * Runs the folder chooser: a modal dialog that keeps a drive list, a folder tree limited to one
 * volume and a path box in step, then checks and if needed creates the chosen folder.
 * ValiderDossier and VerifierLecteur are the checks shared with other callers: the typed text is
 * resolved, and an unreadable volume leads to a Retry or Cancel question. Inside the dialog,
 * miseAJour_ marks changes the dialog makes itself, so that the tree's and the drive list's
 * handlers do not feed back into each other. On OK, choix.dossier receives the folder and
 * ctx.Annule reports the outcome.
 */
#include "persons/ui/FrmPath.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "persons/Sauvegarde.h"
#include "services/Dossiers.h"
#include "services/ui/MiseEnPage.h"
#include "services/ui/Sablier.h"

namespace zel {

bool VerifierLecteur(Contexte& ctx, const QString& chemin, const QString& titre) {
    SablierActif sablier(ctx.compteurSablier);
    // The root is worked out once, so every retry reads the same root; when RacineVolume fails,
    // LireRacine gets an empty text and its reason decides.
    const Racine racine = RacineVolume(chemin);
    for (;;) {
        const QString raison = LireRacine(racine.ok ? racine.racine : QString());
        // The loop ends only on a readable root (true) or on any answer other than Retry (false).
        if (raison.isEmpty()) return true;
        if (ctx.dialogues.question(MessageLecteurIllisible(raison, chemin), titre,
                                   Boutons::ReessayerAnnuler,
                                   Icone::Attention) != Reponse::Reessayer) {
            return false;
        }
    }
}

QString ValiderDossier(Contexte& ctx, const QString& texte, const QString& titrePrincipal) {
    const AnalyseDossier analyse = AnalyserDossier(texte);
    // An existing folder is taken as is; one to be checked is taken once its volume is readable;
    // any other outcome, or giving up on the volume, shows the refusal box and returns empty.
    if (analyse.issue == AnalyseDossier::Existant) return analyse.dossier;
    if (analyse.issue == AnalyseDossier::AVerifier &&
        VerifierLecteur(ctx, analyse.dossier, titrePrincipal)) {
        return analyse.dossier;
    }
    ctx.dialogues.message(MessageDossierIncorrect(texte), TitreDossierIncorrect, Icone::Attention);
    return {};
}

bool ChoisirDossier(Contexte& ctx, ChoixDossier& choix, QWidget* parent) {
    FrmPath fenetre(ctx, choix, parent);
    const bool choisi = fenetre.exec() == QDialog::Accepted;
    // Set from the result after exec, whichever way the dialog closed, so ctx.Annule always agrees
    // with the value returned.
    ctx.Annule = !choisi;
    return choisi;
}

namespace {

// A text the program can take as a folder of this computer without looking in the working
// directory.
bool DossierComplet(const QString& dossier) {
    return !QDir::isRelativePath(dossier) && DossierExiste(dossier);
}

}  // namespace

FrmPath::FrmPath(Contexte& ctx, ChoixDossier& choix, QWidget* parent)
    : QDialog(parent), ctx_(ctx), choix_(choix) {
    SablierActif sablier(ctx.compteurSablier);
    setObjectName(u"frmPath"_qs);
    setWindowTitle(choix.titre);

    lblPrompt_ = new QLabel(InviteDossier(choix.mode), this);
    lblPrompt_->setObjectName(u"lblPrompt"_qs);
    lblPrompt_->setWordWrap(true);
    lblPath_ = new QLabel(u"&Chemin d'accès :"_qs, this);
    lblPath_->setObjectName(u"lblPath"_qs);
    txtPath_ = new QLineEdit(this);
    txtPath_->setObjectName(u"txtPath"_qs);
    txtPath_->setMaxLength(240);
    lblPath_->setBuddy(txtPath_);
    lblDirs_ = new QLabel(u"&Dossiers :"_qs, this);
    lblDirs_->setObjectName(u"lblDirs"_qs);
    dirDirs_ = new QTreeView(this);
    dirDirs_->setObjectName(u"dirDirs"_qs);
    lblDirs_->setBuddy(dirDirs_);
    lblDrives_ = new QLabel(u"&Lecteurs :"_qs, this);
    lblDrives_->setObjectName(u"lblDrives"_qs);
    drvDrives_ = new QComboBox(this);
    drvDrives_->setObjectName(u"drvDrives"_qs);
    lblDrives_->setBuddy(drvDrives_);
    cmdOK_ = new QPushButton(u"&OK"_qs, this);
    cmdOK_->setObjectName(u"cmdOK"_qs);
    cmdCan_ = new QPushButton(u"&Annuler"_qs, this);
    cmdCan_->setObjectName(u"cmdCan"_qs);

    modele_ = new QFileSystemModel(this);
    // Only folders are listed, without "." and "..", plus the drives so volume roots appear.
    modele_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modele_->setReadOnly(true);
    dirDirs_->setModel(modele_);
    dirDirs_->setHeaderHidden(true);
    // Every column after the name is hidden, leaving a plain folder tree.
    for (int colonne = 1; colonne < modele_->columnCount(); ++colonne)
        dirDirs_->setColumnHidden(colonne, true);
    dirDirs_->sortByColumn(0, Qt::AscendingOrder);
    dirDirs_->setMinimumSize(360, 260);

    auto* grille = new QGridLayout(this);
    grille->addWidget(lblPrompt_, 0, 0, 1, 2);
    grille->addWidget(lblPath_, 1, 0);
    grille->addWidget(txtPath_, 2, 0);
    grille->addWidget(lblDirs_, 3, 0);
    grille->addWidget(dirDirs_, 4, 0);
    grille->addWidget(lblDrives_, 5, 0);
    grille->addWidget(drvDrives_, 6, 0);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(cmdOK_);
    boutons->addWidget(cmdCan_);
    boutons->addStretch();
    grille->addLayout(boutons, 2, 1, 5, 1);
    grille->setRowStretch(4, 1);
    grille->setColumnStretch(0, 1);
    setTabOrder(txtPath_, dirDirs_);
    setTabOrder(dirDirs_, drvDrives_);
    setTabOrder(drvDrives_, cmdOK_);
    setTabOrder(cmdOK_, cmdCan_);

    // Connected before any root path is set, so every top-level row the model adds later is
    // filtered as it arrives.
    connect(modele_, &QAbstractItemModel::rowsInserted, this, &FrmPath::masquerVoisins);
    // Folders are read and sorted in the background: as they come in, the folder the dialog
    // opened is kept in sight, until the user scrolls or opens a folder of his own.
    auto garderEnVue = [this] {
        const QModelIndex courant = dirDirs_->currentIndex();
        if (suivreCourant_ && courant.isValid()) dirDirs_->scrollTo(courant);
    };
    connect(modele_, &QFileSystemModel::directoryLoaded, this, garderEnVue);
    connect(modele_, &QAbstractItemModel::layoutChanged, this, garderEnVue);
    connect(dirDirs_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { suivreCourant_ = false; });
    connect(dirDirs_, &QTreeView::expanded, this, [this] {
        // Expansions made by the dialog itself (ouvrirDossiers under miseAJour_) keep the tree
        // following its current folder; only the user's own expansions stop it.
        if (!miseAJour_) suivreCourant_ = false;
    });
    connect(dirDirs_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { surDossier(index); });
    connect(drvDrives_, &QComboBox::currentIndexChanged, this, &FrmPath::surLecteur);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmPath::surOk);
    connect(cmdCan_, &QPushButton::clicked, this, &FrmPath::reject);

    // The standard layout places the window and clears Annule; this dialog's own buttons carry
    // the usual OK and cancel roles (Esc reaches reject()).
    MiseEnPageDialogue(*this, ctx.ChargementEnCours, ctx.Annule);
    cmdOK_->setDefault(true);

    // While set, the combo changes from remplirLecteurs and montrerLecteur and the tree's current
    // change from ouvrirDossiers do not run surLecteur or surDossier, which would ask about drives
    // or overwrite the path box.
    miseAJour_ = true;
    remplirLecteurs();
    // The folder shown at opening, else the root of its volume, else that of the program.
    QString ouvrir = choix.dossier;
    // Fallback chain: a missing folder on a present volume opens that volume's root; if that root
    // is not a full existing folder either, the program's volume root; and last "/".
    if (!DossierComplet(ouvrir)) {
        const Racine racine = RacineVolume(choix.dossier);
        ouvrir = racine.ok ? racine.racine : QString();
        if (!DossierComplet(ouvrir)) ouvrir = RacineVolume(ctx.dossiers.DossierProgramme).racine;
        if (!DossierComplet(ouvrir)) ouvrir = u"/"_qs;
    }
    ouvrirDossiers(ouvrir);
    // The volume actually opened is the first known readable drive, so a drive refused later
    // brings the list back to it.
    dernierBon_ = RacineVolume(chemin_).racine;
    montrerLecteur(dernierBon_);
    // The path box shows the folder as given, even when the tree had to open elsewhere.
    txtPath_->setText(choix.dossier);
    txtPath_->selectAll();
    txtPath_->setFocus();
    miseAJour_ = false;
    ctx.ChargementEnCours = false;
}

void FrmPath::reject() {
    // Cancel, Esc and closing the window all come here, so each of them reports a cancel.
    ctx_.Annule = true;
    QDialog::reject();
}

QString FrmPath::titrePrincipal() const {
    // The drive question is titled like the main window; with no parent, the application's display
    // name stands in.
    if (parentWidget() != nullptr) return parentWidget()->window()->windowTitle();
    return QGuiApplication::applicationDisplayName();
}

void FrmPath::remplirLecteurs() {
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    // Sorted by root path so the list reads in text order, "/" before "/home".
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
        return a.rootPath() < b.rootPath();
    });
    drvDrives_->clear();
    for (const QStorageInfo& v : volumes) {
        // Files mounted on their own (a container's /etc/hosts) are no drive to choose.
        if (!QFileInfo(v.rootPath()).isDir()) continue;
        const QString nom = v.name();
        // The item text adds the volume's name in brackets when it has one; the item data is
        // always the bare root, which findData and surLecteur look up.
        drvDrives_->addItem(nom.isEmpty() ? v.rootPath() : v.rootPath() + u"  ["_qs + nom + u']',
                            v.rootPath());
    }
}

void FrmPath::montrerLecteur(const QString& racine) {
    int index = drvDrives_->findData(racine);
    if (index < 0) {
        // A root that no mounted volume matches is appended so the combo can still show the volume
        // in use.
        drvDrives_->addItem(racine, racine);
        index = drvDrives_->count() - 1;
    }
    drvDrives_->setCurrentIndex(index);
}

void FrmPath::masquerVoisins(const QModelIndex& parent, int premier, int dernier) {
    // The tree shows one volume: its root alone at the top, and what lies below it.
    if (parent != dirDirs_->rootIndex()) return;
    const QModelIndex racine = modele_->index(racineTree_);
    for (int ligne = premier; ligne <= dernier; ++ligne)
        dirDirs_->setRowHidden(ligne, parent, modele_->index(ligne, 0, parent) != racine);
}

void FrmPath::ouvrirDossiers(const QString& dossier) {
    // Backslashes become slashes before cleanPath, so "C:\Data\" and "C:/Data" give the same
    // index; cleanPath also drops a trailing slash.
    const QString d = QDir::cleanPath(QString(dossier).replace(u'\\', u'/'));
    const QString racine = RacineVolume(d).racine;
    // The root changes only for another volume, so moving within the same volume keeps what the
    // model has already loaded and expanded.
    if (racine != racineTree_) {
        racineTree_ = racine;
        modele_->setRootPath(racine);
        const QModelIndex haut = modele_->index(racine).parent();
        dirDirs_->setRootIndex(haut);
        // Rows already in the model are hidden here directly, since rowsInserted only reports rows
        // added later.
        masquerVoisins(haut, 0, modele_->rowCount(haut) - 1);
    }
    const QModelIndex index = modele_->index(d);
    // A folder the model does not know yet gives an invalid index: nothing is expanded, the
    // current item is cleared and chemin_ still takes the text.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) dirDirs_->expand(p);
    dirDirs_->setCurrentIndex(index);
    if (index.isValid()) dirDirs_->scrollTo(index);
    suivreCourant_ = true;
    chemin_ = d;
}

void FrmPath::surDossier(const QModelIndex& index) {
    if (miseAJour_ || !index.isValid()) return;
    chemin_ = modele_->filePath(index);
    // Guards montrerLecteur's combo change so that surLecteur does not check the drive again.
    miseAJour_ = true;
    txtPath_->setText(chemin_);
    montrerLecteur(RacineVolume(chemin_).racine);
    miseAJour_ = false;
}

void FrmPath::surLecteur(int index) {
    // index is -1 while the combo is cleared.
    if (miseAJour_ || index < 0) return;
    const QString lecteur = drvDrives_->itemData(index).toString();
    const Racine racine = RacineVolume(lecteur);
    // When RacineVolume fails, the item's own root text is used as it is.
    const QString r = racine.ok ? racine.racine : lecteur;
    if (VerifierLecteur(ctx_, r, windowTitle())) {
        dernierBon_ = r;
        miseAJour_ = true;
        ouvrirDossiers(r);
        txtPath_->setText(chemin_);
        miseAJour_ = false;
    } else if (!dernierBon_.isEmpty()) {
        miseAJour_ = true;
        montrerLecteur(dernierBon_);
        miseAJour_ = false;
    }
}

bool FrmPath::refuserDansProgramme(const QString& dossier) {
    // True means the refusal box was shown and the focus is back in the path box, so the caller
    // must stop there.
    if (!DansDossierProgramme(dossier, ctx_.dossiers.DossierProgramme)) return false;
    ctx_.dialogues.message(MessageDossierDifferent, dossier, Icone::Attention);
    txtPath_->setFocus();
    return true;
}

void FrmPath::surOk() {
    SablierActif sablier(ctx_.compteurSablier);
    try {
        const QString f = ValiderDossier(ctx_, txtPath_->text(), titrePrincipal());
        if (f.isEmpty()) {
            txtPath_->setFocus();
            return;
        }
        // The validated folder, which ends with a separator, is compared without regard to case
        // with the opening folder, trimmed and given a trailing separator.
        const bool memeDossier =
            f.compare(AjouterBarre(choix_.dossier.trimmed()), Qt::CaseInsensitive) == 0;
        if (!DossierExiste(f)) {
            // Also for the folder shown at opening: a remembered backup folder may be gone
            // since, and copying into nothing would only fail file after file.
            if (choix_.mode == ModeRestaurer) {
                ctx_.dialogues.message(MessageOrigineAbsente, windowTitle(), Icone::Attention);
                txtPath_->setFocus();
                return;
            }
            if (ctx_.dialogues.question(MessageCreerDossier(f), windowTitle(), Boutons::OuiNon,
                                        Icone::Question) != Reponse::Oui) {
                txtPath_->setFocus();
                return;
            }
            // A folder about to be created is checked against the program's folder only after the
            // user has agreed to create it.
            if (refuserDansProgramme(f)) return;
            if (!CreerDossiers(f)) {
                ctx_.dialogues.message(u"Le dossier "_qs + f + u" n'a pas pu être créé : "_qs +
                                           RaisonCreationDossier(f) + u'.',
                                       windowTitle(), Icone::Erreur);
                txtPath_->setFocus();
                return;
            }
        } else if (memeDossier && refuserDansProgramme(f)) {
            return;
        }
        // choix.dossier receives the validated form, full and ending with "/".
        choix_.dossier = f;
        ctx_.Annule = false;
        accept();
    } catch (const std::exception& e) {
        ctx_.dialogues.message(u"Erreur inattendue : "_qs + QString::fromLocal8Bit(e.what()),
                               windowTitle(), Icone::Erreur);
    }
}

}  // namespace zel
