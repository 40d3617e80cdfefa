/*
 * Sets up an install in a temporary folder and runs the game there frame by frame. Before a
 * launch, the starting level goes into the player's settings, and built-in files can be replaced
 * through a tree of links that leaves the originals alone. While the game runs, handlers set in
 * the constructor collect its events and logged errors; Frame checks the errors after the game's
 * own frame and reports trouble by throwing. Both handlers point at this Stage, so it must stay
 * where it was made.
 */
#include "tools/play/Stage.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/BaseLevel.h"
#include "core/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/draw/Texture.h"
#include "tools/play/Script.h"
#include "ui/InfoPanel.h"
#include "ui/UIManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int SparePosition = 94;

/// Turns a link to a folder into a folder of links, so that one entry can be changed.
void OpenUp(const fs::path& folder) {
    if (!is_symlink(folder)) return;
    // Resolved while the link still exists; the path is absolute, so the new links hold wherever
    // they lie.
    const fs::path original = canonical(folder);
    remove(folder);
    create_directory(folder);
    for (const auto& entry : fs::directory_iterator(original)) create_symlink(entry, folder / entry.path().filename());
}

}  // namespace

std::string LevelClass(const std::string& id) {
    return Resources(Resources::DefaultFolder()).LoadXml("Level/" + id)->Root("Object").first_child().name();
}

std::vector<std::string> LevelIds() {
    std::vector<std::string> ids;
    for (const auto& entry : fs::directory_iterator(Resources::DefaultFolder() / "Level"))
        ids.push_back(entry.path().stem());
    // A folder is listed in no fixed order. Sorting makes the list repeatable and decides which
    // template LevelId finds when several share a class.
    std::ranges::sort(ids);
    return ids;
}

std::optional<std::string> LevelId(const std::string& name) {
    const std::vector<std::string> ids = LevelIds();
    auto found = std::ranges::find(ids, name);
    // Ids are tried first, as looking by class reads the templates' XML one after another.
    if (found == ids.end()) found = std::ranges::find(ids, name, LevelClass);
    return found == ids.end() ? std::nullopt : std::optional(*found);
}

Stage::Stage() {
    std::string name = fs::temp_directory_path() / "sideways-XXXXXX";
    if (!mkdtemp(name.data())) throw Failure("cannot make the folder " + name);
    folder = name;
    options.engine.dataFolder = folder / "player";
    options.witness = [this](const sdk::Event& event) { events.push_back(event); };
    Log::Divert([this](Log::Level level, std::string_view message) {
        if (printLog) fmt::print("  {}\n", message);
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
}

Stage::~Stage() {
    // The game must go while its folder and the log handler, which uses this Stage, still exist.
    game.reset();
    Log::Divert({});
    std::error_code ignored;
    // Removes the links, not what they point to. The error code keeps a failed removal from
    // throwing out of the destructor.
    remove_all(folder, ignored);
}

// A level in the order starts at its place counted from 1, so the third entry gives LevelNum 3.
// For any other, the id of entry 94 is overwritten in this install's own copy of the order.
void Stage::StartAtLevel(const std::string& name) {
    const auto id = LevelId(name);
    if (!id) throw Failure(fmt::format("expected a level, found \"{}\"", name));
    const auto order = Resources(options.engine.resources).LoadXml("Xml/LevelOrder1");
    pugi::xml_attribute spare;
    int position = 0;
    for (const pugi::xml_node entry : order->Root("LevelOrder").children()) {
        if (++position == SparePosition) spare = entry.attribute("id");
        if (entry.attribute("id").value() != *id) continue;
        SettingsStore(options.engine.dataFolder).SetInt("LevelNum", position);
        return;
    }
    spare = id->c_str();
    std::ostringstream text;
    order->Document().save(text);
    ReplaceResource("Xml/LevelOrder1.xml", text.str());
    SettingsStore(options.engine.dataFolder).SetInt("LevelNum", SparePosition);
}

void Stage::ReplaceResource(const fs::path& path, std::string_view content) {
    fs::path at = folder / "data";
    if (!exists(at)) create_directory_symlink(options.engine.resources, at);
    options.engine.resources = at;
    for (const fs::path& part : path) {
        OpenUp(at);
        at /= part;
    }
    // Without this the stream would write through the link into the shared original. For
    // "Xml/LevelOrder1.xml", both data and data/Xml have become real folders by now.
    remove(at);
    std::ofstream(at) << content;
}

void Stage::Launch() {
    // Read before emplace destroys the running game and its counts: 2 crosses shown before a
    // relaunch and 1 after it make 3.
    earlierCrosses = Crosses();
    earlierRestarts = Restarts();
    game.emplace(device, options);
    Frame();
}

void Stage::Frame() {
    if (device.Frames() >= mostFrames) {
        throw Failure(fmt::format("expected the script to end within {} s of the game's time, found it going on",
                                  mostFrames / FramesPerSecond));
    }
    game->outside.local.Failures() = faults;
    const auto start = std::chrono::steady_clock::now();
    game->Frame();
    if (frameTimes)
        frameTimes->push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Comes before the deadline, so that an unexpected error in the last frame fails the script
    // rather than being hidden by DeadlineReached.
    CheckErrors();
    if (deadline && device.Frames() >= *deadline) {
        deadline.reset();
        throw DeadlineReached{};
    }
}

void Stage::CheckErrors() {
    // The list is emptied before the loop, so a throw leaves nothing behind to be reported a
    // second time.
    for (std::string& error : std::exchange(errors, {})) {
        const auto expects = [&](const std::string& part) { return error.find(part) != std::string::npos; };
        if (!std::ranges::any_of(expectedErrors, expects))
            throw Failure("expected no error, the game logged: " + error);
        expectedLogged.push_back(std::move(error));
    }
}

void Stage::ReadShownPictures() {
    for (const Batch& batch : game->engine.Draw().batches) {
        if (batch.texture) batch.texture->Level(0);
    }
    CheckErrors();
}

void Stage::Run(float seconds) {
    // Rounds to the nearest frame; 0 seconds still gives max(1, 0) = 1.
    for (long left = std::max(1L, std::lround(seconds * FramesPerSecond)); left > 0; --left) Frame();
}

Ref<BaseLevel> Stage::Level() const {
    const SceneObject level = LevelManager::Instance->CurrentLevel;
    return level ? level.Get<BaseLevel>() : Ref<BaseLevel>{};
}

SceneObject Stage::Find(std::string_view name) const {
    const SceneObject inLevel = SceneRoot().Child("LevelRoot").FindActive(name);
    return inLevel ? inLevel : SceneRoot().FindActive(name);
}

int Stage::Crosses() const {
    // Launch asks for this before the first game exists, when there is no panel to read.
    return earlierCrosses + (game ? UIManager::Instance->GetPanel<InfoPanel>()->CrossesShown() : 0);
}

int Stage::Restarts() const { return earlierRestarts + (game ? LevelManager::Instance->RestartsMade() : 0); }

int Stage::Sent(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(events, [&](const sdk::Event& event) {
        return event.name == name &&
               (event.channel == sdk::Channel::Analytics || event.channel == sdk::Channel::Backend);
    }));
}
