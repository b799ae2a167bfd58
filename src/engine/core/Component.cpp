/*
 * Answers through the owning object whether a component is going away and where its transform is;
 * without an owner, its own flags decide.
 */
#include "engine/core/Component.h"

namespace engine {

Component::~Component() = default;

bool Component::IsDestroyPending() const {
    return destroyPending_ || destroyed_ || (owner_ && owner_->IsDestroyPending());
}

Transform* Component::GetTransform() const {
    return owner_ ? &owner_->GetTransform() : nullptr;
}

} // namespace engine
