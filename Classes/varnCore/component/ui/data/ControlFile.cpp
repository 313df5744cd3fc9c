/*
 * Reads the control types and then, form by form, the type and property values of the elements
 * from a binary stream. The types come first because they tell how an element's values are laid
 * out. The values go into pools shared by all forms, and an element keeps only their indices.
 */
#include "varnCore/component/ui/data/ControlFile.h"

#include "varnCore/component/editorData/RecordReading.h"

namespace varnCore {

void ControlFile::read(InputStream& stream) {
    types = readList(stream, 4, readSourceType<UISourceControlType>);
    for (std::size_t left = stream.ReadCount(4); left > 0; --left) {
        readForm(stream);
    }
}

void ControlFile::readForm(InputStream& stream) {
    // A form name that occurs twice adds to the same controls, and a repeated element replaces the
    // earlier one.
    FormControls& controls = forms[stream.ReadStringUTF8()];
    for (std::size_t left = stream.ReadCount(4); left > 0; --left) {
        const std::string elementName = stream.ReadStringUTF8();
        if (const int typeIndex = stream.ReadJInt16(); typeIndex >= 0) {
            controls[elementName] = readControl(stream, typeIndex);
        }
    }
}

UISourceControlData ControlFile::readControl(InputStream& stream, int typeIndex) {
    UISourceControlData control{typeIndex, {}};
    const auto& slots = itemOrEmpty(types, typeIndex).elementTypes;
    const std::size_t count = stream.ReadJUInt16();
    // Fewer values than slots are accepted, and the last slots then get none.
    if (count > slots.size()) {
        // There is no telling how long the values are, nor where the next record starts.
        stream.abandon();
        return control;
    }
    for (std::size_t slot = 0; slot < count; ++slot) {
        // A slot that stores nothing adds no index, so positions in valueIndices can run behind
        // the slot numbers: if slot 1 stores nothing, the value of slot 2 is found at position 1.
        if (const std::optional<int> index = readValue(stream, slots[slot])) {
            control.valueIndices.push_back(*index);
        }
    }
    return control;
}

std::optional<int> ControlFile::readValue(InputStream& stream, UISourceControlType::BaseElementType type) {
    using enum UISourceControlType::BaseElementType;
    switch (type) {
    case Text: return strings.add(stream.ReadStringUTF8());
    case Int32: return ints.add(stream.ReadJInt32());
    case Int16:
    case Choice: return ints.add(stream.ReadJInt16());
    case UInt32: return uints.add(stream.ReadJUInt32());
    case Hundredths: return floats.add(readHundredths(stream));
    }
    return std::nullopt;
}

} // namespace varnCore
