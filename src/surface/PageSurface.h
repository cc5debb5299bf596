#pragma once
// The drawing target of every page: the screen picture, the printer (paper or PDF) or, in the
// tests, a recorder. Pages are laid out in twips (1/1440 inch), origin at the top left of the
// printable area, y growing downwards, so that one drawing routine serves every target.
#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

class QTextDocument;

namespace zel {

inline constexpr double TwipsParPouce = 1440.0;

// The classic 16-colour palette (0 black, 1 blue, ... 8 dark grey, 12 light red, 15 white).
// An index outside 0..15 gives black.
QColor CouleurPalette(int index);

class PageSurface {
  public:
    virtual ~PageSurface();

    // Pen: text is drawn with its top left corner here.
    double CurrentX = 0;
    double CurrentY = 0;

    // Font and colour state, read by every operation at the moment it runs.
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;  // points, fractional
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontTransparent = true;  // false: text is drawn on a box of BackColor
    QColor ForeColor = Qt::black;
    QColor BackColor = Qt::white;
    int FillStyle = 1;  // 1: shapes are not filled; 0: filled with FillColor
    QColor FillColor = Qt::black;
    int DrawWidth = 1;  // line width in device dots, 1 the thinnest

    // While SuivreBas is set, BasDessine follows the lowest y (twips) reached by the texts and
    // shapes drawn: the screen's picture grows until a page is shown whole.
    bool SuivreBas = false;
    double BasDessine = 0;

    // Usable width and height in twips.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // Size in twips of a text in the current font; a text of several lines ("\n") is as wide
    // as its widest line and as high as all its lines.
    virtual double TextWidth(const QString& texte) = 0;
    virtual double TextHeight(const QString& texte) = 0;

    // Draws the text at the pen. resteSurLaLigne: the pen moves right by the text's width;
    // otherwise it goes to x = 0 and down by the text's height.
    void Print(const QString& texte, bool resteSurLaLigne = false);

    // Shapes; a colour left out means ForeColor. Each leaves the pen where the shape ends
    // (the end point of a line, the far corner of a box, the centre of a circle).
    void Line(double x1, double y1, double x2, double y2, std::optional<QColor> couleur = {});
    void LineTo(double x2, double y2, std::optional<QColor> couleur = {});
    void Box(double x1, double y1, double x2, double y2, std::optional<QColor> couleur = {});
    void Circle(double x, double y, double rayon, std::optional<QColor> couleur = {});
    // Angles in radians, counter-clockwise from the 3 o'clock direction: 0 to pi is the upper
    // half, pi to 2 pi the lower half.
    void Arc(double x, double y, double rayon, std::optional<QColor> couleur, double debut,
             double fin);

    // Erases the page to the background.
    virtual void Clear() = 0;
    // Ends the document (on a printer: sends it). Nothing can be drawn afterwards.
    virtual void EndDoc() = 0;
    // Starts a new sheet (on the screen: a fresh picture).
    virtual void NouvellePage() = 0;

    // What a printer knows of its sheet, in twips: the whole paper, the unprintable left and
    // top edges (the origin of the drawing is there) and the orientation. A screen picture
    // is a sheet without edges.
    virtual double LargeurPapier() const = 0;
    virtual double HauteurPapier() const = 0;
    virtual double DecalageX() const = 0;
    virtual double DecalageY() const = 0;
    virtual bool EstPaysage() const = 0;
    // Dots per inch of the target.
    virtual int Resolution() const = 0;

    // Paints a picture stretched into the box (x, y, largeur, hauteur).
    virtual void DessinerImage(const QImage& image, double x, double y, double largeur,
                               double hauteur) = 0;

    // Prints a rich-text document laid out against a device of 1440 dots per inch (its
    // layout is in twips) with its top left corner at (x, y); only the lines whose bottom lies
    // within hauteurVisible of the top are shown.
    virtual void ImprimerDocument(const QTextDocument& document, double x, double y,
                                  double hauteurVisible) = 0;

  protected:
    void NoterBas(double y) {
        if (SuivreBas && y > BasDessine) BasDessine = y;
    }

    // What a Print needs to move the pen once the text is drawn, in twips: the width of the
    // text's last line and the height the pen goes down (the lines above the last one when
    // it stays on the line, every line otherwise).
    struct AvanceTexte {
        double largeurDerniereLigne = 0;
        double hauteur = 0;
    };
    // Draws the text at (x, y) and measures it for the pen. By default through DessinerTexte,
    // TextWidth and TextHeight; a back end may measure the text once for both.
    virtual AvanceTexte DessinerEtMesurer(const QString& texte, double x, double y,
                                          bool resteSurLaLigne);
    virtual void DessinerTexte(const QString& texte, double x, double y) = 0;
    virtual void DessinerLigne(double x1, double y1, double x2, double y2,
                               const QColor& couleur) = 0;
    virtual void DessinerRectangle(double x1, double y1, double x2, double y2,
                                   const QColor& couleur) = 0;
    // A whole circle when debut and fin are both absent.
    virtual void DessinerCercle(double x, double y, double rayon, const QColor& couleur,
                                std::optional<double> debut, std::optional<double> fin) = 0;
};

}  // namespace zel
