#include "interpretation/texte/Sections.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "interpretation/texte/Chiffre.h"
#include "interpretation/texte/FichiersTexte.h"
#include "services/Texte.h"

namespace zel {
namespace {

constexpr int kLongueurCleRtf = 11;
constexpr int kPairesMax = 20;

// Upper case character by character: the length never changes, so positions stay valid.
QString Majuscules(const QString& t) {
    QString r = t;
    for (QChar& c : r) c = c.toUpper();
    return r;
}

// What a key line is compared on: the line cut before its first "\line", without control words.
QString TexteDeCle(const QString& ligne) {
    const qsizetype l = ligne.indexOf(u"\\line"_qs);
    return OterMotsControle(l >= 0 ? ligne.left(l) : ligne);
}

// Characters 2 to L + 1 of the text (already upper-cased), padded with blanks.
QString PartieComparee(const QString& texteMaj, qsizetype longueur) {
    QString s = texteMaj.mid(1, longueur);
    if (s.size() < longueur) s += QString(longueur - s.size(), u' ');
    return s;
}

// A file as ExtraireSection sees it.
struct FichierSections {
    QStringList lignes;
    bool estRtf = false;
    qsizetype ligneDebut = -1;  // first line holding "_DEBUT", -1 when none
    QString entete;             // RTF only

    // Every line holding "_" may be a key line: what it is compared on, kept upper-cased.
    struct Candidat {
        qsizetype ligne;
        qsizetype souligne;  // position of its first "_"
        qsizetype longueur;  // length of its compared text before upper-casing and padding
        QString texteMaj;
    };
    std::vector<Candidat> candidats;
    // RTF files compare keys on 11 characters: candidates by those characters, in file order.
    QHash<QString, std::vector<qsizetype>> parCle;
};

void CalculerTete(FichierSections& f) {
    f.estRtf = !f.lignes.isEmpty() && f.lignes[0].contains(u"{\\rtf"_qs);
    for (qsizetype i = 0; i < f.lignes.size(); ++i) {
        if (f.lignes[i].contains(u"_DEBUT"_qs)) {
            f.ligneDebut = i;
            break;
        }
    }
    if (!f.estRtf) return;
    const qsizetype derniere = f.ligneDebut >= 0 ? f.ligneDebut : f.lignes.size() - 1;
    QString entete;
    for (qsizetype i = 0; i <= derniere; ++i) {
        if (i > 0) entete += u"\r\n"_qs;
        const QString& l = f.lignes[i];
        entete += i == f.ligneDebut ? l.left(l.indexOf(u"_DEBUT"_qs)) : l;
    }
    f.entete = entete;
}

std::shared_ptr<FichierSections> ConstruireIndex(QStringList lignes) {
    auto f = std::make_shared<FichierSections>();
    f->lignes = std::move(lignes);
    CalculerTete(*f);
    for (qsizetype i = 0; i < f->lignes.size(); ++i) {
        const QString& l = f->lignes[i];
        const qsizetype u = l.indexOf(u'_');
        if (u < 0) continue;
        const QString s = TexteDeCle(l);
        f->candidats.push_back({i, u, s.size(), Majuscules(s)});
        if (f->estRtf) {
            f->parCle[PartieComparee(f->candidats.back().texteMaj, kLongueurCleRtf)].push_back(
                static_cast<qsizetype>(f->candidats.size() - 1));
        }
    }
    return f;
}

// Kept indexes, one per file, checked against the file's size and modification time.
struct EntreeIndex {
    std::uintmax_t taille = 0;
    std::filesystem::file_time_type date;
    std::shared_ptr<const FichierSections> fichier;
    quint64 usage = 0;
};

constexpr int kIndexMax = 16;
std::mutex gVerrouIndex;
QHash<QString, EntreeIndex> gIndex;
quint64 gUsage = 0;

std::shared_ptr<const FichierSections> IndexDe(const QString& chemin) {
    const QString cle = QFileInfo(chemin).absoluteFilePath();
    const std::filesystem::path p(QFile::encodeName(cle).toStdString());
    std::error_code ec1, ec2;
    // Taken before reading: a file changed while it is read is read again next time.
    const auto taille = std::filesystem::file_size(p, ec1);
    const auto date = std::filesystem::last_write_time(p, ec2);
    if (ec1 || ec2) return nullptr;
    {
        std::lock_guard verrou(gVerrouIndex);
        const auto it = gIndex.find(cle);
        if (it != gIndex.end() && it->taille == taille && it->date == date) {
            it->usage = ++gUsage;
            return it->fichier;
        }
    }
    QStringList lignes;
    if (!LireLignes1252(chemin, lignes)) return nullptr;
    std::shared_ptr<const FichierSections> f = ConstruireIndex(std::move(lignes));
    std::lock_guard verrou(gVerrouIndex);
    if (gIndex.size() >= kIndexMax && !gIndex.contains(cle)) {
        auto ancien = gIndex.begin();
        for (auto it = gIndex.begin(); it != gIndex.end(); ++it) {
            if (it->usage < ancien->usage) ancien = it;
        }
        gIndex.erase(ancien);
    }
    gIndex.insert(cle, {taille, date, f, ++gUsage});
    return f;
}

struct Correspondance {
    qsizetype ligne = -1;
    QString reste;
};

// Position of the first "\par" that is a whole control word: "\pard" or "\pararsid" must
// not lose their first four letters. -1 when there is none.
qsizetype MotPar(const QString& t) {
    for (qsizetype p = t.indexOf(u"\\par"_qs); p >= 0; p = t.indexOf(u"\\par"_qs, p + 1)) {
        const qsizetype apres = p + 4;
        if (apres >= t.size()) return p;
        const char16_t c = t[apres].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return p;
    }
    return -1;
}

Correspondance Reste(const QString& ligne, qsizetype i, qsizetype souligne, qsizetype longueur) {
    Correspondance c;
    c.ligne = i;
    c.reste = ligne.mid(souligne + longueur);
    const qsizetype par = MotPar(c.reste);
    if (par >= 0) c.reste.remove(par, 4);
    return c;
}

Correspondance ChercherDirect(const QStringList& lignes, qsizetype debut, const QString& K) {
    const qsizetype L = K.size();
    for (qsizetype i = debut; i < lignes.size(); ++i) {
        const QString& l = lignes[i];
        const qsizetype u = l.indexOf(u'_');
        if (u < 0) continue;
        const QString s = TexteDeCle(l);
        if (PartieComparee(Majuscules(s), L) == K) return Reste(l, i, u, s.size());
    }
    return {};
}

Correspondance ChercherIndexe(const FichierSections& f, qsizetype debut, const QString& K) {
    const qsizetype L = K.size();
    const auto trouve = [&](const FichierSections::Candidat& c) {
        return Reste(f.lignes[c.ligne], c.ligne, c.souligne, c.longueur);
    };
    if (f.estRtf && L == kLongueurCleRtf) {
        const auto it = f.parCle.constFind(K);
        if (it == f.parCle.constEnd()) return {};
        for (qsizetype n : *it) {
            if (f.candidats[n].ligne >= debut) return trouve(f.candidats[n]);
        }
        return {};
    }
    for (const auto& c : f.candidats) {
        if (c.ligne >= debut && PartieComparee(c.texteMaj, L) == K) return trouve(c);
    }
    return {};
}

// The section's body: the lines after its key line up to the end line.
void AjouterCorps(const QStringList& lignes, qsizetype cleLigne, bool chiffre, QString& T) {
    for (qsizetype i = cleLigne + 1; i < lignes.size(); ++i) {
        QString l = lignes[i];
        const qsizetype u = l.indexOf(u'_');
        const bool finSection = u >= 0 && !(u + 1 < l.size() && l[u + 1] == u'_');
        if (finSection) {
            l = SansBlancsAFin(l.left(u));
            if (l.isEmpty()) break;
        }
        if (chiffre) l = Chiffrer(ModeDechiffrer, l);
        if (T.isEmpty()) {
            T = l;
        } else {
            T += u'\n';
            T += l;
        }
        if (finSection) break;
    }
}

}  // namespace

QString SansBlancsAFin(const QString& t) {
    qsizetype fin = t.size();
    while (fin > 0 && t[fin - 1] == u' ') --fin;
    return t.left(fin);
}

QString OterMotsControle(const QString& ligne) {
    QString s = ligne;
    qsizetype p = s.indexOf(u'\\');
    while (p >= 0) {
        const qsizetype q = s.indexOf(u' ', p);
        if (q >= 0) {
            s.remove(p, q - p + 1);
        } else {
            s.truncate(p);
        }
        p = s.indexOf(u'\\', p);
    }
    return s;
}

RequeteSection AnalyserRequete(const QString& cle) {
    RequeteSection r;
    QString k = cle;
    const QString jeton = u"<CR>"_qs;
    for (qsizetype p = k.indexOf(jeton); p >= 0; p = k.indexOf(jeton)) {
        k.remove(p, jeton.size());
        (p == 0 ? r.avant : r.apres) += u"\\par"_qs;
    }
    while (r.paires.size() < kPairesMax) {
        const qsizetype p1 = k.indexOf(u'|');
        if (p1 < 0) break;
        const qsizetype p2 = k.indexOf(u'|', p1 + 1);
        if (p2 < 0) {
            // A bar left without a closing one cannot start a pair: it belongs to the value
            // before it ("|V1|x|V1y" gives "|V1" the value "x|V1y"). With no pair before it,
            // it is a placeholder with the empty value. Either way the key stays clean.
            if (r.paires.isEmpty()) {
                r.paires.append({k.mid(p1), QString()});
            } else {
                r.paires.last().second += k.mid(p1);
            }
            k.truncate(p1);
            break;
        }
        qsizetype p3 = k.indexOf(u'|', p2 + 1);
        if (p3 < 0) p3 = k.size();
        r.paires.append({k.mid(p1, p2 - p1), k.mid(p2 + 1, p3 - p2 - 1)});
        k.remove(p1, p3 - p1);
    }
    r.cle = k;
    return r;
}

ResultatSection ExtraireSectionDetaillee(const QString& chemin, const QString& cle, bool avecEntete,
                                         bool avecFin, bool modeVerificationTextes,
                                         LectureSections lecture) {
    ResultatSection r;
    if (OterBlancs(chemin).isEmpty()) return r;

    // The file: the clear one when it exists, else its enciphered twin.
    // Compared letter by letter: an upper-cased copy may be longer ("ß" gives "SS").
    qsizetype P = chemin.indexOf(u".RTF"_qs, 0, Qt::CaseInsensitive);
    bool chiffre = false;
    if (P < 0) {
        P = chemin.indexOf(u".RYY"_qs, 0, Qt::CaseInsensitive);
        chiffre = P >= 0;
    }
    // The twin is looked up only when the clear file is missing: a document asks for up to
    // 150 sections, and the clear file wins whenever it exists.
    QString lu = TrouverSansCasse(chemin);
    if (lu.isEmpty() && P >= 0) {
        lu = TrouverSansCasse(chemin.left(P) + u".Ryy"_qs);
        chiffre = true;
    }
    if (lu.isEmpty() || QFileInfo(lu).isDir()) return r;

    // Its lines, kept or read afresh.
    std::shared_ptr<const FichierSections> index;
    FichierSections direct;
    const FichierSections* f = nullptr;
    if (lecture == LectureSections::Indexee) {
        index = IndexDe(lu);
        f = index.get();
    } else if (LireLignes1252(lu, direct.lignes)) {
        CalculerTete(direct);
        f = &direct;
    }
    if (!f) return r;  // unreadable: as if missing
    r.fichierLu = lu;
    r.chiffre = chiffre;

    QString entete;
    qsizetype debut = 0;
    if (f->estRtf && avecEntete) {
        entete = f->entete;
        debut = f->ligneDebut >= 0 ? f->ligneDebut + 1 : f->lignes.size();
    }

    const RequeteSection requete = AnalyserRequete(cle);
    QString k = requete.cle;
    QString T;
    // A request made only of tokens and pairs: head and trailer, nothing else.
    if (k.isEmpty()) {
        r.cleVide = true;
    } else {
        if (f->estRtf) k = (k + QString(kLongueurCleRtf, u' ')).left(kLongueurCleRtf);
        const QString K = Majuscules(k);
        const Correspondance c = lecture == LectureSections::Indexee
                                     ? ChercherIndexe(*f, debut, K)
                                     : ChercherDirect(f->lignes, debut, K);
        if (modeVerificationTextes) T = u"["_qs + K + u"]"_qs;
        if (c.ligne >= 0) {
            r.sectionTrouvee = true;
            if (!c.reste.isEmpty()) T = c.reste;
            AjouterCorps(f->lignes, c.ligne, chiffre, T);
        } else if (modeVerificationTextes) {
            T += u" absent ***\n"_qs;
        }
        // The enciphering tool puts what followed a key (typically "\par") on a line of its
        // own; it is taken off again here, with the line break that joined it to the text,
        // so that a twin gives exactly what its clear file gives. A "\pard" opening the text
        // is not a "\par" and stays whole.
        if (chiffre && MotPar(T) == 0) T.remove(0, T.startsWith(u"\\par\n"_qs) ? 5 : 4);
        for (const auto& [nom, valeur] : requete.paires) {
            if (!nom.isEmpty()) T = RemplacerTout(T, nom, valeur);
        }
        if (!requete.avant.isEmpty() || !requete.apres.isEmpty()) {
            T = requete.avant + T + requete.apres;
        }
    }
    r.texte = entete + T + (avecFin ? FinDocumentRtf() : QString());
    return r;
}

QString ExtraireSection(const QString& chemin, const QString& cle, bool avecEntete, bool avecFin,
                        bool modeVerificationTextes) {
    return ExtraireSectionDetaillee(chemin, cle, avecEntete, avecFin, modeVerificationTextes).texte;
}

void OublierIndexSections() {
    std::lock_guard verrou(gVerrouIndex);
    gIndex.clear();
}

}  // namespace zel
