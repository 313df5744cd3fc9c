#pragma once

#include "varnCore/component/ui/UICustomBase.h"

#include <string>
#include <string_view>

namespace varn {

/// "stage": the head-up display of a level. It shows the character and the moves, opens the dialogs that
/// precede play and switches booster mode; the level scene drives the goals, the score and the slots' icons.
class FormGameStageUI : public varnCore::CreateSimpleT<FormGameStageUI, varnCore::UICustomBase> {
public:
    explicit FormGameStageUI(varnCore::CustomControlCreateFuncParameters&& parameters);

    /// The booster in the slot that was last tapped.
    static int getChosenBooster();

    /// A notch lowers what is pinned to the top. This lifts it again as far as the tallest board needs.
    static void keepAboveBoard(UIBase* element);

    /// Booster mode on: dims all but the board and the chosen slot, and pops the hint.
    static void addBlankBg();

    /// Booster mode off.
    static void removeBlank();

private:
    void addCharacter();
    void scheduleIntroduction();
    void showMoves();
    void tapCountDownSlot();
    void tapEntrySlot();
    void toggleBoosterMode(std::string_view slot, const std::string& holderName);
};

} // namespace varn
