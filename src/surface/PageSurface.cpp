/*
 * Implements the drawing operations common to every page target on top of the back end's protected
 * primitives. Each shape turns an absent colour into ForeColor, reports its lowest y to NoterBas
 * and then moves the pen. Print draws and measures through one call to DessinerEtMesurer, which a
 * back end may override.
 */
#include "surface/PageSurface.h"

#include <algorithm>

namespace zel {

QColor CouleurPalette(int index) {
    static const QRgb palette[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    // Checked before indexing the 16-entry table.
    if (index < 0 || index > 15) return QColor(palette[0]);
    return QColor(palette[index]);
}

PageSurface::~PageSurface() = default;

void PageSurface::Print(const QString& texte, bool resteSurLaLigne) {
    const double x0 = CurrentX;
    const AvanceTexte avance = DessinerEtMesurer(texte, CurrentX, CurrentY, resteSurLaLigne);
    if (SuivreBas) {
        // When the text stays on the line, hauteur leaves out the last line, so one line's height
        // is added to reach its bottom. For example, a two-line text notes its first line's height
        // plus the height of "X".
        NoterBas(CurrentY + avance.hauteur + (resteSurLaLigne ? TextHeight(u"X"_qs) : 0));
    }
    if (resteSurLaLigne) {
        // Following lines of a text start under the first one; the pen stays after the last.
        CurrentY += avance.hauteur;
        // Measured from the starting x: for "ab\ncd" started at 100, the pen ends at 100 plus the
        // width of "cd", not past the widest line.
        CurrentX = x0 + avance.largeurDerniereLigne;
    } else {
        CurrentX = 0;
        CurrentY += avance.hauteur;
    }
}

PageSurface::AvanceTexte PageSurface::DessinerEtMesurer(const QString& texte, double x, double y,
                                                        bool resteSurLaLigne) {
    DessinerTexte(texte, x, y);
    if (!resteSurLaLigne) return {0, TextHeight(texte)};
    // With no newline this is -1: mid(0) gives the whole text as the last line and the height is
    // 0.
    const qsizetype derniere = texte.lastIndexOf(u'\n');
    return {TextWidth(texte.mid(derniere + 1)),
            derniere >= 0 ? TextHeight(texte.left(derniere)) : 0};
}

void PageSurface::Line(double x1, double y1, double x2, double y2, std::optional<QColor> couleur) {
    DessinerLigne(x1, y1, x2, y2, couleur.value_or(ForeColor));
    NoterBas(std::max(y1, y2));
    CurrentX = x2;
    CurrentY = y2;
}

void PageSurface::LineTo(double x2, double y2, std::optional<QColor> couleur) {
    Line(CurrentX, CurrentY, x2, y2, couleur);
}

void PageSurface::Box(double x1, double y1, double x2, double y2, std::optional<QColor> couleur) {
    DessinerRectangle(x1, y1, x2, y2, couleur.value_or(ForeColor));
    NoterBas(std::max(y1, y2));
    CurrentX = x2;
    CurrentY = y2;
}

void PageSurface::Circle(double x, double y, double rayon, std::optional<QColor> couleur) {
    // Both angles absent asks the back end for a whole circle.
    DessinerCercle(x, y, rayon, couleur.value_or(ForeColor), std::nullopt, std::nullopt);
    NoterBas(y + rayon);
    CurrentX = x;
    CurrentY = y;
}

void PageSurface::Arc(double x, double y, double rayon, std::optional<QColor> couleur, double debut,
                      double fin) {
    DessinerCercle(x, y, rayon, couleur.value_or(ForeColor), debut, fin);
    // The lowest point of the whole circle is noted, whichever part of it the arc draws.
    NoterBas(y + rayon);
    CurrentX = x;
    CurrentY = y;
}

}  // namespace zel
