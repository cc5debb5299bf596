#pragma once
// A desktop program needs a display; without one Qt would stop with an English message.

namespace zel {

// True when a display (or a Qt platform chosen by the user) is there; otherwise says so in one
// French line on the standard error, starting with the program's name, and gives false.
bool AffichageDisponible(const char* programme);

}  // namespace zel
