#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace kg::test {

// Points the system's folder for temporary files (TMPDIR) at a fresh folder of its own while
// it lives, so that a test sees whatever a writer leaves behind there.
class TemporaryFolder {
public:
    TemporaryFolder() : m_saved(qgetenv("TMPDIR")), m_hadOne(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    }
    ~TemporaryFolder()
    {
        if (m_hadOne)
            qputenv("TMPDIR", m_saved);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    QString path() const { return m_folder.path(); }
    // What is left in it, hidden files and folders included.
    QStringList entries() const
    {
        return QDir(m_folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_saved;
    bool m_hadOne;
};

} // namespace kg::test
