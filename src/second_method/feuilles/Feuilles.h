#pragma once
// The eight result sheets of the second method. Each shows, in controls named as the method
// names them, the values the calculation engine computed; none of them computes a number of
// its own. They are made, filled and shown by FeuillesCor.
#include <QtGlobal>
#include <array>

#include "second_method/calcul/CorGraphique.h"
#include "second_method/feuilles/FenetreFeuille.h"

class QGridLayout;
class QListWidget;
class QListWidgetItem;

namespace zel {

struct CorCharte;

// "Caractéristiques générales": identity, the birth date and its reductions, life path,
// challenges and the key numbers of the family name and the usual first name.
class CorCaracGene : public FenetreFeuille {
    Q_OBJECT
  public:
    explicit CorCaracGene(QWidget* parent);
    void Remplir(const CorCharte& charte);
};

// "Nombres-clés": the three key numbers over all the names, by two reductions.
class CorComplementsUS : public FenetreFeuille {
    Q_OBJECT
  public:
    explicit CorComplementsUS(QWidget* parent);
    void Remplir(const CorCharte& charte);
};

// "Inclusion": the European and the Anglo-Saxon inclusion grids with their plane counts.
class CorInclusion : public FenetreFeuille {
    Q_OBJECT
  public:
    explicit CorInclusion(QWidget* parent);
    void Remplir(const CorCharte& charte);
};

// "Table de l'Excursion": the hundred years of the excursion table in a list whose columns
// line up. A double-click shows a line with its index as the title.
class CorTabExcursion : public FenetreFeuille {
    Q_OBJECT
  public:
    explicit CorTabExcursion(QWidget* parent);
    void Remplir(const CorCharte& charte);
    QListWidget* Liste() const { return liste_; }

    std::function<void(const QString& texte, const QString& titre)> montrerLigne;

  private:
    QListWidget* liste_ = nullptr;
};

// "Graphique de l'année": three years of cycles, periods, personal months and essences, and
// the three lines of the excursion table of those years.
class CorGraphique : public FenetreFeuille {
    Q_OBJECT
  public:
    explicit CorGraphique(QWidget* parent);
    void Remplir(const CorGraphiqueAnnuel& graphique);

  private:
    struct Bloc {
        QGridLayout* grille = nullptr;
        std::array<QLabel*, 3> cycles{};
    };
    std::array<Bloc, AnneesGraphique> blocs_;
};

// "Analyse détaillée": vowels, consonants, totals, grid and plane counts of each first name.
class CorAnalyseDetaillee : public FenetreFeuille {
    Q_OBJECT
  public:
    explicit CorAnalyseDetaillee(QWidget* parent);
    void Remplir(const CorCharte& charte);
};

// "Cycles de périodicité": seven milestones 52 days apart from the birthday of one year; its
// hidden menu "Années" steps the year (Shift+F8 next, Ctrl+F8 previous).
class CorCyclesPeriodicite : public FenetreFeuille {
    Q_OBJECT
  public:
    explicit CorCyclesPeriodicite(QWidget* parent);
    // The identity and birth date of the chart, and the milestones of `annee`.
    void Remplir(const CorCharte& charte, qint64 annee);
    void CalculerJalons(qint64 annee);
    qint64 Annee() const { return annee_; }

  private:
    qint64 jour_ = 0, mois_ = 0, annee_ = 0;
};

// "Jours Personnels": the personal days of one month.
class CorJours : public FenetreFeuille {
    Q_OBJECT
  public:
    explicit CorJours(QWidget* parent);
    void Remplir(const CorJoursPersonnels& jours);
};

}  // namespace zel
