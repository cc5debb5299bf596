#include "interpretation/texte/ChiffrementFichiers.h"

#include <QFileInfo>

#include "interpretation/texte/Chiffre.h"
#include "interpretation/texte/FichiersTexte.h"
#include "interpretation/texte/Sections.h"
#include "services/Chemins.h"
#include "services/Encodage1252.h"
#include "services/FichierEntier.h"
#include "services/Texte.h"

namespace zel {
namespace {

const QString kTitre = u"Crypter"_qs;

}  // namespace

QStringList LignesJumeau(const QStringList& lignes,
                         const std::function<void(const QString&)>& signaler) {
    QStringList sortie;
    sortie.reserve(lignes.size() + lignes.size() / 4);
    bool region = false;  // from the "_DEBUT" line to the "_FIN" line
    const auto ecrire = [&](const QString& l) {
        sortie.append(region ? Chiffrer(ModeChiffrer, l) : l);
    };
    for (QString ligne : lignes) {
        qsizetype s = ligne.indexOf(u'_');
        if (s >= 0 && s + 1 < ligne.size() && ligne[s + 1] == u'_') s = -1;
        if (s < 0) {
            ecrire(ligne);
            continue;
        }
        if (s > 0) {
            // The text before a key closes the previous section. Reading a clear file keeps
            // it without its trailing blanks, and not at all when nothing else is left: the
            // twin stores exactly that, so both read the same.
            const QString avant = ligne.left(s);
            if (!region) {
                sortie.append(avant);
            } else if (const QString garde = SansBlancsAFin(avant); !garde.isEmpty()) {
                ecrire(garde);
            }
            ligne = ligne.mid(s);
        }
        const QString c = OterMotsControle(ligne);
        if (!ligne.startsWith(c)) {
            if (signaler) signaler(ligne + u'\n' + c);
            continue;
        }
        sortie.append(c);
        region = !c.contains(u"_FIN"_qs) && (region || c.contains(u"_DEBUT"_qs));
        if (ligne.size() > c.size()) ecrire(ligne.mid(c.size()));
    }
    return sortie;
}

bool ChiffrerFichier(const QString& source, const QString& jumeau, Dialogues& dialogues) {
    QStringList lignes;
    QString erreur;
    if (!LireLignes1252(source, lignes, &erreur)) {
        dialogues.message(u"Impossible de lire le fichier « "_qs + source + u" » : "_qs + erreur,
                          kTitre, Icone::Erreur);
        return false;
    }
    const QStringList sortie = LignesJumeau(
        lignes, [&](const QString& texte) { dialogues.message(texte, kTitre, Icone::Attention); });
    QByteArray octets;
    for (const QString& l : sortie) {
        octets += VersWindows1252(l);
        octets += "\r\n";
    }
    const QString raison = EcrireFichierEntier(jumeau, octets);
    if (!raison.isEmpty()) {
        dialogues.message(u"Impossible d'écrire le fichier « "_qs + jumeau + u" » : "_qs + raison,
                          kTitre, Icone::Erreur);
        return false;
    }
    return true;
}

BilanChiffrement ChiffrerFichiers(const QString& dossierProgramme, const QStringList& noms,
                                  Dialogues& dialogues) {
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
        QString source = TrouverSansCasse(dossier + nom);
        if (source.isEmpty() || QFileInfo(source).isDir()) {
            source = TrouverSansCasse(dossier + SousDossierFichiersRtf() + u'/' + nom);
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
        if (ChiffrerFichier(source, jumeau, dialogues)) {
            bilan.jumeauxEcrits.append(jumeau);
        } else {
            ++bilan.echecs;
        }
    }
    return bilan;
}

}  // namespace zel
