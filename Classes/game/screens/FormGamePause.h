#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "pause": the pause dialog of the mini-game. Whoever pops it up then calls refreshSmallGame().
class FormGamePause : public varnCore::CreateSimpleT<FormGamePause, varnCore::UICustomBase> {
public:
    explicit FormGamePause(varnCore::CustomControlCreateFuncParameters&& parameters);

    /// Has the button call `resume`, which may be empty, and close the dialog.
    void refreshSmallGame(std::function<void()> resume);
};

} // namespace varn
