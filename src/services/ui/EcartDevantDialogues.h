#pragma once
// The progress and cancel windows of a long run stay above the other windows; a dialog the run
// opens (a question, the "Enregistrer Sous.." dialog) would be covered by them. While such a
// dialog is shown they step aside (hidden), and come back once it is gone.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace zel {

class EcartDevantDialogues : public QObject {
  public:
    // The windows of the run; those shown when a dialog opens come back when it closes.
    explicit EcartDevantDialogues(std::initializer_list<QWidget*> fenetres);
    ~EcartDevantDialogues() override;
    EcartDevantDialogues(const EcartDevantDialogues&) = delete;
    EcartDevantDialogues& operator=(const EcartDevantDialogues&) = delete;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    bool EstDialogue(const QObject* objet) const;

    std::vector<QPointer<QWidget>> fenetres_;
    std::vector<QPointer<QWidget>> cachees_;
    QSet<const QObject*> dialogues_;  // the dialogs shown now
};

}  // namespace zel
