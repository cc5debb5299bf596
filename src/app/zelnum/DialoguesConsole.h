#pragma once
// The dialogues of the command-line tool: there is no user to answer, so every message is
// written to standard error in French, each question is written with the answer taken (the
// cautious one: "Non", "Annuler"), and file dialogs and input boxes are cancelled.
#include <QString>

#include "services/Dialogues.h"

namespace zel::cli {

class DialoguesConsole : public Dialogues {
  public:
    // `commande` starts every line ("zelnum chiffrer"); `avantAttention` introduces warnings.
    explicit DialoguesConsole(QString commande, QString avantAttention = {});

    void message(const QString& texte, const QString& titre = {},
                 Icone icone = Icone::Aucune) override;
    Reponse question(const QString& texte, const QString& titre, Boutons boutons,
                     Icone icone = Icone::Question) override;
    std::optional<QString> ouvrirFichier(const OptionsFichier& options) override;
    std::optional<QString> enregistrerFichier(const OptionsFichier& options) override;
    std::optional<QString> saisirTexte(const QString& invite, const QString& titre,
                                       const QString& defaut) override;

    int erreurs() const { return erreurs_; }  // messages shown with the error icon

  private:
    void ecrire(const QString& texte);

    QString commande_;
    QString avantAttention_;
    int erreurs_ = 0;
};

// The answer a question gets when nobody is there to choose.
Reponse ReponseSansUtilisateur(Boutons boutons);

}  // namespace zel::cli
