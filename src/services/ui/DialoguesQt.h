#pragma once
// The program's dialogues shown as Qt dialogs: message boxes with French buttons, the file
// dialogs with the program's titles and filters, the print dialog and input boxes.
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "services/Dialogues.h"

class QCoreApplication;
class QTranslator;
class QWidget;

namespace zel {

// The title of every box that asks for none.
inline const QString TitreDialoguesParDefaut = u"Numérologie"_qs;

// The text of a box as it shows: CR LF and a lone CR both break the line.
QString TexteAffichable(const QString& texte);
// The title given, or the program's name when there is none.
QString TitreDialogue(const QString& titre);

// "label|pattern|label|pattern" as Qt's file dialogs read it: one "label (patterns)" per pair,
// patterns separated by blanks ("*.txt;*.rtf" becomes "*.txt *.rtf"), the label's own
// "(patterns)" not repeated. A label given without patterns shows every file ("*").
QStringList FiltresQt(const QString& filtre);

// Where a file dialog opens: "folder/name" splits at its last separator; a name holding '*' or
// '?' is a pattern, not a file to select; without a folder, `dossierParDefaut`.
struct DepartFichier {
    QString dossier;
    QString nom;  // empty when nothing is to be selected
};
DepartFichier DepartDialogueFichier(const QString& nomInitial, const QString& dossierParDefaut);

// The buttons of a question, in order: the first is the default one; `echap` marks the one that
// Esc and the window's close button answer.
struct BoutonQuestion {
    Reponse reponse;
    QString texte;
    QMessageBox::ButtonRole role;
    bool echap = false;
};
std::vector<BoutonQuestion> BoutonsQuestion(Boutons boutons);

// Before the print dialog: a printer that names none takes `imprimanteParDefaut`; with none
// to take (no printer installed), the output goes to the PDF file `fichierPdf` unless a PDF
// file is already named.
void PreselectionnerImprimante(QPrinter& imprimante, const QString& imprimanteParDefaut,
                               const QString& fichierPdf);

// Qt's own dialogs (the file chooser's lists, the print dialog) speak French once Qt's French
// translation is installed in the application: the translator installed, or null when the
// system has none (Debian's qt6-translations-l10n), and the dialogs stay as Qt writes them.
QTranslator* TraduireDialoguesQt(QCoreApplication& application);

class DialoguesQt : public Dialogues {
  public:
    explicit DialoguesQt(QWidget* parent = nullptr);
    // The window the dialogs open over (the active window when there is none).
    void definirParent(QWidget* parent);

    void message(const QString& texte, const QString& titre = {},
                 Icone icone = Icone::Aucune) override;
    Reponse question(const QString& texte, const QString& titre, Boutons boutons,
                     Icone icone = Icone::Question) override;
    std::optional<QString> ouvrirFichier(const OptionsFichier& options) override;
    std::optional<QString> enregistrerFichier(const OptionsFichier& options) override;
    std::optional<QString> saisirTexte(const QString& invite, const QString& titre,
                                       const QString& defaut) override;
    bool choisirImprimante(QPrinter& imprimante, const QString& titre) override;

  private:
    QWidget* parentActuel() const;
    std::optional<QString> dialogueFichier(const OptionsFichier& options, bool enregistrer);

    QPointer<QWidget> parent_;
};

}  // namespace zel
