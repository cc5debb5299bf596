#pragma once
// Start codes: the numeric value of a program's whole command line. The workbench and the tools
// program read them the same way; a launcher of the same maker starts both with them, so one
// value never means two things.
#include <cstdint>

namespace zel {

inline constexpr int16_t CodeRaccourci = 5;             // the tools program offers "Raccourci"
inline constexpr int16_t CodeExemple = 7;               // the input form shows a sample person
inline constexpr int16_t CodeMiseAJourLanceur = 8;      // tools: update at once, then the launcher
inline constexpr int16_t CodeVerificationTextes = 9;    // the text files are checked as read
inline constexpr int16_t CodeSansAdministrateur = 14;   // no rights test, no single-instance guard
inline constexpr int16_t CodeAdministrateurExige = 15;  // a guest account is refused

}  // namespace zel
