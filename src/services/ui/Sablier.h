#pragma once
// The busy pointer: nested busy sections count, and the hourglass shows while any is open.
#include <cstdint>

namespace zel {

inline constexpr int PointeurSablier = 11;
inline constexpr int PointeurNormal = 0;

// PointeurSablier opens a busy section, PointeurNormal closes one (never below 0); after
// either the pointer is the hourglass while the count is above 0, else the usual arrow. Any
// other pointer is shown as it is and the count is left alone. `compteur` is the program's
// one count (the context holds it).
void Sablier(int16_t& compteur, int pointeur);

// A busy section for the length of a block.
class SablierActif {
  public:
    explicit SablierActif(int16_t& compteur) : compteur(compteur) {
        Sablier(compteur, PointeurSablier);
    }
    ~SablierActif() { Sablier(compteur, PointeurNormal); }
    SablierActif(const SablierActif&) = delete;
    SablierActif& operator=(const SablierActif&) = delete;

  private:
    int16_t& compteur;
};

}  // namespace zel
