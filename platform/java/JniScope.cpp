/*
 * Wraps JNI calls so that one failure silences the rest. The helpers ask hasFailed() before they
 * go on, and it turns a pending exception into the lasting failed_ flag. The constructor opens a
 * frame of local references that the destructor closes, so a jobject obtained here must not be
 * used after the scope, while the returned std::strings are copies.
 */
#include "platform/java/JniScope.h"

namespace engine {
namespace {

constexpr int kLocalReferences = 64;

} // namespace

JniScope::JniScope(JNIEnv& env) : env_(env), hasFrame_(env.PushLocalFrame(kLocalReferences) == JNI_OK) {}

JniScope::~JniScope() {
    env_.ExceptionClear();
    // Popping without a frame of our own would release the caller's references.
    if (hasFrame_) {
        env_.PopLocalFrame(nullptr);
    }
}

bool JniScope::hasFailed() {
    if (env_.ExceptionCheck() == JNI_TRUE) {
        env_.ExceptionClear();
        failed_ = true;
    }
    return failed_;
}

jstring JniScope::toJava(const std::string& text) {
    jbyteArray bytes = toByteArray(text);
    jstring charset = hasFailed() ? nullptr : env_.NewStringUTF("UTF-8");
    // Java decodes the bytes itself, because NewStringUTF() expects JNI's form, in which an emoji
    // takes 6 bytes instead of the 4 of UTF-8.
    return static_cast<jstring>(construct("java/lang/String", "([BLjava/lang/String;)V", bytes, charset));
}

std::string JniScope::fromJava(jstring text) {
    if (text == nullptr || hasFailed()) {
        return {};
    }
    jobject bytes = callObject(text, "getBytes", "(Ljava/lang/String;)[B", env_.NewStringUTF("UTF-8"));
    return fromByteArray(static_cast<jbyteArray>(bytes));
}

jbyteArray JniScope::toByteArray(const std::string& bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    jbyteArray array = hasFailed() ? nullptr : env_.NewByteArray(size);
    if (array != nullptr) {
        env_.SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    }
    return array;
}

std::string JniScope::fromByteArray(jbyteArray array) {
    if (hasFailed() || array == nullptr) {
        return {};
    }
    const jsize size = env_.GetArrayLength(array);
    std::string bytes(size, '\0');
    env_.GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

jclass JniScope::classOf(jobject object) {
    return hasFailed() || object == nullptr ? nullptr : env_.GetObjectClass(object);
}

jmethodID JniScope::findMethod(jclass type, const char* name, const char* signature) {
    jmethodID method = hasFailed() || type == nullptr ? nullptr : env_.GetMethodID(type, name, signature);
    // A null object fails the scope too, although nothing was thrown, because classOf() then gives
    // no type to search. An earlier failure stays, since hasFailed() reports it again.
    failed_ = hasFailed() || method == nullptr;
    return method;
}

} // namespace engine
