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

// What an enciphered line of a twin holds.
enum class FormeLigne {
    // Written by Chiffrer, as every twin was before ChiffrerLigne: its "_" are those of the
    // clear line, and a key character that splits "__" makes it look like a key line.
    Ancienne,
    Corps,  // a body line, or the text before a key
    Reste,  // what followed a key on its line ("\par" most of the time)
};

// A line of a twin. Chiffrer's shifting, with two differences that only the reader of twins
// needs to know: "_" is stored as MarqueSouligne(), so an enciphered line never holds "_"
// and can never be taken for a key line or the end of a section, whatever its underscores;
// the key character, still in the middle, comes from Windows-1252's letters and signs above
// 0xA0 (0xA1 to 0xBF for a Reste, 0xC0 to 0xFF for a Corps), which Chiffrer never draws, so
// that an older line is never read as a new one. An empty line stays empty; a line of one
// character gets a key character too (Chiffrer never writes two-character lines).
QString ChiffrerLigne(const QString& ligne, FormeLigne forme, QRandomGenerator& hasard);

// The character that stands for "_" in a line written by ChiffrerLigne: unassigned in
// Windows-1252, so no clear text holds it (the same as MarqueLigne's, which a single line
// never needs).
QChar MarqueSouligne();

struct LigneDechiffree {
    QString texte;
    FormeLigne forme = FormeLigne::Ancienne;
};
// A line of a twin given back in clear, whichever way it was written.
LigneDechiffree DechiffrerLigne(const QString& ligne);

}  // namespace zel
