#include "core/Transits.h"

#include <vector>

#include "core/Lettres.h"

namespace zel {
namespace {

// One name running through the years: its letters, the current letter and the years left.
struct NomEnTransit {
    QString lettres;
    qsizetype position = -1;  // before the first letter
    int reste = 0;

    QChar lettreDeLAnnee() {
        if (reste == 0) {
            position = (position + 1) % lettres.size();
            reste = ValeurLettre(lettres[position], false);
        }
        reste -= 1;
        return lettres[position];
    }
};

}  // namespace

std::array<QString, AnneesDeTransit> TransitsLettres(const Person& p) {
    std::array<QString, AnneesDeTransit> annees;
    if (p.TypeSaisie == SaisieSimplifiee) {
        const QString suite = LettresSeules(p.nom(1)) + LettresSeules(p.nom(0));
        if (suite.isEmpty()) return annees;
        for (int n = 1; n <= AnneesDeTransit; ++n) annees[n - 1] = suite[(n - 1) % suite.size()];
        return annees;
    }
    // Fields in the order they are written: first names 1 to 6, then the family name.
    std::vector<int> ordre;
    if (p.TypeSaisie == SaisieComplete)
        ordre = {1, 2, 3, 4, 5, 6, 0};
    else
        ordre = {0};
    std::vector<std::pair<int, NomEnTransit>> noms;
    for (int champ : ordre) {
        const QString lettres = LettresSeules(p.nom(champ));
        if (!lettres.isEmpty()) noms.push_back({champ, NomEnTransit{lettres}});
    }
    for (int n = 1; n <= AnneesDeTransit; ++n) {
        QString texte;
        for (auto& [champ, nom] : noms) {
            if (champ == 0) texte += u' ';
            texte += nom.lettreDeLAnnee();
            if (champ == 1) texte += u' ';
        }
        annees[n - 1] = texte;
    }
    return annees;
}

int EssenceLettres(const QString& texte, bool ordinale) {
    int somme = 0;
    for (QChar c : texte) somme += ValeurLettre(c, ordinale);
    return somme;
}

}  // namespace zel
