// The preferences file ("Perso1.Dat"): any file must be read without a crash, each damaged
// line giving its default; what was read must write, and read back the same.
#include <QByteArray>
#include <QDir>

#include "Commun.h"
#include "Verifications.h"
#include "persons/Contexte.h"
#include "persons/FichiersPersonne.h"

namespace zel::fuzz {
namespace {

// Every value the program keeps, the person folders aside: they are always written as the
// data folder.
bool MemesValeurs(const Preferences& a, const Preferences& b) {
    return a.FichierPersonne1 == b.FichierPersonne1 && a.NomPolice == b.NomPolice &&
           a.CouleurTraits == b.CouleurTraits && a.CouleurTexte == b.CouleurTexte &&
           a.CouleurAccent == b.CouleurAccent && a.CouleurAccent2 == b.CouleurAccent2 &&
           a.FichierPersonne2 == b.FichierPersonne2 && a.PositionLecon == b.PositionLecon &&
           a.EtudeCourte == b.EtudeCourte && a.EssencesOrdinales == b.EssencesOrdinales &&
           a.DossierSauvegarde == b.DossierSauvegarde && a.TeinteMethode2 == b.TeinteMethode2 &&
           a.TousPrenoms == b.TousPrenoms;
}

}  // namespace

QString VerifierPreferences(QByteArrayView entree) {
    const QString& dossier = DossierTemporaire();
    const QString programme = dossier + u"/Programme"_qs;
    QDir().mkpath(programme);
    EcrireFichier(dossier + u"/Perso1.Dat"_qs, entree.toByteArray());

    DialoguesMuets dialogues;
    Contexte ctx(dialogues);
    ctx.dossiers.DossierDonnees = dossier;
    ctx.dossiers.DossierProgramme = programme;
    if (!LirePreferences(ctx)) return u"le fichier des préférences n'a pas été trouvé"_qs;
    if (!dialogues.messages.isEmpty())
        return u"un fichier lisible a été signalé : "_qs + dialogues.messages.join(u' ');
    const Preferences lues = ctx.preferences;
    // The person folders always name a folder that exists.
    for (const QString& d : {lues.DossierPersonne1, lues.DossierPersonne2}) {
        if (d.isEmpty() || !QDir(d).exists()) return u"dossier de personne absent : "_qs + d;
    }
    if (!EcrirePreferences(ctx).reussi()) return u"les préférences lues ne s'écrivent pas"_qs;
    ctx.preferences = {};
    if (!LirePreferences(ctx)) return u"les préférences écrites ne sont pas trouvées"_qs;
    if (!MemesValeurs(ctx.preferences, lues))
        return u"les préférences écrites ne se relisent pas aux mêmes valeurs"_qs;
    return {};
}

}  // namespace zel::fuzz
