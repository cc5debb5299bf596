/*
 * Turns a manual written in a small Markdown subset into an A4 PDF with a title page, a table of
 * contents and a page footer. Lecteur reads the source once, line by line. Consecutive lines of
 * one kind gather in an open block, which becomes HTML in the ManuelLu when the kind changes;
 * headings and images are recorded there as they come. The first fault stops reading and returns
 * as a DefautManuel carrying the file and the line. EcrireManuelPdf lays the HTML out at 96 units
 * per inch, adjusts the page breaks, finds each heading's page, and builds the contents so that
 * its own length is counted in the numbers. It then paints every page into a 1200 dpi PDF and
 * replaces the output file only when all of this succeeded.
 */
#include "app/manuels/Manuel.h"

#include "app/manuels/Coupures.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextStream>
#include <cmath>

namespace zel {

namespace {

// The layout works in pixels of 96 per inch, the unit of the sizes written in the HTML; the
// PDF painter is scaled from them.
constexpr double PointsParPouce = 96.0;
constexpr double MillimetresParPouce = 25.4;
constexpr double MargeMm = 20.0;

// Converts millimetres to layout units: 210 mm gives 210 / 25.4 × 96 ≈ 793.7.
double EnUnites(double mm) {
    return mm / MillimetresParPouce * PointsParPouce;
}

// A4 is about 793.7 × 1122.5 units; a 20 mm margin is about 75.6, leaving a text area of about
// 642.5 × 971.3.
const double LargeurPage = EnUnites(210.0);
const double HauteurPage = EnUnites(297.0);
const double Marge = EnUnites(MargeMm);
const double LargeurTexte = LargeurPage - 2 * Marge;
const double HauteurTexte = HauteurPage - 2 * Marge;

// Screenshots are shown a little smaller than on the screen, and never wider than the text
// nor taller than about half a page.
constexpr double EchelleImage = 0.8;
constexpr double PartHauteurImage = 0.55;

const QString FeuilleStyle =
    uR"(
h1 { font-size: 19pt; color: #1d3557; margin-top: 0px; margin-bottom: 14px; }
h2 { font-size: 14pt; color: #1d3557; margin-top: 16px; margin-bottom: 6px; }
h3 { font-size: 11.5pt; color: #24466e; margin-top: 12px; margin-bottom: 4px; }
p { margin-top: 0px; margin-bottom: 7px; }
li { margin-bottom: 3px; }
table { margin-top: 4px; margin-bottom: 10px; }
th { background-color: #e3e9f3; }
p.image { margin-top: 6px; margin-bottom: 2px; }
p.legende { font-size: 9pt; color: #4a4a4a; margin-bottom: 12px; }
)"_qs;

// '&' is replaced first; otherwise the '&' of the "&lt;" and "&gt;" added after it would be
// escaped a second time.
QString Echappe(QString texte) {
    return texte.replace(u'&', u"&amp;"_qs).replace(u'<', u"&lt;"_qs).replace(u'>', u"&gt;"_qs);
}

// A device whose only use is to give the text layout 96 pixels per inch, whatever screen the
// program runs on.
QImage& Appareil96() {
    // Built once, on the first call; only the image's resolution matters, not its 8 × 8 pixels.
    static QImage image = [] {
        QImage i(8, 8, QImage::Format_RGB32);
        // 96 / 0.0254 ≈ 3779.5, rounded to 3780 dots per metre.
        const int parMetre = static_cast<int>(std::lround(PointsParPouce / 0.0254));
        i.setDotsPerMeterX(parMetre);
        i.setDotsPerMeterY(parMetre);
        return i;
    }();
    return image;
}

// Points become pixels at 96 per inch: 8 pt gives 10.67, rounded to 11 px.
QFont Police(double points, bool gras = false) {
    QFont f(u"DejaVu Sans"_qs);
    // A pixel size stays what it says when the painter is scaled to the PDF's resolution.
    f.setPixelSize(static_cast<int>(std::lround(points * PointsParPouce / 72.0)));
    f.setBold(gras);
    return f;
}

// Body and contents both go through this, so they are measured alike. A document margin of 0 makes
// the layout width exactly LargeurTexte; the page margin is added by the painter instead.
void PreparerDocument(QTextDocument& doc) {
    doc.documentLayout()->setPaintDevice(&Appareil96());
    QFont base(u"DejaVu Sans"_qs);
    base.setPointSizeF(10.0);
    doc.setDefaultFont(base);
    doc.setDefaultStyleSheet(FeuilleStyle);
    doc.setDocumentMargin(0);
}

// Reads the source line by line and builds the body's HTML.
class Lecteur {
  public:
    // The result is filled in as reading goes, so `r` must outlive the reader; `largeur` and
    // `hauteur` only bound the size of images.
    Lecteur(const QString& chemin, double largeur, double hauteur, ManuelLu& r)
        : chemin(chemin), largeur(largeur), hauteur(hauteur), r(r) {}

    std::optional<DefautManuel> Lire() {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly)) {
            return DefautManuel{chemin, 0,
                                u"la source ne peut pas être lue : "_qs + fichier.errorString()};
        }
        QTextStream flux(&fichier);
        flux.setEncoding(QStringConverter::Utf8);
        // Lines split on '\n' only; a trailing '\r' is chopped inside the loop, and trimmed()
        // drops it from the title lines.
        const QStringList lignes = flux.readAll().split(u'\n');
        int i = 0;
        // The title block comes first, before anything else.
        while (i < lignes.size() && lignes[i].startsWith(u"% "_qs)) {
            const QString t = lignes[i].mid(2).trimmed();
            // The first "% " line is the title; every later one is a subtitle, in order.
            if (r.titre.isEmpty()) {
                r.titre = t;
            } else {
                r.sousTitres << t;
            }
            ++i;
        }
        if (r.titre.isEmpty()) {
            return DefautManuel{chemin, 1,
                                u"le manuel doit commencer par son titre sur une ligne « % »."_qs};
        }
        for (; i < lignes.size(); ++i) {
            // `numero` is the 1-based number of the current line, used by Defaut and recorded when
            // a block opens.
            numero = i + 1;
            QString ligne = lignes[i];
            if (ligne.endsWith(u'\r')) ligne.chop(1);
            if (auto d = LireLigne(ligne)) return d;
        }
        // Faults found while closing the last block are reported at the last line.
        numero = static_cast<int>(lignes.size());
        if (auto d = Fermer()) return d;
        if (r.titres.isEmpty()) {
            return DefautManuel{chemin, 0, u"le manuel n'a aucun titre « # »."_qs};
        }
        return std::nullopt;
    }

  private:
    enum class Bloc { Aucun, Paragraphe, Puces, Numeros, Tableau };

    const QString chemin;
    const double largeur, hauteur;
    ManuelLu& r;
    // Only `numero`, the open block and its pieces carry state from one line to the next.
    int numero = 0;
    Bloc bloc = Bloc::Aucun;
    QStringList morceaux;  // the paragraph's lines, or the list's items, or the table's rows
    int ligneBloc = 0;     // where the open block started, for its messages

    // A `ligne` of 0 means the line being read.
    DefautManuel Defaut(const QString& raison, int ligne = 0) const {
        return DefautManuel{chemin, ligne != 0 ? ligne : numero, raison};
    }

    std::optional<DefautManuel> LireLigne(const QString& ligne) {
        // The order of the tests below matters: headings and images are checked before `inconnu`,
        // and `inconnu` before lists, tables and paragraphs.
        static const QRegularExpression titre(u"^(#+)(\\s*)(.*)$"_qs);
        static const QRegularExpression image(u"^!\\[([^\\]]*)\\]\\(([^)\\s]+)\\)\\s*$"_qs);
        static const QRegularExpression puce(u"^[-*] +(\\S.*)$"_qs);
        static const QRegularExpression numeroListe(u"^\\d+\\. +(\\S.*)$"_qs);
        static const QRegularExpression suite(u"^(\\s{2,})(\\S.*)$"_qs);
        static const QRegularExpression inconnu(
            u"^\\s*(>|```|~~~|<|---+\\s*$|\\*\\*\\*+\\s*$|___+\\s*$|=+\\s*$)"_qs);

        // A blank line closes whatever block is open.
        if (ligne.trimmed().isEmpty()) return Fermer();
        if (const auto m = titre.match(ligne); m.hasMatch()) {
            if (auto d = Fermer()) return d;
            // The number of '#' gives the level; only levels 1 to 3 are accepted.
            const auto niveau = m.captured(1).size();
            if (niveau > 3)
                return Defaut(u"titre de niveau 4 ou plus (« ####… ») non pris en charge."_qs);
            // "#Titre" with no space, and "# " with no text, are both refused.
            if (m.captured(2).isEmpty() || m.captured(3).trimmed().isEmpty()) {
                return Defaut(u"un titre s'écrit « # » suivi d'une espace et de son texte."_qs);
            }
            return Titre(static_cast<int>(niveau), m.captured(3).trimmed());
        }
        if (const auto m = image.match(ligne); m.hasMatch()) {
            if (auto d = Fermer()) return d;
            return Image(m.captured(1).trimmed(), m.captured(2));
        }
        if (inconnu.match(ligne).hasMatch()) {
            return Defaut(u"construction non prise en charge : « "_qs + ligne.trimmed().left(20) +
                          u" »."_qs);
        }
        // A bullet needs a space after its marker, so a line opening with "**bold**" is not a
        // bullet.
        if (const auto m = puce.match(ligne); m.hasMatch())
            return Element(Bloc::Puces, m.captured(1));
        if (const auto m = numeroListe.match(ligne); m.hasMatch()) {
            return Element(Bloc::Numeros, m.captured(1));
        }
        // Any line that starts with '|' once trimmed is a table row; consecutive rows gather in
        // one table.
        if (ligne.trimmed().startsWith(u'|')) {
            if (bloc != Bloc::Tableau) {
                if (auto d = Fermer()) return d;
                bloc = Bloc::Tableau;
                ligneBloc = numero;
            }
            morceaux << ligne.trimmed();
            return std::nullopt;
        }
        // An indented line continues a list item. Inside a paragraph it falls through and is
        // appended trimmed. In any other block, or with none open, it is refused.
        if (const auto m = suite.match(ligne); m.hasMatch()) {
            if (bloc == Bloc::Puces || bloc == Bloc::Numeros) {
                morceaux.last() += u' ' + m.captured(2);
                return std::nullopt;
            }
            if (bloc != Bloc::Paragraphe) {
                return Defaut(
                    u"ligne en retrait hors d'une liste (les blocs de code ne sont pas "
                    u"pris en charge)."_qs);
            }
        }
        if (bloc == Bloc::Puces || bloc == Bloc::Numeros) {
            // A line right under an item, without a blank line, goes on with that item.
            morceaux.last() += u' ' + ligne.trimmed();
            return std::nullopt;
        }
        // A paragraph's lines are joined with spaces when it closes.
        if (bloc != Bloc::Paragraphe) {
            if (auto d = Fermer()) return d;
            bloc = Bloc::Paragraphe;
            ligneBloc = numero;
        }
        morceaux << ligne.trimmed();
        return std::nullopt;
    }

    // Switching from bullets to numbers, or back, closes one list and opens another.
    std::optional<DefautManuel> Element(Bloc genre, const QString& texte) {
        if (bloc != genre) {
            if (auto d = Fermer()) return d;
            bloc = genre;
            ligneBloc = numero;
        }
        morceaux << texte;
        lignesElements << numero;
        return std::nullopt;
    }
    // Parallel to `morceaux` in a list: the source line of each item, so an inline fault points at
    // the item itself.
    QList<int> lignesElements;

    // Anchors are numbered in order of appearance ("titre1", "titre2", …). The contents text is
    // the source with its '*' removed. The count of level-1 headings includes the one just
    // appended, so "> 1" skips only the first.
    std::optional<DefautManuel> Titre(int niveau, const QString& source) {
        QString html;
        if (auto d = EnLigne(source, numero, html)) return d;
        QString simple = source;
        simple.remove(u'*');
        const QString ancre = u"titre"_qs + QString::number(r.titres.size() + 1);
        r.titres.append(TitreManuel{niveau, simple, ancre});
        // Every chapter but the first starts a page.
        const bool saut =
            niveau == 1 && std::count_if(r.titres.begin(), r.titres.end(),
                                         [](const TitreManuel& t) { return t.niveau == 1; }) > 1;
        const QString balise = u'h' + QString::number(niveau);
        r.html += u'<' + balise + (saut ? u" style=\"page-break-before: always;\""_qs : QString()) +
                  u"><a name=\""_qs + ancre + u"\"></a>"_qs + html + u"</"_qs + balise + u">\n"_qs;
        return std::nullopt;
    }

    std::optional<DefautManuel> Image(const QString& legende, const QString& relatif) {
        // The image path is taken relative to the folder of the source file.
        const QString fichier = QFileInfo(chemin).dir().filePath(relatif);
        if (!QFileInfo(fichier).isFile()) {
            return Defaut(u"image introuvable : « "_qs + relatif + u" »."_qs);
        }
        QImage image(fichier);
        if (image.isNull()) {
            return Defaut(u"l'image « "_qs + relatif + u" » ne peut pas être lue."_qs);
        }
        QString legendeHtml;
        if (auto d = EnLigne(legende, numero, legendeHtml)) return d;
        // Example: a 1200 × 600 image in 642.5 × 971.3 gives min(0.8, 0.535, 0.89) = 0.535, drawn
        // 642 × 321.
        const double echelle = std::min(
            {EchelleImage, largeur / image.width(), hauteur * PartHauteurImage / image.height()});
        // Images are named "manuel-image-1", "manuel-image-2", …; EcrireManuelPdf registers them
        // in the document under the same names.
        const QString nom = u"manuel-image-"_qs + QString::number(r.images.size() + 1);
        r.images.append({nom, image});
        r.html += u"<p class=\"image\" align=\"center\"><img src=\""_qs + nom + u"\" width=\""_qs +
                  QString::number(std::floor(image.width() * echelle)) + u"\" height=\""_qs +
                  QString::number(std::floor(image.height() * echelle)) + u"\" /></p>\n"_qs;
        // An empty caption writes no caption paragraph.
        if (!legendeHtml.isEmpty()) {
            r.html +=
                u"<p class=\"legende\" align=\"center\"><i>"_qs + legendeHtml + u"</i></p>\n"_qs;
        }
        return std::nullopt;
    }

    // Ends the open block and writes its HTML.
    std::optional<DefautManuel> Fermer() {
        // The block is reset before its HTML is built, so the reader is left with no open block
        // whatever comes back.
        const Bloc genre = bloc;
        bloc = Bloc::Aucun;
        const QStringList lignes = std::exchange(morceaux, {});
        const QList<int> numeros = std::exchange(lignesElements, {});
        switch (genre) {
            case Bloc::Aucun:
                return std::nullopt;
            case Bloc::Paragraphe: {
                QString html;
                if (auto d = EnLigne(lignes.join(u' '), ligneBloc, html)) return d;
                r.html += u"<p>"_qs + html + u"</p>\n"_qs;
                return std::nullopt;
            }
            case Bloc::Puces:
            case Bloc::Numeros: {
                const QString balise = genre == Bloc::Puces ? u"ul"_qs : u"ol"_qs;
                r.html += u'<' + balise + u'>';
                for (qsizetype k = 0; k < lignes.size(); ++k) {
                    QString html;
                    // An item with no recorded line is reported at the block's first line.
                    if (auto d = EnLigne(lignes[k], numeros.value(k, ligneBloc), html)) return d;
                    r.html += u"<li>"_qs + html + u"</li>"_qs;
                }
                r.html += u"</"_qs + balise + u">\n"_qs;
                return std::nullopt;
            }
            case Bloc::Tableau:
                return Tableau(lignes);
        }
        return std::nullopt;
    }

    // One outer '|' is removed at each end, then cells are trimmed: "| a | b |" gives "a" and "b".
    static QStringList Cellules(QString rangee) {
        if (rangee.startsWith(u'|')) rangee.remove(0, 1);
        if (rangee.endsWith(u'|')) rangee.chop(1);
        QStringList cellules = rangee.split(u'|');
        for (QString& c : cellules) c = c.trimmed();
        return cellules;
    }

    std::optional<DefautManuel> Tableau(const QStringList& rangees) {
        // Separator cells are three or more dashes with an optional colon at either end; the
        // colons are accepted, but every cell is written left-aligned.
        static const QRegularExpression separation(u"^:?-{3,}:?$"_qs);
        if (rangees.size() < 2) {
            return Defaut(u"un tableau a une rangée d'en-tête puis une rangée « |---|---| »."_qs,
                          ligneBloc);
        }
        const QStringList entete = Cellules(rangees[0]);
        const QStringList tirets = Cellules(rangees[1]);
        const bool tiretsValides = std::all_of(tirets.begin(), tirets.end(), [](const QString& c) {
            return separation.match(c).hasMatch();
        });
        if (!tiretsValides || tirets.size() != entete.size()) {
            return Defaut(
                u"la deuxième rangée d'un tableau doit être « |---|---| », une case "
                u"par colonne."_qs,
                ligneBloc + 1);
        }
        QString html =
            u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
            u"style=\"border-color: #9aa5b5; border-style: solid;\">"_qs;
        for (qsizetype k = 0; k < rangees.size(); ++k) {
            if (k == 1) continue;
            const QStringList cellules = Cellules(rangees[k]);
            // Table rows are consecutive lines, so row k sits k lines after the block's start.
            const int ligne = ligneBloc + static_cast<int>(k);
            if (cellules.size() != entete.size()) {
                return Defaut(u"cette rangée a "_qs + QString::number(cellules.size()) +
                                  u" cases au lieu de "_qs + QString::number(entete.size()) +
                                  u"."_qs,
                              ligne);
            }
            const QString balise = k == 0 ? u"th"_qs : u"td"_qs;
            // The heading row comes again at the top of every page the table runs onto.
            if (k == 0) html += u"<thead>"_qs;
            html += u"<tr>"_qs;
            for (const QString& c : cellules) {
                QString contenu;
                if (auto d = EnLigne(c, ligne, contenu)) return d;
                html += u'<' + balise + u" align=\"left\">"_qs + contenu + u"</"_qs + balise + u'>';
            }
            html += u"</tr>"_qs;
            if (k == 0) html += u"</thead>"_qs;
        }
        r.html += html + u"</table>\n"_qs;
        return std::nullopt;
    }

    // **bold** and *italic* in a run of text; "\" keeps the next character as it is.
    std::optional<DefautManuel> EnLigne(const QString& texte, int ligne, QString& html) const {
        // "**" is tested before the single '*'. So "a **b** *c*" gives "a <b>b</b> <i>c</i>". A
        // '\' at the very end is kept as an ordinary character.
        bool gras = false, italique = false;
        html.clear();
        for (qsizetype k = 0; k < texte.size(); ++k) {
            const QChar c = texte[k];
            if (c == u'\\' && k + 1 < texte.size()) {
                html += Echappe(QString(texte[++k]));
            } else if (c == u'*' && k + 1 < texte.size() && texte[k + 1] == u'*') {
                html += gras ? u"</b>"_qs : u"<b>"_qs;
                gras = !gras;
                ++k;
            } else if (c == u'*') {
                html += italique ? u"</i>"_qs : u"<i>"_qs;
                italique = !italique;
            } else if (c == u'!' && texte.mid(k, 2) == u"![") {
                return Defaut(u"une image se met seule sur sa ligne."_qs, ligne);
            } else if (c == u'[' && texte.indexOf(u"]("_qs, k) > k) {
                return Defaut(u"les liens « [texte](adresse) » ne sont pas pris en charge."_qs,
                              ligne);
            } else if (c == u'`') {
                return Defaut(u"le code « ` » n'est pas pris en charge."_qs, ligne);
            } else {
                html += Echappe(QString(c));
            }
        }
        // A mark still open at the end of the text is a fault, reported at the text's line.
        if (gras) return Defaut(u"un « ** » (gras) est ouvert sans être refermé."_qs, ligne);
        if (italique) return Defaut(u"un « * » (italique) est ouvert sans être refermé."_qs, ligne);
        return std::nullopt;
    }
};

void DessinerPied(QPainter& p, const QString& titre, int page, int pages) {
    // The footer sits 7 mm below the bottom edge of the text area, inside the bottom margin; all
    // coordinates are layout units, because the painter is scaled.
    const double y = HauteurPage - Marge + EnUnites(7.0);
    p.setPen(QPen(QColor(0x9a, 0xa5, 0xb5), 0.6));
    p.drawLine(QPointF(Marge, y), QPointF(LargeurPage - Marge, y));
    p.setPen(QColor(0x4a, 0x4a, 0x4a));
    p.setFont(Police(8));
    const QRectF zone(Marge, y + EnUnites(1.5), LargeurTexte, EnUnites(6.0));
    p.drawText(zone, Qt::AlignLeft | Qt::AlignTop, titre);
    p.drawText(zone, Qt::AlignRight | Qt::AlignTop,
               u"Page "_qs + QString::number(page) + u" / "_qs + QString::number(pages));
}

void DessinerPageTitre(QPainter& p, const ManuelLu& m) {
    p.setPen(QColor(0x1d, 0x35, 0x57));
    p.setFont(Police(26, true));
    // The title is bottom-aligned in a 40 mm box starting at 30% of the page height, so a title
    // that wraps grows upward and the rule stays under it.
    const QRectF titre(Marge, HauteurPage * 0.30, LargeurTexte, EnUnites(40));
    p.drawText(titre, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, m.titre);
    p.setPen(QPen(QColor(0x1d, 0x35, 0x57), 1.2));
    const double yTrait = titre.bottom() + EnUnites(6);
    p.drawLine(QPointF(Marge + LargeurTexte * 0.2, yTrait),
               QPointF(Marge + LargeurTexte * 0.8, yTrait));
    p.setPen(QColor(0x33, 0x33, 0x33));
    double y = yTrait + EnUnites(8);
    for (qsizetype k = 0; k < m.sousTitres.size(); ++k) {
        // The first subtitle is 15 pt, each later one 11 pt, stacked 2 mm apart.
        p.setFont(Police(k == 0 ? 15 : 11));
        const QRectF zone(Marge, y, LargeurTexte, EnUnites(k == 0 ? 10 : 8));
        p.drawText(zone, Qt::AlignHCenter | Qt::AlignTop, m.sousTitres[k]);
        y = zone.bottom() + EnUnites(2);
    }
}

// `pages` runs parallel to `titres` by index; level-3 headings keep their slot but are not listed.
QString HtmlSommaire(const QList<TitreManuel>& titres, const QList<int>& pages) {
    QString html =
        u"<h1>Table des matières</h1><table width=\"100%\" cellspacing=\"0\" "
        u"cellpadding=\"2\">"_qs;
    for (qsizetype k = 0; k < titres.size(); ++k) {
        const TitreManuel& t = titres[k];
        if (t.niveau > 2) continue;
        const QString retrait = t.niveau == 1 ? QString() : u"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"_qs;
        const QString debut = t.niveau == 1 ? u"<b>"_qs : QString();
        const QString fin = t.niveau == 1 ? u"</b>"_qs : QString();
        const QString haut =
            t.niveau == 1 && k > 0 ? u" style=\"padding-top: 6px;\""_qs : QString();
        html += u"<tr><td"_qs + haut + u'>' + retrait + debut + Echappe(t.texte) + fin +
                u"</td><td align=\"right\""_qs + haut + u'>' + debut +
                QString::number(pages.value(k)) + fin + u"</td></tr>"_qs;
    }
    return html + u"</table>"_qs;
}

void DessinerPageDocument(QPainter& p, QTextDocument& doc, int page) {
    p.save();
    // The shift puts slice `page` of the document into the text area, and the clip rectangle keeps
    // only that slice: for page 2 the shift is 75.6 − 2 × 971.3.
    p.translate(Marge, Marge - page * HauteurTexte);
    doc.drawContents(&p, QRectF(0, page * HauteurTexte, LargeurTexte, HauteurTexte));
    p.restore();
}

}  // namespace

QString DefautManuel::Texte() const {
    // Gives "fichier:12 : raison", or "fichier : raison" when the line is 0.
    return ligne > 0 ? fichier + u':' + QString::number(ligne) + u" : "_qs + raison
                     : fichier + u" : "_qs + raison;
}

std::optional<DefautManuel> LireManuel(const QString& chemin, double largeurTexte,
                                       double hauteurTexte, ManuelLu& resultat) {
    return Lecteur(chemin, largeurTexte, hauteurTexte, resultat).Lire();
}

std::optional<DefautManuel> EcrireManuelPdf(const QString& source, const QString& sortie) {
    ManuelLu manuel;
    if (auto d = LireManuel(source, LargeurTexte, HauteurTexte, manuel)) return d;

    QTextDocument corps;
    PreparerDocument(corps);
    for (const auto& [nom, image] : manuel.images) {
        corps.addResource(QTextDocument::ImageResource, QUrl(nom), image);
    }
    corps.setHtml(manuel.html);
    // The page size is set before SoignerCoupures, which cuts at multiples of HauteurTexte, and
    // the pages are counted after it.
    corps.setPageSize(QSizeF(LargeurTexte, HauteurTexte));
    SoignerCoupures(corps, HauteurTexte);
    const int pagesCorps = corps.pageCount();

    // Where each heading falls, counted from the body's first page.
    QList<int> pagesTitres;
    for (QTextBlock b = corps.begin(); b.isValid(); b = b.next()) {
        const int niveau = b.blockFormat().headingLevel();
        // The same levels 1 to 3 that the reader accepts, so the count must match the list of
        // headings it made.
        if (niveau < 1 || niveau > 3) continue;
        const QRectF rect = corps.documentLayout()->blockBoundingRect(b);
        // The +1 puts a heading whose top lies within one unit above a page boundary on the next
        // page.
        pagesTitres << static_cast<int>(std::floor((rect.top() + 1) / HauteurTexte));
    }
    if (pagesTitres.size() != manuel.titres.size()) {
        return DefautManuel{source, 0,
                            u"les titres mis en page ne correspondent pas à ceux de la "
                            u"source."_qs};
    }

    // The table of contents comes after the title page; its own length shifts the numbers.
    QTextDocument sommaire;
    PreparerDocument(sommaire);
    // The contents are first laid out with every number at 999 to count their pages; the second
    // setHtml writes the computed numbers, and the count is not measured again.
    sommaire.setHtml(HtmlSommaire(manuel.titres, QList<int>(manuel.titres.size(), 999)));
    sommaire.setPageSize(QSizeF(LargeurTexte, HauteurTexte));
    const int pagesSommaire = sommaire.pageCount();
    // Page 1 is the title page, then the contents: with 2 contents pages the body starts at page
    // 4, and a heading on body page 0 reads 4.
    const int premiere = 1 + pagesSommaire + 1;
    QList<int> numeros;
    for (int p : pagesTitres) numeros << premiere + p;
    sommaire.setHtml(HtmlSommaire(manuel.titres, numeros));
    const int total = 1 + pagesSommaire + pagesCorps;

    // QSaveFile writes to a temporary file and replaces `sortie` only on commit, so a failure
    // leaves any earlier file in place.
    QSaveFile fichier(sortie);
    if (!fichier.open(QIODevice::WriteOnly)) {
        return DefautManuel{sortie, 0,
                            u"le PDF ne peut pas être écrit : "_qs + fichier.errorString()};
    }
    {
        // The writer and painter live in this inner scope, so both are done with the file before
        // commit.
        QPdfWriter pdf(&fichier);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        pdf.setTitle(manuel.titre);
        pdf.setCreator(u"zelmanuel"_qs);
        QPainter p(&pdf);
        if (!p.isActive()) {
            return DefautManuel{sortie, 0, u"le PDF ne peut pas être préparé."_qs};
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // 1200 / 96 = 12.5; after this scale every drawing call works in layout units.
        p.scale(pdf.resolution() / PointsParPouce, pdf.resolution() / PointsParPouce);

        const QString pied = manuel.titre;
        // The title page has no footer but counts as page 1.
        DessinerPageTitre(p, manuel);
        int page = 1;
        for (int k = 0; k < pagesSommaire; ++k) {
            pdf.newPage();
            ++page;
            DessinerPageDocument(p, sommaire, k);
            DessinerPied(p, pied, page, total);
        }
        for (int k = 0; k < pagesCorps; ++k) {
            pdf.newPage();
            ++page;
            DessinerPageDocument(p, corps, k);
            DessinerPied(p, pied, page, total);
        }
        if (!p.end()) return DefautManuel{sortie, 0, u"le PDF n'a pas pu être terminé."_qs};
    }
    if (!fichier.commit()) {
        return DefautManuel{sortie, 0,
                            u"le PDF n'a pas pu être enregistré : "_qs + fichier.errorString()};
    }
    return std::nullopt;
}

}  // namespace zel
