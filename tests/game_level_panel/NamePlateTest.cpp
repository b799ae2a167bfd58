// What a seated person's card looks like on the map: drawn headless at the
// phone's size on the cinema, the darkest floor of the game.
#include "LevelPanelHarness.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/PersonItem.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace seatwise::level_panel {
namespace {

// Share of the pixels that are light in the middle half of the name's box on a seated card (the card
// is centred on its seat, the name box 150 x 50 canvas units, 90 below the card's centre).
float LightShareBehindName(SDL_Surface* frame, const GameSeat& seat, float cardScale) {
    const float scale = static_cast<float>(frame->h) / 2340.0f; // the canvas is 2340 units high
    const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(seat.Pos());
    const float cx = at.x, cy = at.y + 90 * scale * cardScale;
    const float hx = 75 * scale * cardScale, hy = 12 * scale * cardScale;
    int light = 0, all = 0;
    for (int y = std::max(0, static_cast<int>(cy - hy)); y < std::min(frame->h, static_cast<int>(cy + hy));
         ++y)
        for (int x = std::max(0, static_cast<int>(cx - hx));
             x < std::min(frame->w, static_cast<int>(cx + hx)); ++x) {
            Uint8 r, g, bl;
            SDL_GetRGB(static_cast<const Uint32*>(frame->pixels)[y * frame->pitch / 4 + x], frame->format, &r,
                       &g, &bl);
            light += 0.299f * r + 0.587f * g + 0.114f * bl > 190 ? 1 : 0;
            ++all;
        }
    return all ? static_cast<float>(light) / all : 0;
}

TEST(NamePlate, ASeatedNameOnTheDarkestFloorSitsOnALightPlate) {
    LevelSession s;
    s.StartLevel(13); // main/013 plays in the cinema
    // Drawn as the game draws: the camera knows the output size from the first frame on.
    std::string error;
    auto renderer = engine::Renderer::CreateHeadless(1080, 2340, error);
    ASSERT_TRUE(renderer) << error;
    engine::FrameRenderer frames(*renderer);
    frames.Attach(s.H().App());
    s.H().Run(1);
    MainGameControl* control = MainGameControl::Inst();
    const int id = control->AllPerson().front()->ID();
    control->FinishPerson(id);
    s.H().RunSeconds(0.6);
    frames.Detach();
    SDL_Surface* frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);

    PersonItem* card = LevelSession::Panel().PersonDictionary.at(id).Get();
    GameSeat* seat = control->GetSeat(control->GetPerson(id)->SeatID());
    ASSERT_TRUE(card && seat);
    // Behind the glyphs of the name: the plate's light colour over most of the name's box.
    EXPECT_GT(LightShareBehindName(frame, *seat, card->GetGameObject()->GetTransform().LocalScale().x), 0.6f);
    SDL_FreeSurface(frame);
}

TEST(NamePlate, ALongNameShrinksToItsCardAndAShortOneKeepsItsSize) {
    LevelSession s;
    s.StartLevel(13);
    PersonItem* card = LevelSession::Panel().PersonItems.front().Get();
    engine::Text& name = *card->NameTmp();
    const int base = name.FontSize();
    const float width = name.GetRectTransform()->Size().x;
    name.SetText("宇航员阿星");
    PersonItem::FitToWidth(name, base);
    EXPECT_LE(name.PreferredWidth(), width);
    EXPECT_LT(name.FontSize(), base);
    name.SetText("阿星");
    PersonItem::FitToWidth(name, base);
    EXPECT_EQ(name.FontSize(), base);
}

} // namespace
} // namespace seatwise::level_panel
