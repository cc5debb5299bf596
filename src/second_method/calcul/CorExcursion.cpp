/*
 * Builds the hundred-row excursion table from a chart whose date was accepted. ConstruireExcursion
 * turns the seven names into repeating letter sequences with SequenceLettres. It picks the cycle
 * and realisation boundary rows from the two digit texts by the chart's L. It then fills the 18
 * texts of each row and joins them into texteLignes, and copies three columns into ColAP, ColAU
 * and ColTRT for other sheets. RemplacerAnneesPerso later overwrites two columns and must keep the
 * joined texts and copies in step.
 */
#include "second_method/calcul/CorExcursion.h"

#include "core/Lettres.h"
#include "core/Reductions.h"
#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorOutils.h"

namespace zel {
namespace {

// A number read at a place of one of the boundary texts.
int Paire(const char* texte, int position) {
    // Nothing is bounds-checked: position must point at a pair inside one of the boundary texts.
    return (texte[position] - '0') * 10 + (texte[position + 1] - '0');
}

// Raw value padded to two places, a slash, its reduction and the karmic mark of that reduction, or
// a blank when it has none: 23 gives "23/ 5" followed by the mark of 5.
QString TexteCycle(const CorCharte& charte, qint64 x) {
    const qint64 r = fnre(x);
    return QString::number(x).rightJustified(2, u' ') + u'/' + FormeStr(r) +
           charte.kharma(r, u" "_qs);
}

}  // namespace

QString TitreTableExcursion() {
    return u"AGE PU P2 P3 P4 P5 P6 N   TOT  ESS AP   AU  TRT  MAGE ANNEE CYCLE   REA       ARC"_qs;
}

QString SeparateurColonnes() {
    return u"  "_qs;
}

// A letter of value v is written v times, with the digit v each time, and the name is walked again
// until at least 100 entries exist. The current letter is always finished, so a sequence may run
// past 100. A name with no valued letter gives empty strings.
SequenceLettresCor SequenceLettres(const QString& nom) {
    SequenceLettresCor s;
    const QString plie = PlierNom(nom);
    int compteur = 1;
    // A name without any letter would never fill the sequence: the number of walks through
    // the name bounds the work whatever it holds.
    for (int tour = 0; tour < LignesExcursion && compteur <= LignesExcursion; ++tour) {
        for (QChar c : plie) {
            const int v = ValeurCor(c);
            if (v == 0) continue;
            for (int k = 0; k < v; ++k) {
                s.TotalLettres += c;
                s.TotalValeursLettres += QChar(u'0' + v);
                ++compteur;
            }
            if (compteur > LignesExcursion) break;
        }
    }
    return s;
}

// Sums from 2000 up go through ReduireSiecle. Lower sums go through Reduire by 1900, with the
// bands 10..17 moved up by 9 and 30..37 moved down by 9.
QString ValeurMage(qint64 y, qint64 Y) {
    const qint64 v = Reduire(y, 99) + Y;
    qint64 valeur;
    if (v >= 2000) {
        valeur = ReduireSiecle(v);
    } else {
        const qint64 b = Reduire(v, 1900);
        if (b >= 10 && b <= 17) {
            valeur = b + 9;
        } else if (b >= 30 && b <= 37) {
            valeur = b - 9;
        } else {
            valeur = b;
        }
    }
    return QString::number(Reduire(valeur, 99));
}

CorExcursion ConstruireExcursion(const CorCharte& charte) {
    CorExcursion e;
    const qint64 d = charte.d, m = charte.m, y = charte.y;

    // Column order of the table: PU, P1..P5, then N.
    std::array<int, 7> ordre = {NomPU, NomP1, NomP1 + 1, NomP1 + 2, NomP1 + 3, NomP1 + 4, NomN};
    for (size_t k = 0; k < ordre.size(); ++k)
        e.sequences[k] = SequenceLettres(charte.nom(ordre[k]).nom);

    e.L = fnre(m + d + charte.TotalRed2AA);
    // A cycle group is two pairs and a dot (5 characters), and a realisation group is three pairs
    // and a dot (7): L = 3 reads cycles at offsets 10 and 12 and realisations at 14, 16 and 18.
    const int groupe = static_cast<int>(e.L) - 1;
    e.c1 = Paire(TexteCyclesExcursion, groupe * 5);
    e.c2 = Paire(TexteCyclesExcursion, groupe * 5 + 2);
    e.r1 = Paire(TexteRealisationsExcursion, groupe * 7);
    e.r2 = Paire(TexteRealisationsExcursion, groupe * 7 + 2);
    e.r3 = Paire(TexteRealisationsExcursion, groupe * 7 + 4);
    e.realisations[0] = d + m;
    e.realisations[1] = SommeChiffres(d + y);
    // The third realisation adds the first two raw values, not their reductions.
    e.realisations[2] = e.realisations[0] + e.realisations[1];
    e.realisations[3] = SommeChiffres(m + y);

    // The reduced whole-name values of PU and N are added to each row's universal year for the ARC
    // column.
    const qint64 arcNoms =
        fnre(charte.nom(NomPU).totalVoyelles + charte.nom(NomPU).totalConsonnes) +
        fnre(charte.nom(NomN).totalVoyelles + charte.nom(NomN).totalConsonnes);

    e.lignes.reserve(LignesExcursion);
    for (int r = 1; r <= LignesExcursion; ++r) {
        const int a = r - 1;
        const qint64 Y = y + a;
        LigneExcursionCor l;
        l[0] = QString::number(a).rightJustified(2, u'0');
        qint64 tot = 0;
        for (size_t k = 0; k < ordre.size(); ++k) {
            const SequenceLettresCor& s = e.sequences[k];
            // An empty first name shows "-" all down its column. An empty family name, or a name
            // with no valued letter, leaves its cells empty and adds nothing to tot.
            const bool prenomVide = ordre[k] != NomN && charte.nom(ordre[k]).nom.isEmpty();
            if (prenomVide) {
                l[1 + k] = u"-"_qs;
            } else if (a < s.TotalLettres.size()) {
                l[1 + k] = s.TotalLettres.at(a);
                tot += s.TotalValeursLettres.at(a).unicode() - u'0';
            }
        }
        l[8] = u' ' + QString::number(tot).rightJustified(2, u'0');
        l[9] = FormeStr(fnre(tot));
        const qint64 PY = fnre(d + m + Y);
        const QString ap = FormeStr(PY) + charte.kharma(PY);
        l[10] = ap.leftJustified(3, u' ');
        const qint64 au = fnre(Y);
        l[11] = FormeStr(au);
        // The houses run backwards: 1, 12, 11, ... as the years go by.
        l[12] = ChiffreRomain(ModuloPositif(-a, 12) + 1).rightJustified(4, u' ');
        l[13] = ValeurMage(y, Y);
        l[14] = FormeStr(Y);
        // r is the 1-based row and a is the age: rows before c1 take the month, rows before c2
        // take the day, and later rows take TotalRedAA.
        const qint64 xCycle = r < e.c1 ? m : (r < e.c2 ? d : charte.TotalRedAA);
        l[15] = TexteCycle(charte, xCycle);
        const int rea = r < e.r1 ? 0 : (r < e.r2 ? 1 : (r < e.r3 ? 2 : 3));
        l[16] = TexteCycle(charte, e.realisations[static_cast<size_t>(rea)]) + u' ';
        // Only one subtraction is made: au 9 with arcNoms 18 gives 27, shown as 5.
        qint64 arc = au + arcNoms;
        if (arc > 22) arc -= 22;
        l[17] = FormeStr(arc) + u' ';

        e.ColAP << ap;
        e.ColAU << l[11];
        e.ColTRT << l[12];
        e.texteLignes << QStringList(l.begin(), l.end()).join(SeparateurColonnes());
        e.lignes.push_back(std::move(l));
    }
    return e;
}

// Rows past the end of either list keep their old cells. The personal year is padded to 3 in the
// row but stored plain in ColAP, and the row text is rejoined so texteLignes matches the cells.
void RemplacerAnneesPerso(CorExcursion& e, const QStringList& anneesPerso,
                          const QStringList& colAU) {
    for (qsizetype r = 0; r < qsizetype(e.lignes.size()); ++r) {
        LigneExcursionCor& l = e.lignes[size_t(r)];
        if (r < anneesPerso.size()) {
            l[10] = anneesPerso[r].leftJustified(3, u' ');
            if (r < e.ColAP.size()) e.ColAP[r] = anneesPerso[r];
        }
        if (r < colAU.size()) {
            l[11] = colAU[r];
            if (r < e.ColAU.size()) e.ColAU[r] = colAU[r];
        }
        if (r < e.texteLignes.size())
            e.texteLignes[r] = QStringList(l.begin(), l.end()).join(SeparateurColonnes());
    }
}

}  // namespace zel
