#include "services/LignesFichier.h"

#include <QFile>
#include <algorithm>
#include <cerrno>

#include "services/Encodage1252.h"
#include "services/FichiersOrdinaires.h"
#include "services/RaisonsSysteme.h"

namespace zel {
namespace {

constexpr qsizetype kBloc = 1 << 16;

}  // namespace

bool LecteurLignes1252::remplir() {
    // What was already given is dropped once it is half the buffer: each byte is moved at
    // most a few times, however long the lines are.
    if (debut_ > 0 && debut_ >= tampon_.size() / 2) {
        tampon_.remove(0, debut_);
        debut_ = 0;
    }
    const qsizetype avant = tampon_.size();
    // Grown by doubling: a line of a hundred megabytes is not copied at every block.
    if (tampon_.capacity() < avant + kBloc) tampon_.reserve(std::max(avant + kBloc, 2 * avant));
    tampon_.resize(avant + kBloc);
    errno = 0;
    const qint64 lu = source_.read(tampon_.data() + avant, kBloc);
    if (lu < 0) {
        numero_ = errno;
        echec_ = true;
        tampon_.resize(avant);
        return false;
    }
    tampon_.resize(avant + lu);
    if (lu == 0) fin_ = true;
    return true;
}

bool LecteurLignes1252::suivante(QString& ligne) {
    if (echec_) return false;
    for (;;) {
        const char* d = tampon_.constData();
        const qsizetype n = tampon_.size();
        bool attendreLf = false;
        for (qsizetype i = debut_ + examines_; i < n; ++i) {
            const char c = d[i];
            if (c != '\r' && c != '\n') continue;
            // A CR at the end of what is read: the next block tells whether an LF follows.
            if (c == '\r' && i + 1 == n && !fin_) {
                examines_ = i - debut_;
                attendreLf = true;
                break;
            }
            ligne = DepuisWindows1252(QByteArrayView(d + debut_, i - debut_));
            qsizetype suite = i + 1;
            if (c == '\r' && suite < n && d[suite] == '\n') ++suite;
            debut_ = suite;
            examines_ = 0;
            return true;
        }
        if (!attendreLf) examines_ = n - debut_;
        if (fin_) {
            if (debut_ >= n) return false;
            ligne = DepuisWindows1252(QByteArrayView(d + debut_, n - debut_));
            debut_ = n;
            examines_ = 0;
            return true;
        }
        if (!remplir()) return false;
    }
}

bool ParcourirLignes1252(const QString& chemin, const std::function<bool(QString&)>& chaque,
                         QString* erreur) {
    QFile f;
    // A device would give one endless line and a pipe might never answer: both are refused.
    if (const QString raison = OuvrirEnLecture(f, chemin); !raison.isEmpty()) {
        if (erreur) *erreur = raison;
        return false;
    }
    LecteurLignes1252 lecteur(f);
    QString ligne;
    while (lecteur.suivante(ligne)) {
        if (!chaque(ligne)) return true;
    }
    if (lecteur.echec()) {
        if (erreur) *erreur = RaisonFichier(f, false, lecteur.numeroErreur());
        return false;
    }
    return true;
}

bool LireLignes1252(const QString& chemin, QStringList& lignes, QString* erreur) {
    QStringList lues;
    if (!ParcourirLignes1252(
            chemin,
            [&](QString& l) {
                lues.append(std::move(l));
                return true;
            },
            erreur)) {
        return false;
    }
    lignes = std::move(lues);
    return true;
}

}  // namespace zel
