/*
 * Sends a request through Java's URLConnection on a thread of its own and waits for the answer in
 * short steps. perform() starts the thread, exchangeOnNewThread() attaches it to the Java runtime,
 * and exchange() connects, checks the status and reads the body. A Java exception fails the
 * JniScope and ends up as a text in the response's error. The new thread works on its own copy of
 * the request, because perform() may return first.
 */
#include "platform/java/JavaHttp.h"

#include "platform/java/JniScope.h"

#include <future>
#include <thread>

namespace engine {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kReadTimeout{30'000};
// How long perform() waits between two looks at its abandoned flag.
constexpr milliseconds kPatience{50};
constexpr std::size_t kChunkSize = 16'384;
constexpr int kFirstErrorStatus = 400;

jobject connect(JniScope& java, const HttpRequest& request) {
    jobject url = java.construct("java/net/URL", "(Ljava/lang/String;)V", java.toJava(request.url));
    jobject connection = java.callObject(url, "openConnection", "()Ljava/net/URLConnection;");
    java.callVoid(connection, "setConnectTimeout", "(I)V",
                  static_cast<jint>(milliseconds(request.connectTimeout).count()));
    java.callVoid(connection, "setReadTimeout", "(I)V", static_cast<jint>(kReadTimeout.count()));
    if (request.method == HttpMethod::Post) {
        java.callVoid(connection, "setDoOutput", "(Z)V", JNI_TRUE);
        // A request that is streamed is never sent a second time.
        java.callVoid(connection, "setFixedLengthStreamingMode", "(I)V",
                      static_cast<jint>(request.body.size()));
        // Asking for the output stream is what turns Java's default GET into a POST.
        jobject out = java.callObject(connection, "getOutputStream", "()Ljava/io/OutputStream;");
        java.callVoid(out, "write", "([B)V", java.toByteArray(request.body));
        java.callVoid(out, "close", "()V");
    }
    return connection;
}

// False when the reply is cut off or too long.
bool readBody(JNIEnv& env, jobject in, Bytes& body) {
    // A body of exactly kMaxReplySize still gets another read, which finds its end; one byte more
    // ends the loop and fails.
    while (body.size() <= HttpTransport::kMaxReplySize) {
        // A scope for each chunk releases its array every time round; a long reply would otherwise
        // pile up local references.
        JniScope java(env);
        jbyteArray chunk = java.toByteArray(std::string(kChunkSize, '\0'));
        const int count = java.callInt(in, "read", "([B)I", chunk);
        const std::string bytes = java.fromByteArray(chunk);
        // After an exception the count means nothing, so a failure ends the loop whatever it is. A
        // negative count alone is the regular end of the stream.
        if (java.hasFailed() || count < 0) {
            return !java.hasFailed();
        }
        body.insert(body.end(), bytes.begin(), bytes.begin() + count);
    }
    return false;
}

HttpResponse exchange(JNIEnv& env, const HttpRequest& request) {
    JniScope java(env);
    jobject connection = connect(java, request);
    HttpResponse response{.status = java.callInt(connection, "getResponseCode", "()I")};
    if (java.hasFailed()) {
        return {.error = "the server did not answer"};
    }
    if (response.status >= kFirstErrorStatus) {
        response.error = "status " + std::to_string(response.status);
    } else if (jobject in = java.callObject(connection, "getInputStream", "()Ljava/io/InputStream;");
               java.hasFailed() || !readBody(env, in, response.body)) {
        response.error = "the reply is cut off or too long";
    }
    // readBody() fails in scopes of its own, so the connection is still closed after a broken
    // read.
    java.callVoid(connection, "disconnect", "()V");
    return response;
}

// Java runtimes disagree on the type of this parameter.
template <class Env>
JNIEnv* attachThread(JavaVM& vm, jint (JavaVM::*attach)(Env**, void*)) {
    Env* env = nullptr;
    return (vm.*attach)(&env, nullptr) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

HttpResponse exchangeOnNewThread(JavaVM& vm, const HttpRequest& request) {
    JNIEnv* env = attachThread(vm, &JavaVM::AttachCurrentThreadAsDaemon);
    if (env == nullptr) {
        return {.error = "the Java runtime is closing"};
    }
    HttpResponse response = exchange(*env, request);
    // The scope inside exchange() has ended by now, as it must: its references cannot be released
    // from a detached thread.
    vm.DetachCurrentThread();
    return response;
}

} // namespace

// Java's client cannot be interrupted, so it runs on a thread that can be left to finish by itself.
HttpResponse JavaHttp::perform(const HttpRequest& request, const std::atomic<bool>& abandoned) {
    // The future of a packaged_task does not wait when it is destroyed, unlike that of std::async,
    // so perform() can return early and leave the thread running.
    std::packaged_task<HttpResponse()> task(
        [&vm = vm_, request] { return exchangeOnNewThread(vm, request); });
    std::future<HttpResponse> reply = task.get_future();
    std::thread(std::move(task)).detach();
    while (reply.wait_for(kPatience) != std::future_status::ready) {
        if (abandoned) {
            return {.error = "abandoned"};
        }
    }
    return reply.get();
}

} // namespace engine
