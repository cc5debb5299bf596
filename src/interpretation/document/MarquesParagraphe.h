#pragma once
// The paragraph marks that a request asks for around its section ("<CR>"). The texts close
// each of their paragraphs themselves, so a mark written where a paragraph is already closed
// would only leave an empty line in the document: a mark is written where it closes
// something, and nowhere else.
#include <QString>
#include <QStringView>

namespace zel {

// The request without its "<CR>" tokens, taken off as the request grammar takes them, and
// whether one stood in front of the section, one after it.
struct RequeteSansMarques {
    QString cle;
    bool marqueAvant = false;
    bool marqueApres = false;
};
RequeteSansMarques OterMarques(const QString& cle);

// The RTF ends with a paragraph mark ("\par", then at most blanks, line breaks and closing
// braces): what follows starts a paragraph of its own.
bool FinitParParagraphe(QStringView rtf);

// The section as it goes into the document written so far: with a mark in front when one was
// asked and the document does not already end its paragraph, with a mark after it when one
// was asked and the section does not end its own. An empty section (a missing one) adds
// nothing at all.
QString SectionAvecMarques(QStringView documentPrecedent, const QString& section, bool marqueAvant,
                           bool marqueApres);

// The closing section followed by the document's closing part, which ends the last paragraph
// itself: the section's own last mark would leave an empty paragraph after it.
QString FinSansParagrapheVide(const QString& fin);

}  // namespace zel
