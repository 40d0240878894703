#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "app/AppDelegate.h"
#include "frontend/SplashScene.h"
#include "platform/Desktop.h"
#include "platform/Log.h"

int main() {
    std::optional<platform::Desktop> desktop;
    try {
        desktop.emplace();
        desktop->checkTheInstallation();
        // Two games on one save would each write their own copy of it over the other's.
        if (!desktop->claimTheSave()) {
            return EXIT_FAILURE;
        }
        engine::Director director(desktop->ports());
        engine::Application& application = game::start(game::createSplashScene);
        if (!application.applicationDidFinishLaunching()) {
            throw std::runtime_error("the game could not be launched");
        }
        desktop->run(director, application);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::logError(error.what());
        // A player who started the game from an icon never sees standard error. Without a display, though,
        // there is no desktop to say it on.
        if (desktop) {
            desktop->tellWhyTheGameEnds(error);
        }
        return EXIT_FAILURE;
    }
}
