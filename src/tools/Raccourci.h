#pragma once
// The "Raccourci" menu: the workbench's desktop entry put on the user's desktop and in the
// applications menu, for users whose desktop did not get one when the product was installed.
#include <QByteArray>
#include <QString>

namespace zel {

// The workbench's program file.
inline const QString NomProgrammeAtelier = u"ZelNum31"_qs;
// The entry's file name: the installed entry has the same, so the user's copy replaces it in
// the applications menu instead of doubling it.
inline const QString NomEntreeAtelier = u"zelnum31.desktop"_qs;

struct DossiersRaccourci {
    QString bureau;        // the user's desktop folder (XDG_DESKTOP_DIR)
    QString applications;  // the user's applications folder (~/.local/share/applications)
};

// The workbench's program: "ZelNum31" (any case) in `dossierBase`, else in `dossierProgramme`
// (both programs share one folder once installed), else on PATH. Empty when none is an
// executable file.
QString TrouverAtelier(const QString& dossierBase, const QString& dossierProgramme);

// The program's path as one argument of an entry's Exec line: quoted when it holds a blank or
// a reserved character, with the escapes desktop entries ask for.
QString ArgumentExec(const QString& programme);

// The desktop entry (UTF-8) that starts `programme` on the person files given to it.
QByteArray EntreeBureauAtelier(const QString& programme);

struct ResultatRaccourci {
    bool reussi = false;  // both entries are in place
    QString message;      // French, for the user: where the entries went, or what failed
};

// Writes the entry whole into both folders (each created when missing); the desktop's copy is
// made executable, as desktops ask before they launch it. One failure does not stop the other.
ResultatRaccourci PlacerRaccourcis(const QString& programme, const DossiersRaccourci& dossiers);

// The message when the workbench's program cannot be found.
QString MessageAtelierIntrouvable(const QString& dossierBase);

}  // namespace zel
