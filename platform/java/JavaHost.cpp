/*
 * Calls static methods of a Java class by name and JNI signature. call() looks the method up and
 * converts the arguments, and invoke() picks the JNI call by result type. One JniScope spans all
 * of this, so strings made for the arguments live until the result has been copied out.
 */
#include "platform/java/JavaHost.h"

#include "engine/base/Log.h"
#include "platform/java/JniScope.h"

namespace engine {
namespace {

jvalue toArgument(JniScope& java, const HostValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
        return {.z = static_cast<jboolean>(*flag)};
    }
    if (const auto* number = std::get_if<int>(&value)) {
        return {.i = *number};
    }
    const auto* text = std::get_if<std::string>(&value);
    return {.l = text != nullptr ? java.toJava(*text) : nullptr};
}

} // namespace

// A local class reference dies with the native call that received it, so a global one is kept. A
// JNIEnv belongs to one thread, so the JavaVM is kept instead.
JavaHost::JavaHost(JNIEnv& env, jclass bridge) : bridge_(static_cast<jclass>(env.NewGlobalRef(bridge))) {
    env.GetJavaVM(&vm_);
}

JavaHost::~JavaHost() {
    getEnv().DeleteGlobalRef(bridge_);
}

JNIEnv& JavaHost::getEnv() const {
    void* env = nullptr;
    vm_->GetEnv(&env, JNI_VERSION_1_6);
    return *static_cast<JNIEnv*>(env);
}

std::optional<HostValue> JavaHost::call(const HostCall& call) {
    JniScope java(getEnv());
    jmethodID method = getEnv().GetStaticMethodID(bridge_, call.method.c_str(), call.signature.c_str());
    std::vector<jvalue> arguments;
    for (const HostValue& argument : call.arguments) {
        arguments.push_back(toArgument(java, argument));
    }
    // An unknown method ends here with nullopt, unlike one that threw, which gives an empty
    // HostValue.
    if (java.hasFailed()) {
        return std::nullopt;
    }
    // The result type is the letter after the closing bracket: for (I)Z it is Z.
    HostValue result = invoke(java, method, call.signature[call.signature.find(')') + 1], arguments.data());
    if (java.hasFailed()) {
        logLine("The host's %s threw an exception", call.method.c_str());
        return HostValue();
    }
    return result;
}

HostValue JavaHost::invoke(JniScope& java, jmethodID method, char resultType, const jvalue* arguments) const {
    JNIEnv& env = getEnv();
    switch (resultType) {
    case 'V': env.CallStaticVoidMethodA(bridge_, method, arguments); return {};
    case 'Z': return env.CallStaticBooleanMethodA(bridge_, method, arguments) == JNI_TRUE;
    case 'I': return env.CallStaticIntMethodA(bridge_, method, arguments);
    // Any other letter is taken for an object and cast to a string, so a bridge method must return
    // void, boolean, int or String.
    default: break;
    }
    auto* text = static_cast<jstring>(env.CallStaticObjectMethodA(bridge_, method, arguments));
    return text != nullptr ? HostValue(java.fromJava(text)) : HostValue();
}

} // namespace engine
