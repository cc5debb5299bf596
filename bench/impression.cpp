// mesure_impression: time to print a rich-text document page by page (ImprimerTexteRiche on
// the recording surface, so that fonts and the PDF writer stay out of the figures) against
// the size of the document, for the two shapes that used to cost more than their length:
//   - one long paragraph running over many pages;
//   - a text cut into many pages by "<page>" markers, and the same text with one marker at
//     its very end, after many full pages.
// Each shape is printed at three sizes; the time per page must stay flat when the size
// doubles.
//   mesure_impression [CARACTERES_PARAGRAPHE] [PAGES_MARQUEES]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "interpretation/impression/ImpressionTexte.h"
#include "support/SurfaceEnregistree.h"

namespace {

const QString kPhrase =
    u"Le nombre d'expression indique une personnalité curieuse, ouverte aux échanges. "_qs;

// One paragraph whose sentences alternate between plain and bold, as an interpretation's
// text does: a long paragraph is made of many fragments, not of one.
void Paragraphe(QTextDocument& doc, qsizetype caracteres) {
    QTextCursor curseur(&doc);
    curseur.beginEditBlock();
    QTextCharFormat normal, gras;
    gras.setFontWeight(QFont::Bold);
    for (qsizetype n = 0, i = 0; n < caracteres; n += kPhrase.size(), ++i)
        curseur.insertText(kPhrase, i % 2 ? gras : normal);
    curseur.endEditBlock();
}

// Pages of a few lines, each closed by a marker written on a line of its own.
QString PagesMarquees(int pages) {
    QString texte;
    for (int p = 0; p < pages; ++p) texte += kPhrase + u'\n' + kPhrase + u"\n<page>\n"_qs;
    return texte;
}

// Many paragraphs that fill pages by themselves, and one marker after the last of them.
QString MarqueALaFin(int paragraphes) {
    QString texte;
    for (int p = 0; p < paragraphes; ++p) texte += kPhrase + u'\n';
    return texte + u"<page>\nFin"_qs;
}

struct Mesure {
    double ms = 0;
    int pages = 0;
};

Mesure Imprimer(const QTextDocument& doc) {
    zel::SurfaceEnregistree surface;
    zel::Impression impression(surface);
    QElapsedTimer chrono;
    chrono.start();
    const int16_t pages = zel::ImprimerTexteRiche(
        impression, doc, {zel::Bandeau::Complet, {2000, 2500, 1000, 1440}, u"Titre"_qs, 0});
    return {chrono.nsecsElapsed() / 1e6, pages};
}

void Serie(const char* nom, qsizetype base,
           const std::function<void(QTextDocument&, qsizetype)>& remplir) {
    std::printf("%s\n", nom);
    for (int fois = 1; fois <= 4; fois *= 2) {
        QTextDocument doc;
        doc.setDefaultFont(QFont(u"Arial"_qs, 10));
        remplir(doc, base * fois);
        const Mesure m = Imprimer(doc);
        std::printf("  %9d caractères : %9.1f ms, %5d pages, %7.3f ms par page\n",
                    doc.characterCount() - 1, m.ms, m.pages, m.pages > 0 ? m.ms / m.pages : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const qsizetype paragraphe = argc > 1 ? std::max(1000L, std::atol(argv[1])) : 250000;
    const int marquees = argc > 2 ? std::max(10, std::atoi(argv[2])) : 1000;

    Serie("Un seul paragraphe sur de nombreuses pages :", paragraphe,
          [](QTextDocument& doc, qsizetype n) { Paragraphe(doc, n); });
    Serie("Une marque « <page> » par page :", marquees, [](QTextDocument& doc, qsizetype n) {
        doc.setPlainText(PagesMarquees(static_cast<int>(n)));
    });
    Serie("Une seule marque « <page> » après de nombreuses pages pleines :", marquees * 10,
          [](QTextDocument& doc, qsizetype n) {
              doc.setPlainText(MarqueALaFin(static_cast<int>(n)));
          });
    return 0;
}
