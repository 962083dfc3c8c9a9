#pragma once

#include "platform/settings_store.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace kg {

// The settings store kept through QSettings: on Windows the registry itself under
// HKEY_CURRENT_USER, elsewhere the INI file "Karyographer.ini" in the user's
// configuration folder, or in `folder` when one is given (tests, or the environment
// variable KARYOGRAPHER_SETTINGS_DIR). Every change reaches the file at once.
class QtSettingsStore : public SettingsStore {
public:
    // The store the program uses: the user's, or the one in KARYOGRAPHER_SETTINGS_DIR.
    static std::unique_ptr<QtSettingsStore> forUser();

    // Where an earlier, per-machine version kept its settings: the registry under
    // HKEY_LOCAL_MACHINE on Windows; nothing elsewhere, where there never was one.
    static std::unique_ptr<QtSettingsStore> olderMachineSettings();

    // An INI store in `folder`. A file there that is not a regular file, or is larger than
    // `largestFile`, is set aside unread and never written: the store then starts empty and
    // keeps its values in memory, and setAsideReason says why.
    static constexpr std::int64_t largestFile = std::int64_t{4} << 20;
    explicit QtSettingsStore(const QString& folder);

    std::string value(const std::string& key, const std::string& name) const override;
    void setValue(const std::string& key, const std::string& name, const std::string& text) override;
    void createKey(const std::string& key) override;
    bool keyExists(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    std::vector<std::string> keys() const override;
    std::vector<std::string> valueNames(const std::string& key) const override;
    bool persistent() const override { return m_persistent; }
    std::string setAsideReason() const override { return m_setAsideReason; }

private:
    explicit QtSettingsStore(std::unique_ptr<QSettings> settings);

    // The stored spelling of `name` in `key`, found without case; empty when there is none.
    QString storedName(const QString& group, const std::string& name) const;
    void commit();

    // Where a set-aside store keeps its values for the run; made before m_settings, gone after it.
    std::unique_ptr<QTemporaryDir> m_standIn;
    std::unique_ptr<QSettings> m_settings;
    bool m_persistent = true;
    std::string m_setAsideReason;
};

} // namespace kg
