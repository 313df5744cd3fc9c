/*
 * Runs one HTTP request to its end on the calling thread and turns the result into a response.
 * perform() sets up a curl transfer and hands it to run(), which drives it in short waits so that
 * another thread can end it through the abandoned flag. While it runs, curl passes each piece of
 * the reply to appendToBody(), which writes straight into the response's body. On failure that
 * body is dropped and only the status and an error text are returned.
 */
#include "platform/desktop/services/CurlTransport.h"

#include "platform/desktop/services/Handle.h"

#include <curl/curl.h>

#include <array>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kTimeoutSeconds = 60;
// How often a waiting request looks whether it has been abandoned.
constexpr int kPollMilliseconds = 50;

std::size_t appendToBody(const char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& body = *static_cast<Bytes*>(target);
    // Returning a count other than size makes curl stop with CURLE_WRITE_ERROR. The body never
    // grows past the limit, so the subtraction cannot wrap around.
    if (size > HttpTransport::kMaxReplySize - body.size()) {
        return 0;
    }
    body.insert(body.end(), data, data + size);
    return size;
}

void describe(CURL* transfer, const HttpRequest& request) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A status of 400 or above ends the transfer with an error, so its page never arrives as a
    // reply.
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a name look-up that hangs.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    if (request.method == HttpMethod::Post) {
        // The size is given because the body may hold zero bytes. Curl keeps only the pointer to
        // the body, so the request has to outlive the transfer.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
}

CURLcode run(CURL* transfer, const std::atomic<bool>& abandoned) {
    const Handle<CURLM, curl_multi_cleanup> runner(curl_multi_init());
    curl_multi_add_handle(runner.get(), transfer);
    int running = 0;
    // The flag is read before each round, and a round waits at most 50 ms, less when the network
    // has something to do.
    while (!abandoned && curl_multi_perform(runner.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(runner.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(runner.get(), &unread);
    // There is no message when the loop ended before the transfer did, and that counts as aborted.
    // The result is copied here because removing the handle makes the message invalid.
    const CURLcode result = outcome != nullptr ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(runner.get(), transfer);
    return result;
}

} // namespace

HttpResponse CurlTransport::perform(const HttpRequest& request, const std::atomic<bool>& abandoned) {
    HttpResponse response;
    std::array<char, CURL_ERROR_SIZE> reason{};
    const Handle<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    describe(transfer.get(), request);
    curl_easy_setopt(transfer.get(), CURLOPT_ERRORBUFFER, reason.data());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = run(transfer.get(), abandoned);
    long status = 0;
    // This stays 0 when no reply came at all, as when the server could not be reached.
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR) {
        return {.status = response.status, .error = "The reply is too long"};
    }
    if (result != CURLE_OK) {
        // The buffer holds curl's detailed text, but not every failure fills it; then the general
        // text for the code is used.
        return {.status = response.status,
                .error = reason[0] != 0 ? reason.data() : curl_easy_strerror(result)};
    }
    return response;
}

} // namespace engine
