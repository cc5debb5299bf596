// An interpretation document put together from its requests, read from a small text file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/document/MarquesParagraphe.h"
#include "interpretation/document/Reprises.h"
#include "interpretation/texte/Sections.h"

namespace zel {
namespace {

const QString Dossier = QStringLiteral(ZEL_FIXTURES "/document");

Person Personne(const QString& prenom, const QString& nom) {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = SaisieComplete;
    p.definirNom(0, nom);
    p.definirNom(1, prenom);
    p.JourNaissance = 15;
    p.MoisNaissance = 3;
    p.AnneeNaissance = 1984;
    p.JourPrevision = 2;
    p.MoisPrevision = 5;
    p.AnneePrevision = 2026;
    return p;
}

ListesRequetes Listes() {
    ListesRequetes l;
    PreparerListes(l, PremiereMethode, false);
    AjouterCle(l, 0, u"NB EXP 05|03|5<CR>"_qs, l.fichierTextes);
    AjouterCle(l, 0, u"   "_qs, l.fichierTextes);  // a blank request is passed over
    AjouterCle(l, 0, u"SEP<CR>"_qs, l.fichierTextes);
    AjouterCle(l, 1, u"NB INT 07"_qs, l.fichierTextes);
    l.nombreRequetes = 4;
    return l;
}

TEST(AssemblageDocument, TeteIntroTitreSectionsEtFinDansLOrdre) {
    IndexSections index;
    const Person jean = Personne(u"Jean"_qs, u"DUPONT"_qs);
    const QString titre = RequeteTitre(TitreNatal, jean, Person{}, QDate(2026, 12, 13));
    QList<double> barres;
    QStringList legendes;
    const DocumentAssemble d =
        AssemblerDocument(index, Dossier, Listes(), titre,
                          {.legende = [&](const QString& l) { legendes.append(l); },
                           .barre = [&](double f) { barres.append(f); },
                           .abandon = {}});

    EXPECT_EQ(d.requetesEcrites, 3);
    EXPECT_FALSE(d.abandonne);
    const QStringList attendus = {
        u"{\\rtf1\\ansi"_qs,
        u"Ouverture."_qs,
        u"Th\\'e8me de Jean * DUPONT}"_qs,
        u" né(e) le 15 mars 1984  fait le dimanche 13 décembre 2026.   "_qs,
        u"Expression 5."_qs,
        u"Intimit\\'e9."_qs,
        u"Cl\\'f4ture."_qs,
        FinDocumentRtf() + u"\r\n"_qs,
    };
    qsizetype position = 0;
    for (const QString& a : attendus) {
        const qsizetype trouve = d.texte.indexOf(a, position);
        ASSERT_GE(trouve, 0) << a.toStdString() << "\n" << d.texte.toStdString();
        position = trouve + a.size();
    }
    EXPECT_TRUE(d.texte.endsWith(FinDocumentRtf() + u"\r\n"_qs));
    EXPECT_FALSE(d.texte.contains(u"|JJ"_qs));  // natal: the forecast pair is emptied
    EXPECT_EQ(d.texte.count(u"{\\rtf1"_qs), 1);

    // The bar: (n - 1) / total x 0.8 + 0.15 for each request, blank ones included, then full.
    const QList<double> attendues = {0.15, 0.35, 0.55, 0.75, 1.0};
    ASSERT_EQ(barres.size(), attendues.size());
    for (qsizetype i = 0; i < barres.size(); ++i) EXPECT_DOUBLE_EQ(barres[i], attendues[i]);
    EXPECT_EQ(legendes, QStringList(4, u"Interprétation"_qs));
}

TEST(AssemblageDocument, LAbandonFermeQuandMemeLeDocument) {
    IndexSections index;
    int demandes = 0;
    const DocumentAssemble d =
        AssemblerDocument(index, Dossier, Listes(), u"NATAL"_qs,
                          {.legende = {}, .barre = {}, .abandon = [&] { return ++demandes > 1; }});
    EXPECT_TRUE(d.abandonne);
    EXPECT_EQ(d.requetesEcrites, 1);
    EXPECT_TRUE(d.texte.contains(u"Expression 5."_qs));
    EXPECT_FALSE(d.texte.contains(u"Intimit"_qs));
    EXPECT_TRUE(d.texte.contains(u"Cl\\'f4ture."_qs));
    EXPECT_TRUE(d.texte.endsWith(FinDocumentRtf() + u"\r\n"_qs));
}

// A document is made of one version of its text file, even one written a moment ago and
// changed while the document is put together.
TEST(AssemblageDocument, UneSeuleVersionDuFichierParDocument) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"Numero.Rtf"_qs);
    ASSERT_TRUE(QFile::copy(Dossier + u"/Numero.Rtf"_qs, chemin));
    QFile original(chemin);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray change = original.readAll();
    original.close();
    change.replace("Intimit\\'e9.", "Autre texte.");
    bool ecrit = false;
    IndexSections index;
    const DocumentAssemble d =
        AssemblerDocument(index, dossier.path(), Listes(), u"NATAL"_qs,
                          {.legende = {},
                           .barre =
                               [&](double) {
                                   if (ecrit) return;
                                   ecrit = true;
                                   QFile f(chemin);
                                   ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                                   f.write(change);
                               },
                           .abandon = {}});
    EXPECT_TRUE(ecrit);
    EXPECT_TRUE(d.texte.contains(u"Intimit\\'e9."_qs));
    EXPECT_FALSE(d.texte.contains(u"Autre texte."_qs));
    // The next document reads the file as it is now.
    const DocumentAssemble suivant =
        AssemblerDocument(index, dossier.path(), Listes(), u"NATAL"_qs);
    EXPECT_TRUE(suivant.texte.contains(u"Autre texte."_qs));
}

// A typed name never changes the document's structure nor the request's pairs.
TEST(AssemblageDocument, LesNomsTapesSontEchappes) {
    struct Cas {
        QString nom;
        QString attendu;
    };
    const Cas cas[] = {
        {u"Dupont"_qs, u"Dupont"_qs},
        {u"{\\b}"_qs, u"\\{\\\\b\\}"_qs},
        {u"A|NE|B"_qs, u"A\\'7cNE\\'7cB"_qs},
        {u"X<CR>"_qs, u"X\\'3cCR>"_qs},
        {u"Łukasz Œuvré"_qs, u"\\u321?ukasz Œuvré"_qs},
        {u"ア"_qs, u"\\u12450?"_qs},
        {QString(QChar(0xFF21)), u"\\u-223?"_qs},
    };
    for (const Cas& c : cas) EXPECT_EQ(ValeurRtf(c.nom), c.attendu) << c.nom.toStdString();

    const Person p = Personne(u"Ann|NE|e"_qs, u"{Du}pont"_qs);
    const RequeteSection r =
        AnalyserRequete(RequeteTitre(TitreComparaison, p, p, QDate(2026, 1, 1)));
    EXPECT_EQ(r.cle, u"COMPAR"_qs);
    ASSERT_EQ(r.paires.size(), 7);
    EXPECT_EQ(r.paires[2].second, u"Ann\\'7cNE\\'7ce * \\{Du\\}pont"_qs);
}

TEST(AssemblageDocument, OctetsEtFichierTemporaire) {
    EXPECT_EQ(OctetsDocument(u"é{}"_qs), QByteArray("\xE9{}"));
    EXPECT_EQ(OctetsDocument(u"aŁb"_qs), QByteArray("a\\u321?b"));

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    EXPECT_EQ(EcrireDocumentTemporaire(dossier.path(), "{\\rtf1 x}"), QString());
    QFile f(QDir(dossier.path()).filePath(u"Temp.RTF"_qs));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1 x}"));
    EXPECT_FALSE(EcrireDocumentTemporaire(dossier.path() + u"/absent"_qs, "x").isEmpty());
}

// The texts close their own paragraphs: the marks a request asks for are written only where
// they close one, so that no section is followed or preceded by an empty line.
TEST(AssemblageDocument, UneMarqueDeParagrapheNeLaissePasDeLigneVide) {
    struct Cas {
        QString precedent, section;
        bool avant, apres;
        QString attendu;
    };
    const Cas cas[] = {
        {u"Un.\\par\r\n"_qs, u"Deux.\\par"_qs, true, true, u"Deux.\\par"_qs},
        {u"Un.\\par}\r\n"_qs, u"{\\b Deux.}\\par\n"_qs, false, true, u"{\\b Deux.}\\par\n"_qs},
        {u"Un."_qs, u"Deux."_qs, true, true, u"\\par Deux.\\par"_qs},
        {u"Un.\\pard"_qs, u"Deux.\\pard"_qs, true, true, u"\\par Deux.\\pard\\par"_qs},
        // An escaped backslash followed by "par" is text, not a mark.
        {u"Un \\\\par"_qs, u"Deux \\\\par"_qs, true, true, u"\\par Deux \\\\par\\par"_qs},
        {u"Un."_qs, u"Deux."_qs, false, false, u"Deux."_qs},
        // A missing section leaves nothing, marks included.
        {u"Un."_qs, u" \n"_qs, true, true, QString()},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(SectionAvecMarques(c.precedent, c.section, c.avant, c.apres), c.attendu)
            << c.section.toStdString();
    }
    const RequeteSansMarques r = OterMarques(u"<CR><CR>VIE INTRO|18|7<CR>"_qs);
    EXPECT_EQ(r.cle, u"VIE INTRO|18|7"_qs);
    EXPECT_TRUE(r.marqueAvant);
    EXPECT_TRUE(r.marqueApres);
    EXPECT_FALSE(OterMarques(u"NB INT 07"_qs).marqueApres);

    IndexSections index;
    ListesRequetes l = Listes();
    AjouterCle(l, 1, u"<CR>ENT INT 000|61|Anne|62|Paul|69|fin.<CR><CR>"_qs, l.fichierTextes);
    AjouterCle(l, 1, u"NB ABSENT<CR>"_qs, l.fichierTextes);
    const DocumentAssemble d = AssemblerDocument(index, Dossier, l, u"NATAL"_qs);
    static const QRegularExpression vide(u"\\\\par[\\s}]*\\\\par(?![a-z])"_qs);
    EXPECT_FALSE(d.texte.contains(vide)) << d.texte.toStdString();
    EXPECT_TRUE(d.texte.contains(u"Anne et Paul : fin."_qs));
    // The closing part ends the last paragraph itself.
    EXPECT_TRUE(d.texte.endsWith(u"Cl\\'f4ture.\r\n"_qs + FinDocumentRtf() + u"\r\n"_qs))
        << d.texte.right(80).toStdString();
}

// A section asked for again is not written again: its reprise takes its place, with the
// pairs of its request, or nothing when the texts have none. The separator always comes.
TEST(AssemblageDocument, UneSectionDemandeeDeuxFoisDonneSaReprise) {
    IndexSections index;
    ListesRequetes l;
    PreparerListes(l, PremiereMethode, false);
    for (int i = 0; i < 2; ++i) {
        AjouterCle(l, 0, u"NB EXP 05|03|5<CR>"_qs, l.fichierTextes);
        AjouterCle(l, 0, u"nb int 07|41|"_qs + QString::number(i + 3), l.fichierTextes);
        AjouterCle(l, 0, u"SEP<CR>"_qs, l.fichierTextes);
    }
    const DocumentAssemble d = AssemblerDocument(index, Dossier, l, u"NATAL"_qs);
    EXPECT_EQ(d.texte.count(u"Expression 5."_qs), 1);
    EXPECT_EQ(d.texte.count(u"Intimit\\'e9."_qs), 1);
    EXPECT_EQ(d.texte.count(u"Reprise 4."_qs), 1);
    EXPECT_LT(d.texte.indexOf(u"Intimit"_qs), d.texte.indexOf(u"Reprise 4."_qs));

    EXPECT_EQ(RequeteReprise(u"CYC REA 11|29|2"_qs), u"CYC REA 11+|29|2"_qs);
    EXPECT_EQ(RequeteReprise(u"NB INTIM INTRO"_qs), QString());  // no room for the "+"
    EXPECT_EQ(SectionDemandee(u"Numero.Rtf"_qs, u"nb exp 05|03|5"_qs),
              SectionDemandee(u"NUMERO.RTF"_qs, u"NB EXP 05|03|6"_qs));
    EXPECT_EQ(SectionDemandee(u"Numero.Rtf"_qs, u"SEP"_qs), QString());
}

// The requests a build extracts, for scripts: list by list, blank ones left out.
TEST(AssemblageDocument, RequetesExtraites) {
    const QList<RequeteNumerotee> r = RequetesExtraites(Listes());
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].liste, 0);
    EXPECT_EQ(r[1].requete.cle, u"SEP<CR>"_qs);
    EXPECT_EQ(r[2].liste, 1);
    EXPECT_EQ(r[2].requete.fichier, u"Numero.Rtf"_qs);
}

}  // namespace
}  // namespace zel
