#pragma once
// A screen picture kept as the drawing commands themselves, replayed on every paint: a picture
// drawn once and shown for long (the welcome digits) costs a few kilobytes instead of a whole
// image of the screen.
#include <QPicture>
#include <QSize>

#include "surface/SurfacePeintre.h"

namespace zel {

class SurfaceRejouee : public SurfacePeintre {
  public:
    // taillePixels: the picture's size; it is measured at the screen's resolution.
    explicit SurfaceRejouee(QSize taillePixels);
    ~SurfaceRejouee() override;

    // The commands drawn so far (drawing can go on afterwards).
    const QPicture& Commandes();
    QSize Taille() const { return taille; }

    void NouvellePage() override;
    double LargeurPapier() const override { return ScaleWidth(); }
    double HauteurPapier() const override { return ScaleHeight(); }
    double DecalageX() const override { return 0; }
    double DecalageY() const override { return 0; }
    bool EstPaysage() const override { return taille.width() > taille.height(); }

  protected:
    bool Actif() override;

  private:
    QSize taille;
    QPicture commandes;
};

}  // namespace zel
