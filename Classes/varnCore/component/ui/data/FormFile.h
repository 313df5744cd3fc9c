#pragma once

#include "varnCore/component/ui/data/ScreenData.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace varnCore {

class InputStream;

/// The forms' element trees and block values, as read from UI/uiform.bin. ScreenData answers from it.
struct FormFile {
    using BlockValues = std::array<std::int16_t, 25>;

    void read(InputStream& stream);

    std::vector<std::string> animationNames;

    /// By form index and element index.
    std::vector<std::vector<BlockValues>> blocks;
    std::map<std::string, std::map<std::string, ScreenData::UIDataIndex>> indices;
    std::map<std::string, const BlockTreeData*> roots;

private:
    void readForm(InputStream& stream);

    // A deque, because the trees point into it.
    std::deque<BlockTreeData> nodes_;
};

} // namespace varnCore
