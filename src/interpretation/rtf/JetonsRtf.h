#pragma once
// The lowest layer of the RTF reader: cuts the bytes into groups, control words, control
// symbols, \'hh bytes, runs of text and \bin data. It knows nothing of what the words mean,
// always moves forward and never copies the input, so any byte string is read in one pass.
#include <QByteArrayView>
#include <cstdint>

namespace zel::rtf {

enum class TypeJeton : uint8_t {
    Fin,
    OuvertureGroupe,
    FermetureGroupe,
    MotControle,  // \mot or \mot-123
    Symbole,      // \ followed by one character that is not a letter (\~ \{ \* ...)
    OctetHex,     // \'hh
    Texte,        // a run of bytes without \ { } CR LF
    Binaire,      // the bytes that follow \binN
};

struct Jeton {
    TypeJeton type = TypeJeton::Fin;
    QByteArrayView octets;  // name of the control word, bytes of the text or of \bin
    int32_t parametre = 0;  // clamped to the 32-bit range whatever the number of digits
    bool aParametre = false;
    char symbole = 0;
    uint8_t octet = 0;
};

class DecoupeurRtf {
  public:
    explicit DecoupeurRtf(QByteArrayView source) : source_(source) {}
    Jeton Suivant();
    qsizetype Position() const { return pos_; }

  private:
    Jeton LireMotControle();
    QByteArrayView source_;
    qsizetype pos_ = 0;
};

}  // namespace zel::rtf
