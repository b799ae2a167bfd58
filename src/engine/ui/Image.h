#pragma once
// A UI image: a sprite (SVG or PNG by resource path) or, without one, a plain
// colour, drawn in its RectTransform. Simple (stretched, or fitted when
// preserveAspect), sliced (nine-slice: the borders keep their size, in sprite
// units, the middle stretches) or filled (horizontal or vertical, from the
// origin side, by fillAmount 0..1). Its material adds the game's effects (see
// Material): fade, grey, the shine highlight and the spotlight overlay.
#include "engine/ui/Graphic.h"

#include <array>
#include <string>

struct SDL_Texture;

namespace engine {

struct Affine;
struct Rect;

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
    void DrawSliced(Painter& painter, const Affine& model, const Rect& rect, Color color,
                    SDL_Texture* texture, Vec2 native) const;
    bool DrawSlicedCopy(Painter& painter, const Affine& model, const Rect& rect, Color color,
                        SDL_Texture* texture, Vec2 native, const std::array<float, 4>& source,
                        const std::array<float, 4>& border) const;
    void DrawShine(Painter& painter, const Affine& model, const Rect& rect, SDL_Texture* texture,
                   Vec2 uvMax) const;
    void DrawSpotlight(Painter& painter, const Affine& model, const Rect& rect, Color color) const;

    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    std::array<float, 4> border_{0, 0, 0, 0};
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
};

} // namespace engine
