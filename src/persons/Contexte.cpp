#include "persons/Contexte.h"

namespace zel {

void CocherTypeCalcul(Contexte& ctx, int16_t type) {
    switch (type) {
        case SaisieComplete:
        case SaisieSimplifiee:
            ctx.Personnes[0].TypeSaisie = type;
            ctx.MenCompletCoche = type == SaisieComplete;
            ctx.MenSimplifieCoche = type == SaisieSimplifiee;
            break;
        case SaisieMorale:
            ctx.MenCompletCoche = false;
            ctx.MenSimplifieCoche = false;
            break;
        default:
            return;
    }
    if (ctx.surMarquesCalcul) ctx.surMarquesCalcul();
}

}  // namespace zel
