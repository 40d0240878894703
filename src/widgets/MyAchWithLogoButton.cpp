/*
 * Builds two kinds of button from one routine: each factory supplies a background, its insets and
 * size, and the height at which logo and title are centred. The logo goes in first, because its
 * width decides how much room the title gets.
 */
#include "widgets/MyAchWithLogoButton.h"

#include "app/Placement.h"

namespace game {

MyAchWithLogoButton* MyAchWithLogoButton::create(const std::string& title, const std::string& logoFile) {
    return build({"Startup_button_achievement.png", {36, 26, 44, 13}, {123, 56}, title}, logoFile,
                 56.0f / 2 - 6);
}

MyAchWithLogoButton* MyAchWithLogoButton::create2(const std::string& title, const std::string& logoFile) {
    return build({"Common_btn2.png", {36, 12, 44, 13}, {123, 42}, title}, logoFile, 42.0f / 2);
}

MyAchWithLogoButton* MyAchWithLogoButton::build(const ButtonStyle& style, const std::string& logoFile,
                                                float contentY) {
    auto* button = engine::create<MyAchWithLogoButton>();
    button->applyStyle(style);
    // Set before the width changes, so that resizing does not move the title back to its default
    // place.
    button->keepTitlePosition = true;
    button->logo_ =
        button->addProtectedChild(place(engine::create<Sprite>(logoFile), leftMiddle(8, contentY)));

    const float leftOfTitle = button->logo_->getContentSize().width + 12;
    const float rightOfTitle = 12;
    button->adjustWidthIfNeeded(leftOfTitle + rightOfTitle);
    // Centres the title in the space right of the logo, not in the whole button. With a logo 30
    // wide and a button 123 wide, that is (42 + 123 - 12) / 2 = 76.5.
    button->getTitleRenderer()->setPosition(
        {(leftOfTitle + button->myGetWidth() - rightOfTitle) / 2, contentY});
    return button;
}

}  // namespace game
