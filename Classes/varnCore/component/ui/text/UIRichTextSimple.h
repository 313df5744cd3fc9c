#pragma once

#include "varnCore/component/ui/text/UILabelBase.h"

#include <map>
#include <set>

namespace engine {
class ListView;
class RichText;
class Sprite;
class TagAttributes;
class Texture;
} // namespace engine

namespace varnCore {

/// Marked-up text (docs/formats/markup.md) that may hold animations and pictures from the network, and may
/// scroll. It is centred on the element, or hangs from it with the top-left anchor type.
///
///     auto* speech = UIRichTextSimple::create("Tap <b>here</b>", Rect{60, 200, 600, 120}, false, 4.0F);
///     bubble->setContentSize(speech->getRealSize());
class UIRichTextSimple : public CreateT<UIRichTextSimple, UILabelBase> {
public:
    UIRichTextSimple(const std::string& formName, const std::string& elementName,
                     const UISourceControlData& control);

    /// `rect` is a design rectangle. Unless sized to its content, the text wraps at that width.
    UIRichTextSimple(const std::string& text, const engine::Rect& rect, bool sizeToContent,
                     float verticalSpace);

    using UILabelBase::setString;
    void setString(const std::string& text) override;
    std::string getString() const override { return textKey_; }

    /// Of the text as laid out, with the space below each row.
    engine::Size getRealSize() const;
    engine::Size getInnerLabelContentSize() const override { return getRealSize(); }

    void setAnchorType(UIAnchorType type) override;

private:
    /// A picture in the text. A side below 0 was not given, and follows the texture.
    struct NetImage {
        engine::Weak<engine::Sprite> sprite;
        engine::Size size;

        void show(engine::Texture* texture) const;
    };

    void initWith(const ElementData& data);
    void initWith(bool sizeToContent, float verticalSpace, bool scrollable);
    void putLabelIntoList(bool horizontal);
    void addAniPlayerTagDescription();
    void showText();
    void placeLabel();
    Node* buildNetImage(const engine::TagAttributes& tag);
    void fetch(const std::string& url, const NetImage& image);
    void receive(const std::string& url, engine::Texture* texture);

    std::string textKey_;
    float verticalSpace_ = 0;
    engine::RichText* label_;
    engine::ListView* list_ = nullptr;

    /// One request serves all the pictures of a URL, also when the text is rebuilt while it is under way.
    std::map<std::string, std::vector<NetImage>> awaited_;
    /// Not asked for again until a text is set.
    std::set<std::string> failedUrls_;
};

} // namespace varnCore
