/*
 * Turns XML into a tree of nodes with components. Instantiate adds an empty child, a short-lived
 * Builder fills it in two passes, and then the active flags are settled and the creation steps
 * run. The first pass descends through Object, Include and Repeat and queues component elements
 * with their Context; the second reads their fields. Builders copy the Context they change, so
 * siblings are not affected, but what it points to must outlive the second pass.
 */
#include "engine/scene/Templates.h"

#include <fmt/core.h>

#include <list>
#include <utility>

#include "engine/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace {

constexpr int DeepestInclude = 8;
constexpr int MostRepeats = 1000;

// Created on first use, because RegisterComponent is called while static variables elsewhere are
// still being set up.
std::map<std::string, ComponentFactory, std::less<>>& Factories() {
    static std::map<std::string, ComponentFactory, std::less<>> factories;
    return factories;
}

/// Where an element comes from.
struct Context {
    const XmlFile* file;
    const TemplateParameters* parameters;
    Vec2 offset{};  ///< Added to the places of the outermost objects.
    int depth = 0;
};

/// Makes all objects and components first and reads the components' fields afterwards, as they refer to each other.
class Builder {
public:
    void Build(const XmlFile& file, Node& root) {
        BuildObject(file.Root("Object"), root, {&file, &parameterSets.emplace_back()});
        for (const auto& [component, element, context] : unbound) {
            Fields fields(*context.file, element.internal_object(), *context.parameters, component->Object(),
                          SceneObject(&root));
            bool enabled = true;
            fields("enabled", enabled);
            component->SetEnabled(enabled);
            component->Bind(fields);
            fields.RejectUnknown();
        }
    }

private:
    static Fields FieldsOf(pugi::xml_node element, const Context& context) {
        return {*context.file, element.internal_object(), *context.parameters};
    }

    void BuildObject(pugi::xml_node element, Node& node, Context context) {
        Fields f = FieldsOf(element, context);
        f("name", node.name);
        f("tag", node.tag);
        f("layer", node.layer);
        f("active", node.activeSelf);
        f("pos", node.position);
        f("z", node.z);
        f("scale", node.scale);
        f("rot", node.angle);
        f("yRot", node.yAngle);
        f("order", node.order);
        f("opacity", node.opacity);
        // Uses up the offset, so objects nested in this one are not shifted again.
        node.position += std::exchange(context.offset, {});
        node.UpdateAxes();
        if (f.Has("size") || f.Has("anchor") || f.Has("stretch")) ReadLayout(f, node.layout.emplace());
        // Bound right here and not queued, as its fields are attributes of the Object itself.
        if (f.Has("sprite")) {
            const auto renderer = std::make_shared<SpriteRenderer>();
            Scene::Attach(node, renderer);
            renderer->Bind(f);
        }
        f.RejectUnknownAttributes();
        BuildContent(element, node, context);
    }

    static void ReadLayout(Fields& f, Layout& layout) {
        f("size", layout.size);
        f("pivot", layout.pivot);
        f("anchor", layout.anchorMin);
        // The single anchor serves as the default: without `stretch` both anchors coincide and the
        // parent's size adds nothing.
        Rect anchors{layout.anchorMin, layout.anchorMin};
        f("stretch", anchors);
        layout.anchorMin = anchors.min;
        layout.anchorMax = anchors.max;
    }

    void BuildContent(pugi::xml_node parent, Node& node, const Context& context) {
        for (const pugi::xml_node element : parent.children()) {
            const std::string_view name = element.name();
            if (name == "Object") {
                BuildObject(element, node.AddChild(""), context);
            } else if (name == "Include") {
                BuildInclude(element, node, context);
            } else if (name == "Repeat") {
                BuildRepeat(element, node, context);
            } else if (const auto factory = Factories().find(name); factory != Factories().end()) {
                const auto component = factory->second();
                Scene::Attach(node, component);
                unbound.push_back({component.get(), element, context});
            } else {
                context.file->Fail(element, fmt::format("unknown element <{}>", name));
            }
        }
    }

    /// The fragment's own attributes declare its parameters and give their defaults.
    void BuildInclude(pugi::xml_node element, Node& node, Context context) {
        Fields f = FieldsOf(element, context);
        // Counts nesting only, as the Context is a copy: eight levels pass, the ninth fails.
        if (++context.depth > DeepestInclude) f.Fail("includes itself");
        std::string path;
        f("file", path);
        auto& file = included[path];
        try {
            if (!file) file = Engine::Current().resources.LoadXml(path);
        } catch (const ResourceError& error) {
            f.Fail(error.what());
        }
        const pugi::xml_node fragment = file->Root("Fragment");
        auto& parameters = parameterSets.emplace_back();
        for (const auto attribute : fragment.attributes()) {
            // Stores the default first, then lets the Include's attribute replace it: speed="2" in
            // the fragment and speed="5" here yield 5. The fragment starts with its declared
            // parameters only, not with those around the Include.
            f(attribute.name(), parameters[attribute.name()] = attribute.value());
        }
        f.RejectUnknown();
        context.file = file.get();
        context.parameters = &parameters;
        BuildContent(fragment, node, context);
    }

    void BuildRepeat(pugi::xml_node element, Node& node, Context context) {
        Fields f = FieldsOf(element, context);
        int from = 1;
        int count = 1;
        Vec2 step{};
        f("from", from);
        f("count", count);
        f("step", step);
        f.RejectUnknownAttributes();
        if (count > MostRepeats) f.Fail("too many repeats");
        for (int i = 0; i < count; ++i, context.offset += step) {
            // Each round needs a set of its own, since queued components read it after the loop.
            // From 3, count 2 and step (10, 0) give i = 3 unshifted and i = 4 shifted by 10. A
            // Repeat directly inside adds its shift and replaces i.
            auto& parameters = parameterSets.emplace_back(*context.parameters);
            parameters["i"] = std::to_string(static_cast<long>(from) + i);
            context.parameters = &parameters;
            BuildContent(element, node, context);
        }
    }

    struct Unbound {
        Component* component;
        pugi::xml_node element;
        Context context;
    };
    std::vector<Unbound> unbound;
    // A list, because contexts point to earlier sets, which must not move when another is added.
    std::list<TemplateParameters> parameterSets;
    // Loads a path once per build and keeps the files alive for the queued elements.
    std::map<std::string, std::shared_ptr<XmlFile>> included;
};

}  // namespace

bool RegisterComponent(std::string_view element, ComponentFactory factory) {
    // For a name already taken, the first factory stays and the result is false.
    return Factories().emplace(element, factory).second;
}

SceneObject Instantiate(std::string_view path, SceneObject parent) {
    return Instantiate(*Engine::Current().resources.LoadXml(path), parent);
}

SceneObject Instantiate(const XmlFile& file, SceneObject parent) {
    Node& root = parent.Data().AddChild("");
    try {
        Builder().Build(file, root);
    } catch (...) {
        // The new child is still the last one, provided no Bind has added to `parent`.
        parent.Data().children.pop_back();
        throw;
    }
    Scene& scene = Engine::Current().scene;
    // Below a destroyed parent OnCreate still runs, but nothing becomes active.
    if (parent.IsDestroyed()) scene.Destroy(root);
    root.UpdateActive();
    // One call for the whole template, so priorities hold across all its objects. The flags are
    // settled before, so OnCreate can read them.
    scene.Create(root.AllComponents());
    return SceneObject(&root);
}
