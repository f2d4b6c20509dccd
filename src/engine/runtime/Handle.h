#pragma once

#include "engine/runtime/Error.h"
#include "engine/runtime/Owner.h"

#include <concepts>
#include <cstddef>

namespace engine {

/// A checked reference to an Owner that someone else holds. It reads as null once the object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : object_(&object), liveness_(object.liveness()) {}
    Handle(T* object) : Handle(object ? Handle(*object) : Handle()) {}

    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    T* get() const { return liveness_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!liveness_)
            throw Error("Handle: the object is gone");
        return *object_;
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    Liveness liveness_;
};

} // namespace engine
