#pragma once
// CRTP helper that gives a component its Clone through its copy constructor:
//   class ShopPanel : public engine::Cloneable<ShopPanel, BasePanel> { ... };
// Fields are copied as they are; Refs in a clone still point at the original's
// targets, so components that refer to their own children look them up again
// when created (Awake) rather than copying the pointers.
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {

template <typename Derived, typename Base = Behaviour> class Cloneable : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
