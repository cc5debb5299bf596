/*
 * Parses the first method's --etudes into ticked studies, allowing only one group per document.
 * Any unknown number, or numbers from two groups, gives status 2 under the command's name.
 */
#include "EtudesDemandees.h"

#include <QStringList>
#include <set>

#include "Commande.h"

namespace zel::cli {
namespace {

// The window's three groups of studies, which it never lets the user tick together.
QString NomGroupe(int etat) {
    switch (etat) {
        case TitreNatal:
            return u"Thème Natal (0, 1)"_qs;
        case TitrePrevision:
            return u"Prévisions (2, 3, 4)"_qs;
        default:
            // Every group other than the natal and forecast ones is named as comparisons.
            return u"Comparaisons (5)"_qs;
    }
}

}  // namespace

std::variant<Etudes, int> LireEtudes(const QString& commande, const QString& texte) {
    Etudes e;
    std::set<int> groupes;
    for (const QString& morceau : texte.split(u',')) {
        bool ok = false;
        const int i = morceau.trimmed().toInt(&ok);
        if (!ok || i < 0 || i >= NombreListes) {
            return MauvaisArguments(
                commande, u"étude « "_qs + morceau.trimmed() +
                              u" » inconnue : --etudes attend des numéros de 0 à 5 séparés par des "
                              u"virgules (0 personnalité, 1 nombres cycliques, 2 année, 3 mois, "
                              u"4 jour, 5 entente)."_qs);
        }
        e.cochees[static_cast<size_t>(i)] = true;
        groupes.insert(EtatTitreEtude(i));
        // The last study's group is kept, and once the single-group check passes every study
        // shares it.
        e.etat = EtatTitreEtude(i);
    }
    // The set holds one entry per distinct group, so its names come out in ascending group order.
    if (groupes.size() > 1) {
        QStringList noms;
        for (int g : groupes) noms << NomGroupe(g);
        return MauvaisArguments(commande,
                                u"les études choisies sont de groupes différents : "_qs +
                                    noms.join(u", "_qs) +
                                    u". Un document n'en réunit que d'un seul groupe."_qs);
    }
    return e;
}

}  // namespace zel::cli
