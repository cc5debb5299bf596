#include "persons/ui/SauvegardeDonnees.h"

#include <QDir>

#include "persons/FichiersPersonne.h"
#include "persons/Sauvegarde.h"
#include "persons/ui/FrmPath.h"
#include "services/ui/Sablier.h"

namespace zel {

namespace {

void CopierDonnees(Contexte& ctx, ModeSauvegarde mode, QWidget* parent) {
    // The folder offered when none was used yet, or when the remembered one is no full path
    // (a diskette drive "A:\" from an older edition), is remembered only once the user takes it.
    const QString& dernier = ctx.preferences.DossierSauvegarde;
    const QString dossier =
        dernier.isEmpty() || QDir::isRelativePath(dernier) ? DossierSauvegardeParDefaut() : dernier;
    ChoixDossier choix{mode == ModeRestaurer ? TitreRestauration : TitreSauvegarde, dossier, mode};
    if (!ChoisirDossier(ctx, choix, parent)) return;
    ctx.preferences.DossierSauvegarde = choix.dossier;
    EcrirePreferencesEtSignaler(ctx);

    const QString& donnees = ctx.dossiers.DossierDonnees;
    const QString& sauvegarde = ctx.preferences.DossierSauvegarde;
    // The usual pointer comes back at the first error box and stays for the rest of the copy.
    Sablier(ctx.compteurSablier, PointeurSablier);
    bool occupe = true;
    auto liberer = [&] {
        if (!occupe) return;
        occupe = false;
        Sablier(ctx.compteurSablier, PointeurNormal);
    };
    const ResultatCopie r = mode == ModeRestaurer
                                ? CopierFichiersPersonnes(ctx, sauvegarde, donnees, liberer)
                                : CopierFichiersPersonnes(ctx, donnees, sauvegarde, liberer);
    liberer();
    if (!r.erreur) {
        ctx.dialogues.message(MessageFichiersCopies(r.copies), QString(), Icone::Information);
    }
    if (!r.nonCopies.isEmpty()) {
        ctx.dialogues.message(MessageFichiersNonCopies(r.nonCopies), QString(), Icone::Attention);
    }
}

}  // namespace

void SauvegarderDonnees(Contexte& ctx, QWidget* parent) {
    CopierDonnees(ctx, ModeSauvegarder, parent);
}

void RestaurerDonnees(Contexte& ctx, QWidget* parent) {
    CopierDonnees(ctx, ModeRestaurer, parent);
}

}  // namespace zel
