/*
 * Keeps shared state in step with the rest of the context: the calculation-mode check marks follow
 * the first person's entry kind, the command-line switches are derived once from the joined
 * arguments, and shutdown runs the registered closers, deletes temporary files, then calls the end
 * hook.
 */
#include "persons/Contexte.h"

#include <cmath>

#include "services/LigneCommande.h"
#include "services/Texte.h"

namespace zel {

void CocherTypeCalcul(Contexte& ctx, int16_t type) {
    switch (type) {
        case SaisieComplete:
        case SaisieSimplifiee:
            ctx.Personnes[0].TypeSaisie = type;
            ctx.MenCompletCoche = type == SaisieComplete;
            ctx.MenSimplifieCoche = type == SaisieSimplifiee;
            break;
        // The morale kind clears both marks without changing the first person's TypeSaisie.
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
    const double valeur = std::round(ValeurTexte(ctx.ligneCommande));
    // Rounded first, then anything outside the 16-bit range becomes 0 instead of wrapping: 40000
    // gives 0.
    ctx.CommandeNumerique =
        valeur >= -32768 && valeur <= 32767 ? static_cast<int16_t>(valeur) : int16_t{0};
    ctx.TraceDossiers = ctx.ligneCommande.contains(u"VLKR"_qs, Qt::CaseInsensitive);
    ctx.TraceSaisie = ctx.ligneCommande.contains(u"DQX5"_qs, Qt::CaseInsensitive);
    ctx.MenuCrypter = ctx.ligneCommande.contains(u"/407"_qs);
    ctx.ModeVerificationTextes = ctx.CommandeNumerique == CodeVerificationTextes;
}

void NettoyerEtQuitter(Contexte& ctx) {
    // The list is taken out and emptied before any closer runs, so a closer that calls
    // NettoyerEtQuitter again finds nothing left to close.
    auto fermetures = std::move(ctx.fermetureFichiers);
    ctx.fermetureFichiers.clear();
    for (auto& fermer : fermetures) {
        if (fermer) fermer();
    }
    SupprimerFichiersTemporaires(ctx.dossiers, ctx.dialogues);
    if (ctx.terminerProgramme) ctx.terminerProgramme();
}

}  // namespace zel
