/*
 * Carries out what scripts ask of an object by reading and writing its Node through a weak
 * reference. Setters of scale and angles refresh the node's axes, and changes of visibility or
 * parent refresh its active flags, so code that writes those Node fields directly needs the same
 * calls. World values are not stored but computed on request by climbing to the root. Destroying
 * and attaching go through the current engine's Scene, which runs the components' callbacks.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/canvas/Text.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace {

// Depth first, in child order; a skipped child hides everything below it. For "A/B", a child named
// A is searched for "B" first. If that fails, the whole "A/B" is tried below it, so a deeper A can
// still match.
Node* Search(Node& from, std::string_view path, bool activeOnly) {
    const auto slash = path.find('/');
    for (const auto& child : from.children) {
        if (child->destroyed || (activeOnly && !child->active)) continue;
        if (child->name == path.substr(0, slash)) {
            if (slash == path.npos) return child.get();
            if (Node* found = Search(*child, path.substr(slash + 1), activeOnly)) return found;
        }
        if (Node* found = Search(*child, path, activeOnly)) return found;
    }
    return nullptr;
}

/// Turns run the other way in a mirror.
float TurnSense(const Node& node) {
    // Two mirrors cancel out. The node's own negative scale does not count, because scaling is
    // applied before the turn.
    const bool mirrored = (node.parent->LocalToWorld().Determinant() < 0) != (Direction(node.yAngle).x < 0);
    return mirrored ? -1 : 1;
}

/// The transform with rotations only.
Affine Orientation(const Node& node) {
    if (!node.parent) return {};
    const Affine turnAboutY{{Direction(node.yAngle).x, 0}, {0, 1}, {}};
    return Orientation(*node.parent) * turnAboutY * Affine::Rigid({}, node.angle);
}

template <class T>
T& Need(SceneObject object, std::string_view what) {
    // Matches by dynamic_cast, so asking for a base class accepts whatever derives from it.
    const Ref<T> component = object.Get<T>();
    if (!component) throw ScriptError(fmt::format("\"{}\" has no {}", object.Name(), what));
    return *component;
}

}  // namespace

SceneObject::SceneObject(Node* node) : node(node) {}

const std::string& SceneObject::Name() const { return node->name; }
void SceneObject::SetName(std::string name) const { node->name = std::move(name); }
const std::string& SceneObject::Tag() const { return node->tag; }
void SceneObject::SetTag(std::string tag) const { node->tag = std::move(tag); }
int SceneObject::Layer() const { return node->layer; }
void SceneObject::SetLayer(int layer) const { node->layer = layer; }

void SceneObject::SetActive(bool active) const {
    // Below a hidden parent only this wish is stored; it takes effect once the parent is shown.
    node->activeSelf = active;
    node->UpdateActive();
}

bool SceneObject::IsActive() const { return node->active; }
bool SceneObject::IsActiveSelf() const { return node->activeSelf; }
void SceneObject::Destroy() const { Engine::Current().scene.Destroy(*node); }
// An empty handle counts as destroyed, and so does a node whose memory still waits for Sweep.
bool SceneObject::IsDestroyed() const { return !node || node->destroyed; }

SceneObject SceneObject::Parent() const { return SceneObject(node->parent); }

void SceneObject::SetParent(SceneObject parent) const {
    if (parent.IsWithin(*this)) throw ScriptError(fmt::format("\"{}\" cannot stand below itself", Name()));
    if (IsDestroyed() || parent == Parent()) return;
    // World values must be taken before the parent changes, since they are computed through it.
    const Affine world = LocalToWorld();
    const float worldZ = WorldZ();

    Node& self = *node;
    parent.node->children.push_back(self.shared_from_this());
    std::erase(self.parent->children, self.shared_from_this());
    self.parent = &parent.Data();

    const Affine local = parent.LocalToWorld().Inverse() * world;
    // A mirror of any origin ends up in scale.x. With axes (-1, 0) and (0, 1) the determinant is
    // -1, so the scale becomes (-1, 1) and the angle that of (1, 0), which is 0. Without the sign
    // the angle would be 180 and the object would stand on its head.
    const float mirror = local.Determinant() < 0 ? -1 : 1;
    self.yAngle = 0;
    self.scale = {Length(local.x) * mirror, Length(local.y)};
    // Also rebuilds the axes from the new scale and yAngle, so it has to follow them.
    SetAngle(AngleOf(local.x * mirror));
    // Subtracts the anchor point, which by now is that of the new parent.
    SetLocalPosition(local.origin);
    self.z = worldZ - parent.WorldZ();
    if (parent.IsDestroyed()) Destroy();
    self.UpdateActive();
}

bool SceneObject::IsWithin(SceneObject ancestor) const {
    for (const Node* at = &*node; at; at = at->parent) {
        if (at == ancestor.node.Get()) return true;
    }
    return false;
}

// Counts destroyed children too until Sweep removes them, and Child(index) can return one, whereas
// Find skips them.
int SceneObject::ChildCount() const { return static_cast<int>(node->children.size()); }

SceneObject SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw ScriptError(fmt::format("\"{}\" has no child {}", Name(), index));
    return SceneObject(node->children[index].get());
}

SceneObject SceneObject::Child(std::string_view path) const {
    const SceneObject child = Find(path);
    if (!child) throw ScriptError(fmt::format("\"{}\" has no child \"{}\"", Name(), path));
    return child;
}

std::vector<SceneObject> SceneObject::Children() const {
    std::vector<SceneObject> children;
    for (const auto& child : node->children) children.emplace_back(child.get());
    return children;
}

std::vector<SceneObject> SceneObject::Subtree() const {
    std::vector<SceneObject> all;
    node->Walk([&](Node& each) { all.emplace_back(&each); });
    return all;
}

SceneObject SceneObject::Find(std::string_view path) const { return SceneObject(Search(*node, path, false)); }
SceneObject SceneObject::FindActive(std::string_view path) const { return SceneObject(Search(*node, path, true)); }

SceneObject SceneObject::CreateChild(std::string name) const {
    Node& child = node->AddChild(std::move(name));
    // Needs no Destroy of its own, as it is freed together with its parent.
    child.destroyed = node->destroyed;
    child.UpdateActive();
    return SceneObject(&child);
}

Vec2 SceneObject::Position() const { return LocalToWorld().origin; }
void SceneObject::SetPosition(Vec2 position) const { SetLocalPosition(Parent().ToLocal(position)); }
// With a parent reaching from -100 to 100, an anchor at 1 and a stored position of -20, this gives
// 80.
Vec2 SceneObject::LocalPosition() const { return node->position + node->AnchorPoint(); }
void SceneObject::SetLocalPosition(Vec2 position) const { node->position = position - node->AnchorPoint(); }
// Orientation leaves out scale, so an enlarged object does not move further.
void SceneObject::Translate(Vec2 distance) const { SetPosition(Position() + Orientation(*node).Vector(distance)); }
float SceneObject::Z() const { return node->z; }
void SceneObject::SetZ(float z) const { node->z = z; }
float SceneObject::WorldZ() const { return node->parent ? node->z + Parent().WorldZ() : 0; }
Vec2 SceneObject::Scale() const { return node->scale; }

void SceneObject::SetScale(Vec2 scale) const {
    node->scale = scale;
    node->UpdateAxes();
}

float SceneObject::Angle() const {
    const float angle = std::fmod(node->angle, 360.f);
    // fmod keeps the sign: -450 gives -90 and then 270. The second fmod is for tiny negatives,
    // where adding 360 rounds to 360 itself.
    return angle >= 0 ? angle : std::fmod(angle + 360, 360.f);
}

void SceneObject::SetAngle(float degrees) const {
    node->angle = degrees;
    node->UpdateAxes();
}

float SceneObject::WorldAngle() const { return node->parent ? Parent().WorldAngle() + TurnSense(*node) * Angle() : 0; }
// Undoes WorldAngle: the sense is 1 or -1 and thus its own inverse. In a mirror, with the parent
// at 10, a wish for 40 stores -30.
void SceneObject::SetWorldAngle(float degrees) const { SetAngle(TurnSense(*node) * (degrees - Parent().WorldAngle())); }
float SceneObject::YAngle() const { return node->yAngle; }

void SceneObject::SetYAngle(float degrees) const {
    node->yAngle = degrees;
    node->UpdateAxes();
}

Vec2 SceneObject::Right() const { return Orientation(*node).x; }
Vec2 SceneObject::Up() const { return Orientation(*node).y; }
Affine SceneObject::LocalToWorld() const { return node->LocalToWorld(); }

Vec2 SceneObject::AnchoredPosition() const { return node->position; }
void SceneObject::SetAnchoredPosition(Vec2 position) const { node->position = position; }

void SceneObject::SetSize(Vec2 size) const {
    // From here on the stored position counts from the anchor if the parent has a layout too.
    if (!node->layout) node->layout.emplace();
    node->layout->size = size;
}

Rect SceneObject::LocalRect() const {
    if (node->layout) return node->LayoutRect();
    const auto graphic = Get<Graphic>();
    return graphic ? graphic->NaturalRect() : Rect{};
}

Sprite SceneObject::GetSprite() const { return Need<SpriteRenderer>(*this, "sprite").sprite; }
void SceneObject::SetSprite(const Sprite& sprite) const { Need<SpriteRenderer>(*this, "sprite").sprite = sprite; }
void SceneObject::SetFlipX(bool flipped) const { Need<SpriteRenderer>(*this, "sprite").flipX = flipped; }
Color SceneObject::GetColor() const { return Need<Graphic>(*this, "picture").color; }
void SceneObject::SetColor(Color color) const { Need<Graphic>(*this, "picture").color = color; }
void SceneObject::SetAlpha(float alpha) const { Need<Graphic>(*this, "picture").color.a = alpha; }
void SceneObject::SetText(std::string text) const { Need<Text>(*this, "text").text = std::move(text); }
float SceneObject::Opacity() const { return node->opacity; }
void SceneObject::SetOpacity(float opacity) const { node->opacity = opacity; }

int SceneObject::SortingOrder() const {
    // An explicit 0 counts as an order and ends the climb.
    if (node->order) return *node->order;
    return node->parent ? Parent().SortingOrder() : 0;
}

void SceneObject::SetSortingOrder(int order) const { node->order = order; }
void SceneObject::SetSquash(float scale) const { node->squash = scale; }

const std::vector<std::shared_ptr<Component>>& SceneObject::Components() const { return node->components; }
std::vector<Component*> SceneObject::AllComponents() const { return node->AllComponents(); }

void SceneObject::Attach(const std::shared_ptr<Component>& component) const {
    // The link to the node must exist before Create, which runs OnCreate at once.
    Scene::Attach(*node, component);
    Engine::Current().scene.Create({component.get()});
}
