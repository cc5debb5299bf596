// The second method on the command line, run as a script would run it: the composed printouts
// of charte2 read back from their PDFs, the requests and documents of texte --methode 2, and
// the import of the older edition's bases, with their exit statuses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "persons/fiche/EnregistrementPersonne.h"
#include "persons/fiche/Person.h"
#include "support/Zelnum.h"

namespace {

using zel::test::Json;
using zel::test::Resultat;
using zel::test::Zelnum;

const QString Dupont = QStringLiteral(ZEL_FIXTURES "/persons/dupont.num");
const QString Textes = QStringLiteral(ZEL_FIXTURES "/document");
const QString Bases = QStringLiteral(ZEL_FIXTURES "/mdb");

// The text of a PDF, one entry per page, the columns kept apart as they stand on the page.
QStringList PagesDuPdf(const QString& chemin) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-layout"_qs, u"-enc"_qs, u"UTF-8"_qs, chemin, u"-"_qs});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The rows of an excursion table on a page: each starts with the age on two digits and holds
// the year of that age.
int LignesExcursion(const QString& page) {
    static const QRegularExpression ligne(u"^\\s*\\d\\d\\s+.*\\s(19|20)\\d\\d\\s"_qs,
                                          QRegularExpression::MultilineOption);
    int n = 0;
    for (auto it = ligne.globalMatch(page); it.hasNext(); it.next()) ++n;
    return n;
}

QStringList Charte(const QStringList& plus, const QString& prenoms = u"JEAN"_qs) {
    return QStringList{u"--nom"_qs,       u"DUPONT"_qs,    u"--prenoms"_qs,   prenoms,
                       u"--naissance"_qs, u"15/7/1975"_qs, u"--prevision"_qs, u"1/3/2024"_qs} +
           plus;
}

TEST(ZelnumSecondeMethode, ImpressionsDeLaCharteEnPdf) {
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(u"charte.pdf"_qs);

    // Without other first names the lower band is left for notes.
    Resultat r = Zelnum(u"charte2"_qs,
                        Charte({u"--pdf"_qs, pdf, u"--impression"_qs, u"caracteristiques"_qs}));
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    EXPECT_EQ(r.sortie, pdf.toUtf8() + "\n");
    QStringList pages = PagesDuPdf(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"VOS NOTES"_qs)) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(u"CHEMIN DE VIE : 8"_qs)) << pages[0].toStdString();
    r = Zelnum(u"charte2"_qs, Charte({u"--pdf"_qs, pdf, u"--impression"_qs, u"caracteristiques"_qs},
                                     u"JEAN,PAUL"_qs));
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    pages = PagesDuPdf(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_FALSE(pages[0].contains(u"VOS NOTES"_qs));
    EXPECT_TRUE(pages[0].contains(u"VOS AUTRES PRENOMS"_qs));

    // The full excursion table: ages 0 to 50 on the first page, 51 to 99 on the second.
    r = Zelnum(u"charte2"_qs, Charte({u"--pdf"_qs, pdf, u"--impression"_qs, u"excursion"_qs}));
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    pages = PagesDuPdf(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(LignesExcursion(pages[0]), 51) << pages[0].toStdString();
    EXPECT_EQ(LignesExcursion(pages[1]), 49) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(u"Table de l'excursion de :"_qs));

    // The complete chart: characteristics, the two pages of the table, the graph of 2024.
    r = Zelnum(u"charte2"_qs, Charte({u"--pdf"_qs, pdf, u"--impression"_qs, u"complete"_qs}));
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    pages = PagesDuPdf(pdf);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(u"VOS NOTES"_qs));
    EXPECT_EQ(LignesExcursion(pages[1]) + LignesExcursion(pages[2]), 100);
    EXPECT_TRUE(pages[3].simplified().contains(u"GRAPHIQUE DE L'ANNEE : 2024"_qs))
        << pages[3].toStdString();
}

// The graph's year: the study year by default, else any year from the birth to 120 years later,
// refused outside with the window's message and nothing written.
TEST(ZelnumSecondeMethode, AnneeDuGraphique) {
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(u"graphique.pdf"_qs);
    struct Cas {
        QStringList annee;
        int statut;
        QString titre;
    };
    const Cas cas[] = {
        {{}, 0, u"Graphique de l'année : 2024"_qs},
        {{u"--annee"_qs, u"1975"_qs}, 0, u"Graphique de l'année : 1975"_qs},
        {{u"--annee"_qs, u"2095"_qs}, 0, u"Graphique de l'année : 2095"_qs},
        {{u"--annee"_qs, u"2096"_qs}, 2, {}},
        {{u"--annee"_qs, u"1974"_qs}, 2, {}},
        {{u"--annee"_qs, u"99999999999999999999"_qs}, 2, {}},
    };
    for (const Cas& c : cas) {
        QFile::remove(pdf);
        const Resultat r = Zelnum(
            u"charte2"_qs,
            Charte(QStringList{u"--pdf"_qs, pdf, u"--impression"_qs, u"graphique"_qs} + c.annee));
        const std::string quoi = c.annee.join(u' ').toStdString();
        ASSERT_EQ(r.statut, c.statut) << quoi << r.erreur.toStdString();
        if (c.statut == 0) {
            const QStringList pages = PagesDuPdf(pdf);
            ASSERT_EQ(pages.size(), 1) << quoi;
            EXPECT_TRUE(pages[0].simplified().contains(c.titre)) << pages[0].toStdString();
        } else {
            EXPECT_FALSE(QFile::exists(pdf)) << quoi;
            if (c.annee[1].size() == 4) {
                EXPECT_TRUE(r.erreur.contains(u"L'année doit être comprise entre 1975 et 2095"_qs))
                    << r.erreur.toStdString();
            }
        }
    }
}

TEST(ZelnumSecondeMethode, ArgumentsDeLImpressionRefuses) {
    const QStringList cas[] = {
        {u"--pdf"_qs, u"/tmp/jamais.pdf"_qs},
        {u"--impression"_qs, u"graphique"_qs},
        {u"--pdf"_qs, u"/tmp/jamais.pdf"_qs, u"--impression"_qs, u"jeunesse"_qs},
        {u"--pdf"_qs, u"/tmp/jamais.pdf"_qs, u"--impression"_qs, u"complete"_qs, u"--annee"_qs,
         u"2000"_qs},
        {u"--pdf"_qs, u"/tmp/jamais.pdf"_qs, u"--impression"_qs, u"graphique"_qs, u"--annee"_qs,
         u"deux mille"_qs},
    };
    for (const QStringList& plus : cas) {
        const Resultat r = Zelnum(u"charte2"_qs, Charte(plus));
        EXPECT_EQ(r.statut, 2) << plus.join(u' ').toStdString();
        EXPECT_TRUE(r.erreur.contains(u"zelnum aide charte2"_qs)) << r.erreur.toStdString();
    }
    EXPECT_FALSE(QFile::exists(u"/tmp/jamais.pdf"_qs));
    // A folder that does not exist is a failure to write, not a wrong argument.
    const Resultat r =
        Zelnum(u"charte2"_qs,
               Charte({u"--pdf"_qs, u"/absent/charte.pdf"_qs, u"--impression"_qs, u"complete"_qs}));
    EXPECT_EQ(r.statut, 1) << r.erreur.toStdString();
}

// Jean Dupont of the fixture, born 12 March 1975, studied in 2024: life path 1 (12 + 3 + 1975
// = 1990 → 19 → 10 → 1); vowels U O E A = 3 + 6 + 5 + 1 = 15 → 6; consonants D P N T J N =
// 4 + 7 + 5 + 2 + 1 + 5 = 24 → 6; expression 39 → 3; the letters give 1 to 7, not 8 nor 9;
// 2024 is his 50th year of life, personal year 12 + 3 + 2024 = 2039 → 5.
TEST(ZelnumSecondeMethode, RequetesDeLaCharteTravaillee) {
    const Resultat r = Zelnum(u"texte"_qs, {u"--methode"_qs, u"2"_qs, u"--personne"_qs, Dupont,
                                            u"--etudes"_qs, u"0,2"_qs, u"--requetes"_qs});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    QStringList cles;
    for (const QString& l : QString::fromUtf8(r.sortie).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList champs = l.split(u'\t');
        ASSERT_EQ(champs.size(), 3) << l.toStdString();
        EXPECT_EQ(champs[1], u"CorTxtFR.Rtf"_qs);
        cles << champs[0] + u' ' + champs[2];
    }
    QStringList attendues = {u"0 NUMERO INTRO"_qs,
                             u"0 CV INTRO"_qs,
                             u"0 CV01"_qs,
                             u"0 SEP"_qs,
                             u"0 NB INTIM INTRO"_qs,
                             u"0 NB INTIM 06"_qs,
                             u"0 SEP"_qs,
                             u"0 NB REAL INTRO"_qs,
                             u"0 NB REAL 06"_qs,
                             u"0 SEP"_qs,
                             u"0 NB EXPR INTRO"_qs,
                             u"0 NB EXPR 03"_qs,
                             u"0 SEP"_qs,
                             u"0 KARMA INTRO"_qs,
                             u"0 KARMA 8"_qs,
                             u"0 KARMA 9"_qs,
                             u"0 SEP"_qs,
                             u"0 JOUR INTRO"_qs,
                             u"0 JOUR 12"_qs,
                             u"0 SEP<CR>"_qs,
                             u"0 AP0 INTRO"_qs,
                             u"2 PREV INTRO|B1|2024"_qs,
                             u"2 AP5 INTRO"_qs};
    for (int m = 1; m <= 12; ++m) attendues << u"2 AP5 %1"_qs.arg(m, 2, 10, QChar(u'0'));
    // The house of the transit is the one the chart's excursion table gives the 50th year.
    const Resultat charte =
        Zelnum(u"charte2"_qs, {u"--nom"_qs, u"DUPONT"_qs, u"--prenoms"_qs, u"Jean,Hélène"_qs,
                               u"--naissance"_qs, u"12/3/1975"_qs});
    ASSERT_EQ(charte.statut, 0);
    const QString maison = Json(charte)[u"excursion"][49][12].toString().trimmed();
    EXPECT_EQ(maison, u"XII"_qs);
    attendues << u"2 SEP"_qs << u"2 TRANSITS INTRO"_qs << u"2 TAP 5 "_qs + maison;
    EXPECT_EQ(cles, attendues);

    // Every first name in the name numbers: Hélène's letters join the expression.
    const Resultat tous =
        Zelnum(u"texte"_qs, {u"--methode"_qs, u"2"_qs, u"--personne"_qs, Dupont, u"--etudes"_qs,
                             u"0"_qs, u"--tous"_qs, u"--requetes"_qs});
    ASSERT_EQ(tous.statut, 0) << tous.erreur.toStdString();
    EXPECT_FALSE(tous.sortie.contains("NB EXPR 03"));
    EXPECT_TRUE(tous.sortie.contains("KARMA 8"));  // the karmic grid keeps to N and PU
    EXPECT_FALSE(tous.sortie.contains("AP0 INTRO"));
}

// The document under its title, in RTF and in PDF, with the text-check marks.
TEST(ZelnumSecondeMethode, DocumentDeLaSecondeMethode) {
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(u"doc.pdf"_qs);
    Resultat r = Zelnum(
        u"texte"_qs, {u"--methode"_qs, u"2"_qs, u"--personne"_qs, Dupont, u"--etudes"_qs, u"2,0"_qs,
                      u"--textes"_qs, Textes, u"--verification"_qs, u"--pdf"_qs, pdf});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    const QString texte = PagesDuPdf(pdf).join(u'\f').simplified();
    EXPECT_TRUE(texte.contains(u"Interprétation numérologique Odile Corlande"_qs))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Charte de Jean * DUPONT"_qs));
    EXPECT_TRUE(texte.contains(u"Chemin de vie 1."_qs));
    EXPECT_TRUE(texte.contains(u"Transit 5 en maison XII."_qs));
    EXPECT_TRUE(texte.contains(u"[KARMA 9 ] absent ***"_qs)) << texte.toStdString();

    const QString rtf = dossier.filePath(u"doc.rtf"_qs);
    r = Zelnum(u"texte"_qs, {u"--methode"_qs, u"2"_qs, u"--personne"_qs, Dupont, u"--etudes"_qs,
                             u"0"_qs, u"--textes"_qs, Textes, u"--rtf"_qs, rtf});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    EXPECT_TRUE(octets.contains("Karma 8."));
    EXPECT_FALSE(octets.contains("Transit"));
}

// A person file with the forecast year `prevision`, the rest that of the fixture.
QString PersonneAvecPrevision(const QTemporaryDir& dossier, int prevision) {
    QFile source(Dupont);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    const auto p = zel::DecoderPersonne(source.readAll());
    EXPECT_TRUE(p.has_value());
    zel::Person personne = p.value_or(zel::Person());
    personne.AnneePrevision = static_cast<int16_t>(prevision);
    const QString chemin = dossier.filePath(u"p%1.num"_qs.arg(prevision));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zel::EncoderPersonne(personne));
    return chemin;
}

TEST(ZelnumSecondeMethode, RefusDuTexte) {
    QTemporaryDir dossier;
    // libmdb reads past its buffers on the damaged catalogue: built with the memory checker,
    // the reader always dies there; without, it finds the catalogue unreadable.
#if defined(__SANITIZE_ADDRESS__)
    const QString CatalogueEndommage = u"est endommagée"_qs;
#else
    const QString CatalogueEndommage = u"illisible"_qs;
#endif
    struct Cas {
        QStringList arguments;
        int statut;
        QString message;
    };
    const QString base = u"--methode 2 --personne %1 --requetes --etudes"_qs.arg(Dupont);
    const auto avec = [&base](const QString& plus) { return (base + u' ' + plus).split(u' '); };
    const Cas cas[] = {
        {avec(u"1"_qs), 2, u"étude « 1 » inconnue pour la seconde méthode"_qs},
        {avec(u"0,5"_qs), 2, u"étude « 5 » inconnue"_qs},
        {avec(u"0 --courte"_qs), 2, u"CorTxtFR.Rtf"_qs},
        {avec(u"0 --seconde "_qs + Dupont), 2, u"--seconde"_qs},
        {{u"--methode"_qs, u"3"_qs, u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs,
          u"--requetes"_qs},
         2,
         u"méthode « 3 » inconnue"_qs},
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs, u"--tous"_qs, u"--requetes"_qs},
         2,
         u"--tous"_qs},
        // The year study stops where the window's box does: the years 0 to 99 of life.
        {{u"--methode"_qs, u"2"_qs, u"--personne"_qs, PersonneAvecPrevision(dossier, 2075),
          u"--etudes"_qs, u"0,2"_qs, u"--requetes"_qs},
         2,
         u"Introduire une année entre 1975 & 2074"_qs},
        {{u"--methode"_qs, u"2"_qs, u"--personne"_qs, PersonneAvecPrevision(dossier, 1974),
          u"--etudes"_qs, u"2"_qs, u"--requetes"_qs},
         2,
         u"Introduire une année entre 1975 & 2074"_qs},
    };
    for (const Cas& c : cas) {
        const Resultat r = Zelnum(u"texte"_qs, c.arguments);
        EXPECT_EQ(r.statut, c.statut) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.erreur.contains(c.message)) << r.erreur.toStdString();
        EXPECT_TRUE(r.sortie.isEmpty());
    }
    // The last year of the box, and the natal study alone whatever the year.
    for (const QStringList& a : {QStringList{u"--methode"_qs, u"2"_qs, u"--personne"_qs,
                                             PersonneAvecPrevision(dossier, 2074), u"--etudes"_qs,
                                             u"2"_qs, u"--requetes"_qs},
                                 QStringList{u"--methode"_qs, u"2"_qs, u"--personne"_qs,
                                             PersonneAvecPrevision(dossier, 2075), u"--etudes"_qs,
                                             u"0"_qs, u"--requetes"_qs}}) {
        const Resultat r = Zelnum(u"texte"_qs, a);
        EXPECT_EQ(r.statut, 0) << r.erreur.toStdString();
    }
}

QStringList Lignes(const Resultat& r) {
    return QString::fromUtf8(r.sortie).split(u'\n', Qt::SkipEmptyParts);
}

// Each fixture base into an empty folder, then again over the files it wrote: kept without
// --remplacer, replaced with it; the bases the reader cannot use stop with their reason.
TEST(ZelnumSecondeMethode, ImportDesBasesDeLAncienneVersion) {
    for (const QString& nom : {u"nombres.mdb"_qs, u"nombres2003.mdb"_qs, u"texte.mdb"_qs}) {
        QTemporaryDir dossier;
        const QString base = Bases + u'/' + nom;
        Resultat r = Zelnum(u"importer-mdb"_qs, {base, dossier.path()});
        ASSERT_EQ(r.statut, 0) << nom.toStdString() << r.erreur.toStdString();
        QStringList lignes = Lignes(r);
        ASSERT_EQ(lignes.size(), 8) << r.sortie.toStdString();
        // Two persons share a default file name: the second one finds the first one's file.
        EXPECT_EQ(lignes.filter(QRegularExpression(u"^écrit : "_qs)).size(), 5);
        EXPECT_EQ(lignes.filter(QRegularExpression(u"^gardé : .*DupontJP.num"_qs)).size(), 1);
        EXPECT_EQ(lignes[6], u"5 personnes transférées sur 8 fiches de l'ancienne version."_qs);
        EXPECT_EQ(lignes[7], u"2 fiche(s) sans nom ignorée(s)."_qs);
        const QStringList fichiers = QDir(dossier.path()).entryList(QDir::Files);
        EXPECT_EQ(fichiers.size(), 5) << fichiers.join(u' ').toStdString();  // persons only
        EXPECT_TRUE(lignes[0].endsWith(QDir(dossier.path()).filePath(fichiers.first())));

        r = Zelnum(u"importer-mdb"_qs, {base, dossier.path()});
        ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
        lignes = Lignes(r);
        EXPECT_EQ(lignes.filter(QRegularExpression(u"^gardé : "_qs)).size(), 6);
        EXPECT_TRUE(
            lignes.contains(u"0 personne transférée sur 8 fiches de l'ancienne version."_qs));
        r = Zelnum(u"importer-mdb"_qs, {base, dossier.path(), u"--garder"_qs});
        EXPECT_EQ(Lignes(r).filter(QRegularExpression(u"^gardé : "_qs)).size(), 6);

        r = Zelnum(u"importer-mdb"_qs, {base, dossier.path(), u"--remplacer"_qs});
        ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
        lignes = Lignes(r);
        EXPECT_EQ(lignes.filter(QRegularExpression(u"^écrit : "_qs)).size(), 6);
        EXPECT_TRUE(
            lignes.contains(u"6 personnes transférées sur 8 fiches de l'ancienne version."_qs));
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).size(), 5);
    }

    QTemporaryDir dossier;
    // libmdb reads past its buffers on the damaged catalogue: built with the memory checker,
    // the reader always dies there; without, it finds the catalogue unreadable.
#if defined(__SANITIZE_ADDRESS__)
    const QString CatalogueEndommage = u"est endommagée"_qs;
#else
    const QString CatalogueEndommage = u"illisible"_qs;
#endif
    struct Cas {
        QStringList arguments;
        int statut;
        QString message;
    };
    const Cas cas[] = {
        {{Bases + u"/sans-table.mdb"_qs, dossier.path()}, 1, u"est absente de la base"_qs},
        {{Bases + u"/sans-colonne.mdb"_qs, dossier.path()}, 1, u"« Année de naissance »"_qs},
        {{Bases + u"/catalogue-endommage.mdb"_qs, dossier.path()}, 1, CatalogueEndommage},
        {{Bases + u"/absente.mdb"_qs, dossier.path()}, 1, u"n'existe pas"_qs},
        {{Bases + u"/nombres.mdb"_qs, dossier.filePath(u"absent"_qs)}, 1, u"n'existe pas"_qs},
        {{Bases + u"/nombres.mdb"_qs}, 2, u"il manque DOSSIER"_qs},
        {{Bases + u"/nombres.mdb"_qs, dossier.path(), u"--remplacer"_qs, u"--garder"_qs},
         2,
         u"s'excluent"_qs},
    };
    for (const Cas& c : cas) {
        const Resultat r = Zelnum(u"importer-mdb"_qs, c.arguments);
        EXPECT_EQ(r.statut, c.statut) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.erreur.contains(c.message)) << r.erreur.toStdString();
        EXPECT_TRUE(r.sortie.isEmpty()) << r.sortie.toStdString();
    }
    EXPECT_TRUE(QDir(dossier.path()).isEmpty());
}

// Each new command has its page in the help, and the general help names it.
TEST(ZelnumSecondeMethode, PagesDAide) {
    const Resultat general = Zelnum(u"aide"_qs, {});
    EXPECT_TRUE(general.sortie.contains("importer-mdb"));
    const std::pair<QString, QByteArray> pages[] = {
        {u"charte2"_qs, "--impression caracteristiques|excursion|"},
        {u"texte"_qs, "zelnum texte --methode 2"},
        {u"importer-mdb"_qs, "zelnum importer-mdb FICHIER.mdb DOSSIER"},
    };
    for (const auto& [commande, debut] : pages) {
        const Resultat r = Zelnum(u"aide"_qs, {commande});
        EXPECT_EQ(r.statut, 0);
        EXPECT_TRUE(r.sortie.contains(debut)) << r.sortie.toStdString();
        EXPECT_TRUE(r.sortie.contains("Statut : 0")) << commande.toStdString();
    }
}

}  // namespace
