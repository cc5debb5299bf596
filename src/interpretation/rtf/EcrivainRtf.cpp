/*
 * Writes a QTextDocument, or a range of it, as RTF using code page 1252. Ecrivain first writes the
 * body paragraph by paragraph into corps_, recording each font and colour the first time it
 * appears. Ecrire then puts the header, font table and colour table in front, built from those
 * records, so the tables list only what the body uses. Character formatting is written only where
 * it differs from the last style written. A flag records whether the output last ended in a
 * control word, so that a following letter, digit, blank or hyphen is preceded by a separating
 * space. EnregistrerFichierRtf saves the bytes and turns a failure into a message for the user.
 */
#include "interpretation/rtf/EcrivainRtf.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "interpretation/rtf/ImagesLues.h"
#include "interpretation/rtf/UnitesRtf.h"
#include "services/Encodage1252.h"
#include "services/FichierEntier.h"

namespace zel {
namespace {

// A pixel of the document is a twip; a point is 20 of them.
constexpr double kTwipsParPoint = 20.0;

// Character formatting as an RTF reader sees it after the words written so far.
struct Style {
    // Index 0 is the default family, which the constructor registers first.
    int fonte = 0;
    // 24 half-points is 12 points.
    int demiPoints = 24;
    bool gras = false, italique = false, barre = false;
    int soulignement = QTextCharFormat::NoUnderline;
    // Positive means superscript, negative subscript, and zero the baseline.
    int position = 0;
    int couleur = 0, fond = 0;
    bool operator==(const Style&) const = default;
};

const char* MotSoulignement(int style) {
    switch (style) {
        case QTextCharFormat::SingleUnderline:
            return "\\ul";
        case QTextCharFormat::DashUnderline:
            return "\\uldash";
        case QTextCharFormat::DotLine:
            return "\\uld";
        case QTextCharFormat::DashDotLine:
            return "\\uldashd";
        case QTextCharFormat::DashDotDotLine:
            return "\\uldashdd";
        case QTextCharFormat::WaveUnderline:
            return "\\ulwave";
        default:
            return "\\ulnone";
    }
}

// Family class of the font table, from the name: word processors use it to find a
// replacement when the font itself is missing.
const char* ClasseFonte(const QString& nom) {
    // The first group that matches wins, so order matters: a name holding both "mono" and "sans"
    // counts as modern, and one holding both "sans" and "serif" counts as swiss.
    const QString n = nom.toLower();
    for (const char* m : {"courier", "mono", "consol", "fixed", "typewriter"}) {
        if (n.contains(QLatin1String(m))) return "\\fmodern";
    }
    for (const char* m :
         {"arial", "helvetica", "sans", "verdana", "tahoma", "calibri", "univers"}) {
        if (n.contains(QLatin1String(m))) return "\\fswiss";
    }
    for (const char* m : {"times", "serif", "roman", "georgia", "garamond", "cambria", "book"}) {
        if (n.contains(QLatin1String(m))) return "\\froman";
    }
    return "\\fnil";
}

// Disc, circle and square lists get a fixed bullet character. Other styles use the list's own item
// text, such as its number.
QString Puce(const QTextList& liste, const QTextBlock& bloc) {
    switch (liste.format().style()) {
        case QTextListFormat::ListDisc:
            return u"\u2022"_qs;
        case QTextListFormat::ListCircle:
            return u"\u25E6"_qs;
        case QTextListFormat::ListSquare:
            return u"\u25AA"_qs;
        default:
            return liste.itemText(bloc);
    }
}

class Ecrivain {
  public:
    // The default size, bold and italic stand wherever a run's format sets none. A size given in
    // pixels is divided by 20, because a document pixel is a twip.
    explicit Ecrivain(const QTextDocument& document) : document_(document) {
        const QFont police = document.defaultFont();
        familleDefaut_ = police.families().value(0, police.family());
        if (police.pointSizeF() > 0) {
            pointsDefaut_ = police.pointSizeF();
        } else if (police.pixelSize() > 0) {
            pointsDefaut_ = police.pixelSize() / kTwipsParPoint;
        }
        grasDefaut_ = police.bold();
        italiqueDefaut_ = police.italic();
        // Registering the default family here puts it at index 0, which the header names through
        // \\deff0.
        IndexFonte(familleDefaut_);  // \f0, the \deff of the document
    }

    QByteArray Ecrire(int debut, int fin);

  private:
    void Mot(const char* mot) {
        corps_ += mot;
        delimiteur_ = true;
    }
    void Mot(const char* mot, long long valeur) {
        corps_ += mot;
        corps_ += QByteArray::number(valeur);
        delimiteur_ = true;
    }
    void Brut(char c) {
        // A blank ends a control word that a letter, a digit or a blank would otherwise extend.
        if (delimiteur_ && (c == ' ' || c == '-' || std::isalnum(static_cast<unsigned char>(c))))
            corps_ += ' ';
        delimiteur_ = false;
        corps_ += c;
    }
    // A control symbol such as "\\{" needs no delimiter after it, so the flag is cleared.
    void Symbole(const char* s) {
        corps_ += s;
        delimiteur_ = false;
    }

    void Paragraphe(const QTextBlock& bloc, int debut, int fin);
    void FormatParagraphe(const QTextBlock& bloc);
    void Passer(const Style& s);
    void Texte(QStringView texte, QByteArray* sortie = nullptr);
    void Image(const QTextImageFormat& format);
    Style StyleDe(const QTextCharFormat& f);
    int IndexFonte(const QString& famille);
    int IndexCouleur(const QColor& c);
    // The document measures in twips (see UnitesRtf.h): its lengths are written as they are.
    static int Twips(double longueur) { return static_cast<int>(std::lround(longueur)); }

    const QTextDocument& document_;
    QString familleDefaut_;
    double pointsDefaut_ = 12;
    bool grasDefaut_ = false, italiqueDefaut_ = false;
    QByteArray corps_;
    bool delimiteur_ = false;  // the last thing written is a control word
    Style courant_;
    QStringList fontes_;
    QHash<QString, int> indexFontes_;
    QList<QRgb> couleurs_;
    QHash<QRgb, int> indexCouleurs_;
};

// The body is written before the header because the font and colour tables are filled only while
// the body is written.
QByteArray Ecrivain::Ecrire(int debut, int fin) {
    QTextBlock bloc = document_.findBlock(debut);
    bool premier = true;
    // The block holding debut is always written. After that, every block starting at or before fin
    // is included; a block that starts exactly at fin comes out as an empty paragraph.
    while (bloc.isValid() && (premier || bloc.position() <= fin)) {
        Paragraphe(bloc, debut, fin);
        premier = false;
        bloc = bloc.next();
    }

    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036\r\n{\\fonttbl";
    for (int i = 0; i < fontes_.size(); ++i) {
        QByteArray nom;
        QString n = fontes_[i];
        // A ";" would end the font table entry early, so it becomes a blank. The name is then
        // escaped into a separate buffer.
        n.replace(u';', u' ');
        Texte(n, &nom);
        rtf +=
            "{\\f" + QByteArray::number(i) + ClasseFonte(fontes_[i]) + "\\fcharset0 " + nom + ";}";
    }
    // The empty entry before the first colour is colour 0, the automatic one, which is why
    // IndexCouleur counts from 1.
    rtf += "}\r\n{\\colortbl;";
    for (QRgb c : couleurs_) {
        rtf += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) +
               "\\blue" + QByteArray::number(qBlue(c)) + ';';
    }
    rtf += "}\r\n\\viewkind4\\uc1";
    rtf += corps_;
    rtf += "}\r\n";
    return rtf;
}

// The range is clipped to the block, whose last position is its separator. \\par is written only
// if that separator lies inside [debut, fin). A whole document passes characterCount-1 as fin,
// which is the separator of the last block, so the output gets no trailing \\par.
void Ecrivain::Paragraphe(const QTextBlock& bloc, int debut, int fin) {
    const int debutBloc = bloc.position();
    const int finBloc = debutBloc + bloc.length() - 1;  // the paragraph separator
    const int a = std::max(debut, debutBloc);
    const int b = std::min(fin, finBloc);
    corps_ += "\r\n";
    FormatParagraphe(bloc);
    // Setting the style lets an empty line carry the right \\fs.
    if (a >= b) {
        // An empty paragraph keeps the height of its font.
        Passer(StyleDe(bloc.charFormat()));
    } else if (a == debutBloc && bloc.textList()) {
        // Word processors get the number or bullet as text, which always reads right.
        Passer(StyleDe(bloc.charFormat()));
        Texte(Puce(*bloc.textList(), bloc));
        Mot("\\tab");
    }
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int fa = std::max(a, fragment.position());
        const int fb = std::min(b, fragment.position() + fragment.length());
        if (fa >= fb) continue;
        const QTextCharFormat format = fragment.charFormat();
        const QString texte = fragment.text().mid(fa - fragment.position(), fb - fa);
        // An image fragment may hold several object characters, and each one that falls inside the
        // range writes the picture once.
        if (format.isImageFormat()) {
            for (QChar c : texte) {
                if (c == QChar::ObjectReplacementCharacter) Image(format.toImageFormat());
            }
            continue;
        }
        Passer(StyleDe(format));
        Texte(texte);
    }
    if (finBloc >= debut && finBloc < fin) Mot("\\par");
}

void Ecrivain::FormatParagraphe(const QTextBlock& bloc) {
    const QTextBlockFormat f = bloc.blockFormat();
    // \\pard resets every paragraph property, so each paragraph writes its own in full. It does
    // not reset character formatting, so courant_ carries over from one paragraph to the next.
    Mot("\\pard");
    const Qt::Alignment al = f.alignment() & Qt::AlignHorizontal_Mask;
    if (al & Qt::AlignHCenter) {
        Mot("\\qc");
    } else if (al & Qt::AlignJustify) {
        Mot("\\qj");
    } else if (al & Qt::AlignRight) {
        Mot("\\qr");
    }
    // Indent levels are multiplied by the document's indent width. A block at level 1 with a width
    // of 720 and no margin gets \\li720, and a list adds its own levels on top.
    double gauche = f.leftMargin() + f.indent() * document_.indentWidth();
    if (const QTextList* liste = bloc.textList())
        gauche += liste->format().indent() * document_.indentWidth();
    // Values that round to zero are left out, since zero is what RTF assumes.
    if (const int v = Twips(gauche)) Mot("\\li", v);
    if (const int v = Twips(f.rightMargin())) Mot("\\ri", v);
    if (const int v = Twips(f.textIndent())) Mot("\\fi", v);
    // Vertical spacing, line heights and tab stops are held in Qt's own pixels and converted with
    // DepuisUniteQt. The horizontal lengths above are already in twips.
    if (const int v = Twips(rtf::DepuisUniteQt(f.topMargin()))) Mot("\\sb", v);
    if (const int v = Twips(rtf::DepuisUniteQt(f.bottomMargin()))) Mot("\\sa", v);
    switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            if (f.lineHeight() != 100) {
                // A percentage becomes 240ths of a line: 150% gives \\sl360\\slmult1. 100% is
                // single spacing and is omitted.
                Mot("\\sl", std::lround(f.lineHeight() * 240 / 100));
                Mot("\\slmult1");
            }
            break;
        case QTextBlockFormat::MinimumHeight:
            Mot("\\sl", Twips(rtf::DepuisUniteQt(f.lineHeight())));
            Mot("\\slmult0");
            break;
        case QTextBlockFormat::FixedHeight:
            // A negative \\sl asks for exactly that height; a positive one, as above, is a
            // minimum.
            Mot("\\sl", -Twips(rtf::DepuisUniteQt(f.lineHeight())));
            Mot("\\slmult0");
            break;
        default:
            break;
    }
    // Each stop writes its kind first, if it has one, and then its position. A left tab writes
    // only \\tx.
    for (const QTextOption::Tab& t : f.tabPositions()) {
        if (t.type == QTextOption::CenterTab) Mot("\\tqc");
        if (t.type == QTextOption::RightTab) Mot("\\tqr");
        if (t.type == QTextOption::DelimiterTab) Mot("\\tqdec");
        Mot("\\tx", Twips(rtf::DepuisUniteQt(t.position)));
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) Mot("\\pagebb");
    if (f.boolProperty(rtf::ProprieteGarderAvecSuivant)) Mot("\\keepn");
}

// Only the attributes that changed are written, and courant_ then takes the new style.
void Ecrivain::Passer(const Style& s) {
    Style& c = courant_;
    if (s.fonte != c.fonte) Mot("\\f", s.fonte);
    if (s.demiPoints != c.demiPoints) Mot("\\fs", s.demiPoints);
    if (s.gras != c.gras) Mot(s.gras ? "\\b" : "\\b0");
    if (s.italique != c.italique) Mot(s.italique ? "\\i" : "\\i0");
    if (s.soulignement != c.soulignement) Mot(MotSoulignement(s.soulignement));
    if (s.barre != c.barre) Mot(s.barre ? "\\strike" : "\\strike0");
    if (s.position != c.position)
        Mot(s.position > 0 ? "\\super" : s.position < 0 ? "\\sub" : "\\nosupersub");
    if (s.couleur != c.couleur) Mot("\\cf", s.couleur);
    if (s.fond != c.fond) Mot("\\highlight", s.fond);
    c = s;
}

// When sortie is given, it is swapped into corps_ so that Mot, Brut and Symbole write into it. The
// delimiter flag starts as false for that buffer. Both corps_ and the flag are restored at the
// end.
void Ecrivain::Texte(QStringView texte, QByteArray* sortie) {
    QByteArray* const cible = sortie ? sortie : &corps_;
    std::swap(*cible, corps_);
    const bool delimiteur = std::exchange(delimiteur_, sortie ? false : delimiteur_);
    static const char* const kHex = "0123456789abcdef";
    for (QChar q : texte) {
        const char16_t c = q.unicode();
        switch (c) {
            case u'\\':
                Symbole("\\\\");
                continue;
            case u'{':
                Symbole("\\{");
                continue;
            case u'}':
                Symbole("\\}");
                continue;
            case u'\t':
                Mot("\\tab");
                continue;
            case 0x2028:
                Mot("\\line");
                continue;
            case 0x00A0:
                Symbole("\\~");
                continue;
            case 0x00AD:
                Symbole("\\-");
                continue;
            case 0x2011:
                Symbole("\\_");
                continue;
            default:
                break;
        }
        // Remaining control characters, object characters (pictures are written by Image) and
        // paragraph separators produce no text.
        if (c < 0x20 || c == 0xFFFC || c == 0x2029) continue;
        if (c < 0x80) {
            Brut(static_cast<char>(c));
            continue;
        }
        const QByteArray b = VersWindows1252(QString(q));
        // A result of "?" or a first byte below 0x80 means there is no 1252 form. Otherwise 'é'
        // becomes "\\'e9".
        if (b != "?" && static_cast<uchar>(b[0]) >= 0x80) {
            const auto o = static_cast<uchar>(b[0]);
            corps_ += "\\'";
            corps_ += kHex[o >> 4];
            corps_ += kHex[o & 15];
            delimiteur_ = false;
        } else {
            // \uN takes a signed 16-bit number; the '?' is what readers without Unicode show.
            Mot("\\u", static_cast<int16_t>(c));
            Brut('?');
        }
    }
    std::swap(*cible, corps_);
    if (sortie) delimiteur_ = delimiteur;
}

// The resource can be an image, a pixmap or raw bytes. Anything else, or an empty image, writes
// nothing.
void Ecrivain::Image(const QTextImageFormat& format) {
    const QVariant ressource =
        document_.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image;
    if (ressource.typeId() == QMetaType::QImage) {
        image = ressource.value<QImage>();
    } else if (ressource.typeId() == QMetaType::QPixmap) {
        image = ressource.value<QPixmap>().toImage();
    } else if (ressource.typeId() == QMetaType::QByteArray) {
        // Read without the decoders' messages: a damaged picture is simply not written.
        image = LireImage(ressource.toByteArray()).image;
    }
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return;
    // A missing side is worked out from the picture's proportions. With a width of 200 and a
    // 400×100 image, the height is 50.
    double largeur = format.width() > 0 ? format.width() : 0;
    double hauteur = format.height() > 0 ? format.height() : 0;
    if (largeur <= 0 && hauteur <= 0) {
        largeur = image.width();
        hauteur = image.height();
    } else if (largeur <= 0) {
        largeur = hauteur * image.width() / image.height();
    } else if (hauteur <= 0) {
        hauteur = largeur * image.height() / image.width();
    }
    const auto png = [](const QImage& i) {
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        return i.save(&tampon, "PNG") ? octets : QByteArray();
    };
    // PNG refuses very long sides (libpng stops at a million pixels, and complains on the
    // standard error): a smaller copy, shown at the same size, is kept rather than losing the
    // picture. It is made before the writer is tried, and again if the writer fails.
    constexpr int kCotePngMax = 1000000;
    static constexpr int kCoteMax = 16384;
    // Each side is capped at 16384 on its own terms, ignoring proportions. The display size is
    // written separately, so the picture keeps its shape on the page.
    const auto reduite = [](const QImage& i) {
        return i.scaled(std::min(i.width(), kCoteMax), std::min(i.height(), kCoteMax),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    if (image.width() > kCotePngMax || image.height() > kCotePngMax) image = reduite(image);
    QByteArray donnees = png(image);
    if (donnees.isEmpty()) {
        image = reduite(image);
        donnees = png(image);
        if (donnees.isEmpty()) return;
    }
    Symbole("{");
    Mot("\\pict");
    Mot("\\pngblip");
    // \\picw and \\pich give the pixels actually stored, after any reduction. The goal sizes give
    // the size shown.
    Mot("\\picw", image.width());
    Mot("\\pich", image.height());
    // Sizes are in Qt's pixels (UnitesRtf.h), as is a picture's own size.
    Mot("\\picwgoal", Twips(rtf::DepuisUniteQt(largeur)));
    Mot("\\pichgoal", Twips(rtf::DepuisUniteQt(hauteur)));
    const QByteArray hex = donnees.toHex();
    // The hex data is broken into lines of 128 characters; readers skip line breaks inside it.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        corps_ += "\r\n";
        corps_ += hex.mid(i, 128);
    }
    Symbole("}");
}

Style Ecrivain::StyleDe(const QTextCharFormat& f) {
    Style s;
    QString famille;
    const QStringList familles = f.fontFamilies().toStringList();
    if (!familles.isEmpty()) famille = familles.first().trimmed();
    // An empty family maps to the default font, so it shares index 0 with it.
    s.fonte = IndexFonte(famille.isEmpty() ? familleDefaut_ : famille);
    double points = pointsDefaut_;
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) {
        points = f.fontPointSize();
    } else if (f.hasProperty(QTextFormat::FontPixelSize) &&
               f.intProperty(QTextFormat::FontPixelSize) > 0) {
        // A point size takes precedence over a pixel size, and pixels are divided by 20 since they
        // are twips.
        points = f.intProperty(QTextFormat::FontPixelSize) / kTwipsParPoint;
    }
    // The size is kept between 2 and 3276 half-points. For example, 10.3 pt rounds to 21.
    s.demiPoints = std::clamp(static_cast<int>(std::lround(points * 2)), 2, 3276);
    s.gras =
        f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : grasDefaut_;
    s.italique = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : italiqueDefaut_;
    int soulignement = f.underlineStyle();
    if (soulignement == QTextCharFormat::NoUnderline && f.fontUnderline())
        soulignement = QTextCharFormat::SingleUnderline;
    // The spell-check underline is a mark for the screen, so it is not written.
    if (soulignement == QTextCharFormat::SpellCheckUnderline)
        soulignement = QTextCharFormat::NoUnderline;
    s.soulignement = soulignement;
    s.barre = f.fontStrikeOut();
    s.position = f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                 : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? -1
                                                                            : 0;
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
        s.couleur = IndexCouleur(f.foreground().color());
    }
    // A fully transparent background counts as having none.
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush &&
        f.background().color().alpha() > 0) {
        s.fond = IndexCouleur(f.background().color());
    }
    return s;
}

int Ecrivain::IndexFonte(const QString& famille) {
    const auto it = indexFontes_.constFind(famille);
    if (it != indexFontes_.constEnd()) return *it;
    const int i = static_cast<int>(fontes_.size());
    fontes_.append(famille);
    indexFontes_.insert(famille, i);
    return i;
}

int Ecrivain::IndexCouleur(const QColor& c) {
    // Alpha is forced to opaque so that colours differing only in transparency share one entry,
    // since the table holds no alpha.
    const QRgb rgb = c.rgb() | 0xFF000000u;
    const auto it = indexCouleurs_.constFind(rgb);
    if (it != indexCouleurs_.constEnd()) return *it;
    couleurs_.append(rgb);
    // The index is taken after the append, so the first colour gets 1.
    const int i = static_cast<int>(couleurs_.size());  // index 0 is the automatic colour
    indexCouleurs_.insert(rgb, i);
    return i;
}

}  // namespace

QByteArray EcrireRtf(const QTextDocument& document) {
    // Passing the last separator as the end leaves out the final \\par.
    return Ecrivain(document).Ecrire(0, document.characterCount() - 1);
}

QByteArray EcrireRtf(const QTextCursor& selection) {
    const QTextDocument* document = selection.document();
    if (!document) {
        // With no document at all, the result is the RTF of an empty one.
        QTextDocument vide;
        return EcrireRtf(vide);
    }
    // With no selection, the range 0..0 writes just an empty first paragraph in the style of that
    // block.
    if (!selection.hasSelection()) return Ecrivain(*document).Ecrire(0, 0);
    return Ecrivain(*document).Ecrire(selection.selectionStart(), selection.selectionEnd());
}

bool EnregistrerFichierRtf(const QString& chemin, const QByteArray& rtf, QString* erreur) {
    // An empty reason means the write succeeded; otherwise the reason goes into the message, if
    // the caller asked for one.
    const QString raison = EcrireFichierEntier(chemin, rtf);
    if (raison.isEmpty()) return true;
    if (erreur) *erreur = u"Impossible d'écrire le fichier « %1 » : %2"_qs.arg(chemin, raison);
    return false;
}

}  // namespace zel
