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
    } catch (const platform::MissingPicture& missing) {
        platform::logError(missing.what());
        // A player who started the game from an icon never sees standard error.
        desktop->tellThatAPictureIsMissing(missing);
        return EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        platform::logError(error.what());
        return EXIT_FAILURE;
    }
}
