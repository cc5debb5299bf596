#include "services/ui/FrmShape.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zel {

int PixelsDepuisTwips(double twips, double pointsParPouce) {
    return static_cast<int>(std::lround(twips * pointsParPouce / 1440.0));
}

FrmShape::FrmShape(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(u"FrmShape"_qs);
    const double ppp = screen() ? screen()->logicalDotsPerInch() : 96.0;
    setFixedSize(PixelsDepuisTwips(3510, ppp), PixelsDepuisTwips(285, ppp));

    shape1_ = new QFrame(this);
    shape1_->setObjectName(u"Shape1"_qs);
    // Dark blue outline, 3 pixels: the part of the work already done.
    shape1_->setStyleSheet(u"#Shape1 { border: 3px solid #000080; background: transparent; }"_qs);

    lib_ = new QLabel(this);
    lib_->setObjectName(u"Lib"_qs);
    lib_->setAlignment(Qt::AlignCenter);
    lib_->setAttribute(Qt::WA_TranslucentBackground);
    lib_->hide();
    placerBarre();
}

void FrmShape::Avancer(double fraction) {
    fraction_ = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    placerBarre();
    if (isVisible()) repaint();
}

void FrmShape::Texte(const QString& lib) {
    lib_->setText(lib);
    lib_->show();
    lib_->raise();
    if (isVisible()) repaint();
}

void FrmShape::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    placerBarre();
}

void FrmShape::placerBarre() {
    const int largeur = static_cast<int>(std::lround(fraction_ * width()));
    shape1_->setGeometry(0, 0, largeur, height());
    shape1_->setVisible(largeur > 0);
    lib_->setGeometry(rect());
}

}  // namespace zel
