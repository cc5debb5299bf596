/*
 * Tells whether a graphical display can be reached, and explains in French on standard error when
 * it cannot.
 */
#include "services/ui/Affichage.h"

#include <QtGlobal>
#include <cstdio>

namespace zel {

bool AffichageDisponible(const char* programme) {
    // Any one of these three variables being non-empty is enough; their values are not checked.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    std::fprintf(stderr,
                 "%s : aucun affichage graphique n'est disponible (ni DISPLAY ni "
                 "WAYLAND_DISPLAY) ; lancez le programme depuis une session de bureau.\n",
                 programme);
    return false;
}

}  // namespace zel
