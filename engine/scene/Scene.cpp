/*
 * Moves components from `waiting` to `started` and finally out of both, while destroyed nodes
 * queue in `doomed`. Both component lists hold raw pointers, which the node tree keeps valid until
 * Sweep. Sweep must not run inside StartNew or Each, as it changes the lists they loop over.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/base/Guarded.h"
#include "engine/scene/Node.h"

Scene::Scene() : root(std::make_shared<Node>()) { root->active = true; }

void Scene::Attach(Node& node, const std::shared_ptr<Component>& component) {
    component->node = &node;
    node.components.push_back(component);
}

void Scene::Create(std::vector<Component*> components) {
    std::ranges::stable_sort(components, {}, &Component::CreationPriority);
    for (Component* component : components) {
        waiting.push_back(component);
        Guarded([&] { component->OnCreate(); });
        component->created = true;
        component->AnnounceRunning();
    }
}

void Scene::Destroy(Node& node) {
    if (node.destroyed) return;
    // Marks the whole branch, so a later Destroy of something inside it is ignored.
    node.Walk([](Node& each) { each.destroyed = true; });
    doomed.emplace_back(&node);
    node.UpdateActive();
}

void Scene::StartNew() {
    // A start step may create or show more.
    for (bool again = true; again;) {
        again = false;
        // Goes by index, as OnStart may append to `waiting`; the null left behind keeps the
        // positions until the pass ends.
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (!waiting[i]->running) continue;
            Component* component = std::exchange(waiting[i], nullptr);
            started.insert(
                std::ranges::upper_bound(started, component->UpdatePriority(), {}, &Component::UpdatePriority),
                component);
            Guarded([&] { component->OnStart(); });
            again = true;
        }
        std::erase(waiting, nullptr);
    }
}

void Scene::Each(const std::function<void(Component&)>& step) {
    for (Component* component : started) {
        if (component->running) Guarded([&] { step(*component); });
    }
}

void Scene::Sweep() {
    while (!doomed.empty()) {
        for (const Ref<Node>& node : std::exchange(doomed, {})) {
            // Something built below an already doomed node is listed after it and goes with it.
            if (!node) continue;
            for (Component* component : node->AllComponents()) Guarded([&] { component->OnDestroy(); });
            const auto gone = [](const Component* component) { return component->node->destroyed; };
            // Has to precede the erase from the parent, as `gone` reads nodes which that may free.
            std::erase_if(waiting, gone);
            std::erase_if(started, gone);
            std::erase(node->parent->children, node->shared_from_this());
        }
    }
}
