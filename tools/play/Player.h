#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <span>

#include "tools/layout/Check.h"
#include "tools/play/Album.h"
#include "tools/play/Place.h"
#include "tools/play/Script.h"

struct PlayOptions {
    PixelSize screen{750, 1334};
    int displayRate = 60;
    unsigned seed = 1;
    DeviceLanguage language = DeviceLanguage::English;
    /// Plays only what follows a script's "solution" line.
    bool solutionOnly = false;
    bool printLog = false;
    std::vector<double>* frameTimes = nullptr;
    /// If set, looks at the level at each picture, and at what is pressed before each press; whatever it finds fails
    /// the script.
    std::function<std::vector<LayoutFault>(const Stage&, const std::string& owner, SceneObject pressed)> checkLayout;
    /// The game's data folder; empty for the one beside the program.
    std::filesystem::path resources;
    /// Beyond these a script fails: the longest plays a few thousand commands in ten minutes of the game's time.
    long mostCommands = 200'000;
    float longestScript = 2 * 60 * 60;
};

/// Plays one script. It reaches the game only through the device, so what it can do a person can do.
class Player {
public:
    Player(const PlayOptions& options, Album& album);

    /// What went wrong, with its file and line, or nothing. With a `level`, the script starts there.
    std::optional<std::string> Play(const std::filesystem::path& file, const std::string& level = "");

private:
    void Run(std::span<const Command> commands);
    /// Each returns false if the verb is not one of its own.
    bool Prepare(const std::string& verb, Words& words);
    bool Act(const std::string& verb, Words& words);
    bool Check(const std::string& verb, Words& words, const Command& command);

    void Press(int finger, const Place& place);
    void Move(int finger, const Place& place, float seconds);
    void Lift(int finger);
    void Tap(const Place& place, int count, float gap);
    /// With `watch`, not before a video has run to its end.
    void CloseAd(bool watch);
    /// Taps the first of the places that can be pressed, if any.
    void Try(Words& words);
    std::vector<Command> LevelScript() const;
    /// Plays the solution in the current level's own script.
    void Solve(bool partly);
    /// Plays a solution up to a random moment.
    void BreakOff(std::span<const Command> solution);
    void RunSolution(std::span<const Command> script);
    std::string SaveFailurePicture() const;
    /// With `pressed`, at that alone.
    void LookAtLayout(SceneObject pressed = {});

    const PlayOptions& options;
    Album& album;
    Stage stage;
    std::filesystem::path scriptFile;
    std::string where;
    SceneObject pressed[2];
    bool solving = false;
    /// Commands run so far.
    long steps = 0;
    /// Each with the line where it was first seen.
    std::vector<std::pair<std::string, LayoutFault>> layoutFaults;
    std::mt19937 whim;
};
