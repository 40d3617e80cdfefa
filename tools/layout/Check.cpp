#include "tools/layout/Check.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Text.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Placement.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Pick.h"
#include "engine/physics/RigidBody.h"
#include "interaction/BaseController.h"
#include "interaction/Controllers.h"
#include "interaction/Offstage.h"
#include "interaction/PressLook.h"
#include "interaction/SlideSceneController.h"
#include "tools/play/Stage.h"
#include "ui/CanvasFit.h"
#include "ui/UIPanel.h"

const std::vector<PixelSize> EveryShape = {
    {750, 1334},  {1080, 2400}, {1080, 2220}, {1536, 2048}, {1768, 2208}, {2048, 2732}, {1440, 2016},
    {1600, 2400}, {800, 1280},  {1080, 1920}, {1080, 2160}, {1080, 2340}, {1080, 2520}, {1440, 3360},
};

namespace {

/// The paper behind the question hides whatever of the level reaches above this, unless it is drawn over it.
constexpr float PaperEdge = 2.82f;
constexpr int OverPaper = 50;
/// The panels' finger, in world units.
constexpr float FingerInWorld = FingerWidth * Camera::Height / Canvas::Height;
/// The clear space that ad networks ask for between a button and the banner ad, in world units: the in-level buttons
/// keep 0.6 on every shape, and the level-complete screen's gift 0.54 where the common phone puts it.
constexpr float BannerGap = 0.5f;
/// Half a pixel of a small phone, in world units, so that touching edges do not count.
constexpr float Slack = 0.01f;
/// What a level lets the player press keeps this clear of the game's buttons, a third of a finger, so that a finger on
/// the edge of one does not press the other.
constexpr float ButtonGap = 0.2f;

struct Pressable {
    SceneObject object;
    Rect bounds;  ///< In world units.
    /// Its outline in world units, as the finger finds it; a button on the canvas is its rectangle.
    std::vector<ConvexPiece> shape;
    bool offstage = false;
    bool surface = false;
    bool crowded = false;
    bool onCanvas = false;
};

bool TakesPresses(SceneObject object) { return object.Get<Button>() || object.Get<InputField>(); }

std::string Describe(const Rect& r) {
    return fmt::format("x {:.2f}..{:.2f}, y {:.2f}..{:.2f}", r.min.x, r.max.x, r.min.y, r.max.y);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x - Slack && b.min.x < a.max.x - Slack && a.min.y < b.max.y - Slack &&
           b.min.y < a.max.y - Slack;
}

ConvexPiece Outline(const Rect& r) { return {{r.min, r.At({1, 0}), r.max, r.At({0, 1})}}; }

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float squared = glm::dot(along, along);
    const float share = squared > 0 ? std::clamp(glm::dot(p - a, along) / squared, 0.f, 1.f) : 0.f;
    return Distance(p, a + along * share);
}

/// The clear room between a shape and a rectangle that its bounds do not overlap. Two convex shapes apart come
/// closest at a corner of one, so it is enough to measure the corners of each against the other's edges.
float Gap(const std::vector<ConvexPiece>& shape, const Rect& r) {
    float gap = std::numeric_limits<float>::max();
    const ConvexPiece box = Outline(r);
    for (const ConvexPiece& piece : shape) {
        for (std::size_t i = 0; i < piece.points.size(); ++i) {
            const Vec2 point = piece.points[i];
            gap = std::min(gap, Distance(point, glm::clamp(point, r.min, r.max)) - piece.radius);
            const Vec2 next = piece.points[(i + 1) % piece.points.size()];
            for (const Vec2 corner : box.points)
                gap = std::min(gap, DistanceToSegment(corner, point, next) - piece.radius);
        }
    }
    return std::max(gap, 0.f);
}

/// Where a canvas element is on the screen, in world units, cut to the scroll view that it lies in. None if it has
/// been scrolled out of sight.
std::optional<Rect> Seen(const Placement& at) {
    const SceneObject object(at.node);
    Rect pixels = at.toScreen.Bounds(object.LocalRect());
    if (at.clip) {
        if (!at.clip->Overlaps(pixels)) return std::nullopt;
        pixels = pixels.Intersection(*at.clip);
    }
    return Rect{Camera::ScreenToWorld(pixels.min), Camera::ScreenToWorld(pixels.max)};
}

/// The width and height of the element as drawn, before any scroll view cuts it.
Vec2 DrawnSize(const Placement& at) {
    const SceneObject object(at.node);
    const Vec2 size = object.LocalRect().Size();
    const float perPixel = Camera::Height / Screen::Size().y;
    return {Length(at.toScreen.x) * size.x * perPixel, Length(at.toScreen.y) * size.y * perPixel};
}

/// The canvas's texts that are shown now, below `root`, with their boxes: what the text may fill.
std::vector<std::pair<SceneObject, Rect>> TextsShown(SceneObject root) {
    std::vector<std::pair<SceneObject, Rect>> texts;
    for (const Placement& at : PlaceObjects(SceneRoot())) {
        const SceneObject object(at.node);
        if (!at.onCanvas || !object.IsWithin(root) || !object.Get<Text>()) continue;
        if (const auto seen = Seen(at)) texts.emplace_back(object, *seen);
    }
    return texts;
}

/// The canvas's buttons that are shown now, below `root`.
std::vector<std::pair<SceneObject, Rect>> ButtonsShown(SceneObject root, std::vector<std::string>* faults = nullptr,
                                                       const std::string& owner = "") {
    std::vector<std::pair<SceneObject, Rect>> buttons;
    for (const Placement& at : PlaceObjects(SceneRoot())) {
        const SceneObject object(at.node);
        if (!at.onCanvas || !object.IsWithin(root) || !TakesPresses(object)) continue;
        if (object.Get<Button>() && !object.Get<Button>()->interactable) continue;
        const auto seen = Seen(at);
        if (!seen) continue;
        if (faults) {
            const Vec2 drawn = DrawnSize(at);
            if (std::min(drawn.x, drawn.y) < FingerInWorld - Slack) {
                faults->push_back(fmt::format("{}: {} is only {:.2f} by {:.2f}, less than a finger", owner,
                                              object.Name(), drawn.x, drawn.y));
            }
        }
        buttons.emplace_back(object, *seen);
    }
    return buttons;
}

std::optional<Rect> Banner() {
    const SceneObject banner = SceneRoot().FindActive("AdBanner");
    if (!banner) return std::nullopt;
    for (const Placement& at : PlaceObjects(SceneRoot())) {
        if (SceneObject(at.node) == banner) return Seen(at);
    }
    return std::nullopt;
}

/// `scrolled` lets it run off the screen, as the player can bring it back.
void CheckAgainstScreen(std::vector<LayoutFault>& faults, const std::string& owner, SceneObject object,
                        const Rect& bounds, bool offstage, bool scrolled = false) {
    const Rect view = Camera::View();
    const bool inside = bounds.min.x >= view.min.x - Slack && bounds.max.x <= view.max.x + Slack &&
                        bounds.min.y >= view.min.y - Slack && bounds.max.y <= view.max.y + Slack;
    if (!inside && !offstage && !scrolled) {
        faults.push_back({object.Name(), "off the screen",
                          fmt::format("{}: {} runs off the screen ({}; the screen is x {:.2f}..{:.2f})", owner,
                                      object.Name(), Describe(bounds), view.min.x, view.max.x)});
    }
    const bool isBanner = object.IsWithin(SceneRoot().Find("AdBanner"));
    if (const auto banner = Banner(); banner && !offstage && !isBanner && Overlap(bounds, *banner)) {
        faults.push_back({object.Name(), "under the banner",
                          fmt::format("{}: {} lies under the banner ({})", owner, object.Name(), Describe(bounds))});
    }
}

std::vector<Pressable> LevelPressables(SceneObject level) {
    std::vector<Pressable> found;
    for (const SceneObject object : level.Subtree()) {
        if (!object.IsActive()) continue;
        const auto mark = object.Get<Offstage>();
        // The dispatcher hands a press only to a controller whose tag the object bears; levels untag what is spent.
        const bool controlled = std::ranges::any_of(object.Components(), [&](const auto& component) {
            const auto* controller = dynamic_cast<const BaseController*>(component.get());
            return controller && controller->IsEnabled() && object.Tag() == controller->Tag();
        });
        const auto look = object.Get<PressLook>();
        if (!controlled && !(look && look->IsEnabled())) continue;
        std::optional<Rect> bounds;
        std::vector<ConvexPiece> shape;
        for (const auto& component : object.Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || !collider->pickable || !collider->IsEnabled()) continue;
            for (ConvexPiece& piece : collider->Pieces(object.LocalToWorld())) {
                for (const Vec2 point : piece.points) {
                    const Rect around = Rect::Around(point, Vec2(2 * piece.radius));
                    bounds = bounds ? bounds->Including(around.min).Including(around.max) : around;
                }
                shape.push_back(std::move(piece));
            }
        }
        if (bounds) {
            found.push_back({object, *bounds, std::move(shape), static_cast<bool>(mark), mark && mark->surface,
                             static_cast<bool>(object.Get<Crowded>())});
        }
    }
    for (const Placement& at : PlaceObjects(SceneRoot())) {
        const SceneObject object(at.node);
        if (!object.IsWithin(level) || !TakesPresses(object)) continue;
        const auto mark = object.Get<Offstage>();
        if (const auto seen = Seen(at))
            found.push_back(
                {object, *seen, {Outline(*seen)}, static_cast<bool>(mark), mark && mark->surface, false, true});
    }
    return found;
}

/// A picture is measured on a lattice of cells this wide, in world units, at each cell's middle.
constexpr float Cell = 0.01f;
/// How opaque a texel must be drawn to be seen as part of the picture.
constexpr float Opaque = 0.5f;

glm::ivec2 CellAt(Vec2 point) { return glm::ivec2(glm::floor(point / Cell)); }
Vec2 Middle(glm::ivec2 cell) { return (Vec2(cell) + 0.5f) * Cell; }

/// A texture's alpha, read once: a texture's version is its own and changes with its texels.
struct AlphaMask {
    PixelSize size{};
    std::vector<std::uint8_t> alpha;
};

const AlphaMask* MaskOf(Texture& texture) {
    static std::unordered_map<std::uint64_t, AlphaMask> masks;
    const auto [at, fresh] = masks.try_emplace(texture.Version());
    if (fresh) {
        if (const Bitmap* bitmap = texture.Level(0)) {
            at->second.size = bitmap->size;
            at->second.alpha.reserve(bitmap->texels.size());
            for (const Texel texel : bitmap->texels) at->second.alpha.push_back(texel.a);
        }
    }
    return at->second.alpha.empty() ? nullptr : &at->second;
}

/// Whether `part`, or what carries it up to `thing`, is marked as a part of the picture that no finger aims at.
bool IsUnaimed(SceneObject part, SceneObject thing) {
    for (SceneObject at = part; at && at != thing; at = at.Parent()) {
        if (at.Get<Unaimed>()) return true;
    }
    return false;
}

/// Where a pressable thing's picture shows, as drawn now: its own pictures and those of what it carries, but not of
/// what is pressed by itself. Each cell holds the place in the drawing order of its frontmost part there, plus one;
/// zero where nothing of it shows.
struct DrawnOutline {
    glm::ivec2 first{};
    glm::ivec2 size{};
    std::vector<int> front;

    int At(glm::ivec2 cell) const {
        const glm::ivec2 at = cell - first;
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) return 0;
        return front[static_cast<std::size_t>(at.y) * size.x + at.x];
    }
};

/// The cells of a picture that a finger aims at: where it shows, in front of what else is drawn there, leaving out its
/// rim, a pixel or two wide, that its edges and outlines blend into what lies behind.
std::vector<bool> AimedAt(const DrawnOutline& drawn, const DrawnOutline& cover) {
    constexpr int Rim = 2;
    const glm::ivec2 size = drawn.size;
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * size.x + x; };
    std::vector<bool> shows(drawn.front.size());
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int order = drawn.front[index(x, y)];
            shows[index(x, y)] = order > 0 && cover.At(drawn.first + glm::ivec2(x, y)) <= order;
        }
    }
    // Worn away across the rows and then down the columns: a cell stays if all within the rim of it show.
    const auto wear = [&](const std::vector<bool>& from, glm::ivec2 step) {
        std::vector<bool> worn(from.size());
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                bool all = true;
                for (int k = -Rim; k <= Rim && all; ++k) {
                    const glm::ivec2 at = glm::ivec2(x, y) + step * k;
                    all = at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y && from[index(at.x, at.y)];
                }
                worn[index(x, y)] = all;
            }
        }
        return worn;
    };
    return wear(wear(shows, {1, 0}), {0, 1});
}

/// One triangle as drawn, in world units.
struct DrawnTriangle {
    std::array<Vec2, 3> corners;
    std::array<Vec2, 3> uv;
    const AlphaMask* mask;  ///< None for a flat colour.
    float alpha;
    Rect clip;
    int order;
};

/// `within` cuts it, as the screen does.
DrawnOutline DrawnOf(const std::vector<const Placement*>& parts, const std::vector<Placement>& placed,
                     const Rect& within) {
    std::vector<DrawnTriangle> triangles;
    std::optional<Rect> bounds;
    const Rect view = within.Intersection(Camera::View());
    for (const Placement* part : parts) {
        DrawList picture{.screen = PixelSize(Screen::Size())};
        Painter::PaintObject(*part, picture);
        for (const Batch& batch : picture.batches) {
            const AlphaMask* mask = batch.texture ? MaskOf(*batch.texture) : nullptr;
            if ((batch.texture && !mask) || batch.color.a < Opaque) continue;
            Rect clip = view;
            if (batch.clip)
                clip =
                    clip.Intersection({Camera::ScreenToWorld(batch.clip->min), Camera::ScreenToWorld(batch.clip->max)});
            for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
                DrawnTriangle triangle{.mask = mask,
                                       .alpha = batch.color.a,
                                       .clip = clip,
                                       .order = static_cast<int>(part - placed.data()) + 1};
                for (int corner = 0; corner < 3; ++corner) {
                    const Vertex& vertex = batch.vertices[batch.indices[i + corner]];
                    triangle.corners[corner] = Camera::ScreenToWorld(vertex.position);
                    triangle.uv[corner] = vertex.uv;
                }
                Rect around = Rect::Around(triangle.corners[0], {});
                around = around.Including(triangle.corners[1]).Including(triangle.corners[2]).Intersection(clip);
                if (around.Size().x <= 0 || around.Size().y <= 0) continue;
                bounds = bounds ? bounds->Including(around.min).Including(around.max) : around;
                triangle.clip = around;
                triangles.push_back(triangle);
            }
        }
    }
    DrawnOutline drawn;
    if (!bounds) return drawn;
    drawn.first = CellAt(bounds->min);
    drawn.size = CellAt(bounds->max) - drawn.first + 1;
    drawn.front.assign(static_cast<std::size_t>(drawn.size.x) * drawn.size.y, 0);
    for (const DrawnTriangle& triangle : triangles) {
        const Affine toCorners{triangle.corners[1] - triangle.corners[0], triangle.corners[2] - triangle.corners[0],
                               triangle.corners[0]};
        if (std::abs(toCorners.Determinant()) < 1e-12f) continue;
        const Affine toShares = toCorners.Inverse();
        const glm::ivec2 from = CellAt(triangle.clip.min);
        const glm::ivec2 to = CellAt(triangle.clip.max);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec2 middle = Middle({x, y});
                if (!triangle.clip.Contains(middle)) continue;
                const Vec2 share = toShares.Point(middle);
                constexpr float Edge = 1e-4f;
                if (share.x < -Edge || share.y < -Edge || share.x + share.y > 1 + Edge) continue;
                if (triangle.mask) {
                    const Vec2 uv = triangle.uv[0] + share.x * (triangle.uv[1] - triangle.uv[0]) +
                                    share.y * (triangle.uv[2] - triangle.uv[0]);
                    const PixelSize size = triangle.mask->size;
                    const int u = std::clamp(static_cast<int>(uv.x * size.x), 0, size.x - 1);
                    const int v = std::clamp(static_cast<int>(uv.y * size.y), 0, size.y - 1);
                    const float alpha = triangle.mask->alpha[static_cast<std::size_t>(v) * size.x + u] / 255.f;
                    if (alpha * triangle.alpha < Opaque) continue;
                }
                int& front =
                    drawn.front[static_cast<std::size_t>(y - drawn.first.y) * drawn.size.x + x - drawn.first.x];
                front = std::max(front, triangle.order);
            }
        }
    }
    return drawn;
}

bool Inside(Vec2 point, const ConvexPiece& piece) {
    if (piece.points.size() < 3) return false;
    bool left = false;
    bool right = false;
    for (std::size_t i = 0; i < piece.points.size(); ++i) {
        const Vec2 a = piece.points[i];
        const float side = Cross(piece.points[(i + 1) % piece.points.size()] - a, point - a);
        left |= side > 0;
        right |= side < 0;
    }
    return !(left && right);
}

/// How far a finger on the point is from the shape: zero on it.
float DistanceTo(Vec2 point, const std::vector<ConvexPiece>& shape) {
    float distance = std::numeric_limits<float>::max();
    for (const ConvexPiece& piece : shape) {
        if (Inside(point, piece)) return 0;
        for (std::size_t i = 0; i < piece.points.size(); ++i) {
            const Vec2 next = piece.points[(i + 1) % piece.points.size()];
            distance = std::min(distance, DistanceToSegment(point, piece.points[i], next) - piece.radius);
        }
    }
    return std::max(distance, 0.f);
}

/// The nearest that some of a picture comes to something, and the cells that come too near.
struct Nearest {
    float distance = std::numeric_limits<float>::max();
    std::optional<Rect> cells;

    void Add(glm::ivec2 cell, float gap) {
        distance = std::min(distance, gap);
        const Rect around{Vec2(cell) * Cell, Vec2(cell + 1) * Cell};
        cells = cells ? cells->Including(around.min).Including(around.max) : around;
    }
};

/// What of a thing's picture, where it shows, comes too near the game's buttons or another thing's press area.
struct TooNear {
    std::vector<Nearest> buttons;
    std::vector<std::pair<const Pressable*, Nearest>> things;
};

/// The pictures of what the player may press now, each drawn once when first needed.
class Pictures {
public:
    Pictures(const std::vector<Pressable>& things, std::vector<const Pressable*> present)
        : things(things), present(std::move(present)), placed(PlaceObjects(SceneRoot())) {}

    /// Measures the cells where the thing's picture shows, in front of the others' pictures: against the game's
    /// buttons (an empty rectangle for one already found too near), and against the press areas of the others. Where
    /// its own press area takes the finger, only another that the pick prefers there counts; elsewhere all that come
    /// within a third of a finger, or onto it for what is crowded by design.
    TooNear Measure(const Pressable& thing, const std::vector<Rect>& buttons) {
        TooNear seen{std::vector<Nearest>(buttons.size()), {}};
        const DrawnOutline& drawn = Of(thing);
        const DrawnOutline cover = InFront(thing, drawn);
        struct Other {
            const Pressable* thing;
            Rect reach;
            bool first;
            float gap;
            Nearest near;
        };
        std::vector<Other> others;
        for (const Pressable* other : present) {
            // What it carries, or what carries it, is pressed as a part of one thing, such as the grips of a box.
            if (other->object.IsWithin(thing.object) || thing.object.IsWithin(other->object) || Twins(*other, thing))
                continue;
            // A press area with no picture of its own marks a part of the picture it lies on, such as the cork of a
            // bottle.
            if (std::ranges::none_of(Of(*other).front, [](int order) { return order > 0; })) continue;
            const bool first =
                other->onCanvas != thing.onCanvas ? other->onCanvas : PickedBefore(other->object, thing.object);
            const float gap = thing.crowded || other->crowded ? 0 : ButtonGap;
            others.push_back({other, {other->bounds.min - ButtonGap, other->bounds.max + ButtonGap}, first, gap, {}});
        }
        const std::vector<bool> aimed = AimedAt(drawn, cover);
        for (int y = 0; y < drawn.size.y; ++y) {
            for (int x = 0; x < drawn.size.x; ++x) {
                const glm::ivec2 cell = drawn.first + glm::ivec2(x, y);
                if (!aimed[static_cast<std::size_t>(y) * drawn.size.x + x]) continue;
                const Vec2 point = Middle(cell);
                for (std::size_t i = 0; i < buttons.size(); ++i) {
                    if (buttons[i].Size() == Vec2(0)) continue;
                    const float gap = Distance(point, glm::clamp(point, buttons[i].min, buttons[i].max));
                    if (gap < ButtonGap - Slack) seen.buttons[i].Add(cell, gap);
                }
                std::optional<bool> own;
                for (Other& other : others) {
                    if (!other.reach.Contains(point)) continue;
                    const float gap = DistanceTo(point, other.thing->shape);
                    if (gap >= other.gap - Slack && gap > 0) continue;
                    // A cell that its own press area only just misses is an edge texel cut in two.
                    if (!own) own = DistanceTo(point, thing.shape) <= Cell;
                    if (!*own || (gap <= 0 && other.first)) other.near.Add(cell, gap);
                }
            }
        }
        for (Other& other : others) {
            if (other.near.cells) seen.things.emplace_back(other.thing, other.near);
        }
        return seen;
    }

private:
    /// The placements of its own pictures.
    std::vector<const Placement*> PartsOf(const Pressable& thing) const {
        std::vector<const Placement*> parts;
        for (const Placement& at : placed) {
            const SceneObject part(at.node);
            if (!part.IsWithin(thing.object)) continue;
            if (IsUnaimed(part, thing.object)) continue;
            // What lies on it but is pressed by itself is a picture of its own.
            const bool ownThing = std::ranges::any_of(things, [&](const Pressable& other) {
                return other.object != thing.object && other.object.IsWithin(thing.object) &&
                       part.IsWithin(other.object);
            });
            if (!ownThing) parts.push_back(&at);
        }
        return parts;
    }

    const DrawnOutline& Of(const Pressable& thing) {
        const auto known = std::ranges::find(drawn, thing.object, &std::pair<SceneObject, DrawnOutline>::first);
        if (known != drawn.end()) return known->second;
        return drawn.emplace_back(thing.object, DrawnOf(PartsOf(thing), placed, Camera::View())).second;
    }

    /// What of the level is drawn over its picture, the other things' pictures and the scenery alike.
    DrawnOutline InFront(const Pressable& thing, const DrawnOutline& own) const {
        const std::vector<const Placement*> parts = PartsOf(thing);
        if (parts.empty() || own.front.empty()) return {};
        const SceneObject level = SceneRoot().Child("LevelRoot");
        std::vector<const Placement*> over;
        for (const Placement& at : placed) {
            if (&at > parts.front() && !std::ranges::count(parts, &at) && SceneObject(at.node).IsWithin(level))
                over.push_back(&at);
        }
        return DrawnOf(over, placed, {Vec2(own.first) * Cell, Vec2(own.first + own.size) * Cell});
    }

    /// Pieces of one kind, such as the bottles of a heap or the sticks of a sum: whichever of them a finger takes, it
    /// takes what the player meant.
    static bool Twins(const Pressable& a, const Pressable& b) {
        const auto sprite = [](const Pressable& thing) {
            const auto renderer = thing.object.Get<SpriteRenderer>();
            return renderer && renderer->sprite ? renderer->sprite->name : std::string();
        };
        const auto controllers = [](const Pressable& thing) {
            std::vector<std::string> kinds;
            for (const auto& component : thing.object.Components()) {
                if (const auto* controller = dynamic_cast<const BaseController*>(component.get()))
                    kinds.emplace_back(typeid(*controller).name());
            }
            return kinds;
        };
        return !sprite(a).empty() && sprite(a) == sprite(b) && controllers(a) == controllers(b);
    }

    const std::vector<Pressable>& things;
    std::vector<const Pressable*> present;
    std::vector<Placement> placed;
    // A deque, so that what is drawn stays where it is as more are drawn.
    std::deque<std::pair<SceneObject, DrawnOutline>> drawn;
};

/// Its name, or else its picture's.
std::string Called(SceneObject object) {
    if (!object.Name().empty()) return object.Name();
    const auto renderer = object.Get<SpriteRenderer>();
    return renderer && renderer->sprite ? "the " + renderer->sprite->name : "a thing";
}

std::string ShapeName(PixelSize screen) { return fmt::format("{}x{}", screen.x, screen.y); }

/// A fresh install on that screen, with the banner up.
void Open(Stage& stage, PixelSize screen) {
    stage.device.screen = screen;
    stage.Launch();
    for (int second = 0; second < 5 && !SceneRoot().FindActive("AdBanner"); ++second) stage.Run(1);
}

/// Whether it or what carries it is on its way somewhere: a tween that will end, or a body in flight.
bool IsMoving(const Stage& stage, SceneObject object) {
    for (; object; object = object.Parent()) {
        for (const Tween& tween : stage.game->engine.tweens.Of(object, true)) {
            if (tween.IsActive()) return true;
        }
        if (const auto body = object.Get<RigidBody>(); body && body->IsEnabled() && Length(body->velocity) > Slack)
            return true;
    }
    return false;
}

}  // namespace

std::vector<LayoutFault> CheckShown(const Stage& stage, const std::string& owner, const ShownCheck& how) {
    std::vector<LayoutFault> faults;
    const auto gameButtons = ButtonsShown(SceneRoot().Find("MainPanel"));
    const SceneObject level = SceneRoot().Child("LevelRoot");
    // What a scrolling scene takes past the edges, the player brings back.
    const bool scrolls = how.playing && !level.GetAll<SlideSceneController>().empty();
    const std::vector<Pressable> things = LevelPressables(level);
    // In play, what has left the screen or is still moving is not there to be pressed, unless it is pressed now; what
    // the player drags lies where they put it.
    const auto away = [&](const Pressable& thing) {
        return how.playing && (!Overlap(thing.bounds, Camera::View()) || IsMoving(stage, thing.object));
    };
    // What the player has dragged lies where they put it; at home, which a scrolling scene carries along, it lies
    // where the level puts it.
    const auto dragged = [&](const Pressable& thing) {
        const auto drag = thing.object.Get<DragController>();
        return how.playing && drag && Distance(thing.object.Position(), drag->startPos) > Slack;
    };
    std::vector<const Pressable*> present;
    for (const Pressable& thing : things) {
        if (!thing.surface && !away(thing) && !dragged(thing)) present.push_back(&thing);
    }
    Pictures pictures(things, present);
    for (const Pressable& thing : things) {
        const std::string name = Called(thing.object);
        if (how.only && !how.only.IsWithin(thing.object)) continue;
        if (!how.only && away(thing)) continue;
        // Of what the player has dragged only its size counts.
        const bool placed = !dragged(thing);
        const auto fault = [&](std::string problem, std::string text) {
            faults.push_back({name, std::move(problem), fmt::format("{}: {} {}", owner, name, text)});
        };
        if (placed) CheckAgainstScreen(faults, owner, thing.object, thing.bounds, thing.offstage, scrolls);
        if (thing.surface) continue;
        if (const Vec2 size = thing.bounds.Size(); !thing.crowded && std::min(size.x, size.y) < FingerInWorld - Slack) {
            fault("small", fmt::format("is only {:.2f} by {:.2f}, less than a finger", size.x, size.y));
        }
        if (!placed) continue;
        if (thing.bounds.max.y > PaperEdge + Slack && thing.object.SortingOrder() < OverPaper) {
            fault("under the paper", fmt::format("reaches under the question's paper ({})", Describe(thing.bounds)));
        }
        std::vector<Rect> clearOf;
        for (const auto& [button, rect] : gameButtons) {
            if (Overlap(thing.bounds, rect)) {
                fault("under " + button.Name(),
                      fmt::format("lies under the game's {} ({})", button.Name(), Describe(thing.bounds)));
            } else if (const float gap = Gap(thing.shape, rect); gap < ButtonGap - Slack) {
                fault("by " + button.Name(), fmt::format("stands only {:.2f} from the game's {} ({})", gap,
                                                         button.Name(), Describe(thing.bounds)));
            } else {
                clearOf.push_back(rect);
                continue;
            }
            clearOf.push_back({});
        }
        const TooNear seen = pictures.Measure(thing, clearOf);
        for (std::size_t i = 0; i < gameButtons.size(); ++i) {
            const Nearest& near = seen.buttons[i];
            if (!near.cells) continue;
            const std::string& button = gameButtons[i].first.Name();
            if (near.distance <= 0) {
                fault("picture under " + button,
                      fmt::format("shows its picture under the game's {} ({})", button, Describe(*near.cells)));
            } else {
                fault("picture by " + button, fmt::format("shows its picture only {:.2f} from the game's {} ({})",
                                                          near.distance, button, Describe(*near.cells)));
            }
        }
        for (const auto& [other, near] : seen.things) {
            const std::string by = Called(other->object);
            if (near.distance <= 0) {
                fault("picture on " + by,
                      fmt::format("shows its picture on {}'s press area, where a finger presses {} ({})", by, by,
                                  Describe(*near.cells)));
            } else {
                fault("picture by " + by,
                      fmt::format("shows its picture only {:.2f} from {}'s press area, outside its own ({})",
                                  near.distance, by, Describe(*near.cells)));
            }
        }
    }
    return faults;
}

std::vector<std::string> CheckLevel(const std::string& id, PixelSize screen,
                                    const std::function<void(Stage&)>& prepare) {
    Stage stage;
    if (prepare) prepare(stage);
    stage.StartAtLevel(id);
    Open(stage, screen);
    std::vector<std::string> faults;
    for (LayoutFault& fault : CheckShown(stage, fmt::format("{} on {}", id, ShapeName(screen)), {}))
        faults.push_back(std::move(fault.text));
    return faults;
}

namespace {

/// What is shown below `root`, with where it is: its buttons, its texts and its pictures.
struct Shown {
    SceneObject object;
    Rect bounds;
};

std::vector<Shown> Drawn(SceneObject root) {
    std::vector<Shown> drawn;
    for (const Placement& at : PlaceObjects(SceneRoot())) {
        const SceneObject object(at.node);
        if (!at.onCanvas || !object.IsWithin(root) || object == root || !object.Get<Graphic>()) continue;
        if (const auto seen = Seen(at)) drawn.push_back({object, *seen});
    }
    return drawn;
}

/// Its name, or else its picture's.
std::string NameOf(SceneObject object) {
    if (!object.Name().empty()) return object.Name();
    const auto image = object.Get<Image>();
    return image && image->sprite ? "the picture " + image->sprite->name : "a picture";
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
           inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack;
}

/// How a panel meets what lies below it: a screen of its own hides it, a dialog darkens it and keeps presses from it,
/// a notice does neither.
enum class Cover { Hides, Darkens, None };

Cover CoverOf(SceneObject root) {
    Cover cover = Cover::None;
    for (const Placement& at : PlaceObjects(SceneRoot())) {
        const SceneObject object(at.node);
        const auto image = object.Get<Image>();
        if (!at.onCanvas || !object.IsWithin(root) || !image || !image->blocksPresses) continue;
        const auto seen = Seen(at);
        if (!seen || !Within(Camera::View(), *seen)) continue;
        if (image->color.a * at.opacity >= 1) return Cover::Hides;
        cover = Cover::Darkens;
    }
    return cover;
}

/// The panel checked alone: its buttons on the screen, clear of the banner, of its texts and of one another.
void CheckPanel(std::vector<std::string>& faults, SceneObject root, const std::string& owner) {
    const auto buttons = ButtonsShown(root, &faults, owner);
    const auto texts = TextsShown(root);
    const auto banner = Banner();
    for (auto a = buttons.begin(); a != buttons.end(); ++a) {
        std::vector<LayoutFault> placed;
        CheckAgainstScreen(placed, owner, a->first, a->second, false);
        for (LayoutFault& fault : placed) faults.push_back(std::move(fault.text));
        if (const float gap = a->second.min.y - (banner ? banner->max.y : a->second.min.y);
            banner && gap > -Slack && gap < BannerGap - Slack) {
            faults.push_back(fmt::format("{}: {} stands only {:.2f} above the banner", owner, a->first.Name(), gap));
        }
        for (const auto& [text, box] : texts) {
            if (!text.IsWithin(a->first) && Overlap(a->second, box)) {
                faults.push_back(fmt::format("{}: {} lies on the text {}", owner, a->first.Name(), text.Name()));
            }
        }
        for (auto b = std::next(a); b != buttons.end(); ++b) {
            if (a->first.IsWithin(b->first) || b->first.IsWithin(a->first)) continue;
            if (Overlap(a->second, b->second)) {
                faults.push_back(
                    fmt::format("{}: {} and {} lie on each other", owner, a->first.Name(), b->first.Name()));
            }
        }
    }
}

/// A panel opened over another: checked as alone, and then against what it is opened over. A dialog darkens that,
/// so only what stands out of its card must keep off the buttons, their marks, the texts and the small pictures below,
/// which it would seem to belong to; a notice darkens nothing, so none of it may hide them.
void CheckOver(std::vector<std::string>& faults, SceneObject below, SceneObject above, const std::string& owner) {
    CheckPanel(faults, above, owner);
    const Cover cover = CoverOf(above);
    if (cover == Cover::Hides) return;
    const auto buttons = ButtonsShown(below);
    const Vec2 view = Camera::View().Size();
    std::vector<Shown> under;
    for (const Shown& thing : Drawn(below)) {
        const bool marks =
            std::ranges::any_of(buttons, [&](const auto& button) { return thing.object.IsWithin(button.first); });
        // A notice may lie on a figure, but not what stands out of a dialog, which would seem to be the figure's.
        const bool small =
            cover == Cover::Darkens && thing.bounds.Size().x < view.x / 3 && thing.bounds.Size().y < view.y / 6;
        if (marks || small || thing.object.Get<Text>()) under.push_back(thing);
    }
    const std::vector<Shown> drawn = Drawn(above);
    for (const Shown& thing : drawn) {
        if (cover == Cover::Darkens) {
            // What lies mostly on its card reads as the card's, such as a close button over its corner; what stands
            // out by more than a quarter seems to belong to what it lies on.
            const auto card = std::ranges::find_if(drawn, [&](const Shown& other) {
                return other.object != thing.object && thing.object.IsWithin(other.object) &&
                       !Within(Camera::View(), other.bounds);
            });
            // A picture on no other is a card itself; a button on none stands out wholly.
            const Vec2 size = thing.bounds.Size();
            if (card == drawn.end() ? !TakesPresses(thing.object) : size.x <= 0 || size.y <= 0) continue;
            if (card != drawn.end()) {
                const Vec2 out = glm::max(
                    glm::max(card->bounds.min - thing.bounds.min, thing.bounds.max - card->bounds.max), Vec2(0));
                if (std::max(out.x / size.x, out.y / size.y) <= 0.25f) continue;
            }
        }
        for (const Shown& hidden : under) {
            if (!Overlap(thing.bounds, hidden.bounds)) continue;
            faults.push_back(fmt::format("{}: {} lies on {} of {}", owner, NameOf(thing.object), NameOf(hidden.object),
                                         below.Name()));
            break;
        }
    }
}

/// A way that the game opens one panel over another.
struct Opening {
    const char* below;
    const char* above;
    /// Presses on the screens, from the first that is opened from the level.
    std::vector<std::pair<const char*, const char*>> presses;
    /// Settings before the game starts.
    std::vector<std::pair<const char*, int>> stored = {};
    bool noAds = false;
};

const std::vector<Opening>& Openings() {
    static const std::vector<Opening> openings = {
        {"SelectLevelPanel", "SettingPanel", {{"MainPanel", "OtherLevel"}, {"SelectLevelPanel", "Setting"}}},
        {"SelectLevelPanel", "TrickInterfacePanel", {{"MainPanel", "OtherLevel"}, {"SelectLevelPanel", "TrickBtn"}}},
        {"SelectLevelPanel",
         "TrickTipPanel",
         {{"MainPanel", "OtherLevel"}, {"SelectLevelPanel", "TrickBtn"}},
         {{"HighestNum", 9}}},
        {"SelectLevelPanel", "SpecialLevel", {{"MainPanel", "OtherLevel"}, {"SelectLevelPanel", "SpecialBtn"}}},
        {"WinPanel", "SpecialLevel", {{"", "WinPanel"}, {"WinPanel", "SpecialBtn"}}},
        {"WinPanel", "SpecialLevel", {{"", "WinPanel"}, {"WinPanel", "SpecialBtn"}}, {{"HighestNum", 9}}},
        {"WinPanel", "TrickTipPanel", {{"", "WinPanel"}}, {{"HighestNum", 15}, {"LevelNum", 15}}},
        {"WinPanel", "LoadingPanel", {{"", "WinPanel"}, {"WinPanel", "GetTipsBtn"}}, {}, true},
        {"WinPanel", "LoadingPanel", {{"", "WinPanel"}, {"WinPanel", "GetTipsBtn"}}, {{"HighestNum", 9}}, true},
        {"SpecialLevel",
         "LoadingPanel",
         {{"", "WinPanel"}, {"WinPanel", "SpecialBtn"}, {"SpecialLevel", "Level101Btn"}},
         {},
         true},
        {"SpecialLevel",
         "LoadingPanel",
         {{"MainPanel", "OtherLevel"}, {"SelectLevelPanel", "SpecialBtn"}, {"SpecialLevel", "Level101Btn"}},
         {},
         true},
        {"PassHintPanel",
         "LoadingPanel",
         {{"MainPanel", "NextLevel"}, {"PassHintPanel", "PassBtn"}},
         {{"tipsnum", 0}},
         true},
        {"PassHintPanel", "LoadingPanel", {{"MainPanel", "NextLevel"}, {"PassHintPanel", "TipAddBtn"}}, {}, true},
        {"TipNotEnoughPanel",
         "LoadingPanel",
         {{"MainPanel", "TipsBtn"}, {"TipNotEnoughPanel", "TipNotEnoughButton"}},
         {{"tipsnum", 0}},
         true},
    };
    return openings;
}

/// The trick mode open, a few tips, and a level other than the first; the store saves as it closes.
void Install(Stage& stage, const std::vector<std::pair<const char*, int>>& stored) {
    SettingsStore store(stage.options.engine.dataFolder);
    store.SetInt("HighestNum", 20);
    store.SetInt("tipsnum", 3);
    store.SetInt("LevelNum", 3);
    for (const auto& [key, value] : stored) store.SetInt(key, value);
}

}  // namespace

std::vector<std::string> CheckPanels(PixelSize screen, const std::function<void(Stage&)>& prepare) {
    std::vector<std::string> faults;
    {
        Stage stage;
        if (prepare) prepare(stage);
        Install(stage, {});
        Open(stage, screen);

        const SceneObject canvas = SceneRoot().Find("UICanvas");
        CheckPanel(faults, canvas.Child("MainPanel"), fmt::format("MainPanel on {}", ShapeName(screen)));
        for (const SceneObject object : canvas.Children()) {
            const auto panel = object.Get<UIPanel>();
            if (!panel || object.Name() == "MainPanel") continue;
            panel->Show();
            stage.Run(1);
            if (object.IsActive())
                CheckPanel(faults, object, fmt::format("{} on {}", object.Name(), ShapeName(screen)));
            if (panel->Object().IsActive()) panel->Hide();
            stage.Run(1);
        }
    }
    for (const Opening& opening : Openings()) {
        Stage stage;
        if (prepare) prepare(stage);
        Install(stage, opening.stored);
        stage.faults.adLoad = opening.noAds;
        Open(stage, screen);
        const SceneObject canvas = SceneRoot().Find("UICanvas");
        const std::string owner = fmt::format("{} over {} on {}", opening.above, opening.below, ShapeName(screen));
        for (const auto& [panel, button] : opening.presses) {
            // The game itself opens the level-complete screen, when a level is won.
            if (*panel == '\0') {
                canvas.Child(button).Get<UIPanel>()->Show();
            } else {
                canvas.Child(panel).Get<UIPanel>()->OnBtnClick(button);
            }
            // A notice is judged while it is up: it goes away by itself.
            stage.Run(opening.above == std::string_view("LoadingPanel") ? 0.8f : 1);
        }
        const SceneObject below = canvas.Child(opening.below);
        const SceneObject above = canvas.Child(opening.above);
        if (!below.IsActive() || !above.IsActive()) {
            faults.push_back(fmt::format("{}: the game did not open them", owner));
            continue;
        }
        CheckOver(faults, below, above, owner);
    }
    return faults;
}
