/*
 * Turns markup into spans by loading it as XML and walking the tree depth first. load rejects
 * damaged or too deeply nested markup before SpanReader sees it. Each element works on its own
 * copy of the look around it, changes that or adds a node, and passes it on to its children. The
 * spans come out in reading order, and the nesting survives only in their looks.
 */
#include "engine/text/Markup.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// SpanReader recurses once a level, so this bounds its use of the stack. The wrapper is at depth 0
// and text counts as a level, so at most 63 nested tags can hold text.
constexpr int kMaxNesting = 64;
// An int holds every number up to this, so getInt can cast whatever was read from an attribute.
constexpr float kLargestNumber = 1e6F;

// An absent attribute keeps the value of the look around the tag, so a tag with only a colour
// leaves the file and size alone.
void changeFont(const TagAttributes& tag, Span& look) {
    look.font =
        FontSpec::fromFile(tag.getString("face", look.font.file), tag.getFloat("size", look.font.size));
    look.style.color = tag.getColor("color", look.style.color);
}

// The fallbacks are the defaults of Outline, not the outline around the tag: a nested tag replaces
// the outer outline whole.
void addOutline(const TagAttributes& tag, Span& look) {
    const TextStyle::Outline usual;
    look.style.outline = {tag.getColor("color", usual.color), tag.getFloat("size", usual.size)};
}

void addShadow(const TagAttributes& tag, Span& look) {
    const TextStyle::Shadow usual;
    const Vec2 offset{tag.getFloat("x", usual.offset.x), tag.getFloat("y", usual.offset.y)};
    look.style.shadow = {tag.getColor("color", usual.color), offset, tag.getFloat("blur", usual.blur)};
}

struct StyleTag {
    std::string_view name;
    void (*apply)(const TagAttributes&, Span&);
};

constexpr StyleTag kStyleTags[] = {
    {"font", changeFont},
    {"outline", addOutline},
    {"shadow", addShadow},
    {"glow", [](const TagAttributes& tag, Span& look) { look.style.glow = tag.getColor("color", kWhite); }},
    {"b", [](const TagAttributes&, Span& look) { look.style.bold = true; }},
    {"i", [](const TagAttributes&, Span& look) { look.style.italic = true; }},
    {"u", [](const TagAttributes&, Span& look) { look.style.decoration = TextDecoration::Underline; }},
    {"s", [](const TagAttributes&, Span& look) { look.style.decoration = TextDecoration::Strikethrough; }},
};

// Each side falls back by itself, so the proportions are not kept: a 64 by 64 picture with only
// width 32 becomes 32 by 64.
Node* buildImage(const TagAttributes& tag) {
    auto* sprite = create<Sprite>(tag.getString("src"));
    const Size natural = sprite->getContentSize();
    sprite->setContentSize({tag.getFloat("width", natural.width), tag.getFloat("height", natural.height)});
    return sprite;
}

TagAttributes readAttributes(pugi::xml_node element) {
    TagAttributes attributes;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        attributes.set(attribute.name(), attribute.value());
    }
    return attributes;
}

class SpanReader {
public:
    explicit SpanReader(const CustomTags& customTags) : customTags_(customTags) {}

    // Empties the reader, so it comes last.
    std::vector<Span> takeSpans() { return std::move(spans_); }

    void readChildren(pugi::xml_node parent, const Span& look) {
        for (const pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_element) {
                readElement(child, look);
            } else {
                // With these parse flags comments are dropped, and what is not an element is text
                // or CDATA.
                spans_.push_back({look.font, look.style, child.value()});
            }
        }
    }

private:
    // The look is taken by value, so a tag's changes reach its children and end with it.
    void readElement(pugi::xml_node element, Span look) {
        const std::string_view name = element.name();
        const TagAttributes attributes = readAttributes(element);
        const auto* styleTag = std::ranges::find(kStyleTags, name, &StyleTag::name);
        // Custom tags come first, so one registered as "img" or "b" replaces the built-in tag.
        if (const auto custom = customTags_.find(name); custom != customTags_.end()) {
            addNode(custom->second(attributes), look);
        } else if (styleTag != std::end(kStyleTags)) {
            styleTag->apply(attributes, look);
        } else if (name == "img") {
            addNode(buildImage(attributes), look);
        } else if (name == "br") {
            addNode(nullptr, look);
        } else {
            reportMissing("markup tag", name);
        }
        // The children are read whatever the tag was, so the text inside an unknown tag still
        // shows, and text inside "img" follows the picture.
        readChildren(element, look);
    }

    // Null becomes a span with just a line break. A node's span has no text, so nothing but the
    // node is measured for it.
    void addNode(Node* node, const Span& look) {
        spans_.push_back({look.font, look.style, node != nullptr ? "" : "\n", node});
    }

    const CustomTags& customTags_;
    std::vector<Span> spans_;
};

// Answering false stops the walk and makes traverse() answer false in load.
struct NestingCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& /*node*/) override { return depth() <= kMaxNesting; }
};

/// What is wrong with the markup, or null.
const char* load(pugi::xml_document& document, std::string_view markup) {
    // The wrapper gives bare text a parent.
    const std::string xml = "<text>" + std::string(markup) + "</text>";
    // parse_ws_pcdata keeps text that is only white space; without it the space in "<b>a</b>
    // <i>b</i>" would be lost.
    const pugi::xml_parse_result result = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        return result.description();
    }
    // Markup such as "a</text><text>b" closes the wrapper early and still parses, but leaves two
    // elements at the top.
    if (document.first_child() != document.last_child()) {
        return "End tag without a start";
    }
    NestingCheck check;
    return document.traverse(check) ? nullptr : "Tags nest too deeply";
}

} // namespace

std::string TagAttributes::getString(std::string_view name, std::string_view fallback) const {
    const auto found = values_.find(name);
    return found != values_.end() ? found->second : std::string(fallback);
}

float TagAttributes::getFloat(std::string_view name, float fallback) const {
    const std::string text = getString(name);
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // Absent or unreadable text leaves `end` at the start. NaN and infinity fail the comparison.
    // Trailing characters are ignored, so "12px" reads as 12.
    return end != text.c_str() && std::abs(value) <= kLargestNumber ? value : fallback;
}

int TagAttributes::getInt(std::string_view name, int fallback) const {
    return static_cast<int>(getFloat(name, static_cast<float>(fallback)));
}

Color TagAttributes::getColor(std::string_view name, Color fallback) const {
    return parseColor(getString(name)).value_or(fallback);
}

std::vector<Span> parseMarkup(std::string_view markup, const Span& base, const CustomTags& customTags) {
    pugi::xml_document document;
    if (const char* fault = load(document, markup)) {
        logLine("Damaged markup: %s", fault);
        return {};
    }
    SpanReader reader(customTags);
    // The first child is the wrapper that load added; starting at its children keeps it from being
    // read as a tag.
    reader.readChildren(document.first_child(), base);
    return reader.takeSpans();
}

} // namespace engine
