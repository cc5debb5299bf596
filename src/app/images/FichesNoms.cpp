// Pictures of lessons 1 to 8: the letters, the reduction, the numbers of the name, the life
// path, the initials and the cosmic number, the inclusion grid and the planes of expression.
#include <QSet>

#include "Exemple.h"
#include "Fiches.h"
#include "Schemas.h"
#include "core/BilanNom.h"
#include "core/Lettres.h"
#include "core/NombresNaissance.h"
#include "core/Reductions.h"

namespace zel::images {

namespace {

using namespace couleurs;

// Index 0 is empty so that plan numbers 1 to 4, and in NomsTypes type numbers 1 to 3, index the
// arrays directly.
const QString NomsPlans[] = {u""_qs, u"Mental"_qs, u"Physique"_qs, u"Émotionnel"_qs,
                             u"Intuitif"_qs};
const QString NomsTypes[] = {u""_qs, u"Créatif"_qs, u"Hésitant"_qs, u"Déterminé"_qs};

// First name (slot 1), two blanks, then family name (slot 0). The pair of blanks gives a 1.2·pas
// gap when drawn. Position arithmetic below, such as prenom.size() + 2 and the first name's length
// as the family name's start, relies on this exact layout.
QString NomAffiche(const Person& p) {
    return Plie(p.nom(1)) + u"  "_qs + Plie(p.nom(0));
}

// Positions of the vowels (or consonants) of a folded name.
QList<int> Positions(const QString& nom, bool voyelles) {
    QList<int> positions;
    for (qsizetype i = 0; i < nom.size(); ++i)
        if (EstLettre(nom[i]) && EstVoyelle(nom[i]) == voyelles) positions << static_cast<int>(i);
    return positions;
}

// Width of a folded name drawn with boxes of `pas`.
qreal LargeurNom(const QString& nom, qreal pas) {
    qreal largeur = 0;
    for (const QChar c : nom) largeur += c == u' ' ? pas * 0.6 : pas;
    return largeur;
}

// ---- Lesson 1: the letters and their values

void TableLettres(Planche& pl) {
    // Each letter goes to the column of its value minus one, on row (rank−1)/9, so A–I, J–R and
    // S–Z fill rows 0, 1 and 2. Rows start at y 166, 260 and 354 and the last ends at 448, just
    // above the rule text at 460. The numbered circles sit at column centres: value 1 is centred
    // at x 160, in the column 105–215.
    const qreal x0 = 105, largeur = 110, haut = 96, hauteur = 94;
    for (int v = 1; v <= 9; ++v)
        pl.cercle({x0 + (v - 0.5) * largeur, haut + 30}, 28, QString::number(v),
                  {.taille = 28, .gras = true, .couleur = Accent}, Jaune, Accent);
    for (int rang = 1; rang <= 26; ++rang) {
        const QChar c(u'A' + rang - 1);
        const int colonne = ValeurLettre(c, false) - 1;
        const int ligne = (rang - 1) / 9;
        const QRectF cellule(x0 + colonne * largeur, haut + 70 + ligne * hauteur, largeur, hauteur);
        pl.cadre(cellule, Qt::white, Encre, 2, 0);
        // The letter uses the cell minus its bottom 18 px. The rank label takes a 26 px strip
        // ending 4 px above the bottom edge.
        pl.texte(cellule.adjusted(0, 0, 0, -18), QString(c),
                 {.taille = 44, .gras = true, .couleur = Noir});
        pl.texte(QRectF(cellule.left(), cellule.bottom() - 30, cellule.width(), 26),
                 u"rang %1"_qs.arg(rang), {.taille = 18, .couleur = Gris});
    }
    pl.texte(QRectF(30, 460, 1140, 40),
             u"Valeur d'une lettre = son rang dans l'alphabet réduit à un chiffre"_qs,
             {.taille = 26, .gras = true});
    pl.texte(QRectF(30, 505, 1140, 40),
             u"J (rang 10) vaut %1    ·    S (rang 19) vaut %2    ·    Z (rang 26) vaut %3"_qs
                 .arg(ValeurLettre(u'J', false))
                 .arg(ValeurLettre(u'S', false))
                 .arg(ValeurLettre(u'Z', false)),
             {.taille = 24});
}

// The terms listed come from the folded name, one per character EstLettre accepts. The total
// printed after "=" and in the last line is SommeLettres applied to the typed text, not the sum of
// those listed terms.
void PreparerNom(Planche& pl) {
    const QString saisi = u"Anne-Cécile d'Orvillé"_qs;
    const QString plie = Plie(saisi);
    pl.texte(QRectF(40, 100, 300, 50), u"Nom tapé :"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    pl.texte(QRectF(300, 100, 800, 50), saisi,
             {.taille = 34, .couleur = Noir, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    pl.fleche({600, 158}, {600, 200});
    pl.texte(QRectF(620, 158, 560, 44), u"majuscules, accents ôtés, trait d'union = blanc"_qs,
             {.taille = 20, .couleur = Gris, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    pl.texte(QRectF(40, 222, 260, 50), u"Nom lu :"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    const qreal pas = 46;
    const qreal x = 230;
    // White boxes with values below. Characters of the folded name that EstLettre rejects are
    // drawn crossed out.
    DessinerNom(pl, x, 222, plie, {.pas = pas, .marquer = false});
    pl.texte(QRectF(40, 340, 1120, 40),
             u"L'apostrophe ne compte pas ; chaque lettre garde sa valeur."_qs,
             {.taille = 22, .couleur = Gris});
    QStringList valeurs;
    for (const QChar c : plie)
        if (EstLettre(c)) valeurs << QString::number(ValeurLettre(c, false));
    const int total = SommeLettres(saisi);
    pl.texte(QRectF(40, 400, 1120, 50),
             valeurs.join(u" + "_qs) + u" = "_qs + QString::number(total),
             {.taille = 25, .couleur = Noir});
    pl.texte(QRectF(40, 470, 1120, 50),
             u"« ANNE CECILE D'ORVILLE » compte comme « Anne-Cécile d'Orvillé » : %1"_qs.arg(total),
             {.taille = 24, .gras = true, .couleur = Accent});
}

void VoyellesConsonnes(Planche& pl) {
    // 26 boxes of 42 px make 1092 px, so x0 = 54 centres the alphabet.
    const qreal pas = 42, x0 = (LargeurFiche - 26 * pas) / 2;
    for (int rang = 1; rang <= 26; ++rang) {
        const QChar c(u'A' + rang - 1);
        const bool voyelle = EstVoyelle(c);
        const QRectF boite(x0 + (rang - 1) * pas, 110, pas - 3, 56);
        pl.cadre(boite, voyelle ? Voyelle : Consonne, voyelle ? Accent : Encre, voyelle ? 3 : 1.5,
                 4);
        pl.texte(boite, QString(c), {.taille = 28, .gras = true, .couleur = Noir});
    }
    pl.cadre(QRectF(170, 196, 34, 34), Voyelle, Accent, 3, 4);
    pl.texteA(214, 196, u"voyelles : A E I O U et Y"_qs, {.taille = 24, .gras = true});
    pl.cadre(QRectF(640, 196, 34, 34), Consonne, Encre, 1.5, 4);
    pl.texteA(684, 196, u"consonnes (W en est une)"_qs, {.taille = 24, .gras = true});

    const Person p = PersonneExemple();
    const QString nom = NomAffiche(p);
    const qreal pas2 = 52;
    const qreal x = (LargeurFiche - LargeurNom(nom, pas2)) / 2;
    pl.texte(QRectF(30, 262, 1140, 36),
             u"Le nom de l'exemple, voyelles en haut, consonnes en bas"_qs,
             {.taille = 22, .couleur = Gris});
    // With values above, the vowel values take y 308.4 to 350 (0.8·52 above the boxes), clear of
    // the caption that ends at 298.
    DessinerNom(pl, x, 350, nom, {.pas = pas2, .voyellesEnHaut = true, .taille = 30});
    const BilanNom b = AnalyseNom(p);
    // The totals are BilanNom's own, not recounted from the letters drawn.
    pl.texte(QRectF(30, 470, 560, 50), u"Voyelles : %1"_qs.arg(b.totalVoyelles),
             {.taille = 28, .gras = true, .couleur = Accent});
    pl.texte(QRectF(610, 470, 560, 50), u"Consonnes : %1"_qs.arg(b.totalConsonnes),
             {.taille = 28, .gras = true});
}

// ---- Lesson 2: reduction and master numbers

void ReductionPasAPas(Planche& pl) {
    // Three rows at y 170, 300 and 430. Each label is right-aligned in a rectangle ending at x
    // 460, and its steps start at x 500.
    const Person p = PersonneExemple();
    const BilanNom b = AnalyseNom(p);
    pl.texte(QRectF(40, 100, 1120, 40),
             u"On additionne les chiffres jusqu'à obtenir un seul chiffre"_qs,
             {.taille = 26, .gras = true});
    pl.texte(QRectF(40, 170, 420, 70), u"Total des lettres\nd'Élodie Marchand"_qs,
             {.taille = 24, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 500, 170, EtapesReduction(b.totalLettres), 34);
    pl.texte(QRectF(40, 300, 420, 70), u"Année de naissance"_qs,
             {.taille = 24, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 500, 300, EtapesReduction(p.AnneeNaissance), 34);
    pl.texte(QRectF(40, 430, 420, 70), u"Jour de naissance"_qs,
             {.taille = 24, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 500, 430, EtapesReduction(p.JourNaissance), 34);
}

void NombresMaitres(Planche& pl) {
    const Person p = PersonneExemple();
    // For the example, 7 + 1986 = 1993. That value, not 1986, is what EtapesMaitre reduces on the
    // middle row.
    const long long somme4 = p.MoisNaissance + p.AnneeNaissance;  // the fourth realisation
    pl.texte(QRectF(40, 96, 1120, 40), u"11 et 22 s'arrêtent la réduction : on les garde"_qs,
             {.taille = 26, .gras = true});
    pl.texte(QRectF(40, 160, 300, 64), u"29"_qs,
             {.taille = 24, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 380, 160, EtapesMaitre(29), 30);
    pl.texte(QRectF(40, 260, 300, 64), u"mois + année\n7 + 1986"_qs,
             {.taille = 22, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 380, 260, EtapesMaitre(somme4), 30);
    pl.texte(QRectF(760, 260, 400, 64), u"4e réalisation d'Élodie"_qs,
             {.taille = 22, .couleur = Gris, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    pl.texte(QRectF(40, 360, 300, 64), u"33 n'est pas\nun nombre maître"_qs,
             {.taille = 22, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 380, 360, EtapesMaitre(33), 30);
    pl.cadre(QRectF(120, 470, 960, 80), Jaune, Accent, 2, 8);
    pl.texte(QRectF(120, 470, 960, 80),
             u"Réduction simple (sans maîtres) : 29 donne %1, puis %2"_qs.arg(SommeChiffres(29))
                 .arg(Reduire(29, 9)),
             {.taille = 24});
}

void ReductionSiecle(Planche& pl) {
    const Person p = PersonneExemple();
    // 2026 + 7 + 23 = 2056, so tete is 20 (all but the last two digits) and queue is 56. The split
    // needs a sum of at least three digits.
    const long long somme = AnneeEtudiee + p.MoisNaissance + p.JourNaissance;
    const QString texte = QString::number(somme);
    const long long tete = texte.left(texte.size() - 2).toLongLong();
    const long long queue = texte.right(2).toLongLong();
    pl.texte(
        QRectF(40, 96, 1120, 40),
        u"Une année se lit en deux parts : le siècle reste, les deux derniers chiffres se réduisent"_qs,
        {.taille = 23, .gras = true});
    pl.texte(QRectF(40, 150, 1120, 44),
             u"%1 + %2 + %3 = %4"_qs.arg(AnneeEtudiee)
                 .arg(p.MoisNaissance)
                 .arg(p.JourNaissance)
                 .arg(somme),
             {.taille = 30, .couleur = Noir});
    // The split.
    pl.caseTexte(QRectF(390, 215, 170, 70), QString::number(tete), {.taille = 40, .gras = true},
                 Consonne);
    // The right box shows the text's last two characters rather than queue, so a leading zero such
    // as "05" stays visible while queue holds 5.
    pl.caseTexte(QRectF(640, 215, 170, 70), texte.right(2), {.taille = 40, .gras = true}, Voyelle);
    pl.texte(QRectF(390, 290, 170, 30), u"le siècle"_qs, {.taille = 20, .couleur = Gris});
    pl.texte(QRectF(640, 290, 170, 30), u"les deux derniers"_qs, {.taille = 20, .couleur = Gris});
    ReductionDetaillee(pl, 600, 340, EtapesReduction(queue), 26);
    // The number printed after "=" is ReduireSiecle's own result. The line does not add tete and
    // the reduced queue itself.
    const long long siecle = ReduireSiecle(somme);
    pl.texte(QRectF(40, 440, 1120, 44),
             u"%1 + %2 = %3"_qs.arg(tete).arg(Reduire(queue, 9)).arg(siecle),
             {.taille = 30, .gras = true});
    const qreal l = 340;
    ReductionDetaillee(pl, l, 495, EtapesReduction(siecle), 26);
    pl.texte(QRectF(l + 300, 495, 540, 52),
             u"année personnelle d'Élodie en %1"_qs.arg(AnneeEtudiee),
             {.taille = 22, .couleur = Gris, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
}

// ---- Lesson 3: expression, active and hereditary numbers

void NomEtTotal(Planche& pl, const QString& nom, QList<int> accent, const QString& libelle,
                long long total, qreal y = 190) {
    const qreal pas = 54;
    const qreal x = (LargeurFiche - LargeurNom(nom, pas)) / 2;
    DessinerNom(pl, x, y, nom, {.pas = pas, .marquer = false, .accent = accent, .taille = 32});
    QStringList valeurs;
    for (const int i : accent) valeurs << QString::number(ValeurLettre(nom[i], false));
    pl.texte(QRectF(30, y + 110, 1140, 44),
             valeurs.join(u" + "_qs) + u" = "_qs + QString::number(total),
             {.taille = 28, .couleur = Noir});
    pl.texte(QRectF(40, y + 190, 400, 64), libelle,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 470, y + 190, EtapesReduction(total), 32);
}

// Letter positions in [debut, fin). Blanks in the range, such as the two before the family name,
// are skipped.
QList<int> Toutes(const QString& nom, qsizetype debut, qsizetype fin) {
    QList<int> positions;
    for (qsizetype i = debut; i < fin; ++i)
        if (EstLettre(nom[i])) positions << static_cast<int>(i);
    return positions;
}

void Expression(Planche& pl) {
    const Person p = PersonneExemple();
    const QString nom = NomAffiche(p);
    const BilanNom b = AnalyseNom(p);
    pl.texte(QRectF(30, 100, 1140, 40),
             u"Toutes les lettres du prénom usuel et du nom de famille"_qs, {.taille = 24});
    NomEtTotal(pl, nom, Toutes(nom, 0, nom.size()), u"Expression"_qs,
               b.totalParChamp(0) + b.totalParChamp(1));
}

void Actif(Planche& pl) {
    const Person p = PersonneExemple();
    const QString nom = NomAffiche(p);
    const BilanNom b = AnalyseNom(p);
    pl.texte(QRectF(30, 100, 1140, 40), u"Les lettres du seul prénom usuel"_qs, {.taille = 24});
    // The first name's folded length is its span in NomAffiche, because the display name starts
    // with it.
    NomEtTotal(pl, nom, Toutes(nom, 0, Plie(p.nom(1)).size()), u"Nombre actif"_qs,
               b.totalParChamp(1));
}

void Hereditaire(Planche& pl) {
    const Person p = PersonneExemple();
    const QString nom = NomAffiche(p);
    const BilanNom b = AnalyseNom(p);
    pl.texte(QRectF(30, 100, 1140, 40), u"Les lettres du seul nom de famille"_qs, {.taille = 24});
    NomEtTotal(pl, nom, Toutes(nom, Plie(p.nom(1)).size(), nom.size()), u"Nombre héréditaire"_qs,
               b.totalParChamp(0));
}

// ---- Lesson 4: intimate and realisation numbers

// The vowels (intimate number) or the consonants (realisation number) of the example name:
// the letters picked out, their values added, the total reduced step by step.
void LettresChoisies(Planche& pl, bool voyelles) {
    const Person p = PersonneExemple();
    const QString nom = NomAffiche(p);
    const BilanNom b = AnalyseNom(p);
    pl.texte(QRectF(30, 100, 1140, 40),
             voyelles ? u"Les voyelles seules, valeurs écrites au-dessus"_qs
                      : u"Les consonnes seules, valeurs écrites au-dessous"_qs,
             {.taille = 24});
    const qreal pas = 54;
    const qreal x = (LargeurFiche - LargeurNom(nom, pas)) / 2;
    DessinerNom(
        pl, x, voyelles ? 210 : 170, nom,
        {.pas = pas, .voyellesEnHaut = true, .accent = Positions(nom, voyelles), .taille = 32});
    QStringList valeurs;
    for (const int i : Positions(nom, voyelles))
        valeurs << QString::number(ValeurLettre(nom[i], false));
    // The printed total is BilanNom's, while the listed terms come from Positions.
    const int total = voyelles ? b.totalVoyelles : b.totalConsonnes;
    pl.texte(QRectF(30, 330, 1140, 44),
             valeurs.join(u" + "_qs) + u" = "_qs + QString::number(total),
             {.taille = 28, .couleur = Noir});
    pl.texte(QRectF(40, 410, 400, 64), voyelles ? u"Nombre intime"_qs : u"Nombre de réalisation"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 470, 410, EtapesReduction(total), 32);
}

void Intime(Planche& pl) {
    LettresChoisies(pl, true);
}

void Realisation(Planche& pl) {
    LettresChoisies(pl, false);
}

void ControleNom(Planche& pl) {
    const Person p = PersonneExemple();
    const QString nom = NomAffiche(p);
    const BilanNom b = AnalyseNom(p);
    const qreal pas = 54;
    const qreal x = (LargeurFiche - LargeurNom(nom, pas)) / 2;
    // The side labels line up with the two value rows: vowel values at 106.8–150 face "voyelles"
    // at 104–144, and consonant values from 200 face "consonnes" at 200–240.
    DessinerNom(pl, x, 150, nom, {.pas = pas, .voyellesEnHaut = true, .taille = 32});
    pl.texte(QRectF(x - 200, 104, 190, 40), u"voyelles"_qs,
             {.taille = 20, .couleur = Gris, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    pl.texte(QRectF(x - 200, 200, 190, 40), u"consonnes"_qs,
             {.taille = 20, .couleur = Gris, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    const QList<QStringList> lignes{
        {u""_qs, u"Somme"_qs, u"Réduit"_qs},
        {u"Voyelles (intime)"_qs, QString::number(b.totalVoyelles),
         QString::number(Reduire(b.totalVoyelles, 9))},
        {u"Consonnes (réalisation)"_qs, QString::number(b.totalConsonnes),
         QString::number(Reduire(b.totalConsonnes, 9))},
        {u"Toutes (expression)"_qs, QString::number(b.totalLettres),
         QString::number(Reduire(b.totalLettres, 9))},
    };
    // Accent pairs are (row, column) of lignes: (3, 1) is the sum on the "Toutes (expression)"
    // row.
    Tableau(pl, QRectF(150, 300, 640, 240), lignes,
            {.taille = 24, .accent = {{3, 1}}, .largeurPremiereColonne = 340});
    // The second line adds the two reduced sums, then reduces that total again, as a check against
    // the reduction of all the letters in the table.
    pl.texte(QRectF(810, 320, 370, 200),
             u"%1 + %2 = %3\n\n%4 + %5 = %6, qui donne %7"_qs.arg(b.totalVoyelles)
                 .arg(b.totalConsonnes)
                 .arg(b.totalVoyelles + b.totalConsonnes)
                 .arg(Reduire(b.totalVoyelles, 9))
                 .arg(Reduire(b.totalConsonnes, 9))
                 .arg(Reduire(b.totalVoyelles, 9) + Reduire(b.totalConsonnes, 9))
                 .arg(Reduire(Reduire(b.totalVoyelles, 9) + Reduire(b.totalConsonnes, 9), 9)),
             {.taille = 26, .gras = true, .couleur = Accent});
}

// ---- Lesson 5: the life path

void CheminChiffres(Planche& pl) {
    const Person p = PersonneExemple();
    // Packs the date into DDMMYYYY digits: 23, 7, 1986 gives 23071986. A day from 1 to 9 loses its
    // leading zero in the number, so rightJustified restores it: 2/9/1980 gives "02091980".
    const long long a = p.JourNaissance * 1000000LL + p.MoisNaissance * 10000LL + p.AnneeNaissance;
    const QString chiffres = QString::number(a).rightJustified(8, u'0');
    pl.texte(QRectF(30, 100, 1140, 40),
             u"Née le %1 : la date s'écrit avec tous ses chiffres"_qs.arg(DateNaissance(p)),
             {.taille = 26, .gras = true});
    const qreal pas = 80, x0 = (LargeurFiche - 8 * pas) / 2;
    const QStringList parties{u"jour"_qs, u"mois"_qs, u"année"_qs};
    // Boxes from index 2 get 12 px extra and those from index 4 another 12, which leaves a gap
    // between day, month and year. The fills follow the same three groups.
    for (int i = 0; i < 8; ++i)
        pl.caseTexte(QRectF(x0 + i * pas + (i >= 2) * 12 + (i >= 4) * 12, 170, pas - 8, 76),
                     QString(chiffres[i]), {.taille = 40, .gras = true, .couleur = Noir},
                     i < 2 ? Voyelle : (i < 4 ? Vert : Consonne));
    pl.texte(QRectF(x0, 250, 2 * pas, 30), parties[0], {.taille = 20, .couleur = Gris});
    pl.texte(QRectF(x0 + 2 * pas + 12, 250, 2 * pas, 30), parties[1],
             {.taille = 20, .couleur = Gris});
    pl.texte(QRectF(x0 + 4 * pas + 24, 250, 4 * pas, 30), parties[2],
             {.taille = 20, .couleur = Gris});
    QStringList somme;
    for (const QChar c : chiffres) somme << QString(c);
    pl.texte(QRectF(30, 300, 1140, 44),
             somme.join(u" + "_qs) + u" = "_qs + QString::number(SommeChiffres(a)),
             {.taille = 28, .couleur = Noir});
    QStringList etapes = EtapesMaitre(a);
    pl.texte(QRectF(40, 390, 380, 64), u"Par les chiffres"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 450, 390, etapes, 30);
    pl.note(u"On garde 11 et 22 s'ils apparaissent en chemin."_qs);
}

void CheminSomme(Planche& pl) {
    const Person p = PersonneExemple();
    const long long s = p.JourNaissance + p.MoisNaissance + p.AnneeNaissance;
    pl.texte(QRectF(30, 100, 1140, 40),
             u"Même date, autre voie : on additionne jour, mois et année"_qs,
             {.taille = 26, .gras = true});
    const qreal y = 170;
    pl.caseTexte(QRectF(250, y, 120, 76), QString::number(p.JourNaissance),
                 {.taille = 40, .gras = true, .couleur = Noir}, Voyelle);
    pl.texte(QRectF(370, y, 60, 76), u"+"_qs, {.taille = 40});
    pl.caseTexte(QRectF(430, y, 120, 76), QString::number(p.MoisNaissance),
                 {.taille = 40, .gras = true, .couleur = Noir}, Vert);
    pl.texte(QRectF(550, y, 60, 76), u"+"_qs, {.taille = 40});
    pl.caseTexte(QRectF(610, y, 160, 76), QString::number(p.AnneeNaissance),
                 {.taille = 40, .gras = true, .couleur = Noir}, Consonne);
    pl.texte(QRectF(770, y, 60, 76), u"="_qs, {.taille = 40});
    pl.texte(QRectF(830, y, 160, 76), QString::number(s), {.taille = 40, .gras = true});
    pl.texte(QRectF(40, 330, 380, 64), u"Par la somme"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 450, 330, EtapesMaitre(s), 30);
    // The boxed line reduces both ways with ReduireMaitre and sets them beside CheminDeVie's
    // result, which is what the card claims.
    const CheminVie c = CheminDeVie(p);
    pl.cadre(QRectF(150, 450, 900, 80), Jaune, Accent, 2, 8);
    pl.texte(QRectF(150, 450, 900, 80),
             u"Les deux voies donnent %1 et %2 : chemin de vie %3"_qs
                 .arg(ReduireMaitre(p.JourNaissance * 1000000LL + p.MoisNaissance * 10000LL +
                                    p.AnneeNaissance))
                 .arg(ReduireMaitre(s))
                 .arg(c.nombre),
             {.taille = 26, .gras = true, .couleur = Accent});
}

// Row 0 is the header, so each date's row index is lignes.size() − 1 after it is appended: 1, 2
// and 3. Column 1 is accented when CheminDeVie's retained sum equals the digit form a. Any other
// case accents column 2.
void ChoisirVoie(Planche& pl) {
    QList<QStringList> lignes{
        {u"Date"_qs, u"Par les chiffres"_qs, u"Par la somme"_qs, u"Chemin de vie"_qs}};
    QSet<QPair<int, int>> accent;
    const QList<Person> dates{PersonneExemple(), PersonneNeeLe(6, 1, 1975),
                              PersonneNeeLe(8, 1, 1975)};
    for (const Person& p : dates) {
        const long long a =
            p.JourNaissance * 1000000LL + p.MoisNaissance * 10000LL + p.AnneeNaissance;
        const long long s = p.JourNaissance + p.MoisNaissance + p.AnneeNaissance;
        const CheminVie c = CheminDeVie(p);
        lignes << QStringList{DateNaissance(p), EtapesMaitre(a).join(u" → "_qs),
                              EtapesMaitre(s).join(u" → "_qs), QString::number(c.nombre)};
        const int ligne = static_cast<int>(lignes.size()) - 1;
        accent.insert({ligne, c.sommeRetenue == a ? 1 : 2});
    }
    Tableau(pl, QRectF(40, 110, 1120, 300), lignes,
            {.taille = 26, .accent = accent, .largeurPremiereColonne = 220});
    pl.texte(QRectF(40, 430, 1120, 40),
             u"On garde la voie qui donne le plus grand nombre ; 11 et 22 l'emportent toujours."_qs,
             {.taille = 24, .gras = true});
    pl.texte(QRectF(40, 478, 1120, 40),
             u"À égalité, la voie des chiffres est celle que l'on montre."_qs, {.taille = 24});
}

// ---- Lesson 6: initials, first vowels and the cosmic number

void InitialesFiche(Planche& pl) {
    const Person p = PersonneExemple();
    // Position 0 is always accented. So is each letter that follows a blank, which picks the first
    // letter of every word of the full name.
    const QString affiche = Plie(NomPersonne(0, p));
    const ResultatInitiales r = Initiales(p);
    QList<int> accent{0};
    for (qsizetype i = 1; i < affiche.size(); ++i)
        if (affiche[i - 1] == u' ' && EstLettre(affiche[i])) accent << static_cast<int>(i);
    pl.texte(QRectF(30, 100, 1140, 40),
             u"La première lettre de chaque nom, dans l'ordre du nom complet"_qs, {.taille = 24});
    const qreal pas = 52;
    const qreal x = (LargeurFiche - LargeurNom(affiche, pas)) / 2;
    DessinerNom(pl, x, 190, affiche,
                {.pas = pas, .marquer = false, .valeurs = false, .accent = accent, .taille = 30});
    QStringList valeurs;
    // The terms come from Initiales' own letters and total, not from the accented boxes.
    for (const QChar c : r.initiales) valeurs << u"%1 (%2)"_qs.arg(c).arg(ValeurLettre(c, false));
    pl.texte(QRectF(30, 290, 1140, 44),
             u"Initiales : "_qs + valeurs.join(u" + "_qs) + u" = "_qs +
                 QString::number(r.totalInitiales),
             {.taille = 28, .couleur = Noir});
    pl.texte(QRectF(40, 390, 400, 64), u"Les initiales"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 470, 390, EtapesReduction(r.totalInitiales), 32);
    pl.note(u"L'astérisque qui sépare le prénom du nom ne compte pas."_qs);
}

void PremieresVoyellesFiche(Planche& pl) {
    const Person p = PersonneExemple();
    const QString prenom = Plie(p.nom(1)), famille = Plie(p.nom(0));
    const QString nom = prenom + u"  "_qs + famille;
    QList<int> accent;
    // Returns the index of the first vowel in t, or −1 when there is none.
    const auto premiere = [](const QString& t) {
        for (qsizetype i = 0; i < t.size(); ++i)
            if (EstLettre(t[i]) && EstVoyelle(t[i])) return static_cast<int>(i);
        return -1;
    };
    // The family name's vowel is offset by the first name's length plus the two blanks that join
    // the names in nom.
    accent << premiere(prenom) << static_cast<int>(prenom.size() + 2) + premiere(famille);
    const qreal pas = 54;
    const qreal x = (LargeurFiche - LargeurNom(nom, pas)) / 2;
    pl.texte(QRectF(30, 100, 1140, 40), u"La première voyelle du prénom, puis celle du nom"_qs,
             {.taille = 24});
    DessinerNom(pl, x, 180, nom,
                {.pas = pas, .marquer = true, .valeurs = true, .accent = accent, .taille = 32});
    const BilanNom b = AnalyseNom(p);
    const PremieresVoyelles v = CalculerPremieresVoyelles(PersonneExemple(), b);
    // The boxes show BilanNom's first vowels, not the positions accented above.
    pl.caseTexte(QRectF(170, 330, 400, 110),
                 u"Voyelle prénom\n%1 = %2"_qs.arg(b.premiereVoyellePrenom.lettre)
                     .arg(b.premiereVoyellePrenom.valeur),
                 {.taille = 30, .gras = true, .couleur = Accent}, Voyelle, Accent);
    pl.caseTexte(QRectF(630, 330, 400, 110),
                 u"Voyelle nom\n%1 = %2"_qs.arg(b.premiereVoyelleNom.lettre)
                     .arg(b.premiereVoyelleNom.valeur),
                 {.taille = 30, .gras = true, .couleur = Accent}, Voyelle, Accent);
    Q_UNUSED(v);
    pl.note(u"Elles sont montrées dans les calculs simplifiés, à la place des défis du nom."_qs);
}

void Cosmique(Planche& pl) {
    const Person p = PersonneExemple();
    const BilanNom b = AnalyseNom(p);
    const CheminVie c = CheminDeVie(p);
    // Each part is reduced with limit 9 before adding, and the three rows are laid out 90 px apart
    // from y 130. The boxed number is NombreCosmique's own result, so it can differ from the sum
    // on the line above.
    const int famille = Reduire(b.totalParChamp(0), 9);
    const int prenom = Reduire(b.totalParChamp(1), 9);
    const int chemin = Reduire(c.nombre, 9);
    const int cosmique = NombreCosmique(b, c.nombre);
    const qreal y = 130;
    const QList<QPair<QString, QStringList>> parts{
        {u"Nom de famille"_qs, EtapesReduction(b.totalParChamp(0))},
        {u"Prénom usuel"_qs, EtapesReduction(b.totalParChamp(1))},
        {u"Chemin de vie"_qs, EtapesReduction(c.nombre)}};
    for (int i = 0; i < parts.size(); ++i) {
        pl.texte(QRectF(40, y + i * 90, 330, 64), parts[i].first,
                 {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
        ReductionDetaillee(pl, 400, y + i * 90, parts[i].second, 30);
    }
    const int somme = famille + prenom + chemin;
    pl.texte(QRectF(40, 410, 1120, 50),
             u"%1 + %2 + %3 = %4"_qs.arg(famille).arg(prenom).arg(chemin).arg(somme),
             {.taille = 32, .gras = true, .couleur = Noir});
    pl.cadre(QRectF(300, 470, 600, 70), Jaune, Accent, 3, 8);
    pl.texte(QRectF(300, 470, 600, 70), u"Nombre cosmique : %1"_qs.arg(cosmique),
             {.taille = 32, .gras = true, .couleur = Accent});
    pl.texte(QRectF(910, 470, 270, 70), u"(réduit\nseulement après 22)"_qs,
             {.taille = 20, .couleur = Gris});
}

// ---- Lesson 7: the inclusion grid and the karmic lacks

QString LettresDeValeur(const QString& nom, int v) {
    QStringList lettres;
    for (const QChar c : nom)
        if (EstLettre(c) && ValeurLettre(c, false) == v) lettres << QString(c);
    return lettres.join(u' ');
}

void GrilleFiche(Planche& pl) {
    const Person p = PersonneExemple();
    const BilanNom b = AnalyseNom(p);
    const QString nom = NomAffiche(p);
    GrilleInclusion(pl, {80, 110}, 148, b.inclusion, false);
    pl.texte(QRectF(600, 100, 560, 40), u"Lettres d'ÉLODIE MARCHAND par valeur"_qs,
             {.taille = 24, .gras = true, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    for (int v = 1; v <= 9; ++v) {
        const QString lettres = LettresDeValeur(nom, v);
        // Nine rows 44 px apart from y 145, the last ending at 539. The count takes an "s" only
        // above 1, so 0 and 1 stay singular.
        pl.texte(QRectF(600, 145 + (v - 1) * 44, 560, 42),
                 u"%1 :  %2"_qs.arg(v).arg(lettres.isEmpty() ? u"—"_qs : lettres),
                 {.taille = 24,
                  .couleur = lettres.isEmpty() ? Accent : Noir,
                  .alignement = Qt::AlignLeft | Qt::AlignVCenter});
        pl.texte(QRectF(940, 145 + (v - 1) * 44, 220, 42),
                 u"%1 lettre%2"_qs.arg(b.inclusion[v]).arg(b.inclusion[v] > 1 ? u"s"_qs : u""_qs),
                 {.taille = 22, .couleur = Gris, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    }
}

void Manques(Planche& pl) {
    const Person p = PersonneExemple();
    const BilanNom b = AnalyseNom(p);
    GrilleInclusion(pl, {80, 110}, 148, b.inclusion, true);
    QStringList manquants;
    // A value is listed when NombreManquant says so. The list is joined with " ni " in the
    // sentence and " et " in the box.
    for (int v = 1; v <= 9; ++v)
        if (NombreManquant(b, v)) manquants << QString::number(v);
    pl.texte(QRectF(600, 120, 560, 50), u"Case vide = nombre manquant"_qs,
             {.taille = 28, .gras = true, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    pl.texte(QRectF(600, 200, 560, 120),
             u"Aucune lettre ne vaut %1 dans ÉLODIE MARCHAND."_qs.arg(manquants.join(u" ni "_qs)),
             {.taille = 26, .couleur = Noir, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    pl.cadre(QRectF(600, 350, 540, 90), Rose, Accent, 3, 8);
    pl.texte(QRectF(600, 350, 540, 90), u"Manques karmiques : "_qs + manquants.join(u" et "_qs),
             {.taille = 30, .gras = true, .couleur = Accent});
    pl.texte(QRectF(600, 460, 560, 60), u"Des qualités à acquérir, non des fautes."_qs,
             {.taille = 22, .couleur = Gris, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
}

void VerifierGrille(Planche& pl) {
    const Person p = PersonneExemple();
    const BilanNom b = AnalyseNom(p);
    // Column 0 holds the row labels, columns 1 to 9 the values, and column 10 the totals, which
    // the accents (1, 10) and (2, 10) mark. The products row adds up to v times the number of
    // letters of value v.
    QList<QStringList> lignes{{u"Valeur"_qs}, {u"Lettres"_qs}, {u"Valeur × lettres"_qs}};
    int nombre = 0, somme = 0;
    for (int v = 1; v <= 9; ++v) {
        lignes[0] << QString::number(v);
        lignes[1] << QString::number(b.inclusion[v]);
        lignes[2] << QString::number(v * b.inclusion[v]);
        nombre += b.inclusion[v];
        somme += v * b.inclusion[v];
    }
    lignes[0] << u"Total"_qs;
    lignes[1] << QString::number(nombre);
    lignes[2] << QString::number(somme);
    Tableau(pl, QRectF(40, 120, 1120, 210), lignes,
            {.taille = 26, .accent = {{1, 10}, {2, 10}}, .largeurPremiereColonne = 250});
    // The letter count printed is b.plans[4][5], the planes table's grand total, not nombre
    // counted here.
    pl.texte(QRectF(40, 360, 1120, 44),
             u"%1 lettres dans le nom : la grille compte bien chaque lettre une fois."_qs.arg(
                 b.plans[4][5]),
             {.taille = 25, .couleur = Noir});
    pl.cadre(QRectF(150, 430, 900, 80), Jaune, Accent, 2, 8);
    pl.texte(QRectF(150, 430, 900, 80),
             u"%1 = total des lettres, celui du nombre d'expression"_qs.arg(somme),
             {.taille = 26, .gras = true, .couleur = Accent});
}

// ---- Lesson 8: the planes of expression

QString LettresDuPlan(int plan, int type) {
    QStringList lettres;
    for (int rang = 1; rang <= 26; ++rang) {
        const QChar c(u'A' + rang - 1);
        // Scans A to Z in order. Type 0 accepts any type.
        if (PlanLettre(c) == plan && (type == 0 || TypeLettre(c) == type)) lettres << QString(c);
    }
    return lettres.join(u' ');
}

void QuatrePlans(Planche& pl) {
    // Entry 0 is a filler so that fonds[plan] lines up with plans 1 to 4.
    const QColor fonds[] = {Qt::white, Consonne, Vert, Rose, Mauve};
    const qreal largeur = 270;
    for (int plan = 1; plan <= 4; ++plan) {
        // Four columns 270 px wide with 10 px gaps, running from x 45 to 1155.
        const QRectF colonne(45 + (plan - 1) * (largeur + 10), 110, largeur, 360);
        pl.cadre(colonne, fonds[plan], Encre, 2, 10);
        pl.texte(QRectF(colonne.left(), colonne.top() + 10, largeur, 50), NomsPlans[plan],
                 {.taille = 30, .gras = true});
        pl.texte(colonne.adjusted(20, 80, -20, -20), LettresDuPlan(plan, 0),
                 {.taille = 38, .gras = true, .couleur = Noir});
    }
    pl.texte(
        QRectF(30, 490, 1140, 60),
        u"Chaque lettre appartient à un seul plan : la pensée, le corps, le cœur, l'intuition."_qs,
        {.taille = 24});
}

void TroisTypes(Planche& pl) {
    // Row 0 is the header of the plan names. Rows 1 to 3 hold types 1 to 3, one column per plan.
    QList<QStringList> lignes{{u""_qs}};
    for (int plan = 1; plan <= 4; ++plan) lignes[0] << NomsPlans[plan];
    for (int type = 1; type <= 3; ++type) {
        QStringList ligne{NomsTypes[type]};
        for (int plan = 1; plan <= 4; ++plan) ligne << LettresDuPlan(plan, type);
        lignes << ligne;
    }
    Tableau(pl, QRectF(40, 110, 1120, 380), lignes, {.taille = 30, .largeurPremiereColonne = 220});
    pl.texte(QRectF(30, 505, 1140, 50), u"Chaque lettre a un plan (colonne) et un type (ligne)."_qs,
             {.taille = 24});
}

void TableauPlans(Planche& pl) {
    const Person p = PersonneExemple();
    const BilanNom b = AnalyseNom(p);
    QList<QStringList> lignes{{u""_qs}};
    for (int plan = 1; plan <= 4; ++plan) lignes[0] << NomsPlans[plan];
    lignes[0] << u"Total"_qs;
    for (int type = 1; type <= 4; ++type) {
        QStringList ligne{type == 4 ? u"Total"_qs : NomsTypes[type]};
        // b.plans is indexed [type][plan], and here type 4 is the Total row and plan 5 the Total
        // column. Row indexes in lignes match type numbers because the header is row 0.
        for (int plan = 1; plan <= 5; ++plan) ligne << QString::number(b.plans[type][plan]);
        lignes << ligne;
    }
    int plusGrand = 0;
    // Every plan tied for the largest total is accented and named, and the wording switches to
    // plural when more than one ties. (4, 5) marks the grand total.
    for (int plan = 1; plan <= 4; ++plan) plusGrand = std::max(plusGrand, b.plans[4][plan]);
    QSet<QPair<int, int>> accent{{4, 5}};
    QStringList forts;
    for (int plan = 1; plan <= 4; ++plan)
        if (b.plans[4][plan] == plusGrand) {
            accent.insert({4, plan});
            forts << NomsPlans[plan].toLower();
        }
    Tableau(pl, QRectF(40, 110, 1120, 360), lignes,
            {.taille = 30, .accent = accent, .largeurPremiereColonne = 220});
    const QString conclusion =
        forts.size() == 1
            ? u"le plan %1 est le plus fourni (%2)"_qs.arg(forts.first()).arg(plusGrand)
            : u"les plans %1 sont les plus fournis (%2 chacun)"_qs.arg(forts.join(u" et "_qs))
                  .arg(plusGrand);
    pl.texte(QRectF(30, 490, 1140, 60),
             u"ÉLODIE MARCHAND : %1 lettres ; "_qs.arg(b.plans[4][5]) + conclusion + u"."_qs,
             {.taille = 25, .gras = true});
}

}  // namespace

// Order is meaning: card f of lesson n must sit at index (n−1)·3 + f − 1. DessinerFiche and the
// file names number cards by this position in this list followed by FichesTemps. These 24 entries
// are lessons 1 to 8, so inserting or removing one shifts every later card.
QList<FicheDessinee> FichesNomsEtNaissance() {
    return {
        {u"La table des lettres"_qs, TableLettres},
        {u"Préparer un nom avant de compter"_qs, PreparerNom},
        {u"Voyelles et consonnes"_qs, VoyellesConsonnes},
        {u"La réduction pas à pas"_qs, ReductionPasAPas},
        {u"Les nombres maîtres 11 et 22"_qs, NombresMaitres},
        {u"Réduire une année"_qs, ReductionSiecle},
        {u"Le nombre d'expression"_qs, Expression},
        {u"Le nombre actif"_qs, Actif},
        {u"Le nombre héréditaire"_qs, Hereditaire},
        {u"Le nombre intime"_qs, Intime},
        {u"Le nombre de réalisation"_qs, Realisation},
        {u"Voyelles + consonnes = expression"_qs, ControleNom},
        {u"Le chemin de vie par les chiffres"_qs, CheminChiffres},
        {u"Le chemin de vie par la somme"_qs, CheminSomme},
        {u"Choisir entre les deux voies"_qs, ChoisirVoie},
        {u"Les initiales"_qs, InitialesFiche},
        {u"Les premières voyelles"_qs, PremieresVoyellesFiche},
        {u"Le nombre cosmique"_qs, Cosmique},
        {u"La grille d'inclusion"_qs, GrilleFiche},
        {u"Les manques karmiques"_qs, Manques},
        {u"Vérifier la grille"_qs, VerifierGrille},
        {u"Les quatre plans d'expression"_qs, QuatrePlans},
        {u"Les trois types de lettres"_qs, TroisTypes},
        {u"Le tableau des plans"_qs, TableauPlans},
    };
}

}  // namespace zel::images
