#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// Lets others find out whether its holder still exists. Scene objects and components are lifetimes; a
/// routine declares one as a local to guard callbacks that use its other locals.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool alive() const { return _token != nullptr; }
    Watch watch() const { return _token; }

protected:
    void endLifetime() { _token.reset(); }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

struct EmptyHandle : std::logic_error {
    /// `pointerType` is that of a pointer to the target, whose own type may be incomplete.
    explicit EmptyHandle(const std::type_info& pointerType);
};

/// A type's name as it is written, with its namespaces.
std::string typeName(const std::type_info& type);

/// Refers to a scene object or component, and turns empty when that is destroyed. Using an empty handle
/// throws `EmptyHandle`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _watch(target ? target->watch() : Lifetime::Watch()) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    /// Null when empty. Don't keep the pointer beyond this frame.
    T* get() const { return _watch.expired() ? nullptr : _target; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = get())
            return target;
        throw EmptyHandle(typeid(T*));
    }

    /// Empty unless the target is a `U`.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* _target = nullptr;
    Lifetime::Watch _watch;
};

} // namespace Engine
