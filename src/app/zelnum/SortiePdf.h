#pragma once
// A rich-text document printed into a PDF file the way the interpretation window prints: page
// by page inside the interpretation's margins, each page under its header band. The PDF is
// written whole or not at all: the pages go to a temporary file next to it, which replaces it
// only once it is complete.
#include <QString>
#include <cstdint>

class QTextDocument;

namespace zel::cli {

struct OptionsPdf {
    QString titre;         // the bands' title; empty: pages without bands
    bool logo = false;     // the second method's logo in the bands
    bool paysage = false;  // landscape pages
};

// A complete PDF ends with its cross-reference table and "%%EOF"; a file cut short by a full
// disk does not.
bool PdfComplet(const QString& chemin);

// Why a PDF printed into `dossier` came out incomplete: nearly always the disk.
QString RaisonPdfIncomplet(const QString& dossier);

// Exit status: 0 written (the page count in *nombrePages), 1 with the reason on standard
// error, each line starting with "zelnum " + commande.
int ImprimerEnPdf(const QString& commande, const QTextDocument& document, const QString& sortie,
                  const OptionsPdf& options, int16_t* nombrePages = nullptr);

}  // namespace zel::cli
