#pragma once
// The union or association page ("Graphique union ou association"): two persons side by side
// on the screen, one below the other on paper, so that their intimate, expression and
// realisation numbers, life paths, realisation pyramids and personal years can be compared.
#include <QString>
#include <vector>

#include "pages/Page.h"

namespace zel {

// One line of the text pyramid of a person's realisations.
struct LignePyramideUnion {
    QString texte;  // empty when the person's date gives no life path to date the periods by
    bool gras = false;
};
// The seven lines of that pyramid, top to bottom: the reduced month, day and year of birth;
// the first and second realisations; the years they run; the third; its years; the fourth;
// the year from which it runs.
std::vector<LignePyramideUnion> PyramideUnion(const Person& personne);

// The whole page, between DebutPage and FinPage of `page`: the first person is
// parametres.personne, the second parametres.seconde. False when the second person is not
// defined: the message is shown and nothing is drawn.
bool DessinerUnion(Page& page);

}  // namespace zel
