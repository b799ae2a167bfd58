/*
 * Connects component names found in prefab data to the code that builds those components on a
 * GameObject. Each registration pairs two functions: the first turns a FieldReader into a plain
 * struct, filling in defaults and rejecting bad values, and the second adds the component and
 * hands it those values. The first has no access to the object, so a value it rejects is reported
 * before that component is added. Images, texts and sprites share helpers for materials and text
 * styles. The registrations reach ComponentRegistry through its static functions when
 * RenderComponents::Register runs.
 */
#include "engine/render/RenderComponents.h"

#include "engine/effects/CanvasParticles.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Vec2 V2(std::array<float, 2> a) {
    return {a[0], a[1]};
}

// Returns the object's T, adding one only if it has none. The rect handler and the Image, Text and
// CanvasParticles builders may all ask for a RectTransform on the same object: whichever comes
// first creates it, and the later ones reuse it with the anchors and size already set.
template <typename T> T* Ensure(GameObject& object) {
    T* c = object.GetComponent<T>();
    return c ? c : object.AddComponent<T>();
}

// Reads a nested "material" object through a reader of its own. Without a "shader" key the
// material gets kDefaultShader, and "floats", "vectors" and "keywords" may each be left out. The
// checks have no return after Fail, so they count on Fail not coming back.
Material ReadMaterial(FieldReader r) {
    Material m(r.String("shader", std::string(Material::kDefaultShader)));
    if (r.Has("floats")) {
        const nlohmann::json& floats = r.Raw("floats");
        if (!floats.is_object()) r.Fail("floats", "expected an object of names to numbers");
        for (const auto& [name, value] : floats.items()) {
            // Tested before the conversion because get<float> would turn a JSON true into 1
            // without complaint.
            if (!value.is_number()) r.Fail("floats", "\"" + name + "\" is not a number");
            m.SetFloat(name, value.get<float>());
        }
    }
    if (r.Has("vectors")) {
        const nlohmann::json& vectors = r.Raw("vectors");
        if (!vectors.is_object()) r.Fail("vectors", "expected an object of names to [x, y, z, w]");
        for (const auto& [name, value] : vectors.items()) {
            if (!value.is_array() || value.size() < 1 || value.size() > 4)
                r.Fail("vectors", "\"" + name + "\" is not 1-4 numbers");
            // Components that are not given stay zero: [2, 3] is stored as (2, 3, 0, 0). An empty
            // array is refused above, as are more than four numbers, which would overrun v.
            std::array<float, 4> v{0, 0, 0, 0};
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (!value[i].is_number()) r.Fail("vectors", "\"" + name + "\" is not 1-4 numbers");
                v[i] = value[i].get<float>();
            }
            m.SetVector(name, v);
        }
    }
    for (const std::string& keyword : r.Strings("keywords"))
        m.EnableKeyword(keyword);
    // Has to follow the last read above. A key added to the material format must be read before
    // this call, or it will count as unread.
    r.CheckAllRead();
    return m;
}

// The numbers, flags and enums here have no initialisers, and the Image reader declares the struct
// without braces. A member added here must therefore be assigned in that reader on every path, or
// the builder copies an indeterminate value. The same holds for TextFields and ReadText.
struct ImageFields {
    std::string sprite;
    Color color;
    ImageType type;
    bool preserveAspect;
    std::array<float, 4> border;
    FillMethod fillMethod;
    int fillOrigin;
    float fillAmount;
    bool raycastTarget;
    std::optional<Material> material;
};

struct TextFields {
    std::string text;
    int fontSize;
    Color color;
    HorizontalAlign align;
    VerticalAlign valign;
    bool richText, wrap, bold, raycastTarget;
    float lineSpacing;
};

// Shared by Text and WorldText, which differ only in the defaults they pass for size, colour and
// alignment. The reader is taken by reference, so the caller can go on to read its own keys from
// the same object.
TextFields ReadText(FieldReader& r, int defaultSize, Color defaultColor, HorizontalAlign h, VerticalAlign v) {
    TextFields f;
    f.text = r.String("text", "");
    f.fontSize = r.Int("fontSize", defaultSize);
    // Both ends are allowed: 1 and 512 pass, 0 and 513 fail.
    if (f.fontSize < 1 || f.fontSize > 512) r.Fail("fontSize", "must be 1..512");
    f.color =
        Color::FromArray(r.Color("color", {defaultColor.r, defaultColor.g, defaultColor.b, defaultColor.a}));
    f.align = r.Enum<HorizontalAlign>("align",
                                      {{"Left", HorizontalAlign::Left},
                                       {"Center", HorizontalAlign::Center},
                                       {"Right", HorizontalAlign::Right}},
                                      h);
    f.valign = r.Enum<VerticalAlign>(
        "valign",
        {{"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}},
        v);
    f.richText = r.Bool("richText", true);
    f.wrap = r.Bool("wrap", true);
    f.bold = r.Bool("bold", false);
    f.raycastTarget = r.Bool("raycastTarget", false);
    f.lineSpacing = r.Float("lineSpacing", 1.0f);
    // Written as a negated comparison so that NaN fails too, since NaN > 0 is false.
    if (!(f.lineSpacing > 0)) r.Fail("lineSpacing", "must be positive");
    return f;
}

// Copies what belongs to the text block itself. The raycast flag is not part of the style, so the
// Text builder sets it on the component instead.
void ApplyStyle(TextBlock& block, const TextFields& f) {
    block.SetText(f.text);
    TextStyle& s = block.MutableStyle();
    s.fontSize = f.fontSize;
    s.color = f.color;
    s.horizontal = f.align;
    s.vertical = f.valign;
    s.richText = f.richText;
    s.wrap = f.wrap;
    s.lineSpacing = f.lineSpacing;
    s.weight = f.bold ? FontWeight::Bold : FontWeight::Regular;
}

void RegisterUi() {
    // The rect is not a named component, so it has a handler of its own. Set receives all five
    // values at once, in the order anchors, pivot, position, size.
    ComponentRegistry::SetRectHandler([](GameObject& object, const PrefabRect& r) {
        Ensure<RectTransform>(object)->Set(V2(r.anchorMin), V2(r.anchorMax), V2(r.pivot),
                                           V2(r.anchoredPosition), V2(r.sizeDelta));
    });

    struct CanvasFields {
        int sortingOrder;
        bool overrideSorting;
    };
    ComponentRegistry::Register<CanvasFields>(
        "Canvas",
        [](FieldReader& r) {
            return CanvasFields{r.Int("sortingOrder", 0), r.Bool("overrideSorting", false)};
        },
        [](GameObject& o, const CanvasFields& f) {
            auto* c = o.AddComponent<Canvas>();
            c->SetSortingOrder(f.sortingOrder);
            c->SetOverrideSorting(f.overrideSorting);
        });

    struct ScalerFields {
        Vec2 reference;
        float match;
    };
    ComponentRegistry::Register<ScalerFields>(
        "CanvasScaler",
        [](FieldReader& r) {
            ScalerFields f{V2(r.Float2("referenceResolution", {1080, 2340})), r.Float("match", 1.0f)};
            if (!(f.reference.x > 0 && f.reference.y > 0))
                r.Fail("referenceResolution", "both sides must be positive");
            // Both ends are valid, so 0, 0.5 and 1 pass while 1.2 fails.
            if (f.match < 0 || f.match > 1) r.Fail("match", "must be 0..1");
            return f;
        },
        [](GameObject& o, const ScalerFields& f) {
            auto* s = o.AddComponent<CanvasScaler>();
            s->SetReferenceResolution(f.reference);
            s->SetMatchWidthOrHeight(f.match);
        });

    ComponentRegistry::Register<ImageFields>(
        "Image",
        [](FieldReader& r) {
            ImageFields f;
            f.sprite = r.String("sprite", "");
            f.color = Color::FromArray(r.Color("color", {1, 1, 1, 1}));
            f.type = r.Enum<ImageType>(
                "imageType",
                {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}},
                ImageType::Simple);
            f.preserveAspect = r.Bool("preserveAspect", false);
            f.border = {0, 0, 0, 0};
            if (r.Has("border")) {
                const nlohmann::json& b = r.Raw("border");
                // A single number is shorthand for four equal borders: 12 becomes {12, 12, 12,
                // 12}. An array must have exactly four numbers and keeps its order: left, bottom,
                // right, top.
                if (b.is_number())
                    f.border.fill(b.get<float>());
                else if (b.is_array() && b.size() == 4 &&
                         std::all_of(b.begin(), b.end(), [](auto& e) { return e.is_number(); })) {
                    for (std::size_t i = 0; i < 4; ++i)
                        f.border[i] = b[i].get<float>();
                } else {
                    r.Fail("border", "expected a number or [left, bottom, right, top]");
                }
                // Runs after both forms have been expanded, so a lone -3 is refused just like [0,
                // 0, -3, 0].
                for (float e : f.border) {
                    if (e < 0) r.Fail("border", "borders cannot be negative");
                }
            }
            // The fill keys are read and checked whatever imageType says, so a fillAmount of 1.5
            // fails even on a Simple image.
            f.fillMethod = r.Enum<FillMethod>(
                "fillMethod", {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}},
                FillMethod::Horizontal);
            f.fillOrigin = r.Int("fillOrigin", 0);
            if (f.fillOrigin != 0 && f.fillOrigin != 1)
                r.Fail("fillOrigin", "must be 0 (left/bottom) or 1 (right/top)");
            f.fillAmount = r.Float("fillAmount", 1.0f);
            if (f.fillAmount < 0 || f.fillAmount > 1) r.Fail("fillAmount", "must be 0..1");
            f.raycastTarget = r.Bool("raycastTarget", true);
            // Left empty when the key is absent, and the builder then makes no SetMaterial call,
            // so the image keeps the material it was created with.
            if (r.Has("material")) f.material = ReadMaterial(r.Object("material"));
            return f;
        },
        [](GameObject& o, const ImageFields& f) {
            Ensure<RectTransform>(o);
            auto* image = o.AddComponent<Image>();
            image->SetSprite(f.sprite);
            image->SetColor(f.color);
            image->SetType(f.type);
            image->SetPreserveAspect(f.preserveAspect);
            image->SetBorder(f.border);
            image->SetFillMethod(f.fillMethod);
            image->SetFillOrigin(f.fillOrigin);
            image->SetFillAmount(f.fillAmount);
            image->SetRaycastTarget(f.raycastTarget);
            if (f.material) image->SetMaterial(&*f.material);
        });

    ComponentRegistry::Register<TextFields>(
        "Text",
        [](FieldReader& r) {
            return ReadText(r, 32, Color::Black(), HorizontalAlign::Left, VerticalAlign::Top);
        },
        [](GameObject& o, const TextFields& f) {
            Ensure<RectTransform>(o);
            auto* text = o.AddComponent<Text>();
            ApplyStyle(text->Block(), f);
            text->SetColor(f.color); // the graphic's colour too (alpha tweens read it)
            text->SetRaycastTarget(f.raycastTarget);
        });

    // RectMask has no settings, but Register still needs a type to carry from the reader to the
    // builder.
    struct Empty {};
    ComponentRegistry::Register<Empty>(
        "RectMask", [](FieldReader&) { return Empty{}; },
        [](GameObject& o, const Empty&) { o.AddComponent<RectMask>(); });

    // The colour is the only setting, so Color itself serves as the fields type.
    ComponentRegistry::Register<Color>(
        "CanvasParticles",
        [](FieldReader& r) {
            return Color::FromArray(r.Color("color", {1, 1, 1, 1}));
        },
        [](GameObject& o, const Color& color) {
            Ensure<RectTransform>(o);
            o.AddComponent<CanvasParticles>()->SetColor(color);
        });
}

void RegisterWorld() {
    struct CameraFields {
        float size;
        Color background;
        bool main;
        unsigned mask;
    };
    ComponentRegistry::Register<CameraFields>(
        "Camera",
        [](FieldReader& r) {
            // Filled by position, so the values must stay in the member order of CameraFields. The
            // mask is read as an int and needs the cast, because braces do not allow a narrowing
            // conversion. The default -1 becomes an unsigned with every bit set, and 5 would set
            // bits 0 and 2 only.
            CameraFields f{r.Float("orthographicSize", 5.0f),
                           Color::FromArray(r.Color("background", {0.125f, 0.141f, 0.173f, 1})),
                           r.Bool("main", true), static_cast<unsigned>(r.Int("cullingMask", -1))};
            if (!(f.size > 0)) r.Fail("orthographicSize", "must be positive");
            return f;
        },
        [](GameObject& o, const CameraFields& f) {
            auto* c = o.AddComponent<Camera>();
            c->SetOrthographicSize(f.size);
            c->SetBackground(f.background);
            c->SetMain(f.main);
            c->SetCullingMask(f.mask);
        });

    struct SpriteFields {
        std::string sprite;
        Color color;
        Vec2 size;
        int order;
        bool flipX;
        std::optional<Material> material;
    };
    ComponentRegistry::Register<SpriteFields>(
        "SpriteRenderer",
        [](FieldReader& r) {
            // Also filled by position. Unlike Image, "sprite" is read here without a default.
            SpriteFields f{r.String("sprite"),           Color::FromArray(r.Color("color", {1, 1, 1, 1})),
                           V2(r.Float2("size", {0, 0})), r.Int("sortingOrder", 0),
                           r.Bool("flipX", false),       std::nullopt};
            if (r.Has("material")) f.material = ReadMaterial(r.Object("material"));
            return f;
        },
        [](GameObject& o, const SpriteFields& f) {
            auto* s = o.AddComponent<SpriteRenderer>();
            s->SetSprite(f.sprite);
            s->SetColor(f.color);
            s->SetSize(f.size);
            s->SetSortingOrder(f.order);
            s->SetFlipX(f.flipX);
            // Assigns over the renderer's material, leaving the parsed fields unchanged. With no
            // "material" key the renderer's own is not touched.
            if (f.material) s->GetMaterial() = *f.material;
        });

    struct WorldTextFields {
        TextFields text;
        Vec2 size;
        int order;
    };
    ComponentRegistry::Register<WorldTextFields>(
        "WorldText",
        [](FieldReader& r) {
            // Braces evaluate from left to right, so the text keys are read first, then "size" and
            // "sortingOrder" from the same reader.
            WorldTextFields f{ReadText(r, 30, Color::White(), HorizontalAlign::Center, VerticalAlign::Middle),
                              V2(r.Float2("size", {2, 1})), r.Int("sortingOrder", 0)};
            return f;
        },
        [](GameObject& o, const WorldTextFields& f) {
            auto* t = o.AddComponent<WorldText>();
            ApplyStyle(t->Block(), f.text);
            t->SetSize(f.size);
            t->SetSortingOrder(f.order);
        });

    struct ParticleFields {
        ParticleSettings settings;
        int order;
    };
    ComponentRegistry::Register<ParticleFields>(
        "ParticleSystem",
        [](FieldReader& r) {
            // Starts from the defaults in ParticleSettings and passes many of them back as
            // fallbacks, so an absent key such as "startSize" or "gravity" changes nothing. The
            // sprite, colours, spin, rate and flags take their fallbacks from the literals here
            // instead, so changing those in the struct has no effect on loaded systems.
            ParticleSettings s;
            s.sprite = r.String("sprite", "");
            s.startColor = Color::FromArray(r.Color("startColor", {1, 1, 1, 1}));
            s.endColor = Color::FromArray(r.Color("endColor", {1, 1, 1, 0}));
            s.startSize = r.Float("startSize", s.startSize);
            s.endSize = r.Float("endSize", s.endSize);
            const auto life = r.Float2("lifetime", {s.lifetimeMin, s.lifetimeMax});
            const auto speed = r.Float2("speed", {s.speedMin, s.speedMax});
            const auto spin = r.Float2("spin", {0, 0});
            s.lifetimeMin = life[0], s.lifetimeMax = life[1];
            s.speedMin = speed[0], s.speedMax = speed[1];
            s.spinMin = spin[0], s.spinMax = spin[1];
            // [0.5, 1.5] passes and so does [1, 1], a fixed lifetime. [0, 1] and [2, 1] fail.
            if (s.lifetimeMin <= 0 || s.lifetimeMax < s.lifetimeMin)
                r.Fail("lifetime", "expected [min, max] with 0 < min <= max");
            s.direction = r.Float("direction", s.direction);
            s.spread = r.Float("spread", s.spread);
            s.gravity = V2(r.Float2("gravity", {s.gravity.x, s.gravity.y}));
            s.rate = r.Float("rate", 0);
            s.duration = r.Float("duration", s.duration);
            s.loop = r.Bool("loop", false);
            s.playOnAwake = r.Bool("playOnAwake", true);
            s.unscaledTime = r.Bool("unscaledTime", false);
            s.maxParticles = r.Int("maxParticles", s.maxParticles);
            if (s.maxParticles < 1 || s.maxParticles > 10000) r.Fail("maxParticles", "must be 1..10000");
            if (r.Has("bursts")) {
                // A list in the data replaces the default bursts rather than adding to them, so an
                // empty list leaves none.
                s.bursts.clear();
                const nlohmann::json& bursts = r.Raw("bursts");
                if (!bursts.is_array()) r.Fail("bursts", "expected [[time, count], ...]");
                for (const auto& b : bursts) {
                    // The order of the tests matters: the array and its size are checked before
                    // b[0] and b[1] are touched, and the count is known to be an integer before
                    // get<int>. [0.5, 20] passes, while [0.5, 20.0] fails because JSON stores 20.0
                    // as a float.
                    if (!b.is_array() || b.size() != 2 || !b[0].is_number() || !b[1].is_number_integer() ||
                        b[1].get<int>() < 0) {
                        r.Fail("bursts", "expected [[time, count], ...] with whole, non-negative counts");
                    }
                    s.bursts.push_back({b[0].get<float>(), b[1].get<int>()});
                }
            }
            return ParticleFields{s, r.Int("sortingOrder", 0)};
        },
        [](GameObject& o, const ParticleFields& f) {
            // The settings are handed over as the component is added, while the sorting order,
            // which is not part of ParticleSettings, follows through its setter.
            auto* p = o.AddComponent<ParticleSystem>(f.settings);
            p->SetSortingOrder(f.order);
        });
}

} // namespace

// Nothing above registers itself at static initialisation, so the registry has none of these
// loaders until this has run. A new component's registration belongs in one of the two functions
// called here.
void RenderComponents::Register() {
    RegisterUi();
    RegisterWorld();
}

} // namespace engine
