#pragma once
// "Praticien", the small dialog where the practitioner gives the name, address, telephone,
// e-mail and logo that the client report prints on its cover and in its bands. They are kept
// in the program's settings.
#include <QDialog>

#include "persons/Contexte.h"

class QLineEdit;
class QPlainTextEdit;

namespace zel {

class FenetrePraticien : public QDialog {
    Q_OBJECT
  public:
    explicit FenetrePraticien(Contexte& ctx, QWidget* parent = nullptr);

    // Fills the boxes from the settings.
    void Charger();
    // A logo that cannot be read is refused, with the focus in its box, and the dialog stays
    // open; otherwise the settings are written and the dialog closes.
    void Valider();
    // The Open dialog for the logo picture.
    void ChoisirLogo();

    // The settings file; empty: the program's own settings.
    QString fichierReglages;

  private:
    Contexte& ctx;
    QLineEdit* TxtNom;
    QPlainTextEdit* TxtAdresse;
    QLineEdit* TxtTelephone;
    QLineEdit* TxtCourriel;
    QLineEdit* TxtLogo;
};

}  // namespace zel
