/*
 * Keeps one optional preferences store for the whole process and routes each typed read and write
 * through it. Open fills the slot, and Close saves and empties it. The overloads taking an
 * EPrefsKey build the text key and forward to those taking a string, which ask Store for the open
 * store and fall back to the default, or drop the write, when there is none.
 */
#include "tools/PrefsController.hpp"

#include "engine/log/Log.hpp"

namespace Corvane::Tools {

std::optional<engine::prefs::PrefsStore>& PrefsController::Slot() {
    static std::optional<engine::prefs::PrefsStore> store;
    return store;
}

bool PrefsController::Open(const std::filesystem::path& file) {
    auto result = engine::prefs::PrefsStore::OpenRecovering(file);
    // Checked before the result itself, so a file that was moved aside is reported even when
    // opening then fails.
    if (!result.movedAsideTo.empty())
        engine::log::Warning("PrefsController", "Open", "{} was unreadable and is kept as {}; starting empty",
                             file.string(), result.movedAsideTo.string());
    if (!result) {
        engine::log::Error("PrefsController", "Open", "{}", result.error);
        // A failed open also drops a store opened earlier, so later reads give defaults instead of
        // values from the previous file.
        Slot().reset();
        return false;
    }
    Slot() = std::move(result.store);
    return true;
}

void PrefsController::Close() {
    // Saved before the reset, which destroys the store; this writes out changes made with autoSave
    // false.
    if (Slot()) Slot()->Save();
    Slot().reset();
}

bool PrefsController::IsOpen() {
    return Slot().has_value();
}

// The flag only decides whether a missing store is logged; reads stay silent. The pointer is good
// until the slot is next reset or replaced, so callers fetch it anew each time.
engine::prefs::PrefsStore* PrefsController::Store(bool forWrite) {
    if (Slot()) return &*Slot();
    if (forWrite)
        engine::log::Warning("PrefsController", "Set", "no preferences store is open; the value is dropped");
    return nullptr;
}

// For example, game_level_complete with postfix "3" gives "game_level_complete_3", and with an
// empty postfix "game_level_complete". Changing a name in the EnumNames table therefore cuts off
// values already stored under the old one.
std::string PrefsController::GetKey(EPrefsKey key, std::string_view postfix) {
    std::string text(engine::EnumName(key));
    if (!postfix.empty()) text.append("_").append(postfix);
    return text;
}

void PrefsController::SetString(const std::string& key, std::string_view value, bool autoSave) {
    if (auto* s = Store(true)) {
        s->SetString(key, value);
        // Without autoSave the change waits in the store for a later Save, a write that does save,
        // or Close.
        if (autoSave) s->Save();
    }
}
std::string PrefsController::GetString(const std::string& key, std::string_view defaultValue) {
    auto* s = Store(false);
    return s != nullptr ? s->GetString(key, defaultValue) : std::string(defaultValue);
}
void PrefsController::SetInt(const std::string& key, std::int32_t value, bool autoSave) {
    if (auto* s = Store(true)) {
        s->SetInt(key, value);
        if (autoSave) s->Save();
    }
}
std::int32_t PrefsController::GetInt(const std::string& key, std::int32_t defaultValue) {
    auto* s = Store(false);
    return s != nullptr ? s->GetInt(key, defaultValue) : defaultValue;
}
void PrefsController::SetFloat(const std::string& key, float value, bool autoSave) {
    if (auto* s = Store(true)) {
        s->SetFloat(key, value);
        if (autoSave) s->Save();
    }
}
float PrefsController::GetFloat(const std::string& key, float defaultValue) {
    auto* s = Store(false);
    return s != nullptr ? s->GetFloat(key, defaultValue) : defaultValue;
}
void PrefsController::SetBool(const std::string& key, bool value, bool autoSave) {
    SetInt(key, value ? 1 : 0, autoSave);
}
bool PrefsController::GetBool(const std::string& key, bool defaultValue) {
    // The default travels as 1 or 0, so with no store open true comes back as true and false as
    // false.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PrefsController::SetString(EPrefsKey key, std::string_view postfix, std::string_view value,
                                bool autoSave) {
    // GetKey returns a std::string, which selects the private string-key overload; the EPrefsKey
    // overloads below forward the same way.
    SetString(GetKey(key, postfix), value, autoSave);
}
std::string PrefsController::GetString(EPrefsKey key, std::string_view postfix,
                                       std::string_view defaultValue) {
    return GetString(GetKey(key, postfix), defaultValue);
}
void PrefsController::SetInt(EPrefsKey key, std::string_view postfix, std::int32_t value, bool autoSave) {
    SetInt(GetKey(key, postfix), value, autoSave);
}
std::int32_t PrefsController::GetInt(EPrefsKey key, std::string_view postfix, std::int32_t defaultValue) {
    return GetInt(GetKey(key, postfix), defaultValue);
}
void PrefsController::SetFloat(EPrefsKey key, std::string_view postfix, float value, bool autoSave) {
    SetFloat(GetKey(key, postfix), value, autoSave);
}
float PrefsController::GetFloat(EPrefsKey key, std::string_view postfix, float defaultValue) {
    return GetFloat(GetKey(key, postfix), defaultValue);
}
void PrefsController::SetBool(EPrefsKey key, std::string_view postfix, bool value, bool autoSave) {
    SetBool(GetKey(key, postfix), value, autoSave);
}
bool PrefsController::GetBool(EPrefsKey key, std::string_view postfix, bool defaultValue) {
    return GetBool(GetKey(key, postfix), defaultValue);
}

bool PrefsController::HasKey(EPrefsKey key, std::string_view postfix) {
    auto* s = Store(false);
    // False also means that no store is open, so it does not prove the key was never stored.
    return s != nullptr && s->HasKey(GetKey(key, postfix));
}

void PrefsController::DeleteKey(EPrefsKey key, bool autoSave) {
    if (auto* s = Store(true)) {
        // Removes only the key without a postfix: deleting game_level_complete leaves
        // "game_level_complete_3" in place.
        s->DeleteKey(GetKey(key, {}));
        if (autoSave) s->Save();
    }
}

void PrefsController::Clear(bool autoSave) {
    if (auto* s = Store(true)) {
        s->DeleteAll();
        if (autoSave) s->Save();
    }
}

void PrefsController::Save() {
    // Asks as a reader, since with no store open there is no value to drop and nothing to warn
    // about.
    if (auto* s = Store(false)) s->Save();
}

}  // namespace Corvane::Tools
