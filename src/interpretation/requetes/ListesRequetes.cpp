/*
 * Builds the lists of text requests for the studies of a report. Each request is a key string with
 * numbered fields separated by "|", paired with the file of texts it is read from.
 * ConstruireListes prepares the lists, then calls one Cles builder for each selected study; the
 * builder appends keys to that study's list through Ajout, and AjouterCle caps each list at
 * RequetesParListe. The builders share the name numbers from CalculerNombresCles, the paragraph
 * mark set by PreparerListes and the relation tables of RelationAccord, RelationSigne and
 * RelationVie. ValeurRtf escapes values placed inside requests, and RequeteTitre builds the title
 * request.
 */
#include "interpretation/requetes/ListesRequetes.h"

#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "core/BilanNom.h"
#include "core/Calendrier.h"
#include "core/NombresNaissance.h"
#include "core/NombresTemps.h"
#include "core/Reductions.h"
#include "core/Transits.h"
#include "services/Dates.h"
#include "services/Encodage1252.h"

namespace zel {
namespace {

QString Nombre(long long n) {
    return QString::number(n);
}

// At least two digits, a leading zero below 10.
QString DeuxChiffres(long long n) {
    // The sign stays outside the padding: -3 gives "-03", 7 gives "07", and 123 stays "123".
    if (n < 0) return u'-' + DeuxChiffres(-n);
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

// Appends to one list with the file of the build.
struct Ajout {
    ListesRequetes& l;
    int liste;
    // Every key of one builder goes to the same list and names the text file chosen by
    // PreparerListes.
    void operator()(const QString& cle) const { AjouterCle(l, liste, cle, l.fichierTextes); }
};

// The numbers of the name that several studies share, masters kept.
struct NombresCles {
    BilanNom bilan;
    int lp = 0;
    int expM = 0, intM = 0, reaM = 0;
};

// The life path and the masters-kept expression, intimate and realisation numbers, reduced from
// the letter, vowel and consonant totals of one name analysis.
NombresCles CalculerNombresCles(const Person& p) {
    NombresCles n;
    n.bilan = AnalyseNomComplete(p);
    n.lp = CheminDeVie(p).nombre;
    n.expM = ReduireMaitre(n.bilan.totalLettres);
    n.intM = ReduireMaitre(n.bilan.totalVoyelles);
    n.reaM = ReduireMaitre(n.bilan.totalConsonnes);
    return n;
}

// Ages of the cycles, all 0 for a number that is not a life path.
AgesDesCycles Ages(int cheminDeVie) {
    // Lets callers read ages even for a life path that AgesCycles rejects; in that case the ages
    // are those of a default-constructed AgesDesCycles.
    return AgesCycles(cheminDeVie).value_or(AgesDesCycles{});
}

// The day of a date written in a sentence: "1er" for the first of the month, as French
// writes it, the number otherwise.
QString JourEnLettres(int jour) {
    return jour == 1 ? u"1er"_qs : Nombre(jour);
}

// A month named in a sentence: in small letters, as French writes it ("mars").
QString MoisEnLettres(int mois) {
    return NomMois(mois).toLower();
}

// Day, month name and year of a day number: "3 mars 2025".
QString DateEnLettres(int numero) {
    const DateCalculee d = DateDuNumero(numero);
    return JourEnLettres(d.JourCalcule) + u' ' + MoisEnLettres(d.MoisCalcule) + u' ' +
           Nombre(d.AnneeCalculee);
}

// Column (or row) of a number in the relation tables: 1..9, then 11 and 22; 0 for none.
int IndexRelation(int n) {
    // 11 maps to 10 and 22 to 11, so a table's eleven rows and columns read 1 to 9, then 11, then
    // 22. Any other value, 0 and negatives included, gives 0.
    if (n >= 1 && n <= 9) return n;
    if (n == 11) return 10;
    if (n == 22) return 11;
    return 0;
}

// The symbol at row a, column b; a blank for a row or column the table lacks.
QChar Symbole(const std::array<std::string_view, 11>& lignes, int a, int b) {
    const int ligne = IndexRelation(a), colonne = IndexRelation(b);
    if (ligne == 0 || colonne == 0) return u' ';
    const std::string_view texte = lignes[static_cast<size_t>(ligne - 1)];
    // A row shorter than the column asked for reads as a blank, like a row or column the table
    // lacks.
    if (static_cast<size_t>(colonne) > texte.size()) return u' ';
    return QChar::fromLatin1(texte[static_cast<size_t>(colonne - 1)]);
}

const QString Neutre = QStringLiteral("la relation est neutre.");

}  // namespace

QString FichierTextes(int methode, bool etudeCourte) {
    // The second method always reads the same file. The first method picks its file by the length
    // of the study.
    if (methode == SecondeMethode) return QStringLiteral("CorTxtFR.Rtf");
    return etudeCourte ? QStringLiteral("Textes.Rtf") : QStringLiteral("Numero.Rtf");
}

QString MarqueParagraphe(int methode, bool etudeCourte) {
    // Only the first method's short study gets an empty mark, so its keys carry no paragraph mark.
    if (methode != SecondeMethode && etudeCourte) return QString();
    return QStringLiteral("<CR>");
}

bool EtudeCourte(const Preferences& preferences) {
    return preferences.EtudeCourte != 0;
}

// Must run before any builder. It sets the file and the mark that every key uses, then clears the
// lists, the request count, the title state and the messages.
void PreparerListes(ListesRequetes& l, int methode, bool etudeCourte) {
    l.fichierTextes = FichierTextes(methode, etudeCourte);
    l.marqueParagraphe = MarqueParagraphe(methode, etudeCourte);
    ViderTables(l);
    l.nombreRequetes = 0;
    l.etatTitre = TitreAucun;
    l.messages.clear();
}

void ViderTables(ListesRequetes& l) {
    for (auto& liste : l.listes) liste.clear();
}

void AjouterCle(ListesRequetes& l, int liste, const QString& cle, const QString& fichier) {
    if (liste < 0 || liste >= NombreListes) return;
    auto& cible = l.listes[static_cast<size_t>(liste)];
    // A key past RequetesParListe is dropped, and a list index outside 0 to NombreListes - 1 is
    // ignored; neither case leaves a message.
    if (cible.size() < RequetesParListe) cible.append({fichier, cle});
}

// Keys follow the study's reading order: expression, active, hereditary, intimate, realisation,
// missing numbers, initials, planes, first vowels, then the life path and its relations. M, the
// paragraph mark, follows the keys after which a paragraph closes.
void ClesPersonnalite(ListesRequetes& l, const Person& p) {
    const Ajout ajout{l, TextesPersonnalite};
    const QString& M = l.marqueParagraphe;
    const NombresCles n = CalculerNombresCles(p);
    const BilanNom& b = n.bilan;
    // As on the summary page, field 1 (the first names) gives the active number and field 0 (the
    // family name) the hereditary one.
    const int actM = ReduireMaitre(b.totalParChamp(1));
    const int herM = ReduireMaitre(b.totalParChamp(0));
    const int iniM = ReduireMaitre(b.totalInitiales);

    ajout(u"EXP INTRO|03|"_qs + Nombre(n.expM) + u"|04|"_qs + Nombre(b.totalLettres) + u"|01|"_qs +
          Nombre(b.totalParChamp(1)) + u"|02|"_qs + Nombre(b.totalParChamp(0)));
    ajout(u"NB EXP "_qs + DeuxChiffres(n.expM) + M);
    ajout(u"ACT INTRO|03|"_qs + Nombre(n.expM) + u"|01|"_qs + Nombre(actM) + u"|02|"_qs +
          Nombre(herM));
    ajout(u"NB ACT "_qs + DeuxChiffres(actM));
    ajout(u"NB HER "_qs + DeuxChiffres(herM) + M);
    ajout(u"INT INTRO|05|"_qs + Nombre(n.intM) + u"|06|"_qs + Nombre(b.totalVoyelles));
    ajout(u"NB INT "_qs + DeuxChiffres(n.intM) + M);
    ajout(u"REA INTRO|07|"_qs + Nombre(n.reaM) + u"|08|"_qs + Nombre(b.totalConsonnes));
    ajout(u"NB REA "_qs + DeuxChiffres(n.reaM) + M + M);

    QList<int> manquants;
    for (int v = 1; v <= 9; ++v) {
        if (NombreManquant(b, v)) manquants.append(v);
    }
    // The introduction depends on how many numbers are missing: MAN INTRO0 when none is, MAN
    // INTRO1 for one, and MAN INTROX for several. Missing 4 and 7, for example, give "MAN
    // INTROX|09|4, 7".
    if (manquants.isEmpty()) {
        ajout(u"MAN INTRO0"_qs + M);
    } else {
        QStringList textes;
        for (int v : manquants) textes.append(Nombre(v));
        ajout((manquants.size() == 1 ? u"MAN INTRO1"_qs : u"MAN INTROX"_qs) + u"|09|"_qs +
              textes.join(u", "_qs));
    }
    // Each missing number gets its own key, and only the last of them carries the paragraph mark.
    for (qsizetype i = 0; i < manquants.size(); ++i) {
        ajout(u"NB MAN "_qs + DeuxChiffres(manquants[i]) +
              (i == manquants.size() - 1 ? M : QString()));
    }
    ajout(u"AUT INTRO"_qs);
    ajout(u"INI INTRO|10|"_qs + b.initiales + u"|11|"_qs + Nombre(iniM) + M);
    ajout(u"NB INI "_qs + DeuxChiffres(iniM) + M);

    // Letters per plane: mental, physical, emotional, intuitive.
    const auto& plans = b.plans[4];
    // Slot 0 of the plane counts is not read; slots 1 to 4 are the four planes in the order of the
    // comment above.
    ajout(u"PLAN EXP|12|"_qs + Nombre(plans[1]) + u"|13|"_qs + Nombre(plans[2]) + u"|14|"_qs +
          Nombre(plans[3]) + u"|15|"_qs + Nombre(plans[4]) + M);
    // Every plane tied with the largest count gets its key, so two planes sharing the maximum both
    // appear.
    const int plusGrand = *std::max_element(plans.begin() + 1, plans.begin() + 5);
    static const std::array<QString, 4> clesPlans = {u"PLAN CER"_qs, u"PLAN PHY"_qs, u"PLAN EMO"_qs,
                                                     u"PLAN INT"_qs};
    for (size_t i = 0; i < clesPlans.size(); ++i) {
        if (plans[i + 1] == plusGrand) ajout(clesPlans[i] + M);
    }

    const QString& voyellePrenom = b.premiereVoyellePrenom.lettre;
    const QString& voyelleNom = b.premiereVoyelleNom.lettre;
    ajout(u"VOY INTRO|16|"_qs + voyellePrenom + u"|17|"_qs + voyelleNom);
    ajout(u"NB VOY "_qs + voyellePrenom);
    // The family name's first vowel gets its own key only when it differs from the first name's,
    // so the same text is not requested twice.
    if (voyellePrenom != voyelleNom) ajout(u"NB VOY "_qs + voyelleNom);

    // The mark comes first here because the vowel keys before it carry none, so the life path
    // starts a new paragraph.
    ajout(M + u"VIE INTRO|18|"_qs + Nombre(n.lp));
    ajout(u"NB VIE "_qs + DeuxChiffres(n.lp) + M);
    ajout(u"VIE / EXP|18|"_qs + Nombre(n.lp) + u"|03|"_qs + Nombre(n.expM) + u"|19|"_qs +
          RelationAccord(n.lp, n.expM));
    ajout(u"VIE / INT|18|"_qs + Nombre(n.lp) + u"|05|"_qs + Nombre(n.intM) + u"|20|"_qs +
          RelationAccord(n.lp, n.intM));
    ajout(u"VIE / REA|18|"_qs + Nombre(n.lp) + u"|07|"_qs + Nombre(n.reaM) + u"|21|"_qs +
          RelationAccord(n.lp, n.reaM));
    // CV=MANQ is added when the life path is itself one of the numbers missing from the name.
    if (NombreManquant(b, n.lp)) ajout(u"CV=MANQ"_qs + M);
}

// Keys of the cyclic study: the three cycles of life and the four realisations, each with its ages
// and notes, then the challenges and the cosmic number. estPerso tells whether a value equals one
// of the expression, intimate or realisation numbers.
void ClesCycliques(ListesRequetes& l, const Person& p) {
    const Ajout ajout{l, TextesCycliques};
    const QString& M = l.marqueParagraphe;
    const NombresCles n = CalculerNombresCles(p);
    const int D = p.JourNaissance, Mo = p.MoisNaissance, Y = p.AnneeNaissance;
    const auto [mR, dR, yR] = CyclesDeVie(p);
    const AgesDesCycles a = Ages(n.lp);
    const int cosmique = NombreCosmique(n.bilan, n.lp);
    const auto estPerso = [&](int v) { return v == n.expM || v == n.intM || v == n.reaM; };

    // Raw value l(i) and value v(i) of the three cycles of life and the four realisations.
    std::array<int, 8> brut{}, valeur{};
    // Slot 0 is unused so that slots 1 to 3 line up with cycles C1 to C3 and slots 4 to 7 with
    // realisations C1 to C4. The first realisation is month plus day, reduced.
    brut[1] = mR;
    brut[2] = dR;
    brut[3] = yR;
    brut[4] = Reduire(Mo + D, 9);
    for (int i = 1; i <= 4; ++i) valeur[i] = brut[i];
    // Realisations 2 to 4 keep a master in brut and the single digit in valeur. Realisation 3 adds
    // the first two values: valeur[4] 5 and valeur[5] 6, for example, give brut 11 and valeur 2.
    brut[5] = ReduireMaitre(D + Y);
    valeur[5] = Reduire(brut[5], 9);
    brut[6] = ReduireMaitre(valeur[4] + valeur[5]);
    valeur[6] = Reduire(brut[6], 9);
    brut[7] = ReduireMaitre(Mo + Y);
    valeur[7] = Reduire(brut[7], 9);

    // Each boundary field pairs an end age with its calendar year, the birth year plus that age. A
    // middle cycle or realisation receives the boundaries on both sides of it.
    const QString f1 = u"|25|"_qs + Nombre(a.finCycle1) + u"|26|"_qs + Nombre(Y + a.finCycle1);
    const QString f2 = u"|27|"_qs + Nombre(a.finCycle2) + u"|28|"_qs + Nombre(Y + a.finCycle2);
    const QString r1 =
        u"|33|"_qs + Nombre(a.finRealisation1) + u"|34|"_qs + Nombre(Y + a.finRealisation1);
    const QString r2 =
        u"|35|"_qs + Nombre(a.finRealisation2) + u"|36|"_qs + Nombre(Y + a.finRealisation2);
    const QString r3 =
        u"|37|"_qs + Nombre(a.finRealisation3) + u"|38|"_qs + Nombre(Y + a.finRealisation3);
    const std::array<QString, 8> principales = {
        QString(),
        u"CYC VIE C1|22|"_qs + Nombre(valeur[1]) + f1,
        u"CYC VIE C2|23|"_qs + Nombre(valeur[2]) + f1 + f2,
        u"CYC VIE C3|24|"_qs + Nombre(valeur[3]) + f2,
        u"REA C1|29|"_qs + Nombre(valeur[4]) + r1,
        u"REA C2|30|"_qs + Nombre(valeur[5]) + r1 + r2,
        u"REA C3|31|"_qs + Nombre(valeur[6]) + r2 + r3,
        u"REA C4|32|"_qs + Nombre(valeur[7]) + r3,
    };
    // For each period: its main key, its value text, the master notes (11 from realisation 2 on,
    // 22 from realisation 3 on), its accord with the life path, and flags when the value is
    // missing from the name or equals a personal number.
    for (int i = 1; i <= 7; ++i) {
        const int v = valeur[static_cast<size_t>(i)], brute = brut[static_cast<size_t>(i)];
        ajout(principales[static_cast<size_t>(i)]);
        ajout((i <= 3 ? u"CYC VIE "_qs : u"CYC REA "_qs) + DeuxChiffres(v) + M);
        if (i >= 5 && brute == 11) ajout(u"CYC REA 11"_qs + M);
        if (i >= 6 && brute == 22) ajout(u"CYC REA 22"_qs + M);
        // ACC pairs the period's value with the life path in two digits each: value 3 with life
        // path 11 gives "ACC 03-11".
        ajout(u"ACC "_qs + DeuxChiffres(v) + u'-' + DeuxChiffres(n.lp) + M);
        if (NombreManquant(n.bilan, v)) ajout(u"CY=MANQ"_qs + M);
        if (estPerso(v)) ajout(u"CY=PERSO"_qs + M);
    }

    const auto [c1, c2, c3] = DefisDate(p);
    ajout(u"DEFI INTRO"_qs + M);
    // A minor challenge of 0 has no number text, and DEFI X1 or DEFI X2 takes its place. The major
    // challenge is always written, and it also gets notes when it is missing from the name or
    // equals a personal number.
    if (c1 != 0) {
        ajout(u"DEFI N1|39|"_qs + Nombre(c1) + M);
        ajout(u"DEFI "_qs + DeuxChiffres(c1) + M);
    } else {
        ajout(u"DEFI X1"_qs + M);
    }
    if (c2 != 0) {
        ajout(u"DEFI N2|40|"_qs + Nombre(c2) + M);
        ajout(u"DEFI "_qs + DeuxChiffres(c2) + M);
    } else {
        ajout(u"DEFI X2"_qs + M);
    }
    ajout(u"DEFI N3|41|"_qs + Nombre(c3) + M);
    ajout(u"DEFI "_qs + DeuxChiffres(c3) + M);
    if (NombreManquant(n.bilan, c3)) ajout(u"DEFI MANQ|41|"_qs + Nombre(c3) + M);
    if (estPerso(c3)) ajout(u"DEFI CLEF|41|"_qs + Nombre(c3) + M);
    ajout(u"UNI INTRO|42|"_qs + Nombre(cosmique));
    ajout(u"UNI "_qs + DeuxChiffres(cosmique) + M);
}

// Keys of the year study. Yp - Y + 1 is the year of life of the forecast year; past the transit
// table, only a message is left and no key. With a table of N years, a birth in 1980 accepts
// forecast years up to 1980 + N - 1.
void ClesAnnee(ListesRequetes& l, const Person& p) {
    const int Y = p.AnneeNaissance, Mo = p.MoisNaissance, Yp = p.AnneePrevision;
    if (Yp - Y + 1 > AnneesDeTransit) {
        l.messages.append(
            u"L'année d'Etude est trop éloignée de l'Année de naissance\r Modifiez l'année d'Etude"_qs);
        return;
    }
    const Ajout ajout{l, TextesAnnee};
    const QString& M = l.marqueParagraphe;
    // Before the birth there is no personal year, no house and no letter in transit: the
    // study says so in one sentence instead of commenting numbers that do not exist yet.
    if (Yp < Y) {
        ajout(u"AP AVANT|44|"_qs + Nombre(Yp) + M);
        return;
    }
    // c3 is the major challenge, read from the third slot of DefisDate.
    const NombresCles n = CalculerNombresCles(p);
    const int c3 = DefisDate(p)[2];
    const int ap = AnneePersonnelleReduite(p, Yp);

    // The letters in transit are always read one letter a year, as for the simplified kind.
    Person simplifiee = p;
    simplifiee.TypeSaisie = SaisieSimplifiee;
    const auto transits = TransitsLettres(simplifiee);
    // Year of life n (1 from the birth to the first birthday); nothing before the birth.
    const auto T = [&](int annee) {
        return annee >= 1 && annee <= AnneesDeTransit ? transits[static_cast<size_t>(annee - 1)]
                                                      : QString();
    };
    const Maisons maisons = MaisonsAstrologiques(p, Yp);
    // a1 is the anniversary cycle of the year before the forecast year and a2 that of the forecast
    // year. a1 is -1 in the year of birth, which has no year before its birthday.
    const int a1 = Yp == Y ? -1 : Reduire(CycleAnniversaire(Y, Yp - 1), 9);
    const int a2 = Reduire(CycleAnniversaire(Y, Yp), 9);
    // mm is the birth month over the forecast year: born in March, with a 2025 forecast, it gives
    // "3/2025".
    const QString mm = Nombre(Mo) + u'/' + Nombre(Yp);

    ajout(u"AP INTRO|43|"_qs + Nombre(ap) + u"|44|"_qs + Nombre(Yp));
    ajout(u"NB AP "_qs + DeuxChiffres(ap) + M);
    if (NombreManquant(n.bilan, ap)) ajout(u"AP MANQ|43|"_qs + Nombre(ap) + M);
    // AP VIE and AP DEFI flag a personal year equal to the life path or to the major challenge.
    if (ap == n.lp) ajout(u"AP VIE"_qs + M);
    if (ap == c3) ajout(u"AP DEFI"_qs + M);

    // One anniversary year: its house, its cycle and its letter in transit.
    const auto anniversaire = [&](const QString& rang, const QString& codeMaison,
                                  const QString& texteMaison, int maison, const QString& codeCycle,
                                  int cycle, const QString& codeLettre, const QString& lettres) {
        ajout(u"SEC12 INT"_qs + rang + u"|45|"_qs + mm + codeMaison + texteMaison + M);
        ajout(u"NB SEC "_qs + DeuxChiffres(maison) + M);
        ajout(u"CYC9 INT"_qs + rang + u"|45|"_qs + mm + codeCycle + Nombre(cycle) + M);
        ajout(u"NB CYC "_qs + DeuxChiffres(cycle) + M);
        ajout(u"LET INT"_qs + rang + u"|45|"_qs + mm + codeLettre + lettres + M);
        // Only the letters A to Z get a passage key; any other character in the transit string is
        // skipped.
        for (QChar c : lettres) {
            if (c >= u'A' && c <= u'Z') ajout(u"LET PAS "_qs + QString(c) + M);
        }
    };
    // Before the birth there is no house before the birthday, so no year before it either.
    if (a1 > 0 && maisons.maisonJanvier) {
        ajout(u"AV ANNIV"_qs + M);
        // The year before the birthday reads transit year Yp - Y and the year from it on reads Yp
        // - Y + 1; outside 1 to AnneesDeTransit, T gives an empty string.
        anniversaire(u"1"_qs, u"|46|"_qs, maisons.texteJanvier, *maisons.maisonJanvier, u"|48|"_qs,
                     a1, u"|50|"_qs, T(Yp - Y));
    }
    ajout(u"AP ANNIV"_qs + M);
    anniversaire(u"2"_qs, u"|47|"_qs, maisons.texteDecembre, maisons.maisonDecembre, u"|49|"_qs, a2,
                 u"|51|"_qs, T(Yp - Y + 1));
}

namespace {

// The house of the person's year in which a date of the forecast year falls: the one before
// the birthday until it, the one after from it on. Nothing before the birth.
void AjouterMaison(const Ajout& ajout, const QString& M, const QString& cle, const Person& p,
                   int jour, int mois) {
    const int Yp = p.AnneePrevision;
    if (Yp < p.AnneeNaissance) return;
    const Maisons maisons = MaisonsAstrologiques(p, Yp);
    // A month alone (jour 0) counts as before the birthday only if it precedes the birth month, so
    // the birthday's own month takes the house after it. With a day, the birth month stays before
    // until the birth day.
    const bool avant =
        mois < p.MoisNaissance || (jour > 0 && mois == p.MoisNaissance && jour < p.JourNaissance);
    // With no January house, a date before the birthday leaves no key at all.
    if (avant && !maisons.maisonJanvier) return;
    const int maison = avant ? *maisons.maisonJanvier : maisons.maisonDecembre;
    const QString texte = avant ? maisons.texteJanvier : maisons.texteDecembre;
    ajout(cle + u"|46|"_qs + texte.trimmed() + M);
    ajout(u"NB SEC "_qs + DeuxChiffres(maison) + M);
}

}  // namespace

// Keys of the month study: the personal month comes from the reduced personal year and the
// forecast month, and its essence from both of them.
void ClesMois(ListesRequetes& l, const Person& p) {
    const Ajout ajout{l, TextesMois};
    const QString& M = l.marqueParagraphe;
    const int Mp = p.MoisPrevision, Yp = p.AnneePrevision;
    const int ap = AnneePersonnelleReduite(p, Yp);
    const int pm = MoisPersonnel(ap, Mp);
    const int es = EssenceMensuelle(ap, pm);
    ajout(u"MP INTRO|52|"_qs + MoisEnLettres(Mp) + u' ' + Nombre(Yp) + u"|53|"_qs + Nombre(pm) + M);
    ajout(u"MP "_qs + DeuxChiffres(pm) + M);
    ajout(u"MP ES INT|53|"_qs + Nombre(pm) + u"|54|"_qs + Nombre(es) + M);
    ajout(u"ES "_qs + DeuxChiffres(es) + M);
    // The month within the person's year: the house it falls in (the birthday's month opens
    // the house after it).
    AjouterMaison(ajout, M, u"MP MAISON"_qs, p, 0, Mp);
}

// Keys of the day study, built the same way as the month's one level further down: the personal
// day comes from the personal month and the forecast day.
void ClesJour(ListesRequetes& l, const Person& p) {
    const Ajout ajout{l, TextesJour};
    const QString& M = l.marqueParagraphe;
    const int Dp = p.JourPrevision, Mp = p.MoisPrevision, Yp = p.AnneePrevision;
    const int ap = AnneePersonnelleReduite(p, Yp);
    const int pm = MoisPersonnel(ap, Mp);
    const int pd = JourPersonnel(pm, Dp);
    const int es = EssenceJournaliere(ap, pm, pd);
    ajout(u"JP INTRO|55|"_qs + JourEnLettres(Dp) + u' ' + MoisEnLettres(Mp) + u' ' + Nombre(Yp) +
          u"|56|"_qs + Nombre(pd) + M);
    ajout(u"JP "_qs + DeuxChiffres(pd) + M);
    ajout(u"JP ES INT|56|"_qs + Nombre(pd) + u"|57|"_qs + Nombre(es) + M);
    ajout(u"ES "_qs + DeuxChiffres(es) + M);
    AjouterMaison(ajout, M, u"JP MAISON"_qs, p, Dp, Mp);
}

// Keys of the compatibility study of p1 with p2, dated by p1's forecast date. nS is that date's
// day number, used to find the realisation period that holds it.
void ClesEntente(ListesRequetes& l, const Person& p1, const Person& p2) {
    const Ajout ajout{l, TextesEntente};
    const QString& M = l.marqueParagraphe;
    const int Dp = p1.JourPrevision, Mp = p1.MoisPrevision, Yp = p1.AnneePrevision;
    const int nS = NumeroJour(Dp, Mp, Yp);
    // A sentinel larger than every real bound: the sort leaves it last, and it closes the final
    // period.
    constexpr int FinDeLaVie = 9999999;

    const NombresCles n1 = CalculerNombresCles(p1), n2 = CalculerNombresCles(p2);
    const int rv1 = RealisationEnCours(Dp, Mp, Yp, p1, n1.lp);
    const int rv2 = RealisationEnCours(Dp, Mp, Yp, p2, n2.lp);
    const int ap1 = AnneePersonnelleReduite(p1, Yp), ap2 = AnneePersonnelleReduite(p2, Yp);

    // The realisations of both persons cut life into periods; the one holding the forecast
    // date is named in the request of the realisations.
    const auto anniversaire = [](const Person& p, int age) {
        return NumeroJour(p.JourNaissance, p.MoisNaissance, p.AnneeNaissance + age);
    };
    const AgesDesCycles a1 = Ages(n1.lp), a2 = Ages(n2.lp);
    // Eight bounds: p2's birth, the three realisation changes of each person, and the sentinel.
    // When nS comes before the smallest bound, debut and fin stay empty.
    std::array<int, 8> bornes = {
        NumeroJour(p2.JourNaissance, p2.MoisNaissance, p2.AnneeNaissance),
        anniversaire(p2, a2.finRealisation1),
        anniversaire(p2, a2.finRealisation2),
        anniversaire(p2, a2.finRealisation3),
        anniversaire(p1, a1.finRealisation1),
        anniversaire(p1, a1.finRealisation2),
        anniversaire(p1, a1.finRealisation3),
        FinDeLaVie,
    };
    std::sort(bornes.begin(), bornes.end());
    QString debut, fin;
    if (bornes[0] <= nS && nS < FinDeLaVie) {
        // A period starts on its first day: on the day a realisation changes, the new one is
        // in force (see RealisationEnCours), so the period named must be the one it opens.
        size_t k = 0;
        // k ends on the last bound at or before nS, so a date equal to a bound opens that bound's
        // period; with bounds on days 100 and 200, nS 200 picks 200. nS < FinDeLaVie keeps k below
        // the sentinel's slot, so bornes[k + 1] exists.
        for (size_t i = 0; i < bornes.size(); ++i) {
            if (bornes[i] <= nS) k = i;
        }
        debut = DateEnLettres(bornes[k]);
        fin = bornes[k + 1] == FinDeLaVie ? u"(fin de la vie)"_qs : DateEnLettres(bornes[k + 1]);
    }
    // Each person is named by the usual first name; a person entered without one is named by
    // the family name rather than by nothing, which would leave "()" and dangling words.
    const auto appel = [](const Person& p) {
        const QString prenom = p.nom(1).trimmed();
        // The name goes through ValeurRtf because it is placed inside a request.
        return ValeurRtf(prenom.isEmpty() ? p.nom(0).trimmed() : prenom);
    };
    const QString prenom1 = appel(p1), prenom2 = appel(p2);

    struct Ligne {
        QString code;
        int x, y;
        QString pieces;
        QString relation;
    };
    // The intimate row uses RelationAccord; the expression and realisation rows use RelationSigne;
    // the life path, current realisation and personal year rows use RelationVie.
    const std::array<Ligne, 6> lignes = {{
        {u"INT"_qs, n1.intM, n2.intM, u"|05|"_qs + Nombre(n1.intM) + u"|59|"_qs + Nombre(n2.intM),
         RelationAccord(n1.intM, n2.intM)},
        {u"EXP"_qs, n1.expM, n2.expM, u"|03|"_qs + Nombre(n1.expM) + u"|58|"_qs + Nombre(n2.expM),
         RelationSigne(n1.expM, n2.expM)},
        {u"REA"_qs, n1.reaM, n2.reaM, u"|07|"_qs + Nombre(n1.reaM) + u"|60|"_qs + Nombre(n2.reaM),
         RelationSigne(n1.reaM, n2.reaM)},
        {u"VIE"_qs, n1.lp, n2.lp, u"|18|"_qs + Nombre(n1.lp) + u"|63|"_qs + Nombre(n2.lp),
         RelationVie(n1.lp, n2.lp)},
        {u"RV."_qs, rv1, rv2,
         u"|67|"_qs + debut + u"|65|"_qs + Nombre(rv1) + u"|68|"_qs + fin + u"|66|"_qs +
             Nombre(rv2),
         RelationVie(rv1, rv2)},
        {u"AP."_qs, ap1, ap2,
         u"|44|"_qs + Nombre(Yp) + u"|43|"_qs + Nombre(ap1) + u"|64|"_qs + Nombre(ap2),
         RelationVie(ap1, ap2)},
    }};
    for (const Ligne& ligne : lignes) {
        // A negative number, such as the -1 RealisationEnCours gives for undated or not-yet-born
        // persons, drops the row.
        if (ligne.x < 0 || ligne.y < 0) continue;
        QString signe = u" 000"_qs, relation;
        // A relation starting with + or - becomes the sign field alone. Any sentence, the neutral
        // one or an empty one included, gets " 000" as its sign and is passed after |69|.
        if (ligne.relation.startsWith(u'+')) {
            signe = u" +++"_qs;
        } else if (ligne.relation.startsWith(u'-')) {
            signe = u" ---"_qs;
        } else {
            relation = u"|69|"_qs + ligne.relation;
        }
        ajout(u"ENT "_qs + ligne.code + signe + ligne.pieces + relation + u"|61|"_qs + prenom1 +
              u"|62|"_qs + prenom2 + M);
    }
}

// Returns the reduced value of the realisation in force on the date. It returns -1 when the life
// path has no ages, when the date is before the birth, or when the age passes 9999. In each
// boundary year the change happens on the birthday: with finRealisation1 27, age 27 before the
// birthday is still realisation 1, and from the birthday on it is realisation 2.
int RealisationEnCours(int jour, int mois, int annee, const Person& p, int cheminDeVie) {
    const auto ages = AgesCycles(cheminDeVie);
    if (!ages) return -1;
    const int D = p.JourNaissance, Mo = p.MoisNaissance, Y = p.AnneeNaissance;
    // A date earlier in the year of birth is before the birth as well.
    if (std::make_tuple(annee, mois, jour) < std::make_tuple(Y, Mo, D)) return -1;
    const long long age = static_cast<long long>(annee) - Y;
    const bool atteint = mois > Mo || (mois == Mo && jour >= D);
    const long long r1 = ages->finRealisation1, r2 = ages->finRealisation2,
                    r3 = ages->finRealisation3;
    int k = 0;
    if (age < r1)
        k = 1;
    else if (age == r1)
        k = atteint ? 2 : 1;
    else if (age < r2)
        k = 2;
    else if (age == r2)
        k = atteint ? 3 : 2;
    else if (age < r3)
        k = 3;
    else if (age == r3)
        k = atteint ? 4 : 3;
    else if (age <= 9999)
        k = 4;
    else
        return -1;
    return Reduire(RealisationsDate(p)[static_cast<size_t>(k - 1)], 9);
}

// Reads an 11 by 11 table through IndexRelation. A 0 on either side gives an empty string, and a
// blank or any other symbol gives the neutral sentence.
QString RelationAccord(int a, int b) {
    if (a == 0 || b == 0) return QString();
    static constexpr std::array<std::string_view, 11> lignes = {
        "+ + + + ++ ", " +++-+ +  +", "+++ +++ ++ ", " + + +++--+", "+-+ +-+ +  ", " +++-+  +++",
        "+ +++ +   +", " + +   + ++", "+ +-++  +  ", "+ +- + + ++", " + + +++ ++"};
    const QChar s = Symbole(lignes, a, b);
    if (s == u'+') return u"il y a accord."_qs;
    if (s == u'-') return u"il y a désaccord."_qs;
    return Neutre;
}

// Same layout as RelationAccord with another table, but it returns the sign itself rather than a
// sentence.
QString RelationSigne(int a, int b) {
    if (a == 0 || b == 0) return QString();
    static constexpr std::array<std::string_view, 11> lignes = {
        "- + + + ++ ", " -++-+ +  +", "+++ +++ ++ ", " + - +++--+", "+-+ +-+ +  ", " +++--  +++",
        "+ +++ +   +", " + +   - ++", "+ +-++  -  ", "+ +- + + -+", " + + +++ +-"};
    const QChar s = Symbole(lignes, a, b);
    if (s == u'+' || s == u'-') return QString(s);
    return Neutre;
}

QString RelationVie(int a, int b) {
    // Both numbers are reduced to one digit first, so the masters share rows 1 to 9. Each symbol
    // of the table becomes a sign, one of three mixed sentences, or the neutral sentence.
    const int aR = Reduire(a, 9), bR = Reduire(b, 9);
    // A negative number is no number at all: no relation, as for 0.
    if (aR < 1 || bR < 1) return QString();
    static constexpr std::array<std::string_view, 9> lignes = {
        "--+-+-+++", "--+1-21+-", "++--++NN+", "-1---++--", "+-+-+-+++",
        "+2++--N1+", "-1N++NN--", "-+N--1--3", "+-+++++3-"};
    switch (lignes[static_cast<size_t>(aR - 1)][static_cast<size_t>(bR - 1)]) {
        case '+':
            return u"+"_qs;
        case '-':
            return u"-"_qs;
        case '1':
            return u"il y a accord sur le plan matériel et désaccord au niveau des relations humaines."_qs;
        case '2':
            return u"il y a accord au niveau des relations humaines et désaccord sur le plan matériel."_qs;
        case '3':
            return u"il y a accord et désaccord."_qs;
        default:
            return Neutre;
    }
}

// Maps a study to the title state its report opens with; any unknown index gives TitreAucun.
int EtatTitreEtude(int etude) {
    switch (etude) {
        case TextesPersonnalite:
        case TextesCycliques:
            return TitreNatal;
        case TextesAnnee:
        case TextesMois:
        case TextesJour:
            return TitrePrevision;
        case TextesEntente:
            return TitreComparaison;
        default:
            return TitreAucun;
    }
}

// Two studies are compatible only when both map to the same title state, and that state is not
// TitreAucun.
bool EtudesCompatibles(int etude1, int etude2) {
    const int etat = EtatTitreEtude(etude1);
    return etat != TitreAucun && etat == EtatTitreEtude(etude2);
}

// Only selections 0 and 2 decide this title; both selected give TitreNatalPrevision.
int EtatTitreSecondeMethode(const std::array<bool, NombreListes>& etudes) {
    int etat = TitreAucun;
    if (etudes[0]) etat = TitreNatal;
    if (etudes[2]) etat = etat == TitreNatal ? TitreNatalPrevision : TitrePrevision;
    return etat;
}

QString CleTitre(int etat) {
    switch (etat) {
        case TitreNatal:
            return u"NATAL"_qs;
        case TitrePrevision:
            return u"PREVISION"_qs;
        case TitreComparaison:
            return u"COMPAR"_qs;
        case TitreNatalPrevision:
            return u"NATALPREV"_qs;
        default:
            return QString();
    }
}

QString ValeurRtf(const QString& valeur) {
    QString r;
    r.reserve(valeur.size());
    for (const QChar c : valeur) {
        switch (c.unicode()) {
            case u'\\':
            case u'{':
            case u'}':
                r += u'\\';
                r += c;
                break;
            case u'|':
                r += u"\\'7c"_qs;
                break;
            case u'<':
                r += u"\\'3c"_qs;
                break;
            default:
                if (RepresentableEnWindows1252(c)) {
                    r += c;
                } else {
                    // RTF's Unicode escape, a signed 16-bit number, and "?" for readers
                    // that do not know it.
                    r += u"\\u"_qs + QString::number(static_cast<qint16>(c.unicode())) + u'?';
                }
        }
    }
    return r;
}

// The fields, in order: LE, today's date in long French format; AA, the entry kind, empty unless
// simplified or company; T1, the first person's name; T2, the second person's name, only for a
// comparison; NE, the birth line, except for a comparison; JJ, the forecast date, for forecast
// titles only; then DX.
QString RequeteTitre(int etat, const Person& p0, const Person& p1, QDate aujourdhui) {
    const QLocale francais(QLocale::French, QLocale::France);
    QString genre;
    if (p0.TypeSaisie == SaisieSimplifiee) genre = u"Saisie simplifiée"_qs;
    if (p0.TypeSaisie == SaisieMorale) genre = u"Société"_qs;
    QString requete = CleTitre(etat) + u"|LE|le "_qs +
                      francais.toString(aujourdhui, QLocale::LongFormat) + u"|AA|"_qs + genre +
                      u"|T1|"_qs + ValeurRtf(NomPersonne(0, p0)) + u"|T2|"_qs;
    if (etat == TitreComparaison) requete += ValeurRtf(NomPersonne(0, p1));
    requete += u"|NE|"_qs;
    if (etat != TitreComparaison) {
        requete += u"né(e) le "_qs + JourEnLettres(p0.JourNaissance) + u' ' +
                   MoisEnLettres(p0.MoisNaissance) + u' ' + Nombre(p0.AnneeNaissance);
    }
    requete += u"|JJ|"_qs;
    if (etat == TitrePrevision || etat == TitreNatalPrevision) {
        requete += u"pour le "_qs + JourEnLettres(p0.JourPrevision) + u' ' +
                   MoisEnLettres(p0.MoisPrevision) + u' ' + Nombre(p0.AnneePrevision);
    }
    return requete + u"|DX|   "_qs;
}

// Studies run in list order. abandonDemande, when set, is checked before each selected study and
// stops the build, keeping the keys already added. etatTitre ends as the state of the last study
// built.
ListesRequetes ConstruireListes(const std::array<bool, NombreListes>& etudes,
                                const std::array<Person, 2>& personnes, bool etudeCourte,
                                const std::function<bool()>& abandonDemande) {
    ListesRequetes l;
    PreparerListes(l, PremiereMethode, etudeCourte);
    int precedente = -1;
    for (int courante = 0; courante < NombreListes; ++courante) {
        if (!etudes[static_cast<size_t>(courante)]) continue;
        if (abandonDemande && abandonDemande()) break;
        // The separator closes the study before.
        if (precedente >= 0)
            AjouterCle(l, precedente, u"SEP"_qs + l.marqueParagraphe, l.fichierTextes);
        l.etatTitre = EtatTitreEtude(courante);
        switch (courante) {
            case TextesPersonnalite:
                ClesPersonnalite(l, personnes[0]);
                break;
            case TextesCycliques:
                ClesCycliques(l, personnes[0]);
                break;
            case TextesAnnee:
                ClesAnnee(l, personnes[0]);
                break;
            case TextesMois:
                ClesMois(l, personnes[0]);
                break;
            case TextesJour:
                ClesJour(l, personnes[0]);
                break;
            default:
                // Every index not matched above builds the compatibility study of both persons.
                ClesEntente(l, personnes[0], personnes[1]);
                break;
        }
        precedente = courante;
    }
    // Counted once the separators are in, so that the progress never runs past its end.
    for (const auto& liste : l.listes) l.nombreRequetes += static_cast<int>(liste.size());
    return l;
}

}  // namespace zel
