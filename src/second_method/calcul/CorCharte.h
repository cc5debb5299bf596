#pragma once
// The chart of the second method, computed in one run from the seven name boxes and the
// three birth-date boxes as typed. Every number is 64-bit: a birth year of many digits
// must neither wrap around nor be cut, and the year sums grow with it.
#include <QString>
#include <QtGlobal>
#include <array>

#include "second_method/calcul/CorExcursion.h"
#include "second_method/calcul/CorGrilles.h"

namespace zel {

// Index of the seven names: N, PU, P1..P5 (the order of the person's name fields).
enum IndexNomCor { NomN = 0, NomPU = 1, NomP1 = 2 };
inline constexpr int NombreNomsCor = 7;

// What the input window hands over: the boxes exactly as they hold their text.
struct CorSaisieCharte {
    std::array<QString, NombreNomsCor> noms;  // N, PU, P1..P5
    QString jour, mois, annee;
};

// The results of one name.
struct CorResultatNom {
    QString nom;                // as typed
    QString voyelles;           // vowels of the folded name, in order
    QString consonnes;          // every other character, blanks and hyphens included
    QString chiffresVoyelles;   // one digit per letter of `voyelles`
    QString chiffresConsonnes;  // one digit per letter of `consonnes`
    qint64 totalVoyelles = 0, totalConsonnes = 0;
    qint64 totalVoyellesRed = 0, totalConsonnesRed = 0;  // fnre of the totals
};

enum class ChampDateCor { Aucun, Jour, Mois, Annee };

// Why the birth date was refused. A character that is not a digit has no message (the
// window beeps and selects it): `position` says where it is, counted from 1.
struct ErreurDateCor {
    ChampDateCor champ = ChampDateCor::Aucun;
    QString message;
    int position = 0;
    bool viderBoite = false;  // the window empties the box (values out of range)
};

// The birth date boxes checked in the window's order: day, month, year.
struct DateNaissanceCor {
    qint64 jour = 0, mois = 0, annee = 0;
    ErreurDateCor erreur;
    bool valide() const { return erreur.champ == ChampDateCor::Aucun; }
};
DateNaissanceCor ValiderDateNaissance(const QString& jour, const QString& mois,
                                      const QString& annee);

// The largest birth year taken: eighteen digits, so that every sum of the chart (the date
// written as one number included) stays exact in 64 bits.
inline constexpr qint64 AnneeNaissanceMaxCor = 999'999'999'999'999'999LL;

// "K" when 1 <= Ts <= 9 and no letter of the family name and usual first name has that
// value, otherwise `defaut`.
QString RechercheKharma(const CorGrille& grilleEU, qint64 Ts, const QString& defaut);

enum class EtatCalculCor { Reussi, AucuneDonnee, DateRefusee };

struct CorCharte {
    EtatCalculCor etat = EtatCalculCor::AucuneDonnee;
    QString message;  // the message of a refused calculation (may be empty, see ErreurDateCor)
    ErreurDateCor erreurDate;

    std::array<CorResultatNom, NombreNomsCor> noms;  // N, PU, P1..P5
    CorGrille GrilleUS;                              // N and all first names
    CorGrille GrilleEU;                              // N and PU, the karmic reference

    QString EtatCivil, AutresPrenoms, EtatCivilComplet;

    qint64 d = 0, m = 0, y = 0;
    qint64 TotalDate = 0, ValSommeDatNRed = 0, ValTotDatNRed = 0;
    qint64 TotalJM = 0, TotalRedAA = 0, TotalRed2AA = 0, TotalRedJM = 0;

    qint64 CV = 0;
    qint64 NombreChoisiCV = 0;  // the date number the life path was read from
    QString KhCV, DetailsCV1, DetailsCV2;

    qint64 NombreActif = 0, NombreActifRed = 0;
    qint64 NombreHereditaire = 0, NombreHereditaireRed = 0;
    qint64 NombreIntimeNonRed = 0, TotalNombreIntime = 0, NombreIntimeRed = 0;
    QString KhNI;
    qint64 NombreRealisationNonRed = 0, SommeConsReduites = 0, NombreReaRed = 0;
    QString KhNREA;
    qint64 NombreExpressionNonRed = 0, SousNombreExp = 0, NombreExpression = 0;
    QString KhNE;

    QString StrInitialePu;
    qint64 ValInitialePU = 0;
    QString InitialeNom;
    qint64 ValInitialeNom = 0;
    QString StrInitiales;
    qint64 ValInitiales = 0;

    QString PriVoyPU;
    qint64 ValPriVoyPU = 0;
    QString StrDerVoyNom;
    qint64 ValDerVoyNom = 0;
    qint64 DefIntime = 0;
    QString StrLettresDefIntime;
    QString StrPriConsPU;
    qint64 ValPriCONSPU = 0;
    QString StrDerConsNom;
    qint64 ValDerConsNom = 0;
    qint64 DefiRea = 0;
    QString StrLettresDefiRea;
    qint64 DefiExp = 0, DefiExpRed = 0;
    QString StrChiffresDefiExp;
    qint64 NCRO = 0, NcroRed = 0;
    qint64 PreDefiMineur = 0, DeuxDefiMineur = 0, DefiMajeur = 0;
    QString StrDefiCV;

    qint64 TotalElan = 0, TotalElanRed = 0;
    QString TotElan, KhElan;
    qint64 TotauxReduitsElan = 0, TotauxElanRed = 0;
    QString TotauxElan, KhElan2;
    qint64 TotalExpression = 0, TotauxExpressionRed = 0;
    QString TotauxExpression, KhExp;
    qint64 TotalLettreExp2 = 0, TotauxExpressionRed2 = 0;
    QString TotauxExpression2, KhExp2;
    qint64 TotalMoiIntime = 0, TotalMoiIntimeRed = 0;
    QString TotMoiIntime, KhMoiIntime;
    qint64 TotauxReduitsMoiIntime = 0, TotauxMoiIntimeRed = 0;
    QString TotauxMoiIntime, KhMoiIntime2;

    CorExcursion excursion;

    bool reussi() const { return etat == EtatCalculCor::Reussi; }
    const CorResultatNom& nom(int i) const { return noms[static_cast<size_t>(i)]; }
    QString kharma(qint64 Ts, const QString& defaut = QString()) const {
        return RechercheKharma(GrilleEU, Ts, defaut);
    }
};

// The whole calculation, in the order of the window's "Calculer la charte". A refusal
// (empty family name, birth date) keeps what the steps before it computed.
CorCharte Calculer(const CorSaisieCharte& saisie);

// The vowel and consonant strings and totals of one name.
CorResultatNom SeparationVoyellesConsonnes(const QString& nom);

}  // namespace zel
