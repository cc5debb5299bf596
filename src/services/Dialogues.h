#pragma once
// Every message, question and file dialog of the program goes through this interface: the
// application shows Qt dialogs, tests script the answers and read back every text shown.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

namespace zel {

enum class Boutons { Ok, OuiNon, OuiNonAnnuler, ReessayerAnnuler, OkAnnuler };
enum class Reponse { Ok, Oui, Non, Annuler, Reessayer };
enum class Icone { Aucune, Information, Question, Attention, Erreur };

struct OptionsFichier {
    QString titre;
    QString filtre;            // "Fichier Numérologie (*.num)|*.num" style: label|pattern pairs
    QString nomInitial;        // folder + name, or a pattern
    bool doitExister = false;  // Open: the file must exist
    bool confirmerRemplacement = false;  // Save: the dialog asks before replacing
};

class Dialogues {
  public:
    virtual ~Dialogues() = default;
    virtual void message(const QString& texte, const QString& titre = {},
                         Icone icone = Icone::Aucune) = 0;
    virtual Reponse question(const QString& texte, const QString& titre, Boutons boutons,
                             Icone icone = Icone::Question) = 0;
    // Empty when cancelled.
    virtual std::optional<QString> ouvrirFichier(const OptionsFichier& options) = 0;
    virtual std::optional<QString> enregistrerFichier(const OptionsFichier& options) = 0;
    virtual std::optional<QString> saisirTexte(const QString& invite, const QString& titre,
                                               const QString& defaut) = 0;
    // The print dialog on that printer (the system's default printer preselected, printing to
    // a PDF file offered); false when cancelled. Without a user to ask, nothing is printed.
    virtual bool choisirImprimante(QPrinter& imprimante, const QString& titre) {
        (void)imprimante;
        (void)titre;
        return false;
    }

    // The window whose command is running: its dialogs open over it and give the hand back
    // to it when they close (null: the program's main window). Set with FenetreDialogues.
    QObject* fenetre() const { return fenetre_.data(); }

  private:
    friend class FenetreDialogues;
    QPointer<QObject> fenetre_;
};

// While it lives, the dialogs belong to `fenetre`; the window they belonged to before is put
// back afterwards, so that a command run from inside another keeps its own.
class FenetreDialogues {
  public:
    FenetreDialogues(Dialogues& dialogues, QObject* fenetre)
        : dialogues_(dialogues), avant_(dialogues.fenetre_) {
        dialogues.fenetre_ = fenetre;
    }
    ~FenetreDialogues() { dialogues_.fenetre_ = avant_; }
    FenetreDialogues(const FenetreDialogues&) = delete;
    FenetreDialogues& operator=(const FenetreDialogues&) = delete;

  private:
    Dialogues& dialogues_;
    QPointer<QObject> avant_;
};

}  // namespace zel
