/*
 * Turns the tools program's command line and surroundings into the decisions taken before any
 * window shows: the start code, any refusal and its message, the main program's folder and the
 * launcher in it, and the update's question and installer address. No function keeps state between
 * calls. RefusAuDemarrage takes the result of CommandeOutils, and TrouverLanceur takes the result
 * of DossierBase.
 */
#include "tools/Outils.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "services/Chemins.h"
#include "services/LigneCommande.h"
#include "services/Texte.h"

#ifndef ZEL_HOTE_MISE_A_JOUR
#error "ZEL_HOTE_MISE_A_JOUR : le serveur web de la mise à jour est fixé par CMake"
#endif

namespace zel {

namespace {

const QString FinDeLigne = u"\r\n"_qs;

// Keeps at least one character, so "/" stays "/" while "/opt/zel/Outils//" becomes
// "/opt/zel/Outils".
QString SansBarreFinale(QString dossier) {
    while (dossier.size() > 1 && EstSeparateur(dossier.back())) dossier.chop(1);
    return dossier;
}

}  // namespace

int16_t CommandeOutils(const QStringList& arguments) {
    const double valeur = std::round(ValeurTexte(JoindreArguments(arguments)));
    // The range test comes before the cast, because converting an out-of-range double to int16_t
    // is undefined. So "40000" gives 0, a NaN fails both comparisons and gives 0, and 7.5 rounds
    // away from zero to 8.
    return valeur >= -32768 && valeur <= 32767 ? static_cast<int16_t>(valeur) : int16_t{0};
}

QString DossierBase(const QStringList& arguments, const QString& dossierProgramme) {
    // The launcher names the main program's folder when it knows better than our own place.
    for (const QString& brut : arguments) {
        // Quotes are stripped first, so a quoted folder still counts. The first argument that is
        // an existing folder with an absolute path ends the search.
        const QString a = SansGuillemets(brut);
        if (QDir::isAbsolutePath(a) && QFileInfo(a).isDir()) return AjouterBarre(a);
    }
    if (!QDir::isAbsolutePath(dossierProgramme)) return {};
    // The trailing separators must go before splitting, or "/opt/zelvor/Outils/" would end in an
    // empty name and never match.
    const QString dossier = SansBarreFinale(dossierProgramme);
    const CheminSepare parties = DecouperChemin(dossier);
    // Only a folder named exactly "Outils": "BoiteOutils" is a folder of its own, not ours.
    if (parties.nom == NomDossierOutils && !parties.dossier.isEmpty()) return parties.dossier;
    return AjouterBarre(dossier);
}

RefusDemarrage RefusAuDemarrage(int16_t commandeOutils,
                                const std::function<bool()>& estAdministrateur,
                                bool systemePrisEnCharge) {
    // Because of the &&, estAdministrateur is called only under the code that needs rights, and an
    // empty function counts as no rights. The guest refusal is tested first, so it is the one
    // reported when both apply.
    if (commandeOutils == CodeAdministrateurExige && !(estAdministrateur && estAdministrateur())) {
        return RefusDemarrage::CompteInvite;
    }
    if (!systemePrisEnCharge) return RefusDemarrage::SystemeNonPrisEnCharge;
    return RefusDemarrage::Aucun;
}

QString MessageRefus(RefusDemarrage refus) {
    switch (refus) {
        case RefusDemarrage::CompteInvite:
            return MessageCompteInviteOutils;
        case RefusDemarrage::SystemeNonPrisEnCharge:
            return MessageSystemeNonPrisEnCharge;
        case RefusDemarrage::Aucun:
            break;
    }
    return {};
}

bool SystemePrisEnCharge() {
#if defined(Q_OS_LINUX)
    return true;
#else
    return false;
#endif
}

QString QuestionMiseAJour(int16_t commandeOutils) {
    QString texte;
    // Outside the launcher's code the text opens with the quit sentence and four line ends; under
    // that code it opens with two line ends only.
    if (commandeOutils != CodeMiseAJourLanceur) {
        texte = u"Quitter votre programme astrologique s'il est en cours de fonctionnement."_qs +
                FinDeLigne.repeated(4);
    } else {
        texte = FinDeLigne.repeated(2);
    }
    return texte +
           u"Connecter votre ordinateur au réseau Internet si cette connection ne se fait pas "
           u"automatiquement."_qs +
           FinDeLigne.repeated(2) + u"Continuer ?"_qs;
}

QUrl AdresseInstallateur() {
    QUrl adresse;
    adresse.setScheme(u"https"_qs);
    adresse.setAuthority(QString::fromUtf8(ZEL_HOTE_MISE_A_JOUR));
    adresse.setPath(CheminInstallateur);
    return adresse;
}

QString TrouverLanceur(const QString& dossierBase) {
    // A relative or empty folder finds nothing, so the working directory is never searched.
    if (!QDir::isAbsolutePath(dossierBase)) return {};
    for (const QString& nom : NomsLanceur) {
        const QString chemin = CheminSansCasse(AjouterBarre(dossierBase) + nom);
        if (!chemin.isEmpty() && QFileInfo(chemin).isFile()) return chemin;
    }
    return {};
}

QString MessageLanceurIntrouvable(const QString& dossierBase) {
    return u"Le lanceur des programmes Zelvor est introuvable : ni « "_qs + NomsLanceur[0] +
           u" » ni « "_qs + NomsLanceur[1] + u" » dans le dossier « "_qs +
           (dossierBase.isEmpty() ? u"(inconnu)"_qs : dossierBase) + u" »."_qs;
}

QString MessageLanceurNonDemarre(const QString& lanceur) {
    return u"Le lanceur « "_qs + lanceur +
           u" » n'a pas pu être démarré (le fichier n'est peut-être pas un programme ou n'est "
           u"pas exécutable)."_qs;
}

}  // namespace zel
