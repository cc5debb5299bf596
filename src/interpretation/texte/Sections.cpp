#include "interpretation/texte/Sections.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "interpretation/texte/Chiffre.h"
#include "services/LignesFichier.h"
#include "services/Texte.h"

namespace zel {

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
    // A twin's body lines, each deciphered the first time a section asks for it and kept
    // with the file (what each line gives to a section, see PartieCorps): a document asks
    // for the same sections again and again, and only what it uses is deciphered.
    bool chiffre = false;
    mutable std::mutex verrouDechiffrees;
    mutable std::vector<std::optional<LigneDechiffree>> dechiffrees;
};

namespace {

constexpr int kLongueurCleRtf = 11;
constexpr int kPairesMax = 20;
constexpr int kIndexMax = 16;

// Upper case character by character: the length never changes, so positions stay valid.
QString Majuscules(const QString& t) {
    QString r = t;
    for (QChar& c : r) c = c.toUpper();
    return r;
}

// Characters 2 to L + 1 of the text (already upper-cased), padded with blanks.
QString PartieComparee(const QString& texteMaj, qsizetype longueur) {
    QString s = texteMaj.mid(1, longueur);
    if (s.size() < longueur) s += QString(longueur - s.size(), u' ');
    return s;
}

// The key as lines are compared with it: an RTF file compares on 11 characters.
QString CleComparee(const QString& cle, bool estRtf) {
    return Majuscules(estRtf ? (cle + QString(kLongueurCleRtf, u' ')).left(kLongueurCleRtf) : cle);
}

bool EstRtf(const QString& premiereLigne) {
    return premiereLigne.contains(u"{\\rtf"_qs);
}

// What a body line gives to its section: the whole line, or for an end line (its first "_"
// not doubled) its part before that "_" without trailing blanks.
QString PartieCorps(const QString& ligne, bool& finSection) {
    const qsizetype u = ligne.indexOf(u'_');
    finSection = u >= 0 && !(u + 1 < ligne.size() && ligne[u + 1] == u'_');
    return finSection ? SansBlancsAFin(ligne.left(u)) : ligne;
}

void Ajouter(QString& T, const QString& partie) {
    if (T.isEmpty()) {
        T = partie;
    } else {
        T += u'\n';
        T += partie;
    }
}

void CalculerTete(FichierSections& f) {
    f.estRtf = !f.lignes.isEmpty() && EstRtf(f.lignes[0]);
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

std::shared_ptr<FichierSections> ConstruireIndex(QStringList lignes, bool chiffre) {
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
    f->chiffre = chiffre;
    if (chiffre) f->dechiffrees.resize(static_cast<size_t>(f->lignes.size()));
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

// The key line `ligne` (number i) when it is the one asked for.
Correspondance EssayerCle(const QString& ligne, qsizetype i, const QString& K) {
    const qsizetype u = ligne.indexOf(u'_');
    if (u < 0) return {};
    const QString s = TexteDeCle(ligne);
    if (PartieComparee(Majuscules(s), K.size()) != K) return {};
    return Reste(ligne, i, u, s.size());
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

// What a twin's body line gives to its section. A Reste line right after the key line is
// what followed the key on its clear line: it takes the place of the key line's own rest,
// without its first "\par", exactly as the clear line's rest would. The first line that
// gives something tells whether the twin was written line by line by Chiffrer
// (`ancienFormat`), whose sections lose a leading "\par" afterwards.
struct CorpsChiffre {
    bool formeVue = false;
    bool ancienFormat = true;

    void ajouter(QString& T, const LigneDechiffree& d, bool suitLaCle, bool vide) {
        if (!vide && !formeVue) {
            formeVue = true;
            ancienFormat = d.forme == FormeLigne::Ancienne;
        }
        if (suitLaCle && d.forme == FormeLigne::Reste) {
            QString reste = d.texte;
            const qsizetype par = MotPar(reste);
            if (par >= 0) reste.remove(par, 4);
            if (!reste.isEmpty()) T = std::move(reste);
            return;
        }
        Ajouter(T, d.texte);
    }
};

// The section's body from a kept file: the lines after its key line up to the end line.
// Tells whether a twin's section is of the old format.
bool AjouterCorps(const FichierSections& f, qsizetype cleLigne, QString& T) {
    std::unique_lock<std::mutex> verrou;
    if (f.chiffre) verrou = std::unique_lock(f.verrouDechiffrees);
    CorpsChiffre corps;
    for (qsizetype i = cleLigne + 1; i < f.lignes.size(); ++i) {
        bool fin = false;
        const QString partie = PartieCorps(f.lignes[i], fin);
        if (fin && partie.isEmpty()) break;
        if (f.chiffre) {
            std::optional<LigneDechiffree>& d = f.dechiffrees[static_cast<size_t>(i)];
            if (!d) d = DechiffrerLigne(partie);
            corps.ajouter(T, *d, i == cleLigne + 1, partie.isEmpty());
        } else {
            Ajouter(T, partie);
        }
        if (fin) break;
    }
    return corps.ancienFormat;
}

// What both ways of reading give: the head (when asked and the file is RTF), whether the
// section was found, and its text so far (the key shown in the text-check mode, the rest of
// the key line, the body).
struct Lecture {
    QString entete;
    QString T;
    bool trouvee = false;
    QString K;
    bool ancienFormat = true;  // a twin's section written by Chiffrer
};

Lecture LireIndexe(const FichierSections& f, const QString& k, const OptionsSection& o) {
    Lecture l;
    qsizetype debut = 0;
    if (f.estRtf && o.avecEntete) {
        l.entete = f.entete;
        debut = f.ligneDebut >= 0 ? f.ligneDebut + 1 : f.lignes.size();
    }
    if (k.isEmpty()) return l;
    l.K = CleComparee(k, f.estRtf);
    if (o.verificationTextes) l.T = u"["_qs + l.K + u"]"_qs;
    const Correspondance c = ChercherIndexe(f, debut, l.K);
    if (c.ligne >= 0) {
        l.trouvee = true;
        if (!c.reste.isEmpty()) l.T = c.reste;
        l.ancienFormat = AjouterCorps(f, c.ligne, l.T);
    }
    return l;
}

// The same from the file itself, read once from its start to the end of the section: the
// head lines are kept only when asked for, the other lines are looked at and let go.
bool LireDirect(const QString& chemin, bool chiffre, const QString& k, const OptionsSection& o,
                Lecture& l, QString* erreur) {
    enum class Etape { Premiere, Tete, Cherche, Corps };
    Etape etape = Etape::Premiere;
    bool estRtf = false;
    qsizetype numero = -1;
    QString tete;
    CorpsChiffre corps;
    qsizetype cleLigne = -1;
    const auto chaque = [&](QString& ligne) {
        ++numero;
        if (etape == Etape::Premiere) {
            estRtf = EstRtf(ligne);
            if (!k.isEmpty()) l.K = CleComparee(k, estRtf);
            if (!k.isEmpty() && o.verificationTextes) l.T = u"["_qs + l.K + u"]"_qs;
            etape = estRtf && o.avecEntete ? Etape::Tete : Etape::Cherche;
            // Without a key only the head is wanted.
            if (etape == Etape::Cherche && k.isEmpty()) return false;
        }
        switch (etape) {
            case Etape::Premiere:
                break;
            case Etape::Tete: {
                if (numero > 0) tete += u"\r\n"_qs;
                const qsizetype d = ligne.indexOf(u"_DEBUT"_qs);
                if (d < 0) {
                    tete += ligne;
                    return true;
                }
                tete += ligne.left(d);
                etape = Etape::Cherche;
                return !k.isEmpty();
            }
            case Etape::Cherche: {
                Correspondance c = EssayerCle(ligne, numero, l.K);
                if (c.ligne < 0) return true;
                l.trouvee = true;
                if (!c.reste.isEmpty()) l.T = std::move(c.reste);
                cleLigne = numero;
                etape = Etape::Corps;
                return true;
            }
            case Etape::Corps: {
                bool fin = false;
                const QString partie = PartieCorps(ligne, fin);
                if (fin && partie.isEmpty()) return false;
                if (chiffre) {
                    corps.ajouter(l.T, DechiffrerLigne(partie), numero == cleLigne + 1,
                                  partie.isEmpty());
                } else {
                    Ajouter(l.T, partie);
                }
                return !fin;
            }
        }
        return false;
    };
    if (!ParcourirLignes1252(chemin, chaque, erreur)) return false;
    if (etape == Etape::Premiere && !k.isEmpty()) {
        // An empty file: no line told whether it is RTF.
        l.K = CleComparee(k, false);
        if (o.verificationTextes) l.T = u"["_qs + l.K + u"]"_qs;
    }
    if (estRtf && o.avecEntete) l.entete = std::move(tete);
    l.ancienFormat = corps.ancienFormat;
    return true;
}

// `debut` put in front of `t` without a second copy of `t`: the string grows where it lies
// (a large block is moved by the system, not copied) and its text slides along.
void Prefixer(QString& t, const QString& debut) {
    if (debut.isEmpty()) return;
    const qsizetype n = t.size();
    t.resize(n + debut.size());
    QChar* d = t.data();
    std::memmove(d + debut.size(), d, static_cast<size_t>(n) * sizeof(QChar));
    std::copy(debut.cbegin(), debut.cend(), d);
}

// The name part of a path: ".Rtf" is looked for there, never in a folder's name.
qsizetype DebutDuNom(const QString& chemin) {
    for (qsizetype i = chemin.size() - 1; i >= 0; --i) {
        if (EstSeparateur(chemin[i])) return i + 1;
    }
    return 0;
}

}  // namespace

void IndexSections::oublier() {
    {
        std::lock_guard verrou(verrou_);
        entrees_.clear();
        figes_.clear();
    }
    listes_.oublier();
}

IndexSections::Lot::Lot(IndexSections& index) : index_(index) {
    std::lock_guard verrou(index_.verrou_);
    ++index_.lots_;
}

IndexSections::Lot::~Lot() {
    std::lock_guard verrou(index_.verrou_);
    if (--index_.lots_ == 0) index_.figes_.clear();
}

std::shared_ptr<const FichierSections> IndexSections::fichier(const QString& chemin, bool chiffre,
                                                              QString* erreur) {
    const QString cleLot = chemin + (chiffre ? u"|c"_qs : u"|r"_qs);
    {
        std::lock_guard verrou(verrou_);
        if (lots_ > 0) {
            const auto fige = figes_.constFind(cleLot);
            if (fige != figes_.cend()) return *fige;
        }
    }
    auto f = lire(chemin, chiffre, erreur);
    if (f) {
        std::lock_guard verrou(verrou_);
        if (lots_ > 0) figes_.insert(cleLot, f);
    }
    return f;
}

std::shared_ptr<const FichierSections> IndexSections::lire(const QString& chemin, bool chiffre,
                                                           QString* erreur) {
    const std::filesystem::path p(QFile::encodeName(chemin).toStdString());
    std::error_code ec1, ec2;
    // Taken before reading: a file changed while it is read is read again next time.
    const auto taille = std::filesystem::file_size(p, ec1);
    const auto date = std::filesystem::last_write_time(p, ec2);
    const bool connu = !ec1 && !ec2;
    if (connu) {
        std::lock_guard verrou(verrou_);
        const auto it = entrees_.find(chemin);
        if (it != entrees_.end() && it->taille == taille && it->date == date &&
            it->chiffre == chiffre) {
            it->usage = ++usage_;
            return it->fichier;
        }
    }
    QStringList lignes;
    if (!LireLignes1252(chemin, lignes, erreur)) return nullptr;
    std::shared_ptr<const FichierSections> f = ConstruireIndex(std::move(lignes), chiffre);
    // A file written again within the clock's resolution could keep its size and time: it is
    // kept only once its time is safely in the past.
    const auto maintenant = std::filesystem::file_time_type::clock::now();
    if (!connu || maintenant - date < std::chrono::seconds(2)) return f;
    std::lock_guard verrou(verrou_);
    if (entrees_.size() >= kIndexMax && !entrees_.contains(chemin)) {
        auto ancien = entrees_.begin();
        for (auto it = entrees_.begin(); it != entrees_.end(); ++it) {
            if (it->usage < ancien->usage) ancien = it;
        }
        entrees_.erase(ancien);
    }
    entrees_.insert(chemin, {taille, date, chiffre, f, ++usage_});
    return f;
}

QString TexteDeCle(const QString& ligne) {
    const qsizetype l = ligne.indexOf(u"\\line"_qs);
    return OterMotsControle(l >= 0 ? ligne.left(l) : ligne);
}

QString SansBlancsAFin(const QString& t) {
    qsizetype fin = t.size();
    while (fin > 0 && t[fin - 1] == u' ') --fin;
    return t.left(fin);
}

QString OterMotsControle(const QString& ligne) {
    // Built in one pass: removing each word from the line in place moved the rest of the
    // line every time, and a line of a million control words never ended.
    const qsizetype n = ligne.size();
    qsizetype p = ligne.indexOf(u'\\');
    if (p < 0) return ligne;
    QString s;
    s.reserve(n);
    qsizetype copie = 0;  // start of the text not yet copied
    while (p >= 0) {
        s.append(QStringView(ligne).mid(copie, p - copie));
        const qsizetype q = ligne.indexOf(u' ', p);
        if (q < 0) return s;  // no blank after it: the line ends here
        copie = q + 1;
        p = ligne.indexOf(u'\\', copie);
    }
    s.append(QStringView(ligne).mid(copie, n - copie));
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

ResultatSection ExtraireSectionDetaillee(IndexSections& index, const QString& dossier,
                                         const QString& chemin, const QString& cle,
                                         const OptionsSection& options) {
    ResultatSection r;
    if (OterBlancs(chemin).isEmpty()) return r;
    const QString complet = CheminDans(dossier, chemin);
    if (complet.isEmpty()) return r;

    // The file: the clear one when it exists, else its enciphered twin.
    // Compared letter by letter: an upper-cased copy may be longer ("ß" gives "SS").
    const qsizetype nom = DebutDuNom(complet);
    qsizetype P = complet.indexOf(u".RTF"_qs, nom, Qt::CaseInsensitive);
    bool chiffre = false;
    if (P < 0) {
        P = complet.indexOf(u".RYY"_qs, nom, Qt::CaseInsensitive);
        chiffre = P >= 0;
    }
    // The twin is looked up only when the clear file is missing: a document asks for up to
    // 150 sections, and the clear file wins whenever it exists.
    QString lu = CheminSansCasse(complet, &index.listes());
    if (lu.isEmpty() && P >= 0) {
        lu = CheminSansCasse(complet.left(P) + u".Ryy"_qs, &index.listes());
        chiffre = true;
    }
    if (lu.isEmpty() || QFileInfo(lu).isDir()) return r;
    lu = QFileInfo(lu).absoluteFilePath();

    const RequeteSection requete = AnalyserRequete(cle);
    const QString& k = requete.cle;
    Lecture l;
    if (options.lecture == LectureSections::Indexee) {
        const auto f = index.fichier(lu, chiffre, &r.erreur);
        if (!f) return r;  // unreadable: as if missing, with the reason told
        l = LireIndexe(*f, k, options);
    } else if (!LireDirect(lu, chiffre, k, options, l, &r.erreur)) {
        return r;
    }
    r.fichierLu = lu;
    r.chiffre = chiffre;
    r.sectionTrouvee = l.trouvee;

    QString T = std::move(l.T);
    // A request made only of tokens and pairs: head and trailer, nothing else.
    if (k.isEmpty()) {
        r.cleVide = true;
    } else {
        if (!l.trouvee && options.verificationTextes) T += u" absent ***\n"_qs;
        // Twins written by Chiffrer put what followed a key (typically "\par") on a line
        // that cannot be told from the body; it is taken off again here, with the line
        // break that joined it to the text, as those twins have always been read. A "\pard"
        // opening the text is not a "\par" and stays whole. Newer twins mark that line
        // (FormeLigne::Reste) and need nothing here.
        if (chiffre && l.ancienFormat && MotPar(T) == 0)
            T.remove(0, T.startsWith(u"\\par\n"_qs) ? 5 : 4);
        // QString::replace works in place; RemplacerTout would copy the whole section.
        for (const auto& [code, valeur] : requete.paires) {
            if (!code.isEmpty()) T.replace(code, valeur, Qt::CaseSensitive);
        }
        Prefixer(T, requete.avant);
        T += requete.apres;
    }
    // Put together in place: a section may be most of a large file, and a copy of it each
    // time would multiply the memory it takes.
    Prefixer(T, l.entete);
    if (options.avecFin) T += FinDocumentRtf();
    r.texte = std::move(T);
    return r;
}

QString ExtraireSection(IndexSections& index, const QString& dossier, const QString& chemin,
                        const QString& cle, const OptionsSection& options) {
    return ExtraireSectionDetaillee(index, dossier, chemin, cle, options).texte;
}

}  // namespace zel
