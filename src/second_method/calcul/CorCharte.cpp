#include "second_method/calcul/CorCharte.h"

#include <QStringList>
#include <cstdlib>

#include "core/NombresNaissance.h"
#include "core/Reductions.h"
#include "services/Texte.h"

namespace zel {
namespace {

// A box holding digits only: its value, or -1 when it has more significant digits than a
// 64-bit number can hold without doubt.
qint64 ValeurChiffres(const QString& texte) {
    qsizetype debut = 0;
    while (debut < texte.size() && texte[debut] == u'0') ++debut;
    if (texte.size() - debut > 18) return -1;
    qint64 v = 0;
    for (qsizetype i = debut; i < texte.size(); ++i) v = v * 10 + (texte[i].unicode() - u'0');
    return v;
}

// Position (from 1) of the first character that is not a digit 0..9, 0 when there is none.
int PremierNonChiffre(const QString& texte) {
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] < u'0' || texte[i] > u'9') return static_cast<int>(i) + 1;
    }
    return 0;
}

bool Refuser(DateNaissanceCor& date, ChampDateCor champ, const QString& message, int position,
             bool vider) {
    date.erreur = {champ, message, position, vider};
    return false;
}

// Day and month follow the same steps: digits, presence, range.
bool ValiderJourOuMois(DateNaissanceCor& date, ChampDateCor champ, const QString& texte,
                       qint64 maximum, const QString& absent, const QString& horsLimites,
                       qint64& valeur) {
    if (const int p = PremierNonChiffre(texte)) return Refuser(date, champ, {}, p, false);
    if (texte.isEmpty()) return Refuser(date, champ, absent, 0, false);
    valeur = ValeurChiffres(texte);
    if (valeur < 1 || valeur > maximum) return Refuser(date, champ, horsLimites, 0, true);
    return true;
}

// The seven numbers in the order N, PU, P1..P5, each in Str form, joined by "+".
template <typename F>
QString Termes(const std::array<CorResultatNom, NombreNomsCor>& noms, F valeur) {
    QStringList t;
    for (const CorResultatNom& n : noms) t << FormeStr(valeur(n));
    return t.join(u'+');
}

template <typename F>
qint64 Somme(const std::array<CorResultatNom, NombreNomsCor>& noms, F valeur) {
    qint64 s = 0;
    for (const CorResultatNom& n : noms) s += valeur(n);
    return s;
}

// A character beyond the basic plane (an emoji typed in a name) takes two UTF-16 units:
// the first or last character of a name is that whole pair, never half of it.
QString PremierCaractere(const QString& t) {
    if (t.size() >= 2 && t[0].isHighSurrogate() && t[1].isLowSurrogate()) return t.left(2);
    return t.left(1);
}
QString DernierCaractere(const QString& t) {
    const qsizetype n = t.size();
    if (n >= 2 && t[n - 1].isLowSurrogate() && t[n - 2].isHighSurrogate()) return t.right(2);
    return t.right(1);
}
qint64 ValeurPremier(const QString& t) {
    return t.isEmpty() ? 0 : ValeurCor(t.front());
}
qint64 ValeurDernier(const QString& t) {
    return t.isEmpty() ? 0 : ValeurCor(t.back());
}

}  // namespace

DateNaissanceCor ValiderDateNaissance(const QString& jour, const QString& mois,
                                      const QString& annee) {
    DateNaissanceCor date;
    if (!ValiderJourOuMois(
            date, ChampDateCor::Jour, jour, 31, u"Vous n'avez pas saisi le jour de naissance"_qs,
            u"La valeur du jour de naissance doit être comprise entre 1 et 31"_qs, date.jour)) {
        return date;
    }
    if (!ValiderJourOuMois(
            date, ChampDateCor::Mois, mois, 12, u"Vous n'avez pas saisi le mois de naissance"_qs,
            u"La valeur du mois de naissance doit être comprise entre 1 et 12"_qs, date.mois)) {
        return date;
    }
    if (annee.isEmpty()) {
        Refuser(date, ChampDateCor::Annee, u"Vous n'avez pas saisi l'année de naissance"_qs, 0,
                false);
        return date;
    }
    if (const int p = PremierNonChiffre(annee)) {
        Refuser(date, ChampDateCor::Annee, {}, p, false);
        return date;
    }
    date.annee = ValeurChiffres(annee);
    if (date.annee < 0) {
        Refuser(date, ChampDateCor::Annee,
                u"L'année de naissance est trop grande : 18 chiffres au plus"_qs, 0, false);
    }
    return date;
}

QString RechercheKharma(const CorGrille& grilleEU, qint64 Ts, const QString& defaut) {
    if (Ts >= 1 && Ts <= 9 && grilleEU.valeur(static_cast<int>(Ts)) == 0) return u"K"_qs;
    return defaut;
}

CorResultatNom SeparationVoyellesConsonnes(const QString& nom) {
    CorResultatNom r;
    r.nom = nom;
    for (QChar c : PlierNom(nom)) {
        const int v = ValeurCor(c);
        if (EstVoyelleCor(c)) {
            r.voyelles += c;
            r.totalVoyelles += v;
            r.chiffresVoyelles += QChar(u'0' + v);
        } else {
            r.consonnes += c;
            if (v == 0) continue;
            r.totalConsonnes += v;
            r.chiffresConsonnes += QChar(u'0' + v);
        }
    }
    r.totalVoyellesRed = fnre(r.totalVoyelles);
    r.totalConsonnesRed = fnre(r.totalConsonnes);
    return r;
}

CorCharte Calculer(const CorSaisieCharte& saisieTapee) {
    // A name pasted in decomposed form (E followed by a combining acute) is the same name as
    // its composed form: left apart, the accent would stay behind the folded letter as a
    // character of its own and become, say, the last consonant of the family name.
    CorSaisieCharte saisie = saisieTapee;
    for (QString& nom : saisie.noms) nom = nom.normalized(QString::NormalizationForm_C);

    CorCharte c;
    // Nothing can be computed without a family name.
    if (saisie.noms[NomN].isEmpty()) {
        c.etat = EtatCalculCor::AucuneDonnee;
        c.message = u"Aucune donnée n'a été saisie"_qs;
        return c;
    }

    // The names: N and PU make the European grid, every name the Anglo-Saxon one.
    for (int i = 0; i < NombreNomsCor; ++i) {
        if (i == NomP1) c.GrilleEU = c.GrilleUS;  // MemoGrille
        const QString& nom = saisie.noms[static_cast<size_t>(i)];
        Codage(c.GrilleUS, nom);
        c.noms[static_cast<size_t>(i)] = SeparationVoyellesConsonnes(nom);
    }

    // The identity texts shown above the chart.
    const QString& N = saisie.noms[NomN];
    const QString& PU = saisie.noms[NomPU];
    c.EtatCivil = PU + u"  "_qs + N;
    c.AutresPrenoms = OterBlancs(saisie.noms[NomP1]);
    for (int i = NomP1 + 1; i < NombreNomsCor; ++i) {
        const QString p = OterBlancs(saisie.noms[static_cast<size_t>(i)]);
        if (!p.isEmpty()) c.AutresPrenoms += u", "_qs + p;
    }
    c.EtatCivilComplet = PU;
    if (!c.AutresPrenoms.isEmpty()) c.EtatCivilComplet += u", "_qs + c.AutresPrenoms;
    c.EtatCivilComplet += u", "_qs + N;

    // The birth date, checked and split into day, month and year.
    const DateNaissanceCor date = ValiderDateNaissance(saisie.jour, saisie.mois, saisie.annee);
    if (!date.valide()) {
        c.etat = EtatCalculCor::DateRefusee;
        c.erreurDate = date.erreur;
        c.message = date.erreur.message;
        return c;
    }
    const qint64 d = date.jour, m = date.mois, y = date.annee;
    c.d = d;
    c.m = m;
    c.y = y;

    // The numbers of the date.
    c.TotalDate = d + m + y;
    c.ValSommeDatNRed = SommeChiffres(c.TotalDate);
    c.ValTotDatNRed = fnre(SommeChiffres(c.ValSommeDatNRed));
    c.TotalJM = d + m;
    c.TotalRedAA = SommeChiffres(y);
    c.TotalRed2AA = fnre(SommeChiffres(c.TotalRedAA));
    c.TotalRedJM = fnre(SommeChiffres(c.TotalJM));

    // Life path: the date read as one number or as a sum, whichever reduces higher.
    const CheminVie chemin = CheminDeVieDate(d, m, y);
    c.CV = chemin.nombre;
    c.NombreChoisiCV = chemin.sommeRetenue;
    c.KhCV = c.kharma(c.CV);
    c.DetailsCV1 = ValeurToStr(d) + u'+' + ValeurToStr(m) + u'+' + ValeurToStr(y) + u" = "_qs +
                   QString::number(SommeChiffres(d + m + y));
    c.DetailsCV2 = QString::number(c.NombreChoisiCV) + u" = "_qs +
                   ChaineReduction(SommeChiffres(c.NombreChoisiCV));

    const CorResultatNom& n = c.nom(NomN);
    const CorResultatNom& pu = c.nom(NomPU);

    // The active and hereditary numbers.
    c.NombreActif = pu.totalVoyelles + pu.totalConsonnes;
    c.NombreActifRed = fnre(SommeChiffres(c.NombreActif));
    c.NombreHereditaire = n.totalVoyelles + n.totalConsonnes;
    c.NombreHereditaireRed = fnre(SommeChiffres(c.NombreHereditaire));

    // The intimate number.
    c.NombreIntimeNonRed = pu.totalVoyelles + n.totalVoyelles;
    c.TotalNombreIntime = c.NombreIntimeNonRed == 11 || c.NombreIntimeNonRed == 22
                              ? c.NombreIntimeNonRed
                              : pu.totalVoyellesRed + n.totalVoyellesRed;
    c.NombreIntimeRed = fnre(SommeChiffres(c.NombreIntimeNonRed));
    c.KhNI = c.kharma(c.NombreIntimeRed);

    // The realisation number.
    c.NombreRealisationNonRed = pu.totalConsonnes + n.totalConsonnes;
    c.SommeConsReduites = n.totalConsonnesRed + pu.totalConsonnesRed;
    c.NombreReaRed = c.NombreRealisationNonRed == 11 || c.NombreRealisationNonRed == 22
                         ? c.NombreRealisationNonRed
                         : fnre(c.SommeConsReduites);
    c.KhNREA = c.kharma(c.NombreReaRed);

    // The expression number, the only one that keeps 22.
    c.NombreExpressionNonRed = c.NombreActif + c.NombreHereditaire;
    c.SousNombreExp = SommeChiffres(c.NombreExpressionNonRed);
    c.NombreExpression = ReduireMaitre(c.NombreExpressionNonRed);
    c.KhNE = c.kharma(c.NombreExpression);

    // Cornerstone and initials, read on the folded names as typed (a leading blank is
    // a character without value).
    const QString puPlie = PlierNom(PU);
    const QString nPlie = PlierNom(N);
    c.StrInitialePu = PremierCaractere(puPlie);
    c.ValInitialePU = ValeurPremier(puPlie);
    c.InitialeNom = PremierCaractere(nPlie);
    c.ValInitialeNom = ValeurPremier(nPlie);
    c.StrInitiales = c.StrInitialePu + u" + "_qs + c.InitialeNom;
    c.ValInitiales = fnre(c.ValInitialeNom + c.ValInitialePU);

    // The challenges.
    c.PriVoyPU = PremierCaractere(pu.voyelles);
    c.ValPriVoyPU = ValeurPremier(pu.voyelles);
    c.StrDerVoyNom = DernierCaractere(n.voyelles);
    c.ValDerVoyNom = ValeurDernier(n.voyelles);
    c.DefIntime = std::llabs(c.ValPriVoyPU - c.ValDerVoyNom);
    c.StrLettresDefIntime = c.PriVoyPU + u" - "_qs + c.StrDerVoyNom;
    c.StrPriConsPU = PremierCaractere(pu.consonnes);
    c.ValPriCONSPU = ValeurPremier(pu.consonnes);
    c.StrDerConsNom = DernierCaractere(n.consonnes);
    c.ValDerConsNom = ValeurDernier(n.consonnes);
    c.DefiRea = std::llabs(c.ValPriCONSPU - c.ValDerConsNom);
    c.StrLettresDefiRea = c.StrPriConsPU + u" - "_qs + c.StrDerConsNom;
    c.DefiExp = c.DefiRea + c.DefIntime;
    c.DefiExpRed = fnre(SommeChiffres(c.DefiExp));
    c.StrChiffresDefiExp = ValeurToStr(c.DefiRea) + u" + "_qs + ValeurToStr(c.DefIntime);
    c.NCRO = c.NombreExpression + c.ValTotDatNRed;
    c.NcroRed = fnre(SommeChiffres(c.NCRO));
    c.PreDefiMineur = std::llabs(fnre(d) - fnre(m));
    c.DeuxDefiMineur = std::llabs(fnre(d) - c.TotalRed2AA);
    c.DefiMajeur = std::llabs(c.PreDefiMineur - c.DeuxDefiMineur);
    c.StrDefiCV =
        FormeStr(fnre(m)) + u" , "_qs + FormeStr(fnre(d)) + u" , "_qs + FormeStr(c.TotalRed2AA);

    // Totals over all first names.
    const auto voy = [](const CorResultatNom& r) { return r.totalVoyelles; };
    const auto voyRed = [](const CorResultatNom& r) { return r.totalVoyellesRed; };
    const auto cons = [](const CorResultatNom& r) { return r.totalConsonnes; };
    const auto consRed = [](const CorResultatNom& r) { return r.totalConsonnesRed; };
    const auto total = [](const CorResultatNom& r) { return r.totalVoyelles + r.totalConsonnes; };
    const auto total2 = [](const CorResultatNom& r) {
        return fnre(r.totalVoyellesRed + r.totalConsonnesRed);
    };

    c.TotalElan = Somme(c.noms, voy);
    c.TotElan = Termes(c.noms, voy);
    c.TotalElanRed = ReduireGardant11(c.TotalElan);
    c.KhElan = c.kharma(c.TotalElanRed);
    c.TotauxReduitsElan = Somme(c.noms, voyRed);
    c.TotauxElan = Termes(c.noms, voyRed);
    c.TotauxElanRed = ReduireGardant11(c.TotauxReduitsElan);
    c.KhElan2 = c.kharma(c.TotauxElanRed);
    c.TotalExpression = Somme(c.noms, total);
    c.TotauxExpression = Termes(c.noms, total);
    c.TotauxExpressionRed = ReduireGardant11(c.TotalExpression);
    c.KhExp = c.kharma(c.TotauxExpressionRed);
    c.TotauxExpression2 = Termes(c.noms, total2);
    c.TotalLettreExp2 = Somme(c.noms, total2);
    c.TotauxExpressionRed2 = c.TotalLettreExp2 == 11 ? 11 : fnre(c.TotalLettreExp2);
    c.KhExp2 = c.kharma(c.TotauxExpressionRed2);
    c.TotalMoiIntime = Somme(c.noms, cons);
    c.TotMoiIntime = Termes(c.noms, cons);
    c.TotalMoiIntimeRed = ReduireGardant11(c.TotalMoiIntime);
    c.KhMoiIntime = c.kharma(c.TotalMoiIntimeRed);
    c.TotauxReduitsMoiIntime = Somme(c.noms, consRed);
    c.TotauxMoiIntime = Termes(c.noms, consRed);
    c.TotauxMoiIntimeRed = ReduireGardant11(c.TotauxReduitsMoiIntime);
    c.KhMoiIntime2 = c.kharma(c.TotauxMoiIntimeRed);

    // The excursion table, built from everything above.
    c.excursion = ConstruireExcursion(c);
    c.etat = EtatCalculCor::Reussi;
    return c;
}

}  // namespace zel
