#pragma once
// What the program remembers from one run to the next (the preferences file).
#include <QString>
#include <cstdint>

namespace zel {

struct Preferences {
    QString DossierPersonne1;
    QString FichierPersonne1;
    QString NomPolice;
    int32_t CouleurTraits = 0;
    int32_t CouleurTexte = 0;
    int32_t CouleurAccent = 0;
    int32_t CouleurAccent2 = 0;
    QString DossierPersonne2;
    QString FichierPersonne2;
    int16_t PositionLecon = 0;
    int16_t EtudeCourte = 0;
    int16_t EssencesOrdinales = 0;
    QString DossierSauvegarde;
    int16_t TeinteMethode2 = 0;
    int16_t TousPrenoms = 0;
};

}  // namespace zel
