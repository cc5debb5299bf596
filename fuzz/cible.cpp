// The libFuzzer entry of every target: ZEL_VERIFIER names the function of Verifications.h
// that reads each input; what it finds wrong is printed and stops the run, so that libFuzzer
// keeps the input.
#include <QByteArrayView>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Commun.h"
#include "Verifications.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Documents need fonts, hence a GUI application, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    zel::fuzz::TaireQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QString faute = zel::fuzz::ZEL_VERIFIER(
        QByteArrayView(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille)));
    if (faute.isEmpty()) return 0;
    std::fprintf(stderr, "Faute : %s\n", faute.toLocal8Bit().constData());
    std::abort();
}
