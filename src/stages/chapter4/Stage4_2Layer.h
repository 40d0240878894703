#pragma once

#include "stages/patterns/PagedBookLayer.h"
#include "widgets/MyCheckBox.h"

namespace game {

/// A whodunit of two pages, whose four suspects are all innocent.
class Stage4_2Layer : public PagedBookLayer {
private:
    void initPageN(int n) override;
    void pageTurned() override;

    static void initPage0(const PageTexts& texts);
    void initPage1(const PageTexts& texts);
    void addSuspect(int index, Vec2 boxCenter);
    void checkBoxTouched(int index);
    void nameChossed();

    /// From A to D.
    std::vector<MyCheckBox*> checkBoxes_;
};

/// The culprit lives in the hint dialog, which here has a button to say so.
class Stage4_2Scene : public StageSceneOf<Stage4_2Layer> {
public:
    Stage4_2Scene() : StageSceneOf({.music = BOOK_MUSIC, .transition = Transition::None}) {}

    void showPromptLayer() override;

private:
    void initPromptLayer() override;
    void accuseVell();
};

}  // namespace game
