// zelnum: the command-line companion of the workbench. It computes with the same code as
// the windows so that scripts and checks see exactly the numbers the pages show.
#include <QCoreApplication>
#ifdef ZEL_AVEC_GUI
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QGuiApplication>
#endif
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "Commande.h"
#include "services/RaisonsSysteme.h"

namespace zel::cli {

std::map<QString, Commande>& Commandes() {
    static std::map<QString, Commande> commandes;
    return commandes;
}

namespace {
// The system's error number of the first write to standard output that failed; 0 while
// everything was written. Standard output is one per process, and so is this.
int erreurSortie = 0;
}  // namespace

void Ecrire(const QString& texte) {
    const QByteArray o = texte.toUtf8();
    errno = 0;
    const size_t ecrits = std::fwrite(o.constData(), 1, static_cast<size_t>(o.size()), stdout);
    if (ecrits != static_cast<size_t>(o.size()) && erreurSortie == 0) {
        erreurSortie = errno != 0 ? errno : EIO;
    }
}

void EcrireErreur(const QString& texte) {
    const QByteArray o = texte.toUtf8();
    std::fwrite(o.constData(), 1, static_cast<size_t>(o.size()), stderr);
}

namespace {

void Aide() {
    QString t = u"Usage : zelnum COMMANDE [OPTIONS]\n\nCommandes :\n"_qs;
    // The summaries in one column, however long the longest name.
    qsizetype largeur = 0;
    for (const auto& [nom, c] : Commandes()) largeur = std::max(largeur, nom.size());
    for (const auto& [nom, c] : Commandes())
        t += u"  "_qs + nom.leftJustified(largeur) + u" "_qs + c.resume + u"\n"_qs;
    t += u"\n« zelnum aide COMMANDE » détaille une commande.\n"_qs;
    Ecrire(t);
}

int CommandeInconnue(const QString& nom) {
    EcrireErreur(u"zelnum : commande inconnue « "_qs + nom + u" ». Voir « zelnum aide ».\n"_qs);
    return 2;
}

// "zelnum aide [COMMANDE]": the general help, or one command's usage.
int ExecuterAide(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        Aide();
        return 0;
    }
    if (arguments.size() > 1) {
        EcrireErreur(u"zelnum aide : une commande à la fois (argument en trop « "_qs +
                     arguments[1] + u" »).\n"_qs);
        return 2;
    }
    const auto it = Commandes().find(arguments[0]);
    if (it == Commandes().end()) return CommandeInconnue(arguments[0]);
    Ecrire(it->second.usage);
    return 0;
}

// Everything the command wrote must have reached standard output: a script that redirects
// it to a full disk must not be told that all went well.
int Terminer(int statut) {
    errno = 0;
    if (std::fflush(stdout) != 0 && erreurSortie == 0) erreurSortie = errno != 0 ? errno : EIO;
    if (std::ferror(stdout) && erreurSortie == 0) erreurSortie = EIO;
    if (erreurSortie == 0) return statut;
    EcrireErreur(u"zelnum : la sortie standard n'a pas pu être écrite : "_qs +
                 zel::RaisonSysteme(erreurSortie) + u".\n"_qs);
    return statut != 0 ? statut : 1;
}

}  // namespace
}  // namespace zel::cli

int main(int argc, char** argv) {
    using namespace zel::cli;
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QCoreApplication> app;
    const auto it = args.isEmpty() ? Commandes().end() : Commandes().find(args[0]);
#ifdef ZEL_AVEC_GUI
    if (it != Commandes().end() && it->second.besoinGraphique) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a session (cron, ssh, CI) there is no runtime folder; give Qt a private one
        // so that nothing but the command's own messages reaches standard error.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            const QByteArray dossier =
                QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid());
            if (::mkdir(dossier.constData(), 0700) == 0 || errno == EEXIST) {
                qputenv("XDG_RUNTIME_DIR", dossier);
            }
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app) app = std::make_unique<QCoreApplication>(argc, argv);
    if (args.isEmpty()) {
        Aide();
        return Terminer(2);
    }
    if (args[0] == u"aide"_qs || args[0] == u"--aide"_qs || args[0] == u"--help"_qs ||
        args[0] == u"-h"_qs) {
        return Terminer(ExecuterAide(args.mid(1)));
    }
    if (it == Commandes().end()) return Terminer(CommandeInconnue(args[0]));
    return Terminer(it->second.executer(args.mid(1)));
}
