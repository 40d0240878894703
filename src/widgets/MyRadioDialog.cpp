/*
 * Adds a list of check boxes with tappable labels to a dialog and makes them act as radio buttons.
 * A tap on either box or label goes through one selection routine, which sets every box, and the
 * boxes themselves hold the selection. The list's extent is read back from the placed labels to
 * make the dialog taller.
 */
#include "widgets/MyRadioDialog.h"

#include "app/Placement.h"
#include "app/VersionManager.h"

namespace game {

namespace {

float itemGap() {
    return VersionManager::isAndroid() ? 5 : 10;
}

}  // namespace

MyRadioDialog* MyRadioDialog::create(float width) {
    return engine::create<MyRadioDialog>(width);
}

void MyRadioDialog::addToggleItems(const std::vector<std::string>& titles) {
    items_.resize(titles.size());
    float top = 84;
    // Builds from the last title upwards, since each item stands on the one below. With a gap of
    // 10 and labels 30 tall, the last label spans 94 to 124 and the next starts at 134.
    for (int index = static_cast<int>(titles.size()) - 1; index >= 0; --index) {
        items_[index] = addItem(titles[index], index, top + itemGap());
        top = items_[index].box->getMaxY();
    }
    select(0);
}

MyRadioDialog::Item MyRadioDialog::addItem(const std::string& title, int index, float bottom) {
    constexpr float BOX_LEFT = 68;
    auto* box = addChild(engine::create<MyCheckBox>(), 1);
    box->loadTextures("Toggle_bk.png", "Toggle_in.png");
    box->setTag(index);
    // Tapping the box that is already selected toggles it off first; selecting its index again
    // turns it back on.
    box->checkBoxTouchedFunc = [this, index] { select(index); };

    const float labelLeft = BOX_LEFT + box->myGetWidth() + 10;
    auto* label = MyLabelTTF::create(
        title, {.size = 24, .dimensions = {getDialogWidth() - labelLeft - 40, 0}, .hAlign = HAlign::Left});
    addTo(this, label, leftBottom(labelLeft, bottom), 1);
    label->setTag(index);
    label->clickSound = CLICK_SOUND;
    label->setTouchedFunc([this, index] { select(index); });

    // The box hangs from the label's top, so the label must be placed first. For a wrapped title,
    // the box stays level with the first line.
    place(box, leftTop(BOX_LEFT, label->getMaxY() - (VersionManager::isAndroid() ? 5.0f : 0.0f)));
    return {box, label};
}

// An index that matches no tag would clear every box.
void MyRadioDialog::select(int index) {
    for (const Item& item : items_) {
        item.box->setSelected(item.box->getTag() == index);
    }
}

MyCheckBox* MyRadioDialog::getCheckBox(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[index].box : nullptr;
}

// Gives 0 also when the list is empty or nothing is selected.
int MyRadioDialog::getSelectedIndex() const {
    const auto item = std::ranges::find_if(items_, &MyCheckBox::isSelected, &Item::box);
    return item == items_.end() ? 0 : item->box->getTag();
}

float MyRadioDialog::getCalcHeight() const {
    // The first item is the topmost, so this runs from the bottom of the last label to the top of
    // the first: 164 - 94 = 70 for two labels 30 tall with a gap of 10.
    const float list = items_.empty() ? 0 : items_.front().label->getMaxY() - items_.back().label->getMinY();
    return MyDialog::getCalcHeight() + list + itemGap();
}

}  // namespace game
