// The delivered text files against everything the program can ask of them: for a few hundred
// persons of every kind, both methods, every study and both lengths of text, each request
// finds its section, no document keeps a placeholder, and the enciphered twins read as the
// clear files do. The keys still missing are written to a report (rapports/cles-manquantes.txt
// in the build folder), which must be empty.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "PersonnesAuHasard.h"
#include "SourcesTextes.h"
#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/requetes/ListesSecondeMethode.h"
#include "interpretation/texte/ChiffrementFichiers.h"
#include "interpretation/texte/Sections.h"
#include "second_method/calcul/CorCharte.h"
#include "services/Encodage1252.h"

namespace zel {
namespace {

const QString Programme = QStringLiteral(ZEL_BIN);
const QStringList FichiersTextes = {u"Numero.Rtf"_qs, u"Textes.Rtf"_qs, u"CorTxtFR.Rtf"_qs,
                                    u"Lecons.Rtf"_qs, u"Fiches.Rtf"_qs, u"Exercices.Rtf"_qs};

struct Couverture {
    IndexSections index;
    // file → compared key → one request that asked for it
    QMap<QString, QMap<QString, QString>> manquantes;
    QStringList fautes;  // documents that keep a placeholder or show a missing section
    int documents = 0;
    int requetes = 0;

    void verifier(const ListesRequetes& l, const QString& titre, const QString& quoi) {
        QList<Requete> demandees;
        demandees << Requete{l.fichierTextes, u"INTRO"_qs} << Requete{l.fichierTextes, titre}
                  << Requete{l.fichierTextes, u"END"_qs};
        for (const RequeteNumerotee& r : RequetesExtraites(l)) demandees << r.requete;
        for (const Requete& r : demandees) {
            ++requetes;
            const ResultatSection s = ExtraireSectionDetaillee(index, Programme, r.fichier, r.cle);
            if (!s.cleVide && !s.sectionTrouvee) {
                const QString cle = textes::CleComparee(AnalyserRequete(r.cle).cle);
                manquantes[r.fichier].insert(cle, r.cle);
            }
        }
        ++documents;
        const DocumentAssemble d = AssemblerDocument(index, Programme, l, titre, {}, true);
        static const QRegularExpression marque(u"\\|(?:[0-9][0-9]|T1|T2|NE|JJ|LE|AA|DX|B1)"_qs);
        const QRegularExpressionMatch m = marque.match(d.texte);
        if (m.hasMatch()) {
            fautes << quoi + u" : « "_qs + m.captured() + u" » non rempli"_qs;
        }
        const qsizetype absent = d.texte.indexOf(u" absent ***"_qs);
        if (absent >= 0) {
            fautes << quoi + u" : "_qs + d.texte.mid(std::max<qsizetype>(0, absent - 13), 24);
        }
    }

    // The report: one line per missing key, grouped by file, with a request that asked for it.
    QString rapport() const {
        QString r;
        for (auto f = manquantes.cbegin(); f != manquantes.cend(); ++f) {
            r += f.key() + u" : "_qs + QString::number(f.value().size()) + u" clés manquantes\n"_qs;
            for (auto c = f.value().cbegin(); c != f.value().cend(); ++c) {
                r += u"  _"_qs + c.key().trimmed() + u"    (demandée par « "_qs + c.value() +
                     u" »)\n"_qs;
            }
        }
        return r;
    }
};

void EcrireRapport(const QString& rapport) {
    const QString dossier = QDir(Programme).absoluteFilePath(u"../rapports"_qs);
    QDir().mkpath(dossier);
    QFile f(dossier + u"/cles-manquantes.txt"_qs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(rapport.toUtf8());
}

// Whatever the outcome, the list of missing keys is written to rapports/cles-manquantes.txt in
// the build folder, so that an author sees at once what remains to be written.
TEST(CouvertureTextes, ChaqueRequeteTrouveSaSection) {
    QRandomGenerator hasard(20261213);
    Couverture c;
    const QDate aujourdhui(2026, 12, 13);
    for (int n = 0; n < 300; ++n) {
        const Person p = PersonneAuHasard(hasard);
        const Person autre = PersonneAuHasard(hasard);
        const QString qui = NomPersonne(0, p) + u" ("_qs + QString::number(n) + u')';
        // First method: the window ticks together only studies of one title.
        const std::array<std::array<bool, NombreListes>, 3> groupes = {{
            {true, true, false, false, false, false},
            {false, false, true, true, true, false},
            {false, false, false, false, false, true},
        }};
        for (bool courte : {false, true}) {
            for (const auto& etudes : groupes) {
                const ListesRequetes l = ConstruireListes(etudes, {p, autre}, courte);
                c.verifier(l, RequeteTitre(l.etatTitre, p, autre, aujourdhui), qui);
            }
        }
        // Second method: the natal study, the forecast, and both.
        const EntreeMethode2 entree = EntreeSecondeMethode(p, hasard.bounded(2) == 1);
        for (const auto& [natal, prevision] :
             {std::pair{true, false}, {false, true}, {true, true}}) {
            std::array<bool, NombreListes> etudes{};
            etudes[TextesPersonnalite] = natal;
            etudes[TextesAnnee] = prevision;
            Person copie = p;
            const ListesRequetes l = ConstruireListesSecondeMethode(etudes, copie, entree);
            c.verifier(l, RequeteTitre(l.etatTitre, copie, Person{}, aujourdhui),
                       qui + u" seconde méthode"_qs);
        }
    }
    const QString rapport = c.rapport();
    EcrireRapport(rapport);
    EXPECT_EQ(c.documents, 300 * 9);
    EXPECT_TRUE(rapport.isEmpty()) << c.requetes << " requêtes, clés manquantes :\n"
                                   << rapport.toStdString();
    EXPECT_TRUE(c.fautes.isEmpty()) << c.fautes.mid(0, 20).join(u'\n').toStdString();
}

// A family name may hold no letter at all ("007", "-"): its numbers are 0, and the sections of
// 0 are asked for, in every study of both methods and both lengths of text.
TEST(CouvertureTextes, NomsDeFamilleSansLettre) {
    Couverture c;
    const QDate aujourdhui(2026, 12, 13);
    Person autre;
    autre.effacerNoms();
    autre.definirNom(0, u"MARTIN"_qs);
    autre.definirNom(1, u"Claire"_qs);
    autre.JourNaissance = 14;
    autre.MoisNaissance = 7;
    autre.AnneeNaissance = 1982;
    for (const QString& nom : {u"007"_qs, u"-"_qs, u"' 12"_qs}) {
        for (const QString& prenom : {u"Jean"_qs, u"Krz"_qs, QString()}) {
            Person p = autre;
            p.effacerNoms();
            p.definirNom(0, nom);
            p.definirNom(1, prenom);
            p.JourPrevision = 1;
            p.MoisPrevision = 3;
            p.AnneePrevision = 2026;
            const QString qui = u"« "_qs + nom + u" » « "_qs + prenom + u" »"_qs;
            for (bool courte : {false, true}) {
                for (int etude = TextesPersonnalite; etude <= TextesEntente; ++etude) {
                    std::array<bool, NombreListes> etudes{};
                    etudes[static_cast<size_t>(etude)] = true;
                    const ListesRequetes l = ConstruireListes(etudes, {p, autre}, courte);
                    c.verifier(l, RequeteTitre(l.etatTitre, p, autre, aujourdhui), qui);
                }
            }
            for (bool tous : {false, true}) {
                std::array<bool, NombreListes> etudes{};
                etudes[TextesPersonnalite] = true;
                etudes[TextesAnnee] = true;
                Person copie = p;
                const ListesRequetes l =
                    ConstruireListesSecondeMethode(etudes, copie, EntreeSecondeMethode(p, tous));
                c.verifier(l, RequeteTitre(l.etatTitre, copie, Person{}, aujourdhui),
                           qui + u" seconde méthode"_qs);
            }
        }
    }
    EXPECT_TRUE(c.manquantes.isEmpty()) << c.rapport().toStdString();
    EXPECT_TRUE(c.fautes.isEmpty()) << c.fautes.mid(0, 20).join(u'\n').toStdString();
}

// The keys of a text file, as its key lines give them.
QStringList ClesDuFichier(const QString& chemin) {
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    QStringList cles;
    for (const QString& ligne : DepuisWindows1252(f.readAll()).split(u"\r\n"_qs)) {
        const QString t = TexteDeCle(ligne);
        if (t.startsWith(u'_') && t != u"_DEBUT"_qs && t != u"_FIN"_qs) cles << t.mid(1);
    }
    return cles;
}

// The twins are written in a folder of their own: beside the delivered files a stale twin
// would never be read, and one left there would hide an edited text from the course.
TEST(CouvertureTextes, LesJumeauxSeLisentCommeLesFichiersClairs) {
    QTemporaryDir jumeaux;
    QRandomGenerator hasard(407);
    for (const QString& nom : FichiersTextes) {
        const QString clair = QDir(Programme).filePath(nom);
        QFile source(clair);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << clair.toStdString();
        QFile sortie(jumeaux.filePath(QString(nom).replace(u".Rtf"_qs, u".Ryy"_qs)));
        ASSERT_TRUE(sortie.open(QIODevice::WriteOnly));
        QStringList signales;
        ASSERT_EQ(EcrireJumeau(source, sortie, hasard, [&](const QString& s) { signales << s; }),
                  QString());
        sortie.close();
        EXPECT_TRUE(signales.isEmpty()) << signales.join(u'\n').toStdString();

        const QStringList cles = ClesDuFichier(clair);
        ASSERT_FALSE(cles.isEmpty());
        IndexSections index;
        for (const QString& cle : cles) {
            const QString requete = cle + u"|03|7|T1|Anne * MARTIN<CR>"_qs;
            const ResultatSection lu = ExtraireSectionDetaillee(index, Programme, nom, requete);
            const ResultatSection chiffre =
                ExtraireSectionDetaillee(index, jumeaux.path(), nom, requete);
            ASSERT_TRUE(lu.sectionTrouvee) << cle.toStdString();
            EXPECT_TRUE(chiffre.chiffre);
            EXPECT_EQ(chiffre.texte, lu.texte) << nom.toStdString() << " " << cle.toStdString();
        }
        const OptionsSection tete{.avecEntete = true, .avecFin = true};
        EXPECT_EQ(ExtraireSection(index, jumeaux.path(), nom, u"INTRO"_qs, tete),
                  ExtraireSection(index, Programme, nom, u"INTRO"_qs, tete));
    }
}

}  // namespace
}  // namespace zel
