/*
 * Names the numbers of the page picture and finds which one the pointer is near. PointChaudProche
 * scans the hot spots in order, TexteBulle turns the index found into its name, and
 * SuiviBulles::Deplacement joins them, keeping the last pointer position so that small moves are
 * ignored.
 */
#include "shell/BullesPage.h"

#include <cmath>

namespace zel {

// Several indexes share a name (3 and 19, 6 and 23, 16 and 22). Only 30 and 38 build their text
// from the year, e.g. 38 with 100 gives "Nombres 99/100". Any index outside 1..38 gives an empty
// string.
QString TexteBulle(int i, int anneePrevision) {
    switch (i) {
        case 1:
            return u"Nombre Héréditaire"_qs;
        case 2:
            return u"Nombre Actif"_qs;
        case 3:
        case 19:
            return u"Nombre d'Expression"_qs;
        case 4:
        case 20:
            return u"Nombre Intime"_qs;
        case 5:
        case 21:
            return u"Nombre de Réalisation"_qs;
        case 6:
        case 23:
            return u"Chemin de Vie"_qs;
        case 7:
            return u"Mois Personnel"_qs;
        case 8:
            return u"Essence Mensuelle"_qs;
        case 9:
            return u"Voyelle prénom"_qs;
        case 10:
            return u"Voyelle nom"_qs;
        case 11:
            return u"Défi des Voyelles"_qs;
        case 12:
            return u"Défi des Consonnes"_qs;
        case 13:
            return u"Défi de l'expression"_qs;
        case 14:
            return u"Les Initiales"_qs;
        case 15:
            return u"Nombre Cosmique (nom famille + 1er prénom + Chemin de Vie)"_qs;
        case 16:
        case 22:
            return u"Année Personnelle"_qs;
        case 17:
            return u"Essence de l'année"_qs;
        case 18:
            return u"Arcane de l'année"_qs;
        case 24:
            return u"Essence totale de la société"_qs;
        case 25:
            return u"Cycle Anniversaire précédent"_qs;
        case 26:
            return u"Cycle Anniversaire suivant"_qs;
        case 27:
            return u"Maison Astrologique précédent l'anniversaire"_qs;
        case 28:
            return u"Maison Astrologique suivant l'anniversaire"_qs;
        case 29:
            return u"1er Cycle annuel : Année de naissance"_qs;
        case 30:
            return u"2me Cycle annuel : Année d'étude ("_qs + QString::number(anneePrevision) +
                   u") - Chemin de Vie"_qs;
        case 31:
            return u"3me Cycle annuel : 1er + 2me Cycle annuel"_qs;
        case 32:
            return u"Défi 1er semestre"_qs;
        case 33:
            return u"Défi 2me semestre"_qs;
        case 34:
            return u"Défi majeur de l'année"_qs;
        case 35:
            return u"Date anniversaire"_qs;
        case 36:
            return u"Cycletons (1-9) = Nb Cycle Anniversaire/Nb Sous-Cycle"_qs;
        case 37:
            return u"Sous-Cycles = Nb Cycle Anniversaire/Nb Sous-Cycle"_qs;
        case 38:
            return u"Nombres "_qs + QString::number(anneePrevision - 1) + u'/' +
                   QString::number(anneePrevision);
        default:
            return {};
    }
}

int PointChaudProche(const PointsChaudsPage& points, QPointF pointeur) {
    for (int i = 1; i < static_cast<int>(points.size()); ++i) {
        const QPoint& p = points[static_cast<size_t>(i)];
        // A spot with either coordinate at zero counts as not set.
        if (p.x() == 0 || p.y() == 0) continue;
        const double dx = std::round(pointeur.x() - p.x());
        const double dy = std::round(pointeur.y() - p.y());
        // The first spot in index order within range wins, not the nearest. A spot 120 and 160
        // away is exactly 200 away, so it is skipped.
        if (std::sqrt(dx * dx + dy * dy) < 200) return i;
    }
    return 0;
}

std::optional<QString> SuiviBulles::Deplacement(const PointsChaudsPage& points, QPointF pointeur,
                                                int anneePrevision) {
    // `dernier` changes only when the tip is chosen again, so slow small moves add up until one
    // direction passes 10.
    if (std::abs(pointeur.x() - dernier.x()) <= 10 && std::abs(pointeur.y() - dernier.y()) <= 10) {
        return std::nullopt;
    }
    const int i = PointChaudProche(points, pointeur);
    dernier = pointeur;
    // An empty string, not nullopt, tells the caller to clear the tip when no spot is near.
    return i == 0 ? QString() : TexteBulle(i, anneePrevision);
}

}  // namespace zel
