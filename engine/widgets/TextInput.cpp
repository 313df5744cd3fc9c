#include "engine/widgets/TextInput.h"

#include "engine/actions/Actions.h"
#include "engine/input/Listener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ScissorNode.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kCaretBlinkTime = 0.5F;
constexpr char32_t kDelete = 0x7F;

} // namespace

TextInput::TextInput(Size size, const std::string& background, Options options)
    : options_(std::move(options)),
      label_(create<Label>(FontSpec::system(options_.fontSize), "", TextStyle{.color = options_.textColor})),
      placeholder_(create<Label>(FontSpec::system(options_.placeholderFontSize), options_.placeholder,
                                 TextStyle{.color = options_.placeholderColor})),
      caret_(create<ColorLayer>(options_.textColor, Size{kCaretWidth, options_.fontSize})) {
    setContentSize(size);
    setAnchorPoint({0.5F, 0.5F});
    setCascadeColorAndOpacityEnabled(true);

    auto* frame = create<NineSliceSprite>(background);
    frame->setContentSize(size);
    frame->setPosition(size.centre());
    addChild(frame);

    auto* window = create<ScissorNode>();
    window->setCascadeColorAndOpacityEnabled(true);
    window->setContentSize({std::max(0.0F, size.width - 2 * kPadding), size.height});
    window->setPosition(kPadding, 0);
    addChild(window);
    for (Node* part : std::initializer_list<Node*>{placeholder_, label_, caret_}) {
        part->setAnchorPoint({0, 0.5F});
        part->setPosition(0, size.height / 2);
        window->addChild(part);
    }
    listen();
    refresh();
}

void TextInput::listen() {
    auto* touches = addListener<TouchListener>();
    touches->swallowsTouches = true;
    touches->onBegan = [this](const Touch& touch) {
        setEditing(isShown() && containsWorldPoint(touch.location));
        return editing_;
    };
    auto* keys = addListener<KeyListener>();
    keys->onText = [this](std::string_view typed) { type(typed); };
    keys->onPressed = [this](Key key) { press(key); };
}

void TextInput::setText(std::string_view text) {
    text_ =
        options_.maxLength > 0 ? firstCharacters(text, static_cast<std::size_t>(options_.maxLength)) : text;
    refresh();
}

void TextInput::setEditing(bool editing) {
    // A field above this one swallows its own taps, so it has to take the keyboard away itself.
    static Weak<TextInput> focused;
    if (editing && focused != this) {
        if (TextInput* other = std::exchange(focused, this)) {
            other->setEditing(false);
        }
    }
    editing_ = editing;
    refresh();
}

void TextInput::onExit() {
    editing_ = false;
    showCaret();
    Node::onExit();
}

void TextInput::type(std::string_view typed) {
    for (std::size_t offset = 0; editing_ && offset < typed.size();) {
        const std::size_t begin = offset;
        const char32_t character = nextCharacter(typed, offset);
        std::string bytes(typed.substr(begin, offset - begin));
        if (options_.inputFlag == InputFlag::Uppercase && character >= 'a' && character <= 'z') {
            bytes[0] = static_cast<char>(character - 'a' + 'A');
        }
        if (accepts(character)) {
            setText(text_ + bytes);
        }
    }
}

bool TextInput::accepts(char32_t character) const {
    const bool fitsInteger = (character >= '0' && character <= '9') || (character == '-' && text_.empty());
    const bool printable = character >= ' ' && character != kDelete && character != kReplacementCharacter;
    switch (options_.inputMode) {
    case InputMode::Integer: return fitsInteger;
    case InputMode::Decimal: return fitsInteger || (character == '.' && text_.find('.') == std::string::npos);
    case InputMode::Address: return printable && character != ' ';
    default: return printable;
    }
}

void TextInput::press(Key key) {
    if (!editing_) {
        return;
    }
    if (key != Key::Backspace) {
        if (key == Key::Enter && options_.returnType == ReturnType::NewLine) {
            setText(text_ + '\n');
        } else {
            setEditing(false);
        }
    } else if (!text_.empty()) {
        setText(firstCharacters(text_, countCharacters(text_) - 1));
    }
}

void TextInput::refresh() {
    const std::string shown =
        options_.inputFlag == InputFlag::Password ? std::string(countCharacters(text_), '*') : text_;
    placeholder_->setVisible(shown.empty());

    // The caret follows the last line, so that is measured by itself first.
    label_->setString(std::string_view(shown).substr(shown.rfind('\n') + 1));
    const float lastLineWidth = label_->getContentSize().width;
    label_->setString(shown);

    // Text that outgrows the window moves so that its end stays in view.
    const Size window = label_->getParent()->getContentSize();
    const float height = label_->getContentSize().height;
    const float lineHeight = height / static_cast<float>(std::max(label_->getLineCount(), 1));
    const Vec2 place{editing_ ? std::min(0.0F, window.width - kCaretWidth - lastLineWidth) : 0,
                     label_->getLineCount() > 1 ? std::max(window.height, height) / 2 : window.height / 2};
    label_->setPosition(place);
    caret_->setPosition(place + Vec2{lastLineWidth, (lineHeight - height) / 2});
    showCaret();
}

void TextInput::showCaret() {
    caret_->stopAllActions();
    caret_->setVisible(editing_);
    if (editing_) {
        caret_->runAction(act::repeatForever(act::sequence(act::delay(kCaretBlinkTime), act::hide(),
                                                           act::delay(kCaretBlinkTime), act::show())));
    }
}

} // namespace engine
