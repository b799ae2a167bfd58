/*
 * Connects component names in prefab data to code that parses their fields and builds the
 * components. Each registration pairs a reader, which fills a plain struct from a FieldReader,
 * with an applier, which adds the component to an object and passes the struct to its setters.
 * Fields shared by the pressable widgets and by the two layout groups are parsed by common
 * helpers. Limits on values are checked in the readers, so the appliers just copy them, in an
 * order that matters where one setter limits another, as for the slider.
 */
#include "engine/ui/widgets/WidgetComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/LayoutElement.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Parsed form of the fields common to Button, Toggle and Slider; it holds the target as a
// reference path, since reading happens before there is a component to link.
struct SelectableFields {
    bool interactable = true;
    ObjectRef target;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
};

// Reads the shared keys from the same reader as the widget's own keys, so they sit beside them at
// one level in the prefab data.
SelectableFields ReadSelectable(FieldReader& r) {
    SelectableFields f;
    f.interactable = r.Bool("interactable", true);
    f.target = r.OptionalRef("targetGraphic");
    f.transition = r.Enum<SelectableTransition>(
        "transition", {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}},
        SelectableTransition::ColorTint);
    auto color = [&](const char* key, Color fallback) {
        return Color::FromArray(r.Color(key, {fallback.r, fallback.g, fallback.b, fallback.a}));
    };
    // A default ColorBlock supplies the fallbacks, so the defaults live in Selectable.h alone;
    // without disabledColor, for example, the tint is 0.784 grey at alpha 0.5.
    const ColorBlock d;
    f.colors.normal = color("normalColor", d.normal);
    f.colors.highlighted = color("highlightedColor", d.highlighted);
    f.colors.pressed = color("pressedColor", d.pressed);
    f.colors.selected = color("selectedColor", d.selected);
    f.colors.disabled = color("disabledColor", d.disabled);
    f.colors.colorMultiplier = r.Float("colorMultiplier", d.colorMultiplier);
    f.colors.fadeDuration = r.Float("fadeDuration", d.fadeDuration);
    // Zero passes, since it stands for an immediate change.
    if (f.colors.fadeDuration < 0) r.Fail("fadeDuration", "must not be negative");
    return f;
}

// Without a targetGraphic key the path setter is not called, which leaves the widget on its
// default target.
void ApplySelectable(Selectable& s, const SelectableFields& f) {
    s.SetInteractable(f.interactable);
    if (f.target) s.SetTargetGraphicPath(f.target);
    s.SetTransition(f.transition);
    s.SetColors(f.colors);
}

struct ToggleFields {
    SelectableFields base;
    bool isOn = false;
    ObjectRef graphic;
};

struct SliderFields {
    SelectableFields base;
    float min = 0, max = 1, value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    ObjectRef fill, handle;
};

struct ScrollFields {
    ObjectRef content, viewport;
    bool horizontal = true, vertical = true, inertia = true;
    MovementType movement = MovementType::Elastic;
    float elasticity = 0.1f, deceleration = 0.135f;
};

// One struct serves both layout groups, because their registrations differ only in the name and
// the class that AddGroup creates.
struct GroupFields {
    Padding padding;
    float spacing = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool controlWidth = true, controlHeight = true, expandWidth = true, expandHeight = true;
};

GroupFields ReadGroup(FieldReader& r) {
    GroupFields f;
    // Padding is a nested object with its own reader, so its keys need their own CheckAllRead; a
    // side left out becomes 0.
    if (r.Has("padding")) {
        FieldReader p = r.Object("padding");
        f.padding = {p.Float("left", 0), p.Float("right", 0), p.Float("top", 0), p.Float("bottom", 0)};
        p.CheckAllRead();
    }
    f.spacing = r.Float("spacing", 0);
    f.alignment = r.Enum<TextAnchor>("childAlignment",
                                     {{"UpperLeft", TextAnchor::UpperLeft},
                                      {"UpperCenter", TextAnchor::UpperCenter},
                                      {"UpperRight", TextAnchor::UpperRight},
                                      {"MiddleLeft", TextAnchor::MiddleLeft},
                                      {"MiddleCenter", TextAnchor::MiddleCenter},
                                      {"MiddleRight", TextAnchor::MiddleRight},
                                      {"LowerLeft", TextAnchor::LowerLeft},
                                      {"LowerCenter", TextAnchor::LowerCenter},
                                      {"LowerRight", TextAnchor::LowerRight}},
                                     TextAnchor::UpperLeft);
    f.controlWidth = r.Bool("childControlWidth", true);
    f.controlHeight = r.Bool("childControlHeight", true);
    f.expandWidth = r.Bool("childForceExpandWidth", true);
    f.expandHeight = r.Bool("childForceExpandHeight", true);
    return f;
}

// Group is a concrete layout class, so each instantiation is an ordinary function that can be
// handed to Register as its applier. Nothing is set when AddComponent returns null.
template <typename Group> void AddGroup(GameObject& object, const GroupFields& f) {
    if (auto* g = object.AddComponent<Group>()) {
        g->SetPadding(f.padding);
        g->SetSpacing(f.spacing);
        g->SetChildAlignment(f.alignment);
        g->SetChildControlSize(f.controlWidth, f.controlHeight);
        g->SetChildForceExpand(f.expandWidth, f.expandHeight);
    }
}

// Shared by both axes of the fitter; the key picks the axis, and an absent key leaves that axis
// unconstrained.
FitMode ReadFit(FieldReader& r, const char* key) {
    return r.Enum<FitMode>(key,
                           {{"Unconstrained", FitMode::Unconstrained},
                            {"MinSize", FitMode::MinSize},
                            {"PreferredSize", FitMode::PreferredSize}},
                           FitMode::Unconstrained);
}

} // namespace

// Fills the ComponentRegistry in one pass. The lambdas capture nothing, so they hold no reference
// to this function's locals after it returns.
void RegisterWidgetComponents() {
    struct RaycasterFields {
        int blockingMask = Layers::kEverything;
        bool ignoreReversed = true;
    };
    ComponentRegistry::Register<RaycasterFields>(
        "GraphicRaycaster",
        [](FieldReader& r) {
            return RaycasterFields{r.Int("blockingMask", Layers::kEverything),
                                   r.Bool("ignoreReversedGraphics", true)};
        },
        [](GameObject& o, const RaycasterFields& f) {
            if (auto* g = o.AddComponent<GraphicRaycaster>()) {
                g->SetBlockingMask(f.blockingMask);
                g->SetIgnoreReversedGraphics(f.ignoreReversed);
            }
        });

    // A button has no fields of its own here, so the shared struct and reader are used directly.
    ComponentRegistry::Register<SelectableFields>("Button", ReadSelectable,
                                                  [](GameObject& o, const SelectableFields& f) {
                                                      if (auto* b = o.AddComponent<Button>())
                                                          ApplySelectable(*b, f);
                                                  });

    ComponentRegistry::Register<ToggleFields>(
        "Toggle",
        [](FieldReader& r) {
            // Braced initialisers are evaluated left to right, so the shared keys are read first,
            // then the toggle's own.
            return ToggleFields{ReadSelectable(r), r.Bool("isOn", false), r.OptionalRef("graphic")};
        },
        [](GameObject& o, const ToggleFields& f) {
            if (auto* t = o.AddComponent<Toggle>()) {
                ApplySelectable(*t, f.base);
                if (f.graphic) t->SetCheckGraphicPath(f.graphic);
                // Loading a prefab is not a user change, so the state is set without raising
                // OnValueChanged. The check graphic gets its state again in Toggle::Awake, once
                // the path is resolved.
                t->SetIsOnWithoutNotify(f.isOn);
            }
        });

    ComponentRegistry::Register<SliderFields>(
        "Slider",
        [](FieldReader& r) {
            SliderFields f;
            f.base = ReadSelectable(r);
            f.min = r.Float("minValue", 0);
            f.max = r.Float("maxValue", 1);
            // Equal bounds pass; NormalizedValue then reports 0. Slider::SetRange would swap
            // reversed bounds without complaint, so the mistake is reported here.
            if (f.min > f.max) r.Fail("maxValue", "must not be below minValue");
            // The fallback is the minimum just read, so a range of 5..10 without a value starts at
            // 5, not 0.
            f.value = r.Float("value", f.min);
            f.wholeNumbers = r.Bool("wholeNumbers", false);
            f.direction = r.Enum<SliderDirection>("direction",
                                                  {{"LeftToRight", SliderDirection::LeftToRight},
                                                   {"RightToLeft", SliderDirection::RightToLeft},
                                                   {"BottomToTop", SliderDirection::BottomToTop},
                                                   {"TopToBottom", SliderDirection::TopToBottom}},
                                                  SliderDirection::LeftToRight);
            f.fill = r.OptionalRef("fillRect");
            f.handle = r.OptionalRef("handleRect");
            return f;
        },
        [](GameObject& o, const SliderFields& f) {
            if (auto* s = o.AddComponent<Slider>()) {
                ApplySelectable(*s, f.base);
                // Range and rounding come before the value, because Set clamps against the limits
                // in force: 7 meant for 0..10 would become 1 under the default 0..1. The
                // notifications SetRange and SetWholeNumbers can raise reach no one, as a new
                // slider has no listeners.
                s->SetRange(f.min, f.max);
                s->SetWholeNumbers(f.wholeNumbers);
                s->SetDirection(f.direction);
                if (f.fill) s->SetFillRectPath(f.fill);
                if (f.handle) s->SetHandleRectPath(f.handle);
                // The links may still be unresolved here; Slider::Awake draws the value again
                // after resolving them.
                s->SetValueWithoutNotify(f.value);
            }
        });

    ComponentRegistry::Register<ScrollFields>(
        "ScrollRect",
        [](FieldReader& r) {
            ScrollFields f;
            // Content is read with Ref and viewport with OptionalRef, which is why only the
            // viewport is tested before its path is set.
            f.content = r.Ref("content");
            f.viewport = r.OptionalRef("viewport");
            f.horizontal = r.Bool("horizontal", true);
            f.vertical = r.Bool("vertical", true);
            f.movement = r.Enum<MovementType>("movementType",
                                              {{"Unrestricted", MovementType::Unrestricted},
                                               {"Elastic", MovementType::Elastic},
                                               {"Clamped", MovementType::Clamped}},
                                              MovementType::Elastic);
            f.elasticity = r.Float("elasticity", 0.1f);
            f.inertia = r.Bool("inertia", true);
            f.deceleration = r.Float("decelerationRate", 0.135f);
            // Zero elasticity and both ends of the deceleration range are allowed; values outside
            // are reported, each under its own key.
            if (f.elasticity < 0) r.Fail("elasticity", "must not be negative");
            if (f.deceleration < 0 || f.deceleration > 1) r.Fail("decelerationRate", "must be within 0..1");
            return f;
        },
        [](GameObject& o, const ScrollFields& f) {
            if (auto* s = o.AddComponent<ScrollRect>()) {
                s->SetContentPath(f.content);
                if (f.viewport) s->SetViewportPath(f.viewport);
                s->SetHorizontal(f.horizontal);
                s->SetVertical(f.vertical);
                s->SetMovement(f.movement);
                s->SetElasticity(f.elasticity);
                s->SetInertia(f.inertia);
                s->SetDecelerationRate(f.deceleration);
            }
        });

    ComponentRegistry::Register<GroupFields>("HorizontalLayoutGroup", ReadGroup,
                                             AddGroup<HorizontalLayoutGroup>);
    ComponentRegistry::Register<GroupFields>("VerticalLayoutGroup", ReadGroup, AddGroup<VerticalLayoutGroup>);

    struct FitterFields {
        FitMode horizontal, vertical;
    };
    ComponentRegistry::Register<FitterFields>(
        "ContentSizeFitter",
        [](FieldReader& r) {
            return FitterFields{ReadFit(r, "horizontalFit"), ReadFit(r, "verticalFit")};
        },
        [](GameObject& o, const FitterFields& f) {
            if (auto* c = o.AddComponent<ContentSizeFitter>()) {
                c->SetHorizontalFit(f.horizontal);
                c->SetVerticalFit(f.vertical);
            }
        });

    struct ElementFields {
        bool ignore;
        float minW, minH, prefW, prefH, flexW, flexH;
    };
    ComponentRegistry::Register<ElementFields>(
        "LayoutElement",
        [](FieldReader& r) {
            // Sizes fall back to -1 rather than 0, so a 0 written in the prefab stays distinct
            // from an absent key. The braces must follow the member order of ElementFields: width
            // before height in each pair.
            return ElementFields{r.Bool("ignoreLayout", false),  r.Float("minWidth", -1),
                                 r.Float("minHeight", -1),       r.Float("preferredWidth", -1),
                                 r.Float("preferredHeight", -1), r.Float("flexibleWidth", -1),
                                 r.Float("flexibleHeight", -1)};
        },
        [](GameObject& o, const ElementFields& f) {
            if (auto* e = o.AddComponent<LayoutElement>()) {
                e->SetIgnoreLayout(f.ignore);
                e->SetMinWidth(f.minW);
                e->SetMinHeight(f.minH);
                e->SetPreferredWidth(f.prefW);
                e->SetPreferredHeight(f.prefH);
                e->SetFlexibleWidth(f.flexW);
                e->SetFlexibleHeight(f.flexH);
            }
        });
}

} // namespace engine
