#pragma once
// The second method's printing commands: each asks for the printer through the print dialog,
// shows the notice while the pages are sent, and reports what went wrong in French. A sheet
// prints as it looks on screen; the menu "Impressions" prints the composed pages.
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "second_method/impression/PagesCor.h"
#include "services/ui/FenetreMessage.h"

class QWidget;

namespace zel {

class Contexte;
struct CorCharte;
struct Impression;

// The question of the designated year (its refusal is in PagesCor.h).
inline const QString InviteAnneeGraphique = u"Indiquez l'année souhaitée sous le format 9999"_qs;

class ImpressionsCor {
  public:
    // `parent`: the window the notice and the print dialog stand above.
    ImpressionsCor(Contexte& ctx, QWidget* parent);
    ~ImpressionsCor();
    ImpressionsCor(const ImpressionsCor&) = delete;
    ImpressionsCor& operator=(const ImpressionsCor&) = delete;

    // Each returns true when the printout was sent whole; false when the print dialog was
    // cancelled (ctx.Annule is then set), when the year was refused, or after a failure that
    // has been shown.

    // "Impression de la feuille": the window as it looks, under `titre`, on a page turned to
    // landscape when `paysage`.
    bool ImprimerFeuille(QWidget& fenetre, const QString& titre, bool paysage);
    bool Caracteristiques(const CorCharte& charte, const EnTeteCor& entete);
    bool Excursion(const CorCharte& charte, const EnTeteCor& entete, PlageExcursion plage);
    // The year graph of `annee`.
    bool Graphique(const CorCharte& charte, const EnTeteCor& entete, qint64 annee);
    // Asks for the year (proposing AnneeGraphique); an empty or zero answer does nothing, a
    // year outside the birth year .. 120 years later is refused with its message.
    bool GraphiqueDesigne(const CorCharte& charte, const EnTeteCor& entete);
    bool CharteComplete(const CorCharte& charte, const EnTeteCor& entete);

    // The year the designated-year question proposes: one above the last year a graph was
    // computed for (the graph of Y computes Y - 1, Y and Y + 1); 0 before any graph, and the
    // study year is proposed then.
    qint64 AnneeGraphique = 0;

  private:
    bool Imprimer(const QString& document, bool paysage,
                  const std::function<void(Impression&)>& dessin);

    Contexte& ctx;
    QWidget* parent_;
    // A child of `parent`: it goes with that window when the window goes first.
    QPointer<FenetreMessage> message_;
};

}  // namespace zel
