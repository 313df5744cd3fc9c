#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads marked-up text into a flat list of spans. docs/formats/markup.md describes the tags.
namespace engine {

/// The attributes of one tag. One that is absent or malformed reads as the fallback.
class TagAttributes {
public:
    void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

    std::string getString(std::string_view name, std::string_view fallback = {}) const;
    float getFloat(std::string_view name, float fallback) const;
    int getInt(std::string_view name, int fallback) const;
    /// Written #RGB, #RRGGBB or #RRGGBBAA.
    Color getColor(std::string_view name, Color fallback) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

/// Builds what a custom tag stands for: a node that takes up its content size, or null for a line break.
using TagBuilder = std::function<Node*(const TagAttributes&)>;
using CustomTags = std::map<std::string, TagBuilder, std::less<>>;

/// Text of one look, in which '\n' breaks the line, or else a node.
struct Span {
    FontSpec font;
    TextStyle style{};
    std::string text{};
    Ref<Node> node{};
};

/// The spans start from the font and style of `base`. Damaged markup is logged and gives none.
std::vector<Span> parseMarkup(std::string_view markup, const Span& base, const CustomTags& customTags);

} // namespace engine
