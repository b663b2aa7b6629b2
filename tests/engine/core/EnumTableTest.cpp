// Name tables that leave a member out, repeat one or name one with nothing are caught while
// compiling (EnumName, EnumFromName and the content reader refuse them).
#include "engine/core/Enum.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>

namespace engine::test {

// c = 7 leaves the numbers 2 to 6 unused, and they must not count as missing members, so three
// entries make this table complete.
enum class Whole { a, b, c = 7 };
enum class Gap { a, b, c };
// last lies far from the other two, so finding it takes a search well beyond the numbers in the
// table.
enum class Tail { a, b, last = 200 };
enum class Negative { below = -3, zero = 0 };
enum class Twice { a, b };
enum class Blank { a, b };
// 0 and 255 are the two ends of unsigned char, so the check has to cover that range without
// stepping outside it.
enum class Small : unsigned char { a = 0, b = 255 };

template <class E, std::size_t N>
using Table = std::array<std::pair<E, std::string_view>, N>;

}  // namespace engine::test

using namespace engine::test;  // NOLINT(google-build-using-namespace): the tables below are test data

// A specialisation has to sit in a namespace that encloses the primary template, so engine::test
// is closed before it. The using directive keeps Whole and Table reachable by their short names.
template <>
struct engine::EnumNames<Whole> {
    static constexpr Table<Whole, 3> values{{{Whole::a, "a"}, {Whole::b, "b"}, {Whole::c, "c"}}};
};
template <>
struct engine::EnumNames<Gap> {
    static constexpr Table<Gap, 2> values{{{Gap::a, "a"}, {Gap::c, "c"}}};
};
template <>
struct engine::EnumNames<Tail> {
    static constexpr Table<Tail, 2> values{{{Tail::a, "a"}, {Tail::b, "b"}}};
};
template <>
struct engine::EnumNames<Negative> {
    static constexpr Table<Negative, 1> values{{{Negative::zero, "zero"}}};
};
template <>
struct engine::EnumNames<Twice> {
    static constexpr Table<Twice, 2> values{{{Twice::a, "a"}, {Twice::b, "a"}}};
};
template <>
struct engine::EnumNames<Blank> {
    static constexpr Table<Blank, 2> values{{{Blank::a, "a"}, {Blank::b, ""}}};
};
template <>
struct engine::EnumNames<Small> {
    static constexpr Table<Small, 2> values{{{Small::a, "a"}, {Small::b, "b"}}};
};

namespace engine::test {
namespace {

// These are evaluated while compiling, so a wrong result stops the build instead of failing a
// test. UnnamedMembers counts the declared members without an entry: Gap lists a and c, which
// leaves b, so the count is 1.
static_assert(EnumTableComplete<Whole>());
static_assert(EnumTableComplete<Small>(), "an unsigned underlying type is checked over its own range");
static_assert(UnnamedMembers<Gap>() == 1, "a member in the middle left out");
static_assert(UnnamedMembers<Tail>() == 1, "the last member left out");
static_assert(UnnamedMembers<Negative>() == 1, "a negative member left out");
static_assert(!EnumTableComplete<Twice>(), "one name for two members");
static_assert(!EnumTableComplete<Blank>(), "an empty name");

TEST(EnumTableTest, ACompleteTableReadsBothWays) {
    EXPECT_EQ(EnumName(Whole::c), "c");
    EXPECT_EQ(EnumFromName<Whole>("b"), Whole::b);
    EXPECT_EQ(EnumFromName<Whole>("d"), std::nullopt);
}

}  // namespace
}  // namespace engine::test
