#include "interpretation/rtf/LecteurRtf.h"

#include "interpretation/rtf/EchelleDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCryptographicHash>
#include <QFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "interpretation/rtf/ImagesLues.h"
#include "interpretation/rtf/JetonsRtf.h"
#include "interpretation/rtf/MotsControleRtf.h"
#include "interpretation/rtf/UnitesRtf.h"
#include "services/Encodage1252.h"
#include "services/FichiersOrdinaires.h"
#include "services/RaisonsSysteme.h"

namespace zel {
namespace {

using namespace rtf;

// Limits that keep hostile files harmless while leaving real documents untouched.
constexpr int kProfondeurMax = 256;   // nested groups with a state of their own
constexpr int kTabulationsMax = 32;   // tab stops of one paragraph
constexpr size_t kFontesMax = 4096;   // entries of the font table
constexpr int kCouleursMax = 4096;    // entries of the colour table
constexpr int kNomFonteMax = 128;     // characters of a font name
constexpr int32_t kTwipsMax = 31680;  // 22 inches: any indent, spacing or tab stop
constexpr int32_t kImageTwipsMax = 63360;
constexpr qint64 kPixelsImageMax = 16 * 1024 * 1024;      // one picture, decoded
constexpr qint64 kOctetsImagesMax = 256LL * 1024 * 1024;  // all pictures of one reading

int32_t Borner(int32_t v, int32_t bas, int32_t haut) {
    return std::clamp(v, bas, haut);
}

const std::array<char16_t, 256>& Table1252() {
    static const auto table = [] {
        std::array<char16_t, 256> t{};
        QByteArray tous(256, '\0');
        for (int b = 0; b < 256; ++b) tous[b] = static_cast<char>(b);
        const QString s = DepuisWindows1252(tous);
        for (int b = 0; b < 256; ++b) t[b] = s[b].unicode();
        return t;
    }();
    return table;
}

// Characters a document may hold as text: control characters and the characters Qt reserves
// for its own structure (frames, objects, paragraph separators) would corrupt the document.
bool Accepte(char16_t c) {
    if (c == u'\t') return true;
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
    return c != 0xFFFC && c != 0xFDD0 && c != 0xFDD1 && c != 0x2029 && c != 0xFEFF;
}

// How the bytes of the current font become characters: through a code page, or, for the fonts
// of the symbol character set (\fcharset2), through the pictures the font puts on them.
enum class Codage : uint8_t {
    PageDeCode,
    Symbol,  // the Symbol font
    Pictos,  // Wingdings and the like
};

struct CodageFonte {
    Codage codage = Codage::PageDeCode;
    int codePage = 1252;
};

// The Symbol font places Greek letters, arrows, operators and the bullet on the bytes of
// Latin letters: its bytes 0x20..0xFF in Unicode (0 where the font has nothing).
constexpr char16_t kSymbol[224] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x20AC, 0x03D2, 0x2032, 0x2264,
    0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9,
    0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3,
    0x23A7, 0x23A8, 0x23A9, 0x23AA, 0x0000, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0x0000,
};

char16_t CaractereSymbole(uint8_t b, Codage codage) {
    if (b < 0x20) return b;
    if (codage == Codage::Symbol) return kSymbol[b - 0x20];
    // Other symbol fonts: the bullets word processors offer, elsewhere the private-use
    // character through which those fonts show their pictures.
    switch (b) {
        case 0x6C:
            return 0x25CF;
        case 0x6E:
            return 0x25A0;
        case 0x71:
            return 0x2751;
        case 0x76:
            return 0x2756;
        case 0xA7:
            return 0x25AA;
        case 0xD8:
            return 0x27A2;
        case 0xFC:
            return 0x2713;
        default:
            return static_cast<char16_t>(0xF000 + b);
    }
}

// Code page of a font's character set (\fcharset); 0 means the document's own (\ansicpg),
// for a font that names no set, the default set (1) or one this reader does not know. The
// Western set is Windows-1252 whatever the document's code page: a Russian document's Latin
// fonts keep their accents.
int CodePageDuJeu(int jeu) {
    switch (jeu) {
        case 0:
            return 1252;
        case 77:
            return 10000;
        case 128:
            return 932;
        case 129:
            return 949;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        case 255:
            return 437;
        default:
            return 0;
    }
}

QByteArray NomCodePage(int cp) {
    if (cp >= 1250 && cp <= 1258) return "windows-" + QByteArray::number(cp);
    switch (cp) {
        case 437:
            return "IBM437";
        case 850:
            return "IBM850";
        case 874:
            return "windows-874";
        case 932:
            return "Shift_JIS";
        case 936:
            return "GBK";
        case 949:
            return "windows-949";
        case 950:
            return "Big5";
        case 10000:
            return "macintosh";
        case 65001:
            return "UTF-8";
        default:
            // The converter knows the other pages of Windows and DOS by this name (cp866...).
            return cp > 0 ? "cp" + QByteArray::number(cp) : QByteArray();
    }
}

// The East-Asian pages write most characters as a lead byte (0x81 and above) and a trail
// byte (0x40 and above).
bool EstDoubleOctet(int cp) {
    return cp == 932 || cp == 936 || cp == 949 || cp == 950;
}

// Bytes of a code page this Qt has no converter for. None is lost: a single-byte page is read
// as Windows-1252, which shares its ASCII half and most of its punctuation; in a double-byte
// page each character beyond ASCII becomes the replacement character, so the reader sees
// where a letter is missing.
QString SansConvertisseur(QByteArrayView octets, int cp) {
    if (!EstDoubleOctet(cp)) return DepuisWindows1252(octets);
    QString texte;
    texte.reserve(octets.size());
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto o = static_cast<uchar>(octets[i]);
        if (o < 0x80) {
            texte.append(QChar(o));
            continue;
        }
        texte.append(QChar::ReplacementCharacter);
        if (i + 1 < octets.size() && static_cast<uchar>(octets[i + 1]) >= 0x40) ++i;
    }
    return texte;
}

enum class Destination : uint8_t { Texte, Fontes, Couleurs, Image };
enum class GenreImage : uint8_t { Aucun, Png, Jpeg, Dib, Autre };
enum class Famille : uint8_t { Autre, Romaine, Suisse, Moderne };

enum class Alignement : uint8_t { Gauche, Centre, Droite, Justifie };
enum class GenreTabulation : uint8_t { Gauche, Centree, Droite, Decimale };
enum class PositionTexte : int8_t { Indice = -1, Normale = 0, Exposant = 1 };

// Lengths in twips, the document's unit.
struct Tabulation {
    int32_t position = 0;
    GenreTabulation genre = GenreTabulation::Gauche;
    bool operator==(const Tabulation&) const = default;
};

struct FormatParagraphe {
    Alignement alignement = Alignement::Gauche;
    int32_t gauche = 0, droite = 0, premiere = 0, avant = 0, apres = 0, interligne = 0;
    bool interligneMultiple = false;
    bool sautPageAvant = false;
    bool garderAvecSuivant = false;
    GenreTabulation genreTabSuivant = GenreTabulation::Gauche;  // of the next \tx
    uint8_t nbTabs = 0;
    std::array<Tabulation, kTabulationsMax> tabs{};
    bool operator==(const FormatParagraphe&) const = default;
};

struct FormatCaractere {
    int32_t fonte = -1;  // -1: the default font (\deff)
    int32_t demiPoints = 24;
    int32_t couleur = 0;  // index in the colour table, 0 = automatic
    int32_t fond = 0;
    bool gras = false, italique = false, barre = false;
    bool cache = false;  // hidden text (\v) is not shown
    QTextCharFormat::UnderlineStyle soulignement = QTextCharFormat::NoUnderline;
    PositionTexte position = PositionTexte::Normale;
    bool operator==(const FormatCaractere&) const = default;
};

struct Etat {
    Destination destination = Destination::Texte;
    bool debutDestination = false;  // this group opened its destination
    bool etoile = false;            // \* seen, waiting for the destination word
    uint8_t uc = 1;
    FormatCaractere car;
    FormatParagraphe par;
};

struct Fonte {
    QString nom;
    QByteArray octetsNom;  // bytes of the name not decoded yet: they are in the font's set
    Famille famille = Famille::Autre;
    int jeu = -1;  // -1: no \fcharset
};

struct Image {
    GenreImage genre = GenreImage::Aucun;
    int32_t largeurVoulue = 0, hauteurVoulue = 0, echelleX = 100, echelleY = 100;
    QByteArray donnees;
    int demiOctet = -1;
};

// A packed DIB (\dibitmap) is a BMP file without its 14-byte file header.
QByteArray FichierBmp(const QByteArray& dib) {
    if (dib.size() < 16) return {};
    const auto* d = reinterpret_cast<const uchar*>(dib.constData());
    auto lire32 = [d](int o) {
        return quint32(d[o]) | quint32(d[o + 1]) << 8 | quint32(d[o + 2]) << 16 |
               quint32(d[o + 3]) << 24;
    };
    auto lire16 = [d](int o) { return quint32(d[o]) | quint32(d[o + 1]) << 8; };
    const quint32 taille = lire32(0);
    if (taille < 12 || taille > 1024 || taille > quint32(dib.size())) return {};
    quint32 bits, compression = 0, couleurs = 0, entree = 4;
    if (taille == 12) {
        bits = lire16(10);
        entree = 3;
    } else {
        if (dib.size() < 40 || taille < 40) return {};
        bits = lire16(14);
        compression = lire32(16);
        couleurs = lire32(32);
    }
    if (couleurs == 0 && bits <= 8) couleurs = 1u << bits;
    couleurs = std::min<quint32>(couleurs, 256);
    const quint32 masques = taille == 40 ? (compression == 3 ? 12 : compression == 6 ? 16 : 0) : 0;
    const quint64 decalage = 14 + quint64(taille) + masques + quint64(couleurs) * entree;
    // Pixels cut short (a damaged file) would be decoded from whatever memory follows them:
    // the missing rows are made black instead, so that the same file always gives the same
    // picture. Compressed pixels end with their own marker.
    QByteArray complet = dib;
    if (compression == 0 || compression == 3 || compression == 6) {
        const quint64 largeur = taille == 12 ? lire16(4) : lire32(4);
        const quint64 hauteur =
            taille == 12 ? lire16(6) : quint64(std::abs(qint64(qint32(lire32(8)))));
        const quint64 ligne = (largeur * bits + 31) / 32 * 4;
        const quint64 attendu = decalage - 14 + ligne * hauteur;
        constexpr quint64 kPixelsMax = 64 * 1024 * 1024;  // larger pictures are refused anyway
        if (attendu > quint64(dib.size()) && attendu <= kPixelsMax)
            complet.append(QByteArray(static_cast<qsizetype>(attendu - dib.size()), '\0'));
    }
    const quint64 total = 14 + quint64(complet.size());
    if (total > 0x7FFFFFFF) return {};
    QByteArray f;
    f.reserve(static_cast<qsizetype>(total));
    auto ecrire32 = [&f](quint32 v) {
        for (int i = 0; i < 4; ++i) f.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    f.append("BM", 2);
    ecrire32(static_cast<quint32>(total));
    ecrire32(0);
    ecrire32(static_cast<quint32>(std::min<quint64>(decalage, total)));
    f.append(complet);
    return f;
}

bool EstPoliceSymbol(const Fonte& f) {
    return f.jeu == 2 && f.nom.compare(u"Symbol"_qs, Qt::CaseInsensitive) == 0;
}

class Analyseur {
  public:
    explicit Analyseur(QTextCursor& curseur) : curseur_(curseur) {
        pile_.reserve(64);
        pile_.emplace_back();
    }

    void Lire(QByteArrayView source);

    // The document's default font, to give the document as its own.
    QFont PoliceParDefaut() const {
        QFont police;
        const auto it = fontes_.find(deff_);
        if (it != fontes_.end()) police.setFamilies({it->second.nom});
        police.setPointSizeF(12);
        return police;
    }

  private:
    Etat& E() { return pile_.back(); }

    void Ouvrir();
    void Fermer();
    void Mot(const Jeton& j);
    // One function for each kind of control word (see MotsControleRtf.h).
    void MotDrapeau(Action action);
    // False when the flag is not one of theirs.
    bool DrapeauCaractere(Action action);
    bool DrapeauParagraphe(Action action);
    void MotBascule(const MotControle& mot, bool actif);
    void MotValeur(Action action, int32_t p);
    void MotDestination(Action action);
    // Words of the font and colour tables, and the paragraph's lengths.
    void MotTables(Action action, int32_t p);
    void LongueurParagraphe(Action action, int32_t p);
    void MotImage(Action action, int32_t p);
    void Saut(Action action);
    void Symbole(char c);
    void Octets(QByteArrayView octets);
    void Octet(uint8_t b);
    void Binaire(QByteArrayView octets);
    void Ignorer();
    void CommencerDestination(Destination d);

    void Emettre(char16_t c);
    void EmettreTexte(char16_t c);
    void PreparerTexte();
    void ViderOctets();
    void ViderTexte();
    void FinParagraphe();
    void SautDePage();
    // Writes the paragraph read so far, in the formats of `etat`: a new block when the one
    // before it has ended, then its runs.
    void EcrireParagraphe(const Etat& etat);

    void ValiderFonte();
    void ValiderCouleur();
    void TerminerImage();
    QImage DecoderImage(const Image& image);

    CodageFonte CodageCourant();
    // The table of control words, through the words met lately: a document uses few words,
    // many times over.
    const MotControle* Chercher(QByteArrayView nom);
    // Bytes of the text in the current font.
    void OctetsTexte(QByteArrayView octets);
    QStringDecoder* Decodeur(int cp);
    QString Decoder(QByteArrayView octets, int cp);
    // The bytes of the font name being read become characters.
    void DecoderNomFonte();
    QColor Couleur(int32_t index) const;
    const QTextCharFormat& FormatQt(const FormatCaractere& f);
    const QTextBlockFormat& FormatBloc(const FormatParagraphe& p, bool sautPage);
    void TablesModifiees() {
        cacheCar_.clear();
        ++versionTables_;
    }

    QTextCursor& curseur_;
    const std::array<char16_t, 256>& table1252_ = Table1252();
    std::vector<Etat> pile_;
    int excedent_ = 0;         // groups opened beyond kProfondeurMax, sharing the deepest state
    int ignorees_ = 0;         // depth inside a destination that is skipped whole
    int aSauter_ = 0;          // characters still to skip after \uN
    bool groupeNeuf_ = false;  // nothing read yet since the last opening brace

    int codePage_ = 1252;
    int32_t deff_ = 0;
    std::unordered_map<int32_t, Fonte> fontes_;
    int32_t numeroFonte_ = 0;
    Fonte fonte_;  // entry being read in the font table
    std::vector<QColor> couleurs_;
    int rouge_ = 0, vert_ = 0, bleu_ = 0;
    bool composante_ = false;
    Image image_;
    qint64 octetsImages_ = 0;

    std::map<int, QStringDecoder> decodeurs_;
    QByteArray octets_;  // bytes of a code page other than 1252, decoded together
    int codePageOctets_ = 0;

    QString texte_;  // text waiting to be inserted, all in formatTexte_
    // The runs of the paragraph being read, written when it ends.
    struct Morceau {
        QString texte;
        QTextCharFormat format;
    };
    std::vector<Morceau> morceaux_;
    bool nouveauBloc_ = false;  // the paragraph being read goes into a block of its own
    FormatCaractere formatTexte_;
    bool sautPage_ = false;  // the current block starts a new page
    bool blocAJour_ = false;
    // What the current block already carries, when the reader gave it: a paragraph formatted
    // like the one before it (the usual case) costs the document no change of format.
    struct FormatsBloc {
        FormatParagraphe par;
        FormatCaractere car;
        bool saut = false;
        uint32_t tables = 0;
        bool operator==(const FormatsBloc&) const = default;
    };
    std::optional<FormatsBloc> formatsBloc_;
    uint32_t versionTables_ = 0;  // the fonts and colours that FormatQt reads

    std::array<const MotControle*, 64> motsRecents_{};
    // The coding of the last font asked for, while the tables and the code page stay.
    struct CodageRetenu {
        int32_t fonte = 0;
        uint32_t tables = 0;
        int codePage = 0;
        CodageFonte codage;
    };
    std::optional<CodageRetenu> codageRetenu_;

    std::vector<std::pair<FormatCaractere, QTextCharFormat>> cacheCar_;
    size_t prochainCacheCar_ = 0;
    size_t dernierCacheCar_ = 0;
    FormatParagraphe dernierPar_;
    bool dernierSaut_ = false;
    bool blocEnCache_ = false;
    QTextBlockFormat formatBloc_;
};

void Analyseur::Lire(QByteArrayView source) {
    DecoupeurRtf decoupeur(source);
    for (;;) {
        const Jeton j = decoupeur.Suivant();
        if (j.type == TypeJeton::Fin) break;
        if (ignorees_ > 0) {
            if (j.type == TypeJeton::OuvertureGroupe) ++ignorees_;
            if (j.type == TypeJeton::FermetureGroupe) --ignorees_;
            continue;
        }
        if (!octets_.isEmpty() && j.type != TypeJeton::Texte && j.type != TypeJeton::OctetHex)
            ViderOctets();
        switch (j.type) {
            case TypeJeton::OuvertureGroupe:
                Ouvrir();
                break;
            case TypeJeton::FermetureGroupe:
                Fermer();
                break;
            case TypeJeton::MotControle:
                Mot(j);
                break;
            case TypeJeton::Symbole:
                Symbole(j.symbole);
                break;
            case TypeJeton::OctetHex:
                Octet(j.octet);
                break;
            case TypeJeton::Texte:
                Octets(j.octets);
                break;
            case TypeJeton::Binaire:
                Binaire(j.octets);
                break;
            case TypeJeton::Fin:
                break;
        }
        groupeNeuf_ = j.type == TypeJeton::OuvertureGroupe;
    }
    ViderOctets();
    ViderTexte();
    if (E().destination == Destination::Image && pile_.size() > 1) TerminerImage();
    if (!blocAJour_) EcrireParagraphe(E());
}

void Analyseur::Ouvrir() {
    aSauter_ = 0;
    if (pile_.size() >= kProfondeurMax) {
        ++excedent_;
        return;
    }
    pile_.push_back(pile_.back());  // the group starts with the state around it
    pile_.back().debutDestination = false;
    pile_.back().etoile = false;
}

void Analyseur::Fermer() {
    aSauter_ = 0;
    if (excedent_ > 0) {
        --excedent_;
        return;
    }
    if (pile_.size() <= 1) return;  // a closing brace too many
    const Etat& e = E();
    if (e.destination == Destination::Fontes) ValiderFonte();
    if (e.destination == Destination::Image && e.debutDestination) TerminerImage();
    if (pile_.size() == 2) {
        // The document group ends: its last paragraph takes the formatting in force here,
        // not the one outside the group.
        ViderTexte();
        EcrireParagraphe(e);
    }
    pile_.pop_back();
}

void Analyseur::Ignorer() {
    if (excedent_ > 0) {
        --excedent_;
    } else if (pile_.size() > 1) {
        pile_.pop_back();
    } else {
        return;  // outside any group there is nothing to skip
    }
    ignorees_ = 1;
}

void Analyseur::CommencerDestination(Destination d) {
    if (pile_.size() <= 1) return;
    E().destination = d;
    E().debutDestination = true;
}

void Analyseur::Mot(const Jeton& j) {
    if (aSauter_ > 0) {
        --aSauter_;
        return;
    }
    const MotControle* m = Chercher(j.octets);
    Etat& e = E();
    if (e.etoile) {
        e.etoile = false;
        if (!m || m->genre != Genre::Destination) {
            Ignorer();
            return;
        }
    }
    if (!m) return;
    switch (m->genre) {
        case Genre::Drapeau:
            MotDrapeau(m->action);
            break;
        case Genre::Bascule:
            MotBascule(*m, !j.aParametre || j.parametre != 0);
            break;
        case Genre::Valeur:
            MotValeur(m->action, j.aParametre ? j.parametre : m->valeur);
            break;
        case Genre::Destination:
            MotDestination(m->action);
            break;
        case Genre::Caractere:
            Emettre(static_cast<char16_t>(m->valeur));
            break;
    }
}

void Analyseur::MotDrapeau(Action action) {
    switch (action) {
        case Action::Ansi:
            codePage_ = 1252;
            break;
        case Action::Mac:
            codePage_ = 10000;
            break;
        case Action::Pc:
            codePage_ = 437;
            break;
        case Action::Pca:
            codePage_ = 850;
            break;
        case Action::FamilleRomaine:
        case Action::FamilleSuisse:
        case Action::FamilleModerne:
        case Action::FamilleAutre:
            MotTables(action, 0);
            break;
        case Action::Png:
        case Action::Jpeg:
        case Action::Dib:
        case Action::AutreImage:
            MotImage(action, 0);
            break;
        default:
            if (!DrapeauCaractere(action) && !DrapeauParagraphe(action)) Saut(action);
            break;
    }
}

bool Analyseur::DrapeauCaractere(Action action) {
    FormatCaractere& c = E().car;
    switch (action) {
        case Action::Plain:
            c = {};
            return true;
        case Action::SouligneAucun:
            c.soulignement = QTextCharFormat::NoUnderline;
            return true;
        case Action::Exposant:
            c.position = PositionTexte::Exposant;
            return true;
        case Action::Indice:
            c.position = PositionTexte::Indice;
            return true;
        case Action::SansPosition:
            c.position = PositionTexte::Normale;
            return true;
        default:
            return false;
    }
}

bool Analyseur::DrapeauParagraphe(Action action) {
    FormatParagraphe& par = E().par;
    switch (action) {
        case Action::Pard:
            par = {};
            return true;
        case Action::Gauche:
            par.alignement = Alignement::Gauche;
            return true;
        case Action::Centre:
            par.alignement = Alignement::Centre;
            return true;
        case Action::Droite:
            par.alignement = Alignement::Droite;
            return true;
        case Action::Justifie:
            par.alignement = Alignement::Justifie;
            return true;
        case Action::TabulationCentree:
            par.genreTabSuivant = GenreTabulation::Centree;
            return true;
        case Action::TabulationDroite:
            par.genreTabSuivant = GenreTabulation::Droite;
            return true;
        case Action::TabulationDecimale:
            par.genreTabSuivant = GenreTabulation::Decimale;
            return true;
        default:
            return false;
    }
}

void Analyseur::MotBascule(const MotControle& mot, bool actif) {
    FormatCaractere& c = E().car;
    switch (mot.action) {
        case Action::Gras:
            c.gras = actif;
            break;
        case Action::Italique:
            c.italique = actif;
            break;
        case Action::Souligne:
            // The table gives each underlining word its style.
            c.soulignement = actif ? static_cast<QTextCharFormat::UnderlineStyle>(mot.valeur)
                                   : QTextCharFormat::NoUnderline;
            break;
        case Action::Barre:
            c.barre = actif;
            break;
        case Action::Cache:
            c.cache = actif;
            break;
        case Action::SautPageAvant:
            E().par.sautPageAvant = actif;
            break;
        case Action::GarderAvecSuivant:
            E().par.garderAvecSuivant = actif;
            break;
        default:
            break;
    }
}

void Analyseur::MotValeur(Action action, int32_t p) {
    FormatCaractere& c = E().car;
    switch (action) {
        case Action::AnsiCpg:
            codePage_ = p;
            break;
        case Action::Deff:
            deff_ = p;
            TablesModifiees();
            break;
        case Action::Uc:
            E().uc = static_cast<uint8_t>(Borner(p, 0, 16));
            break;
        case Action::Unicode: {
            const int32_t v = p < 0 ? p + 65536 : p;
            if (v > 0 && v <= 0xFFFF) Emettre(static_cast<char16_t>(v));
            aSauter_ = E().uc;
            break;
        }
        case Action::Fonte:
        case Action::JeuCaracteres:
        case Action::Rouge:
        case Action::Vert:
        case Action::Bleu:
            MotTables(action, p);
            break;
        case Action::Taille:
            c.demiPoints = p > 0 ? Borner(p, 2, 3276) : 24;
            break;
        case Action::CouleurTexte:
            c.couleur = Borner(p, 0, kCouleursMax);
            break;
        case Action::CouleurFond:
            c.fond = Borner(p, 0, kCouleursMax);
            break;
        case Action::LargeurImage:
        case Action::HauteurImage:
        case Action::LargeurVoulue:
        case Action::HauteurVoulue:
        case Action::EchelleX:
        case Action::EchelleY:
            MotImage(action, p);
            break;
        default:
            LongueurParagraphe(action, p);
            break;
    }
}

void Analyseur::MotDestination(Action action) {
    switch (action) {
        case Action::TableFontes:
            CommencerDestination(Destination::Fontes);
            fonte_ = {};
            break;
        case Action::TableCouleurs:
            CommencerDestination(Destination::Couleurs);
            rouge_ = vert_ = bleu_ = 0;
            composante_ = false;
            break;
        case Action::Image:
            CommencerDestination(Destination::Image);
            image_ = {};
            break;
        case Action::Ignorer:
            Ignorer();
            break;
        default:
            break;  // \shppict only wraps the \pict that follows
    }
}

void Analyseur::MotTables(Action action, int32_t p) {
    const bool fontes = E().destination == Destination::Fontes;
    switch (action) {
        case Action::Fonte:
            // In the font table \f starts an entry; in the text it chooses the font.
            if (fontes) {
                ValiderFonte();
                numeroFonte_ = p;
            } else {
                E().car.fonte = p;
            }
            break;
        case Action::JeuCaracteres:
            if (fontes) fonte_.jeu = p;
            break;
        case Action::FamilleRomaine:
            if (fontes) fonte_.famille = Famille::Romaine;
            break;
        case Action::FamilleSuisse:
            if (fontes) fonte_.famille = Famille::Suisse;
            break;
        case Action::FamilleModerne:
            if (fontes) fonte_.famille = Famille::Moderne;
            break;
        case Action::FamilleAutre:
            if (fontes) fonte_.famille = Famille::Autre;
            break;
        case Action::Rouge:
        case Action::Vert:
        case Action::Bleu:
            if (E().destination != Destination::Couleurs) break;
            (action == Action::Rouge  ? rouge_
             : action == Action::Vert ? vert_
                                      : bleu_) = Borner(p, 0, 255);
            composante_ = true;
            break;
        default:
            break;
    }
}

void Analyseur::LongueurParagraphe(Action action, int32_t p) {
    FormatParagraphe& par = E().par;
    switch (action) {
        case Action::RetraitGauche:
            par.gauche = Borner(p, -kTwipsMax, kTwipsMax);
            break;
        case Action::RetraitDroit:
            par.droite = Borner(p, -kTwipsMax, kTwipsMax);
            break;
        case Action::RetraitPremiereLigne:
            par.premiere = Borner(p, -kTwipsMax, kTwipsMax);
            break;
        case Action::EspaceAvant:
            par.avant = Borner(p, 0, kTwipsMax);
            break;
        case Action::EspaceApres:
            par.apres = Borner(p, 0, kTwipsMax);
            break;
        case Action::Interligne:
            par.interligne = Borner(p, -kTwipsMax, kTwipsMax);
            break;
        case Action::InterligneMultiple:
            par.interligneMultiple = p != 0;
            break;
        case Action::Tabulation:
            if (par.nbTabs < kTabulationsMax) {
                par.tabs[par.nbTabs++] = {Borner(p, 0, kTwipsMax), par.genreTabSuivant};
            }
            par.genreTabSuivant = GenreTabulation::Gauche;
            break;
        default:
            break;
    }
}

void Analyseur::MotImage(Action action, int32_t p) {
    switch (action) {
        case Action::Png:
        case Action::Jpeg:
        case Action::Dib:
        case Action::AutreImage:
            if (E().destination != Destination::Image) break;
            image_.genre = action == Action::Png    ? GenreImage::Png
                           : action == Action::Jpeg ? GenreImage::Jpeg
                           : action == Action::Dib  ? GenreImage::Dib
                                                    : GenreImage::Autre;
            break;
        case Action::LargeurVoulue:
            image_.largeurVoulue = Borner(p, 0, kImageTwipsMax);
            break;
        case Action::HauteurVoulue:
            image_.hauteurVoulue = Borner(p, 0, kImageTwipsMax);
            break;
        case Action::EchelleX:
            image_.echelleX = Borner(p, 1, 1000);
            break;
        case Action::EchelleY:
            image_.echelleY = Borner(p, 1, 1000);
            break;
        default:
            break;  // \picw, \pich: the picture's own size is read from its data
    }
}

void Analyseur::Saut(Action action) {
    const bool texte = E().destination == Destination::Texte;
    switch (action) {
        case Action::Paragraphe:
        case Action::Rangee:
            if (texte) FinParagraphe();
            break;
        case Action::Ligne:
            EmettreTexte(QChar::LineSeparator);
            break;
        case Action::Tab:
        case Action::Cellule:
            EmettreTexte(u'\t');
            break;
        case Action::Page:
            if (texte) SautDePage();
            break;
        default:
            break;
    }
}

void Analyseur::Symbole(char c) {
    if (aSauter_ > 0) {
        --aSauter_;
        return;
    }
    switch (c) {
        case '*':
            // \* only means something as the first word of a group.
            if (groupeNeuf_) E().etoile = true;
            break;
        case '~':
            Emettre(0x00A0);
            break;
        case '-':
            Emettre(0x00AD);
            break;
        case '_':
            Emettre(0x2011);
            break;
        case '{':
        case '}':
        case '\\':
            Emettre(static_cast<char16_t>(c));
            break;
        case '\t':
            EmettreTexte(u'\t');
            break;
        default:
            break;  // \: \| and the like mark index entries and formulas
    }
}

void Analyseur::Octets(QByteArrayView octets) {
    if (aSauter_ > 0) {
        const qsizetype saut = std::min<qsizetype>(aSauter_, octets.size());
        aSauter_ -= static_cast<int>(saut);
        octets = octets.sliced(saut);
    }
    if (octets.isEmpty()) return;
    switch (E().destination) {
        case Destination::Texte:
            OctetsTexte(octets);
            break;
        case Destination::Fontes:
            for (char o : octets) {
                if (o == ';') {
                    ValiderFonte();
                } else if (fonte_.octetsNom.size() < 2 * kNomFonteMax) {
                    fonte_.octetsNom.append(o);
                }
            }
            break;
        case Destination::Couleurs:
            for (char o : octets) {
                if (o == ';') ValiderCouleur();
            }
            break;
        case Destination::Image:
            for (char o : octets) {
                int v;
                if (o >= '0' && o <= '9')
                    v = o - '0';
                else if (o >= 'a' && o <= 'f')
                    v = o - 'a' + 10;
                else if (o >= 'A' && o <= 'F')
                    v = o - 'A' + 10;
                else
                    continue;
                if (image_.demiOctet < 0) {
                    image_.demiOctet = v;
                } else {
                    image_.donnees.append(static_cast<char>(image_.demiOctet * 16 + v));
                    image_.demiOctet = -1;
                }
            }
            break;
    }
}

void Analyseur::OctetsTexte(QByteArrayView octets) {
    const CodageFonte codage = CodageCourant();
    if (codage.codage != Codage::PageDeCode) {
        for (char o : octets) EmettreTexte(CaractereSymbole(static_cast<uchar>(o), codage.codage));
        return;
    }
    if (codage.codePage != 1252) {
        // Multi-byte code pages need their bytes together: they are decoded at the next change.
        if (!octets_.isEmpty() && codage.codePage != codePageOctets_) ViderOctets();
        codePageOctets_ = codage.codePage;
        octets_.append(octets);
        return;
    }
    if (E().car.cache) return;
    PreparerTexte();
    const auto& table = table1252_;
    const qsizetype debut = texte_.size();
    texte_.resize(debut + octets.size());
    QChar* const premier = texte_.data() + debut;
    QChar* fin = premier;
    for (char o : octets) {
        const char16_t c = table[static_cast<uchar>(o)];
        if (Accepte(c)) *fin++ = QChar(c);
    }
    texte_.resize(debut + (fin - premier));
    blocAJour_ = false;
}

void Analyseur::Octet(uint8_t b) {
    if (aSauter_ > 0) {
        --aSauter_;
        return;
    }
    const Destination d = E().destination;
    if (d == Destination::Texte) {
        const CodageFonte codage = CodageCourant();
        if (codage.codage != Codage::PageDeCode || codage.codePage != 1252) {
            const char octet = static_cast<char>(b);
            OctetsTexte(QByteArrayView(&octet, 1));
            return;
        }
    }
    if (d == Destination::Fontes) {
        if (fonte_.octetsNom.size() < 2 * kNomFonteMax)
            fonte_.octetsNom.append(static_cast<char>(b));
        return;
    }
    if (d == Destination::Texte) Emettre(table1252_[b]);
}

void Analyseur::Binaire(QByteArrayView octets) {
    if (aSauter_ > 0) {
        --aSauter_;
        return;
    }
    if (E().destination == Destination::Image) image_.donnees.append(octets);
}

void Analyseur::Emettre(char16_t c) {
    switch (E().destination) {
        case Destination::Texte:
            EmettreTexte(c);
            break;
        case Destination::Fontes:
            DecoderNomFonte();
            if (fonte_.nom.size() < kNomFonteMax && Accepte(c) && c != u'\t')
                fonte_.nom.append(QChar(c));
            break;
        default:
            break;
    }
}

void Analyseur::EmettreTexte(char16_t c) {
    if (E().destination != Destination::Texte || E().car.cache || !Accepte(c)) return;
    PreparerTexte();
    texte_.append(QChar(c));
    blocAJour_ = false;
}

void Analyseur::PreparerTexte() {
    if (!texte_.isEmpty()) {
        if (formatTexte_ == E().car) return;
        ViderTexte();
    }
    formatTexte_ = E().car;
}

void Analyseur::ViderOctets() {
    if (octets_.isEmpty()) return;
    const QByteArray octets = std::exchange(octets_, {});
    for (QChar c : Decoder(octets, codePageOctets_)) EmettreTexte(c.unicode());
}

QString Analyseur::Decoder(QByteArrayView octets, int cp) {
    if (cp == 1252) return DepuisWindows1252(octets);
    QStringDecoder* decodeur = Decodeur(cp);
    if (!decodeur) return SansConvertisseur(octets, cp);
    // The bytes given are whole: a lead byte left at their end has lost its trail byte and is
    // not kept for bytes that come later, in another group or font. The converter drops such
    // a byte without a mark, but marks one followed by a byte that cannot trail it: a line
    // feed, which no page reads as a trail byte, follows the bytes and is taken off again.
    QByteArray complets;
    complets.reserve(octets.size() + 1);
    complets.append(octets).append('\n');
    QString texte = decodeur->decode(complets);
    if (texte.endsWith(u'\n')) texte.chop(1);
    if (decodeur->hasError()) {
        // The converter marks what it cannot read with the SUB control character, which no
        // document shows: the replacement character shows that a letter is missing.
        texte.replace(QChar(0x1A), QChar::ReplacementCharacter);
        decodeur->resetState();
    }
    // Windows-1258 writes Vietnamese tones as combining marks after their letter: composed,
    // the letters are those typed on a keyboard, which searching the document finds.
    if (cp == 1258) texte = texte.normalized(QString::NormalizationForm_C);
    return texte;
}

void Analyseur::ViderTexte() {
    if (texte_.isEmpty()) return;
    morceaux_.push_back({std::exchange(texte_, {}), FormatQt(formatTexte_)});
    blocAJour_ = false;
}

void Analyseur::FinParagraphe() {
    ViderOctets();
    ViderTexte();
    EcrireParagraphe(E());
    nouveauBloc_ = true;
    blocAJour_ = false;
}

void Analyseur::SautDePage() {
    ViderOctets();
    ViderTexte();
    const bool texte = !morceaux_.empty() || (!nouveauBloc_ && curseur_.positionInBlock() > 0);
    if (texte) FinParagraphe();
    sautPage_ = true;
    blocAJour_ = false;
}

void Analyseur::EcrireParagraphe(const Etat& etat) {
    // A paragraph's formats are those in force at its end: written only then, with its
    // block, the document takes the paragraph in one piece, as it would from a cursor that
    // already knew them.
    const FormatsBloc voulus{etat.par, etat.car, sautPage_, versionTables_};
    if (nouveauBloc_) {
        curseur_.insertBlock(FormatBloc(etat.par, sautPage_), FormatQt(etat.car));
        formatsBloc_ = voulus;
        nouveauBloc_ = false;
    } else if (formatsBloc_ != voulus) {
        curseur_.setBlockFormat(FormatBloc(etat.par, sautPage_));
        curseur_.setBlockCharFormat(FormatQt(etat.car));
        formatsBloc_ = voulus;
    }
    for (const Morceau& m : morceaux_) curseur_.insertText(m.texte, m.format);
    morceaux_.clear();
    sautPage_ = false;
    blocAJour_ = true;
}

void Analyseur::DecoderNomFonte() {
    if (fonte_.octetsNom.isEmpty()) return;
    const QByteArray octets = std::exchange(fonte_.octetsNom, {});
    // A name is in its font's own set (Japanese fonts have Japanese names); that of a symbol
    // font is plain ASCII.
    const int jeu = CodePageDuJeu(fonte_.jeu);
    const int cp = fonte_.jeu == 2 ? 1252 : jeu != 0 ? jeu : codePage_;
    for (QChar c : Decoder(octets, cp)) {
        if (fonte_.nom.size() < kNomFonteMax && Accepte(c.unicode()) && c != u'\t')
            fonte_.nom.append(c);
    }
}

void Analyseur::ValiderFonte() {
    DecoderNomFonte();
    Fonte f = std::exchange(fonte_, {});
    f.nom = f.nom.trimmed();
    if (f.nom.isEmpty()) return;
    if (fontes_.size() < kFontesMax || fontes_.count(numeroFonte_)) {
        fontes_[numeroFonte_] = std::move(f);
        TablesModifiees();
    }
}

void Analyseur::ValiderCouleur() {
    if (couleurs_.size() < static_cast<size_t>(kCouleursMax)) {
        couleurs_.push_back(composante_ ? QColor(rouge_, vert_, bleu_) : QColor());
        TablesModifiees();
    }
    rouge_ = vert_ = bleu_ = 0;
    composante_ = false;
}

QImage Analyseur::DecoderImage(const Image& image) {
    QByteArray donnees;
    QByteArray format;
    switch (image.genre) {
        case GenreImage::Png:
            donnees = image.donnees;
            format = "png";
            break;
        case GenreImage::Jpeg:
            donnees = image.donnees;
            format = "jpeg";
            break;
        case GenreImage::Dib:
            donnees = FichierBmp(image.donnees);
            format = "bmp";
            break;
        default:
            return {};
    }
    if (donnees.isEmpty()) return {};
    // What is left of the budget of all pictures, 4 bytes a pixel, bounds this one too.
    const qint64 pixelsMax = std::min(kPixelsImageMax, (kOctetsImagesMax - octetsImages_) / 4);
    // A damaged picture is left out, like any part of the file that cannot be read.
    QImage resultat = LireImage(donnees, format, pixelsMax).image;
    if (resultat.isNull()) return {};
    const qint64 octets = resultat.sizeInBytes();
    if (octetsImages_ + octets > kOctetsImagesMax) return {};
    octetsImages_ += octets;
    return resultat;
}

void Analyseur::TerminerImage() {
    const Image image = std::exchange(image_, {});
    // Only a picture that stands in the text is shown; one inside a table or skipped part is not.
    if (pile_.size() < 2 || pile_[pile_.size() - 2].destination != Destination::Texte) return;
    const QImage contenu = DecoderImage(image);
    if (contenu.isNull()) return;
    const QString nom =
        u"rtf-image:"_qs +
        QString::fromLatin1(
            QCryptographicHash::hash(image.donnees, QCryptographicHash::Sha1).toHex());
    QTextDocument* document = curseur_.document();
    if (!document) return;
    document->addResource(QTextDocument::ImageResource, QUrl(nom), contenu);
    // Shown at the size the author gave it (\picwgoal, \pichgoal, scaled), else at its own.
    double largeur =
        image.largeurVoulue > 0 ? image.largeurVoulue : contenu.width() * TwipsParPixelImage;
    double hauteur =
        image.hauteurVoulue > 0 ? image.hauteurVoulue : contenu.height() * TwipsParPixelImage;
    largeur = std::clamp(largeur * image.echelleX / 100.0, 1.0, 300000.0);
    hauteur = std::clamp(hauteur * image.echelleY / 100.0, 1.0, 300000.0);
    ViderOctets();
    ViderTexte();
    QTextImageFormat format;
    format.setName(nom);
    format.setWidth(rtf::VersUniteQt(largeur));
    format.setHeight(rtf::VersUniteQt(hauteur));
    // What QTextCursor::insertImage inserts: the object character in the picture's format.
    morceaux_.push_back({QString(QChar::ObjectReplacementCharacter), format});
    blocAJour_ = false;
}

CodageFonte Analyseur::CodageCourant() {
    const int32_t numero = E().car.fonte >= 0 ? E().car.fonte : deff_;
    if (codageRetenu_ && codageRetenu_->fonte == numero &&
        codageRetenu_->tables == versionTables_ && codageRetenu_->codePage == codePage_)
        return codageRetenu_->codage;
    CodageFonte codage{Codage::PageDeCode, codePage_};
    const auto it = fontes_.find(numero);
    if (it != fontes_.end()) {
        if (it->second.jeu == 2) {
            codage = {EstPoliceSymbol(it->second) ? Codage::Symbol : Codage::Pictos, 0};
        } else if (const int cp = CodePageDuJeu(it->second.jeu); cp != 0) {
            codage = {Codage::PageDeCode, cp};
        }
    }
    codageRetenu_ = CodageRetenu{numero, versionTables_, codePage_, codage};
    return codage;
}

const MotControle* Analyseur::Chercher(QByteArrayView nom) {
    if (nom.isEmpty()) return ChercherMot(nom);
    const MotControle*& recent = motsRecents_[(static_cast<size_t>(nom.size()) * 31 +
                                               uchar(nom.front()) * 7 + uchar(nom.back())) &
                                              (motsRecents_.size() - 1)];
    if (recent && nom == QByteArrayView(recent->nom)) return recent;
    const MotControle* m = ChercherMot(nom);
    if (m) recent = m;
    return m;
}

QStringDecoder* Analyseur::Decodeur(int cp) {
    auto it = decodeurs_.find(cp);
    if (it == decodeurs_.end()) {
        // A document uses a few pages; one that names pages by the thousand does not keep a
        // decoder for each (they hold no state between two pieces of text).
        if (decodeurs_.size() >= 32) decodeurs_.clear();
        const QByteArray nom = NomCodePage(cp);
        // Built where it stays: the ICU converter behind a decoder reports its errors to the
        // decoder it was made for, and a moved decoder would no longer hear of them.
        it = nom.isEmpty()
                 ? decodeurs_.try_emplace(cp).first
                 : decodeurs_.try_emplace(cp, nom.constData(), QStringDecoder::Flag::Stateless)
                       .first;
    }
    return it->second.isValid() ? &it->second : nullptr;
}

QColor Analyseur::Couleur(int32_t index) const {
    if (index <= 0 || static_cast<size_t>(index) >= couleurs_.size()) return {};
    return couleurs_[static_cast<size_t>(index)];
}

const QTextCharFormat& Analyseur::FormatQt(const FormatCaractere& f) {
    // Text runs mostly come back to the format of the run before last (plain, bold, plain):
    // the entries met last are looked at first.
    if (dernierCacheCar_ < cacheCar_.size() && cacheCar_[dernierCacheCar_].first == f)
        return cacheCar_[dernierCacheCar_].second;
    for (size_t i = 0; i < cacheCar_.size(); ++i) {
        if (cacheCar_[i].first == f) {
            dernierCacheCar_ = i;
            return cacheCar_[i].second;
        }
    }
    QTextCharFormat q;
    auto it = fontes_.find(f.fonte >= 0 ? f.fonte : deff_);
    // Text of the Symbol font was read into Unicode: it needs that font no more, and keeping
    // it would make word processors take the characters for the font's own codes.
    if (it != fontes_.end() && EstPoliceSymbol(it->second)) it = fontes_.find(deff_);
    if (it != fontes_.end() && !EstPoliceSymbol(it->second)) {
        q.setFontFamilies({it->second.nom});
        switch (it->second.famille) {
            case Famille::Romaine:
                q.setFontStyleHint(QFont::Serif);
                break;
            case Famille::Suisse:
                q.setFontStyleHint(QFont::SansSerif);
                break;
            case Famille::Moderne:
                q.setFontStyleHint(QFont::TypeWriter);
                break;
            case Famille::Autre:
                break;
        }
    }
    q.setFontPointSize(f.demiPoints / 2.0);
    if (f.gras) q.setFontWeight(QFont::Bold);
    if (f.italique) q.setFontItalic(true);
    if (f.soulignement != QTextCharFormat::NoUnderline) q.setUnderlineStyle(f.soulignement);
    if (f.barre) q.setFontStrikeOut(true);
    if (f.position == PositionTexte::Exposant)
        q.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (f.position == PositionTexte::Indice)
        q.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    const QColor texte = Couleur(f.couleur);
    if (texte.isValid()) q.setForeground(texte);
    const QColor fond = Couleur(f.fond);
    if (fond.isValid()) q.setBackground(fond);
    constexpr size_t kCache = 16;
    if (cacheCar_.size() < kCache) {
        cacheCar_.emplace_back(f, q);
        return cacheCar_.back().second;
    }
    prochainCacheCar_ = (prochainCacheCar_ + 1) % kCache;
    cacheCar_[prochainCacheCar_] = {f, q};
    return cacheCar_[prochainCacheCar_].second;
}

const QTextBlockFormat& Analyseur::FormatBloc(const FormatParagraphe& p, bool sautPage) {
    if (blocEnCache_ && p == dernierPar_ && sautPage == dernierSaut_) return formatBloc_;
    QTextBlockFormat b;
    switch (p.alignement) {
        case Alignement::Gauche:
            b.setAlignment(Qt::AlignLeft);
            break;
        case Alignement::Centre:
            b.setAlignment(Qt::AlignHCenter);
            break;
        case Alignement::Droite:
            b.setAlignment(Qt::AlignRight);
            break;
        case Alignement::Justifie:
            b.setAlignment(Qt::AlignJustify);
            break;
    }
    // The document measures in twips, as the file does (the lengths Qt scales to its device
    // are kept in its units: see UnitesRtf.h).
    if (p.gauche) b.setLeftMargin(p.gauche);
    if (p.droite) b.setRightMargin(p.droite);
    if (p.premiere) b.setTextIndent(p.premiere);
    if (p.avant) b.setTopMargin(rtf::VersUniteQt(p.avant));
    if (p.apres) b.setBottomMargin(rtf::VersUniteQt(p.apres));
    if (p.interligne != 0) {
        if (p.interligneMultiple && p.interligne > 0) {
            b.setLineHeight(p.interligne * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        } else if (p.interligne > 0) {
            b.setLineHeight(rtf::VersUniteQt(p.interligne), QTextBlockFormat::MinimumHeight);
        } else {
            b.setLineHeight(rtf::VersUniteQt(-p.interligne), QTextBlockFormat::FixedHeight);
        }
    }
    QList<QTextOption::Tab> tabs;
    bool tabAuRetrait = false;
    for (int i = 0; i < p.nbTabs; ++i) {
        const auto& t = p.tabs[static_cast<size_t>(i)];
        const bool decimale = t.genre == GenreTabulation::Decimale;
        const auto type = t.genre == GenreTabulation::Centree  ? QTextOption::CenterTab
                          : t.genre == GenreTabulation::Droite ? QTextOption::RightTab
                          : decimale                           ? QTextOption::DelimiterTab
                                                               : QTextOption::LeftTab;
        tabs.append(
            QTextOption::Tab(rtf::VersUniteQt(t.position), type, decimale ? QChar(u',') : QChar()));
        tabAuRetrait = tabAuRetrait || t.position == p.gauche;
    }
    if (p.premiere < 0 && p.gauche > 0 && !tabAuRetrait) {
        // A hanging indent is a tab stop, as in word processors: the tab after a bullet or a
        // number brings the first line's text to where the following lines start.
        tabs.append(QTextOption::Tab(rtf::VersUniteQt(p.gauche), QTextOption::LeftTab));
    }
    if (!tabs.isEmpty()) {
        std::sort(tabs.begin(), tabs.end(),
                  [](const auto& x, const auto& y) { return x.position < y.position; });
        b.setTabPositions(tabs);
    }
    if (sautPage || p.sautPageAvant) b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (p.garderAvecSuivant) b.setProperty(rtf::ProprieteGarderAvecSuivant, true);
    formatBloc_ = b;
    dernierPar_ = p;
    dernierSaut_ = sautPage;
    blocEnCache_ = true;
    return formatBloc_;
}

void InsererTexteBrut(QByteArrayView octets, QTextCursor& curseur) {
    QString texte = DepuisWindows1252(octets.toByteArray());
    texte.replace(u"\r\n"_qs, u"\n"_qs);
    texte.replace(u'\r', u'\n');
    texte.removeIf([](QChar c) { return c != u'\n' && !Accepte(c.unicode()); });
    curseur.insertText(texte);
}

}  // namespace

bool EstRtf(QByteArrayView octets) {
    qsizetype i = 0;
    if (octets.startsWith("\xEF\xBB\xBF")) i = 3;
    while (i < octets.size() &&
           (octets[i] == ' ' || octets[i] == '\t' || octets[i] == '\r' || octets[i] == '\n'))
        ++i;
    return octets.sliced(i).startsWith("{\\rtf");
}

// The reader's documents measure in twips and are laid out against the twips device, never
// against the screen's resolution.
void MesurerEnTwips(QTextDocument* document) {
    if (!document) return;
    QAbstractTextDocumentLayout* mise = document->documentLayout();
    if (mise->paintDevice() == rtf::PeripheriqueTwips()) return;
    mise->setPaintDevice(rtf::PeripheriqueTwips());
    // What the layout already measured against the screen is measured again.
    document->markContentsDirty(0, document->characterCount());
}

bool InsererRtf(QByteArrayView rtf, QTextCursor& curseur) {
    const bool estRtf = EstRtf(rtf);
    if (!estRtf) {
        InsererTexteBrut(rtf, curseur);
    } else {
        curseur.beginEditBlock();
        Analyseur(curseur).Lire(rtf);
        curseur.endEditBlock();
    }
    // Bound after the insertion, as in LireRtf: nothing is laid out while the pieces come in.
    MesurerEnTwips(curseur.document());
    return estRtf;
}

bool LireRtf(QByteArrayView rtf, QTextDocument& document) {
    const bool annulation = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor curseur(&document);
    bool estRtf = false;
    if (EstRtf(rtf)) {
        // Inside an edit block the cursor does not lay out each paragraph as it goes.
        curseur.beginEditBlock();
        Analyseur analyseur(curseur);
        analyseur.Lire(rtf);
        curseur.endEditBlock();
        document.setDefaultFont(analyseur.PoliceParDefaut());
        estRtf = true;
    } else {
        InsererTexteBrut(rtf, curseur);
    }
    // Only now: a document with a layout lays out every piece as it is inserted.
    MesurerEnTwips(&document);
    document.setUndoRedoEnabled(annulation);
    document.setModified(false);
    return estRtf;
}

bool ChargerFichierRtf(const QString& chemin, QTextDocument& document, QString* erreur) {
    QFile fichier;
    QString raison = OuvrirEnLecture(fichier, chemin);
    if (raison.isEmpty()) {
        errno = 0;
        const QByteArray contenu = fichier.readAll();
        if (fichier.error() == QFileDevice::NoError) {
            LireRtf(contenu, document);
            return true;
        }
        raison = RaisonFichier(fichier, false, errno);
    }
    if (erreur) *erreur = u"Impossible de lire le fichier « %1 » : %2."_qs.arg(chemin, raison);
    return false;
}

}  // namespace zel
