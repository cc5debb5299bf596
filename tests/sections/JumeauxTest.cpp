// A twin ".Ryy" must give, for every request, what its clear file gives; and twins written by
// earlier versions of the program must still read as they did.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "interpretation/texte/ChiffrementFichiers.h"
#include "interpretation/texte/Sections.h"
#include "services/Encodage1252.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

const QString kFixtures = QStringLiteral(ZEL_FIXTURES "/sections/");

std::string Montrer(const QString& t) {
    return t.toStdString();
}

void Ecrire(const QString& chemin, const QStringList& lignes) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& l : lignes) f.write(VersWindows1252(l) + "\r\n");
}

// The twin of `lignes`, written next to its clear file in `dossier`; the messages of the
// key lines reported as misplaced go to `messages`.
struct Paire {
    QString clair, jumeau;
};
Paire Chiffrer(const QString& dossier, const QString& nom, const QStringList& lignes,
               quint32 graine, QStringList* messages = nullptr) {
    Paire p{dossier + u'/' + nom + u".Rtf"_qs, dossier + u'/' + nom + u".Ryy"_qs};
    Ecrire(p.clair, lignes);
    DialoguesScriptes dialogues;
    QRandomGenerator hasard(graine);
    EXPECT_TRUE(ChiffrerFichier(p.clair, p.jumeau, dialogues, hasard));
    if (messages) *messages = dialogues.messages();
    return p;
}

// Every way of asking: with or without the head, with the trailer, in the text-check mode,
// from the kept index or straight from the file.
std::vector<OptionsSection> ToutesLesOptions() {
    std::vector<OptionsSection> r;
    for (int o = 0; o < 16; ++o) {
        r.push_back(
            {.avecEntete = (o & 1) != 0,
             .avecFin = (o & 2) != 0,
             .verificationTextes = (o & 4) != 0,
             .lecture = (o & 8) != 0 ? LectureSections::Directe : LectureSections::Indexee});
    }
    return r;
}

// RTF ignores CR LF: the head of a twin may break a line where its clear file did not.
QString SansCrLf(QString t) {
    return t.remove(u"\r\n"_qs);
}

// The number of requests whose answer differs between the clear file and its twin (each one
// reported).
int Differences(const Paire& p, const QStringList& cles) {
    IndexSections index;
    int n = 0;
    for (const QString& cle : cles) {
        for (const OptionsSection& o : ToutesLesOptions()) {
            const ResultatSection a = ExtraireSectionDetaillee(index, QString(), p.clair, cle, o);
            const ResultatSection b = ExtraireSectionDetaillee(index, QString(), p.jumeau, cle, o);
            EXPECT_FALSE(a.chiffre);
            EXPECT_TRUE(b.chiffre);
            if (SansCrLf(a.texte) != SansCrLf(b.texte)) {
                ++n;
                ADD_FAILURE() << "requête « " << Montrer(cle) << " » (en-tête " << o.avecEntete
                              << ", vérification " << o.verificationTextes << ", directe "
                              << (o.lecture == LectureSections::Directe) << ")\nclair :\n"
                              << Montrer(a.texte) << "\njumeau :\n"
                              << Montrer(b.texte);
            }
        }
    }
    return n;
}

const QString kTete = u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"_qs;

// Each case was read back wrong from its twin: a run of underscores split by the key
// character (the line then ends the section), a body that opens with "\par" right after a
// bare key line, what follows a key on its line (read differently in the text-check mode, or
// when its "\par" is not first), a key that only the twin could find.
TEST(Jumeaux, LignesQuiSeLisaientMal) {
    const struct {
        const char* nom;
        QStringList corps;  // between "_DEBUT" and "_FIN"
        QStringList cles;
    } cas[] = {
        {"souligne coupe au milieu",
         {u"_EXERCICE 01\\par"_qs, u"Nom : __________"_qs, u"A : ________"_qs, u"No______"_qs,
          u"Suite.\\par"_qs, u"_APRES\\par"_qs, u"Texte.\\par"_qs},
         {u"EXERCICE 01"_qs, u"APRES"_qs}},
        {"corps ouvert par \\par",
         {u"_NUE"_qs, u"\\par Nom : ____\\par"_qs, u"\\par"_qs, u"_VIDE"_qs, u""_qs, u"\\par x"_qs},
         {u"NUE"_qs, u"VIDE"_qs}},
        {"suite de la ligne de cle",
         {u"_PARD\\pard\\plain\\par"_qs, u"{\\i italique}\\par"_qs, u"_SEP\\par\\par"_qs,
          u"_TITRE\\par{\\b{}Grand\\~titre}"_qs, u"Texte.\\par"_qs, u"_SOUL\\ul_x"_qs,
          u"y\\par"_qs},
         {u"PARD"_qs, u"SEP"_qs, u"TITRE"_qs, u"SOUL"_qs}},
        {"cle precedee de texte",
         {u"_A\\par"_qs, u"Derni\u00e8re phrase. _FAUSSE CLE"_qs, u"Suite.\\par"_qs},
         {u"A"_qs, u"FAUSSE CLE"_qs}},
    };
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const auto& c : cas) {
        const QStringList lignes = QStringList{kTete, u"_DEBUT"_qs} + c.corps +
                                   QStringList{u"Au revoir. _FIN"_qs, u"}"_qs};
        for (quint32 graine : {1u, 2u, 3u}) {
            QStringList messages;
            const Paire p = Chiffrer(dossier.path(), u"Cas"_qs, lignes, graine, &messages);
            EXPECT_TRUE(messages.isEmpty()) << c.nom;
            EXPECT_EQ(Differences(p, c.cles + QStringList{u"ABSENT"_qs, u"DEBUT"_qs, u"FIN"_qs}), 0)
                << c.nom;
        }
    }
}

// A body line drawn at random from characters that have broken twins: underscores in runs at
// every position, backslashes, braces, blanks (leading and trailing too), accents, digits.
// Its first "_" is always doubled, so that it stays a body line in the clear file as well.
QString LigneAuHasard(QRandomGenerator& h) {
    static const QString alphabet =
        u"______\\\\\\{}{}      0123456789abcXYZ\u00e9\u00e8\u00e0\u00e7\u0153\u20ac\u00ab\u00bb"
        u"\u00ff\u00c9|.,;:'\"\t"_qs;
    const int n = static_cast<int>(h.bounded(0, 3) == 0 ? h.bounded(0, 3) : h.bounded(0, 50));
    QString l;
    for (int j = 0; j < n; ++j) l += alphabet[static_cast<int>(h.bounded(alphabet.size()))];
    const qsizetype u = l.indexOf(u'_');
    if (u >= 0 && (u + 1 == l.size() || l[u + 1] != u'_')) l.insert(u, u'_');
    return l;
}

// Random files, each with its twin: every section, asked for in every way, reads the same
// from both.
TEST(Jumeaux, CorpsAuHasard) {
    // What may follow a key on its line: control words, text without blanks, underscores.
    const QStringList restes = {u""_qs,           u"\\par"_qs,
                                u"\\par\\par"_qs, u"\\pard\\plain\\par"_qs,
                                u"\\b"_qs,        u"\\par{\\b{}Grand\\~titre}"_qs,
                                u"\\ul_x"_qs,     u"\\par__"_qs,
                                u"\\par\\'e9"_qs};
    QRandomGenerator h(1213);  // seeded: a failure shows again on the next run
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (int fichier = 0; fichier < 300; ++fichier) {
        QStringList lignes = {kTete};
        if (h.bounded(2) == 0) lignes += u"{\\colortbl;\\red0\\green0\\blue0;}"_qs;
        lignes += QStringList{u"_DEBUT"_qs, u"_DEBUT\\par"_qs,
                              u"\\pard _DEBUT"_qs}[static_cast<int>(h.bounded(3))];
        // Not "FIN": what follows "_FIN" stays in clear in the twin, and a section there is
        // read through the decipher all the same (no request of the program asks for one).
        QStringList cles = {u"ABSENT"_qs, u"DEBUT"_qs};
        const int sections = static_cast<int>(h.bounded(1, 6));
        for (int k = 0; k < sections; ++k) {
            const QString cle = u"CLE %1"_qs.arg(k, 2, 10, QChar(u'0'));
            QString ligne = u"_"_qs + cle + restes[static_cast<int>(h.bounded(restes.size()))];
            switch (h.bounded(4)) {
                case 0:  // control words before the key: the key is still found
                    ligne.prepend(u"\\pard "_qs);
                    break;
                case 1:  // text before the key: it ends the section before
                    ligne.prepend(LigneAuHasard(h).remove(u'_') + u' ');
                    break;
                default:
                    break;
            }
            lignes += ligne;
            cles += cle;
            const int corps = static_cast<int>(h.bounded(0, 8));
            for (int i = 0; i < corps; ++i) lignes += LigneAuHasard(h);
        }
        lignes += QStringList{u"_FIN"_qs, u"Au revoir. _FIN"_qs,
                              u"_FIN\\par"_qs}[static_cast<int>(h.bounded(3))];
        lignes += u"}"_qs;
        // Placeholders and paragraph marks are filled in the same way on both sides.
        cles += u"<CR>CLE 00|T1|Jean<CR><CR>"_qs;
        QStringList messages;
        const Paire p = Chiffrer(dossier.path(), u"Hasard"_qs, lignes, h.generate(), &messages);
        ASSERT_TRUE(messages.isEmpty()) << Montrer(messages.join(u'\n'));
        ASSERT_EQ(Differences(p, cles), 0) << Montrer(lignes.join(u'\n'));
    }
}

// A twin written before underscores, "\par" and the rest of key lines were taken care of:
// every request reads it as it was read then (the answers were recorded from that version).
TEST(Jumeaux, AncienJumeauLuCommeAvant) {
    QFile f(kFixtures + u"Ancien-lectures.json"_qs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray lectures = QJsonDocument::fromJson(f.readAll()).array();
    ASSERT_EQ(lectures.size(), 52);
    IndexSections index;
    for (const QJsonValue& v : lectures) {
        const QJsonObject o = v.toObject();
        for (const LectureSections lecture : {LectureSections::Indexee, LectureSections::Directe}) {
            const OptionsSection options{.avecEntete = o[u"entete"_qs].toBool(),
                                         .verificationTextes = o[u"verification"_qs].toBool(),
                                         .lecture = lecture};
            const ResultatSection r = ExtraireSectionDetaillee(
                index, QString(), kFixtures + u"Ancien.Ryy"_qs, o[u"cle"_qs].toString(), options);
            EXPECT_TRUE(r.chiffre);
            EXPECT_EQ(r.texte, o[u"texte"_qs].toString())
                << Montrer(o[u"cle"_qs].toString()) << " en-tête " << options.avecEntete
                << " vérification " << options.verificationTextes;
        }
    }
}

}  // namespace
}  // namespace zel
