#pragma once

#include "engine/base/Object.h"

#include <utility>

namespace varnCore {

/// Stands between a node class and its base, and gives the class its `create`:
///
///     class Badge : public CreateT<Badge, engine::Node> { public: explicit Badge(int level); };
///     addChild(Badge::create(12));
///
/// The base's constructors are passed on, so the class initialises it as `CreateT(arguments...)`.
template <class T, class Base>
class CreateT : public Base {
public:
    using Base::Base;

    /// Constructs and calls init(). Null when that fails, else an object that lives to the end of the
    /// frame unless it is kept.
    template <class... Args>
    static T* create(Args&&... args) {
        T* object = engine::create<T>(std::forward<Args>(args)...);
        return static_cast<Base*>(object)->init() ? object : nullptr;
    }
};

/// The twin of CreateT under the name that the widgets use.
template <class T, class Base>
class CreateSimpleT : public CreateT<T, Base> {
public:
    using CreateT<T, Base>::CreateT;
};

} // namespace varnCore
