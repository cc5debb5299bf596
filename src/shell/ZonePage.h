#pragma once
// The page picture of the main window ("Pic"): the screen surface the pages draw on, shown as
// it was last drawn, with the names of the page's numbers as tool tips.
#include <QWidget>
#include <memory>

#include "shell/BullesPage.h"
#include "surface/SurfacePeintre.h"
#include "surface/SurfaceRejouee.h"

namespace zel {

class ZonePage : public QWidget {
    Q_OBJECT
  public:
    explicit ZonePage(QWidget* parent = nullptr);
    ~ZonePage() override;

    // The surface of the page picture, `pixels` wide and high (a new white picture when the
    // size changes). What the widget shows changes only with MontrerPage: a page refused
    // before drawing leaves the picture on the screen as it was.
    SurfaceImage& Surface(QSize pixels);
    // A picture kept as its drawing commands (the welcome digits), `pixels` wide and high;
    // the page picture is let go.
    SurfaceRejouee& SurfaceCommandes(QSize pixels);
    // Shows the page picture as drawn, and takes its size.
    void MontrerPage();
    // Shows the picture of drawing commands, and takes its size.
    void MontrerCommandes();

    // The twips of one pixel of the picture.
    double TwipsParPixel() const;

    // The numbers of the page last drawn on the screen, and the year their tips name.
    PointsChaudsPage pointsChauds{};
    int anneePrevision = 0;

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;

  private:
    std::unique_ptr<SurfaceImage> surface;
    std::unique_ptr<SurfaceRejouee> commandes;
    QImage affichee;
    QPicture rejouee;
    SuiviBulles bulles;
};

}  // namespace zel
