// The start-up of the workbench, measured from outside by bench/demarrage.sh: the program runs
// exactly as ZelNum31 does and, once its main window has been painted for the first time, prints
// the time (nanoseconds since the epoch) and its resident memory (kB), then ends.
// With --nue it does the same for a bare Qt Widgets window of the same size, for comparison.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QScreen>
#include <chrono>
#include <cstdio>

#include "shell/Application.h"

namespace {

long MemoireResidente() {
    QFile statut(u"/proc/self/status"_qs);
    if (!statut.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& ligne : statut.readAll().split('\n')) {
        if (ligne.startsWith("VmRSS:")) return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void Rapporter(QWidget&) {
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%lld %ld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant).count()),
                MemoireResidente());
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const bool nue = argc > 1 && QByteArray(argv[1]) == "--nue";
    QApplication application(argc, argv);
    if (!nue) {
        QApplication::setApplicationName(u"ZelNum31"_qs);
        return zel::ExecuterZelNum31(application, Rapporter);
    }
    QMainWindow fenetre;
    fenetre.setWindowTitle(u"Fenêtre nue"_qs);
    if (const QScreen* ecran = fenetre.screen()) fenetre.setGeometry(ecran->availableGeometry());
    zel::ApresPremierAffichage(fenetre, Rapporter);
    fenetre.showMaximized();
    return QApplication::exec();
}
