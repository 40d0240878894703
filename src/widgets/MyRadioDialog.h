#pragma once

#include "widgets/MyCheckBox.h"
#include "widgets/MyDialog.h"

namespace game {

/// A dialog with a list of choices, of which exactly one is selected.
class MyRadioDialog : public MyDialog {
public:
    using MyDialog::MyDialog;

    static MyRadioDialog* create(float width);

    /// The first title comes out on top, selected.
    void addToggleItems(const std::vector<std::string>& titles);
    /// Null outside the list.
    MyCheckBox* getCheckBox(int index) const;
    int getSelectedIndex() const;
    float getCalcHeight() const override;

private:
    struct Item {
        MyCheckBox* box;
        MyLabelTTF* label;
    };

    Item addItem(const std::string& title, int index, float bottom);
    void select(int index);

    std::vector<Item> items_;
};

}  // namespace game
