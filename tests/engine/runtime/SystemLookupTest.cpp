// Finding an application's systems by type; lookups are remembered between additions.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"

namespace {
struct Base : engine::EngineSystem {};
struct Derived : Base {};
struct Other : engine::EngineSystem {};
}  // namespace

TEST(Application, SystemLookupsSeeLaterAdditionsAndStayWithTheirApplication) {
    {
        engine::Application app;
        EXPECT_EQ(app.GetSystem<Base>(), nullptr) << "none yet";
        EXPECT_EQ(app.GetSystem<Other>(), nullptr);
        Derived& derived = app.AddSystem<Derived>();
        EXPECT_EQ(app.GetSystem<Base>(), &derived) << "found by a base type once added";
        EXPECT_EQ(app.GetSystem<Derived>(), &derived);
        EXPECT_EQ(app.GetSystem<Other>(), nullptr);
        Other& other = app.AddSystem<Other>();
        EXPECT_EQ(app.GetSystem<Other>(), &other);
        // A second Base added later does not replace the first one found.
        app.AddSystem<Base>();
        EXPECT_EQ(app.GetSystem<Base>(), &derived);
    }
    // A new application knows nothing of the last one's systems.
    engine::Application next;
    EXPECT_EQ(next.GetSystem<Base>(), nullptr);
    EXPECT_EQ(next.GetSystem<Other>(), nullptr);
    Other& other = next.AddSystem<Other>();
    EXPECT_EQ(next.GetSystem<Other>(), &other);
    EXPECT_EQ(next.GetSystem<Derived>(), nullptr);
}
