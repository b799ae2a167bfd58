/*
 * Walks an object tree twice per axis, once to measure and once to place, and finds the object
 * such a walk should start from. Inactive children and disabled controllers are skipped in both
 * walks.
 */
#include "engine/ui/widgets/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/LayoutGroup.h"

#include <functional>

namespace engine {

namespace {

// Children come first because a parent group's totals are built from theirs.
void Calculate(GameObject& object, int axis) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->IsActiveSelf()) Calculate(*child, axis);
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) group->CalculateLayout(axis);
    }
}

// The order matters: a fitter may change the object's own size, which its groups then divide among
// the children, whose own controllers need that result in turn.
void Apply(GameObject& object, int axis) {
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->IsActiveAndEnabled()) fitter->SetLayout(axis);
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) group->SetLayout(axis);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->IsActiveSelf()) Apply(*child, axis);
    }
}

} // namespace

bool LayoutRebuilder::HasLayoutController(const GameObject& object) {
    for (const LayoutGroup* g : object.GetComponents<LayoutGroup>()) {
        if (g->IsActiveAndEnabled()) return true;
    }
    for (const ContentSizeFitter* f : object.GetComponents<ContentSizeFitter>()) {
        if (f->IsActiveAndEnabled()) return true;
    }
    return false;
}

bool LayoutRebuilder::IsLayoutRoot(const GameObject& object) {
    // Only the direct parent counts, so a plain object in between lets a new root start below it.
    return HasLayoutController(object) && !(object.Parent() && HasLayoutController(*object.Parent()));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(GameObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Apply(root, axis);
    }
}

void LayoutRebuilder::RebuildLayoutRoot(GameObject& object) {
    GameObject* root = &object;
    // The starting object needs no controller of its own; with none on it or its parent, nothing
    // is rebuilt.
    while (root->Parent() && HasLayoutController(*root->Parent()))
        root = root->Parent();
    if (HasLayoutController(*root)) ForceRebuildLayoutImmediate(*root);
}

} // namespace engine
