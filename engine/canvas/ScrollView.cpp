/*
 * Moves `content` along one axis by drags and by the wheel. A drag moves it at once and feeds a
 * smoothed velocity, on which OnUpdate lets it coast after the finger lifts. Both go through
 * Scroll, which limits the move so that the content keeps covering the view.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(ScrollView);

void ScrollView::Bind(Fields& f) {
    f("content", content);
    f("horizontal", horizontal);
}

void ScrollView::ScrollTo(SceneObject object) {
    velocity = 0;
    Scroll((Object().LocalRect().Centre() - Object().ToLocal(object.Position()))[Axis()]);
}

void ScrollView::OnPointerDrag(Pointer& pointer) {
    // A finger that only trembles is still tapping.
    const float slop = Screen::Size().x / 50;
    if (pointer.owner != this && std::abs((pointer.position - pointer.start)[Axis()]) < slop) return;
    // Takes the pointer over even from a button pressed inside the view, which then no longer
    // clicks.
    pointer.owner = this;
    dragging = true;
    const auto local = [this](Vec2 pixels) { return Object().ToLocal(Camera::ScreenToWorld(pixels))[Axis()]; };
    const float moved = local(pointer.position) - local(pointer.position - pointer.delta);
    velocity = Lerp(velocity, moved / FrameTime, 0.5f);
    Scroll(moved);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::OnUpdate(float dt) {
    // A notch of the wheel coasts over about a sixth of the view.
    velocity += Input::Scroll() * Object().LocalRect().Size()[Axis()] * (horizontal ? 5 : -5);
    if (dragging || std::abs(velocity) < 1) return;
    // Leaves 5% of the speed after a second at any frame rate: 1000 falls to 50.
    velocity *= std::pow(0.05f, dt);
    Scroll(velocity * dt);
}

void ScrollView::Scroll(float distance) {
    const Rect view = Object().LocalRect();
    const Rect filled = (Object().LocalToWorld().Inverse() * content.LocalToWorld()).Bounds(content.LocalRect());
    // With a view from 0 to 100 and content from -20 to 180, the move may lie between -80 and 20.
    const float least = (view.max - filled.max)[Axis()];
    const float most = (view.min - filled.min)[Axis()];
    // Content shorter than the view stays put; std::clamp needs its bounds in order.
    if (least > most) return;
    Vec2 position = content.LocalPosition();
    position[Axis()] += std::clamp(distance, least, most);
    content.SetLocalPosition(position);
}
