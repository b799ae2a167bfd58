/*
 * Teaches the component registry to read a BoxCollider2D's fields into a plain struct and, in a
 * separate step, to build the collider on a GameObject from that struct.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {
    struct Fields {
        bool enabled;
        std::array<float, 2> size, offset;
    };
    ComponentRegistry::Register<Fields>(
        "BoxCollider2D",
        [](FieldReader& r) {
            Fields f{r.Bool("enabled", true), r.Float2("size", {1, 1}), r.Float2("offset", {0, 0})};
            // Reports a negative size against its field while reading, before SetSize would refuse
            // it and leave the collider at its default size.
            if (f.size[0] < 0 || f.size[1] < 0) r.Fail("size", "must not be negative");
            return f;
        },
        [](GameObject& o, const Fields& f) {
            if (auto* c = o.AddComponent<BoxCollider2D>()) {
                c->SetSize({f.size[0], f.size[1]});
                c->SetOffset({f.offset[0], f.offset[1]});
                c->SetEnabled(f.enabled);
            }
        });
}

} // namespace engine
