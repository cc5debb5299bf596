// zelbaseancienne FICHIER: reads the persons of an older edition's Access database and prints
// them on standard output for the workbench, in the form of EncoderLectureBase. A reading that
// fails for a known reason is printed too, with its French reason; the program only prints
// nothing when it dies, which the workbench reports as a damaged base.
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QFile>

#include "LectureMdb.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs(
            "Usage : zelbaseancienne FICHIER\n"
            "Programme interne : le poste de travail le lance pour lire une base de "
            "l'ancienne version.\n",
            stderr);
        return 2;
    }
    // The reading's channel is kept for the reading alone: anything a library prints on standard
    // output while reading goes to the error output with its notes.
    const int sortie = ::dup(STDOUT_FILENO);
    if (sortie < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return 1;
    const QByteArray octets = zel::EncoderLectureBase(zel::LireBaseMdb(QFile::decodeName(argv[1])));
    // Everything in one go, retried as a pipe takes it.
    const char* p = octets.constData();
    qsizetype reste = octets.size();
    while (reste > 0) {
        const ssize_t n = ::write(sortie, p, static_cast<size_t>(reste));
        if (n < 0) {
            if (errno == EINTR) continue;
            return 1;
        }
        p += n;
        reste -= n;
    }
    return 0;
}
