#pragma once

#include "support/Driver.h"

namespace support {

// The duels have no win overlay: each of these ends when the next screen has opened.
void playStage1_1(Driver& player);
void playStage1_2(Driver& player);
/// Ends on the title screen.
void playStage1_3(Driver& player);
/// Only after the bad ending. Ends on the title screen.
void playStage1_3ToGoodEnding(Driver& player);

/// Hears out the talk of the first or the second duel and gives the command of that key.
void chooseInDuel(Driver& player, const std::string& command);
/// Hears out the talk of the third duel, if there is any.
void talkUntilAskedToSurrender(Driver& player);

}  // namespace support
