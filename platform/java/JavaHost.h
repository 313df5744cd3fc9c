#pragma once

#include "engine/platform/Host.h"

#include <jni.h>

namespace engine {

class JniScope;

/// The host as the static methods of a Java class. Build it, call it and destroy it on Java threads.
/// A method that throws is logged and counts as having answered nothing.
class JavaHost : public Host {
public:
    JavaHost(JNIEnv& env, jclass bridge);
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;
    ~JavaHost() override;

    std::optional<HostValue> call(const HostCall& call) override;

    JavaVM& getVm() const { return *vm_; }

private:
    JNIEnv& getEnv() const;
    HostValue invoke(JniScope& java, jmethodID method, char resultType, const jvalue* arguments) const;

    JavaVM* vm_ = nullptr;
    jclass bridge_;
};

} // namespace engine
