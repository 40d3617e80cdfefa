#include "ui/TipsPanel.h"

#include "engine/scene/Templates.h"

REGISTER_COMPONENT(TipsPanel);

void TipsPanel::ResetTips(std::string info) const { GetGameObject("TipsText").SetText(std::move(info)); }
