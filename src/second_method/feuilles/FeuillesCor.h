#pragma once
// The eight result sheets of one second-method input window, made on first use. The input
// window runs its guard (a family name typed, the chart calculated) before it asks for a
// sheet, and hands over the chart it calculated last: the sheets only show it.
#include <QColor>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "persons/Contexte.h"
#include "second_method/feuilles/FenetreFeuille.h"

class QWidget;

namespace zel {

struct CorCharte;

enum class FeuilleCor {
    CaracGene,          // CorCaracGene, "Caractéristiques générales" (F5)
    ComplementsUS,      // CorComplementsUS, "Nombres-clés"
    Inclusion,          // CorInclusion, "Inclusion"
    TabExcursion,       // CorTabExcursion, "Table de l'Excursion" (F7)
    Graphique,          // CorGraphique, "Graphique de l'année" (F8)
    AnalyseDetaillee,   // CorAnalyseDetaillee, "Analyse détaillée"
    CyclesPeriodicite,  // CorCyclesPeriodicite, "Cycles de périodicité"
    Jours,              // CorJours, "Jours Personnels" (F9)
};
inline constexpr int NombreFeuillesCor = 8;

class FeuillesCor {
  public:
    // `saisie` is the input window: the sheets stand above it and the colour schemes tint it
    // (and its study-date dialog "CorDateEtude" while that is open) before the sheets.
    FeuillesCor(Contexte& ctx, QWidget* saisie);
    ~FeuillesCor();
    FeuillesCor(const FeuillesCor&) = delete;
    FeuillesCor& operator=(const FeuillesCor&) = delete;

    // What every successful calculation fills, shown or not: the general characteristics,
    // the key numbers, the inclusion grids and the excursion table.
    void Remplir(const CorCharte& charte);

    // Fills the sheet from the chart and shows it without blocking the input window. The
    // forecasting sheets read the study date of the first person: the year graph shows the
    // study year with the years around it, the periodicity the year before the study year,
    // the personal days the study month. False, with nothing shown, when the personal days
    // were refused: the study month comes before the birth ("Introduire une période après la
    // naissance." is shown through ctx.dialogues).
    bool Afficher(FeuilleCor feuille, const CorCharte& charte);

    // Hides every sheet that is open (they keep what they show).
    void MasquerTout();

    // The sheet, made now when it was not yet.
    FenetreFeuille& Feuille(FeuilleCor feuille);
    // The sheet when it has been made, otherwise null.
    FenetreFeuille* FeuilleExistante(FeuilleCor feuille) const;

    // The colour schemes, kept in the preference TeinteMethode2.
    // AppliquerTeinte: the input window, its study-date dialog and the sheets made so far
    // take the colours of the current scheme.
    void AppliquerTeinte();
    // ChangerTeinte (a click on a logo): the next scheme (0 and 1 in turn), applied, and the
    // preferences written (a failure to write them is shown).
    void ChangerTeinte();
    // The sheets only, with these colours; the detailed analysis and the year graph take the
    // window colour for their labels as well.
    void TeinterFeuilles(const QColor& fenetre, const QColor& etiquettes);

    // "Impression de la feuille" of every sheet: prints the sheet as it looks under its
    // caption, in landscape when `paysage` (the detailed analysis). The sheet hides its
    // buttons meanwhile. While it is empty the print buttons are disabled.
    std::function<void(QWidget& feuille, const QString& titre, bool paysage)> imprimer;

  private:
    FenetreFeuille* Creer(FeuilleCor feuille);
    // Fills one sheet (made now if need be); false when the personal days were refused.
    bool RemplirFeuille(FeuilleCor feuille, const CorCharte& charte);

    Contexte& ctx;
    QWidget* saisie_;
    std::array<QPointer<FenetreFeuille>, NombreFeuillesCor> feuilles_;
};

}  // namespace zel
