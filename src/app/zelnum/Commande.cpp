/*
 * Reads a command's arguments against its Syntaxe and reports every problem on standard error,
 * with exit status 2. LireArguments walks the list once: plain arguments fill the positionals in
 * order, and each "--" argument is split at "=" or takes the next argument as its value. Flags
 * take no value. LireOptions wraps it for commands with valued options only.
 */
#include "Commande.h"

namespace zel::cli {

int MauvaisArguments(const QString& commande, const QString& raison) {
    EcrireErreur(u"zelnum "_qs + commande + u" : "_qs + raison + u"\nVoir « zelnum aide "_qs +
                 commande + u" ».\n"_qs);
    return 2;
}

std::optional<ArgumentsLus> LireArguments(const QString& commande, const QStringList& arguments,
                                          const Syntaxe& syntaxe) {
    ArgumentsLus lus;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString nom = arguments[i];
        if (!nom.startsWith(u"--"_qs)) {
            if (lus.positionnels.size() >= syntaxe.positionnels.size()) {
                MauvaisArguments(commande, u"argument en trop « "_qs + nom + u" »."_qs);
                return std::nullopt;
            }
            lus.positionnels << nom;
            continue;
        }
        QString valeur;
        bool valeurDonnee = false;
        const qsizetype egal = nom.indexOf(u'=');
        // "--type=3" gives nom "--type" and valeur "3"; "--nom=" gives an empty value that still
        // counts as given.
        if (egal > 0) {
            valeur = nom.mid(egal + 1);
            nom = nom.left(egal);
            valeurDonnee = true;
        }
        const bool drapeau = syntaxe.drapeaux.contains(nom);
        if (!drapeau && !syntaxe.options.contains(nom)) {
            // The whole argument as typed is quoted, value included, not the name cut at "=".
            MauvaisArguments(commande, u"option inconnue « "_qs + arguments[i] + u" »."_qs);
            return std::nullopt;
        }
        if (drapeau && valeurDonnee) {
            MauvaisArguments(commande, u"l'option "_qs + nom + u" ne prend pas de valeur."_qs);
            return std::nullopt;
        }
        if (!drapeau && !valeurDonnee) {
            if (i + 1 >= arguments.size()) {
                MauvaisArguments(commande, u"l'option "_qs + nom + u" attend une valeur."_qs);
                return std::nullopt;
            }
            // The next argument is consumed whatever it looks like, so "--annee -1" or even
            // "--annee --pdf" takes it as the value.
            valeur = arguments[++i];
        }
        // Both "--x=a" and "--x a" store under the same name, so mixing the two forms is also
        // refused.
        if (lus.options.count(nom)) {
            MauvaisArguments(commande, u"l'option "_qs + nom + u" est donnée deux fois."_qs);
            return std::nullopt;
        }
        lus.options[nom] = valeur;
    }
    if (lus.positionnels.size() < syntaxe.positionnels.size()) {
        // With positionnels FICHIER REQUETE and one given, this says "il manque REQUETE (attendu :
        // FICHIER REQUETE)."
        MauvaisArguments(commande,
                         u"il manque "_qs +
                             syntaxe.positionnels.mid(lus.positionnels.size()).join(u' ') +
                             u" (attendu : "_qs + syntaxe.positionnels.join(u' ') + u")."_qs);
        return std::nullopt;
    }
    return lus;
}

std::optional<Options> LireOptions(const QString& commande, const QStringList& arguments,
                                   const QStringList& connues) {
    // The Syntaxe has no flags or positionals here, so any plain argument is refused as an extra
    // one.
    const std::optional<ArgumentsLus> lus = LireArguments(commande, arguments, {connues});
    if (!lus) return std::nullopt;
    return lus->options;
}

}  // namespace zel::cli
