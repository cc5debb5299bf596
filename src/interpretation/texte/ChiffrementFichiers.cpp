#include "interpretation/texte/ChiffrementFichiers.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "interpretation/texte/Chiffre.h"
#include "interpretation/texte/Sections.h"
#include "services/Chemins.h"
#include "services/Encodage1252.h"
#include "services/FichierEntier.h"
#include "services/LignesFichier.h"
#include "services/RaisonsSysteme.h"
#include "services/Texte.h"

namespace zel {
namespace {

const QString kTitre = u"Crypter"_qs;
constexpr qsizetype kBloc = 1 << 16;

// What the twin holds in place of a key line that its clear file can never find: text stands
// before the key ("Au revoir. _FIN"), and the clear line is compared on that text, not on
// the key. The line still ends the section before it; no request made of keys finds it.
QString CleIntrouvable() {
    return QString(u'_') + MarqueSouligne();
}

// One clear line's share of the twin, given line by line to `sortie`. `region` (from the
// "_DEBUT" line to the "_FIN" line, where body lines are enciphered) carries over from one
// line to the next. Enciphered lines never hold "_" (ChiffrerLigne): whatever a body line
// holds, the reader of the twin cannot take it for a key line or an end line.
void LigneJumeau(QString ligne, bool& region, QRandomGenerator& hasard,
                 const std::function<void(const QString&)>& signaler,
                 const std::function<void(const QString&)>& sortie) {
    const auto ecrire = [&](const QString& l, FormeLigne forme) {
        sortie(region ? ChiffrerLigne(l, forme, hasard) : l);
    };
    qsizetype s = ligne.indexOf(u'_');
    if (s >= 0 && s + 1 < ligne.size() && ligne[s + 1] == u'_') s = -1;
    if (s < 0) {
        ecrire(ligne, FormeLigne::Corps);
        return;
    }
    // The reader compares the whole clear line, text before the key included.
    const QString compare = TexteDeCle(ligne);
    if (s > 0) {
        // The text before a key closes the previous section. Reading a clear file keeps it
        // without its trailing blanks, and not at all when nothing else is left: the twin
        // stores exactly that, so both read the same.
        const QString avant = ligne.left(s);
        if (!region) {
            sortie(avant);
        } else if (const QString garde = SansBlancsAFin(avant); !garde.isEmpty()) {
            ecrire(garde, FormeLigne::Corps);
        }
        ligne = ligne.mid(s);
    }
    const QString c = OterMotsControle(ligne);
    if (!ligne.startsWith(c)) {
        if (signaler) signaler(ligne + u'\n' + c);
        return;
    }
    // The "_DEBUT" line stays as it is: the reader finds the head by it.
    sortie(compare == c || c.contains(u"_DEBUT"_qs) ? c : CleIntrouvable());
    region = !c.contains(u"_FIN"_qs) && (region || c.contains(u"_DEBUT"_qs));
    if (ligne.size() > c.size()) ecrire(ligne.mid(c.size()), FormeLigne::Reste);
}

QString RaisonLecture(QIODevice& d, int numero) {
    if (auto* f = qobject_cast<QFileDevice*>(&d)) return RaisonFichier(*f, false, numero);
    return RaisonSysteme(numero != 0 ? numero : EIO);
}

QString RaisonEcriture(QIODevice& d, int numero) {
    if (auto* f = qobject_cast<QFileDevice*>(&d)) return RaisonFichier(*f, true, numero);
    return numero != 0 ? RaisonSysteme(numero)
                       : u"l'écriture a échoué (disque plein ou retiré ?)"_qs;
}

}  // namespace

QStringList LignesJumeau(const QStringList& lignes, QRandomGenerator& hasard,
                         const std::function<void(const QString&)>& signaler) {
    QStringList sortie;
    sortie.reserve(lignes.size() + lignes.size() / 4);
    bool region = false;
    for (const QString& ligne : lignes) {
        LigneJumeau(ligne, region, hasard, signaler, [&](const QString& l) { sortie.append(l); });
    }
    return sortie;
}

QString EcrireJumeau(QIODevice& source, QIODevice& sortie, QRandomGenerator& hasard,
                     const std::function<void(const QString&)>& signaler, bool* lectureEchouee) {
    if (lectureEchouee) *lectureEchouee = false;
    QByteArray bloc;
    bloc.reserve(kBloc + 4096);
    QString raison;
    const auto vider = [&] {
        errno = 0;
        if (sortie.write(bloc) != bloc.size()) {
            raison = RaisonEcriture(sortie, errno);
            return false;
        }
        bloc.resize(0);
        return true;
    };
    const auto ecrire = [&](const QString& l) {
        if (!raison.isEmpty()) return;
        bloc += VersWindows1252(l);
        bloc += "\r\n";
        if (bloc.size() >= kBloc) vider();
    };
    LecteurLignes1252 lecteur(source);
    bool region = false;
    QString ligne;
    while (raison.isEmpty() && lecteur.suivante(ligne)) {
        LigneJumeau(std::move(ligne), region, hasard, signaler, ecrire);
    }
    if (!raison.isEmpty()) return raison;
    if (lecteur.echec()) {
        if (lectureEchouee) *lectureEchouee = true;
        return RaisonLecture(source, lecteur.numeroErreur());
    }
    if (!bloc.isEmpty() && !vider()) return raison;
    return {};
}

bool ChiffrerFichier(const QString& source, const QString& jumeau, Dialogues& dialogues,
                     QRandomGenerator& hasard) {
    const auto echec = [&](const QString& texte) {
        dialogues.message(texte, kTitre, Icone::Erreur);
        return false;
    };
    const QString lire = u"Impossible de lire le fichier « "_qs + source + u" » : "_qs;
    const QString ecrire = u"Impossible d'écrire le fichier « "_qs + jumeau + u" » : "_qs;
    // Writing the twin over its own source would lose the clear text for good.
    if (MemeFichier(source, jumeau)) {
        return echec(u"Le double chiffré « "_qs + jumeau + u" » serait le fichier « "_qs + source +
                     u" » lui-même (le même fichier ou un lien vers lui) : il n'a pas été "
                     u"écrit."_qs);
    }
    QFile entree;
    if (const QString raison = OuvrirEnLecture(entree, source); !raison.isEmpty()) {
        return echec(lire + raison + u'.');
    }
    // The twin replaces the old one only once whole, with the old one's permissions.
    FichierEnCours enCours(jumeau, SortieDemandee);
    if (!enCours.erreur().isEmpty()) return echec(ecrire + enCours.erreur() + u'.');
    QFile sortie(enCours.chemin());
    errno = 0;
    // Unbuffered: every failed write is seen where it happens; the blocks are large anyway.
    if (!sortie.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return echec(ecrire + RaisonSysteme(errno) + u'.');
    }
    bool lecture = false;
    const QString raison = EcrireJumeau(
        entree, sortie, hasard,
        [&](const QString& texte) { dialogues.message(texte, kTitre, Icone::Attention); },
        &lecture);
    if (!raison.isEmpty()) return echec((lecture ? lire : ecrire) + raison + u'.');
    sortie.close();
    if (!enCours.Installer()) return echec(ecrire + enCours.erreur() + u'.');
    return true;
}

BilanChiffrement ChiffrerFichiers(const QString& dossierProgramme, const QStringList& noms,
                                  Dialogues& dialogues, QRandomGenerator& hasard) {
    BilanChiffrement bilan;
    const QString dossier = AjouterBarre(dossierProgramme);
    for (const QString& nom : noms) {
        if (OterBlancs(nom).isEmpty()) continue;
        const qsizetype p = nom.indexOf(u".RTF"_qs, 0, Qt::CaseInsensitive);
        if (p < 0) {
            // Without ".RTF" the twin's name would be the file's own: never overwrite it.
            dialogues.message(
                u"« "_qs + nom + u" » n'est pas un fichier RTF : il n'a pas été crypté."_qs, kTitre,
                Icone::Erreur);
            ++bilan.echecs;
            continue;
        }
        QString source = CheminSansCasse(dossier + nom);
        if (source.isEmpty() || QFileInfo(source).isDir()) {
            source = CheminSansCasse(dossier + SousDossierFichiersRtf() + u'/' + nom);
        }
        if (source.isEmpty() || QFileInfo(source).isDir()) {
            dialogues.message(u"Le fichier « "_qs + nom +
                                  u" » est introuvable dans le dossier du programme et dans son "
                                  u"sous-dossier « "_qs +
                                  SousDossierFichiersRtf() + u" »."_qs,
                              kTitre, Icone::Erreur);
            ++bilan.echecs;
            continue;
        }
        // An older twin spelled with other capitals is replaced, not doubled.
        const QString jumeau = CheminEcritureSansCasse(dossier + nom.left(p) + u".Ryy"_qs);
        if (ChiffrerFichier(source, jumeau, dialogues, hasard)) {
            bilan.jumeauxEcrits.append(jumeau);
        } else {
            ++bilan.echecs;
        }
    }
    return bilan;
}

}  // namespace zel
