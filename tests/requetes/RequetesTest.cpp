// Request lists of the first method's interpretation documents. The expected texts were worked
// out by hand from the letter values and the birth dates.
#include <gtest/gtest.h>

#include <QStringList>

#include "interpretation/requetes/ListesRequetes.h"

namespace zel {
namespace {

// Builds a person with the surname in name slot 0 and the first name in slot 1, after clearing
// every name. The forecast date stays at its default until AvecPrevision sets it. Each date field
// is narrowed to int16_t, which lets the extreme-record test pass 0, -1, 32767 and -32768 straight
// through.
Person FairePersonne(const QString& prenom, const QString& nom, int jour, int mois, int annee,
                     int type = SaisieComplete) {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = static_cast<int16_t>(type);
    p.definirNom(0, nom);
    p.definirNom(1, prenom);
    p.JourNaissance = static_cast<int16_t>(jour);
    p.MoisNaissance = static_cast<int16_t>(mois);
    p.AnneeNaissance = static_cast<int16_t>(annee);
    return p;
}

// Takes the person by value, so the caller's record is left as it was. The copy comes back with
// only its three forecast fields changed.
Person AvecPrevision(Person p, int jour, int mois, int annee) {
    p.JourPrevision = static_cast<int16_t>(jour);
    p.MoisPrevision = static_cast<int16_t>(mois);
    p.AnneePrevision = static_cast<int16_t>(annee);
    return p;
}

// Jean Dupont, 15 March 1984: expression 3, intimate 6, realisation 6, life path 4; the values
// 8 and 9 are missing; cycles of life 3, 6, 4; challenges 3, 2, 1.
Person JeanDupont(int jour = 10, int mois = 6, int annee = 2025) {
    // Every test that uses this helper relies on the fixed birth date of 15 March 1984. Only the
    // forecast date varies, and it defaults to 10 June 2025.
    return AvecPrevision(FairePersonne(u"Jean"_qs, u"DUPONT"_qs, 15, 3, 1984), jour, mois, annee);
}

// A short study changes both the texts file and the paragraph mark. The next test shows that the
// first method then reads Textes.Rtf and writes no "<CR>".
ListesRequetes Listes(bool courte = false) {
    ListesRequetes l;
    PreparerListes(l, PremiereMethode, courte);
    return l;
}

// Collects the keys of one list. It also expects every request in that list to name the given
// file, so a request sent to the wrong texts file fails here. The default, Numero.Rtf, is the file
// of the first method's long study.
QStringList Cles(const ListesRequetes& l, int liste, const QString& fichier = u"Numero.Rtf"_qs) {
    QStringList cles;
    for (const Requete& r : l.listes[static_cast<size_t>(liste)]) {
        EXPECT_EQ(r.fichier, fichier) << r.cle.toStdString();
        cles.append(r.cle);
    }
    return cles;
}

// The requests from the first that starts with `debut` up to the first that starts with `fin`
// (excluded); empty when `debut` is missing.
QStringList Tranche(const QStringList& cles, const QString& debut, const QString& fin) {
    // For example, with keys {A, B, C}, debut "B" and fin "C", the slice is {B}. When fin never
    // appears, the slice runs to the end of the list.
    QStringList tranche;
    bool dedans = false;
    for (const QString& c : cles) {
        if (!dedans && c.startsWith(debut)) dedans = true;
        // The emptiness check keeps the opening key even when it also starts with `fin`. Once the
        // slice is closed, the loop stops, so later keys that start with `debut` are never added.
        if (dedans && c.startsWith(fin) && !tranche.isEmpty()) break;
        if (dedans) tranche.append(c);
    }
    return tranche;
}

// Keys are numbered from 0. The list keeps exactly RequetesParListe entries and its last one is
// "99", so the first hundred are kept and the rest are dropped.
TEST(Requetes, AjouterCleGardeLesCentPremieres) {
    ListesRequetes l = Listes();
    for (int i = 0; i < RequetesParListe + 5; ++i) AjouterCle(l, 2, QString::number(i), u"F"_qs);
    // An index outside the lists must be passed over without a crash.
    AjouterCle(l, 6, u"hors liste"_qs, u"F"_qs);
    ASSERT_EQ(l.listes[2].size(), RequetesParListe);
    // The brace order shows that a Requete holds the file first and the key second, the reverse of
    // AjouterCle's argument order.
    EXPECT_EQ(l.listes[2].front(), (Requete{u"F"_qs, u"0"_qs}));
    EXPECT_EQ(l.listes[2].back().cle, u"99"_qs);
    // ViderTables must empty every list, not just the one filled above.
    ViderTables(l);
    for (const auto& liste : l.listes) EXPECT_TRUE(liste.isEmpty());
}

TEST(Requetes, FichierEtMarqueSelonLaMethode) {
    struct Cas {
        int methode;
        bool courte;
        QString fichier, marque;
    };
    // The second method uses CorTxtFR.Rtf with "<CR>" whether or not the study is short. Only the
    // first method's short study drops the mark.
    for (const Cas& c : {Cas{PremiereMethode, false, u"Numero.Rtf"_qs, u"<CR>"_qs},
                         Cas{PremiereMethode, true, u"Textes.Rtf"_qs, QString()},
                         Cas{SecondeMethode, false, u"CorTxtFR.Rtf"_qs, u"<CR>"_qs},
                         Cas{SecondeMethode, true, u"CorTxtFR.Rtf"_qs, u"<CR>"_qs}}) {
        EXPECT_EQ(FichierTextes(c.methode, c.courte), c.fichier);
        EXPECT_EQ(MarqueParagraphe(c.methode, c.courte), c.marque);
    }
    // A default Preferences means a long study, and EtudeCourte set to 1 turns the short one on.
    Preferences p;
    EXPECT_FALSE(EtudeCourte(p));
    p.EtudeCourte = 1;
    EXPECT_TRUE(EtudeCourte(p));
}

// The numbers chain as in the helper's comment. In the first request, 12 + 27 = 39, then 3 + 9 =
// 12 and 1 + 2 = 3, the expression. Marks sit before or after particular keys; "NB REA 06" carries
// two and "VIE INTRO" one in front. SectionAvecMarques later decides which of these marks are
// really written.
TEST(Requetes, PersonnaliteDeJeanDupont) {
    ListesRequetes l = Listes();
    ClesPersonnalite(l, JeanDupont());
    EXPECT_EQ(Cles(l, 0), (QStringList{
                              u"EXP INTRO|03|3|04|39|01|12|02|27"_qs,
                              u"NB EXP 03<CR>"_qs,
                              u"ACT INTRO|03|3|01|3|02|9"_qs,
                              u"NB ACT 03"_qs,
                              u"NB HER 09<CR>"_qs,
                              u"INT INTRO|05|6|06|15"_qs,
                              u"NB INT 06<CR>"_qs,
                              u"REA INTRO|07|6|08|24"_qs,
                              u"NB REA 06<CR><CR>"_qs,
                              u"MAN INTROX|09|8, 9"_qs,
                              u"NB MAN 08"_qs,
                              u"NB MAN 09<CR>"_qs,
                              u"AUT INTRO"_qs,
                              u"INI INTRO|10|JD|11|5<CR>"_qs,
                              u"NB INI 05<CR>"_qs,
                              u"PLAN EXP|12|5|13|2|14|2|15|1<CR>"_qs,
                              u"PLAN CER<CR>"_qs,
                              u"VOY INTRO|16|E|17|U"_qs,
                              u"NB VOY E"_qs,
                              u"NB VOY U"_qs,
                              u"<CR>VIE INTRO|18|4"_qs,
                              u"NB VIE 04<CR>"_qs,
                              u"VIE / EXP|18|4|03|3|19|la relation est neutre."_qs,
                              u"VIE / INT|18|4|05|6|20|il y a accord."_qs,
                              u"VIE / REA|18|4|07|6|21|il y a accord."_qs,
                          }));
}

// Each case checks only the slice between `debut` and `fin`, so one name can exercise the missing
// numbers, the planes or the vowels alone.
TEST(Requetes, PersonnaliteNombresManquantsPlansEtVoyelles) {
    struct Cas {
        QString prenom, nom, debut, fin;
        QStringList attendu;
    };
    const Cas cas[] = {
        // Every value present: the intro without missing numbers runs into the next one.
        {u"Abcd"_qs, u"EFGHI"_qs, u"MAN"_qs, u"INI"_qs, {u"MAN INTRO0<CR>"_qs, u"AUT INTRO"_qs}},
        {u"Abc"_qs,
         u"EFGHI"_qs,
         u"MAN"_qs,
         u"INI"_qs,
         {u"MAN INTRO1|09|4"_qs, u"NB MAN 04<CR>"_qs, u"AUT INTRO"_qs}},
        // Mental 2 (A, G), emotional 2 (R, O), intuitive 1 (C): both tied planes, in order.
        {u"Ag"_qs,
         u"ROC"_qs,
         u"PLAN"_qs,
         u"VOY"_qs,
         {u"PLAN EXP|12|2|13|0|14|2|15|1<CR>"_qs, u"PLAN CER<CR>"_qs, u"PLAN EMO<CR>"_qs}},
        // The same first vowel in both names is asked for once; no vowel leaves a blank.
        {u"Anne"_qs,
         u"MARTIN"_qs,
         u"VOY"_qs,
         u"<CR>VIE"_qs,
         {u"VOY INTRO|16|A|17|A"_qs, u"NB VOY A"_qs}},
        {u"Brr"_qs,
         u"DUPONT"_qs,
         u"VOY"_qs,
         u"<CR>VIE"_qs,
         {u"VOY INTRO|16| |17|U"_qs, u"NB VOY  "_qs, u"NB VOY U"_qs}},
    };
    // Each case starts from freshly prepared lists, so no request from an earlier case can leak
    // into the slice.
    for (const Cas& c : cas) {
        ListesRequetes l = Listes();
        ClesPersonnalite(l, FairePersonne(c.prenom, c.nom, 15, 3, 1984));
        EXPECT_EQ(Tranche(Cles(l, 0), c.debut, c.fin), c.attendu) << c.prenom.toStdString();
    }
}

TEST(Requetes, CheminDeVieManquant) {
    // Life path 9 (9 September 1980 → 36 → 9) for a name without the value 9.
    ListesRequetes l = Listes();
    // Jean's letters give no 8 and no 9, so a life path of 9 is itself a missing value.
    ClesPersonnalite(l, FairePersonne(u"Jean"_qs, u"DUPONT"_qs, 9, 9, 1980));
    EXPECT_EQ(Cles(l, 0).back(), u"CV=MANQ<CR>"_qs);
}

// The ages 32, 41 and 50 in the realisation pairs match the years 2016, 2025 and 2034, each being
// 1984 plus the age. The realisations 9, 1, 1 and 7 match month 3 + day 6, then day 6 + year 4 (10
// reduced to 1), then their sum (10 reduced to 1), then month 3 + year 4. The challenges match |3
// − 6| = 3, |6 − 4| = 2 and |3 − 2| = 1. CY=MANQ follows only realisation 9, a value the name
// lacks.
TEST(Requetes, CycliquesDeJeanDupont) {
    ListesRequetes l = Listes();
    ClesCycliques(l, JeanDupont());
    EXPECT_EQ(Cles(l, 1), (QStringList{
                              u"CYC VIE C1|22|3|25|24|26|2008"_qs,
                              u"CYC VIE 03<CR>"_qs,
                              u"ACC 03-04<CR>"_qs,
                              u"CY=PERSO<CR>"_qs,
                              u"CYC VIE C2|23|6|25|24|26|2008|27|60|28|2044"_qs,
                              u"CYC VIE 06<CR>"_qs,
                              u"ACC 06-04<CR>"_qs,
                              u"CY=PERSO<CR>"_qs,
                              u"CYC VIE C3|24|4|27|60|28|2044"_qs,
                              u"CYC VIE 04<CR>"_qs,
                              u"ACC 04-04<CR>"_qs,
                              u"REA C1|29|9|33|32|34|2016"_qs,
                              u"CYC REA 09<CR>"_qs,
                              u"ACC 09-04<CR>"_qs,
                              u"CY=MANQ<CR>"_qs,
                              u"REA C2|30|1|33|32|34|2016|35|41|36|2025"_qs,
                              u"CYC REA 01<CR>"_qs,
                              u"ACC 01-04<CR>"_qs,
                              u"REA C3|31|1|35|41|36|2025|37|50|38|2034"_qs,
                              u"CYC REA 01<CR>"_qs,
                              u"ACC 01-04<CR>"_qs,
                              u"REA C4|32|7|37|50|38|2034"_qs,
                              u"CYC REA 07<CR>"_qs,
                              u"ACC 07-04<CR>"_qs,
                              u"DEFI INTRO<CR>"_qs,
                              u"DEFI N1|39|3<CR>"_qs,
                              u"DEFI 03<CR>"_qs,
                              u"DEFI N2|40|2<CR>"_qs,
                              u"DEFI 02<CR>"_qs,
                              u"DEFI N3|41|1<CR>"_qs,
                              u"DEFI 01<CR>"_qs,
                              u"UNI INTRO|42|16"_qs,
                              u"UNI 16<CR>"_qs,
                          }));
}

// In the second case, day 3 minus month 3 gives 0, so "DEFI X1" replaces the first challenge. The
// remaining challenges are then |3 − 4| = 1 and |0 − 1| = 1.
TEST(Requetes, CycliquesDefisEtMaitres) {
    struct Cas {
        int jour, mois, annee;
        QString debut, fin;
        QStringList attendu;
    };
    const Cas cas[] = {
        // 5 March 2005: 3, 5, 7 give c1 = c2 = 2 and a main challenge 0.
        {5,
         3,
         2005,
         u"DEFI INTRO"_qs,
         u"UNI"_qs,
         {u"DEFI INTRO<CR>"_qs, u"DEFI N1|39|2<CR>"_qs, u"DEFI 02<CR>"_qs, u"DEFI N2|40|2<CR>"_qs,
          u"DEFI 02<CR>"_qs, u"DEFI N3|41|0<CR>"_qs, u"DEFI 00<CR>"_qs}},
        // 3 March 1984: no first challenge.
        {3,
         3,
         1984,
         u"DEFI INTRO"_qs,
         u"UNI"_qs,
         {u"DEFI INTRO<CR>"_qs, u"DEFI X1<CR>"_qs, u"DEFI N2|40|1<CR>"_qs, u"DEFI 01<CR>"_qs,
          u"DEFI N3|41|1<CR>"_qs, u"DEFI 01<CR>"_qs}},
        // 10 January 1999, life path 3: the second realisation 10 + 1999 = 2009 gives 11,
        // asked for besides its digit 2.
        {10,
         1,
         1999,
         u"REA C2"_qs,
         u"REA C3"_qs,
         {u"REA C2|30|2|33|33|34|2032|35|42|36|2041"_qs, u"CYC REA 02<CR>"_qs, u"CYC REA 11<CR>"_qs,
          u"ACC 02-03<CR>"_qs}},
    };
    // Only the birth date changes between cases, and the year in the failure message tells them
    // apart.
    for (const Cas& c : cas) {
        ListesRequetes l = Listes();
        ClesCycliques(l, FairePersonne(u"Jean"_qs, u"DUPONT"_qs, c.jour, c.mois, c.annee));
        EXPECT_EQ(Tranche(Cles(l, 1), c.debut, c.fin), c.attendu) << c.annee;
    }
}

// The personal year for 2025 is 9: 1+5+3+2+0+2+5 = 18, and 1 + 8 = 9. Because 9 is missing from
// the name, "AP MANQ" follows. The month gives 9 + 6 = 15, reduced to 6. The day gives 6 + 10 =
// 16, reduced to 7.
TEST(Requetes, AnneeMoisEtJourDeJeanDupont) {
    ListesRequetes l = Listes();
    const Person p = JeanDupont(10, 6, 2025);
    ClesAnnee(l, p);
    ClesMois(l, p);
    ClesJour(l, p);
    // A year within reach of the birth leaves no message for the user.
    EXPECT_TRUE(l.messages.isEmpty());
    EXPECT_EQ(Cles(l, 2), (QStringList{
                              u"AP INTRO|43|9|44|2025"_qs,
                              u"NB AP 09<CR>"_qs,
                              u"AP MANQ|43|9<CR>"_qs,
                              u"AV ANNIV<CR>"_qs,
                              u"SEC12 INT1|45|3/2025|46|IX<CR>"_qs,
                              u"NB SEC 09<CR>"_qs,
                              u"CYC9 INT1|45|3/2025|48|3<CR>"_qs,
                              u"NB CYC 03<CR>"_qs,
                              u"LET INT1|45|3/2025|50|J<CR>"_qs,
                              u"LET PAS J<CR>"_qs,
                              u"AP ANNIV<CR>"_qs,
                              u"SEC12 INT2|45|3/2025|47|VIII<CR>"_qs,
                              u"NB SEC 08<CR>"_qs,
                              u"CYC9 INT2|45|3/2025|49|4<CR>"_qs,
                              u"NB CYC 04<CR>"_qs,
                              u"LET INT2|45|3/2025|51|E<CR>"_qs,
                              u"LET PAS E<CR>"_qs,
                          }));
    // June comes after the birthday in March: the month and the day fall in house VIII.
    EXPECT_EQ(Cles(l, 3), (QStringList{u"MP INTRO|52|juin 2025|53|6<CR>"_qs, u"MP 06<CR>"_qs,
                                       u"MP ES INT|53|6|54|6<CR>"_qs, u"ES 06<CR>"_qs,
                                       u"MP MAISON|46|VIII<CR>"_qs, u"NB SEC 08<CR>"_qs}));
    EXPECT_EQ(Cles(l, 4), (QStringList{u"JP INTRO|55|10 juin 2025|56|7<CR>"_qs, u"JP 07<CR>"_qs,
                                       u"JP ES INT|56|7|57|4<CR>"_qs, u"ES 04<CR>"_qs,
                                       u"JP MAISON|46|VIII<CR>"_qs, u"NB SEC 08<CR>"_qs}));
    // Before the birthday, the house before it; in the year of birth, none before it.
    struct Cas {
        int jour, mois, annee;
        QStringList maison;
    };
    const Cas cas[] = {
        {14, 3, 2025, {u"JP MAISON|46|IX<CR>"_qs, u"NB SEC 09<CR>"_qs}},
        {15, 3, 2025, {u"JP MAISON|46|VIII<CR>"_qs, u"NB SEC 08<CR>"_qs}},
        {14, 3, 1984, {}},
        {14, 3, 1983, {}},
    };
    for (const Cas& c : cas) {
        ListesRequetes jour = Listes();
        ClesJour(jour, JeanDupont(c.jour, c.mois, c.annee));
        // The first four day keys are always the intro and the number pairs, so mid(4) leaves only
        // the house pair. That pair is empty when the day falls before the first birthday.
        EXPECT_EQ(Cles(jour, 4).mid(4), c.maison) << c.jour << '/' << c.annee;
    }
}

TEST(Requetes, AnneeDeNaissanceTropLoinEtAvantLaNaissance) {
    {
        // The year of birth has no year before the birthday; the first year of life's letter.
        ListesRequetes l = Listes();
        // The personal year 4 here equals the life path, and the list carries "AP VIE" where 2025
        // carried "AP MANQ". Only the part after the birthday is written, in house I.
        ClesAnnee(l, JeanDupont(1, 6, 1984));
        EXPECT_EQ(Cles(l, 2), (QStringList{
                                  u"AP INTRO|43|4|44|1984"_qs,
                                  u"NB AP 04<CR>"_qs,
                                  u"AP VIE<CR>"_qs,
                                  u"AP ANNIV<CR>"_qs,
                                  u"SEC12 INT2|45|3/1984|47|I<CR>"_qs,
                                  u"NB SEC 01<CR>"_qs,
                                  u"CYC9 INT2|45|3/1984|49|8<CR>"_qs,
                                  u"NB CYC 08<CR>"_qs,
                                  u"LET INT2|45|3/1984|51|J<CR>"_qs,
                                  u"LET PAS J<CR>"_qs,
                              }));
    }
    {
        // The 121st year of life is the last one studied.
        ListesRequetes proche = Listes();
        // 120 years after the birth is still studied. The study stops at 121, which yields an
        // empty list and one message.
        ClesAnnee(proche, JeanDupont(1, 6, 1984 + 120));
        EXPECT_FALSE(proche.listes[2].isEmpty());
        EXPECT_TRUE(proche.messages.isEmpty());
        ListesRequetes loin = Listes();
        ClesAnnee(loin, JeanDupont(1, 6, 1984 + 121));
        EXPECT_TRUE(loin.listes[2].isEmpty());
        EXPECT_EQ(loin.messages, QStringList{u"L'année d'Etude est trop éloignée de l'Année de "
                                             u"naissance\r Modifiez l'année d'Etude"_qs});
    }
    {
        // Before the birth there is no personal year to comment: one sentence says so, in
        // place of the study (its house and its letters in transit do not exist yet).
        ListesRequetes l = Listes();
        // Both 1980 and 1983 come before the birth year of 1984. Each gives the single "AP AVANT"
        // request carrying the forecast year, and no message.
        ClesAnnee(l, JeanDupont(1, 6, 1980));
        EXPECT_EQ(Cles(l, 2), QStringList{u"AP AVANT|44|1980<CR>"_qs});
        EXPECT_TRUE(l.messages.isEmpty());
        ListesRequetes veille = Listes();
        ClesAnnee(veille, JeanDupont(1, 6, 1983));
        EXPECT_EQ(Cles(veille, 2), QStringList{u"AP AVANT|44|1983<CR>"_qs});
    }
}

// The personal year is again 9: 2+7+2+0+2+5 = 18, and 1 + 8 = 9. Each request lacks the "<CR>"
// that the long study would add.
TEST(Requetes, AnneeSimplifieeEnEtudeCourte) {
    // Marie Martin, 2 July 1990, simplified: one letter a year from MARIEMARTIN; short texts
    // without paragraph marks.
    ListesRequetes l = Listes(true);
    ClesAnnee(
        l, AvecPrevision(FairePersonne(u"Marie"_qs, u"MARTIN"_qs, 2, 7, 1990, SaisieSimplifiee), 10,
                         6, 2025));
    EXPECT_EQ(Cles(l, 2, u"Textes.Rtf"_qs), (QStringList{
                                                u"AP INTRO|43|9|44|2025"_qs,
                                                u"NB AP 09"_qs,
                                                u"AV ANNIV"_qs,
                                                u"SEC12 INT1|45|7/2025|46|III"_qs,
                                                u"NB SEC 03"_qs,
                                                u"CYC9 INT1|45|7/2025|48|9"_qs,
                                                u"NB CYC 09"_qs,
                                                u"LET INT1|45|7/2025|50|A"_qs,
                                                u"LET PAS A"_qs,
                                                u"AP ANNIV"_qs,
                                                u"SEC12 INT2|45|7/2025|47|II"_qs,
                                                u"NB SEC 02"_qs,
                                                u"CYC9 INT2|45|7/2025|49|1"_qs,
                                                u"NB CYC 01"_qs,
                                                u"LET INT2|45|7/2025|51|R"_qs,
                                                u"LET PAS R"_qs,
                                            }));
}

TEST(Requetes, Entente) {
    struct Cas {
        Person premiere, seconde;
        QStringList attendu;
    };
    const Person marie = FairePersonne(u"Marie"_qs, u"MARTIN"_qs, 2, 7, 1990);
    // This list is shared by the first two cases, because a forecast on 10 June 2025 and one on
    // the 15 March 2025 start date fall in the same realisation period.
    const QStringList avecMarie = {
        u"ENT INT 000|05|6|59|7|69|la relation est neutre.|61|Jean|62|Marie<CR>"_qs,
        u"ENT EXP 000|03|3|58|4|69|la relation est neutre.|61|Jean|62|Marie<CR>"_qs,
        u"ENT REA ---|07|6|60|6|61|Jean|62|Marie<CR>"_qs,
        u"ENT VIE ---|18|4|63|1|61|Jean|62|Marie<CR>"_qs,
        u"ENT RV. +++|67|15 mars 2025|65|1|68|2 juillet 2025|66|9|61|Jean|62|Marie<CR>"_qs,
        u"ENT AP. ---|44|2025|43|9|64|9|61|Jean|62|Marie<CR>"_qs};
    const Cas cas[] = {
        // Marie Martin, 2 July 1990: intimate 7, expression 4, realisation 6, life path 1.
        // Jean is in his third realisation since 15 March 2025, Marie in her first until
        // 2 July 2025.
        {JeanDupont(10, 6, 2025), marie, avecMarie},
        // On the day Jean's third realisation starts, the period is the one it opens.
        {JeanDupont(15, 3, 2025), marie, avecMarie},
        // A company created on 1 January 2000: its name alone, intimate 11 kept; without a
        // first name it is called by its name, never by nothing.
        {JeanDupont(10, 6, 2025),
         FairePersonne(QString(), u"ZELVOR"_qs, 1, 1, 2000, SaisieMorale),
         {u"ENT INT 000|05|6|59|11|69|il y a accord.|61|Jean|62|ZELVOR<CR>"_qs,
          u"ENT EXP 000|03|3|58|8|69|la relation est neutre.|61|Jean|62|ZELVOR<CR>"_qs,
          u"ENT REA ---|07|6|60|6|61|Jean|62|ZELVOR<CR>"_qs,
          u"ENT VIE ---|18|4|63|4|61|Jean|62|ZELVOR<CR>"_qs,
          u"ENT RV. ---|67|15 mars 2025|65|1|68|1er janvier 2032|66|2|61|Jean|62|ZELVOR<CR>"_qs,
          u"ENT AP. ---|44|2025|43|9|64|2|61|Jean|62|ZELVOR<CR>"_qs}},
        // Born after the forecast date: no realisation in force, so no request for it.
        {JeanDupont(10, 6, 2025),
         FairePersonne(u"Marie"_qs, u"MARTIN"_qs, 2, 7, 2026),
         {u"ENT INT 000|05|6|59|7|69|la relation est neutre.|61|Jean|62|Marie<CR>"_qs,
          u"ENT EXP 000|03|3|58|4|69|la relation est neutre.|61|Jean|62|Marie<CR>"_qs,
          u"ENT REA ---|07|6|60|6|61|Jean|62|Marie<CR>"_qs,
          u"ENT VIE ---|18|4|63|1|61|Jean|62|Marie<CR>"_qs,
          u"ENT AP. ---|44|2025|43|9|64|9|61|Jean|62|Marie<CR>"_qs}},
    };
    // Comparison requests go to list 5. The failure message shows the first person's forecast day
    // and the second person's surname.
    for (const Cas& c : cas) {
        ListesRequetes l = Listes();
        ClesEntente(l, c.premiere, c.seconde);
        EXPECT_EQ(Cles(l, 5), c.attendu)
            << c.premiere.JourPrevision << ' ' << c.seconde.nom(0).toStdString();
    }
}

// The life path is 2+0+5+1+9+7+0 = 24, reduced to 6. The realisation periods therefore end at 36 −
// 6 = 30 and then every 9 years. The realisations are month 5 + day 2 = 7, day 2 + year 8 = 10 →
// 1, 7 + 1 = 8, and month 5 + year 8 = 13 → 4.
TEST(Requetes, RealisationEnCours) {
    // 20 May 1970: life path 6, realisations end at 30, 39 and 48; they are 7, 1, 8 and 4.
    const Person p = FairePersonne(u"Jean"_qs, u"DUPONT"_qs, 20, 5, 1970);
    struct Cas {
        int jour, mois, annee, attendu;
    };
    // The cases check both sides of each boundary. The birthday itself already opens the next
    // period, and the day before stays in the old one. Dates before the birth give -1, and the
    // last realisation holds with no end.
    for (const Cas& c :
         {Cas{1, 1, 1960, -1}, Cas{19, 5, 1970, -1}, Cas{20, 5, 1970, 7}, Cas{19, 5, 2000, 7},
          Cas{20, 5, 2000, 1}, Cas{1, 1, 2009, 1}, Cas{1, 6, 2009, 8}, Cas{19, 5, 2018, 8},
          Cas{20, 5, 2018, 4}, Cas{1, 1, 2100, 4}}) {
        EXPECT_EQ(RealisationEnCours(c.jour, c.mois, c.annee, p, 6), c.attendu)
            << c.jour << '/' << c.mois << '/' << c.annee;
    }
    // A life path of 0 gives -1 whatever the date.
    EXPECT_EQ(RealisationEnCours(1, 1, 2000, p, 0), -1);
}

TEST(Requetes, Relations) {
    const QString accord = u"il y a accord."_qs, desaccord = u"il y a désaccord."_qs,
                  neutre = u"la relation est neutre."_qs;
    struct Cas {
        // The three relation functions share the signature (int, int) returning QString, so one
        // table of cases covers them all.
        QString (*relation)(int, int);
        int a, b;
        QString attendu;
    };
    // Each relation returns an empty string when either number is 0 or negative. Master numbers
    // 11, 22 and 33 appear as well, so reduced and unreduced forms are both covered.
    const Cas cas[] = {
        {RelationAccord, 4, 6, accord},
        {RelationAccord, 5, 2, desaccord},
        {RelationAccord, 1, 2, neutre},
        {RelationAccord, 22, 11, accord},
        {RelationAccord, 10, 1, neutre},
        {RelationAccord, 1, 33, neutre},
        {RelationAccord, 0, 5, QString()},
        {RelationSigne, 1, 1, u"-"_qs},
        {RelationSigne, 3, 1, u"+"_qs},
        {RelationSigne, 3, 4, neutre},
        {RelationSigne, 11, 22, u"+"_qs},
        {RelationSigne, 5, 0, QString()},
        {RelationVie, 11, 22,
         u"il y a accord sur le plan matériel et désaccord au niveau des relations humaines."_qs},
        {RelationVie, 6, 2,
         u"il y a accord au niveau des relations humaines et désaccord sur le plan matériel."_qs},
        {RelationVie, 8, 9, u"il y a accord et désaccord."_qs},
        {RelationVie, 3, 7, neutre},
        {RelationVie, 1, 3, u"+"_qs},
        {RelationVie, 3, 1, u"+"_qs},
        {RelationVie, 1, 1, u"-"_qs},
        {RelationVie, 0, 5, QString()},
        {RelationVie, -1, 3, QString()},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.relation(c.a, c.b), c.attendu) << c.a << ' ' << c.b;
}

// Personality and cycles take the natal title, year and day take the forecast title, and the
// comparison study takes its own. An index outside the studies gives no title.
TEST(Requetes, EtatsDuTitre) {
    EXPECT_EQ(EtatTitreEtude(TextesPersonnalite), TitreNatal);
    EXPECT_EQ(EtatTitreEtude(TextesCycliques), TitreNatal);
    EXPECT_EQ(EtatTitreEtude(TextesAnnee), TitrePrevision);
    EXPECT_EQ(EtatTitreEtude(TextesJour), TitrePrevision);
    EXPECT_EQ(EtatTitreEtude(TextesEntente), TitreComparaison);
    EXPECT_EQ(EtatTitreEtude(6), TitreAucun);
    EXPECT_TRUE(EtudesCompatibles(TextesMois, TextesAnnee));
    EXPECT_FALSE(EtudesCompatibles(TextesCycliques, TextesAnnee));
    EXPECT_FALSE(EtudesCompatibles(TextesEntente, -1));
    // The second method's six flags combine, so natal and forecast together give
    // TitreNatalPrevision, and no flag gives TitreAucun.
    EXPECT_EQ(EtatTitreSecondeMethode({true, false, false, false, false, false}), TitreNatal);
    EXPECT_EQ(EtatTitreSecondeMethode({false, false, true, false, false, false}), TitrePrevision);
    EXPECT_EQ(EtatTitreSecondeMethode({true, false, true, false, false, false}),
              TitreNatalPrevision);
    EXPECT_EQ(EtatTitreSecondeMethode({}), TitreAucun);
}

// Names are written as first name, " * " and surname. Each expected request is a string of
// labelled fields separated by "|", always with the same labels in the same order; an empty field
// leaves two bars side by side.
TEST(Requetes, RequeteTitre) {
    const QDate jour(2026, 12, 13);
    const Person marie = FairePersonne(u"Marie"_qs, u"MARTIN"_qs, 2, 7, 1990);
    struct Cas {
        int etat;
        Person premiere;
        QString attendu;
    };
    // Only the comparison fills T2 with the second person and leaves the birth and forecast fields
    // empty. Only the forecast title fills JJ. The input type fills AA: "Saisie simplifiée" for a
    // simplified entry, and "Société" for a company, which shows its surname alone.
    const Cas cas[] = {
        {TitreNatal, JeanDupont(),
         u"NATAL|LE|le dimanche 13 décembre 2026|AA||T1|Jean * DUPONT|T2||NE|né(e) le 15 mars "
         u"1984|JJ||DX|   "_qs},
        {TitrePrevision, AvecPrevision(marie, 10, 6, 2025),
         u"PREVISION|LE|le dimanche 13 décembre 2026|AA||T1|Marie * MARTIN|T2||NE|né(e) le 2 "
         u"juillet 1990|JJ|pour le 10 juin 2025|DX|   "_qs},
        {TitreComparaison, JeanDupont(),
         u"COMPAR|LE|le dimanche 13 décembre 2026|AA||T1|Jean * DUPONT|T2|Marie * "
         u"MARTIN|NE||JJ||DX|   "_qs},
        {TitreNatal, FairePersonne(u"Marie"_qs, u"MARTIN"_qs, 2, 7, 1990, SaisieSimplifiee),
         u"NATAL|LE|le dimanche 13 décembre 2026|AA|Saisie simplifiée|T1|Marie * MARTIN|T2||NE|"
         u"né(e) le 2 juillet 1990|JJ||DX|   "_qs},
        {TitreAucun, FairePersonne(QString(), u"ZELVOR"_qs, 1, 1, 2000, SaisieMorale),
         u"|LE|le dimanche 13 décembre 2026|AA|Société|T1|ZELVOR|T2||NE|né(e) le 1er janvier "
         u"2000|JJ||DX|   "_qs},
    };
    // Marie is always passed as the second person, but outside the comparison she leaves no trace
    // in the request.
    for (const Cas& c : cas) EXPECT_EQ(RequeteTitre(c.etat, c.premiere, marie, jour), c.attendu);
}

TEST(Requetes, ConstruireListes) {
    const std::array<Person, 2> personnes = {JeanDupont(10, 6, 2025),
                                             FairePersonne(u"Marie"_qs, u"MARTIN"_qs, 2, 7, 1990)};
    {
        // The separator closes each study but the last.
        const ListesRequetes l =
            ConstruireListes({false, false, true, true, true, false}, personnes, false);
        EXPECT_EQ(l.etatTitre, TitrePrevision);
        EXPECT_EQ(l.fichierTextes, u"Numero.Rtf"_qs);
        EXPECT_EQ(l.listes[2].back().cle, u"SEP<CR>"_qs);
        EXPECT_EQ(l.listes[3].back().cle, u"SEP<CR>"_qs);
        EXPECT_EQ(l.listes[4].back().cle, u"NB SEC 08<CR>"_qs);
        // The count is 31 requests. The year list holds the 17 keys seen earlier plus SEP, the
        // month list holds 6 plus SEP, and the day list, being last, holds 6.
        EXPECT_EQ(l.nombreRequetes, 18 + 7 + 6);
    }
    {
        // The short study gives Textes.Rtf, and the comparison's final key comes without its
        // "<CR>".
        const ListesRequetes l =
            ConstruireListes({false, false, false, false, false, true}, personnes, true);
        EXPECT_EQ(l.etatTitre, TitreComparaison);
        EXPECT_EQ(Cles(l, 5, u"Textes.Rtf"_qs).back(),
                  u"ENT AP. ---|44|2025|43|9|64|9|61|Jean|62|Marie"_qs);
        EXPECT_EQ(l.nombreRequetes, 6);
    }
    {
        // Cancelled after the first study: nothing more, not even its separator.
        int appels = 0;
        // The callback answers false on its first call and true on every later one. Personality is
        // therefore built in full, and the cycles never start.
        const ListesRequetes l = ConstruireListes({true, true, false, false, false, false},
                                                  personnes, false, [&] { return ++appels > 1; });
        EXPECT_EQ(l.etatTitre, TitreNatal);
        EXPECT_EQ(l.listes[0].back().cle, u"VIE / REA|18|4|07|6|21|il y a accord."_qs);
        EXPECT_TRUE(l.listes[1].isEmpty());
        // The request count follows only what was actually added, so here it equals the size of
        // the personality list.
        EXPECT_EQ(l.nombreRequetes, l.listes[0].size());
    }
}

TEST(Requetes, FichesExtremesSansDefaillance) {
    // Records read from a file may hold any 16-bit value: every study must still give lists.
    const std::array<bool, NombreListes> toutes = {true, true, true, true, true, true};
    // Each value fills all six date fields at once, birth and forecast alike.
    for (int16_t v : {int16_t{0}, int16_t{-1}, int16_t{32767}, int16_t{-32768}}) {
        Person p = FairePersonne(u"Jean"_qs, u"DUPONT"_qs, v, v, v);
        p = AvecPrevision(p, v, v, v);
        // A default Person, with no names and default fields, is also tried as the first person.
        for (const Person& premiere : {Person(), p}) {
            const ListesRequetes l = ConstruireListes(toutes, {premiere, p}, false);
            // Beyond merely returning, every list must stay within its cap of RequetesParListe.
            for (const auto& liste : l.listes) EXPECT_LE(liste.size(), RequetesParListe);
        }
    }
}

}  // namespace
}  // namespace zel
