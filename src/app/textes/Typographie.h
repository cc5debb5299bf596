#pragma once
// The French typography every text of the program keeps, checked line by line on the
// authors' sources: a non-breaking space before ; : ! ? » and after «, the typographic
// apostrophe, French quotation marks, and no "month/year" value standing in a sentence.
// Windows-1252 has the non-breaking space (0xA0) and the apostrophe ’ (0x92), so the RTF
// files carry them as they are written.
#include <QString>
#include <QStringView>

namespace zel::textes {

inline constexpr QChar EspaceInsecable = QChar(0x00A0);
inline constexpr QChar Apostrophe = QChar(0x2019);

// The line as the reader sees it: markup ("**", "*", "__", a leading "@" word) taken off,
// escapes ("\*") turned into their character, a placeholder ("|03") into a stand-in digit.
QString TexteVisible(QStringView ligne);

// The first fault of the line, in French, or the empty text. `definition` is a plain-text
// line of the definitions, which has no markup to take off.
QString DefautTypographie(QStringView ligne, bool definition = false);

}  // namespace zel::textes
