#pragma once
// The 374-byte record of a person file: little-endian 16-bit integers and 50-byte
// Windows-1252 names, in the order of the Person fields.
#include <QByteArray>
#include <optional>

#include "persons/fiche/Person.h"

namespace zel {

constexpr int TailleEnregistrement = 374;

// The record of a person. A character that Windows-1252 cannot store becomes "?": whoever
// writes a file asks PremierChampNonEnregistrable (VerificationSaisie.h) first.
QByteArray EncoderPersonne(const Person& personne);

// The person of the first 374 bytes; nothing when fewer bytes are given.
std::optional<Person> DecoderPersonne(const QByteArray& octets);

}  // namespace zel
