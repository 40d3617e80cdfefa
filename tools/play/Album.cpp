/*
 * Saves each picture as a PNG in `folder` and remembers its name and size, then lays the saved
 * files out on one captioned sheet. `SaveContactSheet` refers to the files by those names, so they
 * must still be in the same `folder` when it runs. The folder for a failure's picture is separate
 * state, made on first need.
 */
#include "tools/play/Album.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/draw/Snapshot.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr float SheetWidth = 2000;
constexpr float WidestCell = 500;
constexpr float Gap = 6;
constexpr float Caption = 24;

// World y runs up and picture rows run down, so the lower left corner takes v = 1.
Batch Quad(std::shared_ptr<Texture> texture, const Rect& rect) {
    return {.texture = std::move(texture),
            .vertices = {{rect.min, {0, 1}}, {rect.At({1, 0}), {1, 1}}, {rect.max, {1, 0}}, {rect.At({0, 1}), {0, 0}}},
            .indices = {0, 1, 2, 0, 2, 3}};
}

}  // namespace

const std::filesystem::path& Album::FailureFolder() {
    if (!folder.empty()) return folder;
    if (failures.empty()) {
        // A name of its own, as a known name in a shared folder could be taken first, or be a link elsewhere.
        std::string name = std::filesystem::temp_directory_path() / "sideways-failed-XXXXXX";
        // mkdtemp writes the chosen letters over the X's in `name` itself, so `failures` must be
        // set after it.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder for the failure's picture: " + name);
        failures = name;
    }
    return failures;
}

void Album::Add(const std::string& name, const DrawList& picture) {
    create_directories(folder);
    SaveSnapshot(picture, folder / (name + ".png"));
    shots.push_back({name, picture.screen});
}

void Album::SaveContactSheet(const std::filesystem::path& file, int columns) const {
    if (shots.empty()) return;
    const int count = static_cast<int>(shots.size());
    // The rows are rounded up: 7 shots in 3 columns give (7 + 2) / 3 = 3 rows. `columns` must be
    // at least 1.
    const PixelSize grid{std::min(columns, count), (count + columns - 1) / columns};
    // 5 columns give 2000 / 5 - 6 = 394 for a picture; 3 would give 660, so the cap of 500 holds.
    const float width = std::min(WidestCell, SheetWidth / static_cast<float>(grid.x) - Gap);
    const auto sizeOf = [&](const Shot& shot) { return Vec2(shot.size) * width / static_cast<float>(shot.size.x); };
    Vec2 cell{width + Gap, 0};
    for (const Shot& shot : shots) cell.y = std::max(cell.y, sizeOf(shot).y + Caption);

    DrawList sheet{.screen = cell * Vec2(grid), .background = Rgb(0x3b2a26)};
    for (int i = 0; i < count; ++i) {
        const Shot& shot = shots[i];
        // The first shot belongs in the top row, which has the highest y, so the row is counted
        // down from `grid.y - 1`.
        const Vec2 corner = cell * Vec2(PixelSize{i % columns, grid.y - 1 - i / columns}) + Vec2{Gap / 2, 0};
        const auto texture = std::make_shared<Texture>(folder / (shot.name + ".png"), shot.size);
        sheet.batches.push_back(Quad(texture, {corner, corner + sizeOf(shot)}));
        const Vec2 top = corner + Vec2{width, cell.y};
        const TextLayout caption(shot.name, {.size = 15, .wrap = false}, {top - Vec2{width, Caption}, top});
        for (const TextPicture& run : caption.Render(1)) sheet.batches.push_back(Quad(run.texture, run.rect));
    }
    SaveSnapshot(sheet, file);
}
