/*
 * Saves the interpretation text in one of three formats chosen from a file's extension.
 * FormatDuFichier maps the extension to a format. EnregistrerDocument turns the document into
 * bytes for that format, so every path ends in one whole-file write through EcrireFichierEntier
 * and returns its empty-or-reason string. For PDF, EcrirePdfEntier prints into a temporary
 * directory through a drawing function, reads the finished file back, and only then writes the
 * user's path.
 */
#include "EnregistrementTexte.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include "interpretation/impression/ImpressionTexte.h"
#include "interpretation/rtf/EcrivainRtf.h"
#include "services/FichierEntier.h"
#include "surface/SurfacePeintre.h"

namespace zel {

std::optional<FormatDocument> FormatDuFichier(const QString& chemin) {
    // suffix() is the text after the last dot, lowered, so "Texte.PDF" and "texte.pdf" both give
    // Pdf; a name without a dot gives an empty suffix and so nullopt.
    const QString extension = QFileInfo(chemin).suffix().toLower();
    if (extension == u"pdf"_qs) return FormatDocument::Pdf;
    if (extension == u"rtf"_qs) return FormatDocument::Rtf;
    if (extension == u"odt"_qs) return FormatDocument::Odt;
    return std::nullopt;
}

QString EcrirePdfEntier(const QString& chemin, const QString& titre,
                        const std::function<bool(QPrinter&)>& dessiner) {
    // The pages go to a file of our own first: the user's file is replaced only by a
    // complete PDF.
    QTemporaryDir dossier;
    // The directory and the PDF inside it are removed when `dossier` goes out of scope, on every
    // return path below.
    if (!dossier.isValid()) return u"aucun dossier temporaire n’a pu être créé"_qs;
    const QString temporaire = dossier.filePath(u"document.pdf"_qs);
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(temporaire);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setDocName(titre);
    // `dessiner` ends the job itself before returning true, so the temporary file is complete when
    // it is read back.
    if (!dessiner(imprimante)) return u"les pages n’ont pas pu être écrites en entier"_qs;
    QFile f(temporaire);
    if (!f.open(QIODevice::ReadOnly)) return u"les pages n’ont pas pu être relues"_qs;
    const QByteArray octets = f.readAll();
    // An empty read counts as a failure too, so a drawing that produced no bytes never overwrites
    // `chemin`.
    if (f.error() != QFileDevice::NoError || octets.isEmpty())
        return u"les pages n’ont pas pu être relues"_qs;
    return EcrireFichierEntier(chemin, octets);
}

QString EnregistrerDocument(const QString& chemin, FormatDocument format,
                            const QTextDocument& document, const PagesDocument& pages) {
    switch (format) {
        case FormatDocument::Rtf:
            return EcrireFichierEntier(chemin, EcrireRtf(document));
        case FormatDocument::Odt: {
            // The ODF writer fills a buffer in memory, so a failed conversion leaves the user's
            // file untouched.
            QBuffer tampon;
            tampon.open(QIODevice::WriteOnly);
            QTextDocumentWriter ecrivain(&tampon, "odf");
            if (!ecrivain.write(&document))
                return u"le texte n’a pas pu être mis au format OpenDocument"_qs;
            return EcrireFichierEntier(chemin, tampon.data());
        }
        case FormatDocument::Pdf:
            // The lambda captures `pages` and `document` by reference; EcrirePdfEntier calls it
            // before returning, so both are still alive.
            return EcrirePdfEntier(chemin, pages.titre, [&](QPrinter& imprimante) {
                SurfaceImprimante surface(imprimante);
                if (!surface.EstPrete()) return false;
                Impression impression(surface);
                impression.LogoPage = pages.logo;
                impression.dossierProgramme = pages.dossierProgramme;
                // The window's own printout: its margins, bands and page numbers.
                OptionsTexteRiche options;
                options.bandeau = Bandeau::Complet;
                // The same options as Interpretation::Imprimer, so a saved PDF has the printed
                // pages' margins, bands and numbering.
                options.marges = {2000, 2500, 1000, 1440};
                options.titre = pages.titre;
                options.NumeroPage = 0;
                ImprimerTexteRiche(impression, document, options);
                surface.EndDoc();
                // False here makes EcrirePdfEntier report incomplete pages without touching
                // `chemin`.
                return surface.FinReussie();
            });
    }
    return {};
}

}  // namespace zel
