/*
 * Lays fits over one another: one chosen by screen shape, then perhaps a second that replaces just
 * the values it sets, then a shrink.
 */
#include "interaction/ScreenFit.h"

#include <algorithm>

#include "core/ScreenManager.h"
#include "engine/Runtime.h"

void ScreenFit(const Component& level, const ScreenFits& fits) {
    const auto apply = [root = level.Object()](const Fit& fit) {
        if (fit.scale) root.SetScale(*fit.scale);
        if (fit.position) root.SetLocalPosition(*fit.position);
    };
    const ScreenManager& screen = *ScreenManager::Instance;
    apply(screen.screenType == ScreenType::Narrow ? fits.narrow
          : screen.screenType == ScreenType::Wide ? fits.wide
                                                  : fits.normal);
    if (screen.isSamsung) apply(fits.samsung);
    // Multiplies the scale already set, so it must come last.
    if (fits.keepWidth) level.Object().SetScale(level.Object().Scale() * TallPhoneShrink(fits.reach));
}

float TallPhoneShrink(float reach) {
    const float ratio = Screen::Size().y / Screen::Size().x;
    if (ratio <= TallestFittedRatio) return 1;
    const float halfWidth = Camera::Height / 2 / ratio;
    // With no `reach` this is 7:3 over the ratio: a ratio of 2.5 gives about 0.93.
    return std::min(1.f, halfWidth / (reach > 0 ? reach : Camera::Height / 2 / TallestFittedRatio));
}

float SwipePixel() { return std::min(1.f, Screen::Size().x / 750); }
