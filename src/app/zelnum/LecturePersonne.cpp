#include "LecturePersonne.h"

#include <QFileInfo>

#include "Commande.h"
#include "persons/FichiersPersonne.h"
#include "persons/fiche/VerificationSaisie.h"

namespace zel::cli {

std::optional<Person> LirePersonne(const QString& commande, const QString& chemin) {
    Person personne;
    QString erreur;
    if (LireFichierPersonne(chemin, personne, &erreur)) {
        // A record the input form would refuse (a birth date of -1/-1/-32768) gives no page
        // and no document, as it gives no numbers; a blank one is left to the page's own
        // refusal.
        const auto refus = personne.nom(0).isEmpty() ? std::nullopt : RefusPersonne(personne);
        if (!refus) return personne;
        erreur = u"le fichier « "_qs + chemin + u" » n'est pas calculé, "_qs + refus->champ +
                 u" : "_qs + refus->message + u'.';
    }
    if (erreur.isEmpty()) {
        erreur = QFileInfo(chemin).exists()
                     ? u"« "_qs + chemin + u" » n'est pas un fichier de personne complet."_qs
                     : u"le fichier « "_qs + chemin + u" » n'existe pas."_qs;
    }
    // One line on standard error, as every other reason: the message box's line break
    // would leave a carriage return in a script's log.
    EcrireErreur(u"zelnum "_qs + commande + u" : "_qs + erreur.replace(u"\r\n"_qs, u" "_qs) +
                 u'\n');
    return std::nullopt;
}

}  // namespace zel::cli
