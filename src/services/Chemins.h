#pragma once
// Path texts. They read both "/" and "\" as separators and write "/".
#include <QHash>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <mutex>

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

// Folder listings kept for finding names without regard to case: a document asks for the
// same names (a text file and its twin) up to 150 times. A listing is kept until the folder's
// modification time moves, which adding, removing or renaming an entry does. The caller owns
// the cache (the program keeps one in its context); objects share nothing.
class ListesDossiers {
  public:
    // The entries of the folder (hidden ones too, without "." and ".."), sorted by name.
    // Empty when the folder cannot be read.
    QStringList noms(const QString& dossier);
    void oublier();

  private:
    struct Liste {
        std::filesystem::file_time_type date;
        QStringList noms;
    };
    std::mutex verrou_;
    QHash<QString, Liste> listes_;
};

// Files are found without regard to case, as users of the program have always named them
// ("Perso1.Dat", "perso1.dat"). Returns the path of the existing entry whose components
// match those of `chemin` (an exact match first), or an empty text when there is none; "\"
// is read as a separator too. With `listes`, folder listings are taken from that cache.
QString CheminSansCasse(const QString& chemin, ListesDossiers* listes = nullptr);

// `chemin` when it is absolute, else `chemin` inside `dossier`: relative names are resolved
// against a folder the caller chooses, never against the process's working folder. Empty
// when `chemin` is relative and `dossier` is empty.
QString CheminDans(const QString& dossier, const QString& chemin);

// True when the text names an existing folder. A text holding a NUL (read from a damaged
// file) names nothing.
bool DossierExiste(const QString& chemin);

// True when CheminSansCasse finds a regular file.
bool FichierExisteSansCasse(const QString& chemin);

// The path to write `chemin` to: an existing file of the same name in another case is
// written over rather than doubled; otherwise `chemin` itself.
QString CheminEcritureSansCasse(const QString& chemin);

// True when both names lead to the same file: the same path, or a symbolic or hard link to it
// (same device and inode). False when either does not exist.
bool MemeFichier(const QString& a, const QString& b);

}  // namespace zel
