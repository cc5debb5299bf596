#pragma once
// The person input form: edits the first or the second current person on a working copy,
// and tells through the button that closed it which study the user asked for.
#include <QDialog>
#include <array>
#include <cstdint>

#include "persons/Contexte.h"
#include "persons/fiche/Person.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

class NumSaisie : public QDialog {
    Q_OBJECT

  public:
    NumSaisie(Contexte& ctx, QWidget* parent = nullptr);

    // Fills the form from the current person (or clears it for a new one) and decides which
    // controls show.
    void RemplirSaisie(bool nouveau);
    // Checks every box in the form's order, stores the working copy into the current person,
    // saves it first for the code -1, and closes the form. The first refusal is shown, the
    // focus goes to its box and nothing is stored.
    void ValiderSaisie(int code);

    const Person& PersonneSaisie() const { return personneSaisie; }
    int16_t TypeCourant() const { return typeCourant; }

  private:
    void construire();
    void relierEvenements();
    void appliquerType();
    void montrerPrenom(int k, bool visible);
    // A hidden first-name row keeps its room, so that the form does not move when it shows.
    void reserverPlace(int k, bool reserver);
    void dateDuJour();
    void caseDateModifiee(QLineEdit* caseDate, QLineEdit* suivante);
    void nomModifie();
    void prenomModifie(int k);
    void typeChoisi(int k);
    bool dateRefusee(int rangee);
    void replacer();
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    Contexte& ctx;
    Person personneSaisie;
    int16_t typeCourant = SaisieComplete;
    QString legende;  // the caption before any second-person wording

    QGroupBox* CadTypEtude = nullptr;
    std::array<QRadioButton*, 3> ChxSaisie{};
    QGroupBox* CadDate = nullptr;
    QGroupBox* CadDatePrev = nullptr;
    std::array<QLineEdit*, 2> TxtJour{}, TxtMois{}, TxtAnnee{};
    QGroupBox* CadNom = nullptr;
    QLineEdit* TxtNom = nullptr;
    std::array<QLabel*, 6> LibPrenom{};
    std::array<QLineEdit*, 6> TxtPrenom{};
    QGroupBox* CadNomSociete = nullptr;
    QLineEdit* TxtNomSociete = nullptr;
    QLabel* LibSimplifie = nullptr;
    QPushButton* CmdOkEnr = nullptr;
    std::array<QPushButton*, 11> CmdOk2{};  // elements 1, 2, 3, 4, 5 and 10
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;
};

// Shows NumSaisie modally for Personnes[SecondePersonne ? 1 : 0] and unloads it; the caller sets
// SecondePersonne, NouvellePersonne, ModeSimplifie (and EtudeDemandee) before and reads Annule,
// EtudeDemandee and Personnes after.
void SaisirPersonne(Contexte& ctx, QWidget* parent = nullptr);

}  // namespace zel
