#pragma once
// The months and days page: for the month studied of the year studied, the personal month and
// the monthly essence, then one line per day of that month with the personal day and the daily
// essence, each shown as a step-by-step reduction.
#include <QString>

#include "pages/Page.h"

namespace zel {

// The label of a day's line: "01: Jour Personnel".
QString LibelleJour(int jour);
// A label padded with blanks, or cut, to the 21 characters every label of the page takes.
QString LibelleMoisJours(const QString& libelle);

// The whole page, between DebutPage and FinPage of `page` (whose parameters say the person, the
// target and the date); the month and year studied are the person's. False when no person is
// defined: the message is shown and nothing is drawn.
bool DessinerMoisJours(Page& page);

}  // namespace zel
