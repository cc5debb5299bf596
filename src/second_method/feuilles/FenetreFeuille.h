#pragma once
// What every result sheet of the second method shares: a window of its own that never blocks
// the input window, the "Retour" button that hides it (default and cancel button), the
// "Impression de la feuille" button, the logo that switches the colour scheme, and the small
// builders of its labels.
#include <QDialog>
#include <QString>
#include <functional>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;

namespace zel {

class FenetreFeuille : public QDialog {
    Q_OBJECT
  public:
    // `nom` is the window's control name, `legende` its caption.
    FenetreFeuille(QWidget* parent, const QString& nom, const QString& legende);

    // The logo picture, when the program folder has it.
    void DefinirLogo(const QString& cheminImage);

    // Called by the logo's click.
    std::function<void()> changerTeinte;
    // Prints the sheet as it looks: given the sheet, its caption and whether the printer is
    // turned to landscape for it. The buttons are hidden meanwhile.
    std::function<void(QWidget& feuille, const QString& titre, bool paysage)> imprimer;
    // The print button can be pressed only while a printout is plugged in.
    void ActiverImpression(bool active);

    QPushButton* Retour() const { return retour_; }
    QPushButton* Impression() const { return impression_; }

  protected:
    // The bottom band: the logo on the left, the print and "Retour" buttons on the right.
    // `paysage`: the sheet is printed in landscape.
    QBoxLayout* BandeBoutons(const QString& nomRetour, const QString& nomImpression, bool paysage);
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void Imprimer();

    QPushButton* retour_ = nullptr;
    QPushButton* impression_ = nullptr;
    QLabel* logo_ = nullptr;
    bool paysage_ = false;
};

// A value the engine computed: a framed cell in the design colour (so the colour schemes
// recolour it), at least `caracteres` characters wide, its text centred.
QLabel* Valeur(const QString& nom, int caracteres = 3);
// A value cell that stretches with long texts (letter strings, terms of a sum).
QLabel* ValeurLongue(const QString& nom, int caracteres);
// A fixed caption; `nom` may be empty.
QLabel* Legende(const QString& texte, const QString& nom = {});
// A caption in bold, larger for a title.
QLabel* Titre(const QString& texte, const QString& nom = {}, double agrandissement = 1.0);

// The font of the lists and column titles whose columns must line up.
QFont PoliceChasseFixe();

}  // namespace zel
