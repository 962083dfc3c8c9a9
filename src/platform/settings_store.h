#pragma once

#include <string>
#include <vector>

namespace kg {

// The per-user tree of keys and string values that keeps the profiles, with the
// semantics of the registry it stands for: a key exists once it is created; a value
// written into a key that does not exist is not written; value names compare without
// case ("NumOfUsers" and "NumofUsers" are one value); a missing value reads as "-1".
// Key paths separate their parts with "\" ("Software\Karyographer\Users\User 1").
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::string value(const std::string& key, const std::string& name) const = 0;
    virtual void setValue(const std::string& key, const std::string& name, const std::string& text) = 0;

    // Creates the key and its missing parents.
    virtual void createKey(const std::string& key) = 0;
    virtual bool keyExists(const std::string& key) const = 0;
    // Removes the key with its values and subkeys.
    virtual void deleteKey(const std::string& key) = 0;

    // Every key that exists and the names of a key's values, for looking through the tree.
    virtual std::vector<std::string> keys() const = 0;
    virtual std::vector<std::string> valueNames(const std::string& key) const = 0;

    // False once a change could not be kept where the store lives (a read-only folder,
    // a full disk); the values stay in memory for the rest of the run.
    virtual bool persistent() const = 0;

    // Why the stored settings were set aside unread when the store was opened (the file is
    // not a regular file, or too large), empty when they were read; such a store starts
    // empty, is not persistent and leaves the file as it was.
    virtual std::string setAsideReason() const = 0;
};

// What a missing value reads as.
constexpr const char* missingSettingValue = "-1";

} // namespace kg
