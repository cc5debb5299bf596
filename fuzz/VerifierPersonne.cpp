// The person files (".num"): any file must be read, or refused with a French reason, without
// a crash; what is read must write back to the same 374 bytes, and the checks, names and
// default file name made from it must hold.
#include <QByteArray>

#include "Commun.h"
#include "Verifications.h"
#include "persons/FichiersPersonne.h"
#include "persons/fiche/EnregistrementPersonne.h"
#include "persons/fiche/VerificationSaisie.h"
#include "services/Chemins.h"

namespace zel::fuzz {

QString VerifierPersonne(QByteArrayView entree) {
    const QByteArray octets = entree.toByteArray();
    const QString chemin = DossierTemporaire() + u"/Essai.num"_qs;
    EcrireFichier(chemin, octets);

    Person personne;
    const Person avant = personne;
    QString erreur;
    const bool lu = LireFichierPersonne(chemin, personne, &erreur);
    if (octets.size() < TailleEnregistrement) {
        if (lu) return u"un fichier trop court a été lu"_qs;
        if (erreur.isEmpty()) return u"un fichier trop court est refusé sans raison"_qs;
        if (!(personne == avant)) return u"un fichier refusé a changé la personne"_qs;
        return {};
    }
    if (!lu || !erreur.isEmpty()) return u"une fiche entière est refusée : "_qs + erreur;
    if (EncoderPersonne(personne) != octets.left(TailleEnregistrement))
        return u"la fiche lue ne s'écrit pas aux mêmes octets"_qs;
    // Every byte of the file is a character the file can hold again.
    if (PremierChampNonEnregistrable(personne))
        return u"un nom lu ne pourrait pas être enregistré"_qs;

    RefusPersonne(personne);
    NomPersonne(static_cast<int16_t>(octets[0]), personne);
    for (int n : {-1, 0, 3, 60}) {
        const QString nom = NomFichierPersonne(personne, n, u".num"_qs);
        if (nom.size() <= 4 || !nom.endsWith(u".num"_qs))
            return u"nom de fichier par défaut vide : "_qs + nom;
        // A default name is a name, never a path, and the system takes it whole.
        for (QChar c : nom.chopped(4)) {
            if (c.isNull()) return u"nom de fichier par défaut avec un caractère nul"_qs;
            if (EstSeparateur(c))
                return u"nom de fichier par défaut avec un séparateur : "_qs + nom;
        }
    }
    return {};
}

}  // namespace zel::fuzz
