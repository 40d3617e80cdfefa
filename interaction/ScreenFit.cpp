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
    const float ratio = Screen::Size().y / Screen::Size().x;
    if (fits.keepWidth && ratio > TallestFittedRatio) {
        const float halfWidth = Camera::Height / 2 / ratio;
        const float reach = fits.reach > 0 ? fits.reach : Camera::Height / 2 / TallestFittedRatio;
        level.Object().SetScale(level.Object().Scale() * std::min(1.f, halfWidth / reach));
    }
}
