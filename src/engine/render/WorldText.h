#pragma once
// Text in the world (seat numbers and labels): the UI text machinery drawn by
// the main camera. Laid out in a box of `size` world units centred on the
// object; the font size is in hundredths of a world unit (100 pixels per unit,
// as sprites), so a size of 30 is 0.3 units tall.
#include "engine/core/Vec2.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/TextBlock.h"

namespace engine {

class WorldText : public WorldDrawable {
public:
    static constexpr float kUnitsPerWorldUnit = 100.0f;

    WorldText();
    std::shared_ptr<Component> Clone() const override { return std::make_shared<WorldText>(*this); }

    TextBlock& Block() { return block_; }
    const TextBlock& Block() const { return block_; }
    void SetText(std::string text) { block_.SetText(std::move(text)); }
    const std::string& GetText() const { return block_.GetText(); }
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

    void DrawWorld(Painter& painter, const Camera& camera) const override;

private:
    TextBlock block_;
    Vec2 size_{2, 1};
};

} // namespace engine
