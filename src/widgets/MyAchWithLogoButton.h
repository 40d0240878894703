#pragma once

#include "widgets/MyButton.h"

namespace game {

/// A button with a small picture to the left of its title.
class MyAchWithLogoButton : public MyButton {
public:
    /// The kind that hangs from above on two cords.
    static MyAchWithLogoButton* create(const std::string& title, const std::string& logoFile);
    /// The plain kind.
    static MyAchWithLogoButton* create2(const std::string& title, const std::string& logoFile);

    Sprite* getLogo() const { return logo_; }

private:
    static MyAchWithLogoButton* build(const ButtonStyle& style, const std::string& logoFile, float contentY);

    Sprite* logo_ = nullptr;
};

}  // namespace game
