#pragma once

#include <memory>

namespace engine {

template <auto kFree>
struct HandleDeleter {
    template <class T>
    void operator()(T* handle) const {
        kFree(handle);
    }
};

/// Owns an object of a C library: `Handle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto kFree>
using Handle = std::unique_ptr<T, HandleDeleter<kFree>>;

} // namespace engine
