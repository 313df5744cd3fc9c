/*
 * Shows marked-up text that may contain animations and pictures from the network, optionally
 * inside a scrolling list. Both constructors set up the label and its tags before any markup is
 * shown, because showText builds the nodes for those tags. A picture not yet cached shows a
 * default while fetch requests it, and receive later swaps in the texture, or rebuilds the text if
 * the picture's size was left open. awaited_ holds the requests under way with their sprites, and
 * failedUrls_ the addresses not to ask for again. placeLabel must follow a change of text, since
 * the position depends on the text's size.
 */
#include "varnCore/component/ui/text/UIRichTextSimple.h"

#include "engine/Services.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ListView.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/ui/data/ElementData.h"
#include "varnCore/component/ui/text/MultiLanguageManager.h"
#include "varnCore/component/ui/text/ServerFunction.h"

#include <glm/common.hpp>

namespace varnCore {

using namespace engine;

namespace {

enum class Property { Text = 3, SizeToContent, FontFace, FontColor, FontSize, VerticalSpace, Scrollable };

constexpr int kNotGiven = -1;

// The wrapper has the node's size and holds the node at its centre, so the text layout deals with
// a plain box. Cascading opacity lets a fade of the text reach the node.
Node* centreInBox(Node& node) {
    auto* box = create<Node>();
    box->setContentSize(node.getContentSize());
    box->setCascadeOpacityEnabled(true);
    node.setPosition(node.getContentSize().centre());
    box->addChild(&node);
    return box;
}

Node* buildAniPlayer(const TagAttributes& tag) {
    const std::string name = tag.getString("name");
    const int action = tag.getInt("action", kNotGiven);
    // The action has no default: a tag without a name, or without an action of 0 or more, builds
    // nothing.
    AniPlayer* player = name.empty() || action < 0 ? nullptr : AniPlayer::create(name, action);
    if (player == nullptr) {
        return nullptr;
    }
    const Vec2 scale{tag.getFloat("scaleX", 1), tag.getFloat("scaleY", 1)};
    // A negative scale mirrors the animation but must not give a negative size: a box of 100 by 50
    // with a scaleX of -2 takes up 200 by 50.
    const Vec2 size = glm::abs(player->getCollisionBox().size().toVec2() * scale);
    player->setColor(tag.getColor("color", kWhite));
    player->setContentSize({size.x, size.y});
    player->setScale(scale);
    return centreInBox(*player);
}

} // namespace

UIRichTextSimple::UIRichTextSimple(const std::string& formName, const std::string& elementName,
                                   const UISourceControlData& control)
    : label_(engine::create<RichText>()) {
    initWith(ElementData(formName, elementName, control));
}

UIRichTextSimple::UIRichTextSimple(const std::string& text, const Rect& rect, bool sizeToContent,
                                   float verticalSpace)
    : label_(engine::create<RichText>()) {
    setDesignRect(rect);
    initWith(sizeToContent, verticalSpace, false);
    UIRichTextSimple::setString(text);
}

void UIRichTextSimple::initWith(const ElementData& data) {
    initLayout(data);
    label_->setFontFace(
        MultiLanguageManager::getInstance()->getCurrentLanguageFontPath(data.getString(Property::FontFace)));
    label_->setFontSize(data.getFloat(Property::FontSize));
    // The alpha of the control's colour is dropped, so the text itself is opaque.
    label_->setFontColor(data.getColor(Property::FontColor).withAlpha(255));
    initWith(data.isOn(Property::SizeToContent), data.getFloat(Property::VerticalSpace),
             data.isOn(Property::Scrollable));
    textKey_ = data.getString(Property::Text);
    showText();
    initAnchorAndActions(data);
}

void UIRichTextSimple::initWith(bool sizeToContent, float verticalSpace, bool scrollable) {
    verticalSpace_ = verticalSpace;
    label_->setContentSize(getContentSize());
    label_->setVerticalSpace(verticalSpace);
    // Text that sets its own size is not wrapped, which is why the list in putLabelIntoList then
    // scrolls sideways.
    label_->setWrapping(!sizeToContent);
    addAniPlayerTagDescription();
    if (scrollable) {
        putLabelIntoList(sizeToContent);
    } else {
        addChild(label_);
    }
}

void UIRichTextSimple::putLabelIntoList(bool horizontal) {
    auto* item = engine::create<Node>();
    item->setCascadeColorAndOpacityEnabled(true);
    // The label gets a parent of its own, which placeLabel resizes to the text so that the list
    // knows how far to scroll.
    item->addChild(label_);

    list_ = engine::create<ListView>();
    list_->setCascadeColorAndOpacityEnabled(true);
    list_->setDirection(horizontal ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical);
    list_->setBounceEnabled(true);
    list_->setContentSize(getContentSize());
    // The element's children have their origin at its centre, so the list moves back by half its
    // size. Rounding down keeps it on whole units: 301 by 100 gives (-150, -50).
    list_->setPosition(-glm::floor(getContentSize().centre()));
    list_->pushBackItem(item);
    addChild(list_);
}

void UIRichTextSimple::addAniPlayerTagDescription() {
    label_->registerTag("aniplayer", buildAniPlayer);
    label_->registerTag("netImage", [this](const TagAttributes& tag) { return buildNetImage(tag); });
}

void UIRichTextSimple::setString(const std::string& text) {
    textKey_ = text;
    // A new text gives failed addresses another chance; the rebuild in receive does not.
    failedUrls_.clear();
    showText();
    // The new text may have another size, so the label has to be placed again.
    UIRichTextSimple::setAnchorType(getAnchorType());
}

void UIRichTextSimple::showText() {
    // Only the sprites of the old markup are dropped. The keys stay, because each marks a request
    // still under way, and the rebuilt pictures join it instead of sending a second one.
    for (auto& [url, images] : awaited_) {
        images.clear();
    }
    label_->setMarkup(MultiLanguageManager::getInstance()->getString(textKey_));
}

Size UIRichTextSimple::getRealSize() const {
    const Size text = label_->getTextSize();
    // Adds the vertical space once per row: two rows 40 high in all, with a space of 5, come to
    // 50.
    return {text.width, text.height + verticalSpace_ * static_cast<float>(label_->getRowCount())};
}

void UIRichTextSimple::setAnchorType(UIAnchorType type) {
    // Only a TopLeft text outside a list hangs from its corner; the rest are placed by their
    // centre, while the base class still gets the real type.
    const bool hangs = type == UIAnchorType::TopLeft && list_ == nullptr;
    placeAtAnchor(hangs ? UIAnchorType::TopLeft : UIAnchorType::Centre);
    UIBase::setAnchorType(type); // NOLINT(bugprone-parent-virtual-call): there is no plain label to place.
    placeLabel();
}

// Finds where the text's top left corner belongs, then steps from there to the label's centre. In
// a list the corner is at the top of the item. A centred text of 200 by 40 has it at (-100, 20);
// with a label of 300 by 100 the position becomes (50, -30).
void UIRichTextSimple::placeLabel() {
    const Size text = getRealSize();
    Vec2 topLeft{0, 0};
    if (list_ != nullptr) {
        topLeft.y = text.height;
        label_->getParent()->setContentSize(text);
        list_->doLayout();
    } else if (getAnchorType() != UIAnchorType::TopLeft) {
        topLeft = text.centre() * Vec2{-1, 1};
    }
    label_->setPosition(topLeft + label_->getContentSize().centre() * Vec2{1, -1});
}

void UIRichTextSimple::NetImage::show(Texture* texture) const {
    sprite->setTexture(texture);
    const Size natural = texture != nullptr ? texture->getSize() : Size{};
    // A side below 0 was not given and takes the texture's own length, without keeping
    // proportions: a width of 50 alone, with a texture of 200 by 80, gives 50 by 80. With no
    // texture such a side is 0.
    sprite->setContentSize(
        {size.width < 0 ? natural.width : size.width, size.height < 0 ? natural.height : size.height});
}

Node* UIRichTextSimple::buildNetImage(const TagAttributes& tag) {
    const std::string url = tag.getString("url");
    if (url.empty()) {
        return nullptr;
    }
    const auto side = [&tag](const char* name) { return static_cast<float>(tag.getInt(name, kNotGiven)); };
    const NetImage image{engine::create<Sprite>(), {side("width"), side("height")}};
    // A cached picture needs no request. This is also how a rebuild after a successful download
    // finds its texture.
    if (Texture* cached = textures().find(url)) {
        image.show(cached);
    } else {
        image.show(textures().load(tag.getString("default")));
        fetch(url, image);
    }
    return centreInBox(*image.sprite);
}

void UIRichTextSimple::fetch(const std::string& url, const NetImage& image) {
    if (failedUrls_.contains(url)) {
        return;
    }
    // Only the first sprite waiting for an address sends the request; later ones are added to its
    // list.
    const auto [entry, isNew] = awaited_.try_emplace(url);
    entry->second.push_back(image);
    if (isNew) {
        // The element may be gone when the reply comes, hence the weak reference.
        ServerFunction::cacheImage(url, [self = Weak(this), url](Texture* texture) {
            if (self != nullptr) {
                self->receive(url, texture);
            }
        });
    }
}

void UIRichTextSimple::receive(const std::string& url, Texture* texture) {
    bool needsLayout = false;
    for (const NetImage& image : awaited_[url]) {
        if (texture != nullptr && image.sprite != nullptr) {
            image.show(texture);
        }
        // A picture with an open side changes the flow of the text once its real size is known.
        // With both sides given, swapping the texture is enough.
        needsLayout = needsLayout || image.size.width < 0 || image.size.height < 0;
    }
    // The entry is removed and a failure noted before showText runs. The rebuild calls fetch again
    // for a picture that is not cached, and without the note a failed address would be requested
    // over and over.
    awaited_.erase(url);
    if (texture == nullptr) {
        failedUrls_.insert(url);
    }
    // The element stays where it is: by now it may have been pinned, or put into a speech bubble.
    if (needsLayout) {
        showText();
        placeLabel();
    }
}

} // namespace varnCore
