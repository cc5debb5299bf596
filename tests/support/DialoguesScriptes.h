#pragma once
// Dialogues that answer from a queue and remember every text shown: the tests' face of the
// program, so that every French text a test causes can be asserted.
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "services/Dialogues.h"

namespace zel {

class DialoguesScriptes : public Dialogues {
  public:
    struct Affiche {
        QString genre;  // "message", "question", "ouvrir", "enregistrer", "saisie", "imprimante"
        QString texte;  // the message, or the dialog's title
        QString titre;
        OptionsFichier options;
        QObject* fenetre = nullptr;  // the window the dialog belonged to (null: the main one)
    };

    // Queued answers, taken in order; when a queue is empty the default answer applies
    // (Annuler for questions, cancel for file dialogs and input boxes).
    std::deque<Reponse> reponses;
    std::deque<std::optional<QString>> fichiers;
    std::deque<std::optional<QString>> saisies;
    // The print dialog: a PDF file to print into, or cancel (also when the queue is empty).
    std::deque<std::optional<QString>> imprimantes;

    std::vector<Affiche> affiches;

    QStringList messages() const;  // texts of the messages and questions, in order

    void message(const QString& texte, const QString& titre, Icone icone) override;
    Reponse question(const QString& texte, const QString& titre, Boutons boutons,
                     Icone icone) override;
    std::optional<QString> ouvrirFichier(const OptionsFichier& options) override;
    std::optional<QString> enregistrerFichier(const OptionsFichier& options) override;
    std::optional<QString> saisirTexte(const QString& invite, const QString& titre,
                                       const QString& defaut) override;
    bool choisirImprimante(QPrinter& imprimante, const QString& titre) override;
};

}  // namespace zel
