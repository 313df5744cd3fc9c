#pragma once

#include <rapidjson/fwd.h>

#include <string_view>

namespace engine {

/// Parses text that may be damaged or hostile. False when it is not JSON; the caller logs that.
bool parseJson(std::string_view text, rapidjson::Document& document);

} // namespace engine
