// mesure_document: the largest interpretation document of the first method (every study, two
// persons) put together from a text file of about 1 MB and shown in the window's rich-text box,
// against the same box given the same document as HTML (setHtml), which is the floor of showing
// a document of that size in Qt. Both are laid out completely. The two are measured in processor
// time of the thread, in alternating rounds; medians are printed. Target: the document at most
// twice the HTML figure.
//   mesure_document [REPETITIONS] [COPIE_DU_FICHIER_DE_TEXTES]
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/ui/BoiteTexteRiche.h"

namespace {

using namespace zel;

double Secondes(const std::function<void()>& f) {
    timespec debut{}, fin{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &debut);
    f();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &fin);
    return double(fin.tv_sec - debut.tv_sec) + double(fin.tv_nsec - debut.tv_nsec) * 1e-9;
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Person Personne(const QString& prenom, const QString& nom, int j, int m, int a) {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = SaisieComplete;
    p.definirNom(0, nom);
    p.definirNom(1, prenom);
    p.definirNom(2, u"Marie"_qs);
    p.JourNaissance = static_cast<int16_t>(j);
    p.MoisNaissance = static_cast<int16_t>(m);
    p.AnneeNaissance = static_cast<int16_t>(a);
    p.JourPrevision = 13;
    p.MoisPrevision = 12;
    p.AnneePrevision = 2026;
    return p;
}

// A text of a few paragraphs with bold, italic and coloured runs, as the authors write them.
QByteArray Paragraphes(QRandomGenerator& alea, int nombre) {
    static const char* const mots[] = {"le",        "nombre",       "d'expression",
                                       "indique",   "une",          "personnalit\\'e9",
                                       "curieuse",  "et",           "ouverte",
                                       "aux",       "\\'e9changes", "qui",
                                       "recherche", "l'harmonie",   "dans",
                                       "ses",       "relations",    "avec",
                                       "autrui",    "\\'e0",        "cr\\'e9ativit\\'e9"};
    QByteArray t;
    for (int p = 0; p < nombre; ++p) {
        t += "\\pard\\qj\\fi360\\sa120 ";
        const int n = 40 + static_cast<int>(alea.bounded(60));
        for (int i = 0; i < n; ++i) {
            const char* mot = mots[alea.bounded(int(std::size(mots)))];
            const int style = static_cast<int>(alea.bounded(20));
            if (style == 0) {
                t += "{\\b " + QByteArray(mot) + "}";
            } else if (style == 1) {
                t += "{\\i " + QByteArray(mot) + "}";
            } else if (style == 2) {
                t += "{\\cf2 " + QByteArray(mot) + "}";
            } else {
                t += mot;
            }
            t += i + 1 < n ? " " : ".";
        }
        t += " |03 et |18.\\par\r\n";
    }
    return t;
}

// A text file holding every section the build asks for, padded with other sections up to about
// `taille` bytes.
QByteArray FichierTextes(const QSet<QString>& cles, qsizetype taille) {
    QRandomGenerator alea(2026);
    QByteArray f =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
        "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl;\\red0\\green0\\blue0;\\red0\\green96"
        "\\blue0;}\r\n\\pard\\plain\\f0\\fs24\r\n_DEBUT\r\n";
    const auto section = [&](const QString& cle, int paragraphes) {
        f += "_" + cle.toLatin1() + "\\par\r\n";
        f += "\\pard\\sb240\\sa120{\\f1\\fs28\\b\\cf2 " + cle.toLatin1() + "}\\par\r\n";
        f += Paragraphes(alea, paragraphes);
    };
    for (const QString& c : {u"INTRO"_qs, u"NATAL"_qs, u"PREVISION"_qs, u"COMPAR"_qs})
        section(c, 2);
    for (const QString& c : cles) section(c, 2 + static_cast<int>(alea.bounded(3)));
    for (int i = 0; f.size() < taille; ++i) section(u"AUTRE "_qs + QString::number(i), 3);
    f += "_END\\par\r\nFin du document.\\par\r\n_FIN\r\n}\r\n";
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    const std::array<Person, 2> personnes = {Personne(u"Jean"_qs, u"DUPONT"_qs, 15, 3, 1984),
                                             Personne(u"Claire"_qs, u"MARTIN"_qs, 29, 11, 1987)};
    std::array<bool, NombreListes> toutes{};
    toutes.fill(true);
    const ListesRequetes modele = ConstruireListes(toutes, personnes, false);
    QSet<QString> cles;
    for (const RequeteNumerotee& r : RequetesExtraites(modele))
        cles.insert(AnalyserRequete(r.requete.cle).cle);

    QTemporaryDir dossier;
    const QByteArray textes = FichierTextes(cles, 1 << 20);
    {
        QFile f(dossier.filePath(u"Numero.Rtf"_qs));
        if (!f.open(QIODevice::WriteOnly) || f.write(textes) != textes.size()) return 1;
        // Installed text files are old: the index keeps them between requests (a file written
        // a moment ago is read again, in case it is still being written).
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                      QFileDevice::FileModificationTime);
    }
    // The text file kept, to look at a large document in the program itself.
    if (argc > 2) QFile::copy(dossier.filePath(u"Numero.Rtf"_qs), QString::fromLocal8Bit(argv[2]));
    const QString titre =
        RequeteTitre(TitreComparaison, personnes[0], personnes[1], QDate(2026, 12, 13));

    BoiteTexteRiche boite;
    boite.resize(1200, 800);
    boite.show();
    QApplication::processEvents();

    // The document as the window builds it: lists, sections (the text file indexed once, as at
    // the first build of a session), the file "Temp.RTF", the box.
    qsizetype octetsDocument = 0, requetes = 0;
    // Where the time goes: the document written, read, laid out.
    std::vector<double> assemblage, lecture, miseEnPage;
    const auto construire = [&] {
        QByteArray octets;
        assemblage.push_back(Secondes([&] {
            IndexSections index;
            const ListesRequetes listes = ConstruireListes(toutes, personnes, false);
            const DocumentAssemble d = AssemblerDocument(index, dossier.path(), listes, titre);
            octets = OctetsDocument(d.texte);
            EcrireDocumentTemporaire(dossier.path(), octets);
            requetes = d.requetesEcrites;
        }));
        lecture.push_back(Secondes([&] { boite.chargerRtf(octets); }));
        miseEnPage.push_back(Secondes([&] { boite.document()->documentLayout()->documentSize(); }));
        octetsDocument = octets.size();
    };
    construire();
    const QString html = boite.document()->toHtml();
    const auto montrerHtml = [&] {
        boite.setHtml(html);
        boite.document()->documentLayout()->documentSize();
    };

    std::vector<double> document, enHtml;
    for (int i = 0; i < repetitions; ++i) {
        document.push_back(Secondes(construire));
        enHtml.push_back(Secondes(montrerHtml));
    }
    if (std::getenv("ZEL_DETAIL")) {
        for (size_t i = 0; i < document.size(); ++i)
            std::printf("%zu : %.1f / %.1f (%.1f %.1f %.1f)\n", i, document[i] * 1000,
                        enHtml[i] * 1000, assemblage[i + 1] * 1000, lecture[i + 1] * 1000,
                        miseEnPage[i + 1] * 1000);
    }
    const double d = Mediane(document), h = Mediane(enHtml);
    std::printf(
        "fichier de textes : %lld octets ; document : %lld requêtes, %lld octets RTF, %d "
        "paragraphes, %lld octets HTML\n",
        static_cast<long long>(textes.size()), static_cast<long long>(requetes),
        static_cast<long long>(octetsDocument), boite.document()->blockCount(),
        static_cast<long long>(html.size()));
    std::printf("document construit et montré : %.1f ms (médiane de %d)\n", d * 1000, repetitions);
    std::printf("  dont textes assemblés %.1f ms, lecture RTF %.1f ms, mise en page %.1f ms\n",
                Mediane(assemblage) * 1000, Mediane(lecture) * 1000, Mediane(miseEnPage) * 1000);
    std::printf("même document en HTML (setHtml) : %.1f ms\n", h * 1000);
    std::printf("rapport : %.2f (cible : au plus 2)\n", d / h);
    return 0;
}
