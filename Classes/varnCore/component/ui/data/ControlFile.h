#pragma once

#include "varnCore/component/core/ValuePool.h"
#include "varnCore/component/ui/data/UISourceControlData.h"

#include <cstdint>
#include <optional>

namespace varnCore {

class InputStream;

/// The elements' control types and properties, as read from UI/uicontrol.bin. ScreenData answers from it.
struct ControlFile {
    void read(InputStream& stream);

    std::vector<UISourceControlType> types;
    std::map<std::string, FormControls> forms;
    ValuePool<int> ints;
    ValuePool<std::uint32_t> uints;
    ValuePool<float> floats;
    ValuePool<std::string> strings;

private:
    void readForm(InputStream& stream);
    UISourceControlData readControl(InputStream& stream, int typeIndex);

    /// The value's index in its pool; none for a kind of slot that stores nothing.
    std::optional<int> readValue(InputStream& stream, UISourceControlType::BaseElementType type);
};

} // namespace varnCore
