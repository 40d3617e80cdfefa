#include "ui/SettingPanel.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "services/VibratorManager.h"
#include "ui/CanvasFit.h"
#include "ui/PanelKit.h"
#include "ui/SelectLevelPanel.h"

REGISTER_COMPONENT(SettingPanel);

void SettingPanel::Show() {
    StateManager::Set(GameState::Stop);
    ShowSwitches();
    PopIn(GetGameObject("Back"), PlaceCard());
}

float SettingPanel::PlaceCard() const {
    const SceneObject card = GetGameObject("Back");
    const SceneObject fit = GetGameObject("Fit");
    card.SetAnchoredPosition({0, 0});
    const auto select = UIManager::Instance->GetPanel<SelectLevelPanel>();
    if (!select || !select->Object().IsActive()) return 1;
    // Its edges would otherwise end on the first row's ticks and marker, or on the page arrows: it keeps to the gap
    // between them, smaller where the gap is short, and clear of the marks where even a card of the smallest buttons
    // would not fit.
    const float marks = select->RowBottom(1, fit);
    const float arrows = select->ArrowsTop(fit);
    constexpr float clear = 24;
    // The close button stands out over its top corner.
    card.SetScale(1);
    const Rect own = card.LocalRect();
    const float below = own.Size().y / 2;
    const float above = std::max(own.max.y, RectIn(GetGameObject("CloseBtn"), card).max.y) - own.Centre().y;
    const float smallest = std::min(1.f, FingerWidth / (fit.Get<CanvasFit>()->NarrowestButton() * fit.Scale().x));
    const float scale = std::clamp((marks - arrows - 2 * clear) / (above + below), smallest, 1.f);
    const float lowest = RectIn(Object(), fit).min.y + 16 + scale * below;
    // Where it must be as small as its buttons allow, it may come closer.
    const bool fits = marks - arrows >= scale * (above + below) + clear;
    const float y =
        fits ? (marks + arrows) / 2 - scale * (above - below) / 2 : std::max(marks - clear - scale * above, lowest);
    card.SetAnchoredPosition({0, y});
    return scale;
}

void SettingPanel::Hide() { PopOut(GetGameObject("Back"), false); }

void SettingPanel::OnBtnClick(std::string_view btnName) {
    if (btnName == "CloseBtn") {
        Hide();
    } else if (btnName == "SOn" || btnName == "SOff") {
        Stored().SetInt("SoundEnable", btnName == "SOff" ? 1 : 0);
    } else if (btnName == "MOn" || btnName == "MOff") {
        Stored().SetInt("MusicEnable", btnName == "MOff" ? 1 : 0);
        SoundManager::Instance->ChangeMusic();
    } else if (btnName == "VOn" || btnName == "VOff") {
        VibratorManager::Switch();
        VibratorManager::Trigger(HapticKind::Selection);
    }
    // A switch is kept the moment it is pressed, not at the next level.
    if (btnName != "CloseBtn") Stored().Save();
    ShowSwitches();
}

void SettingPanel::ShowSwitches() const {
    for (const std::string key : {"SoundEnable", "MusicEnable", "VibratorEnable"}) {
        const bool on = Stored().GetInt(key, 1) == 1;
        GetGameObject(key.substr(0, 1) + "On").SetActive(on);
        GetGameObject(key.substr(0, 1) + "Off").SetActive(!on);
    }
}
