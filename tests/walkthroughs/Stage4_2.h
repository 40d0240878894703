#pragma once

#include "support/Driver.h"

namespace support {

void playStage4_2(Driver& player);

/// The legs of the way, in order.
namespace stage4_2 {

/// In either paged book. Returns when the leaf has come down.
void turnPage(Driver& player);

}  // namespace stage4_2

}  // namespace support
