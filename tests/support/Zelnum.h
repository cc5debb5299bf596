#pragma once
// Runs the built command-line tool as a user's script would and reads what it printed.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace zel::test {

struct Resultat {
    int statut = -1;  // -1 when the program crashed or did not end
    QByteArray sortie;
    QString erreur;
};

// `sortie` names a file that receives standard output in place of the pipe (/dev/full).
inline Resultat Zelnum(const QString& commande, const QStringList& arguments,
                       const QString& sortie = {}) {
    QProcess p;
    if (!sortie.isEmpty()) p.setStandardOutputFile(sortie);
    p.start(QStringLiteral(ZEL_BIN "/zelnum"), QStringList{commande} + arguments);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

inline QJsonObject Json(const Resultat& r) {
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(r.sortie, &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError) << e.errorString().toStdString();
    return d.object();
}

}  // namespace zel::test
