/*
 * Gives the printer surface multi-page jobs with a band drawn on each page. NouvellePage and
 * Terminer both call FinirPage first. FinirPage runs finDePage with the current page number and
 * then puts back the font, colours and pen the callback may have changed.
 */
#include "SurfaceRapport.h"

namespace zel {
namespace {

// What a drawing routine leaves behind on a surface: pen, font, colours.
struct EtatDessin {
    double x, y;
    QString police;
    double taille;
    bool gras, italique, souligne, transparent;
    QColor encre, fond, remplissage;
    int styleRemplissage, epaisseur;

    explicit EtatDessin(const PageSurface& s)
        : x(s.CurrentX),
          y(s.CurrentY),
          police(s.FontName),
          taille(s.FontSize),
          gras(s.FontBold),
          italique(s.FontItalic),
          souligne(s.FontUnderline),
          transparent(s.FontTransparent),
          encre(s.ForeColor),
          fond(s.BackColor),
          remplissage(s.FillColor),
          styleRemplissage(s.FillStyle),
          epaisseur(s.DrawWidth) {}

    void Remettre(PageSurface& s) const {
        s.CurrentX = x;
        s.CurrentY = y;
        s.FontName = police;
        s.FontSize = taille;
        s.FontBold = gras;
        s.FontItalic = italique;
        s.FontUnderline = souligne;
        s.FontTransparent = transparent;
        s.ForeColor = encre;
        s.BackColor = fond;
        s.FillColor = remplissage;
        s.FillStyle = styleRemplissage;
        s.DrawWidth = epaisseur;
    }
};

}  // namespace

// Without a callback, nothing is drawn and the drawing state is left as it is.
void SurfaceRapport::FinirPage() {
    if (!finDePage) return;
    // The band must not leave its font or pen to what the page draws next.
    const EtatDessin etat(*this);
    finDePage(page);
    etat.Remettre(*this);
}

void SurfaceRapport::NouvellePage() {
    FinirPage();
    // The counter advances only after the band of the page being left has been drawn, so each band
    // gets the number of the page it closes.
    SurfaceImprimante::NouvellePage();
    ++page;
}

void SurfaceRapport::Terminer() {
    FinirPage();
    // This class's own EndDoc does nothing, so the job is ended through SurfacePeintre::EndDoc
    // directly.
    SurfacePeintre::EndDoc();
}

}  // namespace zel
