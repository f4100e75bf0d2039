#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/data/JsonSerializer.h"

using engine::Archive;
using engine::JsonSerializer;
using nlohmann::json;

namespace shapes {

struct Shape {
    virtual ~Shape() = default;
    float _scale = 1;
    virtual void Serialize(Archive& ar) { ar.Field("_scale", _scale, 1.0f); }
};
struct Circle : Shape {
    float _radius = 0.5f;
    void Serialize(Archive& ar) override {
        Shape::Serialize(ar);
        ar.Field("_radius", _radius, 0.5f);
    }
};
struct Square : Shape {
    int _side = 1;
    std::vector<std::unique_ptr<Shape>> _inside;  // records nest to any depth
    void Serialize(Archive& ar) override {
        Shape::Serialize(ar);
        ar.Field("_side", _side, 1);
        ar.Field("_inside", _inside);
    }
};
struct Abstract {
    virtual ~Abstract() = default;
    virtual void Serialize(Archive& ar) = 0;
};
struct Concrete : Abstract {
    int _n = 0;
    void Serialize(Archive& ar) override { ar.Field("_n", _n); }
};

struct Drawing {
    std::vector<std::unique_ptr<Shape>> _shapes;
    std::shared_ptr<Shape> _favourite;
    std::unique_ptr<Abstract> _thing;
    void Serialize(Archive& ar) {
        ar.Field("_shapes", _shapes);
        ar.Field("_favourite", _favourite);
        ar.Field("_thing", _thing);
    }
};

struct Registered {
    Registered() {
        engine::TypeRegistry<Shape>::Register<Shape>();
        engine::TypeRegistry<Shape>::Register<Circle>();
        engine::TypeRegistry<Shape>::Register<Square>();
        engine::TypeRegistry<Abstract>::Register<Concrete>();
    }
};
const Registered registered;

}  // namespace shapes

using namespace shapes;

TEST(PolymorphicRecords, ListKeepsEachElementsClass) {
    Drawing d;
    auto c = std::make_unique<Circle>();
    c->_radius = 2;
    auto s = std::make_unique<Square>();
    s->_side = 3;
    s->_scale = 0.5f;
    s->_inside.push_back(std::make_unique<Circle>());
    d._shapes.push_back(std::move(c));
    d._shapes.push_back(nullptr);
    d._shapes.push_back(std::move(s));
    d._shapes.push_back(std::make_unique<Shape>());
    d._favourite = std::make_shared<Square>();

    json j = JsonSerializer::ToJson(d);
    EXPECT_EQ(j["_shapes"][0], (json{{"$type", "Circle"}, {"_radius", 2.0}}));
    EXPECT_TRUE(j["_shapes"][1].is_null());

    Drawing back;
    engine::LogCapture log;
    ASSERT_TRUE(JsonSerializer::FromJson(j, back));
    ASSERT_EQ(back._shapes.size(), 4u);
    auto* circle = dynamic_cast<Circle*>(back._shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->_radius, 2.0f);
    EXPECT_EQ(back._shapes[1], nullptr);
    auto* square = dynamic_cast<Square*>(back._shapes[2].get());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->_side, 3);
    EXPECT_EQ(square->_scale, 0.5f);
    ASSERT_EQ(square->_inside.size(), 1u);
    EXPECT_NE(dynamic_cast<Circle*>(square->_inside[0].get()), nullptr);
    EXPECT_EQ(engine::TypeNameOf(*back._shapes[3]), "Shape");
    EXPECT_NE(dynamic_cast<Square*>(back._favourite.get()), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PolymorphicRecords, UnknownOrMissingClassLeavesTheElementEmpty) {
    json j = {{"_shapes", json::array({{{"$type", "Triangle"}, {"_corners", 3}},
                                       {{"$type", "Circle"}, {"_radius", 4}},
                                       {{"_scale", 2}}})},
              {"_thing", {{"_n", 1}}}};
    Drawing d;
    engine::LogCapture log;
    EXPECT_FALSE(JsonSerializer::FromJson(j, d, "drawing.json"));
    ASSERT_EQ(d._shapes.size(), 3u);
    EXPECT_EQ(d._shapes[0], nullptr);
    EXPECT_TRUE(log.Contains("field '_shapes[0]': unknown type 'Triangle'"));
    EXPECT_FALSE(log.Contains("_corners"));  // the element was skipped, not read as something else
    EXPECT_EQ(static_cast<Circle&>(*d._shapes[1])._radius, 4.0f);
    // Without "$type" the field's own class is made when it can be.
    EXPECT_EQ(engine::TypeNameOf(*d._shapes[2]), "Shape");
    EXPECT_EQ(d._shapes[2]->_scale, 2.0f);
    EXPECT_EQ(d._thing, nullptr);
    EXPECT_TRUE(log.Contains("field '_thing': missing \"$type\" for an element of abstract class Abstract"));
}

TEST(PolymorphicRecords, AnObjectOfTheNamedClassIsReadInPlace) {
    Drawing d;
    d._favourite = std::make_shared<Circle>();
    Shape* before = d._favourite.get();
    ASSERT_TRUE(JsonSerializer::FromJson(json{{"_favourite", {{"$type", "Circle"}, {"_radius", 9}}}}, d));
    EXPECT_EQ(d._favourite.get(), before);
    EXPECT_EQ(static_cast<Circle&>(*d._favourite)._radius, 9.0f);
    // Another class replaces it.
    ASSERT_TRUE(JsonSerializer::FromJson(json{{"_favourite", {{"$type", "Square"}}}}, d));
    EXPECT_NE(dynamic_cast<Square*>(d._favourite.get()), nullptr);
}
