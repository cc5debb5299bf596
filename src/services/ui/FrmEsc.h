#pragma once
// The small window that lets the user stop a printout or a long run: one button "&Annuler".
#include <QWidget>
#include <functional>

class QPushButton;

namespace zel {

class FrmEsc : public QWidget {
    Q_OBJECT
  public:
    // A click on `ButEsc` sets `abandonDemande` (the loops test it between steps), calls
    // `surAbandon` when there is one, and hides the window.
    FrmEsc(bool& abandonDemande, QWidget* parent = nullptr);
    std::function<void()> surAbandon;  // e.g. abort the printer

  protected:
    // A new title widens the window to show it whole.
    void changeEvent(QEvent* evenement) override;

  private:
    void abandonner();
    void ajusterTaille();

    bool& abandonDemande_;
    QPushButton* butEsc_;
};

}  // namespace zel
