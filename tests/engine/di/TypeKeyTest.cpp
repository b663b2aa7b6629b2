/*
 * Checks that a type has one key whether or not it is const, and that its name is the class name
 * without the namespaces around it. The sample types cover a named namespace, an unnamed one and a
 * template.
 */
#include "engine/di/TypeKey.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace game::stage {
struct GuardPost {};
template <class T>
struct Pool {};
}  // namespace game::stage

namespace {
struct Local {};
}  // namespace

namespace engine::di {
namespace {

TEST(DiTypeKey, IsOnePerTypeAndIgnoresConst) {
    EXPECT_EQ(KeyOf<game::stage::GuardPost>(), KeyOf<const game::stage::GuardPost>());
    EXPECT_NE(KeyOf<game::stage::GuardPost>(), KeyOf<Local>());
    EXPECT_NE(KeyOf<game::stage::Pool<int>>(), KeyOf<game::stage::Pool<long>>());

    std::unordered_set<TypeKey, TypeKeyHash> keys{KeyOf<Local>(), KeyOf<const Local>(), KeyOf<int>()};
    // Three keys go in, but Local and const Local are equal and must also hash alike, so two
    // remain.
    EXPECT_EQ(keys.size(), 2u);
}

TEST(DiTypeKey, NamesAreShortClassNames) {
    static_assert(TypeName<game::stage::GuardPost>() == "GuardPost");
    EXPECT_EQ(TypeName<Local>(), "Local");
    EXPECT_EQ(TypeName<int>(), "int");
    // Only the outer qualification goes; template arguments keep theirs.
    EXPECT_EQ(TypeName<game::stage::Pool<game::stage::GuardPost>>(), "Pool<game::stage::GuardPost>");
    EXPECT_EQ(KeyOf<game::stage::GuardPost>().Name(), "GuardPost");
}

}  // namespace
}  // namespace engine::di
