#include "engine/core/Component.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const { return owner_ ? &owner_->GetTransform() : nullptr; }

} // namespace engine
