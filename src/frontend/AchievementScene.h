#pragma once

#include "frontend/AchievementCard.h"
#include "widgets/MyDialog.h"

namespace game {

/// The list of all achievements, the accomplished ones first. Below it are the player's sorry statistics and
/// the button that clears everything.
class AchievementScene : public Scene {
public:
    bool init() override;

private:
    /// Over a list that spans from `left` to `right`.
    void initHeading(float left, float right, float bottom);
    void initList(const Rect& view);
    void addCards(const std::vector<std::string>& ids);
    void addRemoveRecordBtn();
    void refreshProcessLbl();
    void showOrRefreshAnalysisLbls();

    void clearRecordsClicked();
    void clearRecords();

    Node* containerLayer_ = nullptr;
    std::vector<AchievementCard*> cards_;
    MyLabelTTF* processLbl_ = nullptr;
    MyLabelTTF* lowestIQLbl_ = nullptr;
    MyLabelTTF* failCountLbl_ = nullptr;
    MyButton* removeRecordBtn_ = nullptr;
    MyDialog* confirmation_ = nullptr;
};

}  // namespace game
