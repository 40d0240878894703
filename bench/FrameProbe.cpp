// Preloaded into an SDL program, this prints the time of the monotonic clock after each frame it presents.

#include <chrono>
#include <cstdio>

#include <dlfcn.h>

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("frame %.6f\n", now.count());
    std::fflush(stdout);
}
