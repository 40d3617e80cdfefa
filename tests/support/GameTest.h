#pragma once

#include <gmock/gmock.h>

#include "core/BaseLevel.h"
#include "core/LevelManager.h"
#include "engine/Runtime.h"
#include "tools/play/Stage.h"

/// The whole game with Level1 at every position, so that nothing depends on a puzzle.
class GameTest : public testing::Test {
protected:
    /// Every place that the code knows by number.
    static constexpr int OrderLength = LevelManager::LastSpecialPosition;

    GameTest() {
        std::string order;
        for (int position = 1; position <= OrderLength; ++position) order += "<Level id='Level1'/>";
        stage.ReplaceResource("Xml/LevelOrder1.xml", "<LevelOrder>" + order + "</LevelOrder>");
    }

    /// The settings as they are on the disk.
    SettingsStore Saved() const { return SettingsStore(stage.options.engine.dataFolder); }

    void LaunchAt(int position) {
        stage.options.position = position;
        stage.Launch();
        stage.options.position = 0;
    }

    Stage stage;
};
