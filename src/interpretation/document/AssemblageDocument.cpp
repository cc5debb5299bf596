/*
 * Builds the interpretation document as one string and then writes it out as a file. The opening
 * text with its header and the title section come first, then each non-blank request in list
 * order, then the closing section with the RTF trailer. A set of section identities from
 * SectionDemandee makes a repeated section give its reprise instead of its full text. The optional
 * callbacks in SuiviDocument report progress and can stop the loop, and the closing section is
 * still written after a stop. OctetsDocument then turns the text into file bytes for
 * EcrireDocumentTemporaire.
 */
#include "interpretation/document/AssemblageDocument.h"

#include <QDir>
#include <QSet>

#include "interpretation/document/MarquesParagraphe.h"
#include "interpretation/document/Reprises.h"
#include "services/Encodage1252.h"
#include "services/FichierEntier.h"

namespace zel {

namespace {

// The CR LF is added even when the piece is empty, so the opening and title lines always take a
// line of their own.
void Ligne(QString& document, const QString& piece) {
    document += piece;
    document += u"\r\n"_qs;
}

}  // namespace

// Each flag adds its own sentence, so both flags true gives both sentences, in first-then-second
// order.
QString MessageInterpretationSociete(bool premiere, bool seconde) {
    QString m =
        u"L'Interprétation n'existe que pour la saisie simplifiée. Elle n'existe pas pour les "
        u"sociétés ou les personnes morales. Utiliser le menu Fichier pour introduire les données "
        u"d'une personne physique. Dans le menu 'Fichier'"_qs;
    if (premiere) m += u" Modifiez 'Nouveau 1er ou 'Ouvrir 1er'."_qs;
    if (seconde) m += u" Modifiez 'Nouveau 2me' ou 'Ouvrir 2me')."_qs;
    return m;
}

// Any value other than SecondeMethode gets the first caption.
QString TitreInterpretation(int methode) {
    return methode == SecondeMethode ? u"Interprétation numérologique Odile Corlande"_qs
                                     : u"Interprétation numérologique Luc-Henri Vantreau"_qs;
}

// The blank test matches the one in AssemblerDocument, so this list and the extracted sections
// line up one for one; `liste` is the list's index.
QList<RequeteNumerotee> RequetesExtraites(const ListesRequetes& listes) {
    QList<RequeteNumerotee> r;
    for (int i = 0; i < NombreListes; ++i) {
        for (const Requete& q : listes.listes[static_cast<size_t>(i)]) {
            if (!q.cle.trimmed().isEmpty()) r.append({i, q});
        }
    }
    return r;
}

DocumentAssemble AssemblerDocument(IndexSections& index, const QString& dossier,
                                   const ListesRequetes& listes, const QString& requeteTitre,
                                   const SuiviDocument& suivi, bool verificationTextes) {
    DocumentAssemble d;
    const IndexSections::Lot lot(index);
    const OptionsSection corps{.verificationTextes = verificationTextes};
    Ligne(d.texte, ExtraireSection(index, dossier, listes.fichierTextes, u"INTRO"_qs,
                                   {.avecEntete = true, .verificationTextes = verificationTextes}));
    Ligne(d.texte, ExtraireSection(index, dossier, listes.fichierTextes, requeteTitre, corps));

    QSet<QString> ecrites;
    // Example: with total 10 the bar reads 0.15 at the first request and 0.87 at the tenth, and
    // the final 1.0 comes after the closing section. The count includes blank requests, so the bar
    // moves over them too.
    const int total = listes.nombreRequetes;
    int n = 0;
    for (const QList<Requete>& liste : listes.listes) {
        for (const Requete& q : liste) {
            // The stop request is checked before each request, blank ones included; the break only
            // leaves this list, and the check after the inner loop leaves the outer one.
            if (suivi.abandon && suivi.abandon()) {
                d.abandonne = true;
                break;
            }
            ++n;
            if (suivi.legende) suivi.legende(u"Interprétation"_qs);
            if (suivi.barre) suivi.barre(total > 0 ? (n - 1.0) / total * 0.8 + 0.15 : 0.0);
            if (q.cle.trimmed().isEmpty()) continue;
            // The texts close their own paragraphs: a requested mark is only written where
            // it closes one, never as an empty line.
            const RequeteSansMarques r = OterMarques(q.cle);
            // A section already written is not written again: its reprise, when the texts
            // have one, says the idea again in its own words.
            QString texte;
            // An empty identity (blank key or the separator) is never treated as a repeat, so
            // "SEP" is written every time it is asked for.
            const QString demandee = SectionDemandee(q.fichier, r.cle);
            if (demandee.isEmpty() || !ecrites.contains(demandee)) {
                ecrites.insert(demandee);
                texte = ExtraireSection(index, dossier, q.fichier, r.cle, corps);
            } else if (const QString reprise = RequeteReprise(r.cle); !reprise.isEmpty()) {
                const ResultatSection lu =
                    ExtraireSectionDetaillee(index, dossier, q.fichier, reprise);
                if (lu.sectionTrouvee) texte = lu.texte;
            }
            const QString section =
                SectionAvecMarques(d.texte, texte, r.marqueAvant, r.marqueApres);
            if (!section.isEmpty()) Ligne(d.texte, section);
            ++d.requetesEcrites;
        }
        if (d.abandonne) break;
    }
    // Stopped or not, the document is closed so that it reads as a whole.
    Ligne(d.texte, FinSansParagrapheVide(ExtraireSection(
                       index, dossier, listes.fichierTextes, u"END"_qs,
                       {.avecFin = true, .verificationTextes = verificationTextes})));
    if (suivi.barre) suivi.barre(1.0);
    return d;
}

// The first pass avoids building an escaped copy when every character already fits the code page.
QByteArray OctetsDocument(const QString& texte) {
    bool simple = true;
    for (const QChar c : texte) {
        if (!RepresentableEnWindows1252(c)) {
            simple = false;
            break;
        }
    }
    if (simple) return VersWindows1252(texte);
    QString echappe;
    echappe.reserve(texte.size() + 64);
    for (const QChar c : texte) {
        if (RepresentableEnWindows1252(c)) {
            echappe += c;
        } else {
            echappe += u"\\u"_qs + QString::number(static_cast<qint16>(c.unicode())) + u'?';
        }
    }
    return VersWindows1252(echappe);
}

QString EcrireDocumentTemporaire(const QString& dossierLocal, const QByteArray& octets) {
    return EcrireFichierEntier(QDir(dossierLocal).filePath(NomDocumentTemporaire.toString()),
                               octets);
}

}  // namespace zel
