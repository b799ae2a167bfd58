#pragma once
// A UI image: a sprite (SVG or PNG by resource path) or, without one, a plain
// colour, drawn in its RectTransform. Simple (stretched, or fitted when
// preserveAspect), sliced (nine-slice: the borders keep their size, in sprite
// units, the middle stretches) or filled (horizontal or vertical, from the
// origin side, by fillAmount 0..1). Its material adds the game's effects (see
// Material): fade, grey, the shine highlight and the spotlight overlay.
#include "engine/ui/Graphic.h"

#include <array>
#include <cstdint>
#include <string>

struct SDL_Rect;
struct SDL_Texture;

namespace engine {

struct Affine;
struct Rect;
struct SpriteRaster;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Cloneable<Image, Graphic> {
public:
    Image() = default;

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Nine-slice borders in sprite units: left, bottom, right, top.
    std::array<float, 4> Border() const { return border_; }
    void SetBorder(std::array<float, 4> border) { border_ = border; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // 0: fill from the left / bottom; 1: from the right / top.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin == 0 ? 0 : 1; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Sets the rect's size to the sprite's own size (nothing without a sprite).
    void SetNativeSize();

    void Draw(Painter& painter) const override;

private:
    void DrawSprite(Painter& painter, const Affine& model, const Rect& rect, Color color) const;
    void DrawSliced(Painter& painter, const Affine& model, const Rect& rect, Color color, SpriteRaster raster,
                    Vec2 native) const;
    bool DrawSlicedCopy(Painter& painter, const Affine& model, const Rect& rect, Color color,
                        SpriteRaster raster, Vec2 native, const std::array<float, 4>& source,
                        const std::array<float, 4>& border) const;
    struct Plate;
    // Whether `dst` is the plate's size scaled alike on both axes, within kMovingScaleRatio.
    static bool ScaledAlike(const Plate& plate, const SDL_Rect& dst);
    void DrawShine(Painter& painter, const Affine& model, const Rect& rect, SDL_Texture* texture,
                   Vec2 uvMax) const;
    void DrawSpotlight(Painter& painter, const Affine& model, const Rect& rect, Color color) const;

    // The nine-slice last composed for this image, and the size in pixels of its last draw: while that
    // size moves (a panel popping in, a bar growing) in-between sizes are kept only in passing, and
    // under a scale tween the plate made at a size near the one drawn is drawn scaled.
    struct Plate {
        std::uint64_t source = 0; // the raster it was made of
        std::array<int, 4> from{}, to{};
        int w = 0, h = 0;
        std::uint32_t tint = 0;
    };
    mutable Plate plate_;
    mutable int drawnW_ = 0, drawnH_ = 0;
    // While the size moves, a plate within this ratio of it (either way, alike on both axes) is drawn scaled.
    static constexpr float kMovingScaleRatio = 0.8f;

    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    std::array<float, 4> border_{0, 0, 0, 0};
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
};

} // namespace engine
