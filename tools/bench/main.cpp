// Prints how fast and how small the game is, each figure beside its target. It needs a display: xvfb-run will do.

#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/DesktopDevice.h"
#include "core/LevelManager.h"
#include "engine/storage/SettingsStore.h"
#include "tools/play/Player.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// A line of /proc/self/status, such as "VmRSS:".
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

double HeapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

void Report(std::string_view what, double value, double target, std::string_view unit, std::string_view detail = "") {
    fmt::print("{:<40}{:8.2f} {:<4} target {:<5} {:<7}{}\n", what, value, unit, target,
               value <= target ? "met" : "MISSED", detail);
}

struct Launch {
    double milliseconds = 0;
    double peakMebibytes = 0;
};

/// From starting `command` to the end of its process, with its input empty and its output discarded.
Launch Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);

    const auto start = Clock::now();
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    int status = 0;
    rusage usage{};
    if (error == 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return {MillisecondsSince(start), static_cast<double>(usage.ru_maxrss) / 1024};
    }
    std::string line;
    for (const std::string& argument : command) line += " " + argument;
    throw std::runtime_error(fmt::format("failed:{}", line));
}

/// A program whose start and quit are timed, as the game's are.
struct Contestant {
    std::vector<std::string> command;
    std::vector<Launch> launches;

    double Median(double Launch::*figure) const {
        std::vector<double> values;
        for (const Launch& launch : launches) values.push_back(launch.*figure);
        return Percentile(values, 0.5);
    }
};

/// The size that the game's window opens at on this display, which the others are given too.
PixelSize WindowSize() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    const std::optional<PixelSize> size = Window::OpeningSize({750, 1334});
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!size) throw std::runtime_error(SDL_GetError());
    return *size;
}

/// LÖVE's version, if it is installed: the peer engine whose empty window the game's start is measured against.
std::optional<std::string> LoveVersion() {
    FILE* output = popen("love --version 2>/dev/null", "r");
    if (!output) return std::nullopt;
    char line[256] = "";
    const bool read = std::fgets(line, sizeof line, output) != nullptr;
    const int status = pclose(output);
    // "LOVE 11.4 (Mysterious Mysteries)"
    std::istringstream words(line);
    std::string name, version;
    words >> name >> version;
    if (!read || status != 0 || name != "LOVE" || version.empty()) return std::nullopt;
    return version;
}

/// An empty LÖVE game in `folder` whose window is `size` and which quits after its first frame.
void WriteEmptyLoveGame(const fs::path& folder, PixelSize size) {
    fs::create_directories(folder);
    std::ofstream(folder / "conf.lua") << fmt::format(
        "function love.conf(t) t.window.title = '' t.window.width = {} t.window.height = {} end\n", size.x, size.y);
    // The quit is handled at the start of the next frame, once this one is shown.
    std::ofstream(folder / "main.lua") << "function love.draw() love.event.quit() end\n";
}

/// Launches each program in turn, each through its first frame to its end, and returns the bare window's peak memory.
double MeasureLaunch(const fs::path& dataFolder) {
    constexpr int Rounds = 21;
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const PixelSize size = WindowSize();
    Contestant game{{programs / "sideways", "--frames", "1", "--data-dir", dataFolder}};
    Contestant bare{{programs / "bench_bare", std::to_string(size.x), std::to_string(size.y)}};
    std::vector<Contestant*> contestants{&game, &bare};
    const std::optional<std::string> loveVersion = LoveVersion();
    std::optional<Contestant> love;
    if (loveVersion) {
        const fs::path folder = dataFolder.parent_path() / "love";
        WriteEmptyLoveGame(folder, size);
        love = Contestant{{"love", folder}};
        contestants.push_back(&*love);
    }

    // The first round fills the caches and makes the game's settings; each round starts with another program.
    for (int round = 0; round <= Rounds; ++round) {
        for (std::size_t i = 0; i < contestants.size(); ++i) {
            Contestant& contestant = *contestants[(round + i) % contestants.size()];
            const Launch launch = Run(contestant.command);
            if (round > 0) contestant.launches.push_back(launch);
        }
    }

    fmt::print("From launch through the first frame to the end of quitting, {}x{}, medians of {} launches:\n", size.x,
               size.y, Rounds);
    const auto compare = [&](const std::string& what, double Launch::*figure, const Contestant& other, double target,
                             std::string_view unit) {
        const double mine = game.Median(figure), theirs = other.Median(figure);
        Report(what, mine / theirs, target, "x", fmt::format("{:.4g} against {:.4g} {}", mine, theirs, unit));
    };
    // The game's whole start, with its first frame, in at most half of what the peer engine takes to show nothing.
    if (love) {
        compare("time against LÖVE " + *loveVersion + "'s empty window", &Launch::milliseconds, *love, 0.5, "ms");
        compare("peak memory against LÖVE's", &Launch::peakMebibytes, *love, 0.5, "MiB");
    }
    compare("time against a bare SDL window", &Launch::milliseconds, bare, 1.2, "ms");
    return bare.Median(&Launch::peakMebibytes);
}

void MeasureLevelChanges(const fs::path& dataFolder, double bareMemory) {
    // Waiting for the display would hide the work.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    DesktopDevice device({750, 1334}, DeviceLanguage::English, [](std::string_view) { return std::nullopt; });
    device.OpenWindow();
    Game game(device, {.engine = {.dataFolder = dataFolder}});
    Stored().SetInt("HasEvaluate", 1);
    const auto timeFrame = [&](Clock::time_point start) {
        game.Frame();
        device.Show(game.engine.Draw());
        return MillisecondsSince(start);
    };
    timeFrame(Clock::now());

    const int levels = LevelManager::Instance->TotleLevelNum;
    std::vector<std::vector<double>> times(levels);
    std::vector<double> ordinary;
    double settledMemory = 0;
    const int rounds = 1000 / levels + 1;  // Whole ones, so that memory is compared with the same level loaded.
    for (int change = 0; change < (2 + rounds) * levels; ++change) {
        if (change == 2 * levels) settledMemory = HeapMebibytes();
        const auto start = Clock::now();
        LevelManager::Instance->SetToLevel(change % levels + 1);
        const double first = timeFrame(start);
        // Less an ordinary frame, which is mostly drawing.
        ordinary.push_back(timeFrame(Clock::now()));
        times[change % levels].push_back(first - ordinary.back());
    }

    std::vector<double> typical;
    for (const auto& level : times) typical.push_back(Percentile(level, 0.5));
    const auto worst = std::ranges::max_element(typical);
    Report("level change, median", Percentile(typical, 0.5), 16, "ms");
    Report("level change, worst level", *worst, 50, "ms", fmt::format("position {}", worst - typical.begin() + 1));
    const Vec2 window = device.View().Target().Size();
    Report("frame with its drawing, median", Percentile(ordinary, 0.5), 16.7, "ms");
    Report("frame with its drawing, 99th percentile", Percentile(ordinary, 0.99), 16.7, "ms",
           fmt::format("{:.0f}x{:.0f}", window.x, window.y));
    Report("peak memory above a bare window", PeakMebibytes() - bareMemory, 50, "MiB");
    Report("growth over 1000 level changes", HeapMebibytes() - settledMemory, 0.1, "MiB", "heap in use");
}

/// A level's end saves the player's place and brings it into the file itself; other saves leave it in the log.
void MeasureLevelEnds(const fs::path& folder) {
    constexpr int Ends = 300;
    std::vector<double> saves, checkpoints;
    SettingsStore store(folder);
    for (int end = 1; end <= 2 * Ends; ++end) {
        const bool checkpoint = end % 2 == 0;
        store.SetInt("LevelNum", end);
        store.SetInt("HighestNum", end);
        store.SetBool("PassLevel" + std::to_string(end % 105 + 1), true);
        const auto start = Clock::now();
        checkpoint ? store.Checkpoint() : store.Save();
        (checkpoint ? checkpoints : saves).push_back(MillisecondsSince(start));
    }
    Report("save, median", Percentile(saves, 0.5), 1, "ms");
    Report("level end + checkpoint, median", Percentile(checkpoints, 0.5), 8, "ms");
    Report("level end + checkpoint, 99th percentile", Percentile(checkpoints, 0.99), 16.7, "ms");
}

void MeasureScripts() {
    const auto start = Clock::now();
    std::pair<double, std::string> worst;
    for (const auto& entry : fs::directory_iterator(SCRIPT_FOLDER)) {
        if (entry.path().extension() != ".play") continue;
        std::vector<double> frameTimes;
        const PlayOptions options{.frameTimes = &frameTimes};
        Album album;
        if (const auto failure = Player(options, album).Play(entry.path())) throw std::runtime_error(*failure);
        // The first frame is the launch.
        frameTimes.erase(frameTimes.begin());
        worst = std::max(worst, {Percentile(frameTimes, 0.99), entry.path().stem()});
    }
    Report("frame logic, 99th percentile", worst.first, 0.5, "ms", "worst in " + worst.second);
    Report("all level scripts", MillisecondsSince(start) / 1000, 15, "s");
}

}  // namespace

int main() try {
    const Stage scratch;
    const fs::path& dataFolder = scratch.options.engine.dataFolder;
    MeasureLevelChanges(dataFolder, MeasureLaunch(dataFolder));
    MeasureLevelEnds(dataFolder.parent_path() / "level ends");
    MeasureScripts();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
