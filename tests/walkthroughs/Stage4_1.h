#pragma once

#include "support/Driver.h"

namespace support {

void playStage4_1(Driver& player);

/// The legs of the way, in order.
namespace stage4_1 {

/// Drags a scrip to the right as far as it goes.
void pullScrip(Driver& player, const std::string& picture);
void typeCode(Driver& player, std::string_view digits);
/// Drags the bomb off the book and lets it go off there.
void disposeOfBomb(Driver& player);

}  // namespace stage4_1

}  // namespace support
