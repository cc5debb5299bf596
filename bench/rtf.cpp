// mesure_rtf: import of a 300 KB interpretation document in RTF, against Qt's own import of
// the same content as HTML (the document read, exported with toHtml, then setHtml). The RTF
// import must not be slower. Also shows the time to write the document back as RTF.
//   mesure_rtf [REPETITIONS]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "interpretation/rtf/EcrivainRtf.h"
#include "interpretation/rtf/LecteurRtf.h"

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

// Median of the runs, in milliseconds.
double Mesurer(int repetitions, const std::function<void()>& operation) {
    std::vector<double> temps;
    operation();  // warm-up: fonts and formats cached as in a running program
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        operation();
        temps.push_back(chrono.nsecsElapsed() / 1e6);
    }
    std::sort(temps.begin(), temps.end());
    return temps[temps.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    const QByteArray rtf = DocumentInterpretation(300 * 1024);
    QTextDocument reference;
    zel::LireRtf(rtf, reference);
    const QString html = reference.toHtml();

    const double tRtf = Mesurer(repetitions, [&] {
        QTextDocument d;
        zel::LireRtf(rtf, d);
    });
    const double tHtml = Mesurer(repetitions, [&] {
        QTextDocument d;
        d.setHtml(html);
    });
    QByteArray ecrit;
    const double tEcriture = Mesurer(repetitions, [&] { ecrit = zel::EcrireRtf(reference); });

    std::printf(
        "Document : %lld octets RTF, %d paragraphes, %d caractères ; HTML équivalent : %lld "
        "octets\n",
        static_cast<long long>(rtf.size()), reference.blockCount(), reference.characterCount(),
        static_cast<long long>(html.toUtf8().size()));
    std::printf("Médianes sur %d essais :\n", repetitions);
    std::printf("  import RTF (LireRtf)           : %8.2f ms\n", tRtf);
    std::printf("  import HTML de Qt (setHtml)    : %8.2f ms\n", tHtml);
    std::printf("  écriture RTF (EcrireRtf)       : %8.2f ms (%lld octets)\n", tEcriture,
                static_cast<long long>(ecrit.size()));
    std::printf("Rapport RTF / HTML : %.2f — objectif (pas plus lent) %s\n", tRtf / tHtml,
                tRtf <= tHtml ? "atteint" : "NON atteint");
    return 0;
}
