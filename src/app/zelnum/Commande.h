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

// What a command accepts on its command line.
struct Syntaxe {
    QStringList options;            // "--option valeur" or "--option=valeur"
    QStringList drapeaux = {};      // "--option" alone, with no value
    QStringList positionnels = {};  // the plain arguments, in order, as the usage names them
                                    // ("FICHIER", "REQUETE"): exactly that many are expected
};

struct ArgumentsLus {
    Options options;  // a flag given maps to an empty value
    QStringList positionnels;
    bool donne(const QString& option) const { return options.count(option) > 0; }
};

// The one reader of every command's arguments. A value may start with "-" (as in -1); any
// other argument that starts with "--" is an option. Nothing when an option is unknown,
// lacks its value, is given twice, or when plain arguments are missing or in excess: that
// is then reported already (MauvaisArguments).
std::optional<ArgumentsLus> LireArguments(const QString& commande, const QStringList& arguments,
                                          const Syntaxe& syntaxe);

// LireArguments for a command that takes valued options only.
std::optional<Options> LireOptions(const QString& commande, const QStringList& arguments,
                                   const QStringList& connues);

// Writes text (UTF-8) to standard output or standard error. A failed write to standard output
// is remembered: the program then ends with status 1 and says why (main checks it once the
// command has run).
void Ecrire(const QString& texte);
void EcrireErreur(const QString& texte);

}  // namespace zel::cli
