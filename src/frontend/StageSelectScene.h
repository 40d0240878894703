#pragma once

#include "stage/StageMap.h"
#include "widgets/MyButton.h"

namespace game {

/// The list of all stages reached so far: a row of thumbnails a chapter, then the final stage, then the joke
/// modes. It opens where it was last left, until the program ends.
class StageSelectScene : public Scene, public ScrollViewDelegate {
public:
    bool init() override;
    void scrollViewDidScroll(ScrollView& view) override;

private:
    void initScrollView(float left);
    void initScrollViewContent();
    /// Returns the lower edge of the heading.
    float addHeading(int chapter, float top);
    void addThumbnail(StageIndex index, float top);
    void initOtherModeContent();
    void initBackBtn();

    void thumbnailClicked(StageIndex index) const;
    void onScrollTouchMoved(const Touch& touch);
    void updateScrollContentOpacity();

    ScrollView* scrollView_ = nullptr;
    MyButton* touchedStageBtn_ = nullptr;
    /// Headings and thumbnails.
    std::vector<Node*> fadingNodes_;
};

}  // namespace game
