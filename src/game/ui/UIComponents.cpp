/*
 * Registers the interface's panels and components by type name, so that prefabs can contain them.
 * Each registration with fields pairs a reader, which turns prefab data into a small struct, with
 * a function that adds the component and copies the struct into it. Types without fields to read
 * go through RegisterPlain, and those with a single bool, int or float share one template.
 */
#include "game/ui/UIComponents.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "game/startup/LoadPanel.h"
#include "game/ui/BackPanel.h"
#include "game/ui/ButtonHelper.h"
#include "game/ui/CurrencyTip.h"
#include "game/ui/CustomButton.h"
#include "game/ui/CustomSelectable.h"
#include "game/ui/LongPressButton.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/ProgressUI.h"
#include "game/ui/ProgressUI_3D.h"
#include "game/ui/RedPoint.h"
#include "game/ui/RootPanel.h"
#include "game/ui/SkinImage.h"
#include "game/ui/Tip.h"
#include "game/ui/TipPanel.h"
#include "game/ui/UIArrow.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIState.h"
#include "game/ui/UITipFollow.h"
#include "game/ui/UITool.h"
#include "game/util/RegisterPlain.h"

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
            // The values fill F by position, so their order has to match its declaration; all four
            // are bools, and a swap would still compile.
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
            // The easing is stored by name in the prefab and converted while reading, so an
            // unknown name is reported against its key "ease".
            const std::string name = r.String("ease", "OutQuad");
            auto ease = engine::EaseFromName(name);
            if (!ease) r.Fail("ease", "unknown easing \"" + name + "\"");
            // These fallbacks repeat the member defaults in Tip.h; change both together, or a tip
            // from a prefab without the keys will differ from one made in code.
            return F{*ease, r.Float("LocalH", 100.0f), r.Bool("IsHide", true)};
        },
        [](GameObject& o, const F& f) {
            auto* t = o.AddComponent<Tip>();
            t->ease = f.ease;
            t->LocalH = f.h;
            t->IsHide = f.hide;
        });
}

// Registers a component with one configurable member, given as a pointer to member. V has to be
// bool, int or float, as any other type would end up in the Float branch.
template <typename T, typename V> void RegisterOneField(const char* key, V fallback, V T::*field) {
    struct F {
        V value;
    };
    ComponentRegistry::Register<F>(
        T::kTypeName,
        [key, fallback](FieldReader& r) {
            // Only the branch for V is compiled. With a plain if, the others would be compiled
            // too, and a float in the braces of an int field is a narrowing error.
            if constexpr (std::is_same_v<V, bool>)
                return F{r.Bool(key, fallback)};
            else if constexpr (std::is_same_v<V, int>)
                return F{r.Int(key, fallback)};
            else
                return F{r.Float(key, fallback)};
        },
        [field](GameObject& o, const F& f) {
            if (T* c = o.AddComponent<T>()) c->*field = f.value;
        });
}

} // namespace

void RegisterUIComponents() {
    RegisterPanel<LoadPanel>();
    RegisterPanel<BackPanel>();
    // Root is the panel class from RootPanel.h, not the badge tree's top node.
    RegisterPanel<Root>();
    RegisterPanel<TipPanel>();
    RegisterButtonHelper();
    RegisterTip();
    RedPoint::Register();
    // Has its own registration because its field is an enum, which RegisterOneField does not read.
    SkinImage::Register();
    RegisterPlain<UITool>();
    RegisterPlain<CustomButton>();
    RegisterPlain<CustomSelectable>();
    // The type arguments are written out, and the number is the fallback handed to the reader
    // along with the key.
    RegisterOneField<LongPressButton, float>("LongPressTime", 2.0f, &LongPressButton::LongPressTime);
    RegisterOneField<ProgressUI, bool>("IsShowFull", false, &ProgressUI::IsShowFull);
    RegisterOneField<ProgressUI_3D, bool>("HasSlow", false, &ProgressUI_3D::HasSlow);
    RegisterOneField<CurrencyTip, int>("LineNum", 2, &CurrencyTip::LineNum);
    RegisterPlain<UIArrow>();
    RegisterPlain<UITipFollow>();
    RegisterPlain<UIState>();
}

} // namespace seatwise
