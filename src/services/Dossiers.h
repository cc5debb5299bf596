#pragma once
// The product folders and the paths of the external programs, computed once at start.
// Every folder text ends with a separator ("/").
#include <QString>

namespace zel {

struct Dossiers {
    QString DossierDonnees;      // person files, preferences, the reduction tool's text
    QString DossierUtilisateur;  // per-user application data
    QString DossierCommun;       // data shared by all users
    QString DossierLocal;        // lock and work files; *.tmp deleted at exit
    QString DossierProgramme;    // the program's own data files
    QString DossierWindows;      // system folder used to expand %SystemRoot%
    QString DossierSysteme;      // only shown by the folder diagnostic
    QString DossierProgrammes;   // programs folder used to expand %ProgramFiles%

    QString CheminWordPad;  // the light word processor
    QString CheminWord;     // the full word processor
    QString CheminAcrobat;  // a PDF viewer
};

}  // namespace zel
