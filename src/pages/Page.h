#pragma once
// The frame every chart page of the first method is drawn in: the geometry chosen at the start
// of the page (scale factor, margins, frame, base font), the header at the top right, the end
// of the page (on paper: the comments area and the sending of the document), and the text
// routines with which pages place labels, numbers and step-by-step reductions with their marks.
//
// A page is one call: build a Page on a surface, call DebutPage, draw, call FinPage. The
// geometry, the colours and the hot spots belong to that Page object and to nothing else, so
// two pages (the screen and a printout) can be drawn one after the other without sharing state.
#include <QColor>
#include <QDate>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "persons/Preferences.h"
#include "persons/fiche/Person.h"
#include "surface/PageSurface.h"

namespace zel {

class Dialogues;

// Which chart page is drawn; the values are those of the requested study.
enum class GenrePage {
    Naissance = 1,
    Annee = 2,
    CyclesLettres = 3,
    AnneeParAnnee = 4,
    Union = 5,
    MoisJours = 6,
};

// What a page is drawn on: the screen picture or the paper (a printer or a PDF).
enum class Support { Ecran, Papier };

// The four colours of a page.
struct CouleursPage {
    QColor traits = CouleurPalette(8);   // lines and grids
    QColor texte = CouleurPalette(0);    // text
    QColor accent = CouleurPalette(12);  // marks
    QColor accent2 = CouleurPalette(9);  // half-circle marks and realisation lines
};

// The colours the preferences hold (system colour values: red in the low byte, then green,
// then blue). Preferences never read (every colour 0) give the default colours, as the
// preferences reader itself does when the second accent is missing.
CouleursPage CouleursDesPreferences(const Preferences& preferences);
QColor CouleurSysteme(int32_t valeur);

struct GeometriePage {
    double facteurEchelle = 1;
    double margeGauche = 0, margeDroite = 0, margeHaut = 0, margeBas = 0;
    double largeur = 0, hauteur = 0;
    double tailleBase = 0;  // points
    double cadreGauche = 0, cadreDroite = 0, cadreHaut = 0, cadreBas = 0;
    QColor couleurTraitSauvee;
    double colonneX = 0;
    double hautCorps = 0;
    double xEnTete = 0, yEnTete = 0;
};

// The screen's scale factor for a picture of that many pixels: the wider the picture, the
// larger the page is drawn.
double FacteurEchelleEcran(double largeurPixels);
// The factor that "E=" (any case) forces on the command line: the number that follows it,
// read up to the first character that cannot belong to a number. Nothing without "E=" or when
// no positive number follows.
std::optional<double> FacteurForce(const QString& ligneCommande);
// The whole geometry of a page on a target of that size (twips), without drawing. On the
// screen `largeurPixels` chooses the factor unless `facteurForce` is given; on paper the
// factor is always 1.
GeometriePage CalculerGeometrie(Support sortie, double largeur, double hauteur,
                                double largeurPixels, std::optional<double> facteurForce);
// The font size of page texts and numbers: 9.5 points at factor 1, never below 6.75.
double TaillePage(double facteurEchelle);

// One line of the header block, top to bottom.
struct LigneEnTete {
    QString texte;
    bool gras = false;
};
// The header lines of a page: kind prefix, title, today's date, the forecast year and age,
// the names and the birth (or creation) date, or on the union page the second person.
std::vector<LigneEnTete> LignesEnTete(GenrePage genre, const Person& personne,
                                      const Person& seconde, const QDate& aujourdhui);
// Today in the long French form: "dimanche 13 décembre 2026".
QString DateLongue(const QDate& date);

// The text a reduction writes, one character per cell: " = 38 = 11 =  2" for 38 and limit 9.
QString TexteReduction(long long valeur, int limite, bool pageUnion);

// Everything a page needs to know besides its numbers.
struct ParametresPage {
    Support sortie = Support::Ecran;
    GenrePage genre = GenrePage::Naissance;
    Person personne;  // Personnes[0]
    Person seconde;   // Personnes[1], for the union page
    CouleursPage couleurs;
    QDate aujourdhui;  // the date the header shows; never read from the clock here
    std::optional<double> facteurForce;  // "E=" of the command line
    bool essencesOrdinales = false;      // letter essences by the letters' ranks
    Dialogues* dialogues = nullptr;      // messages (a printer error); none: nothing shown
    // The small window "Données envoyées à l'imprimante..." while printing: shown with its
    // text, then hidden (an empty text).
    std::function<void(const QString&)> fenetreMessage;
    // The target's error since the last question, empty when all went well (a printer that
    // could not be opened, a PDF file that could not be written).
    std::function<QString()> erreurCible;
    // The diagnostic mode ("DQX5"): a short code shown at fixed points of the drawing, so that a
    // failing step can be located. Nothing when unset.
    std::function<void(const QString&)> trace;
};

class Contexte;
// The parameters of a page the program draws: its two current persons, the colours of its
// preferences, the "E=" of its command line and its dialogues. The caller adds the small
// printing window and the target's error question when it prints.
ParametresPage ParametresDuContexte(Contexte& ctx, Support sortie, GenrePage genre,
                                    const QDate& aujourdhui);

inline const QString TexteEnvoiImprimante = u"Données envoyées à l'imprimante..."_qs;

// Shown instead of a page when there is nobody to draw it for.
inline const QString MessageAucunePersonne =
    u"Introduire un Nouveau nom ou Ouvrir un thème numérologique"_qs;

class Page {
  public:
    Page(PageSurface& surface, ParametresPage parametres);

    PageSurface& surface;
    ParametresPage parametres;
    GeometriePage geo;
    CouleursPage couleurs;  // as drawn: on paper the lines are black
    // Centres of the numbers of the screen page (whole twips), [1..40]; (0, 0) when unset.
    std::array<QPoint, 41> PointsChauds{};
    // The boxes of the header's lines as EnTetePage drew them, top to bottom (twips).
    std::vector<QRectF> cadresEnTete;
    // Set when the page had to leave rows out for lack of height (the years of the letter
    // cycles, the blocks of the year by year study).
    bool rangeesOmises = false;

    bool SurPapier() const { return parametres.sortie == Support::Papier; }
    bool PageUnion() const { return parametres.genre == GenrePage::Union; }
    double TaillePage() const;

    // True when `personne` has a family name; otherwise MessageAucunePersonne is shown and the
    // page is not drawn.
    bool PersonnePresente(const Person& personne) const;
    void DebutPage();
    void EnTetePage();
    void FinPage();

    // Right-aligned against the right margin at height y; lowers xMin to the text's left x;
    // adds the text's height to y.
    void ImprimerADroite(const QString& texte, double& xMin, double& y);
    // largeurZone > 0: centred in a zone from colonneX; 0: at colonneX; < 0: at the pen.
    // finLigne <= 0 keeps the pen on the line, 1 ends it, 2 ends it and leaves an empty line.
    void ImprimerTexte(int point, double largeurZone, bool gras, const QString& texte,
                       int finLigne);
    // One character per cell of largeurCase from x (plus colonneX); cases grows by one per
    // character.
    void ImprimerEnCases(double y, double largeurCase, const QString& texte, double& cases,
                         double x);
    // At (colonneX, y), the pen staying on the line; cases grows by the text's width in cells.
    void ImprimerLibelle(double y, double largeurCase, const QString& texte, double& cases);
    // The step-by-step reduction of valeur from cell `cases`, with a mark around the final
    // value (0 circle, 1 upper half circle, -1 lower half, 2 box, 3 triangle, other: none).
    // The pen is left after the last cell, on the row it started on.
    void AfficherReduction(int point, double taille, double largeurCase, double hauteurCase,
                           double cases, long long valeur, int limite, int marque);
    // A label at colonneX and, when limite >= 0, the reduction right after it.
    void AfficherNombre(int point, const QString& libelle, long long valeur, int limite,
                        int marque);
    // One cell of a grid: the sides asked for and the text centred; taille 0 shrinks the font
    // (by 1 point, at most 6 times, never below 6.75) while the text is too wide.
    void DessinerCase(double taille, const QString& texte, double x, double y, double l, double h,
                      bool gauche, bool droite, bool haut, bool bas, bool soulignerMaitres);

    void NoterPointChaud(int point, double x, double y);
    // Whether a body text reaching xDroite on a row from y of height h would run into a line of
    // the header, or come nearer to it than `ecart` across.
    bool ToucheEnTete(double xDroite, double y, double h, double ecart) const;
    // Shows the diagnostic code, in the diagnostic mode only.
    void Trace(const QString& code) const {
        if (parametres.trace) parametres.trace(code);
    }

  private:
    void VerifierCible();
    void PoliceDeBase();
};

}  // namespace zel
