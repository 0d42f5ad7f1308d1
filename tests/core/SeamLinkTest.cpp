// SeamLink: a provider that goes clears only its own link.
#include <gtest/gtest.h>

#include "core/util/SeamLink.h"

namespace {

struct IA {
    virtual ~IA() = default;
};
struct IB {
    virtual ~IB() = default;
};
struct A : IA {};
struct B : IB {};

TEST(SeamLinkTest, DetachClearsOnlyTheAttachedProviderAndEachSeamHasItsOwnLink) {
    A first, second;
    B other;
    struct Case {
        const char* label;
        const IA* detached;
        bool cleared;
    };
    // Detach compares its argument with the attached provider and clears on a match; null matches
    // whatever is attached. The link for IB stays as it is in all three cases.
    for (Case c : {Case{"the provider itself", &first, true}, Case{"another provider", &second, false},
                   Case{"any provider", nullptr, true}}) {
        SCOPED_TRACE(c.label);
        SeamLink<IA>::Attach(&first);
        SeamLink<IB>::Attach(&other);
        SeamLink<IA>::Detach(c.detached);
        EXPECT_EQ(SeamLink<IA>::Get(), c.cleared ? nullptr : &first);
        EXPECT_EQ(SeamLink<IB>::Get(), &other);
    }
    SeamLink<IA>::Attach(&first);
    // Attaching replaces the earlier provider without a detach, so the late detach of first no
    // longer matches.
    SeamLink<IA>::Attach(&second);
    SeamLink<IA>::Detach(&first);
    EXPECT_EQ(SeamLink<IA>::Get(), &second) << "a replaced provider that goes leaves its successor";
    // The links outlast the test while the providers are locals, so both are cleared before those
    // go out of scope.
    SeamLink<IA>::Detach();
    SeamLink<IB>::Detach();
}

} // namespace
