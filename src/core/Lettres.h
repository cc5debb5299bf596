#pragma once
// The alphabet A..Z and its four per-letter tables.
#include <QChar>
#include <QString>

namespace zel {

inline constexpr char TableValeurs[] = "12345678912345678912345678";
inline constexpr char MasqueVoyelles[] = "1...1...1.....1.....1...1.";
inline constexpr char TablePlans[] = "02311300203010203222331232";
inline constexpr char TableTypes[] = "01220121010221011011121110";

inline bool EstLettre(QChar c) {
    return c >= u'A' && c <= u'Z';
}
// Rank 1..26 of a letter A..Z.
inline int RangLettre(QChar c) {
    return c.unicode() - u'A' + 1;
}

// The value (1..9), or the rank (1..26) when `ordinale` is set. `lettre` is in A..Z.
int ValeurLettre(QChar lettre, bool ordinale);
bool EstVoyelle(QChar lettre);
int PlanLettre(QChar lettre);  // 1 mental, 2 physical, 3 emotional, 4 intuitive
int TypeLettre(QChar lettre);  // 1 creative, 2 hesitant, 3 determined

// Letter sum of a name as typed (folded first; non-letters count nothing).
int SommeLettres(const QString& nom);

// Only the letters A..Z of the folded text.
QString LettresSeules(const QString& nom);

}  // namespace zel
