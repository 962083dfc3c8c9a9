#include "ui/frm_browse_directory.h"

#include "ui/dialog_buttons.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace kg {

namespace {
const QString selectMessage =
    QStringLiteral("Select the drive and directory you wish to use from the lists below:");
constexpr int folderRole = Qt::UserRole;

// The drive list entry that holds `folder`: the longest drive path it starts with.
int driveIndexOf(const QComboBox& drives, const QString& folder)
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives.count(); ++i) {
        const QString drive = drives.itemText(i);
        const bool inside = folder == drive || folder.startsWith(drive.endsWith('/') ? drive : drive + '/');
        if (inside && drive.size() > bestLength) {
            best = i;
            bestLength = drive.size();
        }
    }
    return best;
}
} // namespace

QStringList FrmBrowseDirectory::defaultDrives()
{
    QStringList drives;
    for (const QFileInfo& root : QDir::drives())
        drives << QDir::cleanPath(root.absoluteFilePath());
    drives << QDir::homePath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            drives << QDir::cleanPath(volume.rootPath());
    }
    drives.removeDuplicates();
    return drives;
}

FrmBrowseDirectory::FrmBrowseDirectory(const QString& fileName, const QString& startFolder,
                                       const QStringList& drives, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_fileName(fileName)
{
    setObjectName(QStringLiteral("frmBrowseDirectory"));
    setWindowTitle(QStringLiteral("Select Directory"));
    const bool fileMode = !fileName.isEmpty();

    auto* looking = new QLabel(QStringLiteral("Looking for file:"), this);
    looking->setObjectName(QStringLiteral("lblLooking"));
    looking->setVisible(fileMode);
    auto* message = new QLabel(fileMode ? fileName : selectMessage, this);
    message->setObjectName(QStringLiteral("lblFNOrMessage"));
    message->setWordWrap(true);
    m_found = new QLabel(this);
    m_found->setObjectName(QStringLiteral("lblFoundFile"));
    m_found->setVisible(fileMode);

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->addItems(drives);
    m_directories = new QListWidget(this);
    m_directories->setObjectName(QStringLiteral("DirList"));
    m_directories->setMinimumHeight(220);

    auto* ok = dialogButton(*this, "cmdOK", QStringLiteral("OK"), true);
    auto* cancel = dialogButton(*this, "cmdCancel", QStringLiteral("Cancel"));

    // A single click only selects, whatever the style's habit: entering on the first click
    // of a double click would take the second into whatever took the folder's place.
    m_directories->installEventFilter(this);
    m_directories->viewport()->installEventFilter(this);
    connect(m_drives, &QComboBox::activated, this, &FrmBrowseDirectory::chooseDrive);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_inputText = joinedPath();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_inputText.clear();
        reject();
    });

    auto* buttons = buttonRow({ok, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(looking);
    layout->addWidget(message);
    layout->addWidget(m_found);
    layout->addWidget(m_drives);
    layout->addWidget(m_directories);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    QString start = QDir::cleanPath(startFolder);
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    if (!openFolder(start))
        openFolder(QDir::rootPath());
}

QString FrmBrowseDirectory::joinedPath() const
{
    if (m_fileName.isEmpty())
        return m_folder;
    return m_folder.endsWith('/') ? m_folder + m_fileName : m_folder + '/' + m_fileName;
}

bool FrmBrowseDirectory::openFolder(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) {
        m_dialogs.message(programMessage("Cannot access selected drive.  Is a disk properly inserted?",
                                         MessageIcon::Critical, MessageButtons::Ok));
        return false;
    }
    m_folder = QDir::cleanPath(dir.absolutePath());
    const int drive = driveIndexOf(*m_drives, m_folder);
    if (drive >= 0)
        m_drives->setCurrentIndex(drive);
    fillDirectoryList();
    showVerdict();
    return true;
}

bool FrmBrowseDirectory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_directories->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            enterItem(m_directories->itemAt(mouse->position().toPoint()));
        return true;
    }
    // Enter opens the selected folder here rather than pressing OK.
    if (watched == m_directories && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterItem(m_directories->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmBrowseDirectory::enterItem(const QListWidgetItem* item)
{
    if (item != nullptr)
        openFolder(item->data(folderRole).toString());
}

void FrmBrowseDirectory::chooseDrive(int index)
{
    const QString previous = m_folder;
    if (!openFolder(m_drives->itemText(index))) {
        const int back = driveIndexOf(*m_drives, previous);
        if (back >= 0)
            m_drives->setCurrentIndex(back);
    }
}

void FrmBrowseDirectory::fillDirectoryList()
{
    m_directories->clear();
    // The folder's ancestors down to the folder itself, then its subfolders, indented as a tree.
    QStringList chain;
    for (QDir dir(m_folder);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        const QString name = QDir(path).isRoot() ? path : QFileInfo(path).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, m_directories);
        item->setData(folderRole, path);
        ++depth;
    }
    m_directories->setCurrentRow(static_cast<int>(chain.size()) - 1);
    const QStringList children = QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + child, m_directories);
        item->setData(folderRole, QDir(m_folder).filePath(child));
    }
}

void FrmBrowseDirectory::showVerdict()
{
    if (m_fileName.isEmpty())
        return;
    m_found->setText(QFileInfo::exists(joinedPath()) ? QStringLiteral("    Matching File Found!")
                                                     : QStringLiteral("         (File not found)"));
}

} // namespace kg
