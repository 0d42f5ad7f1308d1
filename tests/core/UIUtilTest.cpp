// Tests of filling layout containers.
#include <gtest/gtest.h>

#include "core/util/UIUtil.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

// A component without data that marks which children count as items. Cloneable lets it be copied
// along with a template.
struct Item : Engine::Cloneable<Item> {};

class UIUtilTest : public TestSupport::EngineTest {
protected:
    Engine::Transform* Container(int children, bool withItem = true) {
        Engine::GameObject* box = Engine::GameObject::Create("Box");
        // The box is offset, so a child at local zero is not at the world origin, and a mix-up of
        // local and world positions would show.
        box->transform()->setLocalPosition({100, 50, 0});
        for (int i = 0; i < children; ++i) {
            auto* c = Engine::GameObject::Create("Child" + std::to_string(i), box->transform());
            if (withItem) c->AddComponent<Item>();
        }
        return box->transform();
    }
    Engine::GameObject* Template(bool withItem = true) {
        auto* t = Engine::GameObject::Create("Template");
        if (withItem) t->AddComponent<Item>();
        // Scale and position differ from the defaults on purpose; otherwise a copy that failed to
        // reset them would look right.
        t->transform()->setLocalScale({2, 2, 2});
        t->transform()->setLocalPosition({7, 8, 9});
        return t;
    }
    // Collects items in sibling order for comparison with a returned list. A child without the
    // component gives a null entry, which then makes the comparison fail.
    static std::vector<Item*> ItemsOf(Engine::Transform* box, int first, int count) {
        std::vector<Item*> out;
        for (int i = first; i < first + count; ++i) out.push_back(box->GetChild(i)->gameObject()->GetComponent<Item>());
        return out;
    }
};

TEST_F(UIUtilTest, SurplusChildrenAreDeactivated) {
    auto* box = Container(5);
    // One child that is to be kept starts inactive, so the check below proves both directions: the
    // first three are switched on, the last two off.
    box->GetChild(1)->gameObject()->SetActive(false);
    auto items = UIUtil::AddChildrenInLayoutGroup<Item>(box, 3);
    EXPECT_EQ(items, ItemsOf(box, 0, 3));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(box->GetChild(i)->gameObject()->activeSelf(), i < 3) << i;
}

TEST_F(UIUtilTest, MissingChildrenAreMadeFromTheTemplate) {
    auto* box = Container(2);
    auto* tpl = Template();
    tpl->SetActive(false);
    box->GetChild(0)->gameObject()->SetActive(false);
    // Two children exist and four are wanted, so two are copied from the inactive template. The
    // last argument leaves active states alone, which is why child 0 stays off.
    auto items = UIUtil::AddChildrenInLayoutGroup<Item>(box, tpl, 4, true);
    ASSERT_EQ(box->childCount(), 4);
    EXPECT_EQ(items, ItemsOf(box, 0, 4));
    EXPECT_FALSE(box->GetChild(0)->gameObject()->activeSelf()) << "getClose leaves staying children as they are";
    for (int i = 2; i < 4; ++i) {
        auto* t = box->GetChild(i);
        // New instances lose the template's placement and get local zero and unit scale, leaving
        // their position to the layout.
        EXPECT_EQ(t->localPosition(), Engine::Vector3(0, 0, 0));
        EXPECT_EQ(t->localScale(), Engine::Vector3(1, 1, 1));
        EXPECT_FALSE(t->gameObject()->activeSelf()) << "a new instance keeps the template's state";
    }
    EXPECT_TRUE(UIUtil::AddChildrenInLayoutGroup<Item>(box, tpl, 0, false).empty());
    // Without a template argument, a missing child is copied from the first one, so an empty box
    // has no source and the call throws.
    EXPECT_THROW(UIUtil::AddChildrenInLayoutGroup<Item>(Container(0), 2), std::invalid_argument)
        << "an empty container has no first child to copy";
}

TEST_F(UIUtilTest, ItemFillingSkipsChildrenWithoutTheComponent) {
    auto* box = Container(3);
    auto* plain = Engine::GameObject::Create("Plain", box);
    // Order is now Child0, Plain, Child1, Child2. With two items wanted, indexes 0 and 2 are
    // taken, and index 3 is a surplus item that gets switched off.
    plain->transform()->SetSiblingIndex(1);
    plain->SetActive(false);
    auto items = UIUtil::AddTItemInLayoutGroup<Item>(box, Template(), 2, false);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], box->GetChild(0)->gameObject()->GetComponent<Item>());
    EXPECT_EQ(items[1], box->GetChild(2)->gameObject()->GetComponent<Item>());
    EXPECT_FALSE(plain->activeSelf()) << "left untouched";
    EXPECT_FALSE(box->GetChild(3)->gameObject()->activeSelf());

    // Counted before the new template is made, which explains the one extra object expected at the
    // end.
    size_t objects = Engine::Scene::Instance().ObjectCount();
    // Five are wanted and three exist, but copies of this template carry no item. They must be
    // dropped again, so the result stays short instead of holding null entries.
    auto more = UIUtil::AddTItemInLayoutGroup<Item>(box, Template(false), 5, false);
    // The objects are counted after a frame has passed, so that dropped instances have had the
    // time to go.
    Frame();
    EXPECT_EQ(more.size(), 3u) << "instances without the component are not added";
    EXPECT_EQ(box->childCount(), 4);
    EXPECT_EQ(Engine::Scene::Instance().ObjectCount(), objects + 1) << "only the new template remains";
}

} // namespace
