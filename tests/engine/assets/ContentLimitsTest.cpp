// Content past the loading limits is refused with the file, the JSON pointer and the limit, and
// never crashes the reader, however deep or large it is.
#include "AssetFixture.hpp"

#include "engine/assets/ContentLimits.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace engine::test {
namespace {

std::string Repeat(std::string_view text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

/// An object whose "children" hold one object, `levels` objects deep.
std::string ChildrenChain(std::size_t levels) {
    // The outermost object counts as a level, so there are levels - 1 wrappers around the
    // innermost "{}". ChildrenChain(2) gives { "object": { "children": [ {} ] } }. levels must be
    // at least 1, since levels - 1 wraps round for 0.
    return R"({ "object": )" + Repeat(R"({ "children": [ )", levels - 1) + "{}" + Repeat(" ] }", levels - 1) +
           " }";
}

/// A Door whose knob label is an array nested `levels` deep.
std::string DeepFieldValue(std::size_t levels) {
    // Opening and closing brackets match in number, so the text is valid JSON and only its depth
    // can be at fault: DeepFieldValue(2) writes "_codes": [[]].
    return R"({ "object": { "components": [ { "type": "Door", "fields": { "_codes": )" + Repeat("[", levels) +
           Repeat("]", levels) + " } } ] } }";
}

// Declared early because OverLimit takes the fixture by reference while the fixture needs
// OverLimit as its parameter type.
class ContentLimitsTest;

struct OverLimit {
    const char* name;
    std::function<void(ContentLimitsTest&)> write;  // writes "bad" and whatever it needs
    const char* expected;                           // a piece of the logged error, with the pointer
};

// Write is protected in AssetFixture. The using declaration makes it public here, so that the
// lambdas in the table, which are not members, can call it.
class ContentLimitsTest : public AssetFixture, public ::testing::WithParamInterface<OverLimit> {
  public:
    using AssetFixture::Write;
};

TEST_P(ContentLimitsTest, ContentPastALimitIsRefusedNamingFilePointerAndLimit) {
    // The files are written before the capture starts, so the lines searched below come from Load.
    GetParam().write(*this);
    log::ScopedLogCapture capture;
    EXPECT_EQ(db.Load("bad"), nullptr);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "bad.json")) << ::testing::PrintToString(capture.Lines());
    EXPECT_TRUE(capture.Contains(log::Level::Error, GetParam().expected))
        << ::testing::PrintToString(capture.Lines());
    EXPECT_EQ(world.ObjectCount(), 0u) << "nothing of a refused template is left behind";
}

// One object level costs two JSON levels, the object and its "children" array. With a limit of 32
// objects, the chain of 33 is 1 + 32 * 2 + 1 = 66 JSON levels deep, which is why it can pass the
// JSON check and still be refused for its objects. For the far deeper cases only the start of the
// pointer is compared.
INSTANTIATE_TEST_SUITE_P(
    Content, ContentLimitsTest,
    ::testing::Values(
        OverLimit{"ThousandDeepChildrenChain",
                  [](ContentLimitsTest& f) { f.Write("bad", ChildrenChain(1000)); },
                  ": /object/children/0/children/0/children/0/"},
        OverLimit{"ChildrenChainWithinTheJsonLimitButTooManyObjectLevels",
                  [](ContentLimitsTest& f) { f.Write("bad", ChildrenChain(kMaxObjectDepth + 1)); },
                  "objects are nested deeper than the limit of 32 levels"},
        OverLimit{"TenThousandDeepFieldValue",
                  [](ContentLimitsTest& f) { f.Write("bad", DeepFieldValue(10000)); },
                  "/object/components/0/fields/_codes/0/0/0/"},
        OverLimit{"DeepValueOfADataAsset",
                  [](ContentLimitsTest& f) {
                      // A data asset keeps its fields at the top of the file, so the pointer
                      // starts at /fields and not at /object/components.
                      f.Write("bad", R"({ "asset": "TimerConfig", "fields": { "_title": )" +
                                         Repeat("[", 5000) + Repeat("]", 5000) + " } }");
                  },
                  "/fields/_title/0/0/0/0/"},
        OverLimit{"TemplatesNestedThroughManyFiles",
                  [](ContentLimitsTest& f) {
                      // With a limit of 16 this writes chain/0 to chain/19, each nesting the next
                      // one.
                      for (std::size_t i = 0; i < kMaxTemplateNesting + 4; ++i)
                          f.Write("chain/" + std::to_string(i),
                                  R"({ "object": { "children": [ { "template": "chain/)" +
                                      std::to_string(i + 1) + R"(" } ] } })");
                      // The chain ends in a real, empty object, so no reference is missing and the
                      // nesting depth is the only thing to refuse.
                      f.Write("chain/" + std::to_string(kMaxTemplateNesting + 4), R"({ "object": {} })");
                      f.Write("bad", R"({ "object": { "children": [ { "template": "chain/0" } ] } })");
                  },
                  "assets are nested inside one another deeper than the limit of 16 levels"},
        OverLimit{"TooManyObjects",
                  [](ContentLimitsTest& f) {
                      std::string children;
                      // The <= writes one child more than the limit. The root counts as an object
                      // too: root and children 0 to 19998 make 20000, so child 19999 is the first
                      // one over and is the one named.
                      for (std::size_t i = 0; i <= kMaxTemplateObjects; ++i)
                          children += std::string(i == 0 ? "" : ", ") + "{}";
                      f.Write("bad", R"({ "object": { "children": [ )" + children + " ] } }");
                  },
                  ": /object/children/19999: the template holds more than the limit of 20000 objects"},
        OverLimit{"TooManyComponents",
                  [](ContentLimitsTest& f) {
                      std::string components;
                      // The root adds nothing to this count, so 50000 Locks fit at indexes 0 to
                      // 49999 and the extra one at index 50000 is reported.
                      for (std::size_t i = 0; i <= kMaxTemplateComponents; ++i)
                          components += std::string(i == 0 ? "" : ", ") + R"({ "type": "Lock" })";
                      f.Write("bad", R"({ "object": { "components": [ )" + components + " ] } }");
                  },
                  ": /object/components/50000: the template holds more than the limit of 50000 components"}),
    [](const auto& info) { return std::string(info.param.name); });

using ContentAtLimitsTest = AssetFixture;

TEST_F(ContentAtLimitsTest, ContentAtTheLimitsStillLoads) {
    log::ScopedLogCapture capture;
    Write("chain", ChildrenChain(kMaxObjectDepth));
    auto tpl = db.Load<ObjectTemplate>("chain");
    ASSERT_TRUE(tpl) << ::testing::PrintToString(capture.Lines());
    GameObject* root = tpl->Instantiate(world);
    ASSERT_NE(root, nullptr);
    // Starts at 1 for the root and adds one for each step down, so 32 levels take 31 steps.
    std::size_t depth = 1;
    for (Transform* t = &root->GetTransform(); t->ChildCount() > 0; t = &t->Child(0)) ++depth;
    EXPECT_EQ(depth, kMaxObjectDepth);

    ContentErrors errors;
    const Json nested = Json::parse(Repeat("[", kMaxJsonDepth) + Repeat("]", kMaxJsonDepth));
    EXPECT_TRUE(CheckJsonDepth(nested, kMaxJsonDepth, "", errors)) << errors.Summary();
    // One more array around the accepted value puts it a single level past the limit. "/v" is the
    // pointer the check starts from, so the reported path begins with it.
    EXPECT_FALSE(CheckJsonDepth(Json::array({nested}), kMaxJsonDepth, "/v", errors));
    EXPECT_NE(errors.Summary().find("/v/0/0/0"), std::string::npos) << errors.Summary();
}

}  // namespace
}  // namespace engine::test
