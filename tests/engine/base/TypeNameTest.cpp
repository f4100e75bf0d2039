/*
 * Checks that types get short readable names and that a registry can create an object from such a
 * name.
 */
#include "engine/base/TypeName.h"

#include <gtest/gtest.h>

namespace outer::inner {
// The virtual destructor makes the type polymorphic, which lets a base reference reveal the
// derived type.
struct Widget {
    virtual ~Widget() = default;
};
struct FancyWidget : Widget {};
template <typename T>
struct Box {};
}  // namespace outer::inner

TEST(TypeName, SimpleNamesDropNamespaces) {
    EXPECT_EQ(engine::TypeName<outer::inner::Widget>(), "Widget");
    EXPECT_EQ(engine::TypeName<int>(), "int");
    outer::inner::FancyWidget f;
    outer::inner::Widget& w = f;
    EXPECT_EQ(engine::TypeNameOf(w), "FancyWidget");
    // Outer namespaces go, those inside template arguments stay.
    EXPECT_EQ(engine::TypeName<outer::inner::Box<outer::inner::Widget>>(), "Box<outer::inner::Widget>");
}

TEST(TypeName, RegistryCreatesBySimpleName) {
    engine::TypeRegistry<outer::inner::Widget>::Register<outer::inner::FancyWidget>();
    auto made = engine::TypeRegistry<outer::inner::Widget>::Create("FancyWidget");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(engine::TypeNameOf(*made), "FancyWidget");
    EXPECT_EQ(engine::TypeRegistry<outer::inner::Widget>::Create("Missing"), nullptr);
}
