#include "shell/Demarrage.h"

#include <QTimer>

#include "persons/Contexte.h"
#include "persons/FichiersPersonne.h"
#include "services/ProgrammesExternes.h"
#include "shell/Ecran.h"
#include "shell/Numero1.h"

namespace zel {

namespace {

void DateDuJour(Person& personne, const QDate& aujourdhui) {
    personne.JourPrevision = static_cast<int16_t>(aujourdhui.day());
    personne.MoisPrevision = static_cast<int16_t>(aujourdhui.month());
    personne.AnneePrevision = static_cast<int16_t>(aujourdhui.year());
}

}  // namespace

bool DemarrerProgramme(Contexte& ctx, Numero1& fenetre, const OptionsDemarrage& options,
                       std::optional<GardeInstance>& garde) {
    // The window stays hidden until everything is ready.
    fenetre.hide();
    if (!VerifierInstance(ctx, garde)) return false;
    if (ctx.TraceSaisie) VerifierEcran(ctx);

    DossierDuProgramme(ctx.dossiers, ctx.arguments, options.dossierExecutable);
    Dossiers anciens = ctx.dossiers;
    DossiersPrecedents precedents;
    if (PreparerDossiers(anciens, ctx.dialogues, ctx.ligneCommande, ctx.dossierInitial,
                         EditionProduit::Precedente, CreationDossiers::SansCreer,
                         options.source) == SuiteProgramme::Continuer) {
        precedents = SonderDossiersPrecedents(anciens);
    }
    if (PreparerDossiers(ctx.dossiers, ctx.dialogues, ctx.ligneCommande, ctx.dossierInitial,
                         EditionProduit::Actuelle, CreationDossiers::Creer,
                         options.source) == SuiteProgramme::Terminer) {
        NettoyerEtQuitter(ctx);
        return false;
    }
    TrouverProgrammesExternes(ctx.dossiers);

    if (!VerrouillerDonnees(ctx)) return false;
    DeplacerDossiersPrecedents(precedents, ctx.dossiers, ctx.dialogues);
    LirePreferences(ctx);

    ctx.EtudeDemandee = EtudeAucune;
    ctx.Personnes[0].effacerNoms();

    // A person file named on the command line opens as the Open dialog would open it. Its
    // forecast date is today's from the start, so that what the input form shows is what the
    // page draws (the file is not read a second time over what the user typed).
    bool pageChoisie = false;
    bool ouverte = false;
    if (FichierDeLigneCommande(ctx) && ChargerPersonne1(ctx)) {
        ouverte = true;
        DateDuJour(ctx.Personnes[0], options.aujourdhui);
        pageChoisie = fenetre.ApresOuverture(false);
    }
    const Person premiere = ctx.Personnes[0];
    ChargerDernieresPersonnes(ctx, options.aujourdhui);
    if (ouverte) {
        ctx.Personnes[0] = premiere;
        CocherTypeCalcul(ctx, premiere.TypeSaisie);
    }

    fenetre.setWindowTitle(LegendeFenetrePrincipale());
    ctx.MethodeActive = PremiereMethode;
    fenetre.EcranAccueil();
    // The page chosen from the command line is drawn over the welcome picture once the
    // window has its size.
    if (pageChoisie) {
        QTimer::singleShot(0, &fenetre, [&fenetre, &ctx] {
            ctx.SortieCourante = SortieEcran;
            fenetre.RedessinerPage();
        });
    }
    return true;
}

}  // namespace zel
