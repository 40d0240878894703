#pragma once

// The ways through the screens around the stages.

#include "support/Driver.h"

namespace support {

/// Waits until the title screen has come and all is in its place. A plea for a rating is put off.
void waitForTitleScreen(Driver& player);

// From the title screen, which each of them waits for. They return as the next screen opens.
/// Starts or continues the game, and returns as the stage opens.
void playOn(Driver& player);
void openStageSelect(Driver& player);
void openStrangePlace(Driver& player);
void openAchievements(Driver& player);
/// Stays on the title screen, with the sound as it was.
void earnSpeakerCrusher(Driver& player);

// From the stage select. They scroll to what is wanted, and return as it opens.
void chooseStage(Driver& player, int chapter, int stage);
void chooseFinalStage(Driver& player);
/// By the key of its name, such as "HARD_MODE".
void chooseMode(Driver& player, const std::string& key);

/// Drags the list on the screen until the node in it is well within reach.
void scrollTo(Driver& player, const engine::Node& node);
/// Returns as the stage opens: at once, unless the world map is showing.
void passWorldMap(Driver& player);
/// In any stage with a hint button. Ends with the hint dialog closed again.
void earnLidpeeker(Driver& player);

}  // namespace support
