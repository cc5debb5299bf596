/*
 * Every message and question goes through ecrire, which writes one indented block on standard
 * error under the command's name. Each question gets ReponseSansUtilisateur's answer, printed
 * after it, and messages with the error icon are counted.
 */
#include "DialoguesConsole.h"

#include "Commande.h"

namespace zel::cli {

DialoguesConsole::DialoguesConsole(QString commande, QString avantAttention)
    : commande_(std::move(commande)), avantAttention_(std::move(avantAttention)) {}

void DialoguesConsole::ecrire(const QString& texte) {
    // A message of several lines stays readable as one block under its command's name.
    QString t = texte;
    // Line ends are normalised first, "\r\n" before a lone '\r', or one break would become two.
    // Each following line is then indented, so "a\nb" prints as "a\n    b".
    t.replace(u"\r\n"_qs, u"\n"_qs);
    t.replace(u'\r', u'\n');
    t.replace(u'\n', u"\n    "_qs);
    EcrireErreur(commande_ + u" : "_qs + t + u'\n');
}

void DialoguesConsole::message(const QString& texte, const QString&, Icone icone) {
    if (icone == Icone::Erreur) ++erreurs_;
    // The warning preamble is added only when one was given, on its own line above the text.
    if (icone == Icone::Attention && !avantAttention_.isEmpty()) {
        ecrire(avantAttention_ + u'\n' + texte);
    } else {
        ecrire(texte);
    }
}

Reponse ReponseSansUtilisateur(Boutons boutons) {
    switch (boutons) {
        case Boutons::Ok:
            return Reponse::Ok;
        case Boutons::OuiNon:
            // A yes/no question is answered No, and any question with a cancel button is
            // cancelled. The final return is reached only for a value outside these enumerators.
            return Reponse::Non;
        case Boutons::OuiNonAnnuler:
        case Boutons::ReessayerAnnuler:
        case Boutons::OkAnnuler:
            return Reponse::Annuler;
    }
    return Reponse::Annuler;
}

Reponse DialoguesConsole::question(const QString& texte, const QString&, Boutons boutons, Icone) {
    const Reponse r = ReponseSansUtilisateur(boutons);
    QString choix;
    switch (r) {
        case Reponse::Ok:
            choix = u"OK"_qs;
            break;
        case Reponse::Non:
            choix = u"Non"_qs;
            break;
        default:
            choix = u"Annuler"_qs;
            break;
    }
    ecrire(texte + u"\n(réponse faute d'utilisateur : "_qs + choix + u")"_qs);
    return r;
}

std::optional<QString> DialoguesConsole::ouvrirFichier(const OptionsFichier&) {
    return std::nullopt;
}

std::optional<QString> DialoguesConsole::enregistrerFichier(const OptionsFichier&) {
    return std::nullopt;
}

std::optional<QString> DialoguesConsole::saisirTexte(const QString&, const QString&,
                                                     const QString&) {
    return std::nullopt;
}

}  // namespace zel::cli
