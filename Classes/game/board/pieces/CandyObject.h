#pragma once

#include "game/board/pieces/ContainerObject.h"

namespace varn {

class AppendObject;

/// A plain or a gem candy: `CandyObject::create(codes::kCandy + colour)`.
class CandyObject : public varnCore::CreateT<CandyObject, ContainerObject> {
public:
    explicit CandyObject(int code);

    int getCandyColorID() const { return colour_; }

    /// Shows the frame `offset` beyond that of its colour. A gem candy keeps its frame.
    void changeImage(int offset);
    void changeImageOpacity(int opacity);

    /// Turns a gem candy to one of these colours.
    void changeColor(const std::vector<int>& colours);

    /// The idle hint.
    void blinkCandy();

    /// Makes it a countdown candy.
    void addCounter();

    /// Null unless it is one.
    AppendObject* getCounter() const;

private:
    void setFrame(int frame);
    void showFrame(int frame);

    int colour_;
    int frame_;
};

} // namespace varn
