// The page surface: pen rules on the recording back end, twips to dots and the direction of
// angles on the painter back end; on a picture, texts and rules drawn exactly as the painter's
// own text drawing and pen draw them.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/SurfaceEnregistree.h"
#include "surface/SurfacePeintre.h"

namespace zel {
namespace {

TEST(PageSurface, PlumeApresTexteEtTraits) {
    SurfaceEnregistree s;
    s.CurrentX = 500;
    s.CurrentY = 1000;
    s.Print(u"abc"_qs, true);  // stays on the line, 3 x 100 further
    EXPECT_DOUBLE_EQ(s.CurrentX, 800);
    EXPECT_DOUBLE_EQ(s.CurrentY, 1000);
    s.Print(u"de"_qs, false);  // next line, back to x = 0
    EXPECT_DOUBLE_EQ(s.CurrentX, 0);
    EXPECT_DOUBLE_EQ(s.CurrentY, 1200);
    EXPECT_DOUBLE_EQ(s.elements[1].x1, 800);
    s.CurrentX = 100;
    s.Print(u"un\ndeux"_qs, true);  // the pen ends after the last line
    EXPECT_DOUBLE_EQ(s.CurrentX, 500);
    EXPECT_DOUBLE_EQ(s.CurrentY, 1400);

    s.ForeColor = Qt::blue;
    s.Line(10, 20, 30, 40);
    s.LineTo(50, 60, QColor(Qt::red));
    s.Circle(70, 80, 5);
    const auto traits = s.DuGenre(ElementDessine::Trait);
    ASSERT_EQ(traits.size(), 2u);
    EXPECT_EQ(traits[0]->couleur, QColor(Qt::blue));
    EXPECT_DOUBLE_EQ(traits[1]->x1, 30);  // from the end of the previous line
    EXPECT_DOUBLE_EQ(traits[1]->y1, 40);
    EXPECT_EQ(traits[1]->couleur, QColor(Qt::red));
    EXPECT_DOUBLE_EQ(s.CurrentX, 70);  // a circle leaves the pen at its centre
    EXPECT_EQ(CouleurPalette(12), QColor(255, 0, 0));
    EXPECT_EQ(CouleurPalette(8), QColor(128, 128, 128));
    EXPECT_EQ(CouleurPalette(99), QColor(0, 0, 0));
}

bool Encre(const QImage& i, int x, int y) {
    return qGray(i.pixel(x, y)) < 200;
}

// What the picture follows of the page's bottom while asked to: texts by their height, lines,
// boxes and circles by their lowest point.
TEST(PageSurface, BasDuDessinSuivi) {
    SurfaceEnregistree s;
    s.Line(0, 5000, 100, 5000);  // not followed yet
    EXPECT_EQ(s.BasDessine, 0);
    s.SuivreBas = true;
    s.CurrentY = 1000;
    s.Print(u"abc"_qs, true);
    EXPECT_DOUBLE_EQ(s.BasDessine, 1200);
    s.Circle(0, 1500, 300);
    EXPECT_DOUBLE_EQ(s.BasDessine, 1800);
    s.Box(0, 2500, 10, 2000);
    EXPECT_DOUBLE_EQ(s.BasDessine, 2500);
    s.Line(0, 100, 0, 200);
    EXPECT_DOUBLE_EQ(s.BasDessine, 2500);
}

// On paper every stroke is at least a quarter of a point, whatever the printer's resolution:
// a line drawn at 1200 dots per inch covers at least 4 dots across.
TEST(SurfaceImage, TraitsDAuMoinsUnQuartDePoint) {
    for (const double dpi : {96.0, 600.0, 1200.0}) {
        SCOPED_TRACE(dpi);
        SurfaceImage s(QSize(200, 200), dpi);
        s.Line(0, 1440 * 100 / dpi, 1440 * 150 / dpi, 1440 * 100 / dpi, CouleurPalette(9));
        const QImage& image = s.Image();
        int couverts = 0;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(50, y) != QColor(Qt::white)) ++couverts;
        }
        EXPECT_GE(couverts, std::max(1.0, std::floor(dpi * 0.25 / 72))) << couverts;
        EXPECT_LE(couverts, std::max(2.0, std::ceil(dpi * 0.25 / 72) + 2));
    }
}

TEST(SurfaceImage, TwipsEnPointsSelonLaResolution) {
    SurfaceImage s(QSize(480, 320), 96);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 7200);  // 480 dots at 96 dpi: 5 inches
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 4800);
    s.Box(1440, 1440, 2880, 2880, QColor(Qt::black));  // one inch square from (96, 96)
    const QImage& i = s.Image();
    EXPECT_TRUE(Encre(i, 96, 120));
    EXPECT_TRUE(Encre(i, 192, 120));
    EXPECT_TRUE(Encre(i, 120, 192));
    EXPECT_FALSE(Encre(i, 144, 144));  // not filled
    EXPECT_FALSE(Encre(i, 90, 120));

    // The upper half of a circle is above its centre, as on paper.
    SurfaceImage a(QSize(480, 320), 96);
    a.DrawWidth = 2;
    a.Arc(2880, 2400, 1440, QColor(Qt::black), 0, std::numbers::pi);
    const QImage& j = a.Image();
    EXPECT_TRUE(Encre(j, 192, 160 - 96));
    EXPECT_FALSE(Encre(j, 192, 160 + 96));

    // A text measures the same in twips whatever the resolution.
    SurfaceImage fine(QSize(960, 640), 192);
    for (SurfacePeintre* p :
         {static_cast<SurfacePeintre*>(&s), static_cast<SurfacePeintre*>(&fine)})
        p->FontName = u"Arial"_qs, p->FontSize = 12;
    const double l96 = s.TextWidth(u"Chemin de vie"_qs), l192 = fine.TextWidth(u"Chemin de vie"_qs);
    EXPECT_NEAR(l96 / l192, 1.0, 0.05);
    EXPECT_NEAR(s.TextHeight(u"X"_qs) / fine.TextHeight(u"X"_qs), 1.0, 0.1);
    EXPECT_NEAR(s.TextHeight(u"a\nb"_qs), 2 * s.TextHeight(u"a"_qs), 0.01);
    // Text is drawn below and right of the pen, inside its measured box.
    fine.CurrentX = 1440;
    fine.CurrentY = 1440;
    const QRectF boite(192, 192, fine.TextWidth(u"XXXX"_qs) * 192 / 1440,
                       fine.TextHeight(u"XXXX"_qs) * 192 / 1440);
    fine.Print(u"XXXX"_qs, true);
    const QImage& k = fine.Image();
    int dedans = 0, dehors = 0;
    for (int x = 0; x < k.width(); ++x)
        for (int y = 0; y < k.height(); ++y)
            if (Encre(k, x, y)) ++(boite.adjusted(-1, -1, 1, 1).contains(x, y) ? dedans : dehors);
    EXPECT_GT(dedans, 100);
    EXPECT_EQ(dehors, 0);
}

// The painter surface keeps its font between texts: every change of the font state must show
// in the next measure and the next print, and coming back to a font gives its measures again.
TEST(SurfaceImage, LaPoliceSuitChaqueChangementDEtat) {
    SurfaceImage s(QSize(800, 200), 96);
    const QString texte = u"Chemin de vie 22"_qs;
    const double base = s.TextWidth(texte), hauteurBase = s.TextHeight(texte);
    s.FontSize = 20;
    EXPECT_GT(s.TextWidth(texte), 1.5 * base);
    EXPECT_GT(s.TextHeight(texte), 1.5 * hauteurBase);
    s.FontSize = 10;
    EXPECT_DOUBLE_EQ(s.TextWidth(texte), base);
    s.FontBold = true;
    const double gras = s.TextWidth(texte);
    EXPECT_GT(gras, base);
    s.FontBold = false;
    s.FontName = u"Liberation Mono"_qs;  // every glyph as wide: "i" and "W" agree
    EXPECT_DOUBLE_EQ(s.TextWidth(u"iiii"_qs), s.TextWidth(u"WWWW"_qs));
    s.FontName = u"Arial"_qs;
    EXPECT_LT(s.TextWidth(u"iiii"_qs), s.TextWidth(u"WWWW"_qs));

    // A print after a change moves the pen by the new font's width and draws in that font.
    s.CurrentX = 0;
    s.CurrentY = 0;
    s.Print(texte, true);
    EXPECT_DOUBLE_EQ(s.CurrentX, base);
    s.FontBold = true;
    s.CurrentX = 0;
    s.Print(texte, true);
    EXPECT_DOUBLE_EQ(s.CurrentX, gras);
    s.FontSize = 20;
    s.CurrentX = 0;
    s.Print(texte);
    EXPECT_DOUBLE_EQ(s.CurrentY, s.TextHeight(texte));

    // Drawn pixels: a text printed after a size change is as tall as the new size.
    const auto hauteurEncre = [](const QImage& i) {
        int haut = i.height(), bas = -1;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (Encre(i, x, y)) haut = std::min(haut, y), bas = std::max(bas, y);
        return bas - haut + 1;
    };
    SurfaceImage petite(QSize(800, 200), 96), grande(QSize(800, 200), 96);
    petite.Print(u"HHHH"_qs);
    grande.Print(u"HHHH"_qs);  // the font built for size 10 is in use...
    grande.FontSize = 30;
    grande.Clear();
    grande.Print(u"HHHH"_qs);  // ...and must not be reused for size 30
    EXPECT_GT(hauteurEncre(grande.Image()), 2.5 * hauteurEncre(petite.Image()));
}

// The picture keeps shaped lines per font and fills straight rules itself: what it draws must
// be, dot for dot, what the painter draws with its own text drawing and pen, after any font
// change and for rules on and off the dot grid, reversed or running off the picture.
TEST(SurfaceImage, TextesEtTraitsCommeLePeintre) {
    const QSize taille(300, 120);
    SurfaceImage s(taille, 96);
    QImage attendue(taille, QImage::Format_ARGB32_Premultiplied);
    attendue.setDotsPerMeterX(s.Image().dotsPerMeterX());
    attendue.setDotsPerMeterY(s.Image().dotsPerMeterY());
    attendue.fill(Qt::white);
    QPainter peintre(&attendue);
    peintre.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const auto points = [](double twips) { return twips * 96 / 1440; };

    const struct {
        QString texte;
        double x, y, taille;
        bool gras, souligne;
    } textes[] = {
        {u"1 5 6"_qs, 100, 100, 10, false, false},
        {u"1 5 6"_qs, 1107.5, 100, 10, false, false},  // the same line again, elsewhere
        {u"  = 38 = 11"_qs, 2203, 413, 10, false, false},
        {u"1 5 6"_qs, 100, 700, 14, false, false},  // same text, another size
        {u"Année été"_qs, 1500.3, 700, 14, true, false},
        {u"1 5 6"_qs, 3000, 700, 10, true, false},  // and bold
        {u"22"_qs, 100, 1300, 9.5, false, true},
        {u"ligne\nsuivante"_qs, 2500, 1150, 8, false, false},
    };
    for (const auto& t : textes) {
        s.FontSize = t.taille;
        s.FontBold = t.gras;
        s.FontUnderline = t.souligne;
        s.CurrentX = t.x;
        s.CurrentY = t.y;
        s.Print(t.texte);
        const QFont police = s.Police();
        const QFontMetricsF fm(police, &attendue);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        double base = points(t.y) + fm.ascent();
        for (const QString& ligne : t.texte.split(u'\n')) {
            peintre.drawText(QPointF(points(t.x), base), ligne);
            base += fm.height();
        }
    }

    QPen crayon(QColor(0, 0, 128), 1);
    crayon.setCapStyle(Qt::RoundCap);
    crayon.setJoinStyle(Qt::RoundJoin);
    peintre.setPen(crayon);
    const struct {
        double x1, y1, x2, y2;
    } traits[] = {
        {30, 1500, 2000, 1500},   {2000, 1507, 30, 1507},  {16, 1522, 1999, 1522},
        {4000, 100, 4000, 1700},  {4011, 1700, 4011, 95},  {4022.5, 7, 4022.5, 15},
        {-300, 1600, 9000, 1600}, {4100, -50, 4100, 3000}, {200, 1750, 200 + 1.0 / 8, 1750},
        {-500, 1630, -20, 1630},  {4300, 300, 4300, 300},  {4400, 100, 4500, 900},
    };
    for (const auto& t : traits) {
        s.Line(t.x1, t.y1, t.x2, t.y2, QColor(0, 0, 128));
        peintre.setRenderHint(QPainter::Antialiasing, t.x1 != t.x2 && t.y1 != t.y2);
        peintre.drawLine(QPointF(points(t.x1), points(t.y1)), QPointF(points(t.x2), points(t.y2)));
    }
    peintre.end();
    const QImage obtenue = s.Image();
    int differents = 0;
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            if (obtenue.pixel(x, y) != attendue.pixel(x, y)) ++differents;
    EXPECT_EQ(differents, 0);
}

}  // namespace

namespace {
QStringList gAvertissements;
void NoterAvertissement(QtMsgType, const QMessageLogContext&, const QString& message) {
    gAvertissements << message;
}
}  // namespace

// A picture dropped while its painter is still drawing (a page closed mid-way) ends the
// painter first: Qt complains on standard error otherwise.
TEST(SurfaceImage, DetruiteEnCoursDeDessinSansPlainte) {
    gAvertissements.clear();
    const QtMessageHandler ancien = qInstallMessageHandler(NoterAvertissement);
    {
        SurfaceImage s(QSize(200, 100), 96);
        s.Line(0, 0, 500, 500);
        s.Print(u"Texte"_qs);
    }
    qInstallMessageHandler(ancien);
    EXPECT_TRUE(gAvertissements.isEmpty()) << gAvertissements.join(u'\n').toStdString();
}

// Rules and boxes are drawn sharp (only their own colour and the paper), circles smoothed.
TEST(SurfaceImage, TraitsDroitsNetsCerclesLisses) {
    const auto nuances = [](const QImage& image) {
        QSet<QRgb> couleurs;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) couleurs.insert(image.pixel(x, y));
        return couleurs.size();
    };
    SurfaceImage droits(QSize(200, 100), 96);
    droits.Line(107, 507, 2507, 507);  // off the pixel grid on purpose
    droits.Line(1007, 107, 1007, 1307);
    droits.Box(307, 307, 1707, 1207);
    EXPECT_EQ(nuances(droits.Image()), 2);

    SurfaceImage cercle(QSize(200, 100), 96);
    cercle.Circle(1500, 750, 500);
    EXPECT_GT(nuances(cercle.Image()), 2);
}

}  // namespace zel
