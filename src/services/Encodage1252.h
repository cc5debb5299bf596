#pragma once
// Windows-1252 is the encoding of every file the program shares with its users (person
// files, preferences, text files). Inside the program text is QString.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zel {

// Every byte has a character: the five bytes that Windows-1252 leaves unassigned map to the
// control characters of the same code, as Windows itself does, so nothing read is lost.
QString DepuisWindows1252(QByteArrayView octets);

// Characters that Windows-1252 cannot hold become '?' and are counted in *nonRepresentes.
QByteArray VersWindows1252(const QString& texte, int* nonRepresentes = nullptr);

// True when every character of the text has a Windows-1252 byte.
bool RepresentableEnWindows1252(const QString& texte);
// The same for one character, without building a text for it (name folding asks this of
// every letter).
bool RepresentableEnWindows1252(QChar c);

}  // namespace zel
