#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "tools/play/ScriptedDevice.h"

class BaseLevel;

/// A fresh install of the game in a folder of its own, on a scripted device.
class Stage {
public:
    Stage();
    ~Stage();

    /// Makes the game start at this template, given by its id or its class. One outside the order goes to position 94.
    void StartAtLevel(const std::string& name);
    /// Gives this install its own version of a built-in file, such as "Xml/Zephyrix.xml".
    void ReplaceResource(const std::filesystem::path& path, std::string_view content);
    /// Starts the game, or quits it and starts it again, and runs its first frame.
    void Launch();
    bool IsLaunched() const { return game.has_value(); }
    /// Runs one frame. Throws Failure if the game logs an error.
    void Frame();
    /// At least one frame.
    void Run(float seconds);

    Ref<BaseLevel> Level() const;
    /// The active object of that name or path: in the level, or else anywhere.
    SceneObject Find(std::string_view name) const;
    /// These count across launches.
    int Crosses() const;
    int Restarts() const;
    /// The events of that name that analytics and the backend were sent.
    int Sent(std::string_view name) const;

    ScriptedDevice device;
    GameOptions options;
    /// How the outside services fail, from the next frame on.
    sdk::Faults faults;
    /// All that they were told.
    std::vector<sdk::Event> events;
    std::optional<Game> game;
    /// What the game has logged as errors and Frame has not yet looked at.
    std::vector<std::string> errors;
    /// Parts of the errors that the script expects; any other error is a Failure.
    std::vector<std::string> expectedErrors;
    /// The expected errors that were logged.
    std::vector<std::string> expectedLogged;
    /// Throws Failure for an error that the script did not expect.
    void CheckErrors();
    /// Reads the pictures on the screen, as the window would, so that one that cannot be read is reported.
    void ReadShownPictures();
    bool printLog = false;
    /// Frame throws DeadlineReached, once, when the device has counted this many.
    std::optional<long> deadline;
    struct DeadlineReached {};
    /// Frame throws Failure beyond this many frames.
    long mostFrames = std::numeric_limits<long>::max();
    /// If set, each frame adds the milliseconds that it took.
    std::vector<double>* frameTimes = nullptr;

private:
    std::filesystem::path folder;
    int earlierCrosses = 0;
    int earlierRestarts = 0;
};

/// The ids of all templates.
std::vector<std::string> LevelIds();
/// The id of the template with this id or class, or none.
std::optional<std::string> LevelId(const std::string& name);
/// The class of the script on a template.
std::string LevelClass(const std::string& id);
