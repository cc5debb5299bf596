// The delivered documents read as a French editor reads them: for persons drawn at random,
// both methods, every group of studies, short and full texts and the union, each document is
// laid out as the window shows it and held to every rule of the table below. A fault names
// the rule, the document and the words at fault.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>

#include "PersonnesAuHasard.h"
#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "interpretation/texte/Sections.h"

namespace zel {
namespace {

// Program directory given by the build as ZEL_BIN and handed to AssemblerDocument with each
// request.
const QString Programme = QStringLiteral(ZEL_BIN);

// A document as the reader gets it: its paragraphs, non-breaking spaces kept.
struct DocumentLu {
    QStringList paragraphes;
    QString texte;  // the paragraphs, one a line
};

// The RTF text is turned into bytes by OctetsDocument and laid out in a QTextDocument. Each text
// block becomes one paragraph, and joining them with '\n' lets the patterns below see paragraph
// breaks as newlines.
DocumentLu Lire(const QString& rtf) {
    QTextDocument document;
    LireRtf(OctetsDocument(rtf), document);
    DocumentLu d;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) d.paragraphes << b.text();
    d.texte = d.paragraphes.join(u'\n');
    return d;
}

// Up to 70 characters beginning 30 before the fault. A fault at position 10 shows the text from
// position 0, because the start is clamped at zero.
QString Extrait(const QString& texte, qsizetype position) {
    return u"« "_qs + texte.mid(std::max<qsizetype>(0, position - 30), 70) + u" »"_qs;
}

// A rule gives the words at fault, or nothing.
struct Regle {
    QString nom;
    std::function<QString(const DocumentLu&)> faute;
};

// Only the first match is reported, so a document with several faults of one rule shows one of
// them.
QString PremiereCorrespondance(const QString& texte, const QRegularExpression& motif) {
    const QRegularExpressionMatch m = motif.match(texte);
    return m.hasMatch() ? Extrait(texte, m.capturedStart()) : QString();
}

// The agreements the texts used to make with a reader whose gender they cannot know.
const QStringList& FormesGenrees() {
    static const QStringList f = {
        u"Curieux de tout"_qs,
        u"vous êtes organisé"_qs,
        u"vous êtes appelé"_qs,
        u"vous serez appelé"_qs,
        u"êtes venu"_qs,
        u"vous êtes vif"_qs,
        u"vous êtes prêt"_qs,
        u"vous êtes discret"_qs,
        u"vous êtes ouvert"_qs,
        u"vous êtes curieux"_qs,
        u"vous êtes généreux"_qs,
        u"vous êtes travailleur"_qs,
        u"vous êtes protecteur"_qs,
        u"vous êtes observateur"_qs,
        u"vous êtes dévoué"_qs,
        u"vous êtes compréhensif"_qs,
        u"vous êtes créatif"_qs,
        u"vous êtes intuitif"_qs,
        u"vous êtes sociable, communicatif"_qs,
        u"vous êtes énergique et efficace"_qs,
        u"Vous êtes fait"_qs,
        u"rend heureux"_qs,
        u"rend attachant"_qs,
        u"tel que vous êtes"_qs,
        u"restez posé"_qs,
        u"montrez ouvert"_qs,
        u"perçoit vif"_qs,
        u"perçoit réservé"_qs,
        u"être reconnu"_qs,
        u"utile et aimé"_qs,
        u"et être aimé"_qs,
        u"partenaire recherché"_qs,
        u"choisir seul"_qs,
        u"porter seul"_qs,
        u"volontiers seul"_qs,
        u"trop vaste seul"_qs,
        u"Né(e) un"_qs,
        u"restez ouvert"_qs,
        u"restez prudent"_qs,
        u"soyez doux"_qs,
        u"peu concerné"_qs,
        u"décidé et franc"_qs,
        u"conciliant et attentif"_qs,
        u"organisé et fiable"_qs,
        u"vif et amateur"_qs,
        u"protecteur et serviable"_qs,
        u"discret et réfléchi"_qs,
        u"ouvert et tolérant"_qs,
        u"intuitif et sensible"_qs,
        u"pour être compris"_qs,
        u"Ouvert, généreux"_qs,
        u"reconnu pour"_qs,
        u"en pionnier"_qs,
    };
    return f;
}

const QList<Regle>& Regles() {
    static const QList<Regle> r = {
        {u"espace ordinaire devant ; : ! ? » ou après «"_qs,
         [](const DocumentLu& d) {
             // Only an ordinary space (U+0020) matches. A non-breaking space before ";" or after
             // "«" passes.
             static const QRegularExpression m(u" [;:!?»]|« "_qs);
             return PremiereCorrespondance(d.texte, m);
         }},
        {u"paragraphe vide"_qs,
         [](const DocumentLu& d) {
             // The last paragraph is the one the closing part of every document opens.
             for (qsizetype i = 0; i + 1 < d.paragraphes.size(); ++i) {
                 if (d.paragraphes[i].trimmed().isEmpty()) {
                     return u"paragraphe "_qs + QString::number(i + 1) + u" après « "_qs +
                            (i > 0 ? d.paragraphes[i - 1].right(50) : QString()) + u" »"_qs;
                 }
             }
             return QString();
         }},
        {u"accord au masculin adressé au lecteur"_qs,
         [](const DocumentLu& d) {
             for (const QString& f : FormesGenrees()) {
                 if (const qsizetype p = d.texte.indexOf(f); p >= 0) return Extrait(d.texte, p);
             }
             return QString();
         }},
        {u"phrase de huit mots ou plus écrite deux fois"_qs,
         [](const DocumentLu& d) {
             // The lookbehind splits after the closing mark, so each sentence keeps its own ".",
             // "!", "?" or "…".
             static const QRegularExpression fin(u"(?<=[.!?…])\\s+"_qs);
             QSet<QString> vues;
             for (const QString& paragraphe : d.paragraphes) {
                 for (QString phrase : paragraphe.split(fin, Qt::SkipEmptyParts)) {
                     // Runs of spaces are made single, so two copies that differ only in spacing
                     // still count as one sentence written twice.
                     phrase = phrase.simplified();
                     // Words, not the marks that stand apart after their space (« : »).
                     static const QRegularExpression mot(u"[\\p{L}\\p{N}’'-]+"_qs);
                     int mots = 0;
                     // Only runs of letters, digits, apostrophes and hyphens count as words. The
                     // ":" of "« : »" adds nothing to the count.
                     for (auto it = mot.globalMatch(phrase); it.hasNext(); it.next()) ++mots;
                     if (mots < 8) continue;
                     // The set covers the whole document, so a repeat across two paragraphs is
                     // also reported; only the first repeat is given.
                     if (vues.contains(phrase)) return u"« "_qs + phrase + u" »"_qs;
                     vues.insert(phrase);
                 }
             }
             return QString();
         }},
        {u"valeur vide"_qs,
         [](const DocumentLu& d) {
             // Three shapes of a value left blank: a colon followed only by spaces and a period
             // ("nombre : ."), empty parentheses ("( )"), and a comma followed by a comma or
             // period. Spaces here include U+00A0.
             static const QRegularExpression m(
                 u":[\\s\u00A0]*\\.|\\([\\s\u00A0]*\\)|,[\\s\u00A0]*[,.]"_qs);
             return PremiereCorrespondance(d.texte, m);
         }},
        {u"mois et année en chiffres dans une phrase"_qs,
         [](const DocumentLu& d) {
             // Matches "(3/2026)" and a standalone "3/2026". A one- or two-digit number followed
             // by a four-digit one is taken for a month and year.
             static const QRegularExpression m(u"\\(\\d{1,2}/\\d{4}\\)|\\b\\d{1,2}/\\d{4}\\b"_qs);
             return PremiereCorrespondance(d.texte, m);
         }},
    };
    return r;
}

// Collects faults over every document read. The section index is shared by all the documents that
// go through the same Relecture.
struct Relecture {
    IndexSections index;
    QStringList fautes;
    int documents = 0;

    void relire(const ListesRequetes& l, const QString& titre, const QString& quoi) {
        ++documents;
        const DocumentLu d = Lire(AssemblerDocument(index, Programme, l, titre).texte);
        for (const Regle& r : Regles()) {
            const QString f = r.faute(d);
            // Each fault reads as rule — document : words, so the report shows which person, group
            // and length broke which rule.
            if (!f.isEmpty()) fautes << r.nom + u" — "_qs + quoi + u" : "_qs + f;
        }
    }
};

TEST(RelectureDocuments, ChaqueDocumentRespecteChaqueRegle) {
    // The fixed seed draws the same 60 pairs of persons on each run, and the fixed date keeps the
    // titles the same, so a fault can be reproduced.
    QRandomGenerator hasard(20261214);
    Relecture r;
    const QDate aujourdhui(2026, 12, 14);
    constexpr int Personnes = 60;
    for (int n = 0; n < Personnes; ++n) {
        const Person p = PersonneAuHasard(hasard);
        const Person autre = PersonneAuHasard(hasard);
        const QString qui = NomPersonne(0, p) + u" ("_qs + QString::number(n) + u')';
        const std::array<std::pair<QString, std::array<bool, NombreListes>>, 3> groupes = {{
            {u"natal"_qs, {true, true, false, false, false, false}},
            {u"prévisions"_qs, {false, false, true, true, true, false}},
            {u"entente"_qs, {false, false, false, false, false, true}},
        }};
        // Three groups in full and short form give six documents per person. The three
        // second-method combinations below bring the total to nine.
        for (bool courte : {false, true}) {
            for (const auto& [nom, etudes] : groupes) {
                const ListesRequetes l = ConstruireListes(etudes, {p, autre}, courte);
                r.relire(l, RequeteTitre(l.etatTitre, p, autre, aujourdhui),
                         qui + u", "_qs + nom + (courte ? u", court"_qs : QString()));
            }
        }
        // One entry per person, drawn with or without all first names, is used for the three
        // second-method combinations.
        const EntreeMethode2 entree = EntreeSecondeMethode(p, hasard.bounded(2) == 1);
        for (const auto& [natal, prevision] :
             {std::pair{true, false}, {false, true}, {true, true}}) {
            std::array<bool, NombreListes> etudes{};
            etudes[TextesPersonnalite] = natal;
            etudes[TextesAnnee] = prevision;
            // Each combination gets its own copy of p, so whatever the call does to its argument
            // cannot carry over to the next one.
            Person copie = p;
            const ListesRequetes l = ConstruireListesSecondeMethode(etudes, copie, entree);
            r.relire(l, RequeteTitre(l.etatTitre, copie, Person{}, aujourdhui),
                     qui + u", seconde méthode"_qs);
        }
    }
    // 60 persons × 9 documents. This is a check that no combination was skipped.
    EXPECT_EQ(r.documents, Personnes * 9);
    // Only the first 25 faults are printed, next to the full count.
    EXPECT_TRUE(r.fautes.isEmpty()) << r.fautes.size() << " fautes, dont :\n"
                                    << r.fautes.mid(0, 25).join(u'\n').toStdString();
}

}  // namespace
}  // namespace zel
