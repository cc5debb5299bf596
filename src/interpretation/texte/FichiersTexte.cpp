/*
 * Finds files by name whatever their case, and reads Windows-1252 text files as lines.
 * TrouverSansCasse turns "\" into "/", then Resoudre walks up to the deepest part that exists and
 * matches each missing part below it against its folder's listing. NomsDuDossier keeps those
 * listings in one shared table under a mutex until the folder's modification time changes.
 */
#include "interpretation/texte/FichiersTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "services/Encodage1252.h"

namespace zel {
namespace {

std::filesystem::path CheminSysteme(const QString& chemin) {
    return std::filesystem::path(QFile::encodeName(chemin).toStdString());
}

// A document asks for the same two names (the clear file and its twin) up to 150 times: the
// listing of a folder is kept until the folder itself changes (its modification time moves
// whenever an entry is added, removed or renamed).
struct ListeDossier {
    std::filesystem::file_time_type date;
    QStringList noms;
};

std::mutex gVerrouDossiers;
QHash<QString, ListeDossier> gDossiers;

// A folder whose time cannot be read gives an empty list, so nothing under it matches. The listing
// is taken outside the lock, so two threads may list and insert the same folder.
QStringList NomsDuDossier(const QString& dossier) {
    std::error_code ec;
    const auto date = std::filesystem::last_write_time(CheminSysteme(dossier), ec);
    if (ec) return {};
    {
        std::lock_guard verrou(gVerrouDossiers);
        const auto it = gDossiers.constFind(dossier);
        if (it != gDossiers.constEnd() && it->date == date) return it->noms;
    }
    QStringList noms = QDir(dossier).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    std::lock_guard verrou(gVerrouDossiers);
    // Past 64 folders the whole table is dropped, not trimmed.
    if (gDossiers.size() > 64) gDossiers.clear();
    gDossiers.insert(dossier, {date, noms});
    return noms;
}

QString Resoudre(const QString& chemin, int profondeur) {
    if (QFileInfo::exists(chemin)) return chemin;
    // Each level recurses on its parent, so a path of more than 65 parts is given up.
    if (profondeur > 64) return {};
    const QFileInfo info(chemin);
    const QString nom = info.fileName();
    if (nom.isEmpty() || nom == u"."_qs || nom == u".."_qs) return {};
    QString parent = info.path();
    // A root is its own parent, so there is nothing above it to match.
    if (parent == chemin) return {};
    parent = Resoudre(parent, profondeur + 1);
    if (parent.isEmpty()) return {};
    const QStringList noms = NomsDuDossier(QFileInfo(parent).absoluteFilePath());
    // When several entries differ only in case, the first in QDir::Name order wins.
    for (const QString& candidat : noms) {
        if (candidat.compare(nom, Qt::CaseInsensitive) == 0) {
            return parent.endsWith(u'/') ? parent + candidat : parent + u'/' + candidat;
        }
    }
    return {};
}

}  // namespace

QString TrouverSansCasse(const QString& chemin) {
    if (chemin.isEmpty()) return {};
    if (QFileInfo::exists(chemin)) return chemin;
    QString normal = chemin;
    normal.replace(u'\\', u'/');
    return Resoudre(normal, 0);
}

QStringList DecouperLignes(const QString& texte) {
    QStringList lignes;
    const qsizetype n = texte.size();
    const QChar* d = texte.constData();
    qsizetype debut = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c != u'\r' && c != u'\n') continue;
        lignes.append(texte.mid(debut, i - debut));
        // CR LF counts as one break: "a\r\nb" gives "a" and "b", while "a\r\rb" gives "a", "" and
        // "b".
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n') ++i;
        debut = i + 1;
    }
    if (debut < n) lignes.append(texte.mid(debut));
    return lignes;
}

bool LireLignes1252(const QString& chemin, QStringList& lignes, QString* erreur) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur) *erreur = f.errorString();
        return false;
    }
    const QByteArray octets = f.readAll();
    // A failed readAll and an empty file both give empty bytes, so the device's error is checked.
    if (f.error() != QFileDevice::NoError) {
        if (erreur) *erreur = f.errorString();
        return false;
    }
    lignes = DecouperLignes(DepuisWindows1252(octets));
    return true;
}

}  // namespace zel
