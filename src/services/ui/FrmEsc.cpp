#include "services/ui/FrmEsc.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "services/ui/DialoguesQt.h"
#include "services/ui/TitreFenetre.h"

namespace zel {

FrmEsc::FrmEsc(bool& abandonDemande, QWidget* parent)
    // No close box: the button is the one way to stop, so a stop is never half-asked.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      abandonDemande_(abandonDemande) {
    setObjectName(u"FrmEsc"_qs);
    setWindowTitle(TitreDialoguesParDefaut);
    butEsc_ = new QPushButton(u"&Annuler"_qs, this);
    butEsc_->setObjectName(u"ButEsc"_qs);
    butEsc_->setCursor(Qt::UpArrowCursor);
    butEsc_->setMinimumSize(120, 32);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(12, 12, 12, 12);
    disposition->addWidget(butEsc_);
    ajusterTaille();
    connect(butEsc_, &QPushButton::clicked, this, &FrmEsc::abandonner);
}

void FrmEsc::changeEvent(QEvent* evenement) {
    QWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::WindowTitleChange) ajusterTaille();
}

void FrmEsc::ajusterTaille() {
    // The title is set before the button is laid out: there is no size to fit yet.
    if (!layout()) return;
    setFixedSize(std::max(sizeHint().width(), LargeurPourTitre(*this)), sizeHint().height());
}

void FrmEsc::abandonner() {
    abandonDemande_ = true;
    if (surAbandon) surAbandon();
    hide();
}

}  // namespace zel
