#pragma once
// Small text functions shared by the whole program.
#include <QString>
#include <QStringList>

namespace zel {

// Trimmed, upper case, accents removed, hyphens turned into blanks. One character in, one
// character out: positions in the result match positions in the trimmed text.
QString SansAccents(const QString& t);

// Upper case of one character, keeping the length (ß and the like stay as they are). A
// letter whose capital Windows-1252 cannot hold (µ, ƒ) stays as it is, so a name can always
// be written back to the files.
QChar Majuscule(QChar c);

// Leading and trailing blanks (spaces only) removed.
QString OterBlancs(const QString& t);

// Splits a text into lines without their breaks. CR LF is the files' line end; a lone LF or
// CR also ends a line, so that files edited elsewhere read the same. A break at the very end
// does not make an extra empty line.
QStringList DecouperLignes(const QString& texte);

// Every occurrence of `cherche` replaced, left to right, case-sensitive.
QString RemplacerTout(const QString& texte, const QString& cherche, const QString& remplace);

// The number at the start of a text: blanks, tabs and line feeds anywhere are skipped; sign,
// digits, "." and decimals, exponent E or D; &H and &O prefixes (up to four hexadecimal
// digits make a 16-bit value, so "&HFFFF" is -1). 0 when there is no number; the decimal
// separator is always ".", whatever the locale. Always a finite number.
double ValeurTexte(const QString& t);

}  // namespace zel
