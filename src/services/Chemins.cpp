/*
 * Reads paths with either "/" or "\" as separators: it splits them into folder and name, finds the
 * root of a POSIX, drive-letter or network-share path, and finds the existing entry whose
 * components match a path without regard to case. CheminSansCasse walks the path one component at
 * a time and lists folders either directly or through a ListesDossiers cache. That cache keys each
 * listing by the cleaned absolute folder path and reuses it while the folder's modification time
 * is unchanged; its mutex guards only the map, not the folder reads. The file-existence and
 * write-path helpers are built on CheminSansCasse.
 */
#include "services/Chemins.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <system_error>

#include "services/Texte.h"

namespace zel {

QString AjouterBarre(const QString& dossier) {
    // An empty text stays empty instead of becoming "/", which would name the root.
    if (dossier.isEmpty() || EstSeparateur(dossier.back())) return dossier;
    return dossier + u'/';
}

namespace {

qsizetype DernierSeparateur(const QString& chemin) {
    for (qsizetype i = chemin.size() - 1; i >= 0; --i) {
        if (EstSeparateur(chemin[i])) return i;
    }
    return -1;
}

// The first separator at or after `depuis`, or -1.
qsizetype SeparateurSuivant(const QString& chemin, qsizetype depuis) {
    for (qsizetype i = depuis; i < chemin.size(); ++i) {
        if (EstSeparateur(chemin[i])) return i;
    }
    return -1;
}

}  // namespace

CheminSepare DecouperChemin(const QString& chemin) {
    const qsizetype dernier = DernierSeparateur(chemin);
    // With no separator, dernier is -1, so the folder is empty and the name is the whole text;
    // "a/b.num" gives "a/" and "b.num".
    return {chemin.left(dernier + 1), chemin.mid(dernier + 1)};
}

CheminSepare SeparerChemin(const QString& chemin) {
    const qsizetype dernier = DernierSeparateur(chemin);
    CheminSepare r;
    // For example, "c:\dupont jp .num" gives folder "c:\" and name "dupont jp.num"; the folder
    // stays empty when there is no separator.
    r.nom = RemplacerTout(OterBlancs(chemin.mid(dernier + 1)), u" ."_qs, u"."_qs);
    if (dernier >= 0) r.dossier = AjouterBarre(OterBlancs(chemin.left(dernier + 1)));
    return r;
}

Racine RacineChemin(const QString& p) {
    Racine r;
    // A POSIX absolute path: its root is "/".
    if (p.startsWith(u'/') && !p.startsWith(u"//"_qs)) {
        r.ok = true;
        r.racine = u"/"_qs;
        return r;
    }
    // Zero when there is no separator. A value of 3 means a drive form such as "c:\", 1 a leading
    // separator that may open a share, and 2 a form that is rejected.
    const int position = static_cast<int>(SeparateurSuivant(p, 0)) + 1;  // counted from 1
    if (position == 3) {
        if (p[1] != u':') return r;
        r.racine = p.left(3);
    } else if (position == 2) {
        return r;
    } else if (position == 1) {
        // A network share: two separators, the server, a separator, the share.
        if (p.size() < 2 || !EstSeparateur(p[1])) return r;
        const qsizetype troisieme = SeparateurSuivant(p, 2);
        // The server needs at least one character, and something must follow its separator. For
        // "\\s\p", troisieme is 3 and the root becomes "\\s\p\".
        if (troisieme < 3 || troisieme >= p.size() - 1) return r;
        if (EstSeparateur(p[troisieme + 1])) return r;
        const qsizetype suivant = SeparateurSuivant(p, troisieme + 1);
        // Without a separator after the share, one in the path's own style closes the root.
        r.racine = suivant >= 0 ? p.left(suivant + 1) : p + p[troisieme];
    } else {
        // No separator, or the first one after position 3.
        if (p.size() == 1) {
            // A lone character is taken as a drive letter: "C" gives "c:\" once lowered.
            r.racine = p + u":\\"_qs;
        } else if (p.size() >= 2 && p[1] == u':') {
            // A drive letter with no separator right after the colon keeps only the letter:
            // "d:dossier" and "d:x/y" both give "d:\".
            r.racine = p.left(2) + u'\\';
        } else {
            return r;
        }
    }
    r.ok = true;
    // Every non-POSIX root comes back in lower case, so "C:\Data" and "c:\data" share the root
    // "c:\".
    r.racine = r.racine.toLower();
    return r;
}

bool DossierExiste(const QString& chemin) {
    return !chemin.isEmpty() && !chemin.contains(QChar(0)) && QFileInfo(chemin).isDir();
}

namespace {

std::filesystem::path CheminSysteme(const QString& chemin) {
    return std::filesystem::path(QFile::encodeName(chemin).toStdString());
}

QStringList Entrees(const QString& dossier) {
    return QDir(dossier).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

QStringList ListesDossiers::noms(const QString& dossier) {
    // Different spellings of one folder share a single cache entry. A folder whose time cannot be
    // read is reported empty and is not cached.
    const QString cle = QDir::cleanPath(QFileInfo(dossier).absoluteFilePath());
    std::error_code ec;
    const auto date = std::filesystem::last_write_time(CheminSysteme(cle), ec);
    if (ec) return {};
    {
        std::lock_guard verrou(verrou_);
        const auto it = listes_.constFind(cle);
        // A listing is reused only while its recorded time equals the folder's current one.
        if (it != listes_.constEnd() && it->date == date) return it->noms;
    }
    // The folder is read outside the lock, so other callers are not held up while it is listed.
    QStringList noms = Entrees(cle);
    // A folder changed again within the clock's resolution would keep the same time: a
    // listing is kept only once its folder's time is safely in the past.
    const auto maintenant = std::filesystem::file_time_type::clock::now();
    if (maintenant - date > std::chrono::seconds(2)) {
        std::lock_guard verrou(verrou_);
        // When the cache reaches 64 folders it is emptied entirely rather than trimmed one entry
        // at a time.
        if (listes_.size() >= 64) listes_.clear();
        listes_.insert(cle, {date, noms});
    }
    return noms;
}

void ListesDossiers::oublier() {
    std::lock_guard verrou(verrou_);
    listes_.clear();
}

QString CheminSansCasse(const QString& chemin, ListesDossiers* listes) {
    if (chemin.isEmpty() || chemin.contains(QChar(0))) return {};
    // An exact match is returned exactly as given, separators included.
    if (QFileInfo::exists(chemin)) return chemin;
    // Walk the components from the start, keeping those that exist as written and looking
    // the others up in their folder.
    QString fait;
    qsizetype debut = 0;
    // A leading separator roots the walk at "/" and skips any repeated separators.
    if (EstSeparateur(chemin[0])) {
        fait = u"/"_qs;
        while (debut < chemin.size() && EstSeparateur(chemin[debut])) ++debut;
    }
    while (debut < chemin.size()) {
        qsizetype fin = debut;
        while (fin < chemin.size() && !EstSeparateur(chemin[fin])) ++fin;
        const QString composant = chemin.mid(debut, fin - debut);
        QString suivant = fait + composant;
        if (!QFileInfo::exists(suivant)) {
            // A relative path is looked up from ".", the process's working folder.
            const QString dossier = fait.isEmpty() ? u"."_qs : fait;
            const QStringList entrees = listes ? listes->noms(dossier) : Entrees(dossier);
            QString trouve;
            for (const QString& e : entrees) {
                // When several entries differ only in case, the first one in the listing's name
                // order wins.
                if (e.compare(composant, Qt::CaseInsensitive) == 0) {
                    trouve = e;
                    break;
                }
            }
            // A single component with no match in its folder ends the search with an empty path.
            if (trouve.isEmpty()) return {};
            suivant = fait + trouve;
        }
        fait = suivant;
        while (fin < chemin.size() && EstSeparateur(chemin[fin])) ++fin;
        // One or more separators after a component become a single "/", so "A\\b" walks to "A/b".
        if (fin > debut + composant.size() && fin <= chemin.size()) fait += u'/';
        debut = fin;
    }
    return fait;
}

QString CheminDans(const QString& dossier, const QString& chemin) {
    // Absolute here means starting with a separator, and an empty chemin is returned unchanged.
    if (chemin.isEmpty() || EstSeparateur(chemin[0])) return chemin;
    if (dossier.isEmpty()) return {};
    return AjouterBarre(dossier) + chemin;
}

bool FichierExisteSansCasse(const QString& chemin) {
    const QString trouve = CheminSansCasse(chemin);
    return !trouve.isEmpty() && QFileInfo(trouve).isFile();
}

QString CheminEcritureSansCasse(const QString& chemin) {
    const QString trouve = CheminSansCasse(chemin);
    // When the match is a folder or nothing matches, the path is returned as given, so a new file
    // is created under that name.
    return !trouve.isEmpty() && QFileInfo(trouve).isFile() ? trouve : chemin;
}

bool MemeFichier(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    // stat follows links, so a link and its target compare equal by device and inode.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace zel
