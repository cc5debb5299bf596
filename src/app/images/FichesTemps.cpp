// Pictures of lessons 9 to 17: cycles, realisations and challenges of the birth date, the
// personal year, month and day, the letters in transit, the houses, the arcana of the year
// and the comparison of two persons.
#include <QPainterPath>
#include <QtMath>
#include <functional>

#include "Exemple.h"
#include "Fiches.h"
#include "Schemas.h"
#include "core/BilanNom.h"
#include "core/Calendrier.h"
#include "core/Lettres.h"
#include "core/NombresNaissance.h"
#include "core/NombresTemps.h"
#include "core/Reductions.h"
#include "core/Transits.h"
#include "services/Dates.h"

namespace zel::images {

namespace {

using namespace couleurs;

// Indexed directly by month number, so entry 0 is an empty placeholder and January is entry 1;
// callers pass p.MoisNaissance or a loop counter running 1 to 12 without subtracting one.
const QString NomsMois[] = {u""_qs,        u"janvier"_qs,   u"février"_qs, u"mars"_qs,
                            u"avril"_qs,   u"mai"_qs,       u"juin"_qs,    u"juillet"_qs,
                            u"août"_qs,    u"septembre"_qs, u"octobre"_qs, u"novembre"_qs,
                            u"décembre"_qs};

// Short month labels in the same layout as NomsMois, with 0 empty and January at 1, used for the
// axis under the birthday timeline.
const QString MoisCourts[] = {u""_qs,     u"janv."_qs, u"févr."_qs, u"mars"_qs, u"avr."_qs,
                              u"mai"_qs,  u"juin"_qs,  u"juil."_qs, u"août"_qs, u"sept."_qs,
                              u"oct."_qs, u"nov."_qs,  u"déc."_qs};

// Joins every step of the reduction with arrows, so a step list such as [a, b, c] comes out as "a
// → b → c"; used for the cycle sources and the name totals.
QString Etapes(long long n) {
    return EtapesReduction(n).join(u" → "_qs);
}

// Falls back to a default-constructed AgesDesCycles when AgesCycles yields no value for the life
// path number, so callers always receive a struct, though its ages are then the defaults.
AgesDesCycles Ages(const Person& p) {
    return AgesCycles(CheminDeVie(p).nombre).value_or(AgesDesCycles{});
}

// Builds three contiguous periods where each one starts at the previous end age; the last uses fin
// = -1 to mean open-ended, which the drawing code and SituerAge test with fin < 0.
QList<Periode> PeriodesCycles(const Person& p) {
    const AgesDesCycles a = Ages(p);
    const std::array<int, 3> c = CyclesDeVie(p);
    return {{0, a.finCycle1, u"1er cycle"_qs, QString::number(c[0]), Consonne},
            {a.finCycle1, a.finCycle2, u"2e cycle"_qs, QString::number(c[1]), Vert},
            {a.finCycle2, -1, u"3e cycle"_qs, QString::number(c[2]), Mauve}};
}

// Same convention as the cycles: four back-to-back periods from age 0, the last open-ended with
// fin = -1, each coloured differently so the bands can be told apart.
QList<Periode> PeriodesRealisations(const Person& p) {
    const AgesDesCycles a = Ages(p);
    const std::array<int, 4> r = RealisationsDate(p);
    return {{0, a.finRealisation1, u"1re réalisation"_qs, QString::number(r[0]), Voyelle},
            {a.finRealisation1, a.finRealisation2, u"2e"_qs, QString::number(r[1]), Jaune},
            {a.finRealisation2, a.finRealisation3, u"3e"_qs, QString::number(r[2]), Rose},
            {a.finRealisation3, -1, u"4e réalisation"_qs, QString::number(r[3]), Vert}};
}

// ---- Lesson 9: the three cycles of life

void TroisCycles(Planche& pl) {
    const Person p = PersonneExemple();
    const DateReduite d = ReduireDateNaissance(p);
    // The heading shows the birth date, and the three source columns below explain how each cycle
    // value was reached.
    pl.texte(QRectF(30, 96, 1140, 40),
             u"Élodie, née le %1 : mois, jour puis année réduits"_qs.arg(DateNaissance(p)),
             {.taille = 25, .gras = true});
    // The order month, day, year must match the order of the periods returned by PeriodesCycles,
    // because the loop below reads both lists with the same index i.
    const QList<QPair<QString, QString>> sources{{u"mois"_qs, Etapes(p.MoisNaissance)},
                                                 {u"jour"_qs, Etapes(p.JourNaissance)},
                                                 {u"année"_qs, Etapes(p.AnneeNaissance)}};
    Q_UNUSED(d);
    const QList<Periode> periodes = PeriodesCycles(p);
    // Ninety years is the right edge of the scale, and the open third cycle is drawn up to that
    // edge.
    const int ageMax = 90;
    const qreal x0 = 60, x1 = 1110;
    for (int i = 0; i < 3; ++i) {
        const Periode& c = periodes[i];
        // An open-ended period (fin < 0) is clipped to ageMax so it still has a finite width on
        // screen.
        const int fin = c.fin < 0 ? ageMax : c.fin;
        // Linear map from age to x over 60 to 1110; for example age 27 gives 60 + 1050 × 27 / 90 =
        // 375.
        const qreal xa = x0 + (x1 - x0) * c.debut / ageMax, xb = x0 + (x1 - x0) * fin / ageMax;
        // Each label sits above its own band and is exactly as wide as the band, with the name on
        // one line and the reduction steps on the next.
        pl.texte(QRectF(xa, 160, xb - xa, 70), sources[i].first + u"\n"_qs + sources[i].second,
                 {.taille = 24, .couleur = Noir});
        // The arrow is drawn at the band's horizontal centre, from the label down to the top of
        // the band at y 280.
        pl.fleche({(xa + xb) / 2, 236}, {(xa + xb) / 2, 270}, Gris, 2);
    }
    // Uses the same x0, x1 and ageMax as the labels above, so the arrows land on their bands.
    BandePeriodes(pl, x0, x1, 280, 110, ageMax, periodes, p.AnneeNaissance);
    pl.note(u"Le troisième cycle dure jusqu'à la fin de la vie."_qs);
}

void AgesDesCyclesFiche(Planche& pl) {
    // Each row starts with its header cell, so the value for life path lp lands in column lp.
    QList<QStringList> lignes{
        {u"Chemin de vie"_qs}, {u"Fin du 1er cycle"_qs}, {u"Fin du 2e cycle"_qs}};
    const int chemin = CheminDeVie(PersonneExemple()).nombre;
    int colonneExemple = 0;
    // Column 0 is the header, so for lp from 1 to 9 the column index equals lp; this is why
    // colonneExemple can be set to lp directly.
    for (int lp = 1; lp <= 9; ++lp) {
        const AgesDesCycles a = AgesCycles(lp).value_or(AgesDesCycles{});
        // Columns 2 and 4 are also labelled with the master numbers 11 and 22, which read as
        // sharing those columns.
        lignes[0] << (lp == 2 ? u"2 / 11"_qs : lp == 4 ? u"4 / 22"_qs : QString::number(lp));
        lignes[1] << QString::number(a.finCycle1);
        lignes[2] << QString::number(a.finCycle2);
        // Reducing the example's life path to at most 9 picks its column; if no value matches,
        // colonneExemple stays 0 and the accent falls on the header column.
        if (Reduire(chemin, 9) == lp) colonneExemple = lp;
    }
    // The accent pairs are (row, column), marking the example's column on all three rows.
    Tableau(pl, QRectF(40, 110, 1120, 250), lignes,
            {.taille = 26,
             .accent = {{0, colonneExemple}, {1, colonneExemple}, {2, colonneExemple}},
             .largeurPremiereColonne = 250});
    const AgesDesCycles a = Ages(PersonneExemple());
    pl.texte(QRectF(40, 390, 1120, 44), u"Âges en années révolues."_qs,
             {.taille = 22, .couleur = Gris});
    pl.cadre(QRectF(120, 450, 960, 80), Jaune, Accent, 2, 8);
    pl.texte(QRectF(120, 450, 960, 80),
             u"Élodie (chemin de vie %1) : changements à %2 ans et à %3 ans"_qs.arg(chemin)
                 .arg(a.finCycle1)
                 .arg(a.finCycle2),
             {.taille = 26, .gras = true, .couleur = Accent});
}

void SituerAge(Planche& pl) {
    const Person p = PersonneExemple();
    const QList<Periode> periodes = PeriodesCycles(p);
    // The age is taken on 31 December of the studied year, so it counts the birthday of that year.
    const int age = AgeAu(p, 31, 12, AnneeEtudiee);
    const int ageMax = 90;
    const qreal x0 = 60, x1 = 1110;
    BandePeriodes(pl, x0, x1, 250, 110, ageMax, periodes, p.AnneeNaissance);
    // Same age-to-x mapping as BandePeriodes with the same x0, x1 and ageMax, so the vertical line
    // crosses the band at the right age.
    const qreal x = x0 + (x1 - x0) * age / ageMax;
    pl.ligne({x, 150}, {x, 380}, Accent, 4);
    // The caption box is 340 wide and centred on the line.
    pl.caseTexte(QRectF(x - 170, 110, 340, 46), u"fin %1 : %2 ans"_qs.arg(AnneeEtudiee).arg(age),
                 {.taille = 24, .gras = true, .couleur = Accent}, Jaune, Accent);
    // Periods are half-open, from debut up to but not including fin, so at most one matches; for
    // example with finCycle1 = 28, an age of 28 fails age < 28 for the first cycle and matches the
    // second.
    int courant = 0;
    for (int i = 0; i < periodes.size(); ++i)
        if (age >= periodes[i].debut && (periodes[i].fin < 0 || age < periodes[i].fin)) courant = i;
    // The ordinal is "1er" for index 0; any other index prints its number plus one with "e", so
    // index 1 gives "2e".
    pl.texte(
        QRectF(40, 470, 1120, 60),
        u"En %1, Élodie vit son %2 cycle, de valeur %3, commencé à %4 ans."_qs.arg(AnneeEtudiee)
            .arg(courant == 0 ? u"1er"_qs : u"%1e"_qs.arg(courant + 1))
            .arg(periodes[courant].valeur)
            .arg(periodes[courant].debut),
        {.taille = 26, .gras = true});
}

// ---- Lesson 10: the four realisations

void CaseFormule(Planche& pl, const QRectF& r, const QString& titre, int valeur,
                 const QString& formule, const QColor& fond) {
    // Draws a framed box with the title in the top 40% and the value in the lower 65%, the two
    // areas overlapping slightly; a non-empty formula is written outside the box, in a 330-wide
    // column to its right.
    pl.cadre(r, fond, Encre, 2, 8);
    pl.texte(QRectF(r.left(), r.top() + 2, r.width(), r.height() * 0.4), titre, {.taille = 20});
    pl.texte(QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.65),
             QString::number(valeur), {.taille = 34, .gras = true, .couleur = Accent});
    if (!formule.isEmpty())
        pl.texte(QRectF(r.right() + 12, r.top(), 330, r.height()), formule,
                 {.taille = 23, .couleur = Noir, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
}

void CalculRealisations(Planche& pl) {
    const Person p = PersonneExemple();
    const std::array<int, 4> r = RealisationsDate(p);
    // These are the raw date parts, not reduced, as the comment below says; the formulas on the
    // slide add them as they are.
    const int m = p.MoisNaissance, d = p.JourNaissance, y = p.AnneeNaissance;
    // Base: the date as it is, not reduced.
    const qreal yb = 486, w = 170, h = 62;
    // The three base boxes are placed 300 apart, and the realisation boxes are positioned from
    // their centres.
    const qreal xm = 250, xd = 550, xy = 850;
    pl.caseTexte(QRectF(xm, yb, w, h), u"mois %1"_qs.arg(m), {.taille = 26, .gras = true}, Vert);
    pl.caseTexte(QRectF(xd, yb, w, h), u"jour %1"_qs.arg(d), {.taille = 26, .gras = true}, Voyelle);
    pl.caseTexte(QRectF(xy, yb, w, h), u"année %1"_qs.arg(y), {.taille = 26, .gras = true},
                 Consonne);
    const qreal wr = 130, hr = 80;
    // r1 is centred between the month and day boxes: (250 + 550 + 170 − 130) / 2 = 420, so its
    // centre at 485 is the midpoint of 335 and 635; r2 is centred the same way between day and
    // year, at 720.
    const QRectF r1((xm + xd + w - wr) / 2, 372, wr, hr), r2((xd + xy + w - wr) / 2, 372, wr, hr);
    // r3 sits midway between r1 and r2; r4 sits directly above r3, and no lines are drawn to it,
    // because it comes from month plus year as its side label says.
    const QRectF r3((r1.left() + r2.left()) / 2, 258, wr, hr);
    const QRectF r4(r3.left(), 110, wr, hr);
    // The day box feeds both r1 and r2, so two lines leave its top.
    pl.ligne({xm + w / 2, yb}, {r1.center().x(), r1.bottom()});
    pl.ligne({xd + w / 2, yb}, {r1.center().x(), r1.bottom()});
    pl.ligne({xd + w / 2, yb}, {r2.center().x(), r2.bottom()});
    pl.ligne({xy + w / 2, yb}, {r2.center().x(), r2.bottom()});
    pl.ligne({r1.center().x(), r1.top()}, {r3.center().x(), r3.bottom()});
    pl.ligne({r2.center().x(), r2.top()}, {r3.center().x(), r3.bottom()});
    // The first realisation gets no formula on the right; its formula is written to the left of r1
    // further down.
    CaseFormule(pl, r1, u"1re"_qs, r[0], {}, Jaune);
    // The second realisation's formula shows the raw day plus year, followed by its reduction
    // steps.
    CaseFormule(pl, r2, u"2e"_qs, r[1], u"%1 + %2 = %3"_qs.arg(d).arg(y).arg(Etapes(d + y)), Jaune);
    // The third and fourth formulas use EtapesMaitre instead of Etapes, matching the slide note
    // that these two keep 11 and 22.
    CaseFormule(
        pl, r3, u"3e"_qs, r[2],
        u"%1 + %2 = %3"_qs.arg(r[0]).arg(r[1]).arg(EtapesMaitre(r[0] + r[1]).join(u" → "_qs)),
        Jaune);
    CaseFormule(pl, r4, u"4e"_qs, r[3],
                u"%1 + %2 = %3"_qs.arg(m).arg(y).arg(EtapesMaitre(m + y).join(u" → "_qs)), Jaune);
    // Right-aligned text that ends 12 px before r1, so the first realisation's formula reads into
    // its box from the left.
    pl.texte(QRectF(20, r1.top(), r1.left() - 32, hr),
             u"%1 + %2 = %3"_qs.arg(m).arg(d).arg(Etapes(m + d)),
             {.taille = 23, .couleur = Noir, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    // Written in grey because r4 has no connecting lines; the text is the only link to its
    // sources.
    pl.texte(QRectF(20, r4.top(), r4.left() - 32, hr), u"mois + année"_qs,
             {.taille = 23, .couleur = Gris, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    pl.note(u"La 3e et la 4e gardent 11 et 22 ; la 1re et la 2e se réduisent à un chiffre."_qs);
}

void PeriodesRealisationsFiche(Planche& pl) {
    const Person p = PersonneExemple();
    const AgesDesCycles a = Ages(p);
    const int chemin = CheminDeVie(p).nombre;
    // The subtraction in the heading is only text; the age printed after it is a.finRealisation1
    // from AgesCycles, not computed here.
    pl.texte(
        QRectF(30, 96, 1140, 44),
        u"Chemin de vie %1 : la 1re réalisation finit à 36 − %2 = %3 ans, puis 9 ans chacune"_qs
            .arg(chemin)
            .arg(Reduire(chemin, 9))
            .arg(a.finRealisation1),
        {.taille = 24, .gras = true});
    // Uses an 80-year scale and 120-high bands, with the four realisation periods.
    BandePeriodes(pl, 60, 1110, 220, 120, 80, PeriodesRealisations(p), p.AnneeNaissance);
    pl.note(u"La 4e réalisation dure jusqu'à la fin de la vie."_qs);
}

void CyclesEtRealisations(Planche& pl) {
    const Person p = PersonneExemple();
    // Both bands share this 80-year scale and the same x range, so one vertical line marks the
    // same age on both.
    const int ageMax = 80;
    pl.texte(QRectF(30, 92, 300, 30), u"Cycles de vie"_qs,
             {.taille = 22, .gras = true, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    BandePeriodes(pl, 60, 1110, 124, 100, ageMax, PeriodesCycles(p), p.AnneeNaissance);
    pl.texte(QRectF(30, 316, 300, 30), u"Réalisations"_qs,
             {.taille = 22, .gras = true, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    BandePeriodes(pl, 60, 1110, 348, 100, ageMax, PeriodesRealisations(p), p.AnneeNaissance);
    const int age = AgeAu(p, 31, 12, AnneeEtudiee);
    // 1050 is x1 − x0 of the bands, so this matches their age-to-x mapping.
    const qreal x = 60 + 1050.0 * age / ageMax;
    // Runs from just above the cycles band to the bottom of the realisations band.
    pl.ligne({x, 118}, {x, 454}, Accent, 3);
    pl.texte(QRectF(x - 120, 520, 240, 36), u"%1 : %2 ans"_qs.arg(AnneeEtudiee).arg(age),
             {.taille = 22, .gras = true, .couleur = Accent});
}

// ---- Lesson 11: the challenges

void PyramideDefis(Planche& pl, const Person& p, qreal x0) {
    // Reduced date parts feed the challenge boxes, while the labels above them show the raw date;
    // x0 shifts the whole pyramid so two slides can place it alike.
    const DateReduite d = ReduireDateNaissance(p);
    const std::array<int, 3> defis = DefisDate(p);
    const qreal w = 150, h = 70, pas = 200;
    const QList<QPair<QString, int>> haut{{u"mois %1"_qs.arg(p.MoisNaissance), d.mois},
                                          {u"jour %1"_qs.arg(p.JourNaissance), d.jour},
                                          {u"année %1"_qs.arg(p.AnneeNaissance), d.annee}};
    // The three top boxes are 200 apart and coloured month, day, year.
    for (int i = 0; i < 3; ++i) {
        const QRectF r(x0 + i * pas, 130, w, h);
        pl.caseTexte(r, QString::number(haut[i].second),
                     {.taille = 34, .gras = true, .couleur = Noir},
                     i == 0 ? Vert : (i == 1 ? Voyelle : Consonne));
        pl.texte(QRectF(r.left() - 20, 100, w + 40, 30), haut[i].first,
                 {.taille = 20, .couleur = Gris});
    }
    // d1 lies between month and day, d2 between day and year, and d3 below both, centred under the
    // day box.
    const QRectF d1(x0 + pas / 2, 270, w, h), d2(x0 + pas * 1.5, 270, w, h);
    const QRectF d3(x0 + pas, 410, w, h);
    // Each pair is (index of top box, challenge box it feeds); the day box (1) feeds both d1 and
    // d2.
    for (const auto& [a, b] :
         {std::pair{0, d1}, std::pair{1, d1}, std::pair{1, d2}, std::pair{2, d2}})
        pl.ligne({x0 + a * pas + w / 2, 200}, {b.center().x(), b.top()});
    pl.ligne({d1.center().x(), d1.bottom()}, {d3.center().x(), d3.top()});
    pl.ligne({d2.center().x(), d2.bottom()}, {d3.center().x(), d3.top()});
    const Style s{.taille = 34, .gras = true, .couleur = Accent};
    pl.caseTexte(d1, QString::number(defis[0]), s, Jaune, Accent);
    pl.caseTexte(d2, QString::number(defis[1]), s, Jaune, Accent);
    pl.caseTexte(d3, QString::number(defis[2]), s, Rose, Accent);
    const Style droite{
        .taille = 21, .couleur = Noir, .alignement = Qt::AlignRight | Qt::AlignVCenter};
    const Style gauche{
        .taille = 21, .couleur = Noir, .alignement = Qt::AlignLeft | Qt::AlignVCenter};
    // The labels write the larger reduced value minus the smaller one, so the difference shown is
    // never negative; the value in the box comes from DefisDate.
    pl.texte(QRectF(d1.left() - 190, d1.top(), 180, h),
             u"1er : %1 − %2"_qs.arg(std::max(d.mois, d.jour)).arg(std::min(d.mois, d.jour)),
             droite);
    pl.texte(QRectF(d2.right() + 10, d2.top(), 180, h),
             u"2e : %1 − %2"_qs.arg(std::max(d.jour, d.annee)).arg(std::min(d.jour, d.annee)),
             gauche);
    // The main challenge is labelled as the difference of the first two challenges, again larger
    // minus smaller.
    pl.texte(QRectF(d3.right() + 10, d3.top(), 240, h),
             u"principal : %1 − %2"_qs.arg(std::max(defis[0], defis[1]))
                 .arg(std::min(defis[0], defis[1])),
             gauche);
}

void DefisDateFiche(Planche& pl) {
    const Person p = PersonneExemple();
    // x0 = 170 keeps the pyramid on the left, leaving the area from x 800 for the explanation.
    PyramideDefis(pl, p, 170);
    const std::array<int, 3> defis = DefisDate(p);
    pl.texte(
        QRectF(800, 150, 370, 300),
        u"Chaque défi est l'écart entre deux nombres réduits de la date.\n\nÉlodie : défis %1, %2 et défi principal %3."_qs
            .arg(defis[0])
            .arg(defis[1])
            .arg(defis[2]),
        {.taille = 24, .couleur = Noir, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
}

void DefiZero(Planche& pl) {
    // A fixed birth date used to show the zero challenge; the text prints d.mois as the value that
    // month and day share.
    const Person p = PersonneNeeLe(16, 7, 1990);
    PyramideDefis(pl, p, 170);
    const DateReduite d = ReduireDateNaissance(p);
    pl.texte(
        QRectF(800, 130, 370, 330),
        u"Né le %1 : le mois et le jour réduits valent tous deux %2.\n\nLeur écart est 0 : c'est le défi 0."_qs
            .arg(DateNaissance(p))
            .arg(d.mois),
        {.taille = 24, .couleur = Noir, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
}

void DefisNomFiche(Planche& pl) {
    const Person p = PersonneExemple();
    const BilanNom b = AnalyseNom(p);
    const DefisNom defis = CalculerDefisNom(p, b);
    // Index 1 is the given name and index 0 the family name, as the labels in TransitsFiche also
    // show; the two are joined with two spaces.
    const QString prenom = Plie(p.nom(1)), famille = Plie(p.nom(0));
    const QString nom = prenom + u"  "_qs + famille;
    // The offset is the given name's length plus the two spaces, so an index into famille converts
    // to an index into nom.
    const int decalage = static_cast<int>(prenom.size()) + 2;
    int pv = -1, pc = -1, dv = -1, dc = -1;
    // Keeps only the first vowel and the first consonant of the given name; the < 0 guards stop
    // later letters from overwriting them, and non-letters are skipped.
    for (qsizetype i = 0; i < prenom.size(); ++i) {
        if (!EstLettre(prenom[i])) continue;
        if (EstVoyelle(prenom[i]) && pv < 0) pv = static_cast<int>(i);
        if (!EstVoyelle(prenom[i]) && pc < 0) pc = static_cast<int>(i);
    }
    // Without a guard, each letter overwrites the last value, so the loop ends holding the last
    // vowel and last consonant of the family name; a kind that never occurs stays at -1.
    for (qsizetype i = 0; i < famille.size(); ++i) {
        if (!EstLettre(famille[i])) continue;
        if (EstVoyelle(famille[i]))
            dv = decalage + static_cast<int>(i);
        else
            dc = decalage + static_cast<int>(i);
    }
    const qreal pas = 54;
    qreal largeur = 0;
    // Spaces take 0.6 of a step; for example a 6-letter and an 8-letter name with two spaces
    // measure 14 × 54 + 2 × 32.4 = 820.8, and the name is centred on LargeurFiche.
    for (const QChar c : nom) largeur += c == u' ' ? pas * 0.6 : pas;
    DessinerNom(pl, (LargeurFiche - largeur) / 2, 110, nom,
                {.pas = pas, .marquer = true, .accent = {pv, pc, dv, dc}, .taille = 32});
    pl.texte(
        QRectF(30, 200, 1140, 34),
        u"1re voyelle et 1re consonne du prénom · dernière voyelle et dernière consonne du nom"_qs,
        {.taille = 21, .couleur = Gris});
    // Each row gives the challenge name, the working, and the result; an absent value (nullopt) is
    // shown as 0.
    const QList<QStringList> lignes{
        {u"Défi des voyelles"_qs,
         u"|%1 − %2|"_qs.arg(b.premiereVoyellePrenom.valeur).arg(b.derniereVoyelleNom.valeur),
         QString::number(defis.voyelles.value_or(0))},
        {u"Défi des consonnes"_qs,
         u"|%1 − %2|"_qs.arg(b.premiereConsonnePrenom).arg(b.derniereConsonneNom),
         QString::number(defis.consonnes.value_or(0))},
        {u"Défi de l'expression"_qs,
         u"%1 + %2"_qs.arg(defis.voyelles.value_or(0)).arg(defis.consonnes.value_or(0)),
         QString::number(defis.expression.value_or(0))}};
    // There is no header column, and the result column, index 2, is accented on every row.
    Tableau(pl, QRectF(180, 260, 840, 240), lignes,
            {.enTeteLigne = false,
             .taille = 28,
             .accent = {{0, 2}, {1, 2}, {2, 2}},
             .largeurPremiereColonne = 400});
    pl.note(u"Calculs complets seulement ; le défi de l'expression se réduit à un chiffre."_qs);
}

// ---- Lesson 12: the personal year

void CalculAnneePersonnelle(Planche& pl) {
    const Person p = PersonneExemple();
    QList<QStringList> lignes{{u"Année"_qs, u"+ mois + jour"_qs, u"Somme"_qs,
                               u"Lecture par siècle"_qs, u"Année personnelle"_qs}};
    // Three rows: the year before, the studied year and the year after.
    for (int annee = AnneeEtudiee - 1; annee <= AnneeEtudiee + 1; ++annee) {
        // A long long keeps the sum of year, month and day on a wide type.
        const long long somme = annee + p.MoisNaissance + p.JourNaissance;
        const QString t = QString::number(somme);
        lignes << QStringList{QString::number(annee),
                              u"+ %1 + %2"_qs.arg(p.MoisNaissance).arg(p.JourNaissance), t,
                              u"%1 + %2 = %3"_qs.arg(t.left(2))
                                  .arg(Reduire(t.right(2).toLongLong(), 9))
                                  .arg(AnneePersonnelle(p, annee)),
                              QString::number(AnneePersonnelleReduite(p, annee))};
    }
    // Row 0 is the header, so row 2 is the studied year; its reduced personal year in column 4 is
    // highlighted.
    Tableau(pl, QRectF(40, 110, 1120, 300), lignes,
            {.enTeteColonne = false, .taille = 26, .accent = {{2, 4}}});
    pl.texte(
        QRectF(40, 430, 1120, 100),
        u"Élodie, née un %1 %2 : en %3 elle vit une année personnelle %4."_qs.arg(p.JourNaissance)
            .arg(NomsMois[p.MoisNaissance])
            .arg(AnneeEtudiee)
            .arg(AnneePersonnelleReduite(p, AnneeEtudiee)),
        {.taille = 26, .gras = true});
}

void CycleNeufAns(Planche& pl) {
    const Person p = PersonneExemple();
    // A twelve-year window from four years before to seven after the studied year, with pas = 1100
    // / 12 per year.
    const int debut = AnneeEtudiee - 4, fin = AnneeEtudiee + 7;
    const qreal pas = 1100.0 / (fin - debut + 1);
    int premierUn = -1;
    for (int annee = debut; annee <= fin; ++annee) {
        const int ap = AnneePersonnelleReduite(p, annee);
        const qreal x = 50 + (annee - debut) * pas;
        // Records the first year in the window whose personal year is 1; the nine-year bracket is
        // anchored on it.
        if (ap == 1 && premierUn < 0) premierUn = annee;
        const bool etudiee = annee == AnneeEtudiee;
        pl.texte(QRectF(x, 170, pas, 36), QString::number(annee),
                 {.taille = 22, .gras = etudiee, .couleur = etudiee ? Accent : Encre});
        // The studied year is filled yellow, any year 1 green, and the rest white.
        pl.cercle({x + pas / 2, 260}, 36, QString::number(ap),
                  {.taille = 32, .gras = true, .couleur = etudiee ? Accent : Noir},
                  etudiee ? Jaune : (ap == 1 ? Vert : Qt::white), etudiee ? Accent : Encre);
    }
    // premierUn stays -1 when no year 1 falls in the window, and then no bracket is drawn.
    if (premierUn > 0) {
        const qreal xa = 50 + (premierUn - debut) * pas + 8;
        // The bracket covers nine cells, premierUn to premierUn + 8: its right end is the left
        // edge of cell premierUn + 9, inset by 8 px on each side.
        const qreal xb = 50 + (premierUn + 9 - debut) * pas - 8;
        pl.ligne({xa, 320}, {xa, 345});
        pl.ligne({xa, 345}, {xb, 345});
        pl.ligne({xb, 320}, {xb, 345});
        pl.texte(QRectF(xa, 350, xb - xa, 40),
                 u"un cycle de neuf ans : de %1 à %2"_qs.arg(premierUn).arg(premierUn + 8),
                 {.taille = 24, .gras = true});
    }
    pl.texte(QRectF(30, 110, 1140, 40), u"Les années personnelles d'Élodie se suivent de 1 à 9"_qs,
             {.taille = 26, .gras = true});
    pl.texte(QRectF(30, 430, 1140, 90),
             u"L'année 1 ouvre un cycle, l'année 9 le referme ; chaque année avance d'un pas."_qs,
             {.taille = 24});
}

void EssenceAnneeFiche(Planche& pl) {
    const Person p = PersonneExemple();
    const int ap = AnneePersonnelleReduite(p, AnneeEtudiee);
    // The universal year and the personal year are added unreduced, as the note says, to give the
    // essence.
    const int au = AnneeUniverselle(AnneeEtudiee);
    pl.texte(QRectF(40, 120, 420, 64), u"Année universelle"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    // Both reductions are drawn from x 490, to the right of their right-aligned labels.
    ReductionDetaillee(pl, 490, 120, EtapesReduction(AnneeEtudiee), 30);
    pl.texte(QRectF(40, 240, 420, 64), u"Année personnelle"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    ReductionDetaillee(pl, 490, 240, EtapesReduction(AnneePersonnelle(p, AnneeEtudiee)), 30);
    pl.cadre(QRectF(150, 380, 900, 90), Jaune, Accent, 3, 8);
    pl.texte(QRectF(150, 380, 900, 90),
             u"Essence de l'année %1 = %2 + %3 = %4"_qs.arg(AnneeEtudiee)
                 .arg(au)
                 .arg(ap)
                 .arg(EssenceAnnee(AnneeEtudiee, ap)),
             {.taille = 30, .gras = true, .couleur = Accent});
    pl.note(u"L'essence de l'année n'est pas réduite : elle va de 2 à 18."_qs);
}

// ---- Lesson 13: personal months and days

// Twelve boxes, January to December on two rows, the birth month picked out: each holds the
// month's name, a large value and, when `detail` is given, a small line of working below it.
void DouzeMois(Planche& pl, const Person& p, const std::function<QString(int)>& valeur,
               const std::function<QString(int)>& detail = {}) {
    // Twelve cells on a 6 × 2 grid: month k goes to row (k − 1) / 6 and column (k − 1) % 6, so
    // August (k = 8) is row 1, column 1.
    const qreal w = 180, h = 196;
    for (int k = 1; k <= 12; ++k) {
        const int ligne = (k - 1) / 6, colonne = (k - 1) % 6;
        const QRectF r(50 + colonne * (w + 4), 152 + ligne * (h + 14), w, h);
        const bool naissance = k == p.MoisNaissance;
        pl.cadre(r, naissance ? Jaune : Qt::white, naissance ? Accent : Encre, naissance ? 3 : 2,
                 6);
        pl.texte(QRectF(r.left(), r.top() + 8, w, 34), NomsMois[k], {.taille = 24});
        // When a detail line is present, the big value is given a shorter area so the detail fits
        // at the bottom of the cell.
        const QRectF place =
            detail ? QRectF(r.left(), r.top() + 46, w, 96) : QRectF(r.left(), r.top() + 50, w, 120);
        pl.texte(place, valeur(k), {.taille = 60, .gras = true, .couleur = Accent});
        // An empty std::function tests false, so the default argument means no detail line.
        if (detail)
            pl.texte(QRectF(r.left(), r.bottom() - 38, w, 32), detail(k),
                     {.taille = 19, .couleur = Gris});
    }
}

void MoisPersonnels(Planche& pl) {
    const Person p = PersonneExemple();
    const int ap = AnneePersonnelleReduite(p, AnneeEtudiee);
    pl.texte(
        QRectF(30, 96, 1140, 40),
        u"Année personnelle %1 en %2 : mois personnel = %1 + numéro du mois, réduit"_qs.arg(ap).arg(
            AnneeEtudiee),
        {.taille = 24, .gras = true});
    DouzeMois(
        pl, p, [&](int k) { return QString::number(MoisPersonnel(ap, k)); },
        [&](int k) {
            // The "= sum" part is appended only when ap + k exceeds 9, meaning a reduction still
            // follows; for example ap 7 and month 5 give "7 + 5 = 12".
            return u"%1 + %2"_qs.arg(ap).arg(k) +
                   (ap + k > 9 ? u" = %1"_qs.arg(ap + k) : QString());
        });
}

void JoursPersonnels(Planche& pl) {
    const Person p = PersonneExemple();
    const int ap = AnneePersonnelleReduite(p, AnneeEtudiee);
    const int mois = p.MoisNaissance;
    const int mp = MoisPersonnel(ap, mois);
    pl.texte(
        QRectF(30, 90, 1140, 36),
        u"%1 %2 : mois personnel %3 ; jour personnel = %3 + jour, réduit"_qs.arg(NomsMois[mois])
            .arg(AnneeEtudiee)
            .arg(mp),
        {.taille = 24, .gras = true});
    const QStringList jours{u"lun."_qs, u"mar."_qs, u"mer."_qs, u"jeu."_qs,
                            u"ven."_qs, u"sam."_qs, u"dim."_qs};
    // Monday first: NomJour counts 0 for Sunday.
    const int premier = (NomJour(NumeroJour(1, mois, AnneeEtudiee)).index + 6) % 7;
    // The number of calendar rows is the ceiling of (leading blanks + days) / 7; with 5 blanks and
    // 31 days, (5 + 31 + 6) / 7 = 6.
    const int rangees = (premier + JoursDansMois(mois, AnneeEtudiee) + 6) / 7;
    // Row height is capped at 80 and shrinks so every row ends before y 585; six rows give (585 −
    // 170) / 6 ≈ 69.2.
    const qreal w = 150, x0 = 75, y0 = 170, h = std::min<qreal>(80, (585 - y0) / rangees);
    for (int i = 0; i < 7; ++i)
        pl.texte(QRectF(x0 + i * w, 130, w, 36), jours[i], {.taille = 21, .gras = true});
    const int n = JoursDansMois(mois, AnneeEtudiee);
    for (int j = 1; j <= n; ++j) {
        // Counts cells from the first row's Monday, so the blank cells before the 1st are skipped.
        const int position = premier + j - 1;
        const QRectF r(x0 + (position % 7) * w, y0 + (position / 7) * h, w - 4, h - 4);
        const bool anniversaire = j == p.JourNaissance;
        pl.cadre(r, anniversaire ? Jaune : Qt::white, anniversaire ? Accent : Encre,
                 anniversaire ? 3 : 1.5, 4);
        pl.texte(QRectF(r.left() + 8, r.top() + 2, 50, 30), QString::number(j),
                 {.taille = 18, .couleur = Gris, .alignement = Qt::AlignLeft | Qt::AlignTop});
        // The personal day is drawn to the right of the small date number that sits in the cell's
        // top-left corner.
        pl.texte(r.adjusted(30, 4, 0, 0), QString::number(JourPersonnel(mp, j)),
                 {.taille = 32, .gras = true, .couleur = anniversaire ? Accent : Noir});
    }
}

void EssencesMoisJour(Planche& pl) {
    const Person p = PersonneExemple();
    const int ap = AnneePersonnelleReduite(p, AnneeEtudiee);
    const int mois = p.MoisNaissance, jour = p.JourNaissance;
    const int mp = MoisPersonnel(ap, mois);
    const int jp = JourPersonnel(mp, jour);
    // All three numbers below are for the birthday in the studied year: the month personal value
    // uses the birth month and the day personal value the birth day.
    pl.texte(QRectF(30, 96, 1140, 40),
             u"Le %1 %2 %3, jour anniversaire d'Élodie"_qs.arg(jour)
                 .arg(NomsMois[mois])
                 .arg(AnneeEtudiee),
             {.taille = 26, .gras = true});
    const QList<QPair<QString, int>> nombres{
        {u"année perso."_qs, ap}, {u"mois perso."_qs, mp}, {u"jour perso."_qs, jp}};
    for (int i = 0; i < 3; ++i)
        pl.caseTexte(QRectF(200 + i * 290, 150, 220, 90),
                     nombres[i].first + u"\n"_qs + QString::number(nombres[i].second),
                     {.taille = 26, .gras = true, .couleur = Noir},
                     i == 0 ? Consonne : (i == 1 ? Vert : Voyelle));
    pl.texte(QRectF(40, 290, 420, 64), u"Essence du mois"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    // texteA draws at a point; the reduction is started further right at 640 so it follows the "ap
    // + mp =" text.
    pl.texteA(480, 300, u"%1 + %2 ="_qs.arg(ap).arg(mp), {.taille = 28});
    ReductionDetaillee(pl, 640, 290, EtapesReduction(ap + mp), 30);
    pl.texte(QRectF(40, 420, 420, 64), u"Essence du jour"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    pl.texteA(480, 430, u"%1 + %2 + %3 ="_qs.arg(ap).arg(mp).arg(jp), {.taille = 28});
    // The day essence adds all three personal numbers, and its reduction starts further right
    // because the sum text is longer.
    ReductionDetaillee(pl, 700, 420, EtapesReduction(ap + mp + jp), 30);
    Q_UNUSED(EssenceMensuelle);
}

// ---- Lesson 14: the letters in transit and their essence

// The letters of one name with the number of years each stays in force, from year 1.
struct Passage {
    // The letter from the name that is in force during this passage.
    QChar lettre;
    int debut = 0;  // first year of life
    // Number of years the letter stays, taken from its value.
    int duree = 0;
};
// Walks the name's letters in a loop, wrapping with i % size, each lasting its value in years,
// until the start year passes anneesMax; for example letter values 3 then 5 start at years 1, 4
// and 9. The isEmpty test stops the loop before a modulo by zero.
QList<Passage> Passages(const QString& nom, int anneesMax) {
    QList<Passage> passages;
    const QString lettres = LettresSeules(nom);
    int annee = 1;
    for (qsizetype i = 0; annee <= anneesMax && !lettres.isEmpty(); ++i) {
        const QChar c = lettres[i % lettres.size()];
        // The false flag selects the plain value; EssenceLettresFiche labels the true variant as
        // the rank.
        const int duree = ValeurLettre(c, false);
        passages << Passage{c, annee, duree};
        annee += duree;
    }
    return passages;
}

void BandeTransits(Planche& pl, qreal y, const QString& titre, const QString& nom, int anneesMax,
                   qreal x0, qreal x1, const QColor& fond) {
    pl.texte(QRectF(20, y - 40, 600, 36), titre,
             {.taille = 22, .gras = true, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    // One step of width per year of life.
    const qreal pas = (x1 - x0) / anneesMax;
    for (const Passage& passage : Passages(nom, anneesMax)) {
        // The last passage is clipped to anneesMax; for example debut 43 and duree 5 with 45 years
        // ends at 45, three steps wide.
        const int fin = std::min(passage.debut + passage.duree - 1, anneesMax);
        const QRectF r(x0 + (passage.debut - 1) * pas, y, (fin - passage.debut + 1) * pas, 70);
        pl.cadre(r, fond, Encre, 2, 3);
        // The letter takes the upper part of the box, leaving 22 px free at the bottom for the
        // duration text.
        pl.texte(r.adjusted(0, 0, 0, -22), QString(passage.lettre),
                 {.taille = 28, .gras = true, .couleur = Noir});
        // The duration shows only on boxes at least 60 px wide; with 45 years over 1120 px each
        // year is about 24.9 px, so a 3-year box (≈ 74.7) gets one and a 2-year box (≈ 49.8) does
        // not.
        if (r.width() >= 60)
            pl.texte(QRectF(r.left(), r.bottom() - 26, r.width(), 24),
                     u"%1 an%2"_qs.arg(passage.duree).arg(passage.duree > 1 ? u"s"_qs : u""_qs),
                     {.taille = 18, .couleur = Gris});
    }
}

void TransitsFiche(Planche& pl) {
    const Person p = PersonneExemple();
    const int annees = 45;
    const qreal x0 = 40, x1 = 1160;
    // The titles are fixed strings, while the letters themselves come from p.nom.
    BandeTransits(pl, 150, u"Prénom : ÉLODIE"_qs, p.nom(1), annees, x0, x1, Voyelle);
    BandeTransits(pl, 300, u"Nom : MARCHAND"_qs, p.nom(0), annees, x0, x1, Consonne);
    const qreal pas = (x1 - x0) / annees;
    // Ticks at 1, 5, 10, 15 and so on up to 45: the first step is 4, and every later step is 5.
    for (int n = 1; n <= annees; n += (n == 1 ? 4 : 5)) {
        // Each tick sits in the middle of its year cell, because cell n spans (n − 1) to n steps.
        const qreal x = x0 + (n - 0.5) * pas;
        pl.ligne({x, 384}, {x, 400}, Encre, 2);
        pl.texte(QRectF(x - 30, 402, 60, 28), QString::number(n), {.taille = 19, .gras = true});
    }
    pl.texte(QRectF(30, 436, 1140, 34),
             u"années de vie (l'année 1 va de la naissance au 1er anniversaire)"_qs,
             {.taille = 20, .couleur = Gris});
    pl.texte(
        QRectF(30, 486, 1140, 50),
        u"Chaque lettre reste en transit autant d'années que sa valeur ; les noms avancent côte à côte."_qs,
        {.taille = 22, .gras = true});
}

void LireAnneeDeVie(Planche& pl) {
    const Person p = PersonneExemple();
    // The returned sequence is indexed by year of life minus one, as the lookups below use it.
    const auto transits = TransitsLettres(p);
    const int age = AgeAu(p, 31, 12, AnneeEtudiee);  // after the birthday of the year studied
    QList<QStringList> lignes{
        {u"Année de vie"_qs, u"Période"_qs, u"Âge"_qs, u"Prénom"_qs, u"Nom"_qs}};
    int accent = 0;
    // Five rows, years of life age − 1 to age + 3; these indexes need age ≥ 2 and at least age + 3
    // entries in transits.
    for (int n = age - 1; n <= age + 3; ++n) {
        const QString texte = transits[static_cast<size_t>(n - 1)];
        // With spaces removed, the table reads the first character as the given-name letter and
        // the last as the family-name letter.
        const QString lettres = QString(texte).remove(u' ');
        lignes << QStringList{QString::number(n),
                              u"%1 – %2"_qs.arg(p.AnneeNaissance + n - 1).arg(p.AnneeNaissance + n),
                              u"%1 ans"_qs.arg(n - 1), lettres.left(1), lettres.right(1)};
        // Marks the year of life that begins at the birthday in the studied year; its row index is
        // taken just after appending.
        if (n == age + 1) accent = static_cast<int>(lignes.size()) - 1;
    }
    // The accent is on the year-of-life cell and both letter cells of that row.
    Tableau(
        pl, QRectF(40, 100, 1120, 360), lignes,
        {.enTeteColonne = false, .taille = 26, .accent = {{accent, 0}, {accent, 3}, {accent, 4}}});
    pl.texte(QRectF(40, 475, 1120, 70),
             u"L'année de vie %1 commence à l'anniversaire de %2 : Élodie a %3 ans."_qs.arg(age + 1)
                 .arg(AnneeEtudiee)
                 .arg(age),
             {.taille = 25, .gras = true});
}

void EssenceLettresFiche(Planche& pl) {
    const Person p = PersonneExemple();
    const auto transits = TransitsLettres(p);
    // Same year of life as the accented row in LireAnneeDeVie: the one that begins at the birthday
    // in the studied year.
    const int n = AgeAu(p, 31, 12, AnneeEtudiee) + 1;
    const QString lettres = QString(transits[static_cast<size_t>(n - 1)]).remove(u' ');
    pl.texte(QRectF(30, 100, 1140, 40),
             u"Année de vie %1 (de %2 à %3) : lettres en transit"_qs.arg(n)
                 .arg(AnneeEtudiee)
                 .arg(AnneeEtudiee + 1),
             {.taille = 26, .gras = true});
    // Letter boxes start at x 420 and are 220 apart; the first is coloured as the given-name
    // letter, the rest as family-name letters.
    for (int i = 0; i < lettres.size(); ++i) {
        const QRectF r(420 + i * 220, 160, 120, 110);
        pl.caseTexte(r, QString(lettres[i]), {.taille = 60, .gras = true, .couleur = Noir},
                     i == 0 ? Voyelle : Consonne);
        pl.texte(QRectF(r.left() - 40, r.bottom() + 4, r.width() + 80, 32),
                 u"valeur %1 · rang %2"_qs.arg(ValeurLettre(lettres[i], false))
                     .arg(ValeurLettre(lettres[i], true)),
                 {.taille = 19, .couleur = Gris});
    }
    // The two sums are taken over all remaining letters, with plain values and with ranks.
    const int somme = EssenceLettres(lettres, false);
    const int sommeRangs = EssenceLettres(lettres, true);
    pl.cadre(QRectF(150, 350, 900, 80), Jaune, Accent, 3, 8);
    // The formula text names only the first and last letters' values, while the total printed
    // comes from EssenceLettres over the whole string.
    pl.texte(
        QRectF(150, 350, 900, 80),
        u"Essence des lettres : %1 + %2 = %3, notée %3/%4"_qs.arg(ValeurLettre(lettres[0], false))
            .arg(ValeurLettre(lettres[lettres.size() - 1], false))
            .arg(somme)
            .arg(Reduire(somme, 9)),
        {.taille = 28, .gras = true, .couleur = Accent});
    pl.texte(
        QRectF(40, 455, 1120, 80),
        u"Avec l'option « essences ordinales », on additionne les rangs : %1/%2"_qs.arg(sommeRangs)
            .arg(Reduire(sommeRangs, 9)),
        {.taille = 23, .couleur = Noir});
}

// ---- Lesson 15: the astrological houses

void RoueMaisons(Planche& pl, QPointF centre, qreal rayon, int maisonStressee, bool ages) {
    // House I at the top, then counter-clockwise like a chart; sectors of 30 degrees. The
    // stressed house is drawn last so that its frame is whole.
    QList<int> ordre;
    // Every house except the stressed one goes in first, and the stressed house is appended last
    // so it is painted over its neighbours.
    for (int h = 1; h <= 12; ++h)
        if (h != maisonStressee) ordre << h;
    ordre << maisonStressee;
    for (const int h : ordre) {
        // A stressed house outside 1 to 12 is still appended, but this test skips it, so the wheel
        // then has no highlighted sector.
        if (h < 1 || h > 12) continue;
        // Sector centre angle in degrees: house 1 at 90°, the top, and each next house 30° further
        // counter-clockwise, so house 4 is at 180°, the left.
        const qreal milieu = 90 + (h - 1) * 30;
        QPainterPath secteur;
        secteur.moveTo(centre);
        // Qt angles grow counter-clockwise, so starting at centre − 15 and sweeping +30 gives a
        // sector symmetric about its centre angle.
        secteur.arcTo(QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon),
                      milieu - 15, 30);
        secteur.closeSubpath();
        const bool stresse = h == maisonStressee;
        // The pen and brush are set on the shared painter; the brush is reset right after drawing
        // so later drawing does not inherit the fill.
        pl.peintre().setPen(QPen(stresse ? Accent : Encre, stresse ? 4 : 2));
        pl.peintre().setBrush(stresse ? Jaune : (h % 2 ? Consonne : Qt::white));
        pl.peintre().drawPath(secteur);
        pl.peintre().setBrush(Qt::NoBrush);
        const qreal a = qDegreesToRadians(milieu);
        // y is negated because screen y grows downward; house 1 at 90° gives direction (0, −1),
        // pointing up.
        const QPointF direction(qCos(a), -qSin(a));
        // The numeral is placed at 68% of the radius, inside the sector.
        const QPointF pos = centre + direction * rayon * 0.68;
        pl.texte(QRectF(pos.x() - 40, pos.y() - 20, 80, 40), ChiffreRomain(h),
                 {.taille = 26, .gras = true, .couleur = stresse ? Accent : Noir});
        if (!ages) continue;
        QStringList liste;
        // Ages 0 to 47 cover four full turns of twelve houses, so each sector lists four ages.
        for (int age = 0; age < 48; ++age)
            if (MaisonDeLAge(age) == h) liste << QString::number(age);
        // Outside the circle, on the side the sector faces.
        const QPointF dehors = centre + direction * (rayon + 14);
        const qreal largeur = 170, hauteur = 30;
        QRectF r(dehors.x() - largeur / 2, dehors.y() - hauteur / 2, largeur, hauteur);
        Qt::Alignment alignement = Qt::AlignCenter;
        // A horizontal component beyond ±0.3 anchors the label's near edge at the point and aligns
        // the text away from the circle; for example house 4 at 180° gives (−1, 0), a box ending
        // at the point, right-aligned. Sectors near vertical stay centred.
        if (direction.x() > 0.3) {
            r.moveLeft(dehors.x());
            alignement = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (direction.x() < -0.3) {
            r.moveRight(dehors.x());
            alignement = Qt::AlignRight | Qt::AlignVCenter;
        }
        // The vertical adjustment works the same way: labels above the circle sit with their
        // bottom on the point, and labels below sit with their top on it.
        if (direction.y() < -0.3) r.moveBottom(dehors.y());
        if (direction.y() > 0.3) r.moveTop(dehors.y());
        pl.texte(r, liste.join(u" · "_qs),
                 {.taille = 18,
                  .gras = stresse,
                  .couleur = stresse ? Accent : Encre,
                  .alignement = alignement});
    }
}

void MaisonDeLAgeFiche(Planche& pl) {
    const Person p = PersonneExemple();
    const int age = AgeAu(p, 31, 12, AnneeEtudiee);
    // The house for the age on 31 December, after the birthday of the studied year, is stressed on
    // the wheel with the age lists shown.
    const int maison = MaisonDeLAge(age);
    RoueMaisons(pl, {390, 338}, 200, maison, true);
    pl.texte(
        QRectF(745, 120, 430, 200),
        u"Âge 0 : maison I ; puis chaque année on recule d'une maison : 1 an XII, 2 ans XI…\nÀ 12 ans, retour en I."_qs,
        {.taille = 23, .couleur = Noir, .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    pl.cadre(QRectF(745, 360, 420, 110), Jaune, Accent, 3, 8);
    pl.texte(QRectF(745, 360, 420, 110),
             u"Élodie, %1 ans en %2 :\nmaison %3"_qs.arg(age)
                 .arg(AnneeEtudiee)
                 .arg(ChiffreRomain(maison)),
             {.taille = 26, .gras = true, .couleur = Accent});
}

void MaisonsAnniversaire(Planche& pl) {
    const Person p = PersonneExemple();
    // texteJanvier and texteDecembre are the houses before and after the birthday; the boxes below
    // pair them with the ages on 1 January and 31 December.
    const Maisons m = MaisonsAstrologiques(p, AnneeEtudiee);
    const qreal x0 = 60, x1 = 1140;
    const qreal pas = (x1 - x0) / 12;
    for (int k = 1; k <= 12; ++k)
        pl.texte(QRectF(x0 + (k - 1) * pas, 300, pas, 30), MoisCourts[k],
                 {.taille = 19, .couleur = Gris});
    // The birthday's position uses the month index plus (day − 1) / 31 of a month; for example 15
    // March gives 2 + 14/31 ≈ 2.45 steps from the left.
    const qreal xa =
        x0 + (p.MoisNaissance - 1 + (p.JourNaissance - 1) / 31.0) * pas;  // the birthday
    // The left box runs from 1 January up to the birthday and the right box from the birthday to
    // the end of December.
    pl.caseTexte(QRectF(x0, 200, xa - x0, 90),
                 u"maison %1\n(%2 ans)"_qs.arg(m.texteJanvier).arg(AgeAu(p, 1, 1, AnneeEtudiee)),
                 {.taille = 26, .gras = true, .couleur = Noir}, Consonne);
    pl.caseTexte(QRectF(xa, 200, x1 - xa, 90),
                 u"maison %1\n(%2 ans)"_qs.arg(m.texteDecembre).arg(AgeAu(p, 31, 12, AnneeEtudiee)),
                 {.taille = 26, .gras = true, .couleur = Noir}, Vert);
    pl.ligne({xa, 150}, {xa, 340}, Accent, 4);
    pl.texte(QRectF(xa - 150, 110, 300, 36),
             u"anniversaire %1/%2"_qs.arg(p.JourNaissance).arg(p.MoisNaissance),
             {.taille = 22, .gras = true, .couleur = Accent});
    pl.texte(
        QRectF(30, 380, 1140, 90),
        u"En %1, Élodie passe de la maison %2 (avant son anniversaire) à la maison %3 (après)."_qs
            .arg(AnneeEtudiee)
            .arg(m.texteJanvier)
            .arg(m.texteDecembre),
        {.taille = 25, .gras = true});
    pl.note(u"L'année de naissance n'a que la maison d'après : la maison I."_qs);
}

void MaisonsDesMois(Planche& pl) {
    const Person p = PersonneExemple();
    pl.texte(QRectF(30, 96, 1140, 40),
             u"Maison I le mois de naissance (%1), XII le mois suivant, et ainsi de suite"_qs.arg(
                 NomsMois[p.MoisNaissance]),
             {.taille = 24, .gras = true});
    // No detail function is passed, so each month cell shows only its house numeral.
    DouzeMois(pl, p, [&](int k) { return ChiffreRomain(MaisonDuMois(p, k)); });
}

// ---- Lesson 16: the arcana of the year

void CalculArcane(Planche& pl) {
    const Person p = PersonneExemple();
    const ArcaneAnnee a = CalculerArcane(p, AnneeEtudiee);
    const int prenom = SommeLettres(p.nom(1)), nom = SommeLettres(p.nom(0));
    // The two name sums and the year are added as a long long.
    const long long s = prenom + nom + AnneeEtudiee;
    const QList<QPair<QString, int>> parts{
        {u"prénom ÉLODIE"_qs, prenom}, {u"nom MARCHAND"_qs, nom}, {u"année"_qs, AnneeEtudiee}};
    for (int i = 0; i < 3; ++i) {
        pl.caseTexte(QRectF(120 + i * 260, 130, 200, 80), QString::number(parts[i].second),
                     {.taille = 36, .gras = true, .couleur = Noir},
                     i == 0 ? Voyelle : (i == 1 ? Consonne : Vert));
        pl.texte(QRectF(100 + i * 260, 212, 240, 30), parts[i].first,
                 {.taille = 20, .couleur = Gris});
        if (i < 2) pl.texte(QRectF(320 + i * 260, 130, 60, 80), u"+"_qs, {.taille = 36});
    }
    pl.texte(QRectF(900, 130, 60, 80), u"="_qs, {.taille = 36});
    pl.texte(QRectF(950, 130, 200, 80), QString::number(s), {.taille = 36, .gras = true});
    const QString t = QString::number(s);
    // The century reading uses all digits except the last two, then the reduction steps of the
    // last two; the result shown is a.siecle from CalculerArcane.
    pl.texte(QRectF(40, 290, 1120, 50),
             u"Lecture par siècle : %1 + (%2) = %3"_qs.arg(t.left(t.size() - 2))
                 .arg(EtapesReduction(t.right(2).toLongLong()).join(u" → "_qs))
                 .arg(a.siecle),
             {.taille = 28, .couleur = Noir});
    pl.texte(QRectF(40, 380, 420, 64), u"Réduit jusqu'à 22"_qs,
             {.taille = 26, .gras = true, .alignement = Qt::AlignRight | Qt::AlignVCenter});
    // Draws the reduction of the century value with 22 as the limit, ending at the arcana.
    ReductionDetaillee(pl, 490, 380, EtapesReduction(a.siecle, 22), 30);
    pl.texte(QRectF(40, 480, 1120, 50),
             u"Arcane de l'année %1 pour Élodie : %2"_qs.arg(AnneeEtudiee).arg(a.arcane),
             {.taille = 28, .gras = true, .couleur = Accent});
}

void ReductionA22(Planche& pl) {
    QList<QStringList> lignes{{u"Après la lecture par siècle"_qs}, {u"Arcane"_qs}};
    // Holds (row, column) pairs to highlight.
    QSet<QPair<int, int>> accent;
    // Columns for 20 to 29; column 0 is the header, so value v sits in column v − 19, and only
    // values above 22, the ones that change, are highlighted.
    for (int v = 20; v <= 29; ++v) {
        lignes[0] << QString::number(v);
        lignes[1] << QString::number(Reduire(v, 22));
        if (v > 22) accent.insert({1, v - 19});
    }
    Tableau(pl, QRectF(40, 120, 1120, 170), lignes,
            {.taille = 30, .accent = accent, .largeurPremiereColonne = 340});
    pl.texte(
        QRectF(40, 320, 1120, 90),
        u"Jusqu'à 22, le nombre est gardé tel quel : il y a 22 arcanes.\nAu-delà, on additionne ses chiffres : 23 donne 5, 29 donne 11."_qs,
        {.taille = 25, .couleur = Noir});
    pl.texte(QRectF(40, 440, 1120, 80),
             u"Le nombre cosmique se réduit de la même façon, jusqu'à 22."_qs,
             {.taille = 24, .gras = true});
}

void ArcanesSuccessifs(Planche& pl) {
    const Person p = PersonneExemple();
    QList<QStringList> lignes{{u"Année"_qs}, {u"Siècle réduit"_qs}, {u"Arcane"_qs}};
    int colonne = 0;
    // Ten years, from two before to seven after the studied year; colonne is taken right after
    // appending, so it is the studied year's column.
    for (int annee = AnneeEtudiee - 2; annee <= AnneeEtudiee + 7; ++annee) {
        const ArcaneAnnee a = CalculerArcane(p, annee);
        lignes[0] << QString::number(annee);
        lignes[1] << QString::number(a.siecle);
        lignes[2] << QString::number(a.arcane);
        if (annee == AnneeEtudiee) colonne = static_cast<int>(lignes[0].size()) - 1;
    }
    Tableau(pl, QRectF(40, 110, 1120, 240), lignes,
            {.taille = 26,
             .accent = {{0, colonne}, {1, colonne}, {2, colonne}},
             .largeurPremiereColonne = 220});
    pl.texte(QRectF(40, 380, 1120, 120),
             u"Les arcanes d'Élodie (prénom %1 + nom %2 + l'année)"_qs.arg(SommeLettres(p.nom(1)))
                 .arg(SommeLettres(p.nom(0))),
             {.taille = 25, .gras = true});
}

// ---- Lesson 17: union and association

QList<QStringList> ColonnesPersonnes(const QList<Person>& personnes) {
    // The header row starts with an empty cell; every later row starts with its label, and each
    // person adds one column.
    QList<QStringList> lignes{{u""_qs},
                              {u"Née / né le"_qs},
                              {u"Intime (voyelles)"_qs},
                              {u"Expression"_qs},
                              {u"Réalisation (consonnes)"_qs},
                              {u"Chemin de vie"_qs}};
    for (const Person& p : personnes) {
        const BilanNom b = AnalyseNom(p);
        lignes[0] << p.nom(1) + u" "_qs + p.nom(0);
        lignes[1] << DateNaissance(p);
        lignes[2] << Etapes(b.totalVoyelles);
        lignes[3] << Etapes(b.totalLettres);
        lignes[4] << Etapes(b.totalConsonnes);
        const CheminVie c = CheminDeVie(p);
        // The life path column shows Reduire applied to sommeRetenue with 99 as the limit, then
        // the final number.
        lignes[5] << u"%1 → %2"_qs.arg(Reduire(c.sommeRetenue, 99)).arg(c.nombre);
    }
    return lignes;
}

void DeuxPersonnes(Planche& pl) {
    const QList<QStringList> lignes = ColonnesPersonnes({PersonneExemple(), SecondePersonne()});
    // An empty accent set, so neither person is highlighted.
    Tableau(pl, QRectF(40, 105, 1120, 400), lignes,
            {.taille = 26, .accent = {}, .largeurPremiereColonne = 380});
    pl.note(u"Le même calcul pour chacun, puis les nombres se lisent deux à deux."_qs);
}

void PyramideTexte(Planche& pl, const Person& p, const QRectF& r) {
    const DateReduite d = ReduireDateNaissance(p);
    const std::array<int, 4> re = RealisationsDate(p);
    const AgesDesCycles a = Ages(p);
    // Adding the birth year to the end ages turns them into the calendar years where each
    // realisation changes.
    const int e1 = p.AnneeNaissance + a.finRealisation1;
    const int e2 = p.AnneeNaissance + a.finRealisation2;
    const int e3 = p.AnneeNaissance + a.finRealisation3;
    pl.texte(QRectF(r.left(), r.top(), r.width(), 36), p.nom(1) + u" "_qs + p.nom(0),
             {.taille = 26, .gras = true});
    // Seven text rows: reduced date, first two realisations, their periods, the third realisation
    // and its period, the fourth and the year it starts. The end years are shortened to two
    // zero-padded digits where they follow another year, so 1988 and 2021 read as "1988-21".
    const QStringList lignes{u"%1  -  %2  -  %3"_qs.arg(d.mois).arg(d.jour).arg(d.annee),
                             u"%1            %2"_qs.arg(re[0]).arg(re[1]),
                             u"%1-%2      %3-%4"_qs.arg(p.AnneeNaissance)
                                 .arg(e1 % 100, 2, 10, QChar(u'0'))
                                 .arg(e1)
                                 .arg(e2 % 100, 2, 10, QChar(u'0')),
                             QString::number(re[2]),
                             u"%1-%2"_qs.arg(e2).arg(e3),
                             QString::number(re[3]),
                             u"après %1"_qs.arg(e3)};
    for (int i = 0; i < lignes.size(); ++i) {
        // Rows 1, 3 and 5 hold realisation values and are drawn larger in the accent colour.
        const bool gras = i == 1 || i == 3 || i == 5;
        // Rows are 58 px apart from 48 px below the top; the seventh ends at 48 + 6 × 58 + 52 =
        // 448, within the 460-high area.
        pl.texte(QRectF(r.left(), r.top() + 48 + i * 58, r.width(), 52), lignes[i],
                 {.taille = gras ? 38 : 24, .gras = gras, .couleur = gras ? Accent : Noir});
    }
}

void RealisationsComparees(Planche& pl) {
    pl.cadre(QRectF(40, 92, 540, 470), Voyelle, Encre, 2, 10);
    pl.cadre(QRectF(620, 92, 540, 470), Consonne, Encre, 2, 10);
    // Each pyramid is laid out 8 px below the top of its coloured frame and shares its width.
    PyramideTexte(pl, PersonneExemple(), QRectF(40, 100, 540, 460));
    PyramideTexte(pl, SecondePersonne(), QRectF(620, 100, 540, 460));
}

void AnneesDuCouple(Planche& pl) {
    const Person a = PersonneExemple(), b = SecondePersonne();
    QList<QStringList> lignes{{u"Année"_qs}, {a.nom(1)}, {b.nom(1)}};
    int colonne = 0;
    // Seven years, from two before to four after the studied year; the accent marks the studied
    // column on the two person rows but not on the year row.
    for (int annee = AnneeEtudiee - 2; annee <= AnneeEtudiee + 4; ++annee) {
        lignes[0] << QString::number(annee);
        lignes[1] << QString::number(AnneePersonnelleReduite(a, annee));
        lignes[2] << QString::number(AnneePersonnelleReduite(b, annee));
        if (annee == AnneeEtudiee) colonne = static_cast<int>(lignes[0].size()) - 1;
    }
    Tableau(pl, QRectF(40, 110, 1120, 240), lignes,
            {.taille = 30, .accent = {{1, colonne}, {2, colonne}}, .largeurPremiereColonne = 200});
    pl.texte(
        QRectF(40, 380, 1120, 120),
        u"En %1 : année personnelle %2 pour %3, %4 pour %5.\nChacun avance dans son propre cycle de neuf ans."_qs
            .arg(AnneeEtudiee)
            .arg(AnneePersonnelleReduite(a, AnneeEtudiee))
            .arg(a.nom(1))
            .arg(AnneePersonnelleReduite(b, AnneeEtudiee))
            .arg(b.nom(1)),
        {.taille = 25, .gras = true});
}

}  // namespace

// Pairs each slide title with the function that draws it, in the same order as the lessons 9 to 17
// grouped above.
QList<FicheDessinee> FichesTemps() {
    return {
        {u"Les trois cycles de vie"_qs, TroisCycles},
        {u"Les âges de passage des cycles"_qs, AgesDesCyclesFiche},
        {u"Situer un âge dans les cycles"_qs, SituerAge},
        {u"Calculer les quatre réalisations"_qs, CalculRealisations},
        {u"Les périodes des réalisations"_qs, PeriodesRealisationsFiche},
        {u"Cycles et réalisations sur la ligne de vie"_qs, CyclesEtRealisations},
        {u"La pyramide des défis"_qs, DefisDateFiche},
        {u"Le défi 0"_qs, DefiZero},
        {u"Les défis du nom"_qs, DefisNomFiche},
        {u"Calculer l'année personnelle"_qs, CalculAnneePersonnelle},
        {u"Le cycle de neuf années"_qs, CycleNeufAns},
        {u"Année universelle et essence de l'année"_qs, EssenceAnneeFiche},
        {u"Les mois personnels"_qs, MoisPersonnels},
        {u"Les jours personnels"_qs, JoursPersonnels},
        {u"Les essences du mois et du jour"_qs, EssencesMoisJour},
        {u"Le transit des lettres"_qs, TransitsFiche},
        {u"Les lettres d'une année de vie"_qs, LireAnneeDeVie},
        {u"L'essence des lettres"_qs, EssenceLettresFiche},
        {u"La maison de l'âge"_qs, MaisonDeLAgeFiche},
        {u"Avant et après l'anniversaire"_qs, MaisonsAnniversaire},
        {u"Les maisons des mois"_qs, MaisonsDesMois},
        {u"Calculer l'arcane de l'année"_qs, CalculArcane},
        {u"La réduction à 22"_qs, ReductionA22},
        {u"Les arcanes d'année en année"_qs, ArcanesSuccessifs},
        {u"Deux personnes côte à côte"_qs, DeuxPersonnes},
        {u"Comparer les réalisations"_qs, RealisationsComparees},
        {u"Les années personnelles du couple"_qs, AnneesDuCouple},
    };
}

}  // namespace zel::images
