#pragma once
// The drawing back end of the real targets: a QPainter on a picture (the screen) or on a
// printer (paper or PDF). Twips become device dots through the device's own resolution.
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "surface/PageSurface.h"

class QPrinter;

namespace zel {

class SurfacePeintre : public PageSurface {
  public:
    ~SurfacePeintre() override;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(const QString& texte) override;
    double TextHeight(const QString& texte) override;
    void Clear() override;
    void EndDoc() override;
    // False when the last EndDoc failed: the painter could not finish the job (on a PDF,
    // the file was not completed). A surface never ended counts as ended well.
    bool FinReussie() const { return finReussie; }
    int Resolution() const override;
    void DessinerImage(const QImage& image, double x, double y, double largeur,
                       double hauteur) override;
    void ImprimerDocument(const QTextDocument& document, double x, double y,
                          double hauteurVisible) override;

    // The font the state describes, as the device resolves it.
    QFont Police() const;

  protected:
    SurfacePeintre() = default;
    // Starts painting on the device; false when the device refuses (a PDF file that cannot
    // be written, a printer gone).
    bool Commencer(QPaintDevice* peripherique);
    // Makes sure the painter is ready before a drawing operation; false: draw nothing.
    virtual bool Actif();

    AvanceTexte DessinerEtMesurer(const QString& texte, double x, double y,
                                  bool resteSurLaLigne) override;
    void DessinerTexte(const QString& texte, double x, double y) override;
    void DessinerLigne(double x1, double y1, double x2, double y2, const QColor& couleur) override;
    void DessinerRectangle(double x1, double y1, double x2, double y2,
                           const QColor& couleur) override;
    void DessinerCercle(double x, double y, double rayon, const QColor& couleur,
                        std::optional<double> debut, std::optional<double> fin) override;

    double EnPointsX(double twips) const { return twips * dpiX / TwipsParPouce; }
    double EnPointsY(double twips) const { return twips * dpiY / TwipsParPouce; }
    double EnTwipsX(double points) const { return points * TwipsParPouce / dpiX; }
    double EnTwipsY(double points) const { return points * TwipsParPouce / dpiY; }
    void Lisser(bool lisse);
    // The width of every stroke, in device dots.
    double EpaisseurTrait() const;
    QPen Crayon(const QColor& couleur) const;
    QBrush Remplissage() const;
    // The painter has just begun: it holds none of the font or pen this surface set.
    void PeintreNeuf();

    QPainter peintre;
    QPaintDevice* peripherique = nullptr;
    double dpiX = 96;
    double dpiY = 96;
    bool finReussie = true;

  private:
    // The font state a built font stands for.
    struct EtatPolice {
        QString nom;
        double taille = 0;
        bool gras = false, italique = false, souligne = false;
        bool operator==(const EtatPolice&) const = default;
    };
    // A line of text shaped once in one font: its glyphs placed from the left end of its
    // baseline, drawn again at each place the line is printed.
    using LigneFormee = QList<QGlyphRun>;
    // A font built for the device, with what was measured and shaped in it. Pages go back and
    // forth between a few fonts (one size per table column, bold headers): each keeps its own
    // measures rather than losing them at every change.
    struct PoliceConstruite {
        EtatPolice etat;
        QFont police;
        QFontMetricsF metriques;
        QHash<QString, double> largeurs;
        QHash<QString, LigneFormee> formes;
    };
    EtatPolice EtatCourant() const;
    // The font of the current state, found among those already built for the device or built
    // now.
    PoliceConstruite& Construite();
    const QFontMetricsF& Metriques() { return Construite().metriques; }
    // Width in dots of one line of text in the current font, remembered per font.
    double LargeurLigne(const QString& ligne);
    // Sets the current font on the painter unless it holds it already.
    void PreparerPolice();
    // Draws one line of text with the left end of its baseline at (x, base).
    void DessinerLigneTexte(const QString& ligne, double x, double base);
    // On a picture, a level or upright rule of the thinnest pen between two points in dots,
    // filled as a box of the very dots the pen would set; false: the pen must draw it.
    bool TraitDroitEnAplat(QPointF a, QPointF b, const QColor& couleur);

    std::vector<std::unique_ptr<PoliceConstruite>> polices;
    PoliceConstruite* courante = nullptr;
    // The painter holds the font `posee` (none when it begins).
    const PoliceConstruite* posee = nullptr;
    // The painter draws on a picture. There, shaping a text costs more than drawing its
    // glyphs, and a page prints the same digits and short labels hundreds of times: lines are
    // shaped once per font and their glyphs drawn directly; and the pen walks a rule dot by
    // dot where a box is filled row by row. A printer keeps plain text drawing, which also
    // hands the characters to a PDF, and its rules stay lines.
    bool surImage = false;
};

// The screen picture: a white image kept between repaints.
class SurfaceImage : public SurfacePeintre {
  public:
    // taillePixels: the picture's size; dpi: the screen's dots per inch.
    explicit SurfaceImage(QSize taillePixels, double dpi = 96);
    // The painter ends here, while the picture it paints on still exists.
    ~SurfaceImage() override;

    const QImage& Image();
    // A new picture of that size, white; the font and pen state are kept.
    void Redimensionner(QSize taillePixels);

    void NouvellePage() override;
    double LargeurPapier() const override { return ScaleWidth(); }
    double HauteurPapier() const override { return ScaleHeight(); }
    double DecalageX() const override { return 0; }
    double DecalageY() const override { return 0; }
    bool EstPaysage() const override { return image.width() > image.height(); }

  protected:
    bool Actif() override;

  private:
    QImage image;
};

// The printer page (a system printer or a PDF file). The caller sets the printer up (output,
// paper, orientation) before building the surface; EndDoc ends the job.
class SurfaceImprimante : public SurfacePeintre {
  public:
    explicit SurfaceImprimante(QPrinter& imprimante);

    // False when the printer could not be opened (then nothing is printed).
    bool EstPrete() const { return prete; }

    void NouvellePage() override;
    double LargeurPapier() const override;
    double HauteurPapier() const override;
    double DecalageX() const override;
    double DecalageY() const override;
    bool EstPaysage() const override;

  private:
    QPrinter& imprimante;
    bool prete = false;
};

}  // namespace zel
