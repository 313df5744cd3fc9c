#pragma once

#include "engine/base/Color.h"
#include "varnCore/component/ui/data/ScreenData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace varnCore {

class AniPlayer;

/// The position of a control property, made from a widget's own enumeration of them.
struct PropertyIndex {
    template <class Property>
    requires std::is_enum_v<Property> PropertyIndex(Property property)
        : value(static_cast<std::size_t>(property)) {}

    /// For a run of properties that several widgets have at different places.
    PropertyIndex operator+(PropertyIndex offset) const {
        PropertyIndex sum = *this;
        sum.value += offset.value;
        return sum;
    }

    std::size_t value;
};

/// What the screen data says of one element, for the length of a widget's initWith():
///
///     enum class Property { Anchor, EnterAction, OutAction, Image, Tint };
///     const ElementData data(formName, elementName, control);
///     initLayout(data);
///     initAnchorAndActions(data);
///     sprite->setColor(data.getColor(Property::Tint));
///
/// A property that the control lacks reads as 0 or empty.
class ElementData {
public:
    /// One of the two animations that an element's block values can name.
    enum class Slot { First, Second };

    struct Animation {
        int id = -1;
        int action = -1;
        int sequence = -1;
    };

    /// When a player loops; otherwise it stands still. No sequence (-1) shows sequence 0.
    enum class Loops { WithoutSequence, WithSequence };

    ElementData(const std::string& formName, const std::string& elementName,
                const UISourceControlData& control)
        : formName_(formName), elementName_(elementName), control_(control) {}

    const std::string& getFormName() const { return formName_; }
    const std::string& getElementName() const { return elementName_; }

    int getBlock(ScreenData::FormDataType type) const;
    engine::Rect getRect() const;
    Animation getAnimation(Slot slot) const;

    /// Null when the slot is empty or its animation is missing.
    AniPlayer* createPlayer(Slot slot, Loops loops) const { return createPlayer(getAnimation(slot), loops); }
    static AniPlayer* createPlayer(Animation animation, Loops loops);

    bool has(PropertyIndex property) const { return property.value < control_.valueIndices.size(); }
    int getInt(PropertyIndex property) const;
    std::uint32_t getUInt(PropertyIndex property) const;
    float getFloat(PropertyIndex property) const;
    std::string getString(PropertyIndex property) const;

    /// Whether the property is exactly 1.
    bool isOn(PropertyIndex property) const { return getInt(property) == 1; }

    /// The word 0, which stands for no colour, gives engine::kTransparent.
    engine::Color getColor(PropertyIndex property) const {
        return engine::Color::fromArgb(getUInt(property));
    }

    /// A text of names separated by vertical bars.
    std::vector<std::string> getList(PropertyIndex property) const;

private:
    int poolIndex(PropertyIndex property) const;

    const std::string& formName_;
    const std::string& elementName_;
    const UISourceControlData& control_;
};

} // namespace varnCore
