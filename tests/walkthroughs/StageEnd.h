#pragma once

#include "support/Driver.h"

namespace support {

/// From the interlude's opening to that of the final stage.
void playStageEnd_1(Driver& player);

// The acts of the final stage, each from where the one before ends.
/// From the opening until the key is taken and the hero has landed.
void fetchCastleKey(Driver& player);
/// Until the controls are taken away.
void enterCastle(Driver& player);
/// Until the fight menu is open.
void hearTheTruth(Driver& player);
/// From the fight menu, with the hint dialog closed, until Vell is whole.
void reassembleVell(Driver& player);
/// Until the hero's last line is typed.
void slapWholeVell(Driver& player);

/// All of these, from the final stage's opening.
void playStageEnd_2(Driver& player);

// The endings, each from where playStageEnd_2 ends.
/// Vell begs only a player who has liked him in the strange place. Returns once the banner has been answered.
void answerVell(Driver& player, bool forgive);
/// Waits for the bad ending and answers its banner: going back opens stage 1-3, declining the title screen.
void finishBadEnding(Driver& player, bool goBack);
/// Waits for the normal ending and taps on to the title screen.
void finishNormalEnding(Driver& player);

}  // namespace support
