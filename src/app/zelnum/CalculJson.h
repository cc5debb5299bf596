#pragma once
// Every number of the first method for one person, as one JSON object: the birth chart, the
// year of the forecast date with its twelve months, the days of the forecast month and the
// letters in transit.
#include <QJsonObject>

#include "persons/fiche/Person.h"

namespace zel::cli {

QJsonObject CalculJson(const Person& personne);

}  // namespace zel::cli
