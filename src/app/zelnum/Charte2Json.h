#pragma once
// The second method's chart as one JSON object, every value under the name the program
// gives it.
#include <QJsonObject>

#include "second_method/calcul/CorCharte.h"

namespace zel::cli {

// `charte` was calculated successfully; the study date drives the forecasting sheets.
QJsonObject Charte2Json(const CorCharte& charte, const CorSaisieCharte& saisie, int jourPrevision,
                        int moisPrevision, int anneePrevision);

}  // namespace zel::cli
