// libFuzzer target of the RTF reader: any bytes must be read without a crash, a hang, a
// memory error or unbounded memory, and what was read must write and read again.
#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "interpretation/rtf/EcrivainRtf.h"
#include "interpretation/rtf/LecteurRtf.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Documents need fonts, hence a GUI application, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    // Qt warns about every broken picture; libFuzzer's own report is what matters here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    QByteArray entree(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    // Most mutations would otherwise be read as plain text: keep them RTF.
    if (!zel::EstRtf(entree)) entree.prepend("{\\rtf1 ");
    QTextDocument document;
    zel::LireRtf(entree, document);
    document.documentLayout()->documentSize();
    QTextDocument relu;
    if (!zel::LireRtf(zel::EcrireRtf(document), relu)) __builtin_trap();
    if (relu.toRawText() != document.toRawText()) __builtin_trap();
    return 0;
}
