// The keyed text files' reader (ExtraireSection): any file and any request
// must be read without a crash, a hang or unbounded memory, and both ways of reading (the
// kept index and the direct reading) must give the same answer.
//
// An input is one byte of options, the request up to the first line feed (Windows-1252), then
// the bytes of the file. The options choose the head, the trailer and the text-check mode,
// and the file: a clear ".Rtf", a plain ".txt", the bytes stored as an enciphered twin ".Ryy"
// (asked for by its clear name, as the program does), or the twin the program would write
// from them.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include "Commun.h"
#include "Verifications.h"
#include "interpretation/texte/ChiffrementFichiers.h"
#include "interpretation/texte/Sections.h"
#include "services/Encodage1252.h"

namespace zel::fuzz {
namespace {

enum Sorte { Clair = 0, Texte = 1, JumeauBrut = 2, JumeauEcrit = 3 };

// What differs between two answers to the same request, empty when none.
QString Ecart(const ResultatSection& a, const ResultatSection& b) {
    if (a.texte != b.texte) return u"texte"_qs;
    if (a.fichierLu != b.fichierLu) return u"fichier lu"_qs;
    if (a.chiffre != b.chiffre) return u"chiffré"_qs;
    if (a.cleVide != b.cleVide) return u"clé vide"_qs;
    if (a.sectionTrouvee != b.sectionTrouvee) return u"section trouvée"_qs;
    return {};
}

}  // namespace

QString VerifierSections(QByteArrayView entree) {
    if (entree.isEmpty()) return {};
    const auto options = static_cast<uint8_t>(entree[0]);
    const QByteArrayView reste = entree.sliced(1);
    qsizetype fin = reste.indexOf('\n');
    if (fin < 0) fin = reste.size();
    const QString requete = DepuisWindows1252(reste.first(fin));
    const QByteArray contenu =
        fin < reste.size() ? reste.sliced(fin + 1).toByteArray() : QByteArray();

    const QString& dossier = DossierTemporaire();
    for (const char* nom : {"/Essai.Rtf", "/Essai.Ryy", "/Essai.txt"})
        QFile::remove(dossier + QString::fromLatin1(nom));
    const auto sorte = static_cast<Sorte>((options >> 3) & 3);
    QString demande = u"Essai.Rtf"_qs;
    switch (sorte) {
        case Clair:
            EcrireFichier(dossier + u"/Essai.Rtf"_qs, contenu);
            break;
        case Texte:
            EcrireFichier(dossier + u"/Essai.txt"_qs, contenu);
            demande = u"Essai.txt"_qs;
            break;
        case JumeauBrut:
            EcrireFichier(dossier + u"/Essai.Ryy"_qs, contenu);
            break;
        case JumeauEcrit: {
            QBuffer source;
            source.setData(contenu);
            source.open(QIODevice::ReadOnly);
            QFile sortie(dossier + u"/Essai.Ryy"_qs);
            if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return u"le jumeau ne peut pas être créé"_qs;
            QRandomGenerator hasard(static_cast<quint32>(entree.size()));
            const QString echec = EcrireJumeau(source, sortie, hasard, [](const QString&) {});
            // Neither a buffer nor the temporary folder fails.
            if (!echec.isEmpty()) return u"le jumeau n'a pas été écrit : "_qs + echec;
            break;
        }
    }
    // Names are matched without regard to case.
    if (options & 0x20) demande = demande.toUpper();

    OptionsSection o{.avecEntete = (options & 1) != 0,
                     .avecFin = (options & 2) != 0,
                     .verificationTextes = (options & 4) != 0};
    IndexSections index;
    o.lecture = LectureSections::Indexee;
    const ResultatSection indexee = ExtraireSectionDetaillee(index, dossier, demande, requete, o);
    o.lecture = LectureSections::Directe;
    const ResultatSection directe = ExtraireSectionDetaillee(index, dossier, demande, requete, o);
    if (indexee.fichierLu.isEmpty() || !indexee.erreur.isEmpty())
        return u"le fichier n'a pas été lu : "_qs + indexee.erreur;
    if (const QString e = Ecart(indexee, directe); !e.isEmpty())
        return u"lecture directe et index diffèrent : "_qs + e;
    // A second request on the kept index gives the same again.
    o.lecture = LectureSections::Indexee;
    if (const QString e =
            Ecart(ExtraireSectionDetaillee(index, dossier, demande, requete, o), indexee);
        !e.isEmpty())
        return u"l'index gardé répond autrement : "_qs + e;
    return {};
}

}  // namespace zel::fuzz
