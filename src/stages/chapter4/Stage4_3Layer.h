#pragma once

#include "stages/patterns/PagedBookLayer.h"
#include "widgets/TalkBox2.h"

namespace game {

/// A diary that sells a map for more than its endless days will ever earn. Leafed back to its first page by
/// force, it hands the map over.
class Stage4_3Layer : public PagedBookLayer {
public:
    void initStageWithoutPhysics() override;

private:
    void initPageN(int n) override;
    void nextPageClicked() override;
    void turnedBackTo(int page) override;

    void initPage0();
    void initDay(int day);
    /// Returns the face, by which the rest of the page is laid out.
    GameObject* addDayHeading(int day, int event);
    void addDayEntry(int day, int event, const GameObject& face);
    void initMoneyBtn();
    void addMoney(int amount);

    void initTouch();
    void addSentenceWhenBack(int day);
    void reorderPage0();
    void confessionTapped(TypeWriterTTF& confession);
    void showGetMapMessageBox();

    MyLabelTTF* salesPitch_ = nullptr;
    MyButton* moneyBtn_ = nullptr;
    MyLabelTTF* moneyCostLbl_ = nullptr;
    GameObject* goOnMarker_ = nullptr;
    /// By day, the bubbles that are still owed an angry remark.
    std::map<int, TalkBox2*> unansweredEntries_;
    int money_ = 0;
    bool swipeBackEnabled_ = false;
    bool diaryRewritten_ = false;
    bool confessionComplete_ = false;
};

class Stage4_3Scene : public StageSceneOf<Stage4_3Layer> {
public:
    Stage4_3Scene() : StageSceneOf({.music = BOOK_MUSIC, .transition = Transition::None}) {}
};

}  // namespace game
