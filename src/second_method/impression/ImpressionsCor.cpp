/*
 * Prints the second method's pages. Every print goes through Imprimer, which sets A4 with fixed
 * margins and asks for a printer. It then shows a notice, draws on a printing surface through the
 * function given, and reports failures through ctx.dialogues. ctx.Annule is left true when the
 * printer dialog is refused or the printing fails. AnneeGraphique holds the year proposed next for
 * the designated graph.
 */
#include "second_method/impression/ImpressionsCor.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QWidget>

#include "interpretation/impression/ImpressionTexte.h"
#include "persons/Contexte.h"
#include "second_method/calcul/CorCharte.h"
#include "second_method/impression/ImprimerFeuille.h"
#include "services/Dialogues.h"
#include "services/ui/FenetreMessage.h"
#include "services/ui/Sablier.h"
#include "surface/SurfacePeintre.h"

namespace zel {

namespace {

const QString TitreDialogueImpression = u"Imprimer"_qs;
const QString TitreAnneeGraphique = u"Graphique annuel d'une année désignée"_qs;

// The number a typed answer starts with, as the older edition read it: blanks, a sign and
// digits; nothing else gives 0. A number too large for any year is returned as nullopt.
std::optional<qint64> ValeurTapee(const QString& texte) {
    // Example: "  -12abc" gives -12 and "abc" gives 0. More digits than qint64 holds make
    // toLongLong fail, which gives nullopt.
    static const QRegularExpression nombre(u"^\\s*([+-]?\\d+)"_qs);
    const QRegularExpressionMatch m = nombre.match(texte);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const qint64 v = m.captured(1).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

ImpressionsCor::ImpressionsCor(Contexte& ctx, QWidget* parent) : ctx(ctx), parent_(parent) {}

ImpressionsCor::~ImpressionsCor() {
    delete message_.data();
}

bool ImpressionsCor::Imprimer(const QString& document, bool paysage,
                              const std::function<void(Impression&)>& dessin) {
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    constexpr double m = MargeImprimanteCorMm;
    imprimante.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    imprimante.setDocName(document);
    // Callers read ctx.Annule to learn that the printer dialog was refused.
    ctx.Annule = !ctx.dialogues.choisirImprimante(imprimante, TitreDialogueImpression);
    if (ctx.Annule) return false;

    // The notice is made on the first printout and only hidden afterwards.
    if (message_ == nullptr) message_ = new FenetreMessage(parent_);
    message_->Montrer(LegendeImpression);
    QString erreur;
    QString erreurLogo;
    {
        // The scope closes the SablierActif and the surface before the notice is hidden and any
        // message is shown.
        SablierActif sablier(ctx.compteurSablier);
        SurfaceImprimante surface(imprimante);
        if (!surface.EstPrete()) {
            erreur = u"L'imprimante n'a pas pu être ouverte : rien n'a été imprimé."_qs;
        } else {
            Impression impression(surface);
            impression.LogoPage = u"CorLogo2"_qs;
            impression.dossierProgramme = ctx.dossiers.DossierProgramme;
            dessin(impression);
            // The document is ended before the logo error and the outcome are read.
            surface.EndDoc();
            erreurLogo = impression.erreurLogo;
            if (!surface.FinReussie()) {
                erreur =
                    u"L'impression n'a pas pu être terminée : le document envoyé à "
                    u"l'imprimante est incomplet."_qs;
            }
        }
    }
    // An empty text hides the notice.
    message_->Montrer(QString());
    // The windows the notice covered are drawn again before any message.
    if (parent_ != nullptr) parent_->update();
    if (!erreur.isEmpty()) {
        // A failed printout is reported to callers through ctx.Annule, as a refused dialog is.
        ctx.Annule = true;
        ctx.dialogues.message(erreur, {}, Icone::Erreur);
    }
    // A missing logo is only a warning: the function still returns true.
    if (!erreurLogo.isEmpty()) {
        ctx.dialogues.message(u"La page a été imprimée sans logo : "_qs + erreurLogo, {},
                              Icone::Attention);
    }
    return erreur.isEmpty();
}

bool ImpressionsCor::ImprimerFeuille(QWidget& fenetre, const QString& titre, bool paysage) {
    const bool imprime = Imprimer(titre, paysage, [&](Impression& impression) {
        DessinerFeuille(impression, fenetre, titre);
    });
    // The sheet is redrawn once the printing is over.
    fenetre.update();
    return imprime;
}

bool ImpressionsCor::Caracteristiques(const CorCharte& charte, const EnTeteCor& entete) {
    return Imprimer(charte.EtatCivil, false, [&](Impression& impression) {
        PageCaracteristiques(impression.imprimante, charte, entete);
    });
}

bool ImpressionsCor::Excursion(const CorCharte& charte, const EnTeteCor& entete,
                               PlageExcursion plage) {
    return Imprimer(charte.EtatCivil, false, [&](Impression& impression) {
        PagesExcursion(impression.imprimante, charte, entete, plage);
    });
}

bool ImpressionsCor::Graphique(const CorCharte& charte, const EnTeteCor& entete, qint64 annee) {
    return Imprimer(charte.EtatCivil, false, [&](Impression& impression) {
        PageGraphique(impression.imprimante, charte, entete, annee);
        // Set inside the drawing, so only a printout that reached the drawing changes the
        // proposal. Example: printing year 2024 proposes 2026 next.
        AnneeGraphique = annee + 2;
    });
}

bool ImpressionsCor::GraphiqueDesigne(const CorCharte& charte, const EnTeteCor& entete) {
    // Before any graph or full chart has been printed, the study year is proposed.
    const qint64 proposee = AnneeGraphique != 0 ? AnneeGraphique : entete.anneeEtude;
    const std::optional<QString> reponse = ctx.dialogues.saisirTexte(
        InviteAnneeGraphique, TitreAnneeGraphique, QString::number(proposee));
    if (!reponse) return false;
    const std::optional<qint64> annee = ValeurTapee(*reponse);
    // An answer that starts with no number reads as 0 and ends silently. A number too large, or
    // one the chart does not allow, is explained first.
    if (annee && *annee == 0) return false;
    if (!annee || !AnneeGraphiquePermise(charte, *annee)) {
        ctx.dialogues.message(MessageAnneeGraphique(charte.y));
        return false;
    }
    return Graphique(charte, entete, *annee);
}

bool ImpressionsCor::CharteComplete(const CorCharte& charte, const EnTeteCor& entete) {
    return Imprimer(charte.EtatCivil, false, [&](Impression& impression) {
        PagesCharteComplete(impression.imprimante, charte, entete);
        // A full chart also moves the proposal, to two years after the study year.
        AnneeGraphique = entete.anneeEtude + 2;
    });
}

}  // namespace zel
