// What several panels share.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/LevelKey.h"
#include "core/LevelManager.h"
#include "core/ScreenManager.h"
#include "core/StateManager.h"
#include "core/Translations.h"
#include "engine/Runtime.h"
#include "engine/scene/Templates.h"
#include "ui/UIManager.h"

/// The position that unlocks the trick mode.
constexpr int trickyLevel = 15;
const char* TrickModeTitle();
const char* ChallengeWord();
/// Writes "7/15" and fills the bar that far.
void ShowTrickProgress(SceneObject text, SceneObject bar);

/// Plays a rewarded video, or says that none is ready. However the video ends, `reward` runs.
void WatchVideo(int index, std::function<void()> reward);

/// The number in a name such as "LevelIndex7", if it begins with `prefix`.
std::optional<int> NumberAfter(std::string_view prefix, std::string_view name);

enum class SlotState { Done, Current, Locked };
/// Shows a numbered tile of a level list as done, as the one to play next, or as locked.
void ShowSlot(const UIPanel& panel, int slot, SlotState state);
/// Tips the marker of the level to play next over to its other side.
void CurrentLevelShake(SceneObject marker);
/// Where `object`'s rectangle lies in `frame`'s own units, as two panels laid out alike compare their places.
Rect RectIn(SceneObject object, SceneObject frame);
