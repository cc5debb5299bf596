// mesure_rtf: import of interpretation documents in RTF (LireRtf), against the floor of any
// import: the same document rebuilt fragment by fragment through a QTextCursor, the way the
// reader itself writes, then bound to the twips device as the reader leaves its documents. The
// two are measured, in processor time of the thread, in alternating rounds, so that a slower moment
// of the machine weighs on both alike. Three sizes show how the import grows with its input;
// target: the import at most 1.2 times the floor at every size.
//   mesure_rtf [REPETITIONS] [KIO_DE_LA_PLUS_PETITE_TAILLE]
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

#include "interpretation/rtf/LecteurRtf.h"
#include "interpretation/rtf/UnitesRtf.h"

namespace {

// A document shaped like the ones the interpretation window shows: the head of a text file,
// then sections of titled, justified paragraphs in Windows-1252 with bold, italic, underlined
// and coloured runs, and the trailer.
QByteArray DocumentInterpretation(qsizetype tailleVisee) {
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 "
        "Times New "
        "Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}{\\f2\\fmodern\\fprq1\\fcharset0 Courier "
        "New;}}\r\n"
        "{\\colortbl "
        ";\\red0\\green0\\blue0;\\red0\\green96\\blue0;\\red128\\green0\\blue0;"
        "\\red0\\green0\\blue255;}"
        "\r\n\\viewkind4\\uc1\\pard\\f0\\fs24\r\n";
    const char* const mots[] = {"le",           "nombre",
                                "d'expression", "indique",
                                "une",          "personnalit\\'e9",
                                "curieuse",     "ouverte",
                                "aux",          "\\'e9changes",
                                "et",           "qui",
                                "recherche",    "l'harmonie",
                                "dans",         "ses",
                                "relations",    "avec",
                                "autrui",       "\\'e0",
                                "travers",      "cr\\'e9ativit\\'e9",
                                "c\\'9cur",     "ann\\'e9e"};
    QRandomGenerator alea(1234);
    int section = 0;
    while (rtf.size() < tailleVisee) {
        ++section;
        rtf += "\\pard\\qc\\sb240\\sa120\\f1\\fs28\\b\\cf2 Nombre " + QByteArray::number(section) +
               " : les grandes lignes\\b0\\cf0\\par\r\n";
        const int paragraphes = 3 + static_cast<int>(alea.bounded(4));
        for (int p = 0; p < paragraphes; ++p) {
            rtf += "\\pard\\qj\\fi360\\sa120\\f0\\fs24 ";
            const int n = 40 + static_cast<int>(alea.bounded(60));
            for (int i = 0; i < n; ++i) {
                const QByteArray mot = mots[alea.bounded(static_cast<int>(std::size(mots)))];
                switch (alea.bounded(12)) {
                    case 0:
                        rtf += "{\\b " + mot + "}";
                        break;
                    case 1:
                        rtf += "{\\i " + mot + "}";
                        break;
                    case 2:
                        rtf += "\\ul " + mot + "\\ulnone";
                        break;
                    case 3:
                        rtf += "\\cf3 " + mot + "\\cf0";
                        break;
                    default:
                        rtf += mot;
                        break;
                }
                rtf += i + 1 < n ? " " : ".";
            }
            rtf += "\\par\r\n";
        }
        rtf += "\\pard\\li720\\f2\\fs20 <CR> exemple \\'ab " + QByteArray::number(section) +
               " \\'bb\\par\r\n";
    }
    rtf += "\\pard\\lang1033\\f1\\par}";
    return rtf;
}

// What the floor inserts: each paragraph with its formats, then its runs of text.
struct Morceau {
    QString texte;
    QTextCharFormat format;
};
struct Paragraphe {
    QTextBlockFormat bloc;
    QTextCharFormat marque;
    std::vector<Morceau> morceaux;
};

std::vector<Paragraphe> Decomposer(const QTextDocument& document) {
    std::vector<Paragraphe> paragraphes;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        Paragraphe p{b.blockFormat(), b.charFormat(), {}};
        for (auto it = b.begin(); !it.atEnd(); ++it)
            p.morceaux.push_back({it.fragment().text(), it.fragment().charFormat()});
        paragraphes.push_back(std::move(p));
    }
    return paragraphes;
}

void Reconstruire(const std::vector<Paragraphe>& paragraphes, const QFont& police,
                  QTextDocument& d) {
    d.setUndoRedoEnabled(false);
    QTextCursor curseur(&d);
    curseur.beginEditBlock();
    bool premier = true;
    for (const Paragraphe& p : paragraphes) {
        if (premier) {
            curseur.setBlockFormat(p.bloc);
            curseur.setBlockCharFormat(p.marque);
            premier = false;
        } else {
            curseur.insertBlock(p.bloc, p.marque);
        }
        for (const Morceau& m : p.morceaux) curseur.insertText(m.texte, m.format);
    }
    curseur.endEditBlock();
    d.setDefaultFont(police);
    // The same document: laid out against the twips device, as the reader leaves it.
    d.documentLayout()->setPaintDevice(zel::rtf::PeripheriqueTwips());
    d.markContentsDirty(0, d.characterCount());
}

struct Mesures {
    double a = 0, b = 0;  // medians in milliseconds
    double rapport = 0;   // median of the ratios a / b of the rounds
};

// The two operations run in turn in every round (the first of the pair changes from one round
// to the next). The ratio of each round compares two runs made at the same moment of the
// machine: its median is steadier than the ratio of the medians when other programs run.
Mesures MesurerEnAlternance(int repetitions, const std::function<void()>& a,
                            const std::function<void()>& b) {
    std::vector<double> ta, tb;
    a();  // warm-up: fonts and formats cached as in a running program
    b();
    auto chronometrer = [](const std::function<void()>& operation) {
        // The processor time of this thread: the other programs of a busy machine count less.
        timespec debut{}, fin{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &debut);
        operation();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &fin);
        return (fin.tv_sec - debut.tv_sec) * 1e3 + (fin.tv_nsec - debut.tv_nsec) / 1e6;
    };
    for (int i = 0; i < repetitions; ++i) {
        if (i % 2 == 0) {
            ta.push_back(chronometrer(a));
            tb.push_back(chronometrer(b));
        } else {
            tb.push_back(chronometrer(b));
            ta.push_back(chronometrer(a));
        }
    }
    std::vector<double> rapports;
    for (size_t i = 0; i < ta.size(); ++i) rapports.push_back(ta[i] / tb[i]);
    const auto mediane = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {mediane(ta), mediane(tb), mediane(rapports)};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const qsizetype base = (argc > 2 ? std::max(1, std::atoi(argv[2])) : 150) * qsizetype(1024);

    std::printf(
        "Médianes sur %d essais alternés (import RTF, puis plancher : le même document\n"
        "reconstruit fragment par fragment par un QTextCursor) :\n",
        repetitions);
    bool atteint = true;
    for (int fois = 1; fois <= 4; fois *= 2) {
        const QByteArray rtf = DocumentInterpretation(base * fois);
        QTextDocument reference;
        zel::LireRtf(rtf, reference);
        const std::vector<Paragraphe> paragraphes = Decomposer(reference);
        const QFont police = reference.defaultFont();
        const Mesures m = MesurerEnAlternance(
            repetitions,
            [&] {
                QTextDocument d;
                zel::LireRtf(rtf, d);
            },
            [&] {
                QTextDocument d;
                Reconstruire(paragraphes, police, d);
            });
        atteint = atteint && m.rapport <= 1.2;
        std::printf(
            "  %8lld octets RTF, %6d paragraphes : import %8.2f ms, plancher %8.2f ms, "
            "rapport (médiane des essais) %.2f\n",
            static_cast<long long>(rtf.size()), reference.blockCount(), m.a, m.b, m.rapport);
    }
    std::printf("Objectif (import au plus 1,2 fois le plancher) %s\n",
                atteint ? "atteint" : "NON atteint");
    return 0;
}
