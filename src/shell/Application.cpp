#include "shell/Application.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <optional>

#include "persons/Contexte.h"
#include "services/ui/DialoguesQt.h"
#include "shell/Demarrage.h"
#include "shell/Numero1.h"

namespace zel {

namespace {

// Waits for the first paint of a window, then lets the event loop finish it before acting.
class GuetPremierAffichage : public QObject {
  public:
    GuetPremierAffichage(QWidget& fenetre, std::function<void(QWidget&)> action)
        : QObject(&fenetre), fenetre(fenetre), action(std::move(action)) {}

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && !vu) {
            vu = true;
            QTimer::singleShot(0, &fenetre, [this] {
                action(fenetre);
                deleteLater();
            });
        }
        return QObject::eventFilter(objet, evenement);
    }

  private:
    QWidget& fenetre;
    std::function<void(QWidget&)> action;
    bool vu = false;
};

}  // namespace

void ApresPremierAffichage(QWidget& fenetre, std::function<void(QWidget&)> action) {
    auto* guet = new GuetPremierAffichage(fenetre, std::move(action));
    fenetre.installEventFilter(guet);
    for (QWidget* enfant : fenetre.findChildren<QWidget*>()) enfant->installEventFilter(guet);
}

int ExecuterZelNum31(QApplication& application,
                     const std::function<void(QWidget&)>& quandAffichee) {
    (void)application;
    DialoguesQt dialogues;
    Contexte ctx(dialogues);
    DefinirArguments(ctx, QApplication::arguments().mid(1));
    // Read once: a relative person file or folder on the command line is found from here.
    ctx.dossierInitial = QDir::currentPath();

    Numero1 fenetre(ctx);
    dialogues.definirParent(&fenetre);
    bool terminee = false;
    ctx.terminerProgramme = [&terminee] {
        terminee = true;
        QApplication::closeAllWindows();
        QApplication::quit();
    };
    if (quandAffichee) ApresPremierAffichage(fenetre, quandAffichee);

    std::optional<GardeInstance> garde;
    OptionsDemarrage options;
    options.dossierExecutable = QApplication::applicationDirPath();
    // A start refused (another copy at work, the data locked, a folder refused) is a failure
    // for whoever started the program.
    if (!DemarrerProgramme(ctx, fenetre, options, garde)) return 1;
    if (terminee) return 0;
    return QApplication::exec();
}

}  // namespace zel
