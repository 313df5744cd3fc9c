#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument or a result. The monostate is a void result or a null string.
using HostValue = std::variant<std::monostate, bool, int, std::string>;

struct HostCall {
    std::string method;

    /// As JNI writes it, such as "(ILjava/lang/String;)Z".
    std::string signature;
    std::vector<HostValue> arguments;

    bool operator==(const HostCall&) const = default;
};

/// The application around the game, whose static methods are called by name and signature:
/// `host().call({"showBanner", "(I)V", {4}})`. Main thread only.
class Host {
public:
    virtual ~Host() = default;

    /// The method's result, or nothing when the host has no such method.
    virtual std::optional<HostValue> call(const HostCall& call) = 0;

    /// Whether the method exists and answers true.
    bool ask(const HostCall& question) { return call(question) == HostValue(true); }
};

} // namespace engine
