#pragma once

#include "app/Common.h"

namespace game {

/// Which edition of the game this is. The desktop program plays the Android one.
class VersionManager {
public:
    enum class Edition { Android, IOS, Win32 };

    static VersionManager& sharedInstance() { return Director::get().shared<VersionManager>(); }
    static bool isAndroid() { return sharedInstance().edition == Edition::Android; }
    static bool isIOS() { return sharedInstance().edition == Edition::IOS; }
    static bool isWin32() { return sharedInstance().edition == Edition::Win32; }

    // Fixed answers would do for the game; a member lets tests play what the other editions do differently.
    Edition edition = Edition::Android;
};

}  // namespace game
