// zelnum: the command-line companion of the workbench. It computes with the same code as
// the windows so that scripts and checks see exactly the numbers the pages show.
#include <QCoreApplication>
#ifdef ZEL_AVEC_GUI
#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <memory>
#include <cstdio>

#include "Commande.h"

namespace zel::cli {

std::map<QString, Commande>& Commandes() {
    static std::map<QString, Commande> commandes;
    return commandes;
}

void Ecrire(const QString& texte) {
    const QByteArray o = texte.toUtf8();
    std::fwrite(o.constData(), 1, static_cast<size_t>(o.size()), stdout);
}

void EcrireErreur(const QString& texte) {
    const QByteArray o = texte.toUtf8();
    std::fwrite(o.constData(), 1, static_cast<size_t>(o.size()), stderr);
}

namespace {

void Aide() {
    QString t = u"Usage : zelnum COMMANDE [OPTIONS]\n\nCommandes :\n"_qs;
    for (const auto& [nom, c] : Commandes()) t += u"  "_qs + nom.leftJustified(10) + u" "_qs + c.resume + u"\n"_qs;
    t += u"\n« zelnum aide COMMANDE » détaille une commande.\n"_qs;
    Ecrire(t);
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
    if (args.isEmpty() || args[0] == u"aide"_qs || args[0] == u"--aide"_qs || args[0] == u"--help"_qs ||
        args[0] == u"-h"_qs) {
        if (args.size() > 1 && Commandes().count(args[1])) {
            Ecrire(Commandes().at(args[1]).usage);
            return 0;
        }
        Aide();
        return args.isEmpty() ? 2 : 0;
    }
    if (it == Commandes().end()) {
        EcrireErreur(u"zelnum : commande inconnue « "_qs + args[0] + u" ». Voir « zelnum aide ».\n"_qs);
        return 2;
    }
    return it->second.executer(args.mid(1));
}
