#include <gtest/gtest.h>

#include <QPainter>

#include "surface/SurfacePeintre.h"
#include "surface/SurfaceRejouee.h"

namespace zel {
namespace {

// The same drawing, on a picture and as commands replayed: the same pixels, and the same
// measures (the commands are measured at the screen's resolution, the picture here too).
void Dessiner(PageSurface& s) {
    s.Clear();
    s.FontName = u"Arial"_qs;
    s.FontSize = 40;
    s.FontBold = true;
    s.ForeColor = Qt::darkGreen;
    s.CurrentX = 600;
    s.CurrentY = 300;
    s.Print(u" 7"_qs, false);
    s.Line(100, 100, 3000, 1500, Qt::red);
    s.Circle(2000, 1200, 400, Qt::blue);
}

TEST(SurfaceRejouee, RejoueCeQuUneImageMontre) {
    const QSize taille(320, 200);
    SurfaceRejouee commandes(taille);
    const double dpi = commandes.Resolution();
    SurfaceImage image(taille, dpi);
    EXPECT_DOUBLE_EQ(commandes.ScaleWidth(), image.ScaleWidth());
    EXPECT_DOUBLE_EQ(commandes.ScaleHeight(), image.ScaleHeight());
    Dessiner(commandes);
    Dessiner(image);
    EXPECT_DOUBLE_EQ(commandes.CurrentY, image.CurrentY);

    QImage rejouee(taille, QImage::Format_ARGB32_Premultiplied);
    rejouee.fill(Qt::white);
    {
        QPainter p(&rejouee);
        p.drawPicture(0, 0, commandes.Commandes());
    }
    const QImage attendue = image.Image();
    int differents = 0, dessines = 0;
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x) {
            if (rejouee.pixel(x, y) != attendue.pixel(x, y)) ++differents;
            if (attendue.pixel(x, y) != qRgb(255, 255, 255)) ++dessines;
        }
    }
    EXPECT_GT(dessines, 500);
    // Smoothing of the circle's edge may round a few pixels differently; the drawing is there.
    EXPECT_LT(differents, 40);
    EXPECT_GT(commandes.Commandes().size(), 0u);
}

}  // namespace
}  // namespace zel
