#include "ui/SettingPanel.h"

#include "core/SoundManager.h"
#include "services/VibratorManager.h"
#include "ui/PanelKit.h"

REGISTER_COMPONENT(SettingPanel);

void SettingPanel::Show() {
    StateManager::Set(GameState::Stop);
    ShowSwitches();
    PopIn(GetGameObject("Back"));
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
