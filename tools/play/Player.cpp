/*
 * Plays a script against a `Stage`. Setup commands change the device, settings and options until
 * the first other command launches the game; `Run` then sends each command to `Act`, for what a
 * finger or the phone does, or to `Check`, for conditions and loops, which call `Run` again on
 * their bodies. `where` follows the current command so that a failure can name it. Problems are
 * thrown as exceptions that `Play` turns into its text, while layout faults are gathered and
 * reported at the end.
 */
#include "tools/play/Player.h"

#include <fmt/format.h>

#include "core/BaseLevel.h"
#include "core/LevelManager.h"
#include "core/StateManager.h"
#include "engine/base/Parse.h"
#include "engine/draw/Snapshot.h"
#include "tools/play/Conditions.h"
#include "tools/play/Monkey.h"

namespace {

constexpr float PressTime = 0.06f;
constexpr float RestTime = 0.1f;
// Seconds of game time that one `while` may take, measured in frames.
constexpr float LongestLoop = 120;
constexpr int MostRepeats = 1000;
constexpr int MostTaps = 100;

/// "expect logged TEXT" before the first action: the game is to log an error that holds TEXT.
bool IsErrorDeclared(const std::vector<std::string>& words) {
    return words.size() >= 2 && words[0] == "expect" && words[1] == "logged";
}

/// A place in the order, as level select and the special levels reach them.
int Position(Words& words) {
    const int position = words.Integer();
    if (position < 1 || position > LevelManager::LastSpecialPosition) {
        throw Failure(
            fmt::format("expected a position from 1 to {}, found {}", LevelManager::LastSpecialPosition, position));
    }
    return position;
}

// `Play` splits the script at the first command that fails this test. A verb that `Prepare` learns
// belongs here too, or it would count as an action and be skipped when only the solution is
// played.
bool IsSetup(const Command& command) {
    constexpr std::string_view verbs[] = {"screen", "language", "clock", "seed", "set", "position", "level", "ads"};
    return std::ranges::count(verbs, command.words[0]) > 0 || IsErrorDeclared(command.words);
}

long FramesIn(float seconds) { return std::lround(seconds * FramesPerSecond); }

/// True for the first of two words, false for the second.
bool ReadEither(Words& words, std::string_view first, std::string_view second) {
    const std::string word = words.Word();
    if (word != first && word != second)
        throw Failure(fmt::format("expected {} or {}, found \"{}\"", first, second, word));
    return word == first;
}

// Gives the commands from "solution" up to and including "until won". With no "solution", `first`
// is the end and so is `last`, so one test catches both omissions. The result points into
// `script`, which must stay alive while it is used.
std::span<const Command> SolutionOf(std::span<const Command> script) {
    const auto first = std::ranges::find(script, std::vector<std::string>{"solution"}, &Command::words);
    const auto last = std::find_if(first, script.end(), [](const Command& command) {
        return command.words[0] == "until" && command.words.size() > 1 && command.words[1] == "won";
    });
    if (last == script.end()) throw Failure("expected \"solution\" and then \"until won\" in the level's script");
    return {first, last + 1};
}

int ReadFinger(Words& words) {
    const int finger = words.Integer();
    if (finger != 0 && finger != 1) throw Failure(fmt::format("expected finger 0 or 1, found {}", finger));
    return finger;
}

}  // namespace

// These are the starting values; setup commands run later, so a script's own "screen", "language"
// or "seed" wins over the options.
Player::Player(const PlayOptions& options, Album& album) : options(options), album(album) {
    stage.device.screen = options.screen;
    stage.device.displayRate = options.displayRate;
    stage.device.seed = options.seed;
    stage.device.language = options.language;
    stage.printLog = options.printLog;
    stage.frameTimes = options.frameTimes;
    stage.mostFrames = FramesIn(options.longestScript);
    if (!options.resources.empty()) stage.options.engine.resources = options.resources;
}

// Returns nothing when the script passes, or else the text of what went wrong.
std::optional<std::string> Player::Play(const std::filesystem::path& file, const std::string& level) try {
    scriptFile = file;
    if (!level.empty()) stage.StartAtLevel(level);
    const std::vector<Command> script = ReadScript(file);
    const auto firstAction = std::ranges::find_if_not(script, IsSetup);
    Run({script.begin(), firstAction});
    // The setup has run in either case. With `solutionOnly`, the actions before "solution" and
    // after "until won" are left out.
    options.solutionOnly ? RunSolution(script) : Run({firstAction, script.end()});
    // A script made only of setup commands never launches the game, and must not pass for having
    // tested nothing.
    if (!stage.IsLaunched()) throw Failure("expected an action, found none");
    // What the last command logged, the pictures decoded for its shot included.
    stage.CheckErrors();
    // An error that the script declared has to occur: a declaration that nothing matches fails the
    // script.
    for (const std::string& part : stage.expectedErrors) {
        const auto holding = [&](const std::string& error) { return error.find(part) != std::string::npos; };
        if (std::ranges::none_of(stage.expectedLogged, holding)) {
            throw Failure(fmt::format("expected the game to log an error with \"{}\", found none", part));
        }
    }
    // A layout fault does not stop the script, so one run can report several, each with the
    // command at which it was first seen.
    if (layoutFaults.empty()) return std::nullopt;
    std::string faults;
    for (const auto& [line, fault] : layoutFaults)
        faults += fmt::format("{}{}: {}", faults.empty() ? "" : "\n", line, fault.text);
    return faults;
} catch (const std::exception& error) {
    // `where` is still empty if reading the script failed, before any command ran.
    std::string failure = (where.empty() ? "" : where + ": ") + (level.empty() ? "" : "from " + level + ": ") +
                          error.what() + SaveFailurePicture();
    for (const auto& [line, fault] : layoutFaults) failure += fmt::format("\n{}: {}", line, fault.text);
    return failure;
}

// Called while another failure is being reported, so its own exceptions become part of the message
// instead of replacing the first error.
std::string Player::SaveFailurePicture() const try {
    // Before the launch there is no game to draw.
    if (!stage.IsLaunched()) return "";
    const std::filesystem::path& folder = album.FailureFolder();
    const PixelSize screen = stage.device.screen;
    const auto file = folder / fmt::format("{}-{}x{}-failed.png", scriptFile.stem().string(), screen.x, screen.y);
    create_directories(folder);
    SaveSnapshot(stage.game->engine.Draw(), file);
    return fmt::format(" (see {})", file.string());
} catch (const std::exception& error) {
    return fmt::format(" (no picture: {})", error.what());
}

void Player::LookAtLayout(SceneObject pressed) {
    if (!options.checkLayout || !stage.IsLaunched()) return;
    // Once the level is decided, or while a dialog holds the game, nothing in it is there to be pressed.
    const Ref<BaseLevel> level = stage.Level();
    if (!level || level->IsDecided() || !StateManager::IsPlaying()) return;
    const PixelSize screen = stage.device.screen;
    const std::string owner =
        fmt::format("{} on {}x{}", LevelManager::Instance->CurrentLevelPrefabName(), screen.x, screen.y);
    for (LayoutFault& fault : options.checkLayout(stage, owner, pressed)) {
        // The text is left out of the comparison because it says where the object is: something
        // that drifts would otherwise be reported again at every look.
        const bool known = std::ranges::any_of(layoutFaults, [&](const auto& seen) {
            return seen.second.object == fault.object && seen.second.problem == fault.problem;
        });
        if (!known) layoutFaults.emplace_back(where, std::move(fault));
    }
}

// Runs commands in order, and is entered again for the bodies of loops and for solutions. `steps`
// counts across all these levels, so nested loops share one limit.
void Player::Run(std::span<const Command> commands) {
    for (const Command& command : commands) {
        where = command.where;
        // Loops in loops can each be short and yet never end together.
        if (++steps > options.mostCommands)
            throw Failure(
                fmt::format("expected the script to end within {} commands, found it going on", options.mostCommands));
        Words words(command.words);
        const std::string verb = words.Word();
        // The first command that is not setup launches the game, so the order matters: `Prepare`
        // must have its chance before the launch.
        if (!Prepare(verb, words)) {
            if (!stage.IsLaunched()) {
                stage.Launch();
                // Seeded after the launch, when the level's number is known. Seed 3 at level 12
                // gives 3012, so each level gets its own random play, the same on every run.
                whim.seed(stage.device.seed * 1000 + LevelManager::LevelNumber());
            }
            if (!Act(verb, words) && !Check(verb, words, command)) {
                throw Failure(fmt::format("expected a command, found \"{}\"", verb));
            }
            stage.ReadShownPictures();
        }
        words.Finish();
    }
}

bool Player::Prepare(const std::string& verb, Words& words) {
    ScriptedDevice& device = stage.device;
    // Once the game runs, only "ads" is still taken here. "expect logged" thus changes meaning:
    // before the launch it declares an error, and after it `Check` tests whether one was logged.
    if (stage.IsLaunched() && verb != "ads") return false;
    if (verb == "expect" && words.Accept("logged")) {
        stage.expectedErrors.push_back(words.Word());
    } else if (verb == "ads") {
        // "none" makes loading an ad fail, and "ready" lets it succeed again.
        stage.faults.adLoad = ReadEither(words, "none", "ready");
    } else if (verb == "screen") {
        device.screen = ParseScreen(words.Word());
    } else if (verb == "language") {
        const std::string name = words.Word();
        if (!LanguageNamed(name)) throw Failure(fmt::format("expected a language, found \"{}\"", name));
        device.language = *LanguageNamed(name);
    } else if (verb == "clock") {
        const std::string text = words.Word();
        const Vec2 time = ParsePair(text, ':');
        // `ParsePair` gives floats, so fractions such as 7.5 must be turned away as well as
        // numbers out of range.
        if (glm::floor(time) != time || time.x < 0 || time.x > 23 || time.y < 0 || time.y > 59)
            throw Failure(fmt::format("expected a time of day from 0:00 to 23:59, found \"{}\"", text));
        // Keeps the device's date and replaces only the time of day: "7:05" becomes midnight plus
        // 425 minutes.
        device.start = std::chrono::floor<std::chrono::days>(device.start) +
                       std::chrono::minutes(static_cast<int>(time.x) * 60 + static_cast<int>(time.y));
    } else if (verb == "seed") {
        device.seed = words.Integer();
    } else if (verb == "set" || verb == "position") {
        // "position 5" is "set LevelNum 5" with the range checked first.
        const std::string key = verb == "set" ? words.Word() : "LevelNum";
        const std::string value = verb == "set" ? words.Word() : std::to_string(Position(words));
        SettingsStore store(stage.options.engine.dataFolder);
        // A number is stored as an integer and anything else as text; the "stored" condition tells
        // the two apart the same way.
        ParseNumber<int>(value) ? store.SetInt(key, *ParseNumber<int>(value)) : store.SetString(key, value);
    } else if (verb == "level") {
        stage.StartAtLevel(words.Word());
    } else {
        return false;
    }
    return true;
}

// Performs one action and returns false for a verb it does not know, so that `Run` can try
// `Check`. Words are taken in the order they are written, so each must be read before the next.
bool Player::Act(const std::string& verb, Words& words) {
    const auto place = [&] { return Place(stage, words.Word()); };
    if (verb == "tap") {
        const Place target = place();
        const int count = words.Integer(1);
        if (count < 1 || count > MostTaps)
            throw Failure(fmt::format("expected from 1 to {} taps, found {}", MostTaps, count));
        Tap(target, count, words.Seconds(0.2f));
    } else if (verb == "hold") {
        Press(0, place());
        stage.Run(words.Seconds());
        Lift(0);
    } else if (verb == "drag") {
        Press(0, place());
        const Place to = place();
        Move(0, to, words.Seconds(0.5f));
        // The finger rests at its goal before it lifts, so the drag ends from a standstill.
        stage.Run(RestTime);
        Lift(0);
    } else if (verb == "down") {
        // Read in a statement of its own: C++ does not fix the order in which a call's arguments
        // are evaluated, so the place could otherwise be read before the finger.
        const int finger = ReadFinger(words);
        Press(finger, place());
    } else if (verb == "move") {
        const int finger = ReadFinger(words);
        const Place to = place();
        Move(finger, to, words.Seconds(0.5f));
    } else if (verb == "up") {
        Lift(ReadFinger(words));
    } else if (verb == "type") {
        Tap(place(), 1, 0);
        // Without a focused field the text would go nowhere and the script would fail later, far
        // from the cause.
        if (!stage.game->engine.input.focus) throw Failure("expected an input field to take the focus, found none");
        const Phone::TimeOfDay now = Phone::Clock();
        // "$clock" types the phone's time as four digits, so 7:05 becomes "0705". The clock is
        // read after the tap, which itself takes time.
        stage.device.typed = words.Accept("$clock") ? fmt::format("{:02}{:02}", now.hour, now.minute) : words.Word();
        stage.device.typed += '\n';
        stage.Run(RestTime);
    } else if (verb == "tilt") {
        stage.device.tilt = std::clamp(words.Number(), -1.f, 1.f);
    } else if (verb == "flip") {
        stage.device.upsideDown = !stage.device.upsideDown;
    } else if (verb == "ad") {
        CloseAd(ReadEither(words, "finish", "abort"));
    } else if (verb == "wait") {
        stage.Run(words.Seconds());
    } else if (verb == "relaunch") {
        stage.Launch();
    } else if (verb == "monkey") {
        Monkey(stage, whim).Run(words.Seconds());
    } else if (verb == "solve") {
        Solve(words.Accept("partly"));
    } else if (verb == "try") {
        Try(words);
    } else if (verb == "letgo") {
        stage.device.LetGo();
        stage.Run(RestTime);
    } else if (verb == "shot") {
        const std::string name = words.Word();
        LookAtLayout();
        // A solution played by "solve" adds no pictures to the album, though its layout is still
        // looked at.
        if (album.Wants(name) && !solving) album.Add(name, stage.game->engine.Draw());
    } else {
        // "solution" only marks a place in the script and does nothing when it is run.
        return verb == "solution";
    }
    return true;
}

// Handles conditions and the commands that run a body, and returns false for any other verb.
bool Player::Check(const std::string& verb, Words& words, const Command& command) {
    if (verb == "repeat") {
        const int count = words.Integer();
        if (count < 0 || count > MostRepeats)
            throw Failure(fmt::format("expected from 0 to {} repeats, found {}", MostRepeats, count));
        for (int left = count; left > 0; --left) Run(command.body);
    } else if (verb == "if") {
        if (ReadCondition(stage, words, false)().holds) Run(command.body);
    } else if (verb == "while") {
        const Condition condition = ReadCondition(stage, words, false);
        // A frame passes after each round, so game time goes on even if the body takes none, and
        // the limit is reached in the end. The body moves `where` to its own commands, so each
        // round sets it back for a failure to name the loop.
        for (const long limit = stage.device.Frames() + FramesIn(LongestLoop); condition().holds; stage.Frame()) {
            where = command.where;
            if (stage.device.Frames() > limit) throw Failure("expected the loop to end, found it going on");
            Run(command.body);
        }
    } else if (verb == "expect" || verb == "until") {
        const Condition condition = ReadCondition(stage, words, verb == "until");
        // The patience follows the condition's words, so it can be read only after them. "until"
        // waits 10 seconds by default; "expect" has none and tests at once.
        long patience = verb == "until" ? FramesIn(words.Seconds(10)) : 0;
        for (; patience > 0 && !condition().holds; --patience) stage.Frame();
        // Tested once more after the wait, so a condition that comes true on the very last frame
        // still passes.
        if (const Finding finding = condition(); !finding.holds) {
            const std::span expected(command.words.begin() + 1, command.words.end());
            throw Failure(fmt::format("expected {}, found {}", fmt::join(expected, " "), finding.found));
        }
    } else {
        return false;
    }
    return true;
}

// Looks at the layout first, while the game has not yet reacted. If the place cannot be pressed,
// `PixelsToPress` throws before the finger goes down.
void Player::Press(int finger, const Place& place) {
    if (stage.device.FingerAt(finger)) throw Failure(fmt::format("expected finger {} up, found it down", finger));
    if (const SceneObject target = place.Object()) LookAtLayout(target);
    stage.device.Press(finger, place.PixelsToPress());
    // Remembered so that `Move` can tell when its goal is the very thing being carried.
    pressed[finger] = place.Object();
    stage.Frame();
}

void Player::Move(int finger, const Place& place, float seconds) {
    const auto from = stage.device.FingerAt(finger);
    if (!from) throw Failure(fmt::format("expected finger {} down, found it up", finger));
    Vec2 to = place.Pixels();
    // Even a move of 0 seconds takes one frame, whose share of 1 / 1 puts the finger right on the
    // goal.
    const long frames = std::max(1L, FramesIn(seconds));
    // What the finger itself carries would run ahead of it for ever.
    const bool follows = place.Object() != pressed[finger];
    for (long frame = 1; frame <= frames; ++frame) {
        // The goal is aimed at anew each frame as it moves, and kept within the screen. If it
        // vanishes, the last point known stays the goal.
        if (follows && place.World()) to = glm::clamp(Camera::WorldToScreen(*place.World()), {}, Screen::Size());
        stage.device.Move(finger, Lerp(*from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        stage.Frame();
    }
}

void Player::Lift(int finger) {
    if (!stage.device.FingerAt(finger)) throw Failure(fmt::format("expected finger {} down, found it up", finger));
    stage.device.Lift(finger);
    stage.Frame();
}

void Player::Tap(const Place& place, int count, float gap) {
    // With one finger resting, the other taps.
    const int finger = stage.device.FingerAt(0) ? 1 : 0;
    for (int left = count; left > 0; --left) {
        Press(finger, place);
        // `Press` has already run one frame, so it is taken off the time the finger stays down.
        stage.Run(PressTime - FrameTime);
        stage.device.Lift(finger);
        // The gap runs from press to press: with 0.2 and a press of 0.06, the finger stays up for
        // 0.14 seconds.
        stage.Run(left > 1 ? gap - PressTime : RestTime);
    }
}

// With `watch` the countdown must be gone before the ad is closed; without it the button is
// pressed at once.
void Player::CloseAd(bool watch) {
    if (!stage.Find("AdFullScreen")) throw Failure("expected an ad on screen, found none");
    while (watch && stage.Find("AdCountdown")) stage.Frame();
    Tap(Place(stage, "AdCloseBtn"), 1, 0);
}

// Taps the first place that can be reached, and does nothing if none can. All the words are taken
// even after a match, so none are left over in the command.
void Player::Try(Words& words) {
    std::optional<Place> first;
    while (words.Any()) {
        const Place place(stage, words.Word());
        // A `Place` holds a reference and cannot be assigned, so it is built in the optional.
        if (!first && place.IsReachable()) first.emplace(place);
    }
    if (first) Tap(*first, 1, 0);
}

// The level's script carries the name of its class and is looked for beside the running script,
// then one folder up.
std::vector<Command> Player::LevelScript() const {
    const std::string name = LevelClass(LevelManager::Instance->CurrentLevelPrefabName()) + ".play";
    std::filesystem::path folder = scriptFile.parent_path();
    if (!exists(folder / name)) folder /= "..";
    return ReadScript(folder / name);
}

void Player::Solve(bool partly) {
    // A solution that solves would play itself for ever.
    if (solving) throw Failure("expected a level's solution to play the level, found \"solve\" in it");
    // Must outlive the solution, which is a span into it.
    const std::vector<Command> script = LevelScript();
    solving = true;
    partly ? BreakOff(SolutionOf(script)) : RunSolution(script);
    solving = false;
}

// The level can be won with fingers still down; they are let go so that the next command starts
// with both up.
void Player::RunSolution(std::span<const Command> script) {
    Run(SolutionOf(script));
    stage.device.LetGo();
}

// Plays a random number of the solution's commands in full and then breaks off at a random frame
// within the next two seconds, often in the middle of a command. With 6 commands and a draw of 14,
// 14 % 6 = 2 are played in full and the third begins under the deadline. A solution has at least
// "solution" and "until won", so its size is never 0.
void Player::BreakOff(std::span<const Command> solution) {
    const std::size_t last = whim() % solution.size();
    Run(solution.first(last));
    stage.deadline = stage.device.Frames() + 1 + static_cast<long>(whim() % FramesIn(2));
    try {
        Run(solution.subspan(last));
        // The remaining commands may end before the deadline; these two seconds make sure that it
        // is reached.
        stage.Run(2);
    } catch (const Stage::DeadlineReached&) {
        // One finger stays where it was, and the other is free to press something else.
        stage.device.Lift(1);
        stage.Frame();
    }
}
