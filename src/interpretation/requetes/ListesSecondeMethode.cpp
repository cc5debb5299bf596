/*
 * Builds the request lists of a second-method document. ConstruireListesSecondeMethode takes the
 * natal study and then the forecast study, skipping any that is not ticked, and calls ClesMethode2
 * for each. ClesMethode2 computes the person's name numbers, life path and karmic grid, then
 * appends keys through AjouterCle to list 0 and list 2. Before the second study is built, a
 * separator carrying the paragraph mark is added to the list of the study before it. ClesMethode2
 * rewrites the person's input kind, so the caller's person keeps that change after the build.
 */
#include "interpretation/requetes/ListesSecondeMethode.h"

#include "core/BilanNom.h"
#include "core/NombresNaissance.h"
#include "core/Reductions.h"

namespace zel {
namespace {

// Pads to at least two digits with a leading zero: 7 gives "07", 22 stays "22" and 123 stays
// "123". For a negative number the absolute value is padded and the sign goes in front, so -7
// gives "-07".
QString DeuxChiffres(long long n) {
    if (n < 0) return u'-' + DeuxChiffres(-n);
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

}  // namespace

CorGrilleKarmique ClesMethode2(ListesRequetes& l, const QString& fichier, bool natal,
                               bool prevision, Person& p, const EntreeMethode2& entree) {
    // This is set before the name is analysed, and it stays on the caller's person once the build
    // is done.
    p.TypeSaisie = entree.tousPrenoms ? SaisieTousPrenoms : SaisieSimplifiee;
    const BilanNom b = AnalyseNomComplete(p);
    const int lp = CheminDeVie(p).nombre;
    // The vowel total feeds the "NB INTIM" key, the consonant total feeds "NB REAL" and the total
    // of all letters feeds "NB EXPR".
    const int intM = ReduireMaitre(b.totalVoyelles);
    const int reaM = ReduireMaitre(b.totalConsonnes);
    const int expM = ReduireMaitre(b.totalLettres);
    const CorGrilleKarmique g =
        GrilleKarmique(p.nom(0), p.nom(1), p.JourNaissance, p.MoisNaissance, p.AnneeNaissance);
    const auto ajout = [&](int liste, const QString& cle) { AjouterCle(l, liste, cle, fichier); };

    if (natal) {
        // The natal keys go into list 0 in this fixed order, with "SEP" between sections. A life
        // path of 7, for example, yields "CV07".
        for (const QString& cle :
             {u"NUMERO INTRO"_qs, u"CV INTRO"_qs, u"CV"_qs + DeuxChiffres(lp), u"SEP"_qs,
              u"NB INTIM INTRO"_qs, u"NB INTIM "_qs + DeuxChiffres(intM), u"SEP"_qs,
              u"NB REAL INTRO"_qs, u"NB REAL "_qs + DeuxChiffres(reaM), u"SEP"_qs,
              u"NB EXPR INTRO"_qs, u"NB EXPR "_qs + DeuxChiffres(expM), u"SEP"_qs,
              u"KARMA INTRO"_qs}) {
            ajout(0, cle);
        }
        // Each grid digit from 1 to 9 whose count is zero adds its own key, so a grid lacking 4
        // and 8 adds "KARMA 4" and then "KARMA 8". Only when no digit is missing does "KARMA 0"
        // take their place.
        bool manque = false;
        for (int v = 1; v <= 9; ++v) {
            if (g.GrilleKarmique[static_cast<size_t>(v - 1)] == 0) {
                ajout(0, u"KARMA "_qs + QString::number(v));
                manque = true;
            }
        }
        if (!manque) ajout(0, u"KARMA 0"_qs);
        ajout(0, u"SEP"_qs);
        ajout(0, u"JOUR INTRO"_qs);
        ajout(0, u"JOUR "_qs + DeuxChiffres(p.JourNaissance));
    }
    if (prevision) {
        const int Yp = p.AnneePrevision;
        ajout(2, u"PREV INTRO|B1|"_qs + QString::number(Yp));
        // Life is counted from 1 in the birth year. Someone born in 1980 with a forecast for 2024
        // gets n = 45, which reads entry 44. When n falls outside the personal years, only the
        // "PREV INTRO" title line is added.
        const int n = Yp - p.AnneeNaissance + 1;  // year of life
        if (n >= 1 && n <= g.AnneesPerso.size()) {
            // The first character of the personal year picks the AP key family. t is built from
            // the first four characters of that year's colTRT entry with the spaces removed; it is
            // empty when colTRT is too short.
            const QString c = g.AnneesPerso[n - 1].left(1);
            const QString t =
                n <= entree.colTRT.size() ? entree.colTRT[n - 1].left(4).remove(u' ') : QString();
            ajout(0, u"AP0 INTRO"_qs);
            ajout(2, u"AP"_qs + c + u" INTRO"_qs);
            for (int m = 1; m <= 12; ++m) ajout(2, u"AP"_qs + c + u' ' + DeuxChiffres(m));
            ajout(2, u"SEP"_qs);
            ajout(2, u"TRANSITS INTRO"_qs);
            ajout(2, u"TAP "_qs + c + u' ' + t);
        }
    }
    return g;
}

// Allows any year from the birth year to 99 years after it. Someone born in 1950 may choose any
// year from 1950 through 2049.
bool AnneePrevisionPermise(const Person& personne) {
    const int annee = personne.AnneePrevision;
    const int naissance = personne.AnneeNaissance;
    return annee - naissance < 100 && annee >= naissance;
}

QString MessageAnneePrevision(const Person& personne) {
    const int naissance = personne.AnneeNaissance;
    return u"Introduire une année entre "_qs + QString::number(naissance) + u" & "_qs +
           QString::number(naissance + 99);
}

ListesRequetes ConstruireListesSecondeMethode(const std::array<bool, NombreListes>& etudes,
                                              Person& personne, const EntreeMethode2& entree,
                                              const std::function<bool()>& abandonDemande,
                                              CorGrilleKarmique* grille) {
    ListesRequetes l;
    // A second-method build always uses the long text file and paragraph mark, whatever the
    // short-study preference says.
    PreparerListes(l, SecondeMethode, false);
    l.etatTitre = EtatTitreSecondeMethode(etudes);
    // Only studies 0 and 2 are looked at here. precedente holds the list of the last study built,
    // so when both are ticked, the separator ends list 0.
    int precedente = -1;
    for (const int courante : {TextesPersonnalite, TextesAnnee}) {
        if (!etudes[static_cast<size_t>(courante)]) continue;
        // Cancellation is checked only before a ticked study. After a break, the lists keep what
        // the earlier studies added.
        if (abandonDemande && abandonDemande()) break;
        if (precedente >= 0)
            AjouterCle(l, precedente, u"SEP"_qs + l.marqueParagraphe, l.fichierTextes);
        const CorGrilleKarmique g = ClesMethode2(l, l.fichierTextes, courante == TextesPersonnalite,
                                                 courante == TextesAnnee, personne, entree);
        // Each study overwrites the grid, so the last one built is what the caller gets.
        if (grille) *grille = g;
        precedente = courante;
    }
    // The count is taken once every study is built, so it includes the separators.
    for (const auto& liste : l.listes) l.nombreRequetes += static_cast<int>(liste.size());
    return l;
}

}  // namespace zel
