#pragma once
// What the libFuzzer targets share: one temporary folder for the whole run, where each input
// is written as the file a reader expects, and Dialogues that answer nothing and keep what
// was shown, so that a target can check that a refusal was told in French.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>

#include "services/Dialogues.h"

namespace zel::fuzz {

// The folder of the run, removed when the process ends normally.
inline const QString& DossierTemporaire() {
    static QTemporaryDir dossier(QDir::tempPath() + u"/zel-fuzz-XXXXXX"_qs);
    if (!dossier.isValid()) std::abort();
    static const QString chemin = dossier.path();
    return chemin;
}

// Writes `octets` as the whole file at `chemin`; a failure is the harness's, not the reader's.
inline void EcrireFichier(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        std::abort();
}

// Qt's own warnings would flood libFuzzer's output; its report is what matters.
inline void TaireQt() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

class DialoguesMuets : public Dialogues {
  public:
    QStringList messages;
    void message(const QString& texte, const QString&, Icone) override { messages << texte; }
    Reponse question(const QString& texte, const QString&, Boutons, Icone) override {
        messages << texte;
        return Reponse::Annuler;
    }
    std::optional<QString> ouvrirFichier(const OptionsFichier&) override { return {}; }
    std::optional<QString> enregistrerFichier(const OptionsFichier&) override { return {}; }
    std::optional<QString> saisirTexte(const QString&, const QString&, const QString&) override {
        return {};
    }
};

}  // namespace zel::fuzz
