#pragma once
// The studies of an interpretation document as the command line names them (--etudes 0,1,...),
// with the interpretation window's rule: one group of studies per document.
#include <QString>
#include <array>
#include <variant>

#include "interpretation/requetes/ListesRequetes.h"

namespace zel::cli {

struct Etudes {
    std::array<bool, NombreListes> cochees{};
    int etat = TitreAucun;
};

// The studies read, or the exit status 2 already reported under the command's name.
std::variant<Etudes, int> LireEtudes(const QString& commande, const QString& texte);

}  // namespace zel::cli
