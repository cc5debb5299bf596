#pragma once
// What the tools program decides before any window shows: the start code, the refusals at start,
// the main program's folder and its launcher, and the update's question and address.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <functional>

#include "services/CodesDemarrage.h"

namespace zel {

inline const QString TitreOutils = u"Zelvor Outils"_qs;
inline const QString VersionOutils = u" v3.3"_qs;

inline const QString MessageCompteInviteOutils = u"Ne fonctionne pas avec un compte invité"_qs;
inline const QString MessageSystemeNonPrisEnCharge =
    u"Ce logiciel ne fonctionne pas avec cette version du système."_qs;
inline const QString MessageEchecMiseAJour =
    u"La mise à jour du programme n'a pas pu être réalisée."_qs;
inline const QString TitreQuestionMiseAJour = u"Mise à jour du programme"_qs;
inline const QString TitreTelechargement = u"Téléchargement..."_qs;

// The folder name under the main program's folder where this program is installed.
inline const QString NomDossierOutils = u"Outils"_qs;
// The launcher of the maker's products, in the order they are looked for.
inline const QStringList NomsLanceur = {u"Zelvor85.Exe"_qs, u"Zelvor8.exe"_qs};
// The installer on the maker's web server.
inline const QString CheminInstallateur = u"/download/ZazerUvo.exe"_qs;

// The numeric value of the command line (the arguments joined by blanks), rounded; 0 when it
// does not fit in 16 bits.
int16_t CommandeOutils(const QStringList& arguments);

// The main program's folder, with its trailing "/": the first argument that names an existing
// folder by its absolute path; else `dossierProgramme` without its last component when that
// is exactly "Outils" (this program installed in the main program's "Outils" folder), else
// `dossierProgramme` itself. Empty when neither is an absolute path.
QString DossierBase(const QStringList& arguments, const QString& dossierProgramme);

// Why the program must not start, if it must not.
enum class RefusDemarrage {
    Aucun,
    CompteInvite,            // start code 15 without administrator rights
    SystemeNonPrisEnCharge,  // a system this build was not made for
};
// The rights are asked only for the start code that needs them (never under code 14).
RefusDemarrage RefusAuDemarrage(int16_t commandeOutils,
                                const std::function<bool()>& estAdministrateur,
                                bool systemePrisEnCharge);
// The message of a refusal; empty for Aucun.
QString MessageRefus(RefusDemarrage refus);

// True on the systems this program is built for (Linux).
bool SystemePrisEnCharge();

// The update question: under the launcher's code 8 the user has no program of ours open, so
// the first sentence is left out. Lines end with CR LF.
QString QuestionMiseAJour(int16_t commandeOutils);

// https:// + the maker's web server chosen when the program was built + CheminInstallateur.
QUrl AdresseInstallateur();

// The launcher in `dossierBase`, found without regard to case ("Zelvor85.Exe" first, then
// "Zelvor8.exe"); empty when neither is a file there.
QString TrouverLanceur(const QString& dossierBase);

// The message for a launcher that is not there, or that would not start.
QString MessageLanceurIntrouvable(const QString& dossierBase);
QString MessageLanceurNonDemarre(const QString& lanceur);

}  // namespace zel
