#pragma once
// A user manual written in a small Markdown subset, and the PDF made from it.
//
// The subset: a title block of "% " lines at the very top (the title, then the lines under it),
// headings "#", "##" and "###", paragraphs, bullet lists ("- " or "* "), numbered lists
// ("1. "), with indented lines continuing an item, tables ("| a | b |" rows, the second row
// "|---|---|"), **bold**, *italic*, and an image alone on its line: ![caption](path), the path
// taken from the source's folder. Anything else that looks like Markdown is refused, so that a
// typing slip never reaches the printed manual unnoticed.
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

namespace zel {

// Where a source is faulty and why, in French.
struct DefautManuel {
    QString fichier;
    int ligne = 0;  // from 1; 0 when the fault is not tied to a line
    QString raison;

    QString Texte() const;  // "fichier:ligne : raison"
};

struct TitreManuel {
    int niveau = 1;  // 1, 2 or 3
    QString texte;   // plain text, for the table of contents
    QString ancre;   // the anchor it carries in the HTML
};

struct ManuelLu {
    QString titre;
    QStringList sousTitres;
    QString html;  // the body, ready for a QTextDocument
    QList<TitreManuel> titres;
    QList<std::pair<QString, QImage>> images;  // resource name in the HTML, picture
};

// Reads the source and every image it names. Largeur: the text width in the layout's units,
// to which wide pictures are shrunk.
std::optional<DefautManuel> LireManuel(const QString& chemin, double largeurTexte,
                                       double hauteurTexte, ManuelLu& resultat);

// Lays the manual out on A4 pages (2 cm margins, page numbers at the foot, a title page and a
// table of contents) and writes the PDF whole, or not at all.
std::optional<DefautManuel> EcrireManuelPdf(const QString& source, const QString& sortie);

}  // namespace zel
