#pragma once

// Small things that several screens of the front end are made of.

#include "widgets/Panel.h"

namespace game {

inline constexpr const char* TITLE_MUSIC = "Audio_bgm_into_the_castle.mp3";
/// The stretchable middle of "Common_btn2.png".
inline constexpr Rect PLATE_INSETS{16, 11, 93, 16};

/// Has a list come in from the right to where it has been placed.
void slideIn(ScrollView* list);
/// The back keys do what the screen's back button does, with its sound.
void leaveOnBackKey(Scene* scene, const Callback<>& leave);
/// The heading that straddles a panel's top edge.
Panel* createTitlePlate(const std::string& title);

}  // namespace game
