#pragma once
// A subcommand of the command-line tool. Each one lives in its own file and registers
// itself with a static EnregistrementCommande.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

namespace zel::cli {

struct Commande {
    QString nom;
    QString resume;  // one line for the general help
    QString usage;   // full usage text
    // Returns the exit status: 0 success, 1 a reason on standard error, 2 bad arguments.
    std::function<int(const QStringList& arguments)> executer;
    // Commands that lay out text or print need fonts: they run under a QGuiApplication
    // (offscreen unless a display platform is asked for).
    bool besoinGraphique = false;
};

std::map<QString, Commande>& Commandes();

struct EnregistrementCommande {
    explicit EnregistrementCommande(Commande c) {
        const QString nom = c.nom;
        Commandes().emplace(nom, std::move(c));
    }
};

using Options = std::map<QString, QString>;

// Reports bad arguments of a command on standard error; returns the exit status 2.
int MauvaisArguments(const QString& commande, const QString& raison);

// Options given as "--option valeur" or "--option=valeur" (a value may start with "-", as
// in -1). Nothing when an option is unknown, lacks its value or is given twice: that is
// then reported already.
std::optional<Options> LireOptions(const QString& commande, const QStringList& arguments,
                                   const QStringList& connues);

// Writes text (UTF-8) to standard output or standard error.
void Ecrire(const QString& texte);
void EcrireErreur(const QString& texte);

}  // namespace zel::cli
