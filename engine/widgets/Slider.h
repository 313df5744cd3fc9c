#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class LoadingBar;
struct Touch;

/// A knob that the player drags along a bar. Anchored at its centre and as large as the bar's image.
class Slider : public Node {
public:
    /// Any of them may be empty.
    struct Images {
        std::string bar;
        std::string progress;
        std::string knob;
    };

    explicit Slider(const Images& images);

    /// The picture behind the progress, to tint or hide.
    Node& getBar() const { return *bar_; }

    int getPercent() const { return percent_; }
    /// Clamped to 0..maximum.
    void setPercent(int percent);
    void setMaxPercent(int maximum);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Called when the player changes the value.
    void setChangeCallback(std::function<void(int percent)> callback) { onChange_ = std::move(callback); }

    void onExit() override;

private:
    bool grab(const Touch& touch);
    void hold(std::optional<int> finger);
    void follow(const Touch& touch);

    Node* bar_;
    LoadingBar* progress_;
    Node* knob_;
    int percent_ = 0;
    int maxPercent_ = 100;
    bool enabled_ = true;
    std::optional<int> finger_;
    std::function<void(int)> onChange_;
};

} // namespace engine
