#pragma once
// Reading the program's Windows-1252 text files line by line. A file is never held whole:
// a section or a twin is made while the file is read, so a large file costs the memory of
// its longest line, not of the file.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>

namespace zel {

// The lines of an open device, without their breaks. CR LF is the files' line end; a lone LF
// or CR also ends a line, so that files edited elsewhere read the same. A break at the very
// end does not make an extra empty line.
class LecteurLignes1252 {
  public:
    explicit LecteurLignes1252(QIODevice& source) : source_(source) {}

    // The next line; false at the end of the device or when reading failed (echec()).
    bool suivante(QString& ligne);
    bool echec() const { return echec_; }
    // errno right after the failed read (0 when the system gave none).
    int numeroErreur() const { return numero_; }

  private:
    bool remplir();

    QIODevice& source_;
    QByteArray tampon_;
    qsizetype debut_ = 0;     // where the next line starts in tampon_
    qsizetype examines_ = 0;  // bytes from debut_ already searched for a break
    bool fin_ = false;
    bool echec_ = false;
    int numero_ = 0;
};

// Gives each line of the file to `chaque`, in order, until it returns false. False when the
// file could not be opened or read, with the reason in French in *erreur ("le fichier ou son
// dossier n'existe pas", "erreur matérielle de lecture ..."); the lines read before a failure
// have been given.
bool ParcourirLignes1252(const QString& chemin, const std::function<bool(QString&)>& chaque,
                         QString* erreur = nullptr);

// Every line of the file. False (and *erreur set, in French) when it cannot be read.
bool LireLignes1252(const QString& chemin, QStringList& lignes, QString* erreur = nullptr);

}  // namespace zel
