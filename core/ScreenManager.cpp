/*
 * Sorts the screen by height over width: above 2 is Narrow, below 1.4 is Wide; 1080 by 2340 (2.17)
 * is Narrow with `isSamsung` left false.
 */
#include "core/ScreenManager.h"

#include "engine/Runtime.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(ScreenManager);

void ScreenManager::OnCreate() {
    BaseManager::OnCreate();
    const float ratio = Screen::Size().y / Screen::Size().x;
    if (ratio > 2) {
        screenType = ScreenType::Narrow;
        isSamsung = ratio < 2.1f;
    } else if (ratio < 1.4f) {
        screenType = ScreenType::Wide;
    }
}
