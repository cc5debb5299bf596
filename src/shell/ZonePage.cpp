#include "shell/ZonePage.h"

#include <QMouseEvent>
#include <QPainter>

namespace zel {

namespace {
// The picture is drawn at the usual screen resolution, whatever the screen: the page's scale
// factor follows the picture's width in pixels, as the pages expect.
constexpr double PointsParPouce = 96;
}  // namespace

ZonePage::ZonePage(QWidget* parent) : QWidget(parent) {
    setObjectName(u"Pic"_qs);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ZonePage::~ZonePage() = default;

SurfaceImage& ZonePage::Surface(QSize pixels) {
    pixels = pixels.expandedTo(QSize(1, 1));
    if (!surface) {
        surface = std::make_unique<SurfaceImage>(pixels, PointsParPouce);
    } else if (surface->Image().size() != pixels) {
        surface->Redimensionner(pixels);
    }
    return *surface;
}

SurfaceRejouee& ZonePage::SurfaceCommandes(QSize pixels) {
    // The page picture is not needed while the commands are shown: its memory goes back.
    surface.reset();
    affichee = QImage();
    commandes = std::make_unique<SurfaceRejouee>(pixels);
    return *commandes;
}

void ZonePage::MontrerPage() {
    if (!surface) return;
    // The welcome picture is not needed any more: its memory goes back.
    commandes.reset();
    rejouee = QPicture();
    affichee = surface->Image();
    setFixedSize(affichee.size());
    update();
}

void ZonePage::MontrerCommandes() {
    if (!commandes) return;
    rejouee = commandes->Commandes();
    affichee = QImage();
    setFixedSize(commandes->Taille());
    update();
}

double ZonePage::TwipsParPixel() const {
    return TwipsParPouce / PointsParPouce;
}

void ZonePage::paintEvent(QPaintEvent* evenement) {
    QPainter p(this);
    p.fillRect(evenement->rect(), Qt::white);
    if (!affichee.isNull()) {
        p.drawImage(evenement->rect(), affichee, evenement->rect());
    } else if (!rejouee.isNull()) {
        p.setClipRect(evenement->rect());
        p.drawPicture(0, 0, rejouee);
    }
}

void ZonePage::mouseMoveEvent(QMouseEvent* evenement) {
    const QPointF twips = evenement->position() * TwipsParPixel();
    if (const auto texte = bulles.Deplacement(pointsChauds, twips, anneePrevision)) {
        setToolTip(*texte);
    }
    QWidget::mouseMoveEvent(evenement);
}

}  // namespace zel
