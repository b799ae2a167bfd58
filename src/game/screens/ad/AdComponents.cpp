/*
 * Registers the advert components so that prefabs can name them. Four go through the shared panel
 * and plain helpers. BaseBuyButton has settings of its own, so it gets a reader that turns the
 * prefab's fields into a BuyFields value and a second step that adds the component and copies the
 * value onto it.
 */
#include "game/screens/ad/AdComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/screens/ad/ADButton.h"
#include "game/screens/ad/ADPanel.h"
#include "game/screens/ad/BaseBuyButton.h"
#include "game/screens/ad/LockTimeUI.h"
#include "game/sdk/HouseAdvert.h"
#include "game/ui/PanelRegistry.h"
#include "game/util/RegisterPlain.h"

#include <cmath>

namespace seatwise {
namespace {

struct BuyFields {
    CurrencyType type = CurrencyType::Diamond;
    float num = 0;
};

void RegisterBaseBuyButton() {
    engine::ComponentRegistry::Register<BuyFields>(
        BaseBuyButton::kTypeName,
        [](engine::FieldReader& r) {
            BuyFields f;
            f.type = r.Enum<CurrencyType>("currencyType",
                                          {{"Coin", CurrencyType::Coin},
                                           {"Diamond", CurrencyType::Diamond},
                                           {"ADTicket", CurrencyType::ADTicket},
                                           {"Prop_Seat", CurrencyType::Prop_Seat},
                                           {"Prop_Condition", CurrencyType::Prop_Condition}},
                                          CurrencyType::Diamond);
            f.num = r.Float("Num", 0.0f);
            // BtnCB passes -Num to SetCurrency, so a negative amount would arrive there as a
            // positive one. NaN needs the isfinite test, because NaN < 0 is false.
            if (!std::isfinite(f.num) || f.num < 0) r.Fail("Num", "the amount spent must be 0 or more");
            return f;
        },
        [](engine::GameObject& object, const BuyFields& f) {
            if (auto* button = object.AddComponent<BaseBuyButton>()) {
                // Plain assignment is enough here: Start calls RefreshUI later, once the children
                // are found.
                button->currencyType = f.type;
                button->Num = f.num;
            }
        });
}

} // namespace

void RegisterAdComponents() {
    RegisterPanel<ADPanel>();
    RegisterPlain<ADButton>();
    RegisterPlain<LockTimeUI>();
    RegisterPlain<HouseAdvert>();
    RegisterBaseBuyButton();
}

} // namespace seatwise
