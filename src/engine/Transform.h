// Position, rotation and scale in a parent-child hierarchy.
#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class Transform : public Cloneable<Transform> {
public:
    Transform() = default;
    /// Copies the placement only; hierarchy links are not copied.
    Transform(const Transform& o)
        : Cloneable(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}
    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world placement is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A descendant by a path of child names separated by "/".
    Transform* Find(std::string_view path) const;
    Transform* root();

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void setLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }

    /// Takes the local placement of `source` (for rect transforms: its anchored placement).
    virtual void CopyPlacementFrom(const Transform& source);

    Matrix4x4 localToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;

protected:
    bool IsTransform() const override { return true; }
    /// Called by SetParent around the change (rect transforms keep their anchored placement).
    virtual void BeforeParentChange() {}
    virtual void AfterParentChange(bool /*worldPositionStays*/) {}
    /// Tells the components of `parent` that its list of children changed.
    static void NotifyChildrenChanged(Transform* parent);

private:
    friend class GameObject;
    friend class Scene;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

} // namespace Engine
