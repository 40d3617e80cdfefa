#pragma once

#include "engine/scene/Component.h"

/// A component that exists once. A second one destroys its own object.
template <class T>
class BaseManager : public Component {
public:
    static inline Ref<T> Instance;

    void OnCreate() override {
        if (Instance && !Instance->Object().IsDestroyed()) {
            Object().Destroy();
        } else {
            Instance = static_cast<T*>(this);
        }
    }
};

/// A component whose first living instance is known to all. Later ones stay, unregistered.
template <class T>
class SingletonBehaviour : public Component {
public:
    static Ref<T> Instance() { return instance; }

    void OnCreate() override {
        if (!instance || instance->Object().IsDestroyed()) instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance;
};
