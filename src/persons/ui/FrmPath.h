#pragma once
// frmPath, the folder chooser of backup, restore and the old database's import: the mounted
// volumes as drives, a folder tree, an editable path, and the checks of the chosen folder.
#include <QDialog>
#include <QString>

#include "persons/Contexte.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace zel {

// The dialog's parameters: its caption (TitreDossier), the folder shown at opening and, after
// OK, the folder chosen (DossierChoisi), and the direction (ModeSauvegarde, 379 or 380).
struct ChoixDossier {
    QString titre;
    QString dossier;
    int mode;
};

// Shows frmPath; true when a folder was chosen (then in choix.dossier, with a trailing
// separator). ctx.Annule tells the same.
bool ChoisirDossier(Contexte& ctx, ChoixDossier& choix, QWidget* parent = nullptr);

// The typed folder as the program will use it (full, ending with "/"), or empty when it is
// refused: the refusal box ("Nom de dossier incorrect") has then been shown. The volume of a
// full path must be readable (VerifierLecteur, titled `titrePrincipal`).
QString ValiderDossier(Contexte& ctx, const QString& texte, const QString& titrePrincipal);

// True when the root of the volume holding `chemin` can be listed; otherwise asks through
// ctx.dialogues, titled `titre`, whether to try again (Retry) or give up (Cancel: false).
bool VerifierLecteur(Contexte& ctx, const QString& chemin, const QString& titre);

// The dialog itself. The drive list `drvDrives` holds one entry per mounted volume, its item
// data being the volume's root path.
class FrmPath : public QDialog {
  public:
    FrmPath(Contexte& ctx, ChoixDossier& choix, QWidget* parent = nullptr);

    // The folder the tree shows as current (no trailing "/" except for "/").
    QString cheminDossiers() const { return chemin_; }

  protected:
    void reject() override;

  private:
    void remplirLecteurs();
    void ouvrirDossiers(const QString& dossier);
    void montrerLecteur(const QString& racine);
    void surLecteur(int index);
    void surDossier(const QModelIndex& index);
    void surOk();
    void masquerVoisins(const QModelIndex& parent, int premier, int dernier);
    bool refuserDansProgramme(const QString& dossier);
    QString titrePrincipal() const;

    Contexte& ctx_;
    ChoixDossier& choix_;
    QLabel* lblPrompt_;
    QLabel* lblPath_;
    QLabel* lblDirs_;
    QLabel* lblDrives_;
    QLineEdit* txtPath_;
    QTreeView* dirDirs_;
    QComboBox* drvDrives_;
    QPushButton* cmdOK_;
    QPushButton* cmdCan_;
    QFileSystemModel* modele_;
    QString chemin_;              // the folder list's path
    QString racineTree_;          // the volume the tree shows
    QString dernierBon_;          // the last drive whose root could be read
    bool miseAJour_ = false;      // the dialog itself is moving the lists
    bool suivreCourant_ = false;  // the tree follows its current folder while it loads
};

}  // namespace zel
