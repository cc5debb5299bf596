#pragma once
// The tool tips of the page picture: which number of the page the pointer is over, and the
// name of that number.
#include <QPoint>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

namespace zel {

// The centres of the numbers of the screen page, [1..40] in twips; (0, 0) when not set.
using PointsChaudsPage = std::array<QPoint, 41>;

// The name of number i of the page (1..40); the year ones name `anneePrevision`.
QString TexteBulle(int i, int anneePrevision);

// The first hot spot (smallest number) less than 200 twips from the pointer; 0 when none.
int PointChaudProche(const PointsChaudsPage& points, QPointF pointeur);

// Follows the pointer over the picture: a move of 10 twips or less in both directions changes
// nothing; otherwise the tool tip is chosen again.
class SuiviBulles {
  public:
    // The new tool tip after a move to `pointeur`; nothing when it stays as it was.
    std::optional<QString> Deplacement(const PointsChaudsPage& points, QPointF pointeur,
                                       int anneePrevision);

  private:
    QPointF dernier;
};

}  // namespace zel
