#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

class Label;
enum class Key;

/// A field that takes typing from a tap on it until Enter or a tap elsewhere. Anchored at its centre.
///
///     create<TextInput>(Size{400, 64}, "field.png", TextInput::Options{.placeholder = "Name"});
class TextInput : public Node {
public:
    /// What may be typed. An address is anything without spaces.
    enum class InputMode { Any, Integer, Decimal, Address };
    enum class InputFlag { Plain, Password, Uppercase };
    /// What Enter does.
    enum class ReturnType { Done, NewLine };

    struct Options {
        std::string placeholder{};
        Color textColor = kBlack;
        Color placeholderColor{128, 128, 128, 255};
        float fontSize = 32;
        float placeholderFontSize = 32;
        /// In characters; below 1 there is no limit.
        int maxLength = 0;
        InputMode inputMode = InputMode::Any;
        InputFlag inputFlag = InputFlag::Plain;
        ReturnType returnType = ReturnType::Done;
    };

    /// The background image is stretched as nine slices.
    TextInput(Size size, const std::string& background, Options options);

    const std::string& getText() const { return text_; }
    /// Cut to the maximum length.
    void setText(std::string_view text);

    void setEditing(bool editing);

    void onExit() override;

private:
    void listen();
    void type(std::string_view typed);
    void press(Key key);
    bool accepts(char32_t character) const;
    void refresh();
    void showCaret();

    Options options_;
    std::string text_;
    bool editing_ = false;
    Label* label_;
    Label* placeholder_;
    Node* caret_;
};

} // namespace engine
