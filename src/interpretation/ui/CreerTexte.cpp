#include "interpretation/ui/CreerTexte.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "interpretation/ui/BoiteTexteRiche.h"
#include "interpretation/ui/Interpretation.h"
#include "services/Chemins.h"
#include "services/ui/FrmEsc.h"
#include "services/ui/FrmShape.h"
#include "services/ui/Sablier.h"

namespace zel {

void PlacerFenetresSuivi(const QWidget& fenetre, QWidget& forme, QWidget& esc) {
    const QRect zone = fenetre.isVisible() ? fenetre.frameGeometry()
                       : fenetre.screen()  ? fenetre.screen()->availableGeometry()
                                           : QRect(0, 0, 1024, 768);
    const QPoint centre = zone.center();
    forme.move(centre.x() - forme.width() / 2, centre.y() - forme.height());
    esc.move(centre.x() - esc.width() / 2, centre.y() + forme.height());
}

bool FichierTextesInstalle(const QString& dossier, const QString& fichier) {
    if (FichierExisteSansCasse(dossier + fichier)) return true;
    const qsizetype p = fichier.lastIndexOf(u".Rtf"_qs, -1, Qt::CaseInsensitive);
    return p >= 0 && FichierExisteSansCasse(dossier + fichier.left(p) + u".Ryy"_qs);
}

DocumentAssemble CreerTexte(Contexte& ctx, Interpretation& fenetre) {
    const FenetreDialogues proprietaire(ctx.dialogues, &fenetre);
    const std::array<bool, NombreListes> etudes = fenetre.EtudesChoisies();

    SablierActif sablier(ctx.compteurSablier);
    ctx.AbandonDemande = false;
    FrmEsc esc(ctx.AbandonDemande, &fenetre);
    // While the build lets events through, the cancel button is the one thing that answers:
    // a second click on "OK" or a menu would start another build inside this one.
    esc.setWindowModality(Qt::ApplicationModal);
    FrmShape forme(&fenetre);
    forme.setWindowTitle(u"Création du texte..."_qs);
    forme.Avancer(0.1);
    PlacerFenetresSuivi(fenetre, forme, esc);
    forme.show();
    esc.show();

    // Asked between two studies and between two requests: the events that came meanwhile are
    // handled first, so that a click on the cancel button is seen.
    const auto abandon = [&ctx] {
        QCoreApplication::processEvents();
        return ctx.AbandonDemande;
    };

    ListesRequetes listes;
    if (ctx.MethodeActive == SecondeMethode) {
        // The person as the second method's window left it, with the houses of its chart.
        EntreeMethode2 entree;
        if (fenetre.donneesMethode2) entree = fenetre.donneesMethode2();
        entree.tousPrenoms = ctx.preferences.TousPrenoms == 1;
        CorGrilleKarmique grille;
        listes = ConstruireListesSecondeMethode(etudes, ctx.Personnes[0], entree, abandon, &grille);
        if (fenetre.grilleMethode2 && !grille.AnneesPerso.isEmpty()) fenetre.grilleMethode2(grille);
    } else {
        listes = ConstruireListes(etudes, ctx.Personnes, EtudeCourte(ctx.preferences), abandon);
    }
    for (const QString& message : listes.messages) ctx.dialogues.message(message);

    forme.setWindowTitle(QString::number(listes.nombreRequetes) + u" paragraphes."_qs);
    forme.Avancer(0.2);

    fenetre.show();
    ctx.SortieCourante = SortieExportTexte;

    // Without its text file the document would be nothing but its missing pieces: say which
    // file is missing, and where it was looked for. Its enciphered twin serves as well.
    const QString dossier = ctx.dossiers.DossierProgramme;
    if (!FichierTextesInstalle(dossier, listes.fichierTextes)) {
        ctx.dialogues.message(u"Le fichier de textes « "_qs + listes.fichierTextes +
                                  u" » est introuvable dans le dossier du programme, ni en "
                                  u"clair ni chiffré :\r"_qs +
                                  dossier,
                              {}, Icone::Attention);
    }

    const QString titre =
        RequeteTitre(listes.etatTitre, ctx.Personnes[0], ctx.Personnes[1], fenetre.aujourdhui());
    const SuiviDocument suivi{
        .legende = [&forme](const QString& l) { forme.setWindowTitle(l); },
        .barre = [&forme](double f) { forme.Avancer(f); },
        .abandon = abandon,
    };
    DocumentAssemble document =
        AssemblerDocument(ctx.sections, dossier, listes, titre, suivi, ctx.ModeVerificationTextes);
    const QByteArray octets = OctetsDocument(document.texte);
    const QString erreur = EcrireDocumentTemporaire(ctx.dossiers.DossierLocal, octets);

    esc.hide();
    forme.hide();
    if (!erreur.isEmpty()) {
        ctx.dialogues.message(u"Le document « "_qs + NomDocumentTemporaire.toString() +
                                  u" » n'a pas pu être écrit dans le dossier "_qs +
                                  ctx.dossiers.DossierLocal + u" : "_qs + erreur +
                                  u".\rIl est affiché tout de même."_qs,
                              {}, Icone::Attention);
    }
    // The box reads the bytes just written, not the file again: they are the same, and the
    // document still shows when the file could not be written.
    fenetre.Texte().chargerRtf(octets);
    fenetre.Texte().moveCursor(QTextCursor::Start);
    ctx.SortieCourante = SortieEcran;
    return document;
}

}  // namespace zel
