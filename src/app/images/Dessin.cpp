/*
 * Draws the card pictures on one fixed-size page. Planche owns a white QImage and a QPainter that
 * its constructor begins on that image, after which it paints the title band. Every drawing method
 * goes through that painter and sets its own pen, brush or font before drawing. Callers construct
 * a Planche, draw the diagram, then call terminer once to end the painting and take the picture.
 * DessinerNom builds a name, one box per character, on top of these primitives.
 */
#include "Dessin.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>

#include "core/Lettres.h"

namespace zel::images {

namespace {

// A new font is built on every call, so a Style alone decides how a text looks. The family list is
// the fallback order. A pixel size keeps text the same size on an offscreen page, whatever the
// screen resolution.
QFont Police(const Style& s) {
    QFont police;
    police.setFamilies({u"Liberation Sans"_qs, u"DejaVu Sans"_qs});
    police.setPixelSize(s.taille);
    police.setBold(s.gras);
    return police;
}

}  // namespace

// The image has no alpha channel and is filled white before painting begins. The title takes the
// band from y 12 to 68 and the rule sits at y 74, which is why diagrams start below HautContenu
// (88). m_image is declared before m_peintre, so it exists when the painter begins on it.
Planche::Planche(const QString& titre) : m_image(LargeurFiche, HauteurFiche, QImage::Format_RGB32) {
    m_image.fill(Qt::white);
    // The painter stays active until terminer ends it. Anything drawn after that does not reach
    // the image.
    m_peintre.begin(&m_image);
    m_peintre.setRenderHint(QPainter::Antialiasing);
    m_peintre.setRenderHint(QPainter::TextAntialiasing);
    texte(QRectF(30, 12, LargeurFiche - 60, 56), titre,
          {.taille = 34, .gras = true, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    ligne({30, 74}, {LargeurFiche - 30.0, 74}, couleurs::Encre, 3);
}

// end() has to come before the image is handed out, so that all pending painting is in it.
QImage Planche::terminer() {
    m_peintre.end();
    return m_image;
}

// Font and pen are set again on every call because cadre, ligne and fleche leave other pens
// behind. Word wrap is always added to the caller's alignment, so a long text breaks inside its
// rectangle instead of running on one line.
void Planche::texte(const QRectF& r, const QString& t, const Style& s) {
    m_peintre.setFont(Police(s));
    m_peintre.setPen(s.couleur);
    m_peintre.drawText(r, static_cast<int>(s.alignement) | Qt::TextWordWrap, t);
}

// Measures with the same Police(s) that texte draws with, so the measured width matches the drawn
// text.
qreal Planche::largeurTexte(const QString& t, const Style& s) const {
    return QFontMetricsF(Police(s)).horizontalAdvance(t);
}

qreal Planche::texteA(qreal x, qreal y, const QString& t, const Style& s) {
    const qreal largeur = largeurTexte(t, s);
    Style gauche = s;
    gauche.alignement = Qt::AlignLeft | Qt::AlignVCenter;
    texte(QRectF(x, y, largeur + 4, s.taille * 1.4), t, gauche);
    return largeur;
}

// The brush is put back to NoBrush afterwards, so a later outline or line is not filled with this
// frame's colour. The pen is left as set.
void Planche::cadre(const QRectF& r, const QColor& fond, const QColor& trait, qreal epaisseur,
                    qreal arrondi) {
    m_peintre.setPen(QPen(trait, epaisseur));
    m_peintre.setBrush(fond);
    m_peintre.drawRoundedRect(r, arrondi, arrondi);
    m_peintre.setBrush(Qt::NoBrush);
}

// Frame first, then text in the same rectangle, so the text is painted over the fill.
void Planche::caseTexte(const QRectF& r, const QString& t, const Style& s, const QColor& fond,
                        const QColor& trait) {
    cadre(r, fond, trait);
    texte(r, t, s);
}

void Planche::ligne(QPointF a, QPointF b, const QColor& c, qreal epaisseur) {
    m_peintre.setPen(QPen(c, epaisseur, Qt::SolidLine, Qt::RoundCap));
    m_peintre.drawLine(a, b);
}

// The head is a filled triangle whose tip is b. Its two other corners lie 14 px back from b, along
// the segment's direction turned by ±0.4 rad. For a=(0,0) and b=(100,0) the angle is 0, so the
// corners are about (87.1, 5.5) and (87.1, −5.5). The pen is cleared so the head has no outline.
void Planche::fleche(QPointF a, QPointF b, const QColor& c, qreal epaisseur) {
    ligne(a, b, c, epaisseur);
    const qreal angle = qAtan2(b.y() - a.y(), b.x() - a.x());
    const qreal longueur = 14;
    QPainterPath pointe;
    pointe.moveTo(b);
    pointe.lineTo(b - QPointF(longueur * qCos(angle - 0.4), longueur * qSin(angle - 0.4)));
    pointe.lineTo(b - QPointF(longueur * qCos(angle + 0.4), longueur * qSin(angle + 0.4)));
    pointe.closeSubpath();
    m_peintre.setPen(Qt::NoPen);
    m_peintre.setBrush(c);
    m_peintre.drawPath(pointe);
    m_peintre.setBrush(Qt::NoBrush);
}

void Planche::cercle(QPointF centre, qreal rayon, const QString& t, const Style& s,
                     const QColor& fond, const QColor& trait) {
    m_peintre.setPen(QPen(trait, 2.5));
    m_peintre.setBrush(fond);
    m_peintre.drawEllipse(centre, rayon, rayon);
    m_peintre.setBrush(Qt::NoBrush);
    // The text rectangle is the circle's bounding square, so centred text falls on the centre.
    texte(QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon), t, s);
}

// Each box is its text's width plus 32 px of padding. After each box except the last, an arrow
// runs from 6 to 44 px past the box and x advances 50, so the next box starts 6 px after the
// arrow's tip. The last step is bold, in the accent colour, on yellow. An empty list draws nothing
// and returns x unchanged.
qreal Planche::reduction(qreal x, qreal y, const QStringList& etapes, qreal hauteur, int taille) {
    for (qsizetype i = 0; i < etapes.size(); ++i) {
        const bool derniere = i == etapes.size() - 1;
        const Style s{.taille = taille,
                      .gras = derniere,
                      .couleur = derniere ? couleurs::Accent : couleurs::Encre};
        const qreal largeur = largeurTexte(etapes[i], s) + 32;
        caseTexte(QRectF(x, y, largeur, hauteur), etapes[i], s,
                  derniere ? couleurs::Jaune : Qt::white,
                  derniere ? couleurs::Accent : couleurs::Encre);
        x += largeur;
        if (!derniere) {
            fleche({x + 6, y + hauteur / 2}, {x + 44, y + hauteur / 2});
            x += 50;
        }
    }
    return x;
}

// A fixed band 36 px high, 46 px above the bottom of the page, with the width of the title.
void Planche::note(const QString& t) {
    texte(QRectF(30, HauteurFiche - 46, LargeurFiche - 60, 36), t,
          {.taille = 20, .couleur = couleurs::Gris, .alignement = Qt::AlignCenter});
}

// Positions are indexes into nomPlie, blanks included, which is what OptionsNom::accent refers to.
// A blank advances 0.6·pas and any other character advances pas. Boxes are pas−4 square, which
// leaves a 4 px gap. With pas 44, "AB C" places A at x, B at x+44 and C at x+114.4, and returns
// x+158.4.
qreal DessinerNom(Planche& planche, qreal x, qreal y, const QString& nomPlie, const OptionsNom& o) {
    const qreal pas = o.pas;
    for (qsizetype i = 0; i < nomPlie.size(); ++i) {
        const QChar c = nomPlie[i];
        if (c == u' ') {
            x += pas * 0.6;
            continue;
        }
        const QRectF boite(x, y, pas - 4, pas - 4);
        // A character that EstLettre rejects gets a grey box crossed from bottom-left to top-right
        // and no value. It still takes a full step.
        if (!EstLettre(c)) {
            // Counts nothing: shown crossed out.
            planche.caseTexte(boite, QString(c), {.taille = o.taille, .couleur = couleurs::Gris},
                              Qt::white, couleurs::Gris);
            planche.ligne(boite.bottomLeft(), boite.topRight(), couleurs::Accent, 2);
            x += pas;
            continue;
        }
        const bool voyelle = EstVoyelle(c);
        const bool accent = o.accent.contains(static_cast<int>(i));
        QColor fond = Qt::white;
        // With marquer off every letter box stays white, whatever its kind.
        if (o.marquer) fond = voyelle ? couleurs::Voyelle : couleurs::Consonne;
        const QColor trait = accent ? couleurs::Accent : couleurs::Encre;
        planche.cadre(boite, fond, trait, accent ? 4 : 2);
        planche.texte(boite, QString(c),
                      {.taille = o.taille,
                       .gras = true,
                       .couleur = accent ? couleurs::Accent : couleurs::Noir});
        if (o.valeurs) {
            const QString valeur = QString::number(ValeurLettre(c, false));
            const Style sv{.taille = o.taille - 4,
                           .gras = accent,
                           .couleur = accent ? couleurs::Accent : couleurs::Encre};
            // Values placed above take a band 0.8·pas high that ends at y, so the caller must
            // leave that room above the name. Values placed below start at the boxes' bottom edge,
            // y+pas−4.
            if (o.voyellesEnHaut && voyelle)
                planche.texte(QRectF(x, y - pas * 0.8, pas - 4, pas * 0.8), valeur, sv);
            else
                planche.texte(QRectF(x, y + pas - 4, pas - 4, pas * 0.8), valeur, sv);
        }
        x += pas;
    }
    return x;
}

}  // namespace zel::images
