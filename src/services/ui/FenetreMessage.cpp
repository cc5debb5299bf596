#include "services/ui/FenetreMessage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "services/ui/FrmShape.h"
#include "services/ui/MiseEnPage.h"

namespace zel {

FenetreMessage::FenetreMessage(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(u"Message"_qs);
    const double ppp = screen() ? screen()->logicalDotsPerInch() : 96.0;
    setFixedSize(PixelsDepuisTwips(4680, ppp), PixelsDepuisTwips(3135, ppp));
    // The caption says it all; the body repeats it so that it reads at a glance.
    libMessage_ = new QLabel(this);
    libMessage_->setObjectName(u"LibMessage"_qs);
    libMessage_->setAlignment(Qt::AlignCenter);
    libMessage_->setWordWrap(true);
    QFont police = libMessage_->font();
    police.setPointSizeF(police.pointSizeF() * 1.2);
    libMessage_->setFont(police);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(16, 16, 16, 16);
    disposition->addWidget(libMessage_);
    // Placed once, as it is loaded; the flags are its own, so a printout never touches the
    // program's cancel flag.
    bool chargement = false, annule = false;
    CentrerFenetre(*this, chargement, annule);
}

void FenetreMessage::Montrer(const QString& legende) {
    if (legende.isEmpty()) {
        hide();
        return;
    }
    setWindowTitle(legende);
    libMessage_->setText(legende);
    show();
    raise();
    // The page is sent right after, without returning to the event loop: paint now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

}  // namespace zel
