#pragma once

#include "widgets/MyLabelTTF.h"
#include "widgets/Panel.h"

namespace game {

/// A panel that slides down from the top of the screen with a short text, and back up.
class TopBanner : public Panel {
public:
    explicit TopBanner(float width, const std::string& picture = "TopBanner.png",
                       Rect capInsets = {73, 25, 73, 18});

    static TopBanner* create(float width);

    void setContent(const std::string& text);
    MyLabelTTF* getContentLabel() const { return contentLabel_; }

    /// Slides in over `time`, always from above the screen. With a `stay` above 0 it then leaves by itself.
    void show(float time, float stay);
    void hide();
    bool isShown() const { return isShown_; }

private:
    MyLabelTTF* contentLabel_ = nullptr;
    bool isShown_ = false;
    float bannerWidth_;
};

}  // namespace game
