#pragma once

#include "engine/base/Files.h"

#include <jni.h>

#include <string>

namespace engine {

/// Calls into Java for the length of a block, and releases every local reference at its end:
///
///     JniScope java(env);
///     jobject url = java.construct("java/net/URL", "(Ljava/lang/String;)V", java.toJava(address));
///     if (java.hasFailed()) { ... }
///
/// No exception is left pending. The first one fails the scope, and its later calls do nothing.
class JniScope {
public:
    explicit JniScope(JNIEnv& env);
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;
    ~JniScope();

    /// To be asked after any call made directly on the JNIEnv.
    bool hasFailed();

    /// Real UTF-8 on this side, not JNI's modified form. A null string reads as empty.
    jstring toJava(const std::string& text);
    std::string fromJava(jstring text);

    jbyteArray toByteArray(const std::string& bytes);
    std::string fromByteArray(jbyteArray array);

    template <class... Args>
    jobject construct(const char* className, const char* signature, Args... args) {
        jclass type = hasFailed() ? nullptr : env_.FindClass(className);
        jmethodID constructor = findMethod(type, "<init>", signature);
        return constructor != nullptr ? env_.NewObject(type, constructor, args...) : nullptr;
    }

    template <class... Args>
    jobject callObject(jobject object, const char* name, const char* signature, Args... args) {
        jmethodID method = findMethod(classOf(object), name, signature);
        return method != nullptr ? env_.CallObjectMethod(object, method, args...) : nullptr;
    }

    template <class... Args>
    int callInt(jobject object, const char* name, const char* signature, Args... args) {
        jmethodID method = findMethod(classOf(object), name, signature);
        return method != nullptr ? env_.CallIntMethod(object, method, args...) : 0;
    }

    template <class... Args>
    void callVoid(jobject object, const char* name, const char* signature, Args... args) {
        if (jmethodID method = findMethod(classOf(object), name, signature)) {
            env_.CallVoidMethod(object, method, args...);
        }
    }

private:
    jclass classOf(jobject object);
    jmethodID findMethod(jclass type, const char* name, const char* signature);

    JNIEnv& env_;
    bool hasFrame_;
    bool failed_ = false;
};

} // namespace engine
