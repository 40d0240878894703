#pragma once

#include "widgets/MyButton.h"
#include "widgets/Panel.h"

namespace game {

/// The command menu of the duels: a column of buttons, placed by its top-left corner.
class FightMenu : public Panel {
public:
    explicit FightMenu(float width);

    static FightMenu* create(float width);

    /// The first title comes out on top. Each button's stage tag is its index.
    void addBtns(const std::vector<std::string>& titles);
    /// Null outside the column.
    MyButton* getButton(int index) const;

private:
    float menuWidth_;
    std::vector<MyButton*> buttons_;
};

}  // namespace game
