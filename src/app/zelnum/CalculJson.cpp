/*
 * Gathers every number of the first method for one person into a single JSON object. CalculJson
 * computes the name's tally and the life path once, then derives the name numbers and challenges
 * from them. Helpers each build one part: the person's entry, the tally, the forecast year with
 * its twelve months, and the days of the forecast month. The forecast year and month come from the
 * person's forecast date. A value that may be absent becomes JSON null through Valeur, so every
 * key is present whatever the person's data.
 */
#include "CalculJson.h"

#include <QJsonArray>
#include <optional>

#include "TableauJson.h"
#include "core/BilanNom.h"
#include "core/Calendrier.h"
#include "core/NombresNaissance.h"
#include "core/NombresTemps.h"
#include "core/Reductions.h"
#include "core/Transits.h"
#include "services/Dates.h"

namespace zel::cli {
namespace {

// An empty optional becomes null rather than a missing key.
QJsonValue Valeur(std::optional<int> v) {
    return v ? QJsonValue(*v) : QJsonValue();
}

QJsonObject LettreJson(const LettreNotee& l) {
    return {{u"valeur"_qs, l.valeur}, {u"lettre"_qs, l.lettre}};
}

QJsonObject PersonneJson(const Person& p) {
    QJsonArray noms;
    // The seven name fields, indexed 0 to 6; BilanJson reads its per-field totals over the same
    // seven indices.
    for (int i = 0; i < 7; ++i) noms.append(p.nom(i));
    return {
        {u"typeSaisie"_qs, p.TypeSaisie},
        {u"noms"_qs, noms},
        {u"naissance"_qs, QJsonArray{p.JourNaissance, p.MoisNaissance, p.AnneeNaissance}},
        {u"prevision"_qs, QJsonArray{p.JourPrevision, p.MoisPrevision, p.AnneePrevision}},
    };
}

QJsonObject BilanJson(const BilanNom& b) {
    QJsonArray totaux, voyelles, consonnes, inclusion, plans;
    for (int i = 0; i < 7; ++i) {
        totaux.append(b.totalParChamp(i));
        voyelles.append(b.voyellesParChamp(i));
        consonnes.append(b.consonnesParChamp(i));
    }
    // inclusion is read from index 1 to 9, and plans from 1 to 4 by 1 to 5; index 0 is never
    // written out. The JSON is therefore zero-based: "plans"[0][0] holds b.plans[1][1].
    for (size_t v = 1; v <= 9; ++v) inclusion.append(b.inclusion[v]);
    for (size_t t = 1; t <= 4; ++t) {
        QJsonArray ligne;
        for (size_t plan = 1; plan <= 5; ++plan) ligne.append(b.plans[t][plan]);
        plans.append(ligne);
    }
    return {
        {u"totalLettres"_qs, b.totalLettres},
        {u"totalVoyelles"_qs, b.totalVoyelles},
        {u"totalConsonnes"_qs, b.totalConsonnes},
        {u"totalParChamp"_qs, totaux},
        {u"voyellesParChamp"_qs, voyelles},
        {u"consonnesParChamp"_qs, consonnes},
        {u"inclusion"_qs, inclusion},
        {u"plans"_qs, plans},
        {u"premiereVoyelleNom"_qs, LettreJson(b.premiereVoyelleNom)},
        {u"derniereVoyelleNom"_qs, LettreJson(b.derniereVoyelleNom)},
        {u"premiereVoyellePrenom"_qs, LettreJson(b.premiereVoyellePrenom)},
        {u"derniereConsonneNom"_qs, b.derniereConsonneNom},
        {u"premiereConsonnePrenom"_qs, b.premiereConsonnePrenom},
        {u"lettresConsonnes"_qs, b.lettresConsonnes},
        {u"initiales"_qs, b.initiales},
        {u"totalInitiales"_qs, b.totalInitiales},
    };
}

// The year and its reduced personal year are computed once and shared by all twelve months. cycles
// is computed once too and passed to CalculerCycleDuMois for each month k.
QJsonObject AnneeJson(const Person& p, int cheminDeVie) {
    const int y = p.AnneePrevision;
    const int py = AnneePersonnelleReduite(p, y);
    const ArcaneAnnee arcane = CalculerArcane(p, y);
    const Maisons maisons = MaisonsAstrologiques(p, y);
    const CyclesAnnuels cycles = CalculerCyclesAnnuels(p, y);
    const SousCycles sousCycles = CalculerSousCycles(p, y);

    QJsonArray mois;
    for (int k = 1; k <= 12; ++k) {
        const int pm = MoisPersonnel(py, k);
        const CycleDuMois c = CalculerCycleDuMois(p, cycles, k);
        const PyramideMensuelle pyramide = CalculerPyramideMensuelle(py, k);
        // The month's key depends on the year, the month and the life path; it is both written out
        // and passed to AstroCycles for the same month.
        const int cle = CleDuMois(y, k, cheminDeVie);
        mois.append(QJsonObject{
            {u"pm"_qs, pm},
            {u"cycle"_qs, c.cycle},
            {u"cycleSuivant"_qs, Valeur(c.suivant)},
            {u"essence"_qs, Reduire(static_cast<long long>(pm) + c.cycle, 9)},
            {u"maison"_qs, MaisonDuMois(p, k)},
            {u"haut"_qs, TableauJson(pyramide.haut)},
            {u"realisations"_qs, TableauJson(pyramide.realisations)},
            {u"defis"_qs, TableauJson(pyramide.defis)},
            {u"cle"_qs, cle},
            {u"astroCycles"_qs, QJsonArray::fromStringList(AstroCycles(y, k, cle))},
        });
    }
    return {
        {u"annee"_qs, y},
        {u"anneePersonnelle"_qs, AnneePersonnelle(p, y)},
        {u"py"_qs, py},
        {u"anneeUniverselle"_qs, AnneeUniverselle(y)},
        {u"essence"_qs, EssenceAnnee(y, py)},
        {u"arcaneSiecle"_qs, arcane.siecle},
        {u"arcane"_qs, arcane.arcane},
        {u"cycleAnniversairePrecedent"_qs, CycleAnniversaire(p.AnneeNaissance, y - 1)},
        {u"cycleAnniversaireSuivant"_qs, CycleAnniversaire(p.AnneeNaissance, y)},
        {u"maisonJanvier"_qs, Valeur(maisons.maisonJanvier)},
        {u"texteJanvier"_qs, maisons.texteJanvier},
        {u"maisonDecembre"_qs, maisons.maisonDecembre},
        {u"texteDecembre"_qs, maisons.texteDecembre},
        {u"cyclesAnnuels"_qs, QJsonArray{cycles.premier, cycles.second, cycles.troisieme}},
        {u"cyclesAnnuelsPrecedents"_qs,
         QJsonArray{cycles.secondPrecedent, cycles.troisiemePrecedent}},
        {u"realisationsAnnuelles"_qs, TableauJson(RealisationsAnnuelles(p, y))},
        {u"defisAnnuels"_qs, TableauJson(DefisAnnuels(p, y))},
        {u"sousCyclesAvant"_qs, TableauJson(sousCycles.avant)},
        {u"sousCyclesApres"_qs, TableauJson(sousCycles.apres)},
        {u"mois"_qs, mois},
    };
}

// One entry per day of the forecast month. JoursDansMois takes the year, so a February has as many
// entries as that year's February has days. Each day's number is derived from the month's pm and
// the day's index.
QJsonObject MoisJoursJson(const Person& p) {
    const int y = p.AnneePrevision;
    const int m = p.MoisPrevision;
    const int py = AnneePersonnelleReduite(p, y);
    const int pm = MoisPersonnel(py, m);
    QJsonArray jours;
    for (int j = 1; j <= JoursDansMois(m, y); ++j) {
        const int pd = JourPersonnel(pm, j);
        jours.append(QJsonObject{{u"pd"_qs, pd}, {u"essence"_qs, EssenceJournaliere(py, pm, pd)}});
    }
    return {
        {u"mois"_qs, m},
        {u"pm"_qs, pm},
        {u"essenceMensuelle"_qs, EssenceMensuelle(py, pm)},
        {u"jours"_qs, jours},
    };
}

}  // namespace

QJsonObject CalculJson(const Person& p) {
    // The tally comes first because CalculerNombresNom and CalculerDefisNom both take it;
    // chemin.nombre then feeds the name numbers, the cycle ages and the year.
    const BilanNom bilan = AnalyseNomComplete(p);
    const CheminVie chemin = CheminDeVie(p);
    const NombresNom nombres = CalculerNombresNom(p, bilan, chemin.nombre);
    const DefisNom defisNom = CalculerDefisNom(p, bilan);
    const bool morale = p.TypeSaisie == SaisieMorale;

    QJsonArray ages;
    const std::optional<AgesDesCycles> a = AgesCycles(chemin.nombre);
    // Starts as five nulls and is replaced only when AgesCycles gives a value, so "agesCycles"
    // always holds five entries.
    for (int i = 0; i < 5; ++i) ages.append(QJsonValue());
    if (a) {
        ages = QJsonArray{a->finCycle1, a->finCycle2, a->finRealisation1, a->finRealisation2,
                          a->finRealisation3};
    }

    QJsonArray transits;
    for (const QString& t : TransitsLettres(p)) transits.append(t);

    return {
        {u"personne"_qs, PersonneJson(p)},
        {u"bilanNom"_qs, BilanJson(bilan)},
        {u"cheminDeVie"_qs,
         QJsonObject{{u"nombre"_qs, chemin.nombre},
                     {u"sommeRetenue"_qs, static_cast<qint64>(chemin.sommeRetenue)},
                     {u"autreReduite"_qs, static_cast<qint64>(chemin.autreReduite)}}},
        {u"agesCycles"_qs, ages},
        {u"nombres"_qs, QJsonObject{{u"hereditaire"_qs, Valeur(nombres.hereditaire)},
                                    {u"actif"_qs, Valeur(nombres.actif)},
                                    {u"expression"_qs, Valeur(nombres.expression)},
                                    {u"intime"_qs, Valeur(nombres.intime)},
                                    {u"realisation"_qs, Valeur(nombres.realisation)},
                                    {u"initiales"_qs, Valeur(nombres.initiales)},
                                    {u"cosmique"_qs, nombres.cosmique}}},
        {u"defis"_qs, QJsonObject{{u"voyelles"_qs, Valeur(defisNom.voyelles)},
                                  {u"consonnes"_qs, Valeur(defisNom.consonnes)},
                                  {u"expression"_qs, Valeur(defisNom.expression)},
                                  {u"date"_qs, TableauJson(DefisDate(p))}}},
        {u"realisations"_qs, TableauJson(RealisationsDate(p))},
        {u"essenceTotale"_qs, morale ? QJsonValue(EssenceTotale(p)) : QJsonValue()},
        {u"cycles"_qs, TableauJson(CyclesDeVie(p))},
        {u"annee"_qs, AnneeJson(p, chemin.nombre)},
        {u"moisJours"_qs, MoisJoursJson(p)},
        {u"transits"_qs, transits},
    };
}

}  // namespace zel::cli
