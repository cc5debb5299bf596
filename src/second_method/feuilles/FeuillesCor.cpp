/*
 * Owns the eight result sheets, each created on first use in feuilles_ at the position of its
 * FeuilleCor value and parented to the input window. Feuille creates a sheet when needed,
 * RemplirFeuille fills it from the chart, and Afficher fills it and brings it forward. Creer wires
 * each sheet back to this object for messages, printing and tint changes.
 * preferences.TeinteMethode2 selects the colours; ChangerTeinte advances it, recolours the input
 * window and every existing sheet, and saves the preferences.
 */
#include "second_method/feuilles/FeuillesCor.h"

#include <QLabel>
#include <QPushButton>

#include "persons/FichiersPersonne.h"
#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorGraphique.h"
#include "second_method/feuilles/Feuilles.h"
#include "second_method/feuilles/Teintes.h"
#include "services/Chemins.h"

namespace zel {
namespace {

inline const QString NomLogoCor = u"CorLogo2.bmp"_qs;

// The enum value is used directly as the position in feuilles_, so the two must stay in step.
size_t Index(FeuilleCor f) {
    return static_cast<size_t>(f);
}

// The order in which the schemes tint the sheets, after the input window and its dialog.
constexpr FeuilleCor OrdreTeinte[] = {FeuilleCor::AnalyseDetaillee,
                                      FeuilleCor::CaracGene,
                                      FeuilleCor::ComplementsUS,
                                      FeuilleCor::CyclesPeriodicite,
                                      FeuilleCor::Graphique,
                                      FeuilleCor::Inclusion,
                                      FeuilleCor::Jours,
                                      FeuilleCor::TabExcursion};

}  // namespace

FeuillesCor::FeuillesCor(Contexte& ctx, QWidget* saisie) : ctx(ctx), saisie_(saisie) {}

FeuillesCor::~FeuillesCor() {
    // The sheets call back into this object: they go with it, even while the input window
    // that holds them stays.
    for (const QPointer<FenetreFeuille>& f : feuilles_) delete f.data();
}

FenetreFeuille* FeuillesCor::Creer(FeuilleCor feuille) {
    FenetreFeuille* f = nullptr;
    switch (feuille) {
        case FeuilleCor::CaracGene:
            f = new CorCaracGene(saisie_);
            break;
        case FeuilleCor::ComplementsUS:
            f = new CorComplementsUS(saisie_);
            break;
        case FeuilleCor::Inclusion:
            f = new CorInclusion(saisie_);
            break;
        case FeuilleCor::TabExcursion: {
            auto* t = new CorTabExcursion(saisie_);
            // A double-click shows the line's text in a message titled with its row number.
            t->montrerLigne = [this](const QString& texte, const QString& titre) {
                ctx.dialogues.message(texte, titre);
            };
            f = t;
            break;
        }
        case FeuilleCor::Graphique:
            f = new CorGraphique(saisie_);
            break;
        case FeuilleCor::AnalyseDetaillee:
            f = new CorAnalyseDetaillee(saisie_);
            break;
        case FeuilleCor::CyclesPeriodicite:
            f = new CorCyclesPeriodicite(saisie_);
            break;
        case FeuilleCor::Jours:
            f = new CorJours(saisie_);
            break;
    }
    f->DefinirLogo(CheminSansCasse(ctx.dossiers.DossierProgramme + NomLogoCor));
    // These callbacks capture this, which is why the destructor deletes the sheets along with this
    // object.
    f->changerTeinte = [this] { ChangerTeinte(); };
    f->imprimer = [this](QWidget& w, const QString& titre, bool paysage) {
        // imprimer is checked at call time, so a print handler set after the sheet was made still
        // applies.
        if (imprimer) imprimer(w, titre, paysage);
    };
    // This reflects imprimer only at creation time; Afficher checks it again before each showing.
    f->ActiverImpression(static_cast<bool>(imprimer));
    // A sheet made late takes the scheme the others already have.
    const CouleursTeinte c = CouleursDeTeinte(ctx.preferences.TeinteMethode2);
    // These two sheets take the window colour for their labels too, only their background being
    // tinted.
    const bool fondSeul =
        feuille == FeuilleCor::AnalyseDetaillee || feuille == FeuilleCor::Graphique;
    TeinterFeuille(*f, c.fenetre, fondSeul ? c.fenetre : c.etiquettes);
    return f;
}

FenetreFeuille& FeuillesCor::Feuille(FeuilleCor feuille) {
    QPointer<FenetreFeuille>& f = feuilles_[Index(feuille)];
    // A null pointer, whether never made or destroyed since, makes a new sheet.
    if (f.isNull()) f = Creer(feuille);
    return *f;
}

FenetreFeuille* FeuillesCor::FeuilleExistante(FeuilleCor feuille) const {
    return feuilles_[Index(feuille)].data();
}

void FeuillesCor::Remplir(const CorCharte& charte) {
    // Only these four sheets are refilled with each chart; the others are filled when they are
    // shown.
    for (FeuilleCor f : {FeuilleCor::CaracGene, FeuilleCor::ComplementsUS, FeuilleCor::Inclusion,
                         FeuilleCor::TabExcursion}) {
        RemplirFeuille(f, charte);
    }
}

bool FeuillesCor::RemplirFeuille(FeuilleCor feuille, const CorCharte& charte) {
    // The forecast month and year always come from the first person in the context.
    const Person& p = ctx.Personnes[0];
    switch (feuille) {
        case FeuilleCor::CaracGene:
            static_cast<CorCaracGene&>(Feuille(feuille)).Remplir(charte);
            break;
        case FeuilleCor::ComplementsUS:
            static_cast<CorComplementsUS&>(Feuille(feuille)).Remplir(charte);
            break;
        case FeuilleCor::Inclusion:
            static_cast<CorInclusion&>(Feuille(feuille)).Remplir(charte);
            break;
        case FeuilleCor::TabExcursion:
            static_cast<CorTabExcursion&>(Feuille(feuille)).Remplir(charte);
            break;
        case FeuilleCor::Graphique:
            static_cast<CorGraphique&>(Feuille(feuille))
                .Remplir(PreparerGraphique(charte, p.AnneePrevision));
            break;
        case FeuilleCor::AnalyseDetaillee:
            static_cast<CorAnalyseDetaillee&>(Feuille(feuille)).Remplir(charte);
            break;
        case FeuilleCor::CyclesPeriodicite:
            static_cast<CorCyclesPeriodicite&>(Feuille(feuille))
                .Remplir(charte, qint64{p.AnneePrevision} - 1);
            break;
        case FeuilleCor::Jours: {
            const CorJoursPersonnels jours =
                JoursPersonnels(charte, p.MoisPrevision, p.AnneePrevision);
            // On a message the sheet is neither made nor filled, and false tells Afficher not to
            // show it.
            if (!jours.message.isEmpty()) {
                ctx.dialogues.message(jours.message);
                return false;
            }
            static_cast<CorJours&>(Feuille(feuille)).Remplir(jours);
            break;
        }
    }
    return true;
}

bool FeuillesCor::Afficher(FeuilleCor feuille, const CorCharte& charte) {
    if (!RemplirFeuille(feuille, charte)) return false;
    FenetreFeuille& f = Feuille(feuille);
    // imprimer may have been set after the sheet was made, so the button's state is renewed here.
    f.ActiverImpression(static_cast<bool>(imprimer));
    f.show();
    f.raise();
    f.activateWindow();
    return true;
}

void FeuillesCor::MasquerTout() {
    for (const QPointer<FenetreFeuille>& f : feuilles_) {
        if (!f.isNull()) f->hide();
    }
}

void FeuillesCor::TeinterFeuilles(const QColor& fenetre, const QColor& etiquettes) {
    // Sheets not made yet are skipped, since Creer tints each new sheet with the current scheme
    // anyway.
    for (FeuilleCor feuille : OrdreTeinte) {
        FenetreFeuille* f = feuilles_[Index(feuille)].data();
        if (f == nullptr) continue;
        const bool fondSeul =
            feuille == FeuilleCor::AnalyseDetaillee || feuille == FeuilleCor::Graphique;
        TeinterFeuille(*f, fenetre, fondSeul ? fenetre : etiquettes);
    }
}

void FeuillesCor::AppliquerTeinte() {
    const CouleursTeinte c = CouleursDeTeinte(ctx.preferences.TeinteMethode2);
    if (saisie_ != nullptr) {
        TeinterFeuille(*saisie_, c.fenetre, c.etiquettes);
        // The date dialog inside the input window takes the same colours as the window itself.
        if (auto* date = saisie_->findChild<QWidget*>(u"CorDateEtude"_qs)) {
            TeinterFeuille(*date, c.fenetre, c.etiquettes);
        }
    }
    TeinterFeuilles(c.fenetre, c.etiquettes);
}

void FeuillesCor::ChangerTeinte() {
    ctx.preferences.TeinteMethode2 =
        static_cast<int16_t>(TeinteSuivante(ctx.preferences.TeinteMethode2));
    AppliquerTeinte();
    // The preferences are written only after the new colours have been applied.
    EcrirePreferencesEtSignaler(ctx);
}

}  // namespace zel
