#pragma once
// The small rules the whole second method shares: its own single-digit reduction, the
// reduction that keeps 11, the two ways it writes a number, the folding of a name and the
// second method's own letter sets of the planes and types.
#include <QString>
#include <QtGlobal>
#include <array>

namespace zel {

// Single digit without any master number: n below 10 unchanged, otherwise n mod 9 with 0
// read as 9. Negative numbers stay as they are.
qint64 fnre(qint64 n);

// The totals over all first names keep 11 (and only 11) after one digit sum.
qint64 ReduireGardant11(qint64 n);

// Decimal text, empty for 0.
QString ValeurToStr(qint64 n);

// A blank before a non-negative number, the minus sign before a negative one: " 7", "-3".
QString FormeStr(qint64 n);

// Accented letters to their plain letter, then upper case, one character for one: blanks,
// hyphens, apostrophes and every other character keep their place, nothing is trimmed.
// The name is first put in composed form, so that a letter followed by a combining accent
// folds like the accented letter it is (and leaves no accent behind as a character).
QString PlierNom(const QString& nom);

// What a name box holds once typed into: letters in upper case (é → É, ÿ → Ÿ), every other
// character ("{", "_", digits, blanks) kept as it was typed.
QString SaisieEnMajuscules(const QString& texte);

// Value 1..9 of a letter A..Z of a folded name, 0 for any other character.
int ValeurCor(QChar c);
bool EstVoyelleCor(QChar c);

// The seven letter sets, in this order: mental, physical, emotive, intuitive (one of them
// holds each letter), then creative, mobile, stable (one of them holds each letter).
enum PlanCor { Mental, Physique, Emotif, Intuitif, Creatif, Mobile, Stable };
inline constexpr int NombrePlansCor = 7;
inline constexpr std::array<const char*, NombrePlansCor> LettresPlansCor = {
    "AGHJLNP", "DEMW", "BIORSTXZ", "CFKQUVY", "AEIKORZ", "BFHJNPQSTUWXY", "CDGLMV"};
bool LettreDuPlan(QChar lettre, int plan);

}  // namespace zel
