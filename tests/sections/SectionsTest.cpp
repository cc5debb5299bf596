/*
 * Checks how sections are found and rebuilt from RTF and text files. OterMotsControle strips
 * control words, and AnalyserRequete splits a request into a key, "<CR>" tokens and placeholder
 * pairs. ExtraireSectionDetaillee and ExtraireSection take an IndexSections cache, an optional
 * base folder, a path and a request. The expected rules are listed case by case, and each case is
 * run both through the index and by direct reading. Further tests cover the choice between a clear
 * file and its twin, relative names, how the index follows file changes or keeps its own copies,
 * and files of unexpected shape.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTime>

#include "interpretation/texte/ChiffrementFichiers.h"
#include "interpretation/texte/Sections.h"
#include "services/Encodage1252.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

const QString kFixtures = QStringLiteral(ZEL_FIXTURES "/sections/");
const QString kNumero = kFixtures + u"Numero.Rtf"_qs;
const QString kMots = kFixtures + u"MotsSoulignes.Txt"_qs;
// The expected head of Numero.Rtf, which keeps the file's CR LF line ends; cases that ask for the
// head start with it.
const QString kTete =
    u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman "
    u"Times New Roman;}}\r\n{\\colortbl;\\red0\\green0\\blue0;\\red0\\green96\\blue0;}"
    u"\r\n\\pard\\plain\\f1\\fs22 \r\n"_qs;

// Turns a QString into a std::string so it can be streamed into a gtest failure message.
std::string Montrer(const QString& t) {
    return t.toStdString();
}

// Writes raw bytes, so each test controls the line ends and the Windows-1252 bytes exactly.
void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

// A control word is removed together with one blank after it ("\pard " and "\'e9 "), an escaped
// backslash goes with its blank, and braces and plain text stay.
TEST(OterMotsControle, RetireMotsEtEchappements) {
    const struct {
        QString entree, attendu;
    } cas[] = {
        {u"\\pard _NATAL\\par"_qs, u"_NATAL"_qs},
        {u"{\\b Bienvenue} ici"_qs, u"{Bienvenue} ici"_qs},
        {u"caf\\'e9 noir"_qs, u"cafnoir"_qs},
        {u"a\\\\ b"_qs, u"ab"_qs},
        {u"sans mot"_qs, u"sans mot"_qs},
        {u"_CLE\\par\\par"_qs, u"_CLE"_qs},
    };
    for (const auto& c : cas) EXPECT_EQ(OterMotsControle(c.entree), c.attendu) << Montrer(c.entree);
}

// Each "<CR>" before the key becomes one "\par" in avant and each one after it one in apres; pairs
// keep the bar on the placeholder, and "||" gives an empty value.
TEST(AnalyserRequete, JetonsEtPaires) {
    RequeteSection r = AnalyserRequete(u"<CR>EXP INTRO|03|7|04|25<CR><CR>"_qs);
    EXPECT_EQ(r.cle, u"EXP INTRO"_qs);
    EXPECT_EQ(r.avant, u"\\par"_qs);
    EXPECT_EQ(r.apres, u"\\par\\par"_qs);
    ASSERT_EQ(r.paires.size(), 2);
    EXPECT_EQ(r.paires[0], (QPair<QString, QString>(u"|03"_qs, u"7"_qs)));
    EXPECT_EQ(r.paires[1], (QPair<QString, QString>(u"|04"_qs, u"25"_qs)));

    r = AnalyserRequete(u"NATAL|AA||T1|Jean"_qs);
    ASSERT_EQ(r.paires.size(), 2);
    EXPECT_EQ(r.paires[0], (QPair<QString, QString>(u"|AA"_qs, QString())));
    EXPECT_EQ(r.paires[1], (QPair<QString, QString>(u"|T1"_qs, u"Jean"_qs)));

    // Beyond 20 pairs the bars stay in the key; a lone bar still ends the parsing.
    QString longue = u"K"_qs;
    for (int i = 0; i < 21; ++i) longue += u"|%1|v"_qs.arg(i);
    r = AnalyserRequete(longue);
    EXPECT_EQ(r.paires.size(), 20);
    EXPECT_EQ(r.cle, u"K|20|v"_qs);
    r = AnalyserRequete(u"CLE|X"_qs);
    EXPECT_EQ(r.cle, u"CLE"_qs);
    // The first pair takes the rest, "x|V1y", as its value, bars included.
    r = AnalyserRequete(u"CLE|V1|x|V1y"_qs);
    EXPECT_EQ(r.cle, u"CLE"_qs);
    ASSERT_EQ(r.paires.size(), 1);
    EXPECT_EQ(r.paires[0], (QPair<QString, QString>(u"|V1"_qs, u"x|V1y"_qs)));
}

// One expected reading: the file, the request, the three options and the exact text expected back.
struct Cas {
    const char* nom;
    QString fichier, requete;
    bool entete, fin, verification;
    QString attendu;
};

// Every rule of a section request, on the two small files.
TEST(ExtraireSection, ReglesDesSections) {
    // One index serves every case, so a section cached by one request must not leak into the next.
    IndexSections index;
    // Appended to the result only when the end option is set.
    const QString fin = FinDocumentRtf();
    // Worked rules from the expected values. An unfilled placeholder stays as it is, for example
    // "|AA |NE". "NB INTIM INXYZ" finds the section of "nb intim intro", because only its first 11
    // characters are compared, without regard to case. In the check mode a missing key is shown
    // padded to 11 characters: "ABSENT" plus 5 blanks, "VIDE" plus 7. A .Txt file is not padded
    // ("[NOMBRES]"). A missing file or a blank path gives an empty string.
    const Cas cas[] = {
        {"tete et fin", kNumero, u"INTRO"_qs, true, true, false,
         kTete + u"{\\b Bienvenue} dans votre \\'e9tude.\\par\nTexte d'ouverture.\\par"_qs + fin},
        {"sans tete", kNumero, u"INTRO"_qs, false, false, false,
         u"{\\b Bienvenue} dans votre \\'e9tude.\\par\nTexte d'ouverture.\\par"_qs},
        {"paires et valeur vide", kNumero,
         u"NATAL|LE|le 1er mai|AA||T1|Jean DUPONT|NE|né(e) le 3 mars 1980"_qs, false, false, false,
         u"{\\fs28\\b Etude natale de Jean DUPONT}\\par\n né(e) le 3 mars 1980\\par"_qs},
        {"placeholder sans paire", kNumero, u"NATAL|T1|Luc"_qs, false, false, false,
         u"{\\fs28\\b Etude natale de Luc}\\par\n|AA |NE\\par"_qs},
        {"cle de 9 caracteres", kNumero, u"NB EXP 05"_qs, false, false, false,
         u"Expression 5 : mouvement et libert\\'e9.\\par\nVoir aussi __soulign\\'e9__ ici.\\par"
         u"\n\\pard"_qs},
        {"11 caracteres et casse", kNumero, u"nb intim intro|03|7|04|25"_qs, false, false, false,
         u"Intimit\\'e9 : introduction pour 7 et 25.\\par\nDerni\\'e8re phrase."_qs},
        {"11 caracteres seulement", kNumero, u"NB INTIM INXYZ|03|7|04|25"_qs, false, false, false,
         u"Intimit\\'e9 : introduction pour 7 et 25.\\par\nDerni\\'e8re phrase."_qs},
        {"cle coupee avant \\line", kNumero, u"LIGNE"_qs, false, false, false,
         u"\\line ignor\\'e9\nSuite de la ligne.\\par"_qs},
        {"texte apres la cle", kNumero, u"TITRE"_qs, false, false, false,
         u"{\\b{}Grand\\~titre}\nSous le titre.\\par"_qs},
        {"seul le premier \\par", kNumero, u"SEP"_qs, false, false, false, u"\\par"_qs},
        {"section vide et jetons", kNumero, u"<CR>VIDE<CR><CR>"_qs, false, false, false,
         u"\\par\\par\\par"_qs},
        {"jetons autour", kNumero, u"<CR><CR>SEP<CR>"_qs, false, false, false,
         u"\\par\\par\\par\\par"_qs},
        {"\\pard n'est pas \\par", kNumero, u"PARD"_qs, false, false, false,
         u"\\pard\\plain\n{\\i Texte en italique.}\\par"_qs},
        {"valeur qui contient son placeholder", kNumero, u"VALEUR|V1|x|V1y"_qs, false, false, false,
         u"Valeur : x|V1y et encore x|V1y.\\par"_qs},
        {"ligne de fin avec texte", kNumero, u"END"_qs, false, true, false,
         u"Fin du document.\\par\nAu revoir."_qs + fin},
        {"la fausse cle n'est pas une cle", kNumero, u"FAUSSE CLE"_qs, false, false, false,
         QString()},
        {"cle absente", kNumero, u"<CR>ABSENT<CR>"_qs, false, false, false, u"\\par\\par"_qs},
        {"cle absente en verification", kNumero, u"<CR>ABSENT<CR>"_qs, false, false, true,
         u"\\par[ABSENT     ] absent ***\n\\par"_qs},
        {"verification : cle montree", kNumero, u"VIDE"_qs, false, false, true,
         u"[VIDE       ]"_qs},
        {"verification : texte apres la cle", kNumero, u"TITRE"_qs, false, false, true,
         u"{\\b{}Grand\\~titre}\nSous le titre.\\par"_qs},
        {"requete sans cle", kNumero, u"<CR>|T1|Jean<CR>"_qs, true, true, false, kTete + fin},
        {"requete sans cle ni tete", kNumero, u"<CR>"_qs, false, false, true, QString()},
        {"fichier absent", kFixtures + u"Absent.Rtf"_qs, u"<CR>INTRO"_qs, true, true, true,
         QString()},
        {"chemin vide", u"   "_qs, u"INTRO"_qs, true, true, false, QString()},
        {"nom sans casse", kFixtures + u"NUMERO.RTF"_qs, u"VIDE<CR>"_qs, false, false, false,
         u"\\par"_qs},
        {"texte brut : longueur propre", kMots, u"nombre"_qs, true, false, false,
         u"Nombre 11, 22 ou 33."_qs},
        {"texte brut : casse et accents", kMots, u"NUMÉROLOGIE"_qs, false, false, false,
         u"Étude des nombres.\nElle relie lettres et chiffres."_qs},
        {"texte brut : pas de remplissage", kMots, u"nombres"_qs, false, false, true,
         u"[NOMBRES] absent ***\n"_qs},
        {"texte brut sans cle", kMots, u"<CR>"_qs, true, true, false, fin},
    };
    // Indexed and direct reading must agree on every case.
    for (const Cas& c : cas) {
        for (const auto lecture : {LectureSections::Indexee, LectureSections::Directe}) {
            const ResultatSection r =
                ExtraireSectionDetaillee(index, QString(), c.fichier, c.requete,
                                         {.avecEntete = c.entete,
                                          .avecFin = c.fin,
                                          .verificationTextes = c.verification,
                                          .lecture = lecture});
            EXPECT_EQ(r.texte, c.attendu) << c.nom << "\n  obtenu : " << Montrer(r.texte);
        }
    }
    // With the default options the result has neither head nor end.
    EXPECT_EQ(ExtraireSection(index, QString(), kNumero, u"NATAL|T1|Ana"_qs),
              u"{\\fs28\\b Etude natale de Ana}\\par\n|AA |NE\\par"_qs);
}

// The clear file wins over its twin; alone, the twin is read and deciphered.
TEST(ExtraireSection, FichierClairOuJumeau) {
    IndexSections index;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString d = dossier.path() + u'/';
    ASSERT_TRUE(QFile::copy(kNumero, d + u"Numero.Rtf"_qs));
    DialoguesScriptes dialogues;
    QRandomGenerator hasard(3);
    // A twin holding other texts, so that the file read can be told.
    ASSERT_TRUE(
        ChiffrerFichier(kFixtures + u"Autre.Rtf"_qs, d + u"NUMERO.RYY"_qs, dialogues, hasard));

    ResultatSection r =
        ExtraireSectionDetaillee(index, QString(), d + u"Numero.Rtf"_qs, u"INTRO"_qs);
    EXPECT_FALSE(r.chiffre);
    EXPECT_TRUE(r.texte.startsWith(u"{\\b Bienvenue}"_qs)) << Montrer(r.texte);

    // With the clear file gone, a name with ".Rtf" in any case, or with ".Ryy", reads the twin.
    ASSERT_TRUE(QFile::remove(d + u"Numero.Rtf"_qs));
    for (const QString& nom : {u"Numero.Rtf"_qs, u"numero.rtf"_qs, u"Numero.Ryy"_qs}) {
        r = ExtraireSectionDetaillee(index, QString(), d + nom, u"INTRO"_qs);
        EXPECT_TRUE(r.chiffre) << Montrer(nom);
        EXPECT_EQ(r.texte, u"Texte du jumeau.\\par"_qs) << Montrer(nom);
    }
    EXPECT_EQ(ExtraireSection(index, QString(), d + u"Numero.Rtf"_qs, u"END"_qs, {.avecFin = true}),
              u"Fin du jumeau.\\par"_qs + FinDocumentRtf());

    // A folder whose name grows when upper-cased does not shift the twin's name.
    ASSERT_TRUE(QDir(d).mkdir(u"Straße"_qs));
    ASSERT_TRUE(QFile::rename(d + u"NUMERO.RYY"_qs, d + u"Straße/Lecons.Ryy"_qs));
    EXPECT_EQ(ExtraireSection(index, QString(), d + u"straße/LECONS.RTF"_qs, u"INTRO"_qs),
              u"Texte du jumeau.\\par"_qs);
}

// Relative names are read inside the folder the caller gives (the program folder), whatever
// the process's working folder is; without a folder they name nothing.
TEST(ExtraireSection, NomsRelatifsDansLeDossierDonne) {
    // A file with the same name, and a decoy holding the same key, sit in the working folder and
    // must never be read.
    IndexSections index;
    QTemporaryDir ailleurs;
    ASSERT_TRUE(ailleurs.isValid());
    ASSERT_TRUE(QFile::copy(kMots, ailleurs.path() + u"/MotsSoulignes.Txt"_qs));
    Ecrire(ailleurs.path() + u"/Leurre.Txt"_qs, "_nombre\r\nLeurre du dossier courant.\r\n");
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ailleurs.path()));
    QStringList obtenus;
    for (const auto lecture : {LectureSections::Indexee, LectureSections::Directe}) {
        // Only the first request of each round reads the fixture: the second has no folder, and
        // the third names a file that exists only in the working folder.
        obtenus << ExtraireSection(index, kFixtures, u"motssoulignes.txt"_qs, u"nombre"_qs,
                                   {.lecture = lecture})
                << ExtraireSection(index, QString(), u"MotsSoulignes.Txt"_qs, u"nombre"_qs,
                                   {.lecture = lecture})
                << ExtraireSection(index, kFixtures, u"Leurre.Txt"_qs, u"nombre"_qs,
                                   {.lecture = lecture});
    }
    // The working folder is restored before the checks, so later tests run from where they
    // started.
    QDir::setCurrent(avant);
    EXPECT_EQ(obtenus, QStringList({u"Nombre 11, 22 ou 33."_qs, QString(), QString(),
                                    u"Nombre 11, 22 ou 33."_qs, QString(), QString()}));
}

// The kept index follows the file: a change of size or of modification time is seen.
TEST(ExtraireSection, IndexSuitLeFichier) {
    IndexSections index;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.path() + u"/Textes.Rtf"_qs;
    const auto contenu = [](const char* texte) {
        return QByteArray("{\\rtf1\\ansi\r\n_DEBUT\r\n_INTRO\\par\r\n") + texte +
               "\r\n_FIN\r\n}\r\n";
    };
    // The index keeps this first reading.
    Ecrire(chemin, contenu("Premier texte."));
    EXPECT_EQ(ExtraireSection(index, QString(), chemin, u"INTRO"_qs), u"Premier texte."_qs);

    // Same size, other time.
    Ecrire(chemin, contenu("Second  texte."));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                              QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(ExtraireSection(index, QString(), chemin, u"INTRO"_qs), u"Second  texte."_qs);

    // Other size, same time.
    const QDateTime date = QFileInfo(chemin).lastModified();
    // Byte E8 is "è" in Windows-1252. This text is longer, while the time is set back to the
    // previous one, so only the size has changed.
    Ecrire(chemin, contenu("Troisi\xE8me texte, plus long."));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(ExtraireSection(index, QString(), chemin, u"INTRO"_qs),
              DepuisWindows1252("Troisi\xE8me texte, plus long."));

    // Gone: nothing, whatever was kept.
    ASSERT_TRUE(QFile::remove(chemin));
    // Once the file is removed, even the head and end options give an empty string.
    EXPECT_EQ(ExtraireSection(index, QString(), chemin, u"INTRO"_qs,
                              {.avecEntete = true, .avecFin = true}),
              QString());
}

// Each index keeps its own files: a change that leaves a file's size and time as they were
// is seen by a fresh index, not by one that had kept the file, until it forgets it.
TEST(IndexSections, ChaqueObjetGardeSesFichiers) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.path() + u"/Textes.Rtf"_qs;
    // A fixed date and texts of equal length leave both writes with the same size and time.
    const QDateTime date(QDate(2020, 5, 1), QTime(12, 0));
    const auto ecrire = [&](const char* texte) {
        Ecrire(chemin, QByteArray("{\\rtf1\\ansi\r\n_DEBUT\r\n_INTRO\\par\r\n") + texte +
                           "\r\n_FIN\r\n}\r\n");
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
    };
    ecrire("Premier texte.");
    IndexSections a, b;
    // Index a keeps the first text.
    EXPECT_EQ(ExtraireSection(a, QString(), chemin, u"INTRO"_qs), u"Premier texte."_qs);
    ecrire("Second  texte.");
    // Index b has seen nothing before, so it reads the new text, while a still answers from what
    // it kept.
    EXPECT_EQ(ExtraireSection(b, QString(), chemin, u"INTRO"_qs), u"Second  texte."_qs);
    EXPECT_EQ(ExtraireSection(a, QString(), chemin, u"INTRO"_qs), u"Premier texte."_qs);
    // After oublier, a reads the file afresh.
    a.oublier();
    EXPECT_EQ(ExtraireSection(a, QString(), chemin, u"INTRO"_qs), u"Second  texte."_qs);
}

// The kept index answers exactly as a fresh reading, on files and requests made at random
// from the pieces that matter (markers, control words, "\line", doubled "_", bars, tokens).
TEST(ExtraireSection, IndexEgalLectureDirecte) {
    // Exactly 16 pieces, which matches the bounded(16) draw below.
    IndexSections index;
    const QStringList morceaux = {u"_"_qs,      u"__"_qs,   u"\\par"_qs,  u"\\pard "_qs,
                                  u"\\line"_qs, u" "_qs,    u"  "_qs,     u"A"_qs,
                                  u"nb"_qs,     u"NB A"_qs, u"_DEBUT"_qs, u"_FIN"_qs,
                                  u"|T1"_qs,    u"é"_qs,    u"\\b "_qs,   u"x"_qs};
    const QStringList requetes = {u"A"_qs,
                                  u"NB A"_qs,
                                  u"nb"_qs,
                                  u"<CR>A<CR>"_qs,
                                  u"A|T1|v"_qs,
                                  u"|T1|v"_qs,
                                  u"NB A       X"_qs,
                                  u"x"_qs,
                                  u"DEBUT"_qs,
                                  u"é"_qs,
                                  u"<CR><CR>nb|T1|"_qs,
                                  u"  "_qs};
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QRandomGenerator hasard(61);
    int trouvees = 0;
    for (int fichier = 0; fichier < 60; ++fichier) {
        QStringList lignes;
        // Only the even-numbered files open with an RTF header.
        if (fichier % 2 == 0) lignes << u"{\\rtf1\\ansi"_qs;
        const int n = static_cast<int>(hasard.bounded(1, 40));
        for (int i = 0; i < n; ++i) {
            QString l;
            const int m = static_cast<int>(hasard.bounded(0, 6));
            for (int j = 0; j < m; ++j) l += morceaux[static_cast<int>(hasard.bounded(16))];
            lignes << l;
        }
        const QString chemin = dossier.path() + u"/F%1.Rtf"_qs.arg(fichier);
        // Lines are joined by CR LF and the last one has no line end.
        Ecrire(chemin, VersWindows1252(lignes.join(u"\r\n"_qs)));
        for (const QString& requete : requetes) {
            // The three low bits of options give every mix of head, end and check mode.
            for (int options = 0; options < 8; ++options) {
                const bool entete = options & 1, fin = options & 2, verification = options & 4;
                const ResultatSection r =
                    ExtraireSectionDetaillee(index, QString(), chemin, requete,
                                             {.avecEntete = entete,
                                              .avecFin = fin,
                                              .verificationTextes = verification,
                                              .lecture = LectureSections::Indexee});
                trouvees += r.sectionTrouvee;
                const QString& a = r.texte;
                const QString b = ExtraireSectionDetaillee(index, QString(), chemin, requete,
                                                           {.avecEntete = entete,
                                                            .avecFin = fin,
                                                            .verificationTextes = verification,
                                                            .lecture = LectureSections::Directe})
                                      .texte;
                // On failure the request and the whole random file are printed, so the case can be
                // rebuilt.
                ASSERT_EQ(a, b) << Montrer(requete) << " dans\n" << Montrer(lignes.join(u"\n"_qs));
            }
        }
    }
    // Over 200 found sections show that the random files do hold sections, so the agreement above
    // is not only on empty answers.
    EXPECT_GT(trouvees, 200);
}

// Files that are not what they should be: read without a crash, as the rules say.
TEST(ExtraireSection, FichiersInattendus) {
    IndexSections index;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString vide = dossier.path() + u"/Vide.Rtf"_qs;
    // An empty file still gives the request's "\par" token and the document end; its head is
    // empty.
    Ecrire(vide, QByteArray());
    EXPECT_EQ(ExtraireSection(index, QString(), vide, u"<CR>INTRO"_qs,
                              {.avecEntete = true, .avecFin = true}),
              u"\\par"_qs + FinDocumentRtf());

    // An RTF file without "_DEBUT": the whole file is its head and no key can follow it.
    const QString sansDebut = dossier.path() + u"/SansDebut.Rtf"_qs;
    Ecrire(sansDebut, "{\\rtf1\r\n_INTRO\\par\r\nTexte\r\n}");
    EXPECT_EQ(ExtraireSection(index, QString(), sansDebut, u"INTRO"_qs, {.avecEntete = true}),
              u"{\\rtf1\r\n_INTRO\\par\r\nTexte\r\n}"_qs);
    // Without the head, the lines after "_INTRO" come back joined by LF alone.
    EXPECT_EQ(ExtraireSection(index, QString(), sansDebut, u"INTRO"_qs), u"Texte\n}"_qs);

    // Lines ended by LF alone read like CR LF; junk bytes pass through.
    const QString lf = dossier.path() + u"/Lf.Rtf"_qs;
    // The length of 36 is given so that the NUL byte is kept. Bytes 0x81 and 0x00 come back as the
    // characters with those codes.
    Ecrire(lf, QByteArray("{\\rtf1\n_DEBUT\n_A\\par\nx\x81\x00y\\par\n_FIN\n}", 36));
    EXPECT_EQ(ExtraireSection(index, QString(), lf, u"A"_qs),
              QString(u"x"_qs + QChar(0x81) + QChar(0) + u"y\\par"_qs));

    // A folder of that name is not a file.
    QDir(dossier.path()).mkdir(u"Dossier.Rtf"_qs);
    EXPECT_EQ(ExtraireSection(index, QString(), dossier.path() + u"/Dossier.Rtf"_qs, u"A"_qs,
                              {.avecEntete = true, .avecFin = true}),
              QString());
}

}  // namespace
}  // namespace zel
