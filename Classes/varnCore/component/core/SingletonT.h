#pragma once

namespace varnCore {

/// Gives a manager its one process-wide instance, built on first use:
///
///     class SoundManager : public SingletonT<SoundManager> { ... };
///     SoundManager::getInstance()->pauseAll();
///
/// Instances are destroyed at exit, after the engine, so their destructors must not use its services.
template <class T>
class SingletonT {
public:
    SingletonT(const SingletonT&) = delete;
    SingletonT& operator=(const SingletonT&) = delete;

    static T* getInstance() {
        static T instance;
        return &instance;
    }

protected:
    SingletonT() = default;
    ~SingletonT() = default;
};

} // namespace varnCore
