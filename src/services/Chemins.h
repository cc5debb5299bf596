#pragma once
// Path texts. They read both "/" and "\" as separators and write "/".
#include <QString>

namespace zel {

inline bool EstSeparateur(QChar c) {
    return c == u'/' || c == u'\\';
}

// Appends "/" to a non-empty text that does not end with a separator.
QString AjouterBarre(const QString& dossier);

struct CheminSepare {
    QString dossier;  // with its trailing separator, or empty
    QString nom;
};
// Split at the last separator; the name is trimmed and " ." becomes ".".
CheminSepare SeparerChemin(const QString& chemin);

// Split at the last separator and nothing else: for the path of a file that exists or that a
// dialog confirmed, whose name must stay exactly as it is ("dupont jp .num" is another file
// than "dupont jp.num"). Folder + name gives the path back.
CheminSepare DecouperChemin(const QString& chemin);

struct Racine {
    bool ok = false;
    QString racine;  // lower case: "c:\", "\\serveur\partage\", "/"
};
Racine RacineChemin(const QString& chemin);

// Files are found without regard to case, as users of the program have always named them
// ("Perso1.Dat", "perso1.dat"). Returns the path of the existing entry whose components
// match those of `chemin` (an exact match first), or an empty text when there is none.
QString CheminSansCasse(const QString& chemin);

// True when the text names an existing folder. A text holding a NUL (read from a damaged
// file) names nothing.
bool DossierExiste(const QString& chemin);

// True when CheminSansCasse finds a regular file.
bool FichierExisteSansCasse(const QString& chemin);

// The path to write `chemin` to: an existing file of the same name in another case is
// written over rather than doubled; otherwise `chemin` itself.
QString CheminEcritureSansCasse(const QString& chemin);

}  // namespace zel
