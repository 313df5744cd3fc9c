#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything reference counted. Main thread only.
///
///     auto* sprite = engine::create<Sprite>("hero.png"); // lives to the end of the frame...
///     parent->addChild(sprite);                          // ...unless something keeps it
///     Ref<Sprite> kept = sprite;                         // keeps it
///     Weak<Sprite> watched = sprite;                     // reads as null once it is gone
///
/// A constructor may already hand `this` to a Ref, a Weak or a parent.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() const { ++references_; }
    void release() const;

protected:
    Object() = default;
    virtual ~Object();

private:
    /// Outlives the object for as long as a Weak points at it.
    struct Pulse final {
        int holders = 1;
        bool alive = true;
    };
    template <class T>
    friend class Weak;

    Pulse* watch() const;
    static void unwatch(Pulse* pulse);

    mutable int references_ = 1;
    mutable Pulse* pulse_ = nullptr;
};

/// Keeps an object alive. Converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_ != nullptr) {
            counted_->release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() const {
        if (counted_ != nullptr) {
            counted_->retain();
        }
    }

    T* object_ = nullptr;
    // Held apart so that a Ref member needs only a forward declaration of T.
    const Object* counted_ = nullptr;
};

/// Remembers an object without keeping it. Converts to a plain pointer, which is null once the object is
/// gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object)
        : object_(object), pulse_(object != nullptr ? static_cast<const Object*>(object)->watch() : nullptr) {
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& kept) : Weak(kept.get()) {}
    Weak(const Weak& other) : object_(other.object_), pulse_(other.pulse_) {
        if (pulse_ != nullptr) {
            ++pulse_->holders;
        }
    }
    Weak(Weak&& other) noexcept : object_(other.object_), pulse_(std::exchange(other.pulse_, nullptr)) {}
    ~Weak() { Object::unwatch(pulse_); }

    Weak& operator=(Weak other) noexcept {
        std::swap(object_, other.object_);
        std::swap(pulse_, other.pulse_);
        return *this;
    }

    T* get() const { return pulse_ != nullptr && pulse_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    Object::Pulse* pulse_ = nullptr;
};

/// Holds the object until the current frame ends.
void keepForFrame(const Object* object);

/// Lets go of everything held for this frame. The director calls it as a frame's last step.
void releaseFrameObjects();

/// Builds an object that lives as long as the result, or a copy of it, does.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Ref<T> kept = object;
    object->release();
    return kept;
}

/// Builds an object that lives to the end of the frame unless it is kept.
template <class T, class... Args>
T* create(Args&&... args) {
    const Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    keepForFrame(object.get());
    return object.get();
}

} // namespace engine
