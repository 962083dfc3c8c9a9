#pragma once

#include "platform/dialogs.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace kg {

// frmBrowseDirectory: chooses a folder, or in file mode the folder that holds a file of
// a known name. Where the platform has no drive letters, the drive list offers the
// file-system roots, the user's home and the mounted volumes.
class FrmBrowseDirectory : public QDialog {
    Q_OBJECT
public:
    // `fileName` empty: folder mode. `startFolder` is where the lists start.
    FrmBrowseDirectory(const QString& fileName, const QString& startFolder, const QStringList& drives,
                       Dialogs& dialogs, QWidget* parent);

    // The chosen folder, or in file mode folder + separator + file name; empty when cancelled.
    QString inputText() const { return m_inputText; }
    QString currentFolder() const { return m_folder; }

    // Shows `folder` in the directory list; false (and the message) when it cannot be listed.
    bool openFolder(const QString& folder);
    void chooseDrive(int index);

    // The places the drive list offers on this machine.
    static QStringList defaultDrives();

protected:
    // The directory list enters a folder on a double click or Enter only.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterItem(const QListWidgetItem* item);
    void fillDirectoryList();
    void showVerdict();
    QString joinedPath() const;

    Dialogs& m_dialogs;
    QString m_fileName;
    QString m_folder;
    QString m_inputText;
    QComboBox* m_drives = nullptr;
    QListWidget* m_directories = nullptr;
    QLabel* m_found = nullptr;
};

} // namespace kg
