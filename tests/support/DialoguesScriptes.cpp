/*
 * Answers the program's dialogue calls from queues a test fills in advance and records each call
 * in affiches with its kind, text, title, file options and fenetre(). Questions draw from
 * reponses, file dialogs from fichiers, text prompts from saisies and printer choice from
 * imprimantes. An empty queue answers as a cancel, so an unscripted dialog never blocks a test.
 */
#include "support/DialoguesScriptes.h"

#include <QPrinter>

namespace zel {

QStringList DialoguesScriptes::messages() const {
    QStringList r;
    for (const auto& a : affiches) {
        if (a.genre == u"message"_qs || a.genre == u"question"_qs) r << a.texte;
    }
    return r;
}

void DialoguesScriptes::message(const QString& texte, const QString& titre, Icone) {
    affiches.push_back({u"message"_qs, texte, titre, {}, fenetre()});
}

Reponse DialoguesScriptes::question(const QString& texte, const QString& titre, Boutons, Icone) {
    affiches.push_back({u"question"_qs, texte, titre, {}, fenetre()});
    // Without a scripted answer a question is cancelled.
    if (reponses.empty()) return Reponse::Annuler;
    const Reponse r = reponses.front();
    reponses.pop_front();
    return r;
}

namespace {

// Empty queue and a queued nullopt both read as cancel, so a test can script a refusal before a
// choice.
std::optional<QString> Prendre(std::deque<std::optional<QString>>& file) {
    if (file.empty()) return std::nullopt;
    std::optional<QString> r = std::move(file.front());
    file.pop_front();
    return r;
}

}  // namespace

std::optional<QString> DialoguesScriptes::ouvrirFichier(const OptionsFichier& options) {
    affiches.push_back({u"ouvrir"_qs, options.titre, options.titre, options, fenetre()});
    return Prendre(fichiers);
}

std::optional<QString> DialoguesScriptes::enregistrerFichier(const OptionsFichier& options) {
    affiches.push_back({u"enregistrer"_qs, options.titre, options.titre, options, fenetre()});
    return Prendre(fichiers);
}

std::optional<QString> DialoguesScriptes::saisirTexte(const QString& invite, const QString& titre,
                                                      const QString&) {
    affiches.push_back({u"saisie"_qs, invite, titre, {}, fenetre()});
    return Prendre(saisies);
}

bool DialoguesScriptes::choisirImprimante(QPrinter& imprimante, const QString& titre) {
    affiches.push_back({u"imprimante"_qs, titre, titre, {}, fenetre()});
    const std::optional<QString> pdf = Prendre(imprimantes);
    // A scripted path makes the printer write a PDF there, so a test can read what was printed.
    if (!pdf) return false;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(*pdf);
    return true;
}

}  // namespace zel
