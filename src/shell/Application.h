#pragma once
// The workbench as a whole: the context, the main window, the start-up sequence and the event
// loop, for the program's main and for the start-up measurement.
#include <functional>

class QApplication;
class QWidget;

namespace zel {

// Runs the workbench until it ends; its exit status. `quandAffichee` (if any) is called once,
// when the main window has been painted on the screen for the first time.
int ExecuterZelNum31(QApplication& application,
                     const std::function<void(QWidget&)>& quandAffichee = {});

// Calls `action` once, after the first paint of `fenetre` on the screen.
void ApresPremierAffichage(QWidget& fenetre, std::function<void(QWidget&)> action);

}  // namespace zel
