#pragma once

#include <concepts>
#include <memory>

#include "engine/base/Errors.h"

/// A weak, checked handle. It tests false once its target is gone, and using it then throws ScriptError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target(target) {
        if (target) life = target->weak_from_this();
    }
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }
    T* operator->() const {
        if (life.expired()) throw ScriptError("use of an empty or dead handle");
        return target;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};
