#pragma once
// Diagrams that several cards share: a reduction with its digit sums, a table, a band of
// periods on a life line, the inclusion grid.
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <array>

#include "Dessin.h"

namespace zel::images {

// A reduction drawn box by box, each arrow with the digits it adds ("6 + 7"). `etapes` are
// the successive values (EtapesReduction). Returns the right edge.
qreal ReductionDetaillee(Planche& planche, qreal x, qreal y, const QStringList& etapes,
                         int taille = 30);

struct OptionsTableau {
    bool enTeteLigne = true;    // the first row is a header
    bool enTeteColonne = true;  // the first column is a header
    int taille = 22;
    QSet<QPair<int, int>> accent{};    // (row, column) cells stressed
    qreal largeurPremiereColonne = 0;  // 0: same width as the others
};
// A table of texts filling `r`.
void Tableau(Planche& planche, const QRectF& r, const QList<QStringList>& lignes,
             const OptionsTableau& options = {});

// One period of a life line.
struct Periode {
    int debut = 0;    // age at the start
    int fin = -1;     // age at the end; -1 for "to the end of life"
    QString libelle;  // "Cycle 1"
    QString valeur;   // "7"
    QColor fond;
};
// A band of periods over the ages 0..ageMax between x0 and x1, `hauteur` high at y; the ages
// of the changes are written under it (with the years when `anneeNaissance` is above 0).
void BandePeriodes(Planche& planche, qreal x0, qreal x1, qreal y, qreal hauteur, int ageMax,
                   const QList<Periode>& periodes, int anneeNaissance, bool agesDessous = true);

// The inclusion grid 1..9 in three rows (1 2 3 / 4 5 6 / 7 8 9), each cell with its value in
// a corner and the number of letters in the middle; the cells of `vides` are stressed.
void GrilleInclusion(Planche& planche, QPointF coin, qreal cote, const std::array<int, 10>& grille,
                     bool stresserVides);

}  // namespace zel::images
