#pragma once

#include <map>
#include <string>
#include <vector>

namespace varnCore {

/// A control type as the control file declares it: its name and how each of its properties is stored.
struct UISourceControlType {
    enum class BaseElementType { Text = 1, Int32 = 2, Int16 = 3, UInt32 = 4, Hundredths = 5, Choice = 6 };

    std::string name;
    std::vector<BaseElementType> elementTypes{};
};

/// One element's control: its type, and for each property an index into the value pool of its kind.
/// Read it through ElementData.
struct UISourceControlData {
    int sourceControlType = -1;
    std::vector<int> valueIndices;
};

/// The controls of one form, by element name.
using FormControls = std::map<std::string, UISourceControlData>;

} // namespace varnCore
