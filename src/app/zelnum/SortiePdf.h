#pragma once
// A rich-text document printed into a PDF file the way the interpretation window prints: page
// by page inside the interpretation's margins, each page under its header band. The PDF is
// written whole or not at all: the pages go to a temporary file next to it, which replaces it
// only once it is complete.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QPrinter;
class QTextDocument;

namespace zel {
struct Impression;
}

namespace zel::cli {

struct OptionsPdf {
    QString titre;         // the bands' title; empty: pages without bands
    bool logo = false;     // the second method's logo in the bands
    bool paysage = false;  // landscape pages
    // The printer's margins in millimetres; none: the printer's own.
    std::optional<double> margesMm = std::nullopt;
};

// A complete PDF ends with its cross-reference table and "%%EOF"; a file cut short by a full
// disk does not.
bool PdfComplet(const QString& chemin);

// Why a PDF printed into `dossier` came out incomplete: nearly always the disk.
QString RaisonPdfIncomplet(const QString& dossier);

// Draws the pages of a printout on the printer given (already open), gives their number.
using DessinPdf = std::function<int16_t(Impression&)>;

// The same for pages drawn by `dessin`, which the caller lays out itself (titre names the
// document only).
int ImprimerPagesEnPdf(const QString& commande, const QString& sortie, const OptionsPdf& options,
                       const DessinPdf& dessin, int16_t* nombrePages = nullptr);

// Exit status: 0 written (the page count in *nombrePages), 1 with the reason on standard
// error, each line starting with "zelnum " + commande.
int ImprimerEnPdf(const QString& commande, const QTextDocument& document, const QString& sortie,
                  const OptionsPdf& options, int16_t* nombrePages = nullptr);

// What a drawing handed to EcrirePdf tells once it has ended the printer's job.
struct PagesEcrites {
    bool imprime = false;  // the job ended well
    int16_t pages = 0;
    QString avertissement;  // printed all the same (a picture left out): said on standard error
};

// The same whole-or-nothing writing for any drawing: `dessiner` prints onto the printer, set up
// for an A4 PDF (options.paysage, options.titre as the document's name), and ends its job.
int EcrirePdf(const QString& commande, const QString& sortie, const OptionsPdf& options,
              const std::function<PagesEcrites(QPrinter&)>& dessiner,
              int16_t* nombrePages = nullptr);

}  // namespace zel::cli
