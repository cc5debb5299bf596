// The RTF reader: any bytes must be read without a crash, a hang, a memory error or unbounded
// memory, and what was read must write and read again.
#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QTextDocument>

#include "Verifications.h"
#include "interpretation/rtf/EcrivainRtf.h"
#include "interpretation/rtf/LecteurRtf.h"

namespace zel::fuzz {

QString VerifierLecteurRtf(QByteArrayView octets) {
    QByteArray entree = octets.toByteArray();
    // Most mutations would otherwise be read as plain text: keep them RTF.
    if (!EstRtf(entree)) entree.prepend("{\\rtf1 ");
    QTextDocument document;
    LireRtf(entree, document);
    document.documentLayout()->documentSize();
    QTextDocument relu;
    if (!LireRtf(EcrireRtf(document), relu)) return u"le RTF écrit ne se relit pas"_qs;
    if (relu.toRawText() != document.toRawText())
        return u"le RTF écrit ne se relit pas au même texte"_qs;
    return {};
}

}  // namespace zel::fuzz
