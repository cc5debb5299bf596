#include "services/ui/FrmShape.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zel {

namespace {
constexpr int BordureBarre = 3;  // the bar's outline, in pixels
constexpr int MargeTexte = 3;    // around the label's text, over the bar
}  // namespace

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
    shape1_->setStyleSheet(
        u"#Shape1 { border: %1px solid #000080; background: transparent; }"_qs.arg(BordureBarre));

    // The label hides the bar behind its text: the bar's edge never runs through "4 / 8".
    lib_ = new QLabel(this);
    lib_->setObjectName(u"Lib"_qs);
    lib_->setAlignment(Qt::AlignCenter);
    lib_->setAutoFillBackground(true);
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
    // The text stands between the bar's top and bottom edges: the window grows when the
    // screen's font is taller than the room they leave.
    const int haut = lib_->sizeHint().height() + 2 * (BordureBarre + 1);
    if (haut > height()) setFixedHeight(haut);
    lib_->show();
    lib_->raise();
    placerBarre();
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
    const QSize texte =
        lib_->fontMetrics().size(Qt::TextSingleLine, lib_->text()) + QSize(2 * MargeTexte, 0);
    const int h = std::min(texte.height(), height() - 2 * (BordureBarre + 1));
    const int l = lib_->text().isEmpty() ? 0 : std::min(texte.width(), width());
    lib_->setGeometry((width() - l) / 2, (height() - h) / 2, l, h);
}

}  // namespace zel
