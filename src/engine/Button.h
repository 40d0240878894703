#pragma once

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Widget.h"

namespace engine {

/// A push button: one of three looks under a title. Its opacity and tint reach the looks.
class Button : public Widget {
public:
    enum class Look { Normal, Pressed, Disabled };

    Button();

    /// The button takes the normal picture's size, unless it is nine-sliced and has a size already.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    /// Makes the looks nine-slice sprites, so that the button can be given any size.
    void setCapInsets(Rect capInsets);
    void setPressedActionEnabled(bool zooms) { zoomsWhenPressed_ = zooms; }

    Scale9Sprite* getRenderer(Look look) const { return looks_.at(static_cast<std::size_t>(look)); }
    Look getShownLook() const { return shownLook_; }
    /// Until the next press or release.
    void showLook(Look look) { shownLook_ = look; }

    Label* getTitleRenderer() const { return title_; }
    const std::string& getTitleText() const { return title_->getString(); }
    void setTitleText(const std::string& text) { title_->setString(text); }
    void setTitleFontSize(float size) { title_->setFontSize(size); }

protected:
    void draw(DrawList& frame, const Transform& toScreen) override;
    void onSizeChanged() override;
    void onStateChanged() override;
    virtual void placeTitle() { title_->setPosition(getContentSize().middle()); }

private:
    std::array<RefPtr<Scale9Sprite>, 3> looks_;
    Look shownLook_ = Look::Normal;
    Label* title_;
    bool nineSliced_ = false;
    bool zoomsWhenPressed_ = false;
};

}  // namespace engine
