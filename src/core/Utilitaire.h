#pragma once
// The reduction tool of the main window: any typed text or number brought down to one digit.
#include <QString>

namespace zel {

// Letters count their value (A=1 ... I=9, J=1 ..., accents folded), digits 1 to 9 their own,
// anything else nothing. The sum is reduced while above 99, then while above 9: "18 = 9" when
// the two steps differ, the digit alone when they do not ("0" for an empty text).
QString ReductionUtilitaire(const QString& texte);

}  // namespace zel
