#pragma once
// Small text functions shared by the whole program.
#include <QString>

namespace zel {

// Trimmed, upper case, accents removed, hyphens turned into blanks. One character in, one
// character out: positions in the result match positions in the trimmed text.
QString SansAccents(const QString& t);

// Leading and trailing blanks (spaces only) removed.
QString OterBlancs(const QString& t);

// Every occurrence of `cherche` replaced, left to right, case-sensitive.
QString RemplacerTout(const QString& texte, const QString& cherche, const QString& remplace);

// The number at the start of a text: blanks, tabs and line feeds anywhere are skipped; sign,
// digits, "." and decimals, exponent E or D; &H and &O prefixes (up to four hexadecimal
// digits make a 16-bit value, so "&HFFFF" is -1). 0 when there is no number; the decimal
// separator is always ".", whatever the locale. Always a finite number.
double ValeurTexte(const QString& t);

}  // namespace zel
