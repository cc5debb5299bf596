#include "Commande.h"

namespace zel::cli {

int MauvaisArguments(const QString& commande, const QString& raison) {
    EcrireErreur(u"zelnum "_qs + commande + u" : "_qs + raison + u"\nVoir « zelnum aide "_qs +
                 commande + u" ».\n"_qs);
    return 2;
}

std::optional<Options> LireOptions(const QString& commande, const QStringList& arguments,
                                   const QStringList& connues) {
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString nom = arguments[i];
        QString valeur;
        bool valeurDonnee = false;
        const qsizetype egal = nom.indexOf(u'=');
        if (nom.startsWith(u"--"_qs) && egal > 0) {
            valeur = nom.mid(egal + 1);
            nom = nom.left(egal);
            valeurDonnee = true;
        }
        if (!connues.contains(nom)) {
            MauvaisArguments(commande, u"option inconnue « "_qs + arguments[i] + u" »."_qs);
            return std::nullopt;
        }
        if (!valeurDonnee) {
            if (i + 1 >= arguments.size()) {
                MauvaisArguments(commande, u"l'option "_qs + nom + u" attend une valeur."_qs);
                return std::nullopt;
            }
            valeur = arguments[++i];
        }
        if (options.count(nom)) {
            MauvaisArguments(commande, u"l'option "_qs + nom + u" est donnée deux fois."_qs);
            return std::nullopt;
        }
        options[nom] = valeur;
    }
    return options;
}

}  // namespace zel::cli
