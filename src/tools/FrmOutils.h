#pragma once
// The tools program's one window: fetch the update from the maker's web site, or quit back to
// the product's launcher.
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "services/Dialogues.h"
#include "tools/Outils.h"
#include "tools/Raccourci.h"

class QAction;
class QMenuBar;
class QPushButton;
class QTimer;

namespace zel {

class FrmEsc;
class FrmShape;

// Everything the window takes from the machine, so that tests give their own.
struct OptionsOutils {
    QStringList arguments;     // the command line, without the program's name
    QString dossierProgramme;  // the folder of this program's file
    QSize ecran;               // where the window is placed; empty: its screen's free area
    std::function<bool(const QUrl&)> ouvrirAdresse;  // the desktop's handler (the browser)
    std::function<bool(const QString& programme, const QStringList& arguments)> demarrerProgramme;
    std::function<bool()> estAdministrateur;
    bool systemePrisEnCharge = SystemePrisEnCharge();
    DossiersRaccourci raccourci;  // where "Raccourci" puts the workbench's entry
};

// The real machine's: the browser through QDesktopServices, programs started detached with an
// argument list, the administrator test, the user's desktop and applications folders.
OptionsOutils OptionsOutilsDuSysteme(const QStringList& arguments, const QString& dossierProgramme);

class FrmOutils : public QWidget {
    Q_OBJECT
  public:
    FrmOutils(Dialogues& dialogues, OptionsOutils options, QWidget* parent = nullptr);

    // The window's load: the refusals, the main program's folder, the window's place and, under
    // the launcher's code 8, the update followed by the quit. False when the program has ended
    // already (there is nothing to show).
    bool Charger();

    // "Télécharger la mise à jour." and "Quitter", as the buttons run them.
    void MettreAJour();
    void Quitter();
    // One tick of `Timer1`: the hidden progress bar keeps moving once an update was tried.
    void AvancerProgression();

    // Called once, when the program ends (main leaves its event loop).
    std::function<void()> surFin;
    bool Termine() const { return termine_; }

    int16_t CommandeOutils = 0;
    QString DossierBase;
    bool MiseAJourEnCours = false;
    bool AbandonDemande = false;  // set by the cancel window; nothing here reads it

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    void terminer();
    void placer();
    void placerRaccourci();
    FrmShape& frmShape();
    FrmEsc& frmEsc();

    Dialogues& dialogues_;
    OptionsOutils options_;
    QMenuBar* barreMenus_;
    QAction* menShortcut_;
    QPushButton* cmdMAJ_;
    QPushButton* cmdQui_;
    QTimer* timer1_;
    FrmShape* frmShape_ = nullptr;
    FrmEsc* frmEsc_ = nullptr;
    int progression_ = 0;  // width of the progress bar, in percent of the window's
    int16_t compteurSablier_ = 0;
    bool termine_ = false;
};

}  // namespace zel
