// The yardstick for the game in a real window: it only clears and presents, 60 times a second.

#include <chrono>
#include <cstdio>
#include <thread>

#include <SDL.h>

int main() {
    constexpr std::chrono::nanoseconds FRAME{1'000'000'000 / 60};

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    for (auto next = std::chrono::steady_clock::now() + FRAME; !SDL_QuitRequested(); next += FRAME) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(next);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
