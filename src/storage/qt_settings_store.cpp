#include "storage/qt_settings_store.h"

#include "storage/file_kind.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

namespace kg {

namespace {

// QSettings separates groups with "/"; a key path uses "\" as the registry does.
QString groupOf(const std::string& key)
{
    return QString::fromStdString(key).replace('\\', '/');
}

std::string keyOf(const QString& group)
{
    return QString(group).replace('/', '\\').toStdString();
}

// A key exists once created, even without values, which QSettings does not keep:
// each key holds this value, which the store never shows.
const QString existsMarker = QStringLiteral(".key");

const QString fileName = QStringLiteral("Karyographer.ini");

// Why the settings file at `path` must not be read, empty when it may be: a pipe would block
// the start, and a file of hundreds of megabytes would take seconds and gigabytes to read.
std::string unreadableSettingsReason(const QString& path)
{
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    const std::string kind = nonRegularFileKind(path.toStdString());
    if (!kind.empty())
        return "The settings file " + shown + " is " + kind + ", not a regular file.";
    const QFileInfo info(path);
    if (info.exists() && info.size() > QtSettingsStore::largestFile)
        return "The settings file " + shown + " is larger than any settings file can be (" +
               std::to_string(QtSettingsStore::largestFile >> 20) + " MB).";
    return {};
}

} // namespace

std::unique_ptr<QtSettingsStore> QtSettingsStore::forUser()
{
    const QString folder = qEnvironmentVariable("KARYOGRAPHER_SETTINGS_DIR");
    if (!folder.isEmpty())
        return std::make_unique<QtSettingsStore>(folder);
#ifdef Q_OS_WIN
    return std::unique_ptr<QtSettingsStore>(new QtSettingsStore(
        std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat)));
#else
    // The file QSettings keeps for the user scope, named here so that it is checked before it is read.
    return std::make_unique<QtSettingsStore>(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("Karyographer")));
#endif
}

std::unique_ptr<QtSettingsStore> QtSettingsStore::olderMachineSettings()
{
#ifdef Q_OS_WIN
    return std::unique_ptr<QtSettingsStore>(new QtSettingsStore(
        std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE"), QSettings::NativeFormat)));
#else
    return nullptr;
#endif
}

QtSettingsStore::QtSettingsStore(const QString& folder)
{
    QString path = QDir(folder).filePath(fileName);
    m_setAsideReason = unreadableSettingsReason(path);
    if (!m_setAsideReason.empty()) {
        m_standIn = std::make_unique<QTemporaryDir>();
        path = m_standIn->filePath(fileName);
        m_persistent = false;
    }
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    m_settings->setFallbacksEnabled(false);
}

QtSettingsStore::QtSettingsStore(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings))
{
    m_settings->setFallbacksEnabled(false);
}

QString QtSettingsStore::storedName(const QString& group, const std::string& name) const
{
    const QString wanted = QString::fromStdString(name);
    m_settings->beginGroup(group);
    const QStringList names = m_settings->childKeys();
    m_settings->endGroup();
    const auto found = std::find_if(names.begin(), names.end(), [&wanted](const QString& stored) {
        return stored.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return found == names.end() ? QString() : *found;
}

std::string QtSettingsStore::value(const std::string& key, const std::string& name) const
{
    const QString group = groupOf(key);
    const QString stored = storedName(group, name);
    if (stored.isEmpty() || stored == existsMarker)
        return missingSettingValue;
    return m_settings->value(group + '/' + stored).toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& key, const std::string& name, const std::string& text)
{
    if (!keyExists(key) || QString::fromStdString(name).compare(existsMarker, Qt::CaseInsensitive) == 0)
        return;
    const QString group = groupOf(key);
    QString stored = storedName(group, name);
    if (stored.isEmpty())
        stored = QString::fromStdString(name);
    m_settings->setValue(group + '/' + stored, QString::fromStdString(text));
    commit();
}

void QtSettingsStore::createKey(const std::string& key)
{
    QString path;
    for (const QString& part : groupOf(key).split('/', Qt::SkipEmptyParts)) {
        path = path.isEmpty() ? part : path + '/' + part;
        if (!m_settings->contains(path + '/' + existsMarker))
            m_settings->setValue(path + '/' + existsMarker, QString());
    }
    commit();
}

bool QtSettingsStore::keyExists(const std::string& key) const
{
    return m_settings->contains(groupOf(key) + '/' + existsMarker);
}

void QtSettingsStore::deleteKey(const std::string& key)
{
    m_settings->remove(groupOf(key));
    commit();
}

std::vector<std::string> QtSettingsStore::keys() const
{
    std::vector<std::string> found;
    for (const QString& entry : m_settings->allKeys()) {
        if (entry.endsWith('/' + existsMarker))
            found.push_back(keyOf(entry.chopped(existsMarker.size() + 1)));
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> QtSettingsStore::valueNames(const std::string& key) const
{
    m_settings->beginGroup(groupOf(key));
    const QStringList names = m_settings->childKeys();
    m_settings->endGroup();
    std::vector<std::string> found;
    for (const QString& name : names) {
        if (name != existsMarker)
            found.push_back(name.toStdString());
    }
    return found;
}

void QtSettingsStore::commit()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError || !m_settings->isWritable())
        m_persistent = false;
}

} // namespace kg
