#pragma once
// The small window of the enciphering tool: the text files to encipher are ticked, "Ok" writes
// the choice into the window's tag and hides it. The twins are then written by the text
// engine's own operation.
#include <QDialog>
#include <QString>
#include <array>

#include "interpretation/texte/ChiffrementFichiers.h"
#include "persons/Contexte.h"

class QCheckBox;
class QPushButton;

namespace zel {

class FrmGestCry : public QDialog {
    Q_OBJECT
  public:
    explicit FrmGestCry(QWidget* parent = nullptr);

    // The captions of the ticked boxes, in box order, each followed by "|"; empty until "Ok".
    const QString& Tag() const { return tag; }

  private:
    void command1Click();

    std::array<QCheckBox*, 5> check1{};
    QPushButton* command1 = nullptr;
    QString tag;
};

// Shows FrmGestCry modally and enciphers the files ticked there, each read from the program
// folder or its subfolder "Fichiers RTF", its twin written into the program folder. Nothing
// is written when the window is closed without "Ok" or nothing was ticked.
BilanChiffrement ChiffrerFichiersCoches(Contexte& ctx, QWidget* parent);

}  // namespace zel
