/*
 * Draws the diagrams shared by several cards onto a Planche, using only its drawing calls and its
 * text measure. Every position and size is in the Planche's units and comes from the caller; each
 * function lays out its own boxes from those numbers and keeps no state between calls.
 * ReductionDetaillee returns the x where it stopped, so a caller can place more drawing after a
 * reduction. The other functions fill the area they are given: a rectangle split into rows and
 * columns, an age span mapped onto a horizontal line, or a square of nine cells.
 */
#include "Schemas.h"

#include "Exemple.h"

namespace zel::images {

qreal ReductionDetaillee(Planche& planche, qreal x, qreal y, const QStringList& etapes,
                         int taille) {
    // Boxes are twice the font size high: with the default size 30 they are 60 high.
    const qreal hauteur = taille * 2;
    for (qsizetype i = 0; i < etapes.size(); ++i) {
        // The last step is the result: it is drawn bold, in the accent colour on yellow, and no
        // arrow follows it.
        const bool derniere = i == etapes.size() - 1;
        const Style s{.taille = taille,
                      .gras = derniere,
                      .couleur = derniere ? couleurs::Accent : couleurs::Encre};
        // Each box is as wide as its own text plus 34 of padding, so boxes differ in width.
        const qreal largeur = planche.largeurTexte(etapes[i], s) + 34;
        planche.caseTexte(QRectF(x, y, largeur, hauteur), etapes[i], s,
                          derniere ? couleurs::Jaune : Qt::white,
                          derniere ? couleurs::Accent : couleurs::Encre);
        x += largeur;
        if (derniere) break;
        // The label comes from the step read as an integer; a step that is not a whole number
        // reads as 0 under QString::toLongLong.
        const QString somme = ChiffresAdditionnes(etapes[i].toLongLong());
        const Style petit{.taille = taille - 10, .couleur = couleurs::Gris};
        // The arrow spans at least 70 and widens to the label's width plus 16, so a long sum still
        // fits between the boxes; the arrow itself stops 6 short of each box.
        const qreal pas = std::max<qreal>(70, planche.largeurTexte(somme, petit) + 16);
        planche.fleche({x + 6, y + hauteur / 2}, {x + pas - 6, y + hauteur / 2});
        // The label sits just below the arrow's line, in a box that overhangs the span by 20 on
        // each side.
        planche.texte(QRectF(x - 20, y + hauteur / 2 + 4, pas + 40, taille), somme, petit);
        x += pas;
    }
    // With an empty list nothing is drawn and `x` comes back unchanged.
    return x;
}

void Tableau(Planche& planche, const QRectF& r, const QList<QStringList>& lignes,
             const OptionsTableau& o) {
    if (lignes.isEmpty()) return;
    // The column count comes from the first row: extra cells in later rows are ignored, and
    // missing ones are drawn empty.
    const qsizetype colonnes = lignes.first().size();
    const qreal hauteur = r.height() / static_cast<qreal>(lignes.size());
    // Example: a width of 600 with 4 columns gives 150 each; with a first column of 120, the other
    // three get (600 − 120) / 3 = 160.
    const qreal premiere = o.largeurPremiereColonne > 0 ? o.largeurPremiereColonne
                                                        : r.width() / static_cast<qreal>(colonnes);
    const qreal autres =
        colonnes > 1 ? (r.width() - premiere) / static_cast<qreal>(colonnes - 1) : 0;
    for (qsizetype l = 0; l < lignes.size(); ++l) {
        qreal x = r.left();
        for (qsizetype c = 0; c < colonnes; ++c) {
            const qreal largeur = c == 0 ? premiere : autres;
            const QRectF cellule(x, r.top() + static_cast<qreal>(l) * hauteur, largeur, hauteur);
            // A stressed cell is painted yellow even when it is also a header, and its text is
            // bold either way.
            const bool tete = (l == 0 && o.enTeteLigne) || (c == 0 && o.enTeteColonne);
            const bool accent = o.accent.contains({static_cast<int>(l), static_cast<int>(c)});
            QColor fond = tete ? couleurs::Consonne : Qt::white;
            if (accent) fond = couleurs::Jaune;
            planche.cadre(cellule, fond, couleurs::Encre, 1.5, 0);
            const QString t = c < lignes[l].size() ? lignes[l][c] : QString();
            planche.texte(cellule.adjusted(4, 2, -4, -2), t,
                          {.taille = o.taille,
                           .gras = tete || accent,
                           .couleur = accent ? couleurs::Accent : couleurs::Encre});
            x += largeur;
        }
    }
    if (!o.accent.isEmpty()) {
        // The stressed cells get their frame drawn again over their neighbours'.
        for (const auto& [l, c] : o.accent) {
            // The x of a stressed cell is recomputed from its column index with the same widths
            // the loop used, so the thick frame lands on that cell.
            const qreal x = c == 0 ? r.left() : r.left() + premiere + (c - 1) * autres;
            planche.cadre(QRectF(x, r.top() + l * hauteur, c == 0 ? premiere : autres, hauteur),
                          Qt::transparent, couleurs::Accent, 3.5, 0);
        }
    }
}

void BandePeriodes(Planche& planche, qreal x0, qreal x1, qreal y, qreal hauteur, int ageMax,
                   const QList<Periode>& periodes, int anneeNaissance, bool agesDessous) {
    // Ages map linearly onto x0..x1: with x0 100, x1 1000 and ageMax 90, age 30 falls at 400.
    const auto xAge = [&](int age) { return x0 + (x1 - x0) * age / static_cast<qreal>(ageMax); };
    for (const Periode& p : periodes) {
        // A period with fin −1 runs to ageMax.
        const int fin = p.fin < 0 ? ageMax : p.fin;
        const QRectF bande(xAge(p.debut), y, xAge(fin) - xAge(p.debut), hauteur);
        planche.cadre(bande, p.fond, couleurs::Encre, 2, 4);
        const QRectF haut(bande.left(), bande.top() + 2, bande.width(), hauteur * 0.45);
        const QRectF bas(bande.left(), bande.top() + hauteur * 0.42, bande.width(), hauteur * 0.56);
        planche.texte(haut, p.libelle, {.taille = 20});
        planche.texte(bas, p.valeur, {.taille = 30, .gras = true, .couleur = couleurs::Accent});
        if (p.fin < 0) {
            // Open to the end of life.
            planche.fleche({bande.right() - 40, y + hauteur / 2},
                           {bande.right() + 24, y + hauteur / 2}, couleurs::Encre, 2);
        }
    }
    if (!agesDessous) return;
    // Each boundary age is kept once, in order of first appearance, so an age where one period
    // ends and the next begins gets a single tick and label.
    QList<int> changements;
    for (const Periode& p : periodes) {
        if (!changements.contains(p.debut)) changements << p.debut;
        if (p.fin >= 0 && !changements.contains(p.fin)) changements << p.fin;
    }
    for (const int age : changements) {
        const qreal x = xAge(age);
        planche.ligne({x, y + hauteur}, {x, y + hauteur + 12}, couleurs::Encre, 2);
        QString t = age == 0 ? u"naissance"_qs : QString::number(age) + u" ans"_qs;
        planche.texte(QRectF(x - 70, y + hauteur + 12, 140, 28), t, {.taille = 20, .gras = true});
        // The year under each age is anneeNaissance plus that age.
        if (anneeNaissance > 0)
            planche.texte(QRectF(x - 70, y + hauteur + 38, 140, 26),
                          QString::number(anneeNaissance + age),
                          {.taille = 19, .couleur = couleurs::Gris});
    }
}

void GrilleInclusion(Planche& planche, QPointF coin, qreal cote, const std::array<int, 10>& g,
                     bool stresserVides) {
    for (int v = 1; v <= 9; ++v) {
        // Values run row by row: 5 gives row 1, column 1, the centre cell.
        const int ligne = (v - 1) / 3, colonne = (v - 1) % 3;
        const QRectF cellule(coin.x() + colonne * cote, coin.y() + ligne * cote, cote, cote);
        // Index 0 of the array is never read; only 1..9 are.
        const bool vide = g[static_cast<size_t>(v)] == 0;
        const bool accent = stresserVides && vide;
        planche.cadre(cellule, accent ? couleurs::Rose : Qt::white,
                      accent ? couleurs::Accent : couleurs::Encre, accent ? 4 : 2, 0);
        planche.texte(
            QRectF(cellule.left() + 8, cellule.top() + 4, 40, 30), QString::number(v),
            {.taille = 22, .couleur = couleurs::Gris, .alignement = Qt::AlignLeft | Qt::AlignTop});
        // The count's font is 42% of the cell side: a side of 100 gives 42.
        planche.texte(cellule, vide ? u"0"_qs : QString::number(g[static_cast<size_t>(v)]),
                      {.taille = static_cast<int>(cote * 0.42),
                       .gras = true,
                       .couleur = accent ? couleurs::Accent : couleurs::Noir});
    }
}

}  // namespace zel::images
