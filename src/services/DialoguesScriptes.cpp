/*
 * Scripted dialogs for tests: each call is recorded in affiches with its kind, text and title, and
 * answers are taken in order from the reponses, fichiers and saisies queues. An empty queue
 * answers as a cancellation would: Annuler or no value.
 */
#include "services/DialoguesScriptes.h"

namespace zel {

QStringList DialoguesScriptes::messages() const {
    QStringList r;
    for (const auto& a : affiches) {
        // Only messages and questions are listed here; file dialogs and text prompts stay only in
        // affiches.
        if (a.genre == u"message"_qs || a.genre == u"question"_qs) r << a.texte;
    }
    return r;
}

void DialoguesScriptes::message(const QString& texte, const QString& titre, Icone) {
    affiches.push_back({u"message"_qs, texte, titre, {}});
}

Reponse DialoguesScriptes::question(const QString& texte, const QString& titre, Boutons, Icone) {
    affiches.push_back({u"question"_qs, texte, titre, {}});
    if (reponses.empty()) return Reponse::Annuler;
    const Reponse r = reponses.front();
    reponses.pop_front();
    return r;
}

std::optional<QString> DialoguesScriptes::prendreFichier() {
    if (fichiers.empty()) return std::nullopt;
    auto r = fichiers.front();
    fichiers.pop_front();
    return r;
}

std::optional<QString> DialoguesScriptes::ouvrirFichier(const OptionsFichier& options) {
    // The title is recorded both as text and as title, and the options are kept so tests can check
    // the filter and initial name.
    affiches.push_back({u"ouvrir"_qs, options.titre, options.titre, options});
    return prendreFichier();
}

std::optional<QString> DialoguesScriptes::enregistrerFichier(const OptionsFichier& options) {
    affiches.push_back({u"enregistrer"_qs, options.titre, options.titre, options});
    return prendreFichier();
}

std::optional<QString> DialoguesScriptes::saisirTexte(const QString& invite, const QString& titre,
                                                      const QString&) {
    affiches.push_back({u"saisie"_qs, invite, titre, {}});
    if (saisies.empty()) return std::nullopt;
    auto r = saisies.front();
    saisies.pop_front();
    return r;
}

}  // namespace zel
