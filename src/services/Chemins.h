#pragma once
// Path texts. They read both "/" and "\" as separators and write "/".
#include <QString>

namespace zel {

inline bool EstSeparateur(QChar c) { return c == u'/' || c == u'\\'; }

// Appends "/" to a non-empty text that does not end with a separator.
QString AjouterBarre(const QString& dossier);

struct CheminSepare {
    QString dossier;  // with its trailing separator, or empty
    QString nom;
};
// Split at the last separator; the name is trimmed and " ." becomes ".".
CheminSepare SeparerChemin(const QString& chemin);

struct Racine {
    bool ok = false;
    QString racine;  // lower case: "c:\", "\\serveur\partage\", "/"
};
Racine RacineChemin(const QString& chemin);

}  // namespace zel
