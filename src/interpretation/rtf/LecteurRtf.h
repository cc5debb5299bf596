#pragma once
// Reading RTF into a QTextDocument. Interpretation and course texts are RTF written by old
// Windows word processors: text in Windows-1252 or in the code page of each font's character
// set, a font table, a colour table, character and paragraph formatting, pictures. Whatever the
// bytes, reading ends, in time proportional to their length and with bounded memory: broken or
// hostile files only lose what cannot be read.
#include <QByteArrayView>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace zel {

// True when the bytes start (after blanks) with "{\rtf".
bool EstRtf(QByteArrayView octets);

// Inserts the RTF at the cursor, which ends after what was inserted, so that several pieces
// can follow one another. Bytes that are not RTF are inserted as plain Windows-1252 text (as
// a rich-text box shows them) and the result is false.
bool InsererRtf(QByteArrayView rtf, QTextCursor& curseur);

// Replaces the content of the document; same result as InsererRtf.
bool LireRtf(QByteArrayView rtf, QTextDocument& document);

// Loads a file into the document. False, with a French message in *erreur, only when the
// file cannot be read; a file that is not RTF is shown as plain text.
bool ChargerFichierRtf(const QString& chemin, QTextDocument& document, QString* erreur = nullptr);

}  // namespace zel
