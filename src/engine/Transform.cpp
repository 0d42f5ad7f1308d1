/*
 * Places objects in a tree. Each transform stores only its local placement, and world values are
 * worked out on every read by going up through the parents, so there is no cached value to
 * refresh. Links are raw pointers held on both sides, in parent_ and in the parent's children_,
 * and SetParent changes both along with the scene's own record. Component callbacks run after the
 * links are updated, so they see the new tree.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The tree being destroyed was listed when its destroy began; moving in or out would leave an
    // object freed but listed, or listed nowhere.
    if (gameObject()->IsDestroyed() || (parent && parent->gameObject()->IsDestroyed())) {
        Debug::LogError("SetParent refused for " + gameObject()->name() +
                        ": it or its new parent is being destroyed (reparent before Destroy, which runs at the end of the frame)");
        return;
    }
    // Going up from the new parent meets this transform if the parent is the transform itself or
    // one of its descendants. Linking them would make upward walks such as root() endless.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return; // refuse a cycle
    // World values are computed through parent_, so they have to be read before the link changes.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    BeforeParentChange();
    Transform* oldParent = parent_;

    Scene::Instance().Reparent(gameObject(), parent_ ? parent_->gameObject() : nullptr,
                               parent ? parent->gameObject() : nullptr);
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        // These setters convert through parent_, which must already be the new parent here.
        setPosition(worldPos);
        setRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. On an axis
        // where the parent's scale is zero, the world scale is taken unchanged instead of
        // dividing.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    AfterParentChange(worldPositionStays);
    gameObject()->ParentChanged();
    if (gameObject()->IsDestroyed()) return;
    const auto& mine = gameObject()->components();
    for (size_t i = 0; i < mine.size(); ++i) {
        Component* c = mine[i].get();
        if (c->awoken_ && c->isActiveAndEnabled())
            detail::RunCallback(*c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
    }
    // Both the parent that lost the child and the one that gained it are told; a null parent,
    // meaning the root level, is skipped.
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent_);
}

void Transform::NotifyChildrenChanged(Transform* parent) {
    if (!parent || parent->gameObject()->IsDestroyed()) return;
    const auto& list = parent->gameObject()->components();
    // Callbacks may add components; walk by index.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (c->awoken_ && c->isActiveAndEnabled())
            detail::RunCallback(*c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return Scene::Instance().RootIndex(gameObject());
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Root objects have no parent list to reorder, so the call does nothing for them.
    if (!parent_) return;
    auto& list = parent_->children_;
    int old = GetSiblingIndex();
    std::erase(list, this);
    // The list is one shorter after the erase, so its size is the last valid slot. Moving A to 2
    // in A, B, C leaves B, C and inserts at the end, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    if (index != old) NotifyChildrenChanged(parent_);
}

// Relies on the clamp in SetSiblingIndex to turn this large number into the last slot.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Goes down one level per path part, taking the first child with that name and never going back to
// try a sibling of the same name. An empty path gives this transform itself, and a missing part
// gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

void Transform::CopyPlacementFrom(const Transform& source) {
    localPosition_ = source.localPosition_;
    localRotation_ = source.localRotation_;
    localScale_ = source.localScale_;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion world) {
    // World rotation is the parent's times the local one, so the parent's inverse must be applied
    // on the left.
    localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
}

// Multiplies axis by axis and leaves rotation out of account.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Undoes the ancestors first, starting at the root, then this transform's own translation,
// rotation and scale in that order. For an unrotated root at x 1 with scale 2, world x 5 becomes
// (5 - 1) / 2 = 2. An axis with zero scale gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation_.Inverse() * (p - localPosition_);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

} // namespace Engine
