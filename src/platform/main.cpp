#include <cstdlib>
#include <stdexcept>

#include "app/AppDelegate.h"
#include "frontend/SplashScene.h"
#include "platform/Desktop.h"
#include "platform/Log.h"

int main() {
    try {
        platform::Desktop desktop;
        // Two games on one save would each write their own copy of it over the other's.
        if (!desktop.claimTheSave()) {
            return EXIT_FAILURE;
        }
        engine::Director director(desktop.ports());
        engine::Application& application = game::start(game::createSplashScene);
        if (!application.applicationDidFinishLaunching()) {
            throw std::runtime_error("the game could not be launched");
        }
        desktop.run(director, application);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        platform::logError(error.what());
        return EXIT_FAILURE;
    }
}
