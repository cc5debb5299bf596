#include "shell/Accueil.h"

#include <cmath>

namespace zel {

namespace {

// The surface's state that the welcome picture changes.
struct EtatPlume {
    double x, y;
    QString police;
    double taille;
    bool gras, italique, souligne, transparent;
    QColor couleur;

    explicit EtatPlume(const PageSurface& s)
        : x(s.CurrentX),
          y(s.CurrentY),
          police(s.FontName),
          taille(s.FontSize),
          gras(s.FontBold),
          italique(s.FontItalic),
          souligne(s.FontUnderline),
          transparent(s.FontTransparent),
          couleur(s.ForeColor) {}

    void Rendre(PageSurface& s) const {
        s.CurrentX = x;
        s.CurrentY = y;
        s.FontName = police;
        s.FontSize = taille;
        s.FontBold = gras;
        s.FontItalic = italique;
        s.FontUnderline = souligne;
        s.FontTransparent = transparent;
        s.ForeColor = couleur;
    }
};

// Palette indexes of the two greys, too dull for the welcome picture.
constexpr int GrisClair = 7;
constexpr int GrisFonce = 8;

}  // namespace

void DessinerAccueil(PageSurface& surface, QRandomGenerator& hasard, const QColor& fond) {
    const EtatPlume avant(surface);
    auto tirage = [&hasard] { return hasard.generateDouble(); };  // uniform in [0, 1)
    const double largeur = surface.ScaleWidth();
    const double hauteur = surface.ScaleHeight();
    surface.FontUnderline = false;
    surface.FontTransparent = true;
    for (int essai = 0; essai < EssaisAccueil; ++essai) {
        // 1 to 15: every colour of the palette but black.
        const int indice = static_cast<int>(tirage() * 14 + 0.5) + 1;
        const QColor couleur = CouleurPalette(indice);
        if (couleur.rgb() == fond.rgb() || indice == GrisClair || indice == GrisFonce) continue;
        surface.FontName =
            static_cast<int>(tirage() * 2) == 0 ? u"Arial"_qs : u"Times New Roman"_qs;
        surface.FontSize = tirage() * 150 + 7;
        surface.FontItalic = std::lround(tirage()) == 1;
        surface.FontBold = std::lround(tirage()) == 1;
        surface.ForeColor = couleur;
        surface.CurrentX = tirage() * largeur * 0.9;
        // Raised by a third of a digit's height, so that digits touch the top edge too.
        surface.CurrentY = tirage() * hauteur * 0.9 - 0.33 * surface.TextHeight(u"8"_qs);
        const int chiffre = static_cast<int>(tirage() * 9) + 1;
        // Printed as a number: the blank where a minus sign would go comes first.
        surface.Print(u' ' + QString::number(chiffre));
    }
    avant.Rendre(surface);
}

}  // namespace zel
