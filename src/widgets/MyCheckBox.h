#pragma once

#include "app/AudioManager.h"
#include "app/CooBase.h"

namespace game {

/// A check box with a sound and one callback, which is told whether the box is now selected.
class MyCheckBox : public WithCoo<CheckBox> {
public:
    std::string clickSound = CLICK_SOUND;
    Callback<MyCheckBox*, bool> checkBoxTouchedFunc;

protected:
    void onToggled() override {
        if (checkBoxTouchedFunc) {
            playSound(clickSound);
            checkBoxTouchedFunc(this, isSelected());
        }
    }
};

}  // namespace game
