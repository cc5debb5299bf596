#pragma once
// CorDateEtude, the dialog that sets the study date of the second method's chart: the date the
// forecasts are made for. It does not block the chart window.
#include <QDate>
#include <QDialog>
#include <functional>

#include "persons/Contexte.h"

class QLineEdit;
class QPushButton;

namespace zel {

class CorDateEtude : public QDialog {
    Q_OBJECT
  public:
    // The boxes show the first person's study date.
    explicit CorDateEtude(Contexte& ctx, QWidget* parent = nullptr);

    // Checks the boxes in order (day, year, month, then the day against the month's length);
    // the first refusal is shown with the focus in its box and the dialog stays open.
    // Otherwise the study date is stored, `surValidation` called and the dialog closed.
    void Valider();

    std::function<void()> surValidation;
    // Today, for "= Date de l'ordinateur"; the tests fix it.
    std::function<QDate()> aujourdhui = [] { return QDate::currentDate(); };

  private:
    Contexte& ctx_;
    QLineEdit* txtJour_;
    QLineEdit* txtMois_;
    QLineEdit* txtAnnee_;
};

}  // namespace zel
