#pragma once
// Helpers shared by the page tests: persons, recording surfaces of a screen or a sheet, and
// reading back a reduction written one character per cell.
#include <QDate>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

#include "pages/Page.h"
#include "persons/fiche/Person.h"
#include "support/SurfaceEnregistree.h"

namespace zel::essai {

inline Person Personne(int16_t type, const QStringList& noms, int16_t j, int16_t m, int16_t a) {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = type;
    for (int i = 0; i < noms.size() && i < 7; ++i) p.definirNom(i, noms[i]);
    p.JourNaissance = j;
    p.MoisNaissance = m;
    p.AnneeNaissance = a;
    p.JourPrevision = 13;
    p.MoisPrevision = 12;
    p.AnneePrevision = 2026;
    return p;
}

inline Person Dupont() {
    return Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 15, 3, 1984);
}

// A screen picture of that many pixels at 96 dots per inch (15 twips a pixel); the recorder's
// characters are 100 twips wide and 200 high.
inline FeuilleEnregistree Ecran(int pixels) {
    FeuilleEnregistree f;
    f.largeurPapier = pixels * 15.0;
    f.hauteurPapier = pixels * 15.0 * 3 / 4;
    f.resolution = 96;
    return f;
}

inline ParametresPage Parametres(Support sortie, GenrePage genre, const Person& p,
                                 const Person& seconde = {}) {
    ParametresPage r;
    r.sortie = sortie;
    r.genre = genre;
    r.personne = p;
    r.seconde = seconde;
    r.aujourdhui = QDate(2026, 12, 13);
    return r;
}

// The characters printed on the row y from x to before xFin (one cell of `cellule` each), blanks
// where a cell holds nothing, as far as the last character printed there.
inline QString Rangee(const SurfaceEnregistree& s, double y, double x, double cellule = 100,
                      double xFin = 1e9) {
    std::map<long, QString> cases;
    for (const auto& e : s.elements) {
        if (e.genre != ElementDessine::Texte || std::abs(e.y1 - y) > 0.5 || e.x1 < x - 0.5 ||
            e.x1 >= xFin)
            continue;
        cases[std::lround((e.x1 - x) / cellule)] = e.texte;
    }
    QString t;
    for (const auto& [k, c] : cases) {
        while (t.size() < k) t += u' ';
        t += c;
    }
    return t;
}

}  // namespace zel::essai
