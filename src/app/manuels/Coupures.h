#pragma once
// A manual's pages cut as a reader wants them: a heading never ends a page (it goes with the
// first two lines of what follows), and a paragraph never leaves its first line alone at the
// bottom of a page nor, when it is short, its last line alone at the top of the next.
class QTextDocument;

namespace zel {

// `doc` is laid out in pages of `hauteurPage` (its page size set); the paragraphs that must
// start a page are given a page break before them.
void SoignerCoupures(QTextDocument& doc, double hauteurPage);

}  // namespace zel
