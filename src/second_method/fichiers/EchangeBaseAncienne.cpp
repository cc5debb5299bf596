// The reading as the reader program prints it: a signature, a version, the error text, then
// the rows, each as its ten texts, in Qt's data stream format.
#include <QDataStream>
#include <QIODevice>

#include "second_method/fichiers/BaseAncienne.h"

namespace zel {
namespace {

constexpr quint32 Signature = 0x5a424131;  // "ZBA1"
constexpr quint16 Version = 1;

template <typename F>
void ChaqueTexte(FicheAncienne& f, F&& faire) {
    faire(f.nom);
    faire(f.prenomUsuel);
    for (QString& p : f.prenoms) faire(p);
    faire(f.jour);
    faire(f.mois);
    faire(f.annee);
}

}  // namespace

QByteArray EncoderLectureBase(const LectureBaseAncienne& lecture) {
    QByteArray octets;
    QDataStream s(&octets, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << Signature << Version << lecture.erreur << static_cast<quint32>(lecture.fiches.size());
    for (FicheAncienne f : lecture.fiches) ChaqueTexte(f, [&](const QString& t) { s << t; });
    return octets;
}

std::optional<LectureBaseAncienne> DecoderLectureBase(const QByteArray& octets) {
    QDataStream s(octets);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 signature = 0;
    quint16 version = 0;
    quint32 nombre = 0;
    LectureBaseAncienne lecture;
    s >> signature >> version >> lecture.erreur >> nombre;
    if (s.status() != QDataStream::Ok || signature != Signature || version != Version)
        return std::nullopt;
    // Each row takes at least ten empty texts of four bytes: a count the bytes cannot hold is
    // a damaged output, not a reason to reserve memory.
    if (nombre > static_cast<quint64>(octets.size()) / 40) return std::nullopt;
    lecture.fiches.reserve(static_cast<qsizetype>(nombre));
    for (quint32 i = 0; i < nombre; ++i) {
        FicheAncienne f;
        ChaqueTexte(f, [&](QString& t) { s >> t; });
        if (s.status() != QDataStream::Ok) return std::nullopt;
        lecture.fiches.append(std::move(f));
    }
    if (!s.atEnd()) return std::nullopt;
    if (!lecture.erreur.isEmpty() && !lecture.fiches.isEmpty()) return std::nullopt;
    return lecture;
}

bool LectureDAutreVersion(const QByteArray& octets) {
    QDataStream s(octets);
    quint32 signature = 0;
    quint16 version = 0;
    s >> signature >> version;
    return s.status() == QDataStream::Ok && signature == Signature && version != Version;
}

}  // namespace zel
