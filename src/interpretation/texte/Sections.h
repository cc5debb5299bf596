#pragma once
// Keyed text files: every interpretation and course text is one section of an RTF (or plain)
// text file, found by its key line and returned with its placeholders filled in.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "services/Chemins.h"

namespace zel {

// The closing part that ends a document made of sections.
inline QString FinDocumentRtf() {
    return u"\\pard\\lang1033\\f1\\par}"_qs;
}

// The line without its RTF control words: each "\" up to and including the blank that ends its
// word is removed; a "\" with no blank after it cuts the line there. One pass over the line.
QString OterMotsControle(const QString& ligne);

// What a line is compared on when a key is looked for: the line cut before its first "\line",
// without control words. Characters 2 to 12 of it (RTF) make the key the line answers to.
QString TexteDeCle(const QString& ligne);

// The text without its trailing blanks (spaces only): what is kept of a line cut before a key,
// both when a section is read and when its twin is written.
QString SansBlancsAFin(const QString& t);

// A section request taken apart: "<CR>" tokens become paragraph marks in front of or after
// the section, "|code|value" pairs (at most 20) fill the placeholders, the rest is the key.
// A value runs to the next bar; a last bar with no closing one stays in the value before it.
struct RequeteSection {
    QString cle;    // neither cut nor padded
    QString avant;  // "\par" for each token found at the start of what remained
    QString apres;  // "\par" for each other token
    QList<QPair<QString, QString>> paires;  // ("|" + code, value), in request order
};
RequeteSection AnalyserRequete(const QString& cle);

// Indexee keeps, for each file, its lines and key lines until its size or modification time
// changes (a document asks one file for up to 150 sections); Directe reads the file once, line
// by line, up to the end of the section, and keeps nothing (a single request on a large file,
// as the command-line tool makes). Both give the same results.
enum class LectureSections { Indexee, Directe };

struct OptionsSection {
    bool avecEntete = false;  // the head of the RTF file first (up to "_DEBUT")
    bool avecFin = false;     // FinDocumentRtf() last
    // The text-check mode: the key of every section is shown, a missing one reported.
    bool verificationTextes = false;
    LectureSections lecture = LectureSections::Indexee;
};

struct FichierSections;

// What the reading of text files keeps between requests: the index of each file read (its
// lines, its key lines, and for a twin its body lines deciphered once) and the listings of
// the folders searched without regard to case. The caller owns it (the program keeps one in
// its context) and passes it to every request; two objects share nothing.
class IndexSections {
  public:
    IndexSections() = default;
    IndexSections(const IndexSections&) = delete;
    IndexSections& operator=(const IndexSections&) = delete;

    ListesDossiers& listes() { return listes_; }
    // Forgets every kept file and listing (they are also refreshed on their own when a file
    // or folder changes).
    void oublier();

    // The index of a file (an absolute path), built or taken from what is kept. Null when the
    // file cannot be read, with the reason in French in *erreur.
    std::shared_ptr<const FichierSections> fichier(const QString& chemin, bool chiffre,
                                                   QString* erreur = nullptr);

    // While a batch lives (a document being put together), each file is read once and every
    // request of the batch gets that same version of it, even one written a moment ago that
    // the index would otherwise read again at each request: a document is made of one
    // version of its texts.
    class Lot {
      public:
        explicit Lot(IndexSections& index);
        ~Lot();
        Lot(const Lot&) = delete;
        Lot& operator=(const Lot&) = delete;

      private:
        IndexSections& index_;
    };

  private:
    std::shared_ptr<const FichierSections> lire(const QString& chemin, bool chiffre,
                                                QString* erreur);

    struct Entree {
        std::uintmax_t taille = 0;
        std::filesystem::file_time_type date;
        bool chiffre = false;
        std::shared_ptr<const FichierSections> fichier;
        quint64 usage = 0;
    };
    std::mutex verrou_;
    QHash<QString, Entree> entrees_;
    quint64 usage_ = 0;
    ListesDossiers listes_;
    int lots_ = 0;
    QHash<QString, std::shared_ptr<const FichierSections>> figes_;  // by path, during a batch
};

struct ResultatSection {
    QString texte;         // what ExtraireSection returns
    QString fichierLu;     // empty when neither the file nor its twin could be read
    QString erreur;        // why a file that exists could not be read, in French
    bool chiffre = false;  // the file read was an enciphered twin
    bool cleVide = false;  // the request held only tokens and pairs
    bool sectionTrouvee = false;
};

// The head of the file (when avecEntete and the file is RTF), the section named by `cle` with
// its placeholders and paragraph marks, then FinDocumentRtf() when avecFin. A clear ".Rtf"
// wins over its enciphered twin ".Ryy"; names are matched without regard to case; a relative
// `chemin` is read inside `dossier` (the program folder). A missing or unreadable file gives
// the empty text (with the head and trailer left out too).
ResultatSection ExtraireSectionDetaillee(IndexSections& index, const QString& dossier,
                                         const QString& chemin, const QString& cle,
                                         const OptionsSection& options = {});

// The same, the text only: ExtraireSection(index, dossier, u"Numero.Rtf"_qs, cle,
// {.avecEntete = true, .avecFin = true}).
QString ExtraireSection(IndexSections& index, const QString& dossier, const QString& chemin,
                        const QString& cle, const OptionsSection& options = {});

}  // namespace zel
