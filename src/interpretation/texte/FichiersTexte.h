#pragma once
// Reading the program's text files: names found without regard to case, Windows-1252 lines.
#include <QString>
#include <QStringList>

namespace zel {

// The path of the file or folder that `chemin` names, each part of it matched without regard
// to case when the exact spelling does not exist ("Fiches.RTF" finds "Fiches.Rtf"); "\" is read
// as a separator too. Empty when nothing matches. An exact match always wins.
QString TrouverSansCasse(const QString& chemin);

// Splits a Windows-1252 text into lines without their breaks. CR LF is the files' line end;
// a lone LF or CR also ends a line, so that files edited elsewhere read the same. A break at
// the very end does not make an extra empty line.
QStringList DecouperLignes(const QString& texte);

// The lines of a Windows-1252 text file. False (and *erreur set) when it cannot be read.
bool LireLignes1252(const QString& chemin, QStringList& lignes, QString* erreur = nullptr);

}  // namespace zel
