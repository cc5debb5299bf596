#pragma once
// The program's start, in its fixed order: the single-instance guard, the screen checks, the
// folders, the data lock, the previous edition's files, the preferences, a person file named on
// the command line, the last persons, then the main window with its welcome picture.
#include <QDate>
#include <QString>
#include <optional>

#include "services/Dossiers.h"
#include "shell/Instance.h"

namespace zel {

class Contexte;
class Numero1;

struct OptionsDemarrage {
    QString dossierExecutable;  // the folder of the program file
    SourceDossiersSpeciaux source = DossierSpecial;
    QDate aujourdhui = QDate::currentDate();
};

// False when the program must end now (the reason has been shown and NettoyerEtQuitter has
// run). The guard against a second instance is kept in `garde` for the whole run.
bool DemarrerProgramme(Contexte& ctx, Numero1& fenetre, const OptionsDemarrage& options,
                       std::optional<GardeInstance>& garde);

}  // namespace zel
