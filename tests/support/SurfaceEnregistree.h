#pragma once
// A page surface for the tests of page layouts: fixed metrics (every character the same
// width, every line the same height, whatever the font) and a record of everything drawn, so
// that positions are checked exactly and independently of the fonts installed.
#include <QColor>
#include <QSize>
#include <QString>
#include <vector>

#include "surface/PageSurface.h"

namespace zel {

struct ElementDessine {
    enum Genre {
        Texte,          // a Print
        LigneDocument,  // one line of a rich-text document
        Trait,
        Rectangle,
        Cercle,
        ArcCercle,
        Image,
        Effacement,
        NouvelleFeuille,
        FinDocument,
    };
    Genre genre = Texte;
    int page = 1;                           // sheet number, from 1
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text: top left; image: box; shapes: as drawn
    double rayon = 0, debut = 0, fin = 0;
    QString texte;
    QColor couleur;
    // Font state at the time (for document lines: the format of their first character).
    QString police;
    double taille = 0;
    bool gras = false, italique = false, souligne = false;
    int epaisseur = 1;
    bool rempli = false;
    QSize tailleImage;
};

// The sheet a recording surface pretends to be.
struct FeuilleEnregistree {
    double largeurPapier = 11906;  // A4 portrait
    double hauteurPapier = 16838;
    // The printable area is centred: the paper less twice the offsets.
    double decalageX = 0;
    double decalageY = 0;
    bool paysage = false;
    int resolution = 600;
};

class SurfaceEnregistree : public PageSurface {
  public:
    explicit SurfaceEnregistree(FeuilleEnregistree feuille = {}, double largeurCaractere = 100,
                                double hauteurLigne = 200);

    std::vector<ElementDessine> elements;
    int page = 1;

    // The texts (prints and document lines) of one sheet, in drawing order.
    std::vector<const ElementDessine*> Textes(int numeroPage) const;
    // The first text (a print or a document line) that is exactly `texte`, or nullptr.
    const ElementDessine* Trouver(const QString& texte) const;
    std::vector<const ElementDessine*> DuGenre(ElementDessine::Genre genre) const;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(const QString& texte) override;
    double TextHeight(const QString& texte) override;
    void Clear() override;
    void EndDoc() override;
    void NouvellePage() override;
    double LargeurPapier() const override { return feuille.largeurPapier; }
    double HauteurPapier() const override { return feuille.hauteurPapier; }
    double DecalageX() const override { return feuille.decalageX; }
    double DecalageY() const override { return feuille.decalageY; }
    bool EstPaysage() const override { return feuille.paysage; }
    int Resolution() const override { return feuille.resolution; }
    void DessinerImage(const QImage& image, double x, double y, double largeur,
                       double hauteur) override;
    void ImprimerDocument(const QTextDocument& document, double x, double y,
                          double hauteurVisible) override;

  protected:
    void DessinerTexte(const QString& texte, double x, double y) override;
    void DessinerLigne(double x1, double y1, double x2, double y2, const QColor& couleur) override;
    void DessinerRectangle(double x1, double y1, double x2, double y2,
                           const QColor& couleur) override;
    void DessinerCercle(double x, double y, double rayon, const QColor& couleur,
                        std::optional<double> debut, std::optional<double> fin) override;

  private:
    ElementDessine Nouveau(ElementDessine::Genre genre) const;

    FeuilleEnregistree feuille;
    double largeurCaractere;
    double hauteurLigne;
};

}  // namespace zel
