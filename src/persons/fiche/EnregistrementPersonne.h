#pragma once
// The 374-byte record of a person file: little-endian 16-bit integers and 50-byte
// Windows-1252 names, in the order of the Person fields.
#include <QByteArray>
#include <QStringList>
#include <optional>

#include "persons/fiche/Person.h"

namespace zel {

constexpr int TailleEnregistrement = 374;

// The record of a person. Names holding characters that Windows-1252 cannot store are listed
// in *nomsNonRepresentables (their text as typed); the caller decides not to write them.
QByteArray EncoderPersonne(const Person& personne, QStringList* nomsNonRepresentables = nullptr);

// The person of the first 374 bytes; nothing when fewer bytes are given.
std::optional<Person> DecoderPersonne(const QByteArray& octets);

}  // namespace zel
