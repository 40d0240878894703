#pragma once

#include "engine/Application.h"
#include "engine/Director.h"
#include "platform/DesktopSystem.h"
#include "platform/FileStorage.h"
#include "platform/PangoText.h"
#include "platform/SdlAudio.h"
#include "platform/Window.h"

namespace platform {

/// The machine as the engine sees it: all its ports, and the frame loop. It must outlive the director.
class Desktop {
public:
    /// Throws std::runtime_error, worded for the player, when there is no display.
    Desktop();

    /// Throws engine::DamagedInstallation when the game's resources are not beside it.
    void checkTheInstallation() const;
    engine::Ports ports() { return {window_, text_, audio_, storage_, system_}; }
    /// Keeps other games off the saved game while this one plays. If another game holds it, says so, waits
    /// for the player to read it, and answers false: then this game must end without touching the save.
    bool claimTheSave();
    /// Plays until the game ends or its window is closed.
    void run(engine::Director& director, engine::Application& application);
    /// Tells the player why the game must end, in the box of a blank window, and waits until it is read.
    void tellWhyTheGameEnds(const std::exception& error);

private:
    void waitForTheMessageToBeRead();

    FileStorage storage_;
    PangoText text_;
    MessageBox messageBox_{text_};
    DesktopSystem system_{userLocale(), messageBox_, storage_};
    Window window_{messageBox_};
    SdlAudio audio_;
};

}  // namespace platform
