#include "game/ui/UIComponents.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/util/RegisterPlain.h"
#include "engine/tween/Ease.h"
#include "game/startup/LoadPanel.h"
#include "game/ui/ButtonHelper.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/Tip.h"

namespace seatwise {
namespace {

using engine::ComponentRegistry;
using engine::FieldReader;
using engine::GameObject;

void RegisterButtonHelper() {
    struct F {
        bool changeSize, effect, sfx, light;
    };
    ComponentRegistry::Register<F>(
        ButtonHelper::kTypeName,
        [](FieldReader& r) {
            return F{r.Bool("IsChangeSize", true), r.Bool("IsShowEffect", true), r.Bool("IsShowSFX", true),
                     r.Bool("IsHasLight", false)};
        },
        [](GameObject& o, const F& f) {
            auto* h = o.AddComponent<ButtonHelper>();
            h->IsChangeSize = f.changeSize;
            h->IsShowEffect = f.effect;
            h->IsShowSFX = f.sfx;
            h->IsHasLight = f.light;
        });
}

void RegisterTip() {
    struct F {
        engine::Ease ease;
        float h;
        bool hide;
    };
    ComponentRegistry::Register<F>(
        Tip::kTypeName,
        [](FieldReader& r) {
            const std::string name = r.String("ease", "OutQuad");
            auto ease = engine::EaseFromName(name);
            if (!ease) r.Fail("ease", "unknown easing \"" + name + "\"");
            return F{*ease, r.Float("LocalH", 100.0f), r.Bool("IsHide", true)};
        },
        [](GameObject& o, const F& f) {
            auto* t = o.AddComponent<Tip>();
            t->ease = f.ease;
            t->LocalH = f.h;
            t->IsHide = f.hide;
        });
}

} // namespace

void RegisterUIComponents() {
    RegisterPanel<LoadPanel>();
    RegisterButtonHelper();
    RegisterTip();
}

} // namespace seatwise
