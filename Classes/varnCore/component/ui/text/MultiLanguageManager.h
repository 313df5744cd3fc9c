#pragma once

#include "varnCore/component/core/SingletonT.h"

#include <string>

namespace varnCore {

/// Every displayed text and every font or localised image path passes through here. The game has one
/// language, in which a text's key is the text itself.
class MultiLanguageManager : public SingletonT<MultiLanguageManager> {
public:
    std::string getString(const std::string& key) const { return key; }
    std::string getCurrentLanguageFontPath(const std::string& path) const { return path; }
};

} // namespace varnCore
