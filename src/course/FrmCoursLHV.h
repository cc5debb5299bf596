#pragma once
// The course window of the first method: a presentation, 17 lessons, three illustrated cards
// per lesson, the exercises and their answers, one kind of text per tab. Each tab keeps its
// page until the lesson changes; a click on an underlined word shows its definition; the text
// of the tab shown can be searched, copied and printed.
#include <QImage>
#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "persons/Contexte.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;
class QTabBar;

namespace zel {

class BoiteTexteRiche;
class ImageFicheCours;

inline constexpr int NombreLecons = 17;
inline constexpr int NombreOnglets = 5;

// The course's tabs, numbered from 1 as their frames and text boxes are.
enum OngletCours : int {
    OngletPresentation = 1,
    OngletCoursLecon = 2,
    OngletFiches = 3,
    OngletExercices = 4,
    OngletCorriges = 5,
};

// The caption every page frame starts with.
inline const QString DebutTitreCours = u"Numérologie Luc-Henri Vantreau,  "_qs;
// The lesson titles kept between runs, in the local folder.
inline const QString NomTitresLecons = u"TitresLecons.Txt"_qs;

// The date and time of a file as the titles cache stores them: its first 10 characters are
// the date ("13/12/2026 18:45:02").
QString DateFichierTexte(const QString& chemin);

class FrmCoursLHV : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window, the "Leçons" menu (rebuilding the titles cache first when the lessons
    // file changed) and shows the page of the first tab.
    explicit FrmCoursLHV(Contexte& ctx, QWidget* parent = nullptr);
    ~FrmCoursLHV() override;

    // Loads the page of the selected tab for the lesson of the scroll bar, unless it already
    // holds it.
    void ChargerOnglet();
    // The path of a card's picture ("FICHE 08"), or empty when there is none.
    void SetOldPicture(const QString& nom);
    // Lays out the text box (and on the cards tab the picture) inside frame i.
    void PlacerTexteFiche(int i);
    // Lays out the whole window.
    void ReSize();
    // The definition of the underlined run around the caret of box i, as its tool tip.
    void InfoBulleMot(int i);
    // The farthest underlined character reached from the caret of box i in direction `pas`
    // (1 or -1), or -1; the box's selection is left on the last character looked at.
    int32_t FinSoulignement(int i, int pas);

    // The menu commands.
    void Imprimer();
    void Copier();
    void Rechercher();
    void Suivant();
    // "Crypter": writes the enciphered twins of the text files ticked in FrmGestCry.
    void ChiffrerFichiers();

    // The selected tab, 1 to 5.
    int OngletCourant() const;
    BoiteTexteRiche* TxtCours(int i) const { return txtCours[i - 1]; }
    QGroupBox* CadCours(int i) const { return cadCours[i - 1]; }
    const QString& ImageFiche() const { return imageFiche; }
    int16_t FicheAffichee() const { return ficheAffichee; }
    const QString& TexteCherche() const { return texteCherche; }
    int32_t PositionTrouvee() const { return positionTrouvee; }
    // The lesson titles of the "Leçons" menu, as read from the cache.
    const QStringList& TitresLecons() const { return titresLecons; }

    // A search that finds nothing more beeps; the tests count the beeps.
    std::function<void()> bip;

  protected:
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    void construire();
    void creerMenus();
    void charger();
    QString fichierLecons() const;
    void preparerTitres(const QString& lecons);
    bool reconstruireTitres(const QString& lecons, const QString& date);
    void lireTitres();
    void changerOnglet();
    void choisirLecon(int k);
    // Writes the section into "Temp.RTF" and loads it into box i.
    void chargerSection(int i, const QString& fichier, const QString& requete);
    void chargerPresentation();
    void montrerImage();
    // The page of tab i for lesson n: its title, file and section request.
    QString titrePage(int i, int n, int fiche) const;
    // The action whose shortcut is that key, when it can be used now.
    QAction* actionDuRaccourci(const QKeyEvent& touche) const;
    void signalerUneFois(const QString& texte);
    int pixels(double twips) const;
    double twips(int pixels) const;

    Contexte& ctx;
    const QString titreFenetre;

    QWidget* zone = nullptr;
    QWidget* fondOnglets = nullptr;
    QTabBar* tabCours = nullptr;
    std::array<QGroupBox*, NombreOnglets> cadCours{};
    std::array<BoiteTexteRiche*, NombreOnglets> txtCours{};
    ImageFicheCours* picFiches = nullptr;
    QGroupBox* cadNumFiche = nullptr;
    std::array<QRadioButton*, 3> chkFiche{};
    QGroupBox* cadLecon = nullptr;
    QScrollBar* hScrLecon = nullptr;
    QLabel* libNumLecon = nullptr;
    QLabel* libLecon = nullptr;
    QMenu* menL = nullptr;
    QAction* menCry = nullptr;
    std::array<QAction*, NombreLecons> menLec{};
    QList<QAction*> actionsRaccourcis;

    int16_t ongletPrecedent = 0;
    int16_t ficheAffichee = 0;
    QString texteCherche;
    int32_t positionTrouvee = -1;
    QString imageFiche;
    QImage imageAffichee;
    QStringList titresLecons;
    QSet<QString> dejaSignales;
    bool construit = false;
};

// Shows the course window of `principale` (made on first use), restored when it was
// minimised.
FrmCoursLHV* OuvrirCours(Contexte& ctx, QWidget* principale);

}  // namespace zel
