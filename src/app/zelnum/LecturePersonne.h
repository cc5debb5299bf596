#pragma once
// A person file named on the command line, read whole or refused with its reason.
#include <QString>
#include <optional>

#include "persons/fiche/Person.h"

namespace zel::cli {

// Nothing when the file cannot be read: the reason is then on standard error, after
// "zelnum " + commande.
std::optional<Person> LirePersonne(const QString& commande, const QString& chemin);

}  // namespace zel::cli
