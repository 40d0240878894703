#pragma once

#include <memory>
#include <vector>

#include "support/ScreenDriver.h"

namespace support {

/// The script steps that talk boxes carry in their stage tags, one for each line as it comes up, from now
/// on and in order.
std::shared_ptr<const std::vector<int>> recordTalkSteps(ScreenDriver& player);

}  // namespace support
