#pragma once
// The karmic grid of the second method's interpretation, with the personal and universal
// years of the hundred years of life that its requests read.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace zel {

struct CorGrilleKarmique {
    std::array<int, 9> GrilleKarmique{};  // GrilleKarmique[v - 1]: letters of value v
    QStringList AnneesPerso;              // years of life 1..100: "5" or "5K"
    QStringList ColAU;                    // years of life 1..100: universal year, plain
};

// From the family name and the usual first name as the person record holds them, and the
// birth date. Unlike the chart's grids, every character from "A" upwards counts here, by its
// Windows-1252 code (Æ counts 8); blanks and characters below "A" are skipped.
CorGrilleKarmique GrilleKarmique(const QString& nom, const QString& prenomUsuel, qint64 jour,
                                 qint64 mois, qint64 annee);

// The value a character of a folded name gives in the karmic grid, 0 when it is skipped.
int ValeurKarmique(QChar c);

}  // namespace zel
