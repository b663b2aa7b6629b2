#pragma once
// The only way the game touches its stored preferences: typed reads and writes under EPrefsKey
// keys, optionally refined by a postfix (a level index), each write saved at once when asked.
// Booleans are stored as the integer 1 or 0 and read back as true for any non-zero integer.

#include "engine/prefs/PrefsStore.hpp"
#include "tools/EPrefsKey.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tools {

class PrefsController {
  public:
    /// Opens (or creates) the store file; a corrupt file is moved aside so nothing is lost. Until a
    /// store is open, reads give their defaults and writes are dropped with a warning.
    static bool Open(const std::filesystem::path& file);
    static void Close();
    static bool IsOpen();
    /// The open store, read only (a state hash walks it); nullptr while none is open.
    static const engine::prefs::PrefsStore* OpenStore() { return Slot() ? &*Slot() : nullptr; }

    /// The member name, plus "_" and the postfix when the postfix is not empty.
    static std::string GetKey(EPrefsKey key, std::string_view postfix);

    static void SetString(EPrefsKey key, std::string_view postfix, std::string_view value, bool autoSave);
    static std::string GetString(EPrefsKey key, std::string_view postfix, std::string_view defaultValue);
    static void SetInt(EPrefsKey key, std::int32_t value, bool autoSave) { SetInt(key, {}, value, autoSave); }
    static void SetInt(EPrefsKey key, std::string_view postfix, std::int32_t value, bool autoSave);
    static std::int32_t GetInt(EPrefsKey key, std::int32_t defaultValue) {
        return GetInt(key, {}, defaultValue);
    }
    static std::int32_t GetInt(EPrefsKey key, std::string_view postfix, std::int32_t defaultValue);
    static void SetFloat(EPrefsKey key, float value, bool autoSave) { SetFloat(key, {}, value, autoSave); }
    static void SetFloat(EPrefsKey key, std::string_view postfix, float value, bool autoSave);
    static float GetFloat(EPrefsKey key, float defaultValue) { return GetFloat(key, {}, defaultValue); }
    static float GetFloat(EPrefsKey key, std::string_view postfix, float defaultValue);
    static void SetBool(EPrefsKey key, bool value, bool autoSave) { SetBool(key, {}, value, autoSave); }
    static void SetBool(EPrefsKey key, std::string_view postfix, bool value, bool autoSave);
    static bool GetBool(EPrefsKey key, bool defaultValue) { return GetBool(key, {}, defaultValue); }
    static bool GetBool(EPrefsKey key, std::string_view postfix, bool defaultValue);
    static bool HasKey(EPrefsKey key, std::string_view postfix);
    static void DeleteKey(EPrefsKey key, bool autoSave);
    static void Clear(bool autoSave);
    static void Save();

  private:
    static void SetString(const std::string& key, std::string_view value, bool autoSave);
    static std::string GetString(const std::string& key, std::string_view defaultValue);
    static void SetInt(const std::string& key, std::int32_t value, bool autoSave);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static void SetFloat(const std::string& key, float value, bool autoSave);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetBool(const std::string& key, bool value, bool autoSave);
    static bool GetBool(const std::string& key, bool defaultValue);
    static engine::prefs::PrefsStore* Store(bool forWrite);
    static std::optional<engine::prefs::PrefsStore>& Slot();
};

}  // namespace Corvane::Tools
