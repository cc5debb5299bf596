/*
 * Date calculations: an age from the difference of two day numbers, a day's value read from one
 * string per month, and the astrological house of an age or of a month. MaisonsAstrologiques
 * combines AgeAu and MaisonDeLAge for the first and last days of a year.
 */
#include "core/Calendrier.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/Reductions.h"
#include "services/Dates.h"

namespace zel {
namespace {

// One string per month, character j for day j: "1".."9", then "A" = 10 … "D" = 13.
constexpr std::array<const char*, 12> TableJours = {
    "9829A2345678989AB342345D5645678", "A89A2345678789AB34234145C4567",
    "56789A2343456789AB3B8A89A234556", "6789A2323456789ABAB9789AB34456",
    "6789A912345678989A867891BB34567", "78989A234567878978667787889918",
    "B1B3456789A9AB9AB34566756788765", "AB345678989A89AB345567567987854",
    "B345678789789AB3445675619878B4",  "B345656756789ABB3456719876714B1",
    "345456456789AAB345651987671471",  "3234234567889AB3454C87656936934",
};

}  // namespace

int AgeAu(const Person& p, int jour, int mois, int annee) {
    // The difference is taken in 64 bits before dividing. Example: 730 days give 1.998, so age 1;
    // one day before the birth gives -1.
    const long long jours = static_cast<long long>(NumeroJour(jour, mois, annee)) -
                            NumeroJour(p.JourNaissance, p.MoisNaissance, p.AnneeNaissance);
    return static_cast<int>(std::floor(static_cast<double>(jours) / 365.2422));
}

int ValeurJour(int jour, int mois) {
    if (mois < 1 || mois > 12) return 0;
    const std::string_view jours = TableJours[static_cast<size_t>(mois - 1)];
    // The length of the month's string bounds the days it accepts.
    if (jour < 1 || static_cast<size_t>(jour) > jours.size()) return 0;
    const char c = jours[static_cast<size_t>(jour - 1)];
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

int MaisonDeLAge(int age) {
    // Example: age 13 gives -13 modulo 12 = 11, so house 12, the same as age 1; an age of -1 gives
    // house 2.
    return static_cast<int>(ModuloPositif(-static_cast<long long>(age), 12)) + 1;
}

int MaisonDuMois(const Person& p, int mois) {
    return static_cast<int>(
               ModuloPositif(static_cast<long long>(p.MoisNaissance) - mois + 12, 12)) +
           1;
}

Maisons MaisonsAstrologiques(const Person& p, int annee) {
    Maisons m;
    // In the birth year, 1 January falls before the birth, so no January house is given.
    if (annee > p.AnneeNaissance) {
        m.maisonJanvier = MaisonDeLAge(AgeAu(p, 1, 1, annee));
        m.texteJanvier = ChiffreRomain(*m.maisonJanvier);
    }
    m.maisonDecembre = MaisonDeLAge(AgeAu(p, 31, 12, annee));
    m.texteDecembre = ChiffreRomain(m.maisonDecembre);
    return m;
}

}  // namespace zel
