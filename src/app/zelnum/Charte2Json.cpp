/*
 * Turns the second method's computed chart into one flat JSON object whose keys keep the chart's
 * field names, accents included. Name results, both grids and their plans, the date and name
 * numbers and their texts are read from the chart as they stand. The excursion table, the year
 * graph, the milestones, the personal days, the detailed first-name analysis and the karmic grid
 * are computed here from the chart or the entry, using the forecast month and year passed in.
 * Where a part may be missing, its key holds null or a message instead of an array, so the key is
 * always present.
 */
#include "Charte2Json.h"

#include <QJsonArray>

#include "TableauJson.h"
#include "second_method/calcul/CorGraphique.h"
#include "second_method/calcul/CorGrilleKarmique.h"
#include "second_method/calcul/CorGrilles.h"

namespace zel::cli {
namespace {

// One label per name position, in the same order as c.nom(i); ParNom indexes it with that
// position.
const char* const ChampsNoms[] = {"N", "PU", "P1", "P2", "P3", "P4", "P5"};

// Each name's result carries its field label, so a reader can match entries without relying on
// their order in the array.
QJsonObject ParNom(const CorResultatNom& r, int i) {
    return QJsonObject{
        {u"champ"_qs, QString::fromLatin1(ChampsNoms[i])},
        {u"nom"_qs, r.nom},
        {u"voyelles"_qs, r.voyelles},
        {u"consonnes"_qs, r.consonnes},
        {u"totalVoyelles"_qs, r.totalVoyelles},
        {u"totalConsonnes"_qs, r.totalConsonnes},
        {u"totalVoyellesRed"_qs, r.totalVoyellesRed},
        {u"totalConsonnesRed"_qs, r.totalConsonnesRed},
        {u"chiffresVoyelles"_qs, r.chiffresVoyelles},
        {u"chiffresConsonnes"_qs, r.chiffresConsonnes},
    };
}

// The APO array is split into four keys, APO1 to APO4, taken from indices 0 to 3.
QJsonObject AnneeGraphique(const CorAnneeGraphique& g) {
    return QJsonObject{
        {u"AnneeGraphique"_qs, g.AnneeGraphique},
        {u"MoisCycles"_qs, TableauJson(g.MoisCycles)},
        {u"c1"_qs, g.c1},
        {u"c2"_qs, g.c2},
        {u"c3"_qs, g.c3},
        {u"b1"_qs, g.b1},
        {u"b2"_qs, g.b2},
        {u"b3"_qs, g.b3},
        {u"V0"_qs, g.V0},
        {u"ValeursCycles"_qs, TableauJson(g.ValeursCycles)},
        {u"PY"_qs, g.PY},
        {u"APO1"_qs, g.APO[0]},
        {u"APO2"_qs, g.APO[1]},
        {u"APO3"_qs, g.APO[2]},
        {u"APO4"_qs, g.APO[3]},
        {u"TexteAPO"_qs, TableauJson(g.TexteAPO)},
        {u"MoisPersonnels"_qs, TableauJson(g.MoisPersonnels)},
        {u"EssencesMois"_qs, TableauJson(g.EssencesMois)},
        {u"EtiquettesCycles"_qs, TableauJson(g.EtiquettesCycles)},
    };
}

}  // namespace

QJsonObject Charte2Json(const CorCharte& c, const CorSaisieCharte& saisie, int jourPrevision,
                        int moisPrevision, int anneePrevision) {
    QJsonObject o;

    QJsonArray parNom;
    for (int i = 0; i < NombreNomsCor; ++i) parNom.append(ParNom(c.nom(i), i));
    o[u"parNom"_qs] = parNom;

    o[u"GrilleEU"_qs] = TableauJson(c.GrilleEU.valeurs);
    o[u"GrilleUS"_qs] = TableauJson(c.GrilleUS.valeurs);
    // plansEU and plansUS run parallel to the grids' plans: index p names the key and picks the
    // value. Each list holds seven names and is read up to NombrePlansCor.
    const char* const plansEU[] = {"MENTAL1",  "PHYSIQUE1", "EMOTIF1", "INTUITIF1",
                                   "CREATIF1", "Mob1",      "Sta1"};
    const char* const plansUS[] = {"MentalUS",  "PhysiqueUS", "EmotifUS", "IntuitifUS",
                                   "CreatifUS", "MobileUS",   "StableUS"};
    for (size_t p = 0; p < NombrePlansCor; ++p) {
        o[QString::fromLatin1(plansEU[p])] = c.GrilleEU.plans[p];
        o[QString::fromLatin1(plansUS[p])] = c.GrilleUS.plans[p];
    }

    o[u"EtatCivil"_qs] = c.EtatCivil;
    // The key keeps its accent although the member has none; readers must use the keys exactly as
    // written here.
    o[u"AutresPrénoms"_qs] = c.AutresPrenoms;
    o[u"EtatCivilComplet"_qs] = c.EtatCivilComplet;
    o[u"naissance"_qs] = QJsonObject{{u"jour"_qs, c.d}, {u"mois"_qs, c.m}, {u"annee"_qs, c.y}};
    o[u"prevision"_qs] = QJsonObject{
        {u"jour"_qs, jourPrevision}, {u"mois"_qs, moisPrevision}, {u"annee"_qs, anneePrevision}};

    // Each JSON key sits next to the member it reads, and every value is widened to qint64.
    // Accented keys such as "NombreHéréditaire" differ from the member names.
    const std::pair<const char16_t*, qint64> nombres[] = {
        {u"TotalDate", c.TotalDate},
        {u"ValSommeDatNRed", c.ValSommeDatNRed},
        {u"ValTotDatNRed", c.ValTotDatNRed},
        {u"TotalJM", c.TotalJM},
        {u"TotalRedJM", c.TotalRedJM},
        {u"TotalRedAA", c.TotalRedAA},
        {u"TotalRed2AA", c.TotalRed2AA},
        {u"CV", c.CV},
        {u"NombreActif", c.NombreActif},
        {u"NombreActifRed", c.NombreActifRed},
        {u"NombreHéréditaire", c.NombreHereditaire},
        {u"NombreHéréditaireRed", c.NombreHereditaireRed},
        {u"NombreIntimeNonRed", c.NombreIntimeNonRed},
        {u"TotalNombreIntime", c.TotalNombreIntime},
        {u"NombreIntimeRed", c.NombreIntimeRed},
        {u"NombreRealisationNonRed", c.NombreRealisationNonRed},
        {u"SommeConsReduites", c.SommeConsReduites},
        {u"NombreRéaRed", c.NombreReaRed},
        {u"NombreExpressionNonRed", c.NombreExpressionNonRed},
        {u"SousNombreExp", c.SousNombreExp},
        {u"NombreExpression", c.NombreExpression},
        {u"ValInitialePU", c.ValInitialePU},
        {u"ValInitiales", c.ValInitiales},
        {u"ValPriVoyPU", c.ValPriVoyPU},
        {u"ValDerVoyNom", c.ValDerVoyNom},
        {u"DefIntime", c.DefIntime},
        {u"ValPriCONSPU", c.ValPriCONSPU},
        {u"ValDerConsNom", c.ValDerConsNom},
        {u"DefiRéa", c.DefiRea},
        {u"DéfiExp", c.DefiExp},
        {u"DéfiExpRed", c.DefiExpRed},
        {u"NCRO", c.NCRO},
        {u"NcroRed", c.NcroRed},
        {u"PreDefiMineur", c.PreDefiMineur},
        {u"DeuxDefiMineur", c.DeuxDefiMineur},
        {u"DefiMajeur", c.DefiMajeur},
        {u"TotalElan", c.TotalElan},
        {u"TotalElanRed", c.TotalElanRed},
        {u"TotauxRéduitsElan", c.TotauxReduitsElan},
        {u"TotauxElanRed", c.TotauxElanRed},
        {u"TotalExpression", c.TotalExpression},
        {u"TotauxExpressionRed", c.TotauxExpressionRed},
        {u"TotalLettreExp2", c.TotalLettreExp2},
        {u"TotauxExpressionRed2", c.TotauxExpressionRed2},
        {u"TotalMoiIntime", c.TotalMoiIntime},
        {u"TotalMoiIntimeRed", c.TotalMoiIntimeRed},
        {u"TotauxRéduitsMoiIntime", c.TotauxReduitsMoiIntime},
        {u"TotauxMoiIntimeRed", c.TotauxMoiIntimeRed},
    };
    // char16_t literals go through fromUtf16, so the accented keys arrive intact.
    for (const auto& [nom, valeur] : nombres) o[QString::fromUtf16(nom)] = valeur;

    // The same name-to-member table for the chart's texts, written out as strings.
    const std::pair<const char16_t*, QString> textes[] = {
        {u"KhCV", c.KhCV},
        {u"DetailsCV1", c.DetailsCV1},
        {u"DetailsCV2", c.DetailsCV2},
        {u"KhNI", c.KhNI},
        {u"KhNREA", c.KhNREA},
        {u"KhNE", c.KhNE},
        {u"StrInitialePu", c.StrInitialePu},
        {u"InitialeNom", c.InitialeNom},
        {u"StrInitiales", c.StrInitiales},
        {u"PriVoyPU", c.PriVoyPU},
        {u"StrDerVoyNom", c.StrDerVoyNom},
        {u"StrLettresDefIntime", c.StrLettresDefIntime},
        {u"StrPriConsPU", c.StrPriConsPU},
        {u"StrDerConsNom", c.StrDerConsNom},
        {u"StrLettresDefiRea", c.StrLettresDefiRea},
        {u"StrChiffresDefiExp", c.StrChiffresDefiExp},
        {u"StrDefiCV", c.StrDefiCV},
        {u"TotElan", c.TotElan},
        {u"KhElan", c.KhElan},
        {u"TotauxElan", c.TotauxElan},
        {u"KhElan2", c.KhElan2},
        {u"TotauxExpression", c.TotauxExpression},
        {u"KhExp", c.KhExp},
        {u"TotauxExpression2", c.TotauxExpression2},
        {u"KhExp2", c.KhExp2},
        {u"TotMoiIntime", c.TotMoiIntime},
        {u"KhMoiIntime", c.KhMoiIntime},
        {u"TotauxMoiIntime", c.TotauxMoiIntime},
        {u"KhMoiIntime2", c.KhMoiIntime2},
    };
    for (const auto& [nom, valeur] : textes) o[QString::fromUtf16(nom)] = valeur;

    // Excursion table.
    const CorExcursion& e = c.excursion;
    QJsonArray lignes;
    // Each excursion line goes through TableauJson, which makes "excursion" an array of arrays.
    for (const LigneExcursionCor& l : e.lignes) lignes.append(TableauJson(l));
    o[u"excursion"_qs] = lignes;
    // The title comes from TitreTableExcursion, not from the chart.
    o[u"titreExcursion"_qs] = TitreTableExcursion();
    o[u"lignesExcursion"_qs] = QJsonArray::fromStringList(e.texteLignes);
    QJsonArray sequences;
    for (const SequenceLettresCor& s : e.sequences) {
        sequences.append(QJsonObject{{u"TotalLettres"_qs, s.TotalLettres},
                                     {u"TotalValeursLettres"_qs, s.TotalValeursLettres}});
    }
    // The excursion's bounds are grouped under one key, with each sequence given as its two
    // totals.
    o[u"bornesExcursion"_qs] = QJsonObject{
        {u"L"_qs, e.L},
        {u"cycles"_qs, QJsonArray{e.c1, e.c2}},
        {u"realisations"_qs, QJsonArray{e.r1, e.r2, e.r3}},
        {u"valeursRealisations"_qs, TableauJson(e.realisations)},
        {u"sequences"_qs, sequences},
    };

    // Year graph of the study year, with the year before and the year after.
    const CorGraphiqueAnnuel g = PreparerGraphique(c, anneePrevision);
    // One object per entry of g.annees, in that order, each built by AnneeGraphique.
    QJsonArray annees;
    for (const CorAnneeGraphique& a : g.annees) annees.append(AnneeGraphique(a));
    o[u"graphique"_qs] = annees;
    o[u"titreGraphique"_qs] = g.TitreTable;
    o[u"lignesGraphique"_qs] = QJsonArray::fromStringList(g.TbGraphique);

    // Periodicity milestones of the year before the study year.
    const auto jalons = CalculerJalons(c.d, c.m, anneePrevision - 1);
    // When CalculerJalons gives no value, the key holds null rather than an empty array.
    if (jalons) {
        QJsonArray a;
        for (const DateJalon& j : *jalons) {
            a.append(
                QJsonObject{{u"jour"_qs, j.jour}, {u"mois"_qs, j.mois}, {u"annee"_qs, j.annee}});
        }
        o[u"jalons"_qs] = a;
    } else {
        o[u"jalons"_qs] = QJsonValue(QJsonValue::Null);
    }

    // Personal days of the study month: the lines, or why there are none.
    const CorJoursPersonnels jours = JoursPersonnels(c, moisPrevision, anneePrevision);
    // "joursPersonnels" is an array of lines when there is no message and a plain string
    // otherwise, so readers must check its type.
    if (jours.message.isEmpty()) {
        o[u"joursPersonnels"_qs] = QJsonArray::fromStringList(jours.lignes);
    } else {
        o[u"joursPersonnels"_qs] = jours.message;
    }

    // Detailed analysis of PU and P1..P5.
    std::array<QString, 6> prenoms;
    // Copies the six names starting at NomPU, which relies on PU and P1 to P5 following one
    // another in saisie.noms: i = 0 reads NomPU and i = 5 reads NomPU + 5.
    for (size_t i = 0; i < prenoms.size(); ++i) prenoms[i] = saisie.noms[NomPU + i];
    QJsonArray analyse;
    for (const CorAnalysePrenom& a : AnalyseDetaillee(prenoms)) {
        analyse.append(QJsonObject{{u"nom"_qs, a.nom},
                                   {u"GrillePrenom"_qs, TableauJson(a.GrillePrenom.valeurs)},
                                   {u"PlansPrenom"_qs, TableauJson(a.GrillePrenom.plans)}});
    }
    o[u"analyseDetaillee"_qs] = analyse;

    // Karmic grid of the interpretation (the command refuses names a record cannot hold).
    const CorGrilleKarmique k =
        GrilleKarmique(saisie.noms[NomN], saisie.noms[NomPU], c.d, c.m, c.y);
    // The grid is built from the raw N and PU names of the entry and the birth date held in the
    // chart.
    o[u"grilleKarmique"_qs] = TableauJson(k.GrilleKarmique);
    o[u"anneesPerso"_qs] = QJsonArray::fromStringList(k.AnneesPerso);
    o[u"colAU"_qs] = QJsonArray::fromStringList(k.ColAU);
    // Keys assigned more than once would keep their last value. Each key here is written once.
    return o;
}

}  // namespace zel::cli
