#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "engine/base/Log.h"
#include "tools/play/Stage.h"

/// The whole game, with an eye on what it tells the outside services and the log.
class ServicesTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    ServicesTest() {
        Log::Divert([this](Log::Level level, std::string_view message) {
            log.emplace_back(message);
            if (level == Log::Level::Error) stage.errors.emplace_back(message);
        });
    }

    /// Launches, lets every service answer, and forgets what was said so far.
    void Settle() {
        stage.Launch();
        stage.Run(1);
        stage.events.clear();
        log.clear();
    }

    /// What these channels were told since the last call, without the super properties.
    Lines Told(std::initializer_list<sdk::Channel> channels = {sdk::Channel::Analytics, sdk::Channel::Profile}) {
        Lines lines;
        for (auto& [channel, name, properties] : std::exchange(stage.events, {})) {
            if (std::ranges::count(channels, channel) == 0) continue;
            const auto isSuper = [&](const auto& property) {
                return property.first == "total_ad_show_success" ||
                       (property.first == "level_id" && name != "level_finish");
            };
            properties.erase(std::ranges::find_if(properties, isSuper), properties.end());
            lines.push_back(name + ' ' + sdk::ToJson(properties));
        }
        return lines;
    }

    long Logged(std::string_view message) const { return std::ranges::count(log, message); }
    sdk::LocalServices& StandIns() { return stage.game->outside.local; }

    Lines log;
    Stage stage;
};
