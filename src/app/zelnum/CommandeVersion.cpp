/*
 * Registers the version command: any argument is refused with status 2, otherwise one fixed
 * version line is written to standard output.
 */
#include "Commande.h"

namespace zel::cli {
namespace {

const EnregistrementCommande version({
    u"version"_qs,
    u"Affiche la version du programme."_qs,
    u"Usage : zelnum version\n"_qs,
    [](const QStringList& arguments) {
        if (!LireArguments(u"version"_qs, arguments, {})) return 2;
        Ecrire(u"zelnum 3.1 (Zelvor Numérologie v3)\n"_qs);
        return 0;
    },
});

}  // namespace
}  // namespace zel::cli
