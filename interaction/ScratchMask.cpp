/*
 * Rubs a picture away by setting texel alpha to zero along strokes given in screen pixels.
 * ContinueStroke smooths the path into short curves, and Clear wipes the brush's shape at each of
 * their points and counts what it wiped. The first point that lands on the picture starts a
 * repeating check, which compares the count with `rate` and at last hides the object and raises
 * eraserEndEvent. From then on isEndEraser turns strokes away.
 */
#include "interaction/ScratchMask.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/canvas/RawImage.h"
#include "engine/scene/Templates.h"
#include "interaction/GetBezierPath.h"

REGISTER_COMPONENT(Erase);
REGISTER_COMPONENT(EraseMask);
REGISTER_COMPONENT(EraseMask_Box);

std::vector<Vec2> ScratchMask::Beizier(Vec2 start, Vec2 mid, Vec2 end, int segments) {
    std::vector<Vec2> points;
    // Both ends are included, so there is one point more than segments. ContinueStroke reads the
    // last but one, which needs at least one segment.
    for (int k = 0; k <= segments; ++k) {
        points.push_back(
            GetBezierPath::GetBezierPoint(static_cast<float>(k) / static_cast<float>(segments), mid, start, end));
    }
    return points;
}

void ScratchMask::Bind(Fields& f) {
    f("brushSize", brushSize);
    f("rate", rate);
}

// It works on a copy, as the sprite's own texture is shared with the next attempt.
void ScratchMask::OnCreate() {
    const Ref<RawImage> uiTex = Object().Get<RawImage>();
    const auto texels = uiTex->texture->Texels();
    MyTex = std::make_shared<Texture>(uiTex->texture->Size(), std::vector(texels.begin(), texels.end()));
    uiTex->texture = MyTex;
}

void ScratchMask::BeginStroke(Vec2 point) {
    if (isEndEraser) return;
    penultPos = point;
    Clear(point);
}

void ScratchMask::ContinueStroke(Vec2 point) {
    constexpr float Spacing = 12;
    if (isEndEraser) return;
    // Without a last point the distance is 0, so `*lastPos` below is read only when it is set.
    const float distance = Distance(point, lastPos.value_or(point));
    if (distance > 1) {
        // One segment for each 12 pixels: a step of 60 gives 5. A step of 200 is held to 10, which
        // puts the points about 20 apart.
        const auto curve = Beizier(penultPos, *lastPos, point, std::clamp(static_cast<int>(distance / Spacing), 1, 10));
        for (const Vec2 each : curve) Clear(each);
        // Also after a short step: a control point left far behind would bend the next one across the picture.
        penultPos = curve[curve.size() - 2];
    } else if (!lastPos) {
        penultPos = point;
    }
    lastPos = point;
}

void ScratchMask::ClickUp() { lastPos.reset(); }

void ScratchMask::Clear(Vec2 point) {
    const Rect rect = Object().LocalRect();
    const Vec2 local = Object().ToLocal(Camera::ScreenToWorld(point));
    if (!MyTex || !rect.Contains(local)) return;
    const PixelSize size = MyTex->Size();
    // Local y grows upwards but texel rows are counted from the top, hence the flip. In a 200x100
    // rect centred on its origin, with a 400x200 texture, local (0, 25) becomes texel (200, 50).
    const Vec2 centre = Vec2{local.x - rect.min.x, rect.max.y - local.y} / rect.Size() * Vec2(size);

    const auto texels = MyTex->Texels();
    const glm::ivec2 reach{brushSize + stretch + 1, brushSize + 1};
    const glm::ivec2 from = glm::max(glm::ivec2(centre) - reach, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(centre) + reach, size);
    const long before = colorA;
    for (int y = from.y; y < to.y; ++y) {
        const float rise = static_cast<float>(y) - centre.y;
        // Half the width of the circle on this row: with a radius of 50, a row 30 from the centre
        // reaches 40 texels to each side, before `stretch` is added.
        const float squared = static_cast<float>(brushSize * brushSize) - rise * rise;
        if (squared < 0) continue;
        const float half = std::sqrt(squared) + static_cast<float>(stretch);
        const int left = std::max(from.x, static_cast<int>(std::ceil(centre.x - half)));
        const int right = std::min(to.x, static_cast<int>(centre.x + half) + 1);
        for (Texel& texel : texels.subspan(y * size.x + left, std::max(0, right - left))) {
            // Only texels that still had some alpha count, so going over a place twice adds
            // nothing.
            colorA += std::exchange(texel.a, 0) != 0 ? 1 : 0;
        }
    }
    if (colorA != before) MyTex->MarkChanged(from, to);

    // Past this point only once in the mask's life, so the check and the start event are never
    // doubled.
    if (std::exchange(isStartEraser, true)) return;
    InvokeRepeating(0, 0.2f, [this] { getTransparentPercent(); });
    eraserStartEvent();
}

void ScratchMask::getTransparentPercent() {
    if (isEndEraser) return;
    const double fate =
        std::nearbyint(1e4 * static_cast<double>(colorA) / static_cast<double>(MyTex->Texels().size())) / 100;
    Checked(fate);
    if (fate < rate) return;
    // Set before the event, so its handlers find the mask finished and hidden.
    isEndEraser = true;
    CancelInvoke();
    Object().Hide();
    eraserEndEvent();
}

void Erase::StarClick(SceneObject obj) { BeginStroke(Camera::WorldToScreen(obj.Position())); }
void Erase::DragObj(SceneObject obj) { ContinueStroke(Camera::WorldToScreen(obj.Position())); }

void EraseMask_Box::Follow(SceneObject brush) {
    const Vec2 point = Camera::WorldToScreen(brush.Position());
    // `_isfirst` is false only until the first call, which starts the stroke; later calls carry it
    // on.
    std::exchange(_isfirst, true) ? ContinuePos(point) : StartPos(point);
}

void EraseMask_Box::Bind(Fields& f) {
    ScratchMask::Bind(f);
    int _long = 50;
    f("_long", _long);
    f("_height", brushSize);
    // `_long` is the half-width of the middle row: 50 with a `_height` of 20 gives a stretch of
    // 30. It never goes below zero.
    stretch = std::max(0, _long - brushSize);
}

void EraseMask_Box::Checked(double percent) const { Log::Debug("当前百分比: {}", percent); }
