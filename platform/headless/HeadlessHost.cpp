/*
 * Answers calls from a table of methods by name. A name that is not in the table gives nullopt,
 * which a caller can tell from a method that answered with an empty value.
 */
#include "platform/headless/HeadlessHost.h"

#include <algorithm>
#include <iterator>

namespace engine {

void HeadlessHost::setAnswer(const std::string& name, HostValue answer) {
    setMethod(name, [answer = std::move(answer)](const HostCall&) { return answer; });
}

std::vector<HostCall> HeadlessHost::getCallsOf(std::string_view method) const {
    std::vector<HostCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [&](const HostCall& call) { return call.method == method; });
    return found;
}

std::optional<HostValue> HeadlessHost::call(const HostCall& call) {
    if (recording_) {
        // Logged before the lookup, so calls of unknown methods are remembered too.
        calls_.push_back(call);
    }
    const auto method = methods_.find(call.method);
    if (method == methods_.end()) {
        return std::nullopt;
    }
    return method->second(call);
}

} // namespace engine
