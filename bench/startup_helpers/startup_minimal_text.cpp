// The yardstick for the start-up figures: about the least an SDL program can do
// to show text, namely open the game's font, draw one line of it with the
// software renderer into a 540 x 1170 surface (the game's headless frame) and
// quit. Whole-process times of the game are quoted as multiples of this one.
//
//   startup_minimal_text FONT_FILE
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FONT_FILE\n", argv[0]);
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL or SDL_ttf does not start: %s\n", SDL_GetError());
        return 1;
    }
    int code = 1;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 1170, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[1], 36);
    if (renderer && font) {
        SDL_SetRenderDrawColor(renderer, 250, 246, 238, 255);
        SDL_RenderClear(renderer);
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, "第1关 坐在窗边的人", SDL_Color{40, 40, 40, 255});
        SDL_Texture* texture = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
        if (texture) {
            const SDL_Rect where{40, 80, line->w, line->h};
            SDL_RenderCopy(renderer, texture, nullptr, &where);
            SDL_RenderPresent(renderer);
            code = 0;
            SDL_DestroyTexture(texture);
        }
        SDL_FreeSurface(line);
    }
    if (code != 0) std::fprintf(stderr, "drawing failed: %s\n", SDL_GetError());
    if (font) TTF_CloseFont(font);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
    SDL_Quit();
    return code;
}
