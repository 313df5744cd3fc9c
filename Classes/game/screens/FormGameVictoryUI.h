#pragma once

#include "varnCore/component/ui/UICustomBase.h"

#include <string>

namespace varn {

/// "victory": the won screen. Building it moves the player on to the next level.
class FormGameVictoryUI : public varnCore::CreateSimpleT<FormGameVictoryUI, varnCore::UICustomBase> {
public:
    explicit FormGameVictoryUI(varnCore::CustomControlCreateFuncParameters&& parameters);

    void onExit() override;

private:
    void addLateButton(const std::string& name, bool continues);
};

} // namespace varn
