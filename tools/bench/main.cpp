// Prints how fast and how small the game is, each figure beside its target. It needs a display: xvfb-run will do.

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>

#include "app/DesktopDevice.h"
#include "core/LevelManager.h"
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
    fmt::print("{:<34}{:8.2f} {:<4} target {:<5} {:<7}{}\n", what, value, unit, target,
               value <= target ? "met" : "MISSED", detail);
}

/// From starting `command` until it reports its first frame.
double LaunchTime(const std::string& command) {
    const auto start = Clock::now();
    FILE* output = popen(("exec " + command + " 2>&1").c_str(), "r");
    std::optional<double> time;
    for (char line[512]; output && std::fgets(line, sizeof line, output);) {
        if (!time && std::string_view(line).find("first frame") != std::string_view::npos)
            time = MillisecondsSince(start);
    }
    if (!output || pclose(output) != 0 || !time) throw std::runtime_error(command + " failed");
    return *time;
}

/// Returns the bare program's peak memory.
double MeasureLaunch(const fs::path& dataFolder) {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string bare = fmt::format("'{}'", (programs / "bench_bare").string());
    const std::string game =
        fmt::format("'{}' --debug --frames 1 --data-dir '{}'", (programs / "sideways").string(), dataFolder.string());
    LaunchTime(bare);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);

    std::vector<double> bareTimes, gameTimes;
    for (int run = 0; run < 25; ++run) {
        bareTimes.push_back(LaunchTime(bare));
        gameTimes.push_back(LaunchTime(game));
    }
    const double bareTime = Percentile(bareTimes, 0.5), gameTime = Percentile(gameTimes, 0.5);
    Report("launch against a bare window", gameTime / bareTime, 1.25, "x",
           fmt::format("{:.0f} against {:.0f} ms", gameTime, bareTime));
    return static_cast<double>(children.ru_maxrss) / 1024;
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
    double settledMemory = 0;
    const int rounds = 1000 / levels + 1;  // Whole ones, so that memory is compared with the same level loaded.
    for (int change = 0; change < (2 + rounds) * levels; ++change) {
        if (change == 2 * levels) settledMemory = HeapMebibytes();
        const auto start = Clock::now();
        LevelManager::Instance->SetToLevel(change % levels + 1);
        const double first = timeFrame(start);
        // Less an ordinary frame, which is the graphics card's work.
        times[change % levels].push_back(first - timeFrame(Clock::now()));
    }

    std::vector<double> typical;
    for (const auto& level : times) typical.push_back(Percentile(level, 0.5));
    const auto worst = std::ranges::max_element(typical);
    Report("level change, median", Percentile(typical, 0.5), 16, "ms");
    Report("level change, worst level", *worst, 50, "ms", fmt::format("position {}", worst - typical.begin() + 1));
    Report("peak memory above a bare window", PeakMebibytes() - bareMemory, 50, "MiB");
    Report("growth over 1000 level changes", HeapMebibytes() - settledMemory, 0.1, "MiB", "heap in use");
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
    MeasureScripts();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
