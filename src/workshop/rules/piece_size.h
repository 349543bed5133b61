#pragma once

// How the scale slider sizes a wheel or a sticker. A size is an offset from the piece's reference scale; the slider's
// position runs from 0 to 1, with the reference in the middle.
namespace tolvo::workshop {

struct ScaleRange {
    double shrink = 0;
    double growth = 0;
};

/// The largest offsets that the slider gives.
constexpr ScaleRange getScaleRange() {
    return {.shrink = 0.3, .growth = 0.5};
}

/// The slider's position for an offset; one of its ends for an offset that it cannot give.
double sliderPositionOf(double offset);

/// The scale for a value from -1 to 1.
double scaleAt(double value, double reference);

/// A wheel has seven sizes: this is the middle of the band that the value, from -1 to 1, lies in.
double wheelBandOf(double value);

}  // namespace tolvo::workshop
