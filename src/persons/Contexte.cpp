#include "persons/Contexte.h"

#include "services/LigneCommande.h"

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

void DefinirArguments(Contexte& ctx, const QStringList& arguments) {
    ctx.arguments = arguments;
    ctx.ligneCommande = JoindreArguments(arguments);
}

void NettoyerEtQuitter(Contexte& ctx) {
    auto fermetures = std::move(ctx.fermetureFichiers);
    ctx.fermetureFichiers.clear();
    for (auto& fermer : fermetures) {
        if (fermer) fermer();
    }
    SupprimerFichiersTemporaires(ctx.dossiers, ctx.dialogues);
    if (ctx.terminerProgramme) ctx.terminerProgramme();
}

}  // namespace zel
