// Prints the peak memory, in MiB, of a program that does no more than clear an SDL window.

#include <cstdio>

#include <SDL.h>

#include "ProcessMemory.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 540, 960, 0), -1, 0);
    if (!renderer) return 1;
    for (int frame = 0; frame < 60; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    std::printf("%f\n", MegabytesOf("VmHWM:"));
    SDL_Quit();
}
