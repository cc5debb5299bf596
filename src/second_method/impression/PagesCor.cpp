#include "second_method/impression/PagesCor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorGraphique.h"
#include "second_method/calcul/CorOutils.h"

namespace zel {

namespace {

const QString Times = u"Times New Roman"_qs;

// The pen and the shapes in centimetres, on the page surface that works in twips.
class PageCm {
  public:
    explicit PageCm(PageSurface& s) : s(s) {}

    static double Tw(double cm) { return cm * TwipsParCm; }

    void Police(double taille, bool gras = false) {
        s.FontName = Times;
        s.FontSize = taille;
        s.FontBold = gras;
        s.FontItalic = false;
        s.FontUnderline = false;
    }
    // The text with its top left corner at (x, y); the pen stays on the line after it.
    void Texte(double x, double y, const QString& texte) {
        s.CurrentX = Tw(x);
        s.CurrentY = Tw(y);
        s.Print(texte, true);
    }
    // The text at the pen, which stays on the line.
    void Suite(const QString& texte) { s.Print(texte, true); }
    double X() const { return s.CurrentX / TwipsParCm; }
    double Largeur(const QString& texte) { return s.TextWidth(texte) / TwipsParCm; }
    double Hauteur(const QString& texte) { return s.TextHeight(texte) / TwipsParCm; }

    void Trait(double x1, double y1, double x2, double y2) {
        s.Line(Tw(x1), Tw(y1), Tw(x2), Tw(y2), Qt::black);
    }
    void Cadre(double x1, double y1, double x2, double y2) {
        s.FillStyle = 1;
        s.Box(Tw(x1), Tw(y1), Tw(x2), Tw(y2), Qt::black);
    }
    // A grey area with no outline of its own: the texts and lines drawn afterwards lie on it.
    void Bande(double x1, double y1, double x2, double y2) {
        s.FillStyle = 0;
        s.FillColor = GrisCor;
        s.Box(Tw(x1), Tw(y1), Tw(x2), Tw(y2), GrisCor);
        s.FillStyle = 1;
    }
    // A single value on its grey square, the square starting at (x, y), the value centred on
    // it; a value wider than the square widens it.
    void ValeurGrise(double x, double y, const QString& valeur) {
        const double l = std::max(0.4, Largeur(valeur) + 0.1);
        const double h = std::max(0.4, Hauteur(valeur));
        Bande(x, y, x + l, y + h);
        Texte(x + (l - Largeur(valeur)) / 2, y, valeur);
    }
    // `espace` + "(" + `texte` + ")" at (x, y). Not `gras`: printed not bold, the bold setting
    // given back afterwards; `gras`: in the current setting.
    void EnParentheses(bool gras, double x, double y, const QString& espace, const QString& texte) {
        const bool grasAvant = s.FontBold;
        if (!gras) s.FontBold = false;
        Texte(x, y, espace + u'(' + texte + u')');
        if (!gras) s.FontBold = grasAvant;
    }
    // The text at (x, y) in the largest size from `taille` down to 6 points that ends before
    // xMax: long names keep to their column.
    void TexteAjuste(double x, double y, double xMax, const QString& texte, double taille) {
        const double avant = s.FontSize;
        s.FontSize = taille;
        while (s.FontSize > 6 && x + Largeur(texte) > xMax) s.FontSize -= 0.5;
        Texte(x, y, texte);
        s.FontSize = avant;
    }
    // A line of text centred on x.
    void Centre(double x, double y, const QString& texte) {
        Texte(x - Largeur(texte) / 2, y, texte);
    }

    PageSurface& s;
};

// The most rows the letters of one name take on the general characteristics.
constexpr int RangeesLettresMax = 3;

// The least room (cm) between a line of text and a rule drawn under it.
constexpr double EcartSousTexte = 0.05;

QString N(qint64 n) {
    return QString::number(n);
}

// The common start of every composed page: black text, thin unfilled shapes.
void DebutPageCm(PageSurface& s) {
    s.ForeColor = Qt::black;
    s.FontTransparent = true;
    s.FillStyle = 1;
    s.DrawWidth = EpaisseurTrait(s.Resolution());
}

// ---------------------------------------------------------------------------------------------
// General characteristics

// The vowels or consonants of one name: the letters in cells with each digit under its
// letter, their total, then the reduced total on its grey square. A long name narrows its
// cells and their type; when even the smallest type leaves the letters crowded, they go on
// two or three rows in the same height, each digit still under its letter.
void LigneLettres(PageCm& p, double x, double y, double xReduit, const QString& libelle,
                  const QString& egal, const QString& lettres, const QString& chiffres,
                  qint64 total, qint64 totalReduit) {
    p.Police(11);
    p.Texte(x, y, libelle);
    const double xCases = p.X() + 0.1;
    const QString somme = egal + N(total);
    const qsizetype n = std::max(lettres.size(), chiffres.size());
    const double place = xReduit - 0.2 - xCases - p.Largeur(somme);
    // The widest character of the letters and digits in `taille` points.
    const auto plusLarge = [&](double taille) {
        p.Police(taille);
        double l = 0;
        for (const QString& t : {lettres, chiffres}) {
            for (const QChar c : t) l = std::max(l, p.Largeur(QString(c)));
        }
        return l;
    };
    // One row: the letters at y, the digits 0.4 lower, in 11 points at most and 6 at least.
    // With more rows the height is shared out between their lines, and the type follows.
    int rangees = 1;
    qsizetype parRangee = n;
    double pas = 0.32, taille = 11, ecart = 0.4;
    bool placeTrouvee = n == 0;
    for (rangees = 1; rangees <= RangeesLettresMax && !placeTrouvee; ++rangees) {
        parRangee = (n + rangees - 1) / rangees;
        ecart = 0.4 / rangees;
        pas = std::min(0.32, place / static_cast<double>(parRangee));
        const double plusPetite = rangees == 1 ? 6.0 : 4.0;
        for (taille = std::min(11.0, 11 * ecart / 0.4); taille >= plusPetite; taille -= 0.5) {
            if (plusLarge(taille) <= pas) {
                placeTrouvee = true;
                break;
            }
        }
        if (placeTrouvee) break;
    }
    if (!placeTrouvee) taille = 4.0;  // three rows in the smallest type
    // The cell of each digit is its letter's: blanks, hyphens and the other signs of a name
    // have no value, and no digit under them.
    std::vector<qsizetype> cellules;
    for (qsizetype i = 0; i < lettres.size(); ++i) {
        if (chiffres.size() == lettres.size() || ValeurCor(lettres[i]) != 0) cellules.push_back(i);
    }
    const auto dansLaCase = [&](QChar c, qsizetype cellule, double yCase) {
        const QString t(c);
        const qsizetype colonne = cellule % std::max<qsizetype>(1, parRangee);
        p.Texte(
            xCases + pas * static_cast<double>(colonne) + (pas - p.Largeur(t)) / 2,
            yCase + 2 * ecart * static_cast<double>(cellule / std::max<qsizetype>(1, parRangee)),
            t);
    };
    p.Police(taille);
    for (qsizetype i = 0; i < lettres.size(); ++i) dansLaCase(lettres[i], i, y);
    p.Police(std::max(4.0, taille - 1));
    for (qsizetype j = 0; j < chiffres.size(); ++j) {
        const qsizetype cellule =
            j < static_cast<qsizetype>(cellules.size()) ? cellules[static_cast<size_t>(j)] : j;
        dansLaCase(chiffres[j], cellule, y + ecart);
    }
    p.Police(11);
    p.Texte(xCases + pas * static_cast<double>(parRangee), y + 0.2, somme);
    p.ValeurGrise(xReduit, y + 0.2, N(totalReduit));
}

void BlocNom(PageCm& p, const CorResultatNom& r, bool prenomUsuel) {
    const double x = prenomUsuel ? 0.8 : 10.7;
    const double xReduit = prenomUsuel ? 9.7 : 18.9;
    const QString egal = prenomUsuel ? u"  =   "_qs : u"  =  "_qs;
    LigneLettres(
        p, x, 3.3, xReduit,
        prenomUsuel ? u"Les voyelles du prénom usuel    : "_qs : u"Les voyelles du Nom :    "_qs,
        egal, r.voyelles, r.chiffresVoyelles, r.totalVoyelles, r.totalVoyellesRed);
    p.Police(12, true);
    p.TexteAjuste(x, 4.2, xReduit + 0.5, r.nom, 12);
    LigneLettres(
        p, x, 4.8, xReduit,
        prenomUsuel ? u"Les consonnes du prénom usuel : "_qs : u"Les consonnes du Nom : "_qs, egal,
        r.consonnes, r.chiffresConsonnes, r.totalConsonnes, r.totalConsonnesRed);
}

struct NombreCle {
    double y;
    QString libelle;
    qint64 entreParentheses;
    qint64 reduit;
    QString kharma;
    std::optional<qint64> nonReduit;
    QString libelleDroit;
    QString texteDroit;
    QString valeurDroite;
};

void NombresCles(PageCm& p, const CorCharte& c) {
    const QString trois = u"   "_qs;
    const std::array<NombreCle, 5> lignes = {{
        {6.1,
         u"NOMBRE ACTIF  :"_qs,
         c.NombreActif,
         c.NombreActifRed,
         {},
         {},
         u"PIERRE ANGULAIRE : "_qs,
         c.StrInitialePu,
         ValeurToStr(c.ValInitialePU)},
        {6.7,
         u"NOMBRE HEREDITAIRE  :"_qs,
         c.NombreHereditaire,
         c.NombreHereditaireRed,
         {},
         {},
         u"INITIALES : "_qs,
         c.StrInitiales,
         ValeurToStr(c.ValInitiales)},
        {7.5, u"NOMBRE INTIME  :"_qs, c.TotalNombreIntime, c.NombreIntimeRed, c.KhNI,
         c.NombreIntimeNonRed, u"DEFI INTIME : "_qs, c.StrLettresDefIntime,
         ValeurToStr(c.DefIntime)},
        {8.1, u"NOMBRE D'EXPRESSION  :"_qs, c.SousNombreExp, c.NombreExpression, c.KhNE,
         c.NombreExpressionNonRed, u"DEFI D'EXPRESSION : "_qs, c.StrChiffresDefiExp,
         ValeurToStr(c.DefiExpRed)},
        {8.7, u"NOMBRE DE REALISATION  :"_qs, c.SommeConsReduites, c.NombreReaRed, c.KhNREA,
         c.NombreRealisationNonRed, u"DEFI DE REALISATION : "_qs, c.StrLettresDefiRea,
         ValeurToStr(c.DefiRea)},
    }};
    // The middle block (intimate, expression, realisation) stands on a grey band.
    p.Bande(0.5, 7.4, 12.1, 9.25);
    for (const NombreCle& l : lignes) {
        p.Police(11);
        p.Texte(0.8, l.y, l.libelle);
        p.EnParentheses(false, 7.5, l.y, trois, N(l.entreParentheses));
        p.ValeurGrise(9.7, l.y, N(l.reduit));
        if (!l.kharma.isEmpty()) p.Texte(10.2, l.y, l.kharma);
        if (l.nonReduit) p.EnParentheses(false, 10.6, l.y, trois, N(*l.nonReduit));
        p.Texte(12.4, l.y, l.libelleDroit);
        p.Police(11, true);
        p.EnParentheses(true, 16.6, l.y, trois, l.texteDroit);
        p.Police(11);
        if (!l.valeurDroite.isEmpty()) p.ValeurGrise(18.9, l.y, l.valeurDroite);
    }
}

void DateEtCheminDeVie(PageCm& p, const CorCharte& c) {
    p.Police(14);
    p.Texte(0.8, 9.8,
            u"VOTRE DATE DE NAISSANCE : "_qs + N(c.d) + u" / "_qs + N(c.m) + u" / "_qs + N(c.y));
    p.Trait(0.5, 10.4, 20, 10.4);

    // The reduction of the date: day and month joined by a bracket to their sum, the year
    // with its own, then the total under a rule.
    p.Police(11);
    p.Texte(1.4, 10.7, N(c.d));
    p.Texte(1.4, 11.3, N(c.m));
    const double xAccolade = 1.4 + std::max(p.Largeur(N(c.d)), p.Largeur(N(c.m))) + 0.15;
    p.Trait(xAccolade, 10.8, xAccolade + 0.15, 10.8);
    p.Trait(xAccolade + 0.15, 10.8, xAccolade + 0.15, 11.65);
    p.Trait(xAccolade, 11.65, xAccolade + 0.15, 11.65);
    p.Trait(xAccolade + 0.15, 11.2, xAccolade + 0.3, 11.2);
    p.TexteAjuste(xAccolade + 0.35, 11.0, 12.2,
                  u" = "_qs + N(c.TotalJM) + u" réduit à : "_qs + N(c.TotalRedJM), 11);
    p.TexteAjuste(1.0, 11.9, 12.2,
                  N(c.y) + u" = "_qs + N(c.TotalRedAA) + u" réduit à : "_qs + N(c.TotalRed2AA), 11);
    p.Trait(0.8, 12.45, 5.2, 12.45);
    p.Police(11, true);
    p.TexteAjuste(1.0, 12.6, 5.3, N(c.TotalDate) + u" = "_qs + N(c.ValSommeDatNRed), 11);
    p.Police(11);
    p.TexteAjuste(1.0, 13.15, 12.2, u"( "_qs + c.DetailsCV2 + u" )"_qs, 11);

    p.Police(14, true);
    p.Texte(5.5, 12.7, u"CHEMIN DE VIE : "_qs + N(c.CV));
    if (!c.KhCV.isEmpty()) p.Texte(10.0, 12.7, c.KhCV);

    p.Police(11);
    p.TexteAjuste(12.4, 10.7, 20, u"DEFI DU CHEMIN DE VIE : "_qs + c.StrDefiCV, 11);
    p.Texte(12.4, 11.1, u"Premier Défi mineur: "_qs);
    p.Texte(17.2, 11.1, N(c.PreDefiMineur));
    p.Texte(12.4, 11.5, u"Deuxième Défi mineur: "_qs);
    p.Texte(17.2, 11.5, N(c.DeuxDefiMineur));
    p.Texte(12.4, 11.9, u"Défi majeur: "_qs);
    p.Texte(17.2, 11.9, N(c.DefiMajeur));
    p.Texte(12.4, 12.7, u"NOMBRE DE CROISSANCE : "_qs);
    p.EnParentheses(false, 17.5, 12.7, {}, N(c.NCRO));
    p.ValeurGrise(18.9, 12.7, N(c.NcroRed));
    p.Trait(0.5, 13.8, 20, 13.8);
}

void Grille(PageCm& p, const CorGrille& g, double x1, double x2, double premierX) {
    const double y1 = 15.2, y2 = 21.2;
    for (int k = 0; k <= 3; ++k) {
        const double x = x1 + (x2 - x1) * k / 3;
        const double y = y1 + (y2 - y1) * k / 3;
        p.Trait(x, y1, x, y2);
        p.Trait(x1, y, x2, y);
    }
    p.Police(14);
    for (int v = 1; v <= 9; ++v) {
        const int ligne = (v - 1) / 3, colonne = (v - 1) % 3;
        p.Texte(premierX + 2.0 * colonne, 16.0 + 2.0 * ligne, N(g.valeur(v)));
    }
}

void Grilles(PageCm& p, const CorCharte& c) {
    p.Bande(0.5, 13.8, 20, 14.6);
    p.Trait(0.5, 13.8, 20, 13.8);
    p.Police(14);
    p.Texte(0.8, 14.0, u"VOS GRILLES D'INCLUSION"_qs);
    Grille(p, c.GrilleEU, 1.0, 7.1, 1.8);
    Grille(p, c.GrilleUS, 7.9, 14.0, 8.7);
    p.Police(11);
    p.Centre(4.05, 21.7, u"NOM + PRENOM USUEL"_qs);
    p.Centre(10.95, 21.7, u"NOM + ENSEMBLE DES PRENOMS"_qs);
    p.Police(11, true);
    p.Centre(4.05, 22.5, u"G1"_qs);
    p.Centre(10.95, 22.5, u"G2"_qs);

    // The letters of the planes of expression, European (G1) and Anglo-Saxon (G2) counts.
    p.Bande(14.5, 15.6, 20, 22.5);
    p.Police(11, true);
    p.Centre(17.25, 15.75, u"LETTRES DES"_qs);
    p.Centre(17.25, 16.25, u"PLANS D'EXPRESSION"_qs);
    p.Texte(14.7, 17.0, u"GRILLES"_qs);
    p.Texte(17.8, 17.0, u"G1"_qs);
    p.Texte(19.2, 17.0, u"G2"_qs);
    p.Trait(14.5, 17.5, 20, 17.5);
    const std::array<QString, NombrePlansCor> plans = {
        u"MENTAL"_qs,    u"PHYSIQUE"_qs, u"EMOTIONNEL"_qs, u"INTUITIF"_qs,
        u"CREATIVES"_qs, u"MOBILES"_qs,  u"STABLES"_qs};
    p.Police(11);
    for (int k = 0; k < NombrePlansCor; ++k) {
        // The types of letters stand a little apart from the planes.
        const double y = 17.7 + 0.55 * k + (k >= Creatif ? 0.45 : 0);
        const auto i = static_cast<size_t>(k);
        p.Texte(14.7, y, plans[i]);
        p.Texte(17.8, y, N(c.GrilleEU.plans[i]));
        p.Texte(19.2, y, N(c.GrilleUS.plans[i]));
    }
}

struct TotalPrenoms {
    QString libelle;
    qint64 total1, reduit1, total2, reduit2;
};

void AutresPrenoms(PageCm& p, const CorCharte& c) {
    p.Bande(0.5, 24.0, 20, 24.6);
    p.Police(14);
    if (c.nom(NomP1).nom.isEmpty()) {
        // Without further first names the lower band is left for the user's notes.
        p.Texte(0.8, 24.0, u"VOS NOTES  :  "_qs);
        return;
    }
    p.Texte(0.8, 24.0, u"VOS AUTRES PRENOMS  :  "_qs);
    QString prenoms;
    for (int i = NomP1; i < NombreNomsCor; ++i) prenoms += c.nom(i).nom + u"  "_qs;
    p.Police(11);
    p.TexteAjuste(7.6, 24.1, 20, prenoms, 11);
    const std::array<TotalPrenoms, 3> lignes = {{
        {u"L'ELAN SPIRITUEL"_qs, c.TotalElan, c.TotalElanRed, c.TotauxReduitsElan, c.TotauxElanRed},
        {u"L'EXPRESSION"_qs, c.TotalExpression, c.TotauxExpressionRed, c.TotalLettreExp2,
         c.TotauxExpressionRed2},
        {u"LE MOI INTIME"_qs, c.TotalMoiIntime, c.TotalMoiIntimeRed, c.TotauxReduitsMoiIntime,
         c.TotauxMoiIntimeRed},
    }};
    double y = 24.9;
    for (const TotalPrenoms& l : lignes) {
        p.Police(11, true);
        p.Texte(0.8, y, l.libelle);
        p.Police(11);
        p.Texte(4.8, y, u"1ère réduction  :"_qs);
        p.EnParentheses(false, 7.5, y, {}, N(l.total1));
        p.Texte(8.5, y, u"  réduit à : "_qs);
        p.ValeurGrise(10.4, y, N(l.reduit1));
        p.Texte(12.4, y, u"2ème réduction :"_qs);
        p.EnParentheses(false, 15.1, y, {}, N(l.total2));
        p.Texte(16.1, y, u"  réduit à : "_qs);
        p.ValeurGrise(18.0, y, N(l.reduit2));
        y += 0.6;
    }
}

void TitreEtDate(PageCm& p, double xTitre, const QString& titre, const EnTeteCor& entete) {
    p.Police(14, true);
    p.TexteAjuste(xTitre, 1.5, 20, titre, 14);
    p.Police(11);
    p.Texte(18.0, 0.5, entete.dateEtude);
}

// ---------------------------------------------------------------------------------------------
// Excursion

constexpr std::array<double, ColonnesExcursion> XColonnesExcursion = {
    1.1, 1.9, 2.7,  3.5,  4.3,  5.1,  5.9,  6.7,  7.4,
    8.3, 9.3, 10.4, 11.4, 12.6, 14.2, 16.0, 17.4, 18.7};

// The grey heading band, the grey columns down to `basColonnes` and the column heads.
void TetesExcursion(PageCm& p, double basColonnes) {
    p.Bande(0.5, 3.0, 20, 3.5);
    p.Bande(9.3, 3.4, 9.9, basColonnes);
    p.Bande(14.1, 3.4, 15.2, basColonnes);
    p.Bande(18.6, 3.4, 19.3, basColonnes);
    struct Tete {
        double x;
        QString texte;
    };
    const std::array<Tete, ColonnesExcursion> tetes = {{
        {0.8, u"AGE"_qs},
        {1.9, u"PU"_qs},
        {2.7, u"P2"_qs},
        {3.5, u"P3"_qs},
        {4.3, u"P4"_qs},
        {5.1, u"P5"_qs},
        {5.9, u"P6"_qs},
        {6.7, u"N"_qs},
        {7.3, u"TOT"_qs},
        {8.3, u"ESS"_qs},
        {9.3, u"AP"_qs},
        {10.2, u"AU"_qs},
        {11.3, u"TRT"_qs},
        {12.3, u"MAGE"_qs},
        {14.0, u"ANNEE"_qs},
        {15.8, u"CYCLE"_qs},
        {17.4, u"REA"_qs},
        {18.6, u"ARC"_qs},
    }};
    p.Police(10, true);
    for (const Tete& t : tetes) p.Texte(t.x, 3.05, t.texte);
}

void EnteteExcursion(PageCm& p, const CorCharte& c, const EnTeteCor& entete) {
    TitreEtDate(p, 2.0, u"Table de l'excursion de :  "_qs + c.EtatCivil, entete);
    TetesExcursion(p, 24.0);
    p.Trait(0.5, 3.0, 0.5, 27);
    p.Trait(20, 3.0, 20, 27);
    p.Trait(0.5, 3.0, 20, 3.0);
    p.Trait(0.5, 24, 20, 24);
    p.Trait(0.5, 27, 20, 27);
    p.Police(10, true);
    p.Texte(0.8, 24.2, u"Vos commentaires"_qs);
    p.Police(10);
}

// One row of the table (1 to 100) at y.
void LigneExcursion(PageCm& p, const CorCharte& c, int ligne, double y) {
    const LigneExcursionCor& l = c.excursion.lignes[static_cast<size_t>(ligne - 1)];
    for (int k = 0; k < ColonnesExcursion; ++k) {
        const auto i = static_cast<size_t>(k);
        p.Texte(XColonnesExcursion[i], y, l[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// Year graph

void BlocGraphique(PageCm& p, const CorAnneeGraphique& a, double haut) {
    const double b = haut;
    p.Police(12, true);
    p.Texte(0.8, b, u"GRAPHIQUE DE L'ANNEE :  "_qs + N(a.AnneeGraphique));
    p.Police(10, true);
    p.Texte(0.2, b + 0.8, u"CYCLES: "_qs);
    p.Police(10);
    const std::array<qint64, 3> bruts = {a.b1, a.b2, a.b3};
    const std::array<qint64, 3> valeurs = {a.c1, a.c2, a.c3};
    for (size_t k = 0; k < 3; ++k) {
        p.Texte(XCycleGraphique(a.MoisCycles[k]), b + 1.3, N(bruts[k]) + u'/' + N(valeurs[k]));
    }

    const double haut1 = b + 2.0, bas = b + 6.1;
    p.Bande(0.5, haut1, 1.9, bas);
    p.Cadre(0.5, haut1, 20, bas);
    for (double y : {b + 3.0, b + 4.0, b + 5.0}) p.Trait(0.5, y, 20, y);
    // Four periods of three months across the block; the months apart within them.
    for (int k = 1; k < 12; ++k) {
        const double x = 1.9 + 1.5 * k;
        p.Trait(x, k % 3 == 0 ? haut1 : b + 3.0, x, bas);
    }
    p.Trait(1.9, haut1, 1.9, bas);
    p.Police(10, true);
    p.Texte(0.8, b + 2.4, u"APO"_qs);
    p.Texte(0.8, b + 3.4, u"MOIS"_qs);
    p.Texte(0.8, b + 4.4, u"MP"_qs);
    p.Texte(0.8, b + 5.4, u"ESS"_qs);
    p.Police(10);
    const std::array<double, 4> xApo = {4.0, 8.5, 13.0, 17.5};
    for (size_t k = 0; k < 4; ++k) p.Texte(xApo[k], b + 2.4, a.TexteAPO[k].trimmed());
    const std::array<QString, 12> mois = {u"JAN"_qs, u"FEV"_qs, u"MAR"_qs, u"AVR"_qs,
                                          u"MAI"_qs, u"JUN"_qs, u"JUL"_qs, u"AOU"_qs,
                                          u"SEP"_qs, u"OCT"_qs, u"NOV"_qs, u"DEC"_qs};
    const std::array<double, 12> xMois = {2.2,  3.8,  5.3,  6.7,  8.3,  9.7,
                                          11.3, 12.7, 14.4, 15.8, 17.3, 18.8};
    for (size_t k = 0; k < 12; ++k) {
        p.Police(10, true);
        p.Texte(xMois[k], b + 3.4, mois[k]);
        p.Police(10);
        const double x = 2.4 + 1.5 * static_cast<double>(k);
        p.Texte(x, b + 4.4, N(a.MoisPersonnels[k]));
        p.Texte(x, b + 5.4, a.EssencesMois[k].trimmed());
    }
}

}  // namespace

int EpaisseurTrait(int resolution) {
    if (resolution < 200) return 1;
    if (resolution < 400) return 2;
    if (resolution < 600) return 4;
    return 6;
}

bool AnneeGraphiquePermise(const CorCharte& charte, qint64 annee) {
    return annee >= charte.y && annee - charte.y <= AnneesGraphiqueMax;
}

QString MessageAnneeGraphique(qint64 anneeNaissance) {
    return u"L'année doit être comprise entre "_qs + QString::number(anneeNaissance) + u" et "_qs +
           QString::number(anneeNaissance + AnneesGraphiqueMax);
}

double XCycleGraphique(int moisDebut) {
    if (moisDebut == 12) return 18.4;
    return (6.0 * moisDebut + 5) / 4;
}

void PageCaracteristiques(PageSurface& s, const CorCharte& c, const EnTeteCor& entete,
                          bool dansCharteComplete) {
    DebutPageCm(s);
    PageCm p(s);
    TitreEtDate(p, dansCharteComplete ? 1.8 : 2.0, u"Charte Numérologique de :  "_qs + c.EtatCivil,
                entete);
    const double hautCadre = dansCharteComplete ? 3.0 : 3.2;
    p.Trait(0.5, hautCadre, 0.5, 27);
    p.Trait(20, hautCadre, 20, 27);
    p.Trait(0.5, hautCadre, 20, hautCadre);
    p.Trait(0.5, 27, 20, 27);

    // The heading stands above the frame's top line, which the complete chart raises.
    p.Police(14, true);
    const QString nomEtPrenom = u"VOS NOM ET PRENOM USUEL"_qs;
    p.Texte(0.8, std::min(2.6, hautCadre - EcartSousTexte - p.Hauteur(nomEtPrenom)), nomEtPrenom);
    BlocNom(p, c.nom(NomPU), true);
    BlocNom(p, c.nom(NomN), false);
    p.Trait(0.5, 5.8, 20, 5.8);

    NombresCles(p, c);
    DateEtCheminDeVie(p, c);
    Grilles(p, c);
    AutresPrenoms(p, c);
    p.Trait(0.5, 24.0, 20, 24.0);
}

void PagesExcursion(PageSurface& s, const CorCharte& c, const EnTeteCor& entete,
                    PlageExcursion plage) {
    DebutPageCm(s);
    PageCm p(s);
    EnteteExcursion(p, c, entete);
    const int derniere = std::min<int>(plage.derniere, static_cast<int>(c.excursion.lignes.size()));
    double y = 3.5;
    for (int ligne = std::max(1, plage.premiere); ligne <= derniere; ++ligne) {
        if (ligne == PremiereLigneMaturite && plage.premiere != PremiereLigneMaturite) {
            s.NouvellePage();
            DebutPageCm(s);
            EnteteExcursion(p, c, entete);
            y = 3.5;
        }
        LigneExcursion(p, c, ligne, y);
        y += 0.4;
    }
}

void PageGraphique(PageSurface& s, const CorCharte& c, const EnTeteCor& entete, qint64 annee) {
    DebutPageCm(s);
    PageCm p(s);
    TitreEtDate(p, 2.0, u"Graphique de l'année :  "_qs + N(annee) + u"   pour   "_qs + c.EtatCivil,
                entete);
    TetesExcursion(p, 4.8);
    p.Cadre(0.5, 3.0, 20, 4.8);
    p.Police(10);
    double y = 3.5;
    // Years outside the table (before the birth, past the hundredth year) are left out; the
    // subtraction is made only once the year is known to lie within it.
    for (qint64 an = annee - 1; an <= annee + 1; ++an) {
        if (an < c.y || an - c.y >= static_cast<qint64>(c.excursion.lignes.size())) continue;
        LigneExcursion(p, c, static_cast<int>(an - c.y) + 1, y);
        y += 0.4;
    }
    for (int k = 0; k < AnneesGraphique; ++k) {
        BlocGraphique(p, Calcul_Graphiques_Mensuels(c, annee - 1 + k), 5.5 + 7.0 * k);
    }
}

void PagesCharteComplete(PageSurface& s, const CorCharte& c, const EnTeteCor& entete) {
    PageCaracteristiques(s, c, entete, true);
    s.NouvellePage();
    PagesExcursion(s, c, entete, ExcursionIntegrale);
    s.NouvellePage();
    PageGraphique(s, c, entete, entete.anneeEtude);
}

}  // namespace zel
