#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Sprite.h"

class Component;
struct Node;

/// A weak, checked handle of an object in the scene. Positions are in the world unless they say "Local".
class SceneObject {
public:
    SceneObject() = default;
    explicit SceneObject(Node* node);
    explicit operator bool() const { return static_cast<bool>(node); }
    bool operator==(const SceneObject&) const = default;

    const std::string& Name() const;
    void SetName(std::string name) const;
    const std::string& Tag() const;
    void SetTag(std::string tag) const;
    /// The physics layer.
    int Layer() const;
    void SetLayer(int layer) const;

    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    void SetActive(bool active) const;
    /// Whether it and all its ancestors are shown.
    bool IsActive() const;
    bool IsActiveSelf() const;
    /// Switches it off for good at once; handles stay usable until the end of the frame.
    void Destroy() const;
    bool IsDestroyed() const;

    // Hierarchy. Searches include hidden objects.
    SceneObject Parent() const;
    /// Keeps its place, size and angle in the world.
    void SetParent(SceneObject parent) const;
    /// Whether this is `ancestor` or stands below it.
    bool IsWithin(SceneObject ancestor) const;
    int ChildCount() const;
    SceneObject Child(int index) const;
    /// Like Find, but throws if there is none.
    SceneObject Child(std::string_view path) const;
    std::vector<SceneObject> Children() const;
    /// Itself and everything below it, parents first.
    std::vector<SceneObject> Subtree() const;
    /// The first object below with that name; "Parent/Name" is a Name anywhere below a Parent.
    SceneObject Find(std::string_view path) const;
    SceneObject FindActive(std::string_view path) const;
    SceneObject CreateChild(std::string name) const;

    // Transform. Angles are degrees anticlockwise.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) const;
    void SetX(float x) const { SetPosition({x, Position().y}); }
    void SetY(float y) const { SetPosition({Position().x, y}); }
    void SetLocalX(float x) const { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) const { SetLocalPosition({LocalPosition().x, y}); }
    /// Moves by world units along its own turned axes.
    void Translate(Vec2 distance) const;
    /// Local depth; smaller is nearer.
    float Z() const;
    void SetZ(float z) const;
    float WorldZ() const;
    /// Local scale; a negative one mirrors.
    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    /// Local angle, from 0 up to 360.
    float Angle() const;
    void SetAngle(float degrees) const;
    void Rotate(float degrees) const { SetAngle(Angle() + degrees); }
    float WorldAngle() const;
    void SetWorldAngle(float degrees) const;
    /// The turn about the vertical axis; 180 mirrors.
    float YAngle() const;
    void SetYAngle(float degrees) const;
    Vec2 Right() const;
    Vec2 Up() const;
    Affine LocalToWorld() const;
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    // The layout rectangle.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) const;
    void SetSize(Vec2 size) const;
    /// Its layout rectangle, or else its picture's, in its own units.
    Rect LocalRect() const;

    // Looks. Colour, alpha and text are those of the object's own picture or text.
    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite) const;
    void SetFlipX(bool flipped) const;
    Color GetColor() const;
    void SetColor(Color color) const;
    void SetAlpha(float alpha) const;
    void SetText(std::string text) const;
    /// Multiplies the alpha of everything at and below the object.
    float Opacity() const;
    void SetOpacity(float opacity) const;
    /// An object without an order of its own has its parent's.
    int SortingOrder() const;
    void SetSortingOrder(int order) const;
    /// Scales only how it is drawn, to show a press.
    void SetSquash(float scale) const;

    // Tweens start from the value of the moment they begin, go on while the object is hidden, and end with it.
    Tween TweenPosition(Vec2 to, float seconds) const;
    Tween TweenX(float to, float seconds) const;
    Tween TweenY(float to, float seconds) const;
    Tween TweenLocalPosition(Vec2 to, float seconds) const;
    Tween TweenLocalX(float to, float seconds) const;
    Tween TweenLocalY(float to, float seconds) const;
    Tween TweenAnchoredPosition(Vec2 to, float seconds) const;
    /// Through the points in straight lines, at an even pace before easing.
    Tween TweenPath(std::span<const Vec2> points, float seconds) const;
    Tween TweenLocalPath(std::span<const Vec2> points, float seconds) const;
    /// Jitters about its place `vibrato` times a second, ever less.
    Tween TweenShake(Vec2 strength, float seconds, int vibrato = 10) const;
    Tween TweenScale(Vec2 to, float seconds) const;
    Tween TweenScale(float to, float seconds) const { return TweenScale({to, to}, seconds); }
    Tween TweenScaleX(float to, float seconds) const;
    Tween TweenScaleY(float to, float seconds) const;
    /// The short way round; a relative one turns by any amount.
    Tween TweenAngle(float to, float seconds) const;
    Tween TweenYAngle(float to, float seconds) const;
    Tween TweenColor(Color to, float seconds) const;
    Tween TweenAlpha(float to, float seconds) const;
    Tween TweenOpacity(float to, float seconds) const;
    /// Types the text letter by letter.
    Tween TweenText(std::string text, float seconds) const;
    /// Any other number.
    Tween TweenValue(float from, float to, float seconds, std::function<void(float)> set) const;
    /// These three act on the tweens of position, angle and scale only.
    void StopTweens() const;
    void PauseTweens() const;
    void ResumeTweens() const;
    /// Stops those of colour, text and values too.
    void StopAllTweens() const;

    // Components.
    const std::vector<std::shared_ptr<Component>>& Components() const;
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : Components()) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// The nearest one on this object or above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (SceneObject object = *this; object; object = object.Parent()) {
            if (auto found = object.Get<T>()) return found;
        }
        return {};
    }
    /// All on this object and below it, hidden ones too.
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        for (Component* component : AllComponents()) {
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    Ref<T> Add() const {
        const auto component = std::make_shared<T>();
        Attach(component);
        return component.get();
    }

    /// For the engine's own use.
    Node& Data() const { return *node; }

private:
    std::vector<Component*> AllComponents() const;
    void Attach(const std::shared_ptr<Component>& component) const;

    Ref<Node> node;
};
