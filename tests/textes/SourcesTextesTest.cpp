// The authors' sources of the texts turned into RTF text files: the markup, the layout the
// program reads back, and every fault that must stop the build.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "SourcesTextes.h"
#include "Typographie.h"
#include "interpretation/texte/Sections.h"

namespace zel::textes {
namespace {

// Reads a source as if it were "essai.txt", so faults read "essai.txt:line : …". Faults from
// reading and from building land in the same list.
QStringList Lignes(const QString& source, QStringList& erreurs) {
    return LignesFichierTextes(LireSource(source, u"essai.txt"_qs, erreurs), erreurs);
}

TEST(SourcesTextes, BalisesEtLignesDuFichier) {
    QStringList erreurs;
    const QStringList l = Lignes(
        u"%% une remarque pour l'auteur seulement\n"
        "== NB EXP 05 ==\n"
        "@titre Le |03 de |T1\n"
        "\n"
        "Un **élan** *vif*,\n"
        "  un __sens__ du jeu {libre}\u00A0: 100\\% \\*vrai\\* \\| a\\_b \\\\.\n"
        "\n"
        "\n"
        "== nb int 07 ==\n"
        "@centre «\u00A0Œuvre\u00A0» — fin…\n"_qs,
        erreurs);
    ASSERT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    // 3 head lines, "_DEBUT", a key and two paragraphs, then a key and one paragraph, then "_FIN"
    // and "}". The remark and the blank lines add no line, and the two text lines of one paragraph
    // are joined.
    ASSERT_EQ(l.size(), 3 + 1 + 3 + 2 + 2);
    EXPECT_TRUE(l[0].startsWith(u"{\\rtf1\\ansi\\ansicpg1252"_qs));
    EXPECT_EQ(l[3], u"_DEBUT"_qs);
    // A key becomes "_" + key + "\par" with its case kept, as the "nb int 07" line below shows.
    EXPECT_EQ(l[4], u"_NB EXP 05\\par"_qs);
    EXPECT_EQ(l[5],
              u"\\pard\\plain\\f1\\fs32\\qc\\b\\cf2\\sb240\\sa160\\keepn Le |03 de |T1\\par"_qs);
    EXPECT_EQ(l[6],
              u"\\pard\\plain\\f1\\fs22\\qj\\sa100 Un \\b élan\\b0  \\i vif\\i0 , un \\ul "
              u"sens\\ulnone  du jeu \\{libre\\}\u00A0: 100% *vrai* | a\\'5fb \\\\.\\par"_qs);
    EXPECT_EQ(l[7], u"_nb int 07\\par"_qs);
    EXPECT_EQ(l[8], u"\\pard\\plain\\f1\\fs22\\qc\\sa100 «\u00A0Œuvre\u00A0» — fin…\\par"_qs);
    EXPECT_EQ(l[9], u"_FIN"_qs);
    EXPECT_EQ(l[10], u"}"_qs);
    const QByteArray octets = OctetsFichierTextes(l);
    // Lines end with CRLF, including the closing brace.
    EXPECT_TRUE(octets.endsWith("}\r\n"));
    EXPECT_TRUE(
        octets.contains("\x8C"
                        "uvre"));  // Œ in Windows-1252
}

// What the program reads from a built file: the section alone, its placeholders filled, the
// escaped underscore kept inside it, and the head in front of the opening text.
TEST(SourcesTextes, LeProgrammeRelitChaqueSection) {
    QStringList erreurs;
    const QStringList l = Lignes(
        u"== INTRO ==\nBonjour.\n== NB EXP 05 ==\nNombre |03 a\\_b.\n\n"
        "Suite.\n== NB EXP 06 ==\nAutre.\n"_qs,
        erreurs);
    ASSERT_TRUE(erreurs.isEmpty());
    QTemporaryDir dossier;
    QFile f(dossier.filePath(u"Numero.Rtf"_qs));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(OctetsFichierTextes(l));
    f.close();
    IndexSections index;
    // The request names the key, a value code and its value. The result is the NB EXP 05 section
    // alone, with |03 replaced by 5, its two paragraphs separated by '\n', and a closing \par.
    // Nothing comes from INTRO or NB EXP 06.
    EXPECT_EQ(ExtraireSection(index, dossier.path(), u"Numero.Rtf"_qs, u"NB EXP 05|03|5<CR>"_qs),
              u"\\pard\\plain\\f1\\fs22\\qj\\sa100 Nombre 5 a\\'5fb.\\par\n"
              u"\\pard\\plain\\f1\\fs22\\qj\\sa100 Suite.\\par\\par"_qs);
    // With avecEntete the RTF head comes first, followed by CRLF, then the section text.
    const QString ouverture =
        ExtraireSection(index, dossier.path(), u"Numero.Rtf"_qs, u"INTRO"_qs, {.avecEntete = true});
    EXPECT_TRUE(ouverture.startsWith(l[0] + u"\r\n"_qs));
    EXPECT_TRUE(ouverture.endsWith(u"Bonjour.\\par"_qs));
}

// The presentation is one whole RTF document: the head, its paragraphs, the closing brace; a
// key line has no place in it.
TEST(SourcesTextes, DocumentEntier) {
    QStringList erreurs;
    const QStringList l = LignesDocument(
        LireDocument(u"@titre Bienvenue\n\nUn __cours__ en 17 leçons.\n"_qs, u"i.txt"_qs, erreurs));
    ASSERT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    // 3 head lines, 2 paragraphs (title and text) and the closing brace, with no _DEBUT/_FIN
    // markers.
    ASSERT_EQ(l.size(), 3 + 2 + 1);
    EXPECT_TRUE(l[0].startsWith(u"{\\rtf1"_qs));
    EXPECT_EQ(l[4],
              u"\\pard\\plain\\f1\\fs22\\qj\\sa100 Un \\ul cours\\ulnone  en 17 leçons.\\par"_qs);
    EXPECT_EQ(l.last(), u"}"_qs);
    EXPECT_FALSE(l.join(u'\n').contains(u"_DEBUT"_qs));

    // The key on the second line is refused, since a whole document has no sections.
    LireDocument(u"Début.\n== INTRO ==\n"_qs, u"i.txt"_qs, erreurs);
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_TRUE(erreurs[0].startsWith(u"i.txt:2 : un document entier n'a pas de clé"_qs));
}

// The definitions of the underlined words: a word is looked up as the first key line that
// starts with it, so each word must find its own definition even when a longer key begins with
// it or when the keys were written in any order, with any capitals.
TEST(SourcesTextes, DefinitionsRetrouveesParLeProgramme) {
    QStringList erreurs;
    // Sections are given out of order on purpose: "nombres maîtres" comes before "Nombre", and
    // "nombre maître" begins with "nombre".
    const QList<SectionSource> sections = LireDefinitions(
        u"== nombres maîtres ==\nLes deux.\n"
        "== Nombre ==\nUn chiffre.\n\nOu plus.\n"
        "== nombre maître ==\n11, 22\u00A0: non réduits.\n"
        "== Année personnelle ==\nL’année vécue.\n"_qs,
        u"m.txt"_qs, erreurs);
    const QStringList lignes = LignesDefinitions(sections, erreurs);
    ASSERT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    QTemporaryDir dossier;
    QFile f(dossier.filePath(u"MotsSoulignes.Txt"_qs));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(OctetsFichierTextes(lignes));
    f.close();
    IndexSections index;
    const struct {
        QString mot, definition;
    } cas[] = {
        {u"nombre"_qs, u"Un chiffre.\nOu plus."_qs},
        {u"NOMBRE MAÎTRE"_qs, u"11, 22\u00A0: non réduits."_qs},
        {u"nombres maîtres"_qs, u"Les deux."_qs},
        {u"année personnelle"_qs, u"L’année vécue."_qs},
    };
    // Lookup ignores case ("NOMBRE MAÎTRE"). Each word must get its own text even though "nombre"
    // is the start of two longer keys. A two-paragraph definition comes back as its paragraphs
    // joined by a newline once CRLF is replaced.
    for (const auto& c : cas) {
        EXPECT_EQ(ExtraireSection(index, dossier.path(), u"MotsSoulignes.Txt"_qs, c.mot)
                      .replace(u"\r\n"_qs, u"\n"_qs),
                  c.definition)
            << c.mot.toStdString();
    }
}

TEST(SourcesTextes, DefinitionsRefusees) {
    const struct {
        QString source;
        QString attendu;
    } cas[] = {
        {u"== Cycle ==\nUn.\n== cycle ==\nDeux.\n"_qs,
         u"m.txt:3 : le mot « cycle » a déjà sa définition (en m.txt:1)"_qs},
        {u"== Cycle ==\nla clé_du temps\n"_qs,
         u"m.txt:2 : une définition ne peut contenir « _ »"_qs},
        {u"== Cycle ==\nun \\ de trop\n"_qs, u"une définition ne peut contenir « \\ »"_qs},
        {u"== Cycle ==\n== Défi ==\nx\n"_qs,
         u"m.txt:1 : le mot « Cycle » n'a pas de définition"_qs},
        {u"== Cycle|2 ==\nx\n"_qs, u"qui changerait la lecture du fichier"_qs},
        {u"== ☼ ==\nx\n"_qs, u"qui ne s'écrit pas en Windows-1252"_qs},
    };
    for (const auto& c : cas) {
        QStringList erreurs;
        LignesDefinitions(LireDefinitions(c.source, u"m.txt"_qs, erreurs), erreurs);
        // Only the presence of the expected message is checked; other faults may come with it.
        EXPECT_TRUE(erreurs.join(u'\n').contains(c.attendu))
            << erreurs.join(u'\n').toStdString() << "\nattendu : " << c.attendu.toStdString();
    }
}

// Each fault of a source is refused with its place, in French.
TEST(SourcesTextes, DefautsRefuses) {
    const struct {
        QString source;
        QString attendu;
    } cas[] = {
        {u"== A ==\nun\n== A ==\ndeux\n"_qs, u"essai.txt:3 : la clé « A » est en double"_qs},
        {u"== NB INTIM INTRO ==\nx\n== NB INTIM INTERNE ==\ny\n"_qs,
         u"seuls leurs 11 premiers caractères comptent (« NB INTIM IN »)"_qs},
        {u"== A ==\nun espace\u202Ffin\n"_qs,
         u"essai.txt:2 : le caractère « \u202F » (U+202F) ne s'écrit pas en Windows-1252"_qs},
        {u"== A ==\n\n@gros texte\n"_qs,
         u"essai.txt:3 : balise de paragraphe « @gros » inconnue"_qs},
        {u"== A ==\n@titre\n"_qs, u"la balise « @titre » n'est suivie d'aucun texte"_qs},
        {u"== A ==\nun \\n\n"_qs, u"échappement « \\n » inconnu"_qs},
        {u"== A ==\nvaleur |99\n"_qs, u"« |99 » n'est pas un code de valeur connu"_qs},
        {u"== A ==\nvaleur | seule\n"_qs, u"« | s » n'est pas un code de valeur connu"_qs},
        {u"== A ==\nun **gras\n\nsuite\n"_qs,
         u"essai.txt:2 : balise non fermée à la fin du paragraphe : ** (gras)"_qs},
        {u"== A ==\nmot_clé\n"_qs, u"« _ » seul n'est pas une balise"_qs},
        {u"avant\n== A ==\nx\n"_qs, u"essai.txt:1 : texte avant la première clé"_qs},
        {u"== A|01 ==\nx\n"_qs, u"contient « | », qui changerait la lecture du fichier"_qs},
        {u"== FINALE ==\nx\n"_qs, u"se confond avec les marques _DEBUT et _FIN"_qs},
        {u"== CLÉ ==\nx\n"_qs, u"une clé ne s'écrit qu'en ASCII"_qs},
        {u"== A\nx\n"_qs, u"essai.txt:1 : une ligne de clé s'écrit « == CLÉ == »"_qs},
    };
    for (const auto& c : cas) {
        QStringList erreurs;
        Lignes(c.source, erreurs);
        // A source with no fault stops the test here, before its message is looked for.
        ASSERT_FALSE(erreurs.isEmpty()) << c.source.toStdString();
        EXPECT_TRUE(erreurs.join(u'\n').contains(c.attendu))
            << erreurs.join(u'\n').toStdString() << "\nattendu : " << c.attendu.toStdString();
    }
}

// French typography is part of the texts: each rule refused with the line that breaks it,
// the line as written accepted once it keeps the rule.
TEST(SourcesTextes, TypographieFrancaise) {
    const struct {
        QString ligne;
        QString attendu;  // empty: accepted
    } cas[] = {
        {u"Votre nombre : le |03."_qs, u"espace ordinaire devant « : »"_qs},
        {u"Votre nombre\u00A0: le |03."_qs, {}},
        {u"Pourquoi ? Parce que ; enfin !"_qs, u"espace ordinaire devant « ? »"_qs},
        {u"Vraiment\u00A0?! Oui\u00A0; enfin\u00A0!"_qs, {}},
        {u"**Année 1\u00A0:** semez."_qs, {}},
        {u"**Année 1:** semez."_qs, u"il manque une espace insécable (U+00A0) devant « : »"_qs},
        {u"*Défi*: ceci."_qs, u"il manque une espace insécable (U+00A0) devant « : »"_qs},
        {u": ceci suit la ligne d’avant."_qs, u"la ligne commence par « : »"_qs},
        {u"De 10:30 à 11:00, voir 1/2."_qs, {}},
        {u"« Le chemin » mène loin."_qs, u"espace ordinaire après « « »"_qs},
        {u"«\u00A0Le chemin » mène loin."_qs, u"espace ordinaire devant « » »"_qs},
        {u"«Le chemin\u00A0» mène loin."_qs, u"il manque une espace insécable (U+00A0) après"_qs},
        {u"«\u00A0Le chemin\u00A0» mène loin."_qs, {}},
        {u"L'année passe."_qs, u"apostrophe droite « ' »"_qs},
        {u"L’année passe."_qs, {}},
        {u"Un \"mot\" cité."_qs, u"guillemets droits"_qs},
        {u"Jusqu’à votre anniversaire (|45), la maison |46."_qs, u"« |45 » donne le mois"_qs},
        {u"Un astérisque \\* : seul."_qs, u"espace ordinaire devant « : »"_qs},
        {u"@soustitre L’année\u00A0: |44"_qs, {}},
    };
    for (const auto& c : cas) {
        QStringList erreurs;
        Lignes(u"== A ==\nPremière ligne.\n"_qs + c.ligne + u'\n', erreurs);
        if (c.attendu.isEmpty()) {
            EXPECT_TRUE(erreurs.isEmpty())
                << c.ligne.toStdString() << " : " << erreurs.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(erreurs.size(), 1) << c.ligne.toStdString();
        EXPECT_TRUE(erreurs[0].startsWith(u"essai.txt:3 : "_qs)) << erreurs[0].toStdString();
        EXPECT_TRUE(erreurs[0].contains(c.attendu))
            << erreurs[0].toStdString() << "\nattendu : " << c.attendu.toStdString();
    }
    // The definitions are held to the same rules, as written (they have no markup).
    QStringList erreurs;
    // The same colon rule applies to a definition's text, and its fault is placed at mots.txt:2.
    LireDefinitions(u"== nombre ==\nUn total réduit : 1 à 9.\n"_qs, u"mots.txt"_qs, erreurs);
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_TRUE(erreurs[0].startsWith(u"mots.txt:2 : espace ordinaire devant « : »"_qs));
}

// A faulty source leaves the file built before untouched, and every fault of every source is
// told at once.
TEST(SourcesTextes, UnDefautNEcritRien) {
    QTemporaryDir dossier;
    const QString sources = dossier.filePath(u"src"_qs);
    QDir().mkpath(sources);
    const auto ecrire = [](const QString& chemin, const QByteArray& octets) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    };
    // Sources are built in file-name order: 10-a before 20-b, so key A comes before key B in the
    // output.
    ecrire(sources + u"/10-a.txt"_qs, "== A ==\nUn.\n");
    ecrire(sources + u"/20-b.txt"_qs, "== B ==\nDeux.\n");
    const QString sortie = dossier.filePath(u"Numero.Rtf"_qs);
    // An empty string means the build succeeded and wrote the file.
    ASSERT_EQ(ConstruireFichierTextes(sources, sortie), QString());
    QFile lu(sortie);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    const QByteArray avant = lu.readAll();
    lu.close();
    EXPECT_TRUE(avant.contains("_A\\par\r\n"));
    EXPECT_LT(avant.indexOf("_A\\par"), avant.indexOf("_B\\par"));

    // Two faults at once: key A now also in 20-b, and a file that is not UTF-8. Both must be
    // reported by one call.
    ecrire(sources + u"/20-b.txt"_qs, "== A ==\nDeux.\n");
    ecrire(sources + u"/30-c.txt"_qs, "== C ==\n\xE9t\xE9\n");  // Latin-1, not UTF-8
    const QString erreurs = ConstruireFichierTextes(sources, sortie);
    EXPECT_TRUE(
        erreurs.contains(u"20-b.txt:1 : la clé « A » est en double (déjà en 10-a.txt:1)"_qs))
        << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(u"30-c.txt : le fichier n'est pas en UTF-8"_qs));
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    // The output bytes are the same as after the good build, so no part of the faulty build was
    // written.
    EXPECT_EQ(lu.readAll(), avant);
}

}  // namespace
}  // namespace zel::textes
