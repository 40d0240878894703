#pragma once

#include "app/AudioManager.h"
#include "app/CooBase.h"

namespace game {

inline constexpr Color PRESSED_TINT{150, 150, 150};
/// The stretchable middle of the plain button pictures.
inline constexpr Rect PLAIN_BUTTON_INSETS{14, 14, 41, 19};

struct ButtonStyle {
    /// For all three looks; the pressed one is tinted.
    std::string picture;
    /// Empty for a button the size of its picture.
    Rect capInsets;
    Size size;
    std::string title;
    float fontSize = 24;
    bool zoomsWhenPressed = false;
    std::string clickSound = CLICK_SOUND;
};

/// Every button of the game. A click counts when the touch ends on the button while it can be seen.
class MyButton : public WithCoo<Button> {
public:
    using Handler = Callback<MyButton*>;

    static MyButton* create(const ButtonStyle& style, Handler clicked = {});
    /// A nine-slice "Common_btn.png" that is as wide as its title needs.
    static MyButton* createCommon(const std::string& title, float fontSize, float height, Handler clicked);

    void setClickedFunc(Handler clicked) { clickedFunc_ = std::move(clicked); }
    void setClickSound(const std::string& file);
    void loadAllTextures(const std::string& file, bool tintPressed);
    /// Widens the button, if need be, to its title and `margin`.
    void adjustWidthIfNeeded(float margin = 15);

    /// Has the title and all children follow the button's opacity.
    void setNeedSyncChildOpacity(bool sync);
    /// Dims the button and stops it taking touches.
    void myGray();
    void setInvisableAndUntouchable(bool gone);
    void forceToNormal() { showLook(Look::Normal); }
    void forceToClicked() { showLook(Look::Pressed); }
    // No screen forces the disabled look; getRenderer() gives each look, where named getters would be three.
    void mySetSwallow(bool swallows) { setSwallowTouches(swallows); }
    /// Gives up the present press: releasing it does nothing.
    void forceCancel() { cancelPress(); }
    bool checkIfSelfVisible() const;

    void update(float dt) override;

    Handler touchBeganFunc;
    /// The press is over, clicked or not.
    Handler touchOverFunc;
    /// Leaves the title where the caller put it when the size changes.
    bool keepTitlePosition = false;
    /// For the pad's function button: a finger that slides onto it does not press it.
    bool pressOnlyOnTouchBegin = false;

protected:
    void applyStyle(const ButtonStyle& style);
    void onTouchEvent(TouchEvent event) override;
    void placeTitle() override;

private:
    std::string clickSound_;
    Handler clickedFunc_;
};

}  // namespace game
