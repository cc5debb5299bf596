// zelnum rapport run as a script would run it, its PDF read back with pdftotext: every page after
// the cover names the client and says "page n / N", the contents point at the pages that start
// each part, the summary's numbers are those of zelnum calcul.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/Zelnum.h"

namespace {

using zel::test::Resultat;

const QString Dupont = QStringLiteral(ZEL_FIXTURES "/persons/dupont.num");
const QString Seconde = QStringLiteral(ZEL_FIXTURES "/persons/prenom-jamais-ecrit.num");
const QString Societe = QStringLiteral(ZEL_FIXTURES "/persons/societe.num");

// Runs zelnum with its settings in `configuration` (never the user's own).
Resultat Lancer(const QString& configuration, const QString& commande,
                const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_qs, configuration);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZEL_BIN "/zelnum"), QStringList{commande} + arguments);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// The text of each page, from 1, laid out as on the page.
QStringList Pages(const QString& pdf) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-layout"_qs, u"-enc"_qs, u"UTF-8"_qs, pdf, u"-"_qs});
    EXPECT_TRUE(p.waitForFinished(60000));
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

struct Rapport {
    QStringList pages;
    std::vector<std::pair<int, QString>> parties;  // as the standard output lists them
};

// Writes the report and checks what every report must show; the pages and parts for more.
Rapport Verifier(const QString& configuration, const QStringList& arguments, const QString& client,
                 const QStringList& titresAttendus) {
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(u"rapport.pdf"_qs);
    const Resultat r =
        Lancer(configuration, u"rapport"_qs, arguments + QStringList{u"--pdf"_qs, pdf});
    Rapport rapport;
    EXPECT_EQ(r.statut, 0) << r.erreur.toStdString();
    if (r.statut != 0) return rapport;
    rapport.pages = Pages(pdf);
    const int n = static_cast<int>(rapport.pages.size());
    const QStringList lignes = QString::fromUtf8(r.sortie).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lignes.value(0), pdf + u" : "_qs + QString::number(n) + u" pages"_qs);
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QStringList champs = lignes[i].split(u'\t');
        rapport.parties.emplace_back(champs.value(0).toInt(), champs.value(1));
    }
    QStringList titres;
    for (const auto& [page, titre] : rapport.parties) titres << titre;
    EXPECT_EQ(titres, titresAttendus);

    EXPECT_TRUE(rapport.pages.value(0).contains(u"Étude numérologique"_qs));
    EXPECT_TRUE(rapport.pages.value(0).contains(client));
    EXPECT_FALSE(rapport.pages.value(0).contains(u"page 1 /"_qs));
    for (int i = 2; i <= n; ++i) {
        const QString& texte = rapport.pages[i - 1];
        EXPECT_TRUE(texte.contains(client)) << "page " << i;
        EXPECT_TRUE(
            texte.contains(u"page "_qs + QString::number(i) + u" / "_qs + QString::number(n)))
            << "page " << i << "\n"
            << texte.toStdString();
    }
    // The contents (page 2) list every part with its page; each part starts on that page.
    const QString sommaire = rapport.pages.value(1);
    EXPECT_TRUE(sommaire.contains(u"Sommaire"_qs));
    int precedente = 2;
    for (const auto& [page, titre] : rapport.parties) {
        EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(titre) + u"[ .]*"_qs +
                                       QString::number(page) + u"\\s*\\n"_qs)
                        .match(sommaire)
                        .hasMatch())
            << titre.toStdString() << " " << page;
        EXPECT_GT(page, precedente) << titre.toStdString();
        if (page <= precedente || page > n) break;
        EXPECT_TRUE(rapport.pages[page - 1].contains(titre)) << titre.toStdString();
        if (page - 1 > 2) {
            EXPECT_FALSE(rapport.pages[page - 2].contains(titre)) << titre.toStdString();
        }
        precedente = page;
    }
    return rapport;
}

// The value the summary gives a label, as laid out on its line: "Label ..... value".
QString ValeurResume(const QString& page, const QString& libelle) {
    const QRegularExpression e(u"(?:^|\\n)\\s*"_qs + QRegularExpression::escape(libelle) +
                               u"\\s{2,}(\\S+)"_qs);
    const auto m = e.match(page);
    return m.hasMatch() ? m.captured(1) : u"(absent)"_qs;
}

// "11/2" for 2 when the reduction went through 11, else the value alone.
void ComparerNombre(const QString& ecrit, int calcule, const char* quoi) {
    EXPECT_TRUE(ecrit == QString::number(calcule) ||
                ecrit.endsWith(u'/' + QString::number(calcule)))
        << quoi << " : " << ecrit.toStdString() << " / " << calcule;
}

TEST(ZelnumRapport, ThemeNatalPageParPageEtNombresDeCalcul) {
    QTemporaryDir configuration;
    const Rapport r =
        Verifier(configuration.path(), {u"--personne"_qs, Dupont, u"--etudes"_qs, u"0,1"_qs},
                 u"Jean Hélène DUPONT"_qs,
                 {u"Résumé des nombres"_qs, u"Etude de la Naissance"_qs,
                  u"Interprétation numérologique Luc-Henri Vantreau"_qs});
    ASSERT_GE(r.pages.size(), 5);
    // The birth page is drawn, texts and all (not a picture).
    const QString naissance = r.pages[r.parties[1].first - 1];
    EXPECT_TRUE(naissance.contains(u"Commentaires"_qs));
    EXPECT_TRUE(naissance.contains(u"Nombre d'Expression"_qs));
    EXPECT_TRUE(naissance.contains(u"Chemin de Vie"_qs));
    EXPECT_TRUE(naissance.contains(u"DUPONT"_qs));

    const Resultat calcul = zel::test::Zelnum(u"calcul"_qs, {u"--personne"_qs, Dupont});
    ASSERT_EQ(calcul.statut, 0);
    const QJsonObject c = zel::test::Json(calcul);
    const QJsonObject nombres = c[u"nombres"_qs].toObject();
    const QString resume = r.pages[r.parties[0].first - 1];
    ComparerNombre(ValeurResume(resume, u"Expression"_qs), nombres[u"expression"_qs].toInt(),
                   "expression");
    ComparerNombre(ValeurResume(resume, u"Intime"_qs), nombres[u"intime"_qs].toInt(), "intime");
    ComparerNombre(ValeurResume(resume, u"Réalisation"_qs), nombres[u"realisation"_qs].toInt(),
                   "réalisation");
    ComparerNombre(ValeurResume(resume, u"Actif"_qs), nombres[u"actif"_qs].toInt(), "actif");
    ComparerNombre(ValeurResume(resume, u"Héréditaire"_qs), nombres[u"hereditaire"_qs].toInt(),
                   "héréditaire");
    ComparerNombre(ValeurResume(resume, u"Initiales"_qs), nombres[u"initiales"_qs].toInt(),
                   "initiales");
    EXPECT_EQ(ValeurResume(resume, u"Nombre cosmique"_qs),
              QString::number(nombres[u"cosmique"_qs].toInt()));
    const int chemin = c[u"cheminDeVie"_qs].toObject()[u"nombre"_qs].toInt();
    const QString cheminEcrit = ValeurResume(resume, u"Chemin de vie"_qs);
    EXPECT_TRUE(cheminEcrit == QString::number(chemin) ||
                cheminEcrit.startsWith(QString::number(chemin) + u'/'))
        << cheminEcrit.toStdString();
    QStringList manquants;
    const QJsonArray inclusion = c[u"bilanNom"_qs].toObject()[u"inclusion"_qs].toArray();
    for (int v = 1; v <= 9; ++v) {
        if (inclusion[v - 1].toInt() == 0) manquants << QString::number(v);
    }
    EXPECT_TRUE(resume.contains(QRegularExpression(
        u"Nombres manquants\\s+"_qs +
        (manquants.isEmpty() ? u"aucun"_qs
                             : QRegularExpression::escape(manquants.join(u", "_qs))))))
        << resume.toStdString();
    const QJsonArray ages = c[u"agesCycles"_qs].toArray();
    const QJsonArray cycles = c[u"cycles"_qs].toArray();
    const QJsonArray realisations = c[u"realisations"_qs].toArray();
    ComparerNombre(ValeurResume(resume, u"Premier cycle (de 0 à "_qs +
                                            QString::number(ages[0].toInt()) + u" ans)"_qs),
                   cycles[0].toInt(), "cycle 1");
    ComparerNombre(ValeurResume(resume, u"Troisième cycle (à partir de "_qs +
                                            QString::number(ages[1].toInt()) + u" ans)"_qs),
                   cycles[2].toInt(), "cycle 3");
    ComparerNombre(
        ValeurResume(resume, u"Deuxième réalisation (de "_qs + QString::number(ages[2].toInt()) +
                                 u" à "_qs + QString::number(ages[3].toInt()) + u" ans)"_qs),
        realisations[1].toInt(), "réalisation 2");
    const QJsonArray defis = c[u"defis"_qs].toObject()[u"date"_qs].toArray();
    EXPECT_EQ(ValeurResume(resume, u"Premier défi mineur"_qs), QString::number(defis[0].toInt()));
    EXPECT_EQ(ValeurResume(resume, u"Second défi mineur"_qs), QString::number(defis[1].toInt()));
    EXPECT_EQ(ValeurResume(resume, u"Défi majeur"_qs), QString::number(defis[2].toInt()));
    const QJsonObject defisNom = c[u"defis"_qs].toObject();
    EXPECT_EQ(ValeurResume(resume, u"Défi des voyelles"_qs),
              QString::number(defisNom[u"voyelles"_qs].toInt()));
    EXPECT_EQ(ValeurResume(resume, u"Défi de l’expression"_qs),
              QString::number(defisNom[u"expression"_qs].toInt()));
    // A natal report says nothing of a forecast.
    EXPECT_FALSE(resume.contains(u"Année personnelle"_qs));
}

TEST(ZelnumRapport, PrevisionsAvecLAnneeEtLesNombresDuTemps) {
    QTemporaryDir configuration;
    const Rapport r =
        Verifier(configuration.path(), {u"--personne"_qs, Dupont, u"--etudes"_qs, u"2,3,4"_qs},
                 u"Jean Hélène DUPONT"_qs,
                 {u"Résumé des nombres"_qs, u"Etude de l'année"_qs,
                  u"Interprétation numérologique Luc-Henri Vantreau"_qs});
    ASSERT_GE(r.parties.size(), 2u);
    const QJsonObject c =
        zel::test::Json(zel::test::Zelnum(u"calcul"_qs, {u"--personne"_qs, Dupont}));
    const QJsonObject annee = c[u"annee"_qs].toObject();
    const QString resume = r.pages[r.parties[0].first - 1];
    ComparerNombre(ValeurResume(resume, u"Année personnelle "_qs +
                                            QString::number(annee[u"annee"_qs].toInt())),
                   annee[u"py"_qs].toInt(), "année personnelle");
    const QJsonObject mois = c[u"moisJours"_qs].toObject();
    EXPECT_TRUE(resume.contains(u"Mois personnel"_qs));
    const QRegularExpressionMatch m =
        QRegularExpression(u"Mois personnel \\([^)]*\\)\\s+(\\S+)"_qs).match(resume);
    ASSERT_TRUE(m.hasMatch());
    ComparerNombre(m.captured(1), mois[u"pm"_qs].toInt(), "mois personnel");
    EXPECT_TRUE(r.pages[r.parties[1].first - 1].contains(u"Pour l'année"_qs));
}

TEST(ZelnumRapport, UnionEtPraticienDesReglages) {
    QTemporaryDir configuration;
    QDir(configuration.path()).mkpath(u"zelvor-numerologie"_qs);
    QFile reglages(configuration.filePath(u"zelvor-numerologie/ZelNum31.conf"_qs));
    ASSERT_TRUE(reglages.open(QIODevice::WriteOnly));
    reglages.write(
        "[Praticien]\nnom=Claire Fontaine\nadresse=12 rue des Lilas, 75011 Paris\n"
        "telephone=01 23 45 67 89\ncourriel=claire@example.org\n");
    reglages.close();
    const Resultat seconde = zel::test::Zelnum(u"calcul"_qs, {u"--personne"_qs, Seconde});
    ASSERT_EQ(seconde.statut, 0);
    const QJsonArray noms =
        zel::test::Json(seconde)[u"personne"_qs].toObject()[u"noms"_qs].toArray();
    const Rapport r =
        Verifier(configuration.path(),
                 {u"--personne"_qs, Dupont, u"--seconde"_qs, Seconde, u"--etudes"_qs, u"5"_qs},
                 u"Jean Hélène DUPONT"_qs,
                 {u"Résumé des nombres"_qs, u"Graphique union ou association"_qs,
                  u"Interprétation numérologique Luc-Henri Vantreau"_qs});
    ASSERT_GE(r.pages.size(), 4);
    EXPECT_TRUE(r.pages[0].contains(noms[0].toString())) << r.pages[0].toStdString();
    EXPECT_TRUE(r.pages[0].contains(u"Claire Fontaine"_qs));
    EXPECT_TRUE(r.pages[0].contains(u"75011 Paris"_qs));
    EXPECT_TRUE(r.pages[0].contains(u"01 23 45 67 89"_qs));
    for (qsizetype i = 1; i < r.pages.size(); ++i)
        EXPECT_TRUE(r.pages[i].contains(u"Claire Fontaine"_qs)) << "page " << i + 1;
}

// The second method's report: its chart and the graph of the study year in place of the first
// method's pages, its own interpretation.
TEST(ZelnumRapport, SecondeMethodeSaCharteEtSonGraphique) {
    QTemporaryDir configuration;
    const Rapport r =
        Verifier(configuration.path(),
                 {u"--personne"_qs, Dupont, u"--methode"_qs, u"2"_qs, u"--etudes"_qs, u"0,2"_qs},
                 u"Jean Hélène DUPONT"_qs,
                 {u"Charte Numérologique"_qs, u"Graphique de l'année"_qs,
                  u"Interprétation numérologique Odile Corlande"_qs});
    ASSERT_EQ(r.parties.size(), 3u);
    EXPECT_TRUE(r.pages[r.parties[0].first - 1].contains(u"VOS GRILLES D'INCLUSION"_qs));
    const QJsonObject c =
        zel::test::Json(zel::test::Zelnum(u"calcul"_qs, {u"--personne"_qs, Dupont}));
    const QString annee = QString::number(c[u"annee"_qs].toObject()[u"annee"_qs].toInt());
    EXPECT_TRUE(r.pages[r.parties[1].first - 1].contains(
        QRegularExpression(u"GRAPHIQUE DE L'ANNEE :\\s+"_qs + annee)));

    // The natal study alone: the chart, no graph.
    const Rapport natal =
        Verifier(configuration.path(),
                 {u"--personne"_qs, Dupont, u"--methode"_qs, u"2"_qs, u"--etudes"_qs, u"0"_qs},
                 u"Jean Hélène DUPONT"_qs,
                 {u"Charte Numérologique"_qs, u"Interprétation numérologique Odile Corlande"_qs});
    EXPECT_FALSE(natal.pages.join(u'\f').contains(u"GRAPHIQUE DE L'ANNEE"_qs));
}

TEST(ZelnumRapport, RefusCommeZelnumTexte) {
    QTemporaryDir configuration;
    const QString pdf = configuration.filePath(u"r.pdf"_qs);
    struct Cas {
        QStringList arguments;
        int statut;
        QString message;
    } const cas[] = {
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"0,3"_qs, u"--pdf"_qs, pdf},
         2,
         u"Thème Natal (0, 1), Prévisions (2, 3, 4)"_qs},
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"5"_qs, u"--pdf"_qs, pdf}, 2, u"--seconde"_qs},
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs}, 2, u"--pdf"_qs},
        {{u"--personne"_qs, Dupont, u"--methode"_qs, u"2"_qs, u"--etudes"_qs, u"0,1"_qs,
          u"--pdf"_qs, pdf},
         2,
         u"étude «\u00a01\u00a0» inconnue pour la seconde méthode"_qs},
        {{u"--personne"_qs, Dupont, u"--methode"_qs, u"3"_qs, u"--etudes"_qs, u"0"_qs, u"--pdf"_qs,
          pdf},
         2,
         u"--methode vaut 1 ou 2"_qs},
        {{u"--personne"_qs, Societe, u"--etudes"_qs, u"0"_qs, u"--pdf"_qs, pdf},
         1,
         u"n'existe pas pour les sociétés"_qs},
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs, u"--pdf"_qs, u"/absent/r.pdf"_qs},
         1,
         u"/absent/r.pdf"_qs},
    };
    for (const Cas& c : cas) {
        const Resultat r = Lancer(configuration.path(), u"rapport"_qs, c.arguments);
        EXPECT_EQ(r.statut, c.statut) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.erreur.contains(c.message)) << r.erreur.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
    const Resultat aide = zel::test::Zelnum(u"aide"_qs, {u"rapport"_qs});
    EXPECT_EQ(aide.statut, 0);
    EXPECT_TRUE(QString::fromUtf8(aide.sortie).contains(u"--pdf SORTIE.pdf"_qs));
}

}  // namespace
