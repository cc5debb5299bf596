// The table "Coordonnées" and its ten columns, found by their names whatever their order and
// type; every value is taken as libmdb writes it, as text.
#include "LectureMdb.h"

#include <mdbtools.h>

#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "services/FichiersOrdinaires.h"
#include "services/RaisonsSysteme.h"

namespace zel {
namespace {

// Compared through MemeNom with the catalog's names, so a difference of case or of accent
// composition in the stored name still matches.
constexpr auto Table = u"Coordonnées";

// Access compares its names without regard to case.
bool MemeNom(const char* utf8, QStringView nom) {
    // Both sides are brought to NFC before the case-blind comparison, so an "é" stored as "e" plus
    // a combining accent matches the precomposed "é".
    return QString::fromUtf8(utf8)
               .normalized(QString::NormalizationForm_C)
               .compare(nom.toString().normalized(QString::NormalizationForm_C),
                        Qt::CaseInsensitive) == 0;
}

// These deleters let every early return close the base and free the table definition. Because
// table is declared after mdb, it is freed first.
struct FermerBase {
    void operator()(MdbHandle* m) const { mdb_close(m); }
};
struct FermerTable {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};

// A bound column: libmdb writes each row's value into the buffer as text.
struct Liaison {
    // nom is the column's name as searched for; cible points into the single FicheAncienne that
    // each row refills; libmdb writes into tampon and sets longueur for each fetched row.
    QString nom;
    QString* cible = nullptr;
    std::vector<char> tampon;
    int longueur = 0;
};

}  // namespace

LectureBaseAncienne LireBaseMdb(const QString& chemin, const LimitesLecture& limites) {
    LectureBaseAncienne r;
    const QString base = QFileInfo(chemin).fileName();
    // The library would wait for ever on a pipe, or read a device without end.
    QFile essai;
    // The file is only opened to check it, so a refusal comes back with its reason; it is closed
    // again right away and libmdb opens the path on its own.
    if (const QString raison = OuvrirEnLecture(essai, chemin); !raison.isEmpty()) {
        r.erreur = u"Impossible d'ouvrir la base « "_qs + base + u" » : "_qs + raison + u'.';
        return r;
    }
    essai.close();
    std::unique_ptr<MdbHandle, FermerBase> mdb(
        mdb_open(QFile::encodeName(chemin).constData(), MDB_NOFLAGS));
    if (!mdb) {
        r.erreur =
            u"Le fichier « "_qs + base + u" » n'est pas une base de données Access lisible."_qs;
        return r;
    }
    GPtrArray* catalogue = mdb_read_catalog(mdb.get(), MDB_TABLE);
    if (!catalogue) {
        r.erreur = u"Le catalogue de la base « "_qs + base + u" » est illisible."_qs;
        return r;
    }
    MdbCatalogEntry* entree = nullptr;
    for (guint i = 0; i < catalogue->len; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalogue, i));
        // Only table entries are looked at, and the first one whose name matches is used.
        if (e->object_type == MDB_TABLE && MemeNom(e->object_name, Table)) {
            entree = e;
            break;
        }
    }
    if (!entree) {
        r.erreur = u"La table « Coordonnées » est absente de la base « "_qs + base + u" »."_qs;
        return r;
    }
    std::unique_ptr<MdbTableDef, FermerTable> table(mdb_read_table(entree));
    if (!table || !mdb_read_columns(table.get())) {
        r.erreur = u"La table « Coordonnées » de la base « "_qs + base + u" » est illisible."_qs;
        return r;
    }

    FicheAncienne fiche;
    // Every binding points at a member of fiche. fiche is reset for each row and then copied into
    // r.fiches, so these addresses stay valid for the whole reading.
    std::vector<Liaison> liaisons = {
        {u"Nom"_qs, &fiche.nom, {}, 0},
        {u"PrénomUsuel"_qs, &fiche.prenomUsuel, {}, 0},
        {u"Prénom1"_qs, &fiche.prenoms[0], {}, 0},
        {u"Prénom2"_qs, &fiche.prenoms[1], {}, 0},
        {u"Prénom3"_qs, &fiche.prenoms[2], {}, 0},
        {u"Prénom4"_qs, &fiche.prenoms[3], {}, 0},
        {u"Prénom5"_qs, &fiche.prenoms[4], {}, 0},
        {u"Jour de naissance"_qs, &fiche.jour, {}, 0},
        {u"Mois de naissance"_qs, &fiche.mois, {}, 0},
        {u"Année de naissance"_qs, &fiche.annee, {}, 0},
    };
    for (Liaison& l : liaisons) {
        int numero = 0;
        // libmdb numbers its columns from 1, hence i + 1. A numero of 0 therefore means the column
        // was not found, and the reading stops with the first missing column.
        for (guint i = 0; i < table->num_cols; ++i) {
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (MemeNom(c->name, l.nom)) {
                numero = static_cast<int>(i) + 1;
                break;
            }
        }
        if (numero == 0) {
            r.erreur = u"La colonne « "_qs + l.nom +
                       u" » est absente de la table « Coordonnées » de la base « "_qs + base +
                       u" »."_qs;
            return r;
        }
        // The buffer is zero-filled and one byte longer than MDB_BIND_SIZE; it is sized before
        // binding, because libmdb keeps its address.
        l.tampon.assign(MDB_BIND_SIZE + 1, '\0');
        if (mdb_bind_column(table.get(), numero, l.tampon.data(), &l.longueur) == -1) {
            r.erreur = u"La colonne « "_qs + l.nom + u" » de la base « "_qs + base +
                       u" » est illisible."_qs;
            return r;
        }
    }
    mdb_rewind_table(table.get());
    qsizetype caracteres = 0;
    while (mdb_fetch_row(table.get())) {
        fiche = {};
        for (Liaison& l : liaisons) {
            // A negative length reads as empty, and one beyond MDB_BIND_SIZE is cut to it, so
            // fromUtf8 never reads past the buffer.
            const int n = std::clamp(l.longueur, 0, MDB_BIND_SIZE);
            *l.cible = QString::fromUtf8(l.tampon.data(), n);
            // The count runs over all rows read so far, in UTF-16 units of the decoded values.
            caracteres += l.cible->size();
        }
        // Tested before the row is appended. With fiches = 100'000, the row read when 100'000 are
        // already held is refused. Rows are cleared so that the result has an error and no rows.
        if (r.fiches.size() >= limites.fiches || caracteres > limites.caracteres) {
            r.fiches.clear();
            r.erreur = u"La base « "_qs + base +
                       u" » est bien plus grande qu'une base de l'ancienne version : elle est sans "
                       u"doute endommagée."_qs;
            return r;
        }
        r.fiches.append(fiche);
    }
    // A table with no rows gives no error and an empty list.
    return r;
}

}  // namespace zel
