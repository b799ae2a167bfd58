/*
 * Sets an image's sprite and settles in the same call whether the image follows the skin, so a
 * reused image carries no following over from its last picture.
 */
#include "game/ui/CurrencyIcon.h"

#include "engine/ui/Image.h"
#include "game/config/ResourcesConfig.h"
#include "game/model/DataContral.h"
#include "game/ui/SkinImage.h"

namespace seatwise {

void ShowCurrencyIcon(engine::Image& image, CurrencyType type) {
    if (const auto& config = DataContral::Config())
        image.SetSprite(config->CurrencyIcon(static_cast<int>(type)));
    if (type == CurrencyType::Coin)
        SkinImage::Follow(image, BaseSkinType::Meat);
    else
        SkinImage::Unfollow(image);
}

void ShowPlainIcon(engine::Image& image, const std::string& sprite) {
    SkinImage::Unfollow(image);
    image.SetSprite(sprite);
}

} // namespace seatwise
