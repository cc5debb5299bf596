#include "interpretation/rtf/UnitesRtf.h"

#include <QPaintDevice>

namespace zel::rtf {
namespace {

// Measures only: a square inch at 1440 dots per inch, without a paint engine.
class MesureTwips final : public QPaintDevice {
  public:
    QPaintEngine* paintEngine() const override { return nullptr; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight:
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return TwipsParPouce;
            case PdmWidthMM:
            case PdmHeightMM:
                return 25;
            case PdmNumColors:
                return 1 << 24;
            case PdmDepth:
                return 32;
            default:
                // The device pixel ratio and what later versions of Qt ask: those of a plain
                // device.
                return QPaintDevice::metric(m);
        }
    }
};

}  // namespace

QPaintDevice* PeripheriqueTwips() {
    // Immutable: the metrics are constants and no painter can open on the device.
    static MesureTwips peripherique;
    return &peripherique;
}

}  // namespace zel::rtf
