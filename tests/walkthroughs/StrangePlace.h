#pragma once

#include "support/Driver.h"

namespace support {

/// Gives the right answers to the quiz's first questions.
void answerQuiz(Driver& player, int questions = 8);
// On Vell's card.
void likeVell(Driver& player, int times);
void dislikeVell(Driver& player, int times);

// Each starts as its mode opens and ends on the stage select.
void playSimpleMode(Driver& player);
void playHardMode(Driver& player);
void playRichMode(Driver& player);

}  // namespace support
