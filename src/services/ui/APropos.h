#pragma once
// The about window: the program's name, its version and what it is for.
#include <QString>

class QWidget;

namespace zel {

// Shows the about window modally; `legende` is the main window's caption.
void AfficherAPropos(const QString& legende, QWidget* parent = nullptr);

}  // namespace zel
