#pragma once
// The interpretation window: the studies to interpret on the left, the document built from
// them on the right, and what to do with it (print it, hand it to the word processor). It
// serves both methods and shows only the controls of the active one.
#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "interpretation/requetes/ListesRequetes.h"
#include "interpretation/requetes/ListesSecondeMethode.h"
#include "persons/Contexte.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zel {

class BoiteTexteRiche;
struct CorCharte;

// The message shown when the word processor's copy cannot be replaced because the file is
// held (read-only, or kept by the word processor).
QString MessageDocumentTenu(const QString& nomFichier);

class Interpretation : public QMainWindow {
    Q_OBJECT
  public:
    // Lays the window out for the active method (everything but building the document).
    explicit Interpretation(Contexte& ctx, QWidget* parent = nullptr);

    // Shows the window and builds the document at once, as the window does when it loads.
    void Charger();

    // Captions and visibility of the study controls for the active method and the forecast
    // date of the first person.
    void MajTitresEtudes();
    // The window came to the front: the captions follow the date, and a document left for
    // rebuilding is built again.
    void Activer();

    // The buttons.
    void Ok();
    void Quitter();
    void Imprimer();
    void TraitementTexte();
    // The "Fichier" menu's commands on the document shown: saved as PDF, RTF or OpenDocument
    // text; the client report in one PDF; the practitioner printed on that report.
    void EnregistrerSous();
    void RapportPdf();
    void DialoguePraticien();

    // The forecast-date menu: 1 and 2 a day, 4 and 5 a month, 7 and 8 a year, forward then
    // back.
    void Mendat(int k);

    // The studies that a document is built for: offered and ticked.
    std::array<bool, NombreListes> EtudesChoisies() const;
    BoiteTexteRiche& Texte() const { return *TxtLib; }

    // Set when the window is left: the next activation builds the document again.
    bool ReconstruireAuRetour = false;
    // Set while a click unticks boxes of other groups, so those changes do nothing.
    bool ClicEnCours = false;

    // Shows the window of the active method when "Quitter" hides this one; by default the
    // window this one was opened from.
    std::function<void()> montrerFenetreMethode;
    // The second method's chart as its requests read it (the houses of the excursion table),
    // given by its input window; and where the karmic grid of a build goes back to it.
    std::function<EntreeMethode2()> donneesMethode2;
    std::function<void(const CorGrilleKarmique&)> grilleMethode2;
    // The second method's chart as its input window computed it, for the client report's
    // pages; none when that window is not there.
    std::function<const CorCharte*()> charteMethode2;
    // Today, for the document's title; the tests fix it.
    std::function<QDate()> aujourdhui = [] { return QDate::currentDate(); };
    // The folder the Save dialogs suggest (the user's documents); the tests choose it.
    std::function<QString()> dossierDocuments;
    // The settings file that keeps the practitioner; empty: the program's own settings.
    QString fichierReglages;

  protected:
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    bool event(QEvent* evenement) override;

  private:
    void construire();
    void construireMenus();
    void personneMorale();
    void caseCliquee(int i);
    // Asks for the first or the second person of a study (open dialog, then the input form in
    // simplified mode).
    void demanderPersonne(bool seconde, int16_t etude);
    void nouvellePersonne(bool seconde);
    void ouvrirPersonne(bool seconde);
    void appliquerTailleMinimale();
    // The commands that need the document of the studies ticked: after Ok, until a box moves.
    void documentPret(bool pret);
    void quitterFenetre(bool fermeture);

    Contexte& ctx;

    QGroupBox* CadZelvor = nullptr;
    std::array<QLabel*, 3> Label1{};
    std::array<QCheckBox*, NombreListes> AubChk{};
    QGroupBox* CadTous = nullptr;
    std::array<QRadioButton*, 2> ChxTous{};
    QCheckBox* ChkResume = nullptr;
    QGroupBox* CadCopyright = nullptr;
    QLabel* LibCopyright = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdWordPad = nullptr;
    QPushButton* CmdAid = nullptr;
    QLabel* CliqSurOk = nullptr;
    BoiteTexteRiche* TxtLib = nullptr;
    QWidget* colonne = nullptr;  // the controls left of the text
    QMenu* MenFichier = nullptr;
    QAction* MenEnregistrer = nullptr;
    QAction* MenRapport = nullptr;
    QAction* MenPraticien = nullptr;
    QMenu* MenDat1 = nullptr;
    std::array<QAction*, 9> MendatActions{};  // 1 to 8
    bool tailleMinimaleFaite = false;
};

// Shows the interpretation window of `fenetre`, loading a new one when there is none (its close
// box unloads it); the window is brought back when it is hidden or minimised.
Interpretation* MontrerInterpretation(Contexte& ctx, QPointer<Interpretation>& fenetre,
                                      QWidget* parent,
                                      const std::function<void(Interpretation&)>& preparer = {});

}  // namespace zel
