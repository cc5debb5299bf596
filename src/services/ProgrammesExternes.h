#pragma once
// Where the word processors and the PDF viewer that other windows launch are installed.
#include <QString>
#include <QStringList>

#include "services/Dossiers.h"

namespace zel {

// The programs looked for in each slot, in order of preference.
QStringList ProgrammesWord();     // the full word processor: soffice, libreoffice
QStringList ProgrammesWordPad();  // the light word processor: abiword
QStringList ProgrammesPdf();      // the desktop's default handler, then the usual viewers

// The full path of an installed program, searched in the absolute folders of PATH, then
// passed through DeveloppeVariables; empty when it is not installed.
QString CheminAppli(const QString& programme, const Dossiers& dossiers);

// The first of the programs that is installed; empty when none is.
QString PremierProgrammeInstalle(const QStringList& programmes, const Dossiers& dossiers);

// Replaces "%ProgramFiles%\" and "%PROGRAMFILES%\" by DossierProgrammes, then
// "%SystemRoot%\" and "%SYSTEMROOT%\" by DossierWindows; no other spelling is expanded.
QString DeveloppeVariables(const QString& texte, const Dossiers& dossiers);

// Fills CheminWordPad, CheminWord and CheminAcrobat.
void TrouverProgrammesExternes(Dossiers& dossiers);

}  // namespace zel
