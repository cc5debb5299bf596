#pragma once
// Writing a QTextDocument, or the selected part of it, as RTF for a word processor or the
// clipboard: Windows-1252 text with \uN for every other character, a font table, a colour
// table, the character and paragraph formatting the reader understands, and pictures as PNG.
#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace zel {

QByteArray EcrireRtf(const QTextDocument& document);

// Only the selection of the cursor; without a selection, an empty document.
QByteArray EcrireRtf(const QTextCursor& selection);

// Writes the bytes whole or not at all. False, with a French message in *erreur, on failure.
bool EnregistrerFichierRtf(const QString& chemin, const QByteArray& rtf, QString* erreur = nullptr);

}  // namespace zel
