#pragma once
// CorSaisie, the second method's window: the identity of the person studied (family name,
// usual first name, five further first names, birth date), the study date of the forecasts,
// the chart's calculation with one result row per name, the chart files, the import of the
// older edition's database, and the menus that open the result sheets, the printouts and the
// interpretation.
#include <QDate>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "persons/Contexte.h"
#include "second_method/calcul/CorCharte.h"
#include "second_method/ui/CorDateEtude.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace zel {

// Where the result sheets, the printouts and the interpretation of the second method plug
// into this window. Each entry is called by its menu command once the chart is ready (the
// window has run its guard, ChartePrete, and calculated when needed): the chart is then in
// CorSaisie::Charte(). An entry left empty does nothing.
struct BranchementsCorSaisie {
    // "Consultation à l'écran": the sheets.
    std::function<void()> caracteristiquesGenerales;  // NombresClésPrincipaux (F5): CorCaracGene
    std::function<void()> nombresCles;                // NbClés: CorComplementsUS
    std::function<void()> grillesInclusion;           // GrillesInclusion: CorInclusion
    std::function<void()> tableExcursion;             // Excursion (F7): CorTabExcursion
    std::function<void()> graphiqueAnnee;             // graph (F8): CorGraphique
    std::function<void()> analyseDetaillee;   // AnalyseDétailléePrénoms: CorAnalyseDetaillee
    std::function<void()> cyclesPeriodicite;  // CalculPériodicité: CorCyclesPeriodicite
    // menJourPerso (F9): CorJours. Called without the window's guard: the personal days
    // check what they need themselves.
    std::function<void()> joursPersonnels;

    // "Impressions": the composed printouts, each after the guard (the print dialog is theirs).
    std::function<void()> imprimerCaracteristiques;    // PrintCarac
    std::function<void()> imprimerExcursionIntegrale;  // TabEx
    std::function<void()> imprimerExcursionJeunesse;   // TabExj
    std::function<void()> imprimerExcursionMaturite;   // TabExM
    std::function<void()> imprimerGraphiqueAnnee;      // editGraph
    std::function<void()> imprimerGraphiqueDesigne;    // editGraphDésigné
    std::function<void()> imprimerCharteComplete;      // EditCharte

    // "Charte natale et Prévisions" (F3): the interpretation window, after the stricter guard.
    std::function<void()> interpretation;
    // Closes the interpretation window when it is open (before the switch to the first method).
    std::function<void()> fermerInterpretation;

    // "Impression de la feuille": prints a window as it looks (ImprimerFeuille), under that
    // title. The window's own buttons are hidden meanwhile.
    std::function<void(QWidget& fenetre, const QString& titre)> imprimerFeuille;

    // After every successful calculation: the sheets that follow each calculation fill
    // themselves from Charte(), shown or not.
    std::function<void()> apresCalcul;
    // The colour scheme changed (at loading, and on a click on the logo): the sheets take it
    // with TeinterFeuille.
    std::function<void(const QColor& fenetre, const QColor& etiquettes)> appliquerTeinte;
};

class FeuillesCor;

class CorSaisie : public QMainWindow {
    Q_OBJECT
  public:
    explicit CorSaisie(Contexte& ctx, QWidget* parent = nullptr);
    ~CorSaisie() override;

    // Shows the window, loading it the first time: no calculation yet, the colour scheme, the
    // caption, today as the study date, and the chart of the first person calculated at once
    // when the program was started with a person file.
    void Montrer();

    // The calculation of the chart from the boxes; false when it was refused (the reason has
    // been shown, the focus is in the faulty box).
    bool Calculer();
    // The guard of every sheet, printout and interpretation: something typed, and the chart
    // calculated (now, when it is not). `stricte`: a chart without a life path counts as not
    // calculated.
    bool ChartePrete(bool stricte = false);
    // Empties the result rows; with `yComprisSaisie` also the boxes, the study date set to
    // today, and the calculation forgotten.
    void EffacerResultats(bool yComprisSaisie);
    // Copies the boxes into the first person: the names, and the birth date fields whose value
    // the person record can hold (the others are left as they were). Returns why a field could
    // not be taken, empty when everything was.
    QString ReporterSaisie();
    // The chart of the first person in the boxes, calculated.
    void ChartePrecedente();
    void DateEtudeDuJour();
    QString DateEtudeFormatee() const;
    static QString LibellePrevisions(const QString& texte);
    QString DateEtudeTexte() const;

    // The menu commands that are not sheets.
    void Ouvrir();
    void Enregistrer();
    void EnregistrerSous();
    void BoutonEnregistrer();
    void ImporterAncienneVersion();
    void ModifierDateEtude();
    void VersPremiereMethode();
    void ImprimerIdentite();
    void ChangerTeinte();
    void AppliquerTeinte();

    bool CalculEffectue() const { return calculEffectue_; }
    // The eight result sheets of this window.
    FeuillesCor& Feuilles() const { return *feuilles_; }
    // The last chart calculated successfully.
    const CorCharte& Charte() const { return charte_; }
    // The personal and universal years an interpretation build writes over the excursion
    // table, until the next calculation.
    void RemplacerAnneesPerso(const QStringList& anneesPerso, const QStringList& colAU);
    // The birth day, month and year the calculation works with.
    qint64 JourTravail() const { return jour_; }
    qint64 MoisTravail() const { return mois_; }
    qint64 AnneeTravail() const { return annee_; }

    // The menu entry of that name; null when there is none.
    QAction* Action(const QString& nom) const;
    // The study-date dialog while it is open.
    CorDateEtude* DialogueDateEtude() const { return dateEtude_; }

    BranchementsCorSaisie branchements;
    // Shows the first method's window with its welcome picture (set by that window).
    std::function<void()> montrerPremiereMethode;
    // Today; the tests fix it.
    std::function<QDate()> aujourdhui = [] { return QDate::currentDate(); };

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    void Construire();
    void BrancherFeuilles();
    void CreerMenus();
    QAction* Entree(QMenu* menu, const QString& nom, const QString& legende,
                    const QKeySequence& raccourci, std::function<void()> commande);
    // A sheet or printout entry: the guard, then the entry's hook.
    std::function<void()> Garde(std::function<void()> BranchementsCorSaisie::*branchement,
                                bool stricte = false);
    CorSaisieCharte Saisie() const;
    void RemplirLignes(const CorCharte& charte);
    void MontrerDateEtude();
    bool ToucheNom(QLineEdit* boite, QKeyEvent* touche);
    bool ToucheDate(QLineEdit* boite, QKeyEvent* touche);
    void QuitterJourOuMois(QLineEdit* boite);
    void QuitterAnnee();
    QString RefusEnregistrement() const;
    void EnregistrerCharte(bool demanderNom);

    Contexte& ctx;
    QMap<QString, QAction*> actions;
    std::array<QLineEdit*, NombreNomsCor> saisieNoms_{};
    QLineEdit* saisieJour_ = nullptr;
    QLineEdit* saisieMois_ = nullptr;
    QLineEdit* saisieAnnee_ = nullptr;
    QPushButton* calcul_ = nullptr;
    QPushButton* cmdDateEtude_ = nullptr;
    QPushButton* boutonEnregistrement_ = nullptr;
    QPushButton* boutonImpression_ = nullptr;
    QList<QLabel*> resultats_;
    QPointer<CorDateEtude> dateEtude_;
    CorCharte charte_;
    std::unique_ptr<FeuillesCor> feuilles_;
    bool calculEffectue_ = false;
    qint64 jour_ = 0, mois_ = 0, annee_ = 0;
    bool charge_ = false;
    bool verification_ = false;  // a box is being checked as it is left
    bool fermeture_ = false;
};

}  // namespace zel
