// The emblem of the second method's printouts: a nine-pointed star, one point for each of
// the nine numbers, in a disc, beside the initials "O.C." and the word "Numérologie".
#include <QFont>
#include <QPainterPath>
#include <QtMath>

#include "Fiches.h"

namespace zel::images {

QImage DessinerLogo() {
    QImage logo(320, 160, QImage::Format_RGB888);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bleu(0x1a, 0x2a, 0x5a), or_(0xc8, 0x9b, 0x2c);
    const QPointF centre(80, 80);
    const qreal rayon = 70;
    p.setPen(QPen(or_, 3));
    p.setBrush(bleu);
    p.drawEllipse(centre, rayon, rayon);
    // The star {9/4}: each of the nine points joined to the fourth after it.
    QPainterPath etoile;
    const qreal r = rayon - 10;
    for (int i = 0; i <= 9; ++i) {
        const int sommet = (i * 4) % 9;
        const qreal a = qDegreesToRadians(-90.0 + sommet * 40.0);
        const QPointF point = centre + QPointF(qCos(a), qSin(a)) * r;
        if (i == 0)
            etoile.moveTo(point);
        else
            etoile.lineTo(point);
    }
    p.setPen(QPen(or_, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(etoile);
    p.setBrush(or_);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 7, 7);

    QFont police;
    police.setFamilies({u"Liberation Serif"_qs, u"DejaVu Serif"_qs});
    police.setPixelSize(58);
    police.setBold(true);
    p.setFont(police);
    p.setPen(bleu);
    p.drawText(QRectF(160, 18, 155, 72), Qt::AlignCenter, u"O.C."_qs);
    p.setPen(QPen(or_, 2));
    p.drawLine(QPointF(172, 96), QPointF(304, 96));
    police.setFamilies({u"Liberation Sans"_qs, u"DejaVu Sans"_qs});
    police.setPixelSize(22);
    police.setBold(false);
    p.setFont(police);
    p.setPen(bleu);
    p.drawText(QRectF(158, 102, 160, 36), Qt::AlignCenter, u"Numérologie"_qs);
    p.end();
    return logo;
}

}  // namespace zel::images
