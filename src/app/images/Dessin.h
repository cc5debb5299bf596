#pragma once
// The drawing kit of the course's card pictures: one white landscape page with its title,
// and the few shapes every diagram is made of (boxes with text, arrows, a name written
// letter by letter with its values, a reduction step by step).
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace zel::images {

// Size of every card picture: the course stretches it over the whole width and 0.65 of the
// height of its frame, so a wide page reads best.
constexpr int LargeurFiche = 1200;
constexpr int HauteurFiche = 600;

// The palette: dark blue lines and text on white, a few pale fills to tell things apart.
namespace couleurs {
inline const QColor Encre{0x1a, 0x2a, 0x5a};
inline const QColor Noir{0x10, 0x10, 0x10};
inline const QColor Gris{0x70, 0x78, 0x88};
inline const QColor Accent{0xb0, 0x30, 0x20};    // what the card is about
inline const QColor Voyelle{0xfd, 0xe4, 0xc8};   // pale orange
inline const QColor Consonne{0xd6, 0xe6, 0xf8};  // pale blue
inline const QColor Vert{0xd8, 0xf0, 0xd8};
inline const QColor Jaune{0xfb, 0xf3, 0xc4};
inline const QColor Mauve{0xe8, 0xdc, 0xf4};
inline const QColor Rose{0xf8, 0xda, 0xde};
}  // namespace couleurs

// Options of a text: size in pixels, boldness, colour and alignment in its rectangle.
struct Style {
    int taille = 24;
    bool gras = false;
    QColor couleur = couleurs::Encre;
    Qt::Alignment alignement = Qt::AlignCenter;
};

class Planche {
  public:
    // A white page with the card's title on top; the diagram goes below `HautContenu`.
    explicit Planche(const QString& titre);
    static constexpr qreal HautContenu = 88;

    QPainter& peintre() { return m_peintre; }
    // Ends the painting and gives the picture.
    QImage terminer();

    void texte(const QRectF& r, const QString& t, const Style& s = {});
    // A text at (x, y) as its left baseline-free top corner, on one line; returns its width.
    qreal texteA(qreal x, qreal y, const QString& t, const Style& s = {});
    qreal largeurTexte(const QString& t, const Style& s) const;
    void cadre(const QRectF& r, const QColor& fond = Qt::white,
               const QColor& trait = couleurs::Encre, qreal epaisseur = 2, qreal arrondi = 6);
    void caseTexte(const QRectF& r, const QString& t, const Style& s = {},
                   const QColor& fond = Qt::white, const QColor& trait = couleurs::Encre);
    void ligne(QPointF a, QPointF b, const QColor& c = couleurs::Encre, qreal epaisseur = 2);
    void fleche(QPointF a, QPointF b, const QColor& c = couleurs::Encre, qreal epaisseur = 2.5);
    void cercle(QPointF centre, qreal rayon, const QString& t, const Style& s = {},
                const QColor& fond = Qt::white, const QColor& trait = couleurs::Encre);
    // A reduction drawn as boxes joined by arrows: "2056" -> "13" -> "4". The last box is
    // stressed. Returns the right edge.
    qreal reduction(qreal x, qreal y, const QStringList& etapes, qreal hauteur = 56,
                    int taille = 28);
    // A note in grey italics-free small text at the bottom of the page.
    void note(const QString& t);

  private:
    QImage m_image;
    QPainter m_peintre;
};

// How a name is drawn letter by letter.
struct OptionsNom {
    qreal pas = 44;               // width of a letter box
    bool marquer = true;          // vowels and consonants in their two fills
    bool voyellesEnHaut = false;  // vowel values above the boxes, consonant values below
    bool valeurs = true;          // the value of each letter
    QList<int> accent{};          // positions in the name drawn in the accent colour
    int taille = 28;
};

// Draws a folded name (blanks leave a gap, other characters are crossed out as counting
// nothing) with its top-left corner at (x, y); the boxes are `pas` wide and high. Returns the
// right edge.
qreal DessinerNom(Planche& planche, qreal x, qreal y, const QString& nomPlie,
                  const OptionsNom& options = {});

}  // namespace zel::images
