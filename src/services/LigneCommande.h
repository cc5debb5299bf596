#pragma once
// Reading the program's arguments: a person file to open, a program folder to use.
#include <QString>
#include <QStringList>

namespace zel {

// The argument without blanks around it nor the double quotes a launcher may have kept.
QString SansGuillemets(const QString& argument);

// The first argument that ends in ".num" (any case), quotes removed; empty when none.
QString FichierPersonneDesArguments(const QStringList& arguments);

// The arguments joined by blanks: the command line as one text, for the switches that are
// searched anywhere in it ("VLKR", "$$=", ...).
QString JoindreArguments(const QStringList& arguments);

}  // namespace zel
