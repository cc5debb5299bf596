#pragma once
// What each reader must do with any input: read it, or refuse it with a French reason, without
// a crash, a hang or unbounded memory, and hold the properties its target checks. Each function
// reads one input as its libFuzzer target does (fuzz/cible.cpp) and says in plain words what
// went wrong, empty when the reader behaved; the regression tests feed the inputs kept in
// fuzz/regressions/ to the same functions through the normal build.
#include <QByteArrayView>
#include <QString>

namespace zel::fuzz {

// RTF reader: the document read writes and reads again to the same text.
QString VerifierLecteurRtf(QByteArrayView entree);
// ExtraireSection: one byte of options, the request up to the first line feed, then the file.
QString VerifierSections(QByteArrayView entree);
// The cipher of the text files' lines.
QString VerifierChiffre(QByteArrayView entree);
// A person file (".num").
QString VerifierPersonne(QByteArrayView entree);
// The preferences file.
QString VerifierPreferences(QByteArrayView entree);
// The older edition's Access database.
QString VerifierBaseAncienne(QByteArrayView entree);

}  // namespace zel::fuzz
