/*
 * Checks the preference store against a real SQLite file. Most tests follow one path: change
 * values in memory, Save, then open a second store on the same file and read back what arrived.
 * Reads see a change at once, but the file gets it only through Save, so the tests look at both
 * sides and at HasUnsavedChanges between them. Store and ExpectStored carry a typed value in and
 * out for the round-trip table, and the failure test opens its own connection to the file to make
 * a save break half way.
 */
#include "PrefsTestSupport.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine::prefs {
namespace {

using PrefsStoreTest = PrefsFixture;
using Value = PrefsStore::Value;

// Plain == calls -0.0f and 0.0f equal, which would hide a lost sign; comparing the bits does not.
bool BitEqual(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

void ExpectStored(const PrefsStore& store, const std::string& key, const Value& expected) {
    if (const auto* text = std::get_if<std::string>(&expected)) {
        EXPECT_EQ(store.GetString(key, "<missing>"), *text) << key;
    } else if (const auto* number = std::get_if<std::int32_t>(&expected)) {
        EXPECT_EQ(store.GetInt(key, -7), *number) << key;
    } else {
        const float want = std::get<float>(expected);
        const float got = store.GetFloat(key, -7.0f);
        // A NaN only has to come back as some NaN; its exact bits may differ.
        EXPECT_TRUE(BitEqual(got, want) || (std::isnan(got) && std::isnan(want))) << key << ": " << got;
    }
}

// Calls the setter for the type the value holds, so the table decides what type reaches the store.
void Store(PrefsStore& store, const std::string& key, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        store.SetString(key, *text);
    else if (const auto* number = std::get_if<std::int32_t>(&value))
        store.SetInt(key, *number);
    else
        store.SetFloat(key, std::get<float>(value));
}

struct RoundTrip {
    std::string key;
    Value value;
};

const std::vector<RoundTrip>& RoundTrips() {
    // Each value is wrapped with its exact type so that the right alternative is chosen. The text
    // with a nul gives its length of 3, since without it the string would end after "a".
    static const std::vector<RoundTrip> cases{
        {"name", Value(std::string("Ada"))},
        {"empty text", Value(std::string())},
        {"digits as text", Value(std::string("0042"))},  // must not turn into the number 42
        {"embedded nul", Value(std::string("a\0b", 3))},
        {"long text", Value(std::string(100000, 'z'))},
        {"int min", Value(std::numeric_limits<std::int32_t>::min())},
        {"int max", Value(std::numeric_limits<std::int32_t>::max())},
        {"int zero", Value(std::int32_t{0})},
        {"volume", Value(0.35f)},
        {"whole float", Value(2.0f)},  // stays a float, not an int
        {"negative zero", Value(-0.0f)},
        {"tiny", Value(std::numeric_limits<float>::denorm_min())},
        {"largest", Value(std::numeric_limits<float>::max())},
        {"infinity", Value(-std::numeric_limits<float>::infinity())},
        {"not a number", Value(std::numeric_limits<float>::quiet_NaN())},
    };
    return cases;
}

TEST_F(PrefsStoreTest, EveryTypeSurvivesCloseAndReopen) {
    {
        // The inner scope closes this store, so the checks after it can only be met from the file.
        PrefsStore store = OpenStore();
        for (const RoundTrip& c : RoundTrips()) Store(store, c.key, c.value);
        for (const RoundTrip& c : RoundTrips()) ExpectStored(store, c.key, c.value);  // visible before saving
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    const PrefsStore reopened = OpenStore();
    for (const RoundTrip& c : RoundTrips()) ExpectStored(reopened, c.key, c.value);
}

// There is no conversion between types, even where one looks easy: the text "12" is not the number
// 12, and 12.0f is not an int.
TEST_F(PrefsStoreTest, ReadingAsAnotherTypeGivesTheFallback) {
    PrefsStore store = OpenStore();
    store.SetString("text", "12");
    store.SetInt("int", 12);
    store.SetFloat("float", 12.0f);
    ASSERT_TRUE(store.Save());
    const PrefsStore reopened = OpenStore();

    // The store that wrote the values and one that loaded them must answer alike. The cast gives
    // both pointers the same const type, which the braced list needs.
    for (const PrefsStore* view : {static_cast<const PrefsStore*>(&store), &reopened}) {
        EXPECT_EQ(view->GetInt("text", -1), -1);
        EXPECT_EQ(view->GetFloat("text", -1.0f), -1.0f);
        EXPECT_EQ(view->GetString("int", "none"), "none");
        EXPECT_EQ(view->GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(view->GetString("float", "none"), "none");
        EXPECT_EQ(view->GetInt("float", -1), -1);
        EXPECT_EQ(view->GetInt("missing", 5), 5);
        EXPECT_TRUE(view->HasKey("float"));
        EXPECT_FALSE(view->HasKey("missing"));
    }
}

TEST_F(PrefsStoreTest, SettingAnotherTypeReplacesTheValue) {
    PrefsStore store = OpenStore();
    store.SetInt("quality", 2);
    // Saving in between puts the int in the file, so the second save has to replace an existing
    // entry of another type.
    ASSERT_TRUE(store.Save());
    store.SetString("quality", "high");
    ASSERT_TRUE(store.Save());

    const PrefsStore reopened = OpenStore();
    EXPECT_EQ(reopened.GetString("quality"), "high");
    EXPECT_EQ(reopened.GetInt("quality", -1), -1);
}

// Closing a store must not save it. The overwrite, the new key and the deletion made after Save
// are all dropped, so "kept" is back with 1 and "changed later" is still 1.
TEST_F(PrefsStoreTest, OnlySavedChangesSurviveReopen) {
    {
        PrefsStore store = OpenStore();
        store.SetInt("kept", 1);
        store.SetInt("changed later", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("changed later", 2);
        store.SetInt("never saved", 3);
        store.DeleteKey("kept");
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    const PrefsStore reopened = OpenStore();
    EXPECT_EQ(reopened.GetInt("kept", -1), 1);
    EXPECT_EQ(reopened.GetInt("changed later", -1), 1);
    EXPECT_FALSE(reopened.HasKey("never saved"));
}

TEST_F(PrefsStoreTest, DeletionsReachTheFileOnSave) {
    {
        PrefsStore store = OpenStore();
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("b");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    {
        PrefsStore store = OpenStore();
        EXPECT_EQ(store.GetInt("a", -1), 1);
        EXPECT_FALSE(store.HasKey("b"));
        // The clear and the set after it go out in one Save, so their order has to be kept: a and
        // c disappear, "after clear" stays.
        store.DeleteAll();
        store.SetInt("after clear", 4);  // a set after DeleteAll in the same save must survive it
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    const PrefsStore reopened = OpenStore();
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("c"));
    EXPECT_EQ(reopened.GetInt("after clear", -1), 4);
}

// A change counts only if it alters something. Setting an equal value or deleting an absent key
// must not mark the store as changed, while 1.0f to 1.5f must.
TEST_F(PrefsStoreTest, SettingTheCurrentValueLeavesNothingToSave) {
    PrefsStore store = OpenStore();
    store.SetFloat("gamma", 1.0f);
    store.SetString("name", "Ada");
    ASSERT_TRUE(store.Save());
    store.SetFloat("gamma", 1.0f);
    store.SetString("name", "Ada");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetFloat("gamma", 1.5f);
    EXPECT_TRUE(store.HasUnsavedChanges());
}

TEST_F(PrefsStoreTest, KeysAndValuesAreStoredLiterally) {
    // Each text serves as key and as value. They hold quotes, SQL, parameter marks, LIKE
    // wildcards, non-ASCII text and control characters, which would go wrong if pasted into a
    // statement or matched as a pattern.
    const std::vector<std::string> texts{
        "it's \"quoted\"", "'; DROP TABLE prefs; --",           "?1 ?2 :name @x $y",
        "% _ \\ LIKE *",   "Grüße, 日本語, emoji 🗝️", "line\nbreak\ttab",
    };
    {
        PrefsStore store = OpenStore();
        for (const std::string& text : texts) store.SetString(text, text + " value");
        ASSERT_TRUE(store.Save());
    }
    const PrefsStore reopened = OpenStore();
    for (const std::string& text : texts)
        EXPECT_EQ(reopened.GetString(text, "<missing>"), text + " value") << text;
    // As a LIKE pattern, "%" would match every key; as an exact key it is not there.
    EXPECT_FALSE(reopened.HasKey("%"));
}

// A trigger makes the file refuse one row, which fails the save in the middle of its transaction.
TEST_F(PrefsStoreTest, FailedSaveWritesNothingAndKeepsChangesPending) {
    PrefsStore store = OpenStore();
    // Already in the file before the failure, so the test can tell whether its deletion was undone
    // with the rest.
    store.SetInt("before", 1);
    ASSERT_TRUE(store.Save());

    // A second connection to the file the store has open. The trigger becomes part of the database
    // itself, so it also applies to the store's own inserts.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &raw), SQLITE_OK);
    const auto exec = [raw](const char* sql) {
        ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    };
    exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' BEGIN SELECT RAISE(ABORT, "
        "'no'); END");

    store.SetInt("aaa first", 2);  // written before the refused row inside the same transaction
    store.SetInt("poison", 3);
    store.DeleteKey("before");
    {
        log::ScopedLogCapture capture;
        EXPECT_FALSE(store.Save());
        // The error has to name the file that could not be written.
        EXPECT_TRUE(capture.Contains(log::Level::Error, file_.string()))
            << ::testing::PrintToString(capture.Lines());
    }
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("poison", -1), 3) << "the in-memory view keeps the change";
    {
        // A fresh store sees the file as the last good save left it: "before" is still there, and
        // the row written ahead of the refused one is gone.
        const PrefsStore other = OpenStore();
        EXPECT_EQ(other.GetInt("before", -1), 1);
        EXPECT_FALSE(other.HasKey("aaa first"));
        EXPECT_FALSE(other.HasKey("poison"));
    }

    // The trigger has to go before the retry, or "poison" would be refused again. No value is set
    // a second time, so what the retry writes can only come from the kept changes.
    exec("DROP TRIGGER refuse");
    sqlite3_close(raw);
    ASSERT_TRUE(store.Save()) << "the retry writes what was pending";
    const PrefsStore reopened = OpenStore();
    EXPECT_EQ(reopened.GetInt("aaa first", -1), 2);
    EXPECT_EQ(reopened.GetInt("poison", -1), 3);
    EXPECT_FALSE(reopened.HasKey("before"));
}

TEST_F(PrefsStoreTest, MovedStoreKeepsWorking) {
    PrefsStore first = OpenStore();
    first.SetInt("x", 9);
    // Moved while "x" is still unsaved: the pending change must go along with the open file, so
    // that Save on the new store writes it.
    PrefsStore second = std::move(first);
    ASSERT_TRUE(second.Save());
    // Reads through a separate store, so the 9 comes from the file and not from the memory of
    // second.
    EXPECT_EQ(OpenStore().GetInt("x", -1), 9);
    EXPECT_EQ(second.File(), file_);
}

}  // namespace
}  // namespace engine::prefs
