#pragma once
// The first method's main window: the page picture in a scroll area and the menus that carry
// every command of the method. The window draws the page of the current study
// (ctx.EtudeDemandee) on the screen or, while printing, on the printer.
#include <QDate>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <functional>
#include <memory>

#include "persons/Contexte.h"

class QAction;
class QMenu;
class QPrinter;
class QScrollArea;

namespace zel {

class CorSaisie;
class FenetreMessage;
class Interpretation;
class Page;
class ZonePage;
enum class GenrePage;

// While a command works on the first person (open, new, save), the study is not the union's:
// the person files take the union's study for the second person's (its folder, its slot in the
// preferences). The study before comes back at the end unless the command keeps the change
// (a first person loaded or typed in: the union page no longer shows it).
class EtudePremierePersonne {
  public:
    explicit EtudePremierePersonne(Contexte& ctx);
    ~EtudePremierePersonne();
    EtudePremierePersonne(const EtudePremierePersonne&) = delete;
    EtudePremierePersonne& operator=(const EtudePremierePersonne&) = delete;
    void Garder() { garder = true; }

  private:
    Contexte& ctx;
    int16_t etudeAvant;
    bool garder = false;
};

// The caption: the method's name and the program's version ("#v3.1.0b").
QString LegendeFenetrePrincipale();

class Numero1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Numero1(Contexte& ctx, QWidget* parent = nullptr);
    ~Numero1() override;

    // Draws the page of the current study on the current target, then enables the page menus.
    void RedessinerPage();
    void ActiverMenusPage(bool actif);
    // The window shown maximised, covered with random digits.
    void EcranAccueil();
    // After a person file was read (menu "Ouvrir", the command line): the save entries
    // enabled, the input form, the range of years for the multi-year studies, then the page
    // (drawn now when `dessiner`). True when a page is to be shown.
    bool ApresOuverture(bool dessiner = true);

    // The menu commands.
    void Nouveau();
    void Ouvrir();
    void Enregistrer();
    void EnregistrerSous();
    void Imprimer();
    void Quitter();
    void PageNaissance();
    void PageMoisJours();
    void MoisSuivant();
    void MoisPrecedent();
    void PageAnnee();
    void AnneeSuivante();
    void AnneePrecedente();
    void CyclesLettres();
    void EtudeParAnnee();
    void Union();
    // The interpretation window, loaded again when its close box unloaded it.
    void Interpreter();
    void Utilitaire();
    void CalculsSimplifies();
    void CalculsComplets();
    void Notice();
    void Sauvegarde();
    void Restauration();
    void APropos();
    // "Numérologie Odile Corlande": this window hidden, the second method's window shown.
    void OuvrirSecondeMethode();
    // The second method's window, once opened.
    CorSaisie* FenetreCorSaisie() const { return corSaisie.get(); }

    // The menu entry of that name ("menNouveau", "MenNat1", ...); null when there is none.
    QAction* Action(const QString& nom) const;
    ZonePage& Pic() const { return *pic; }

    // Today, for the pages' headers; the tests fix it.
    std::function<QDate()> aujourdhui = [] { return QDate::currentDate(); };

  protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    void CreerMenus();
    QAction* Entree(QMenu* menu, const QString& nom, const QString& legende,
                    const QKeySequence& raccourci, void (Numero1::*commande)());
    void Separateur(QMenu* menu, const QString& nom);
    void SuivreMarquesCalcul();
    // Draws that page on the current target; false when it was not drawn.
    bool DessinerPage(GenrePage genre);
    // That page on the screen, as the page commands draw it; false when it was not drawn.
    bool PageEcran(GenrePage genre);
    // Letter cycles or year by year: the range of years asked for first.
    void PagePlusieursAnnees(GenrePage genre);
    bool PersonneDefinie();
    // The page area's size for the window as it is now, without scroll bars.
    QSize TaillePicture() const;
    // The picture a page drawn on a picture of `taille` pixels needs to be shown whole.
    QSize TailleVoulue(const Page& page, QSize taille) const;
    // The window was uncovered or resized: the page drawn again for its new size.
    void Repeindre();

    Contexte& ctx;
    QScrollArea* defilement = nullptr;
    ZonePage* pic = nullptr;
    FenetreMessage* fenetreMessage = nullptr;
    QPointer<Interpretation> interpretation;
    QMap<QString, QAction*> actions;
    QPrinter* imprimanteActive = nullptr;  // while a page is printed
    QSize tailleDessinee;                  // the page area the page on the screen was drawn for
    bool accueilAffiche = false;
    bool repeintePrevue = false;
    bool fermeture = false;
    std::unique_ptr<CorSaisie> corSaisie;
};

}  // namespace zel
