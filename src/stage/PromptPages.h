#pragma once

#include "widgets/MyButton.h"
#include "widgets/MyLabelTTF.h"

namespace game {

/// The hint pictures, one a page, laid over the hint dialog.
class PromptPages : public LayerColor {
public:
    /// `screenX` is where its left edge will be, so that the page buttons can keep to the screen.
    PromptPages(const std::vector<std::string>& pictures, float screenX);

private:
    void addPictures(const std::vector<std::string>& pictures);
    void addPageControls(float screenX);
    void addCorners();
    void dirClicked(bool previous);
    void refreshControls();

    int pageCount_;
    int currentPage_ = 0;
    ScrollView* scrollLayer_ = nullptr;
    MyLabelTTF* percentInfo_ = nullptr;
    MyButton* leftBtn_ = nullptr;
    MyButton* rightBtn_ = nullptr;
};

}  // namespace game
