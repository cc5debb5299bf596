#pragma once
// The cipher of the text files' body lines. A twin ".Ryy" keeps its head, key lines and
// closing part in clear and stores every body line through Chiffrer, so that keys can be found
// without deciphering and only the section returned is deciphered.
#include <QRandomGenerator>
#include <QString>
#include <cstdint>

namespace zel {

constexpr int16_t ModeDechiffrer = 0;
constexpr int16_t ModeChiffrer = -1;

// The 123 characters the cipher moves: A-Z, a-z, 1-9, then "0", 21 ASCII punctuation and
// bracket characters, 39 accented letters and symbols of Windows-1252, then the double quote.
const QString& TableClaire();
// The same 123 characters in a fixed scrambled order (the double quote is the 108th).
const QString& TableChiffree();
// The 5 characters that stand for blanks, taken in turn along the line.
const QString& EspacesChiffres();
// Two identical characters that stand for CR LF inside an enciphered text.
const QString& MarqueLigne();

// mode ModeDechiffrer (0) deciphers, any other mode (ModeChiffrer, -1) enciphers. An
// enciphered text of two characters or more holds one key character more than the clear one,
// in its middle; a one-character text keeps its length. The key character of each text is
// drawn from `hasard`: the caller owns the source, so a seeded one gives the same twin again.
QString Chiffrer(int16_t mode, const QString& texte, QRandomGenerator& hasard);

// Chiffrer(ModeDechiffrer, texte): deciphering draws nothing.
QString Dechiffrer(const QString& texte);

}  // namespace zel
