#include "ui/frm_prefs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kg {

namespace {

QGroupBox* frame(const QString& objectName, const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(objectName);
    return box;
}

QPushButton* button(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(objectName);
    pushButton->setAutoDefault(false);
    return pushButton;
}

QRadioButton* option(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(objectName);
    return radio;
}

} // namespace

FrmPrefs::FrmPrefs(PreferencesEditor& editor, QWidget* parent) : QDialog(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("frmPrefs"));
    setWindowTitle(QStringLiteral("User Preferences"));
    setModal(true);

    auto* users =
        frame(QStringLiteral("fraUserNames"), QStringLiteral("Load or change preferences for:"), this);
    m_users = new QListWidget(users);
    m_users->setObjectName(QStringLiteral("lstUserNames"));
    auto* newUser = button(QStringLiteral("cmdNewUser"), QStringLiteral("Create &New User..."), users);
    auto* usersLayout = new QVBoxLayout(users);
    usersLayout->addWidget(m_users);
    usersLayout->addWidget(newUser);

    auto* colors = frame(QStringLiteral("Frame5"), QStringLiteral("Colors"), this);
    auto* colorLabel = new QLabel(QStringLiteral("Euchromatin color:"), colors);
    colorLabel->setObjectName(QStringLiteral("Label1"));
    m_euColor = new QLabel(colors);
    m_euColor->setObjectName(QStringLiteral("picEuColor"));
    m_euColor->setFixedSize(40, 20);
    m_euColor->setAutoFillBackground(true);
    auto* changeColor = button(QStringLiteral("cmdChangeEuColor"), QStringLiteral("Change..."), colors);
    auto* colorLayout = new QHBoxLayout(colors);
    colorLayout->addWidget(colorLabel);
    colorLayout->addWidget(m_euColor);
    colorLayout->addWidget(changeColor);

    auto* cursor = frame(QStringLiteral("Frame4"), QStringLiteral("Cursor"), this);
    m_black = option(QStringLiteral("optBlack"), QStringLiteral("Use black cursor"), cursor);
    m_red = option(QStringLiteral("optRed"), QStringLiteral("Use red cursor"), cursor);
    auto* cursorLayout = new QVBoxLayout(cursor);
    cursorLayout->addWidget(m_black);
    cursorLayout->addWidget(m_red);

    auto* scrolling = frame(QStringLiteral("Frame3"), QStringLiteral("Scrolling"), this);
    m_autoScroll = new QCheckBox(QStringLiteral("Enable automatic scrolling"), scrolling);
    m_autoScroll->setObjectName(QStringLiteral("chkAutoScroll"));
    (new QVBoxLayout(scrolling))->addWidget(m_autoScroll);

    auto* rightButton = frame(QStringLiteral("Frame1"), QStringLiteral("Right Mouse Button"), this);
    m_toggleChromatin = option(QStringLiteral("optRMHetEu"),
                               QStringLiteral("Use right mouse button to toggle between heterochromatin and "
                                              "euchromatin"),
                               rightButton);
    m_pointsMenu = option(QStringLiteral("optPts"),
                          QStringLiteral("Display Points Menu when right button is clicked"), rightButton);
    auto* rightLayout = new QVBoxLayout(rightButton);
    rightLayout->addWidget(m_toggleChromatin);
    rightLayout->addWidget(m_pointsMenu);

    auto* ok = button(QStringLiteral("cmdSetPrefs"), QStringLiteral("OK"), this);
    ok->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(users, 0, 0, 3, 1);
    layout->addWidget(colors, 0, 1);
    layout->addWidget(cursor, 1, 1);
    layout->addWidget(scrolling, 2, 1);
    layout->addWidget(rightButton, 3, 0, 1, 2);
    using Folder = PreferencesEditor::Folder;
    layout->addWidget(folderFrame(QStringLiteral("fraImagesDirectory"),
                                  QStringLiteral("Default Images Folder"), m_imagesDir,
                                  QStringLiteral("cmdChangeImagesDirectory"),
                                  QStringLiteral("Change &Images Folder..."), Folder::Images),
                      4, 0, 1, 2);
    layout->addWidget(folderFrame(QStringLiteral("fraPointsDirectory"),
                                  QStringLiteral("Default Points Folder"), m_pointsDir,
                                  QStringLiteral("cmdChangePointsDirectory"),
                                  QStringLiteral("Change &Points Folder..."), Folder::Points),
                      5, 0, 1, 2);
    layout->addWidget(folderFrame(QStringLiteral("Frame2"), QStringLiteral("Default Projects Folder"),
                                  m_projectsDir, QStringLiteral("cmdChangeProjectsDir"),
                                  QStringLiteral("Change P&rojects Folder..."), Folder::Projects),
                      6, 0, 1, 2);
    layout->addWidget(ok, 7, 1, Qt::AlignRight);

    connect(m_users, &QListWidget::itemClicked, this, [this] { m_editor.chooseUser(m_users->currentRow()); });
    connect(m_users, &QListWidget::itemDoubleClicked, this, [this] {
        m_editor.chooseUser(m_users->currentRow());
        accept();
    });
    connect(newUser, &QPushButton::clicked, this, [this] { m_editor.newUser(); });
    connect(changeColor, &QPushButton::clicked, this, [this] {
        m_editor.changeEuColor();
        refresh();
    });
    connect(m_black, &QRadioButton::clicked, this, [this] { m_editor.setCursorStyle(2); });
    connect(m_red, &QRadioButton::clicked, this, [this] { m_editor.setCursorStyle(99); });
    connect(m_autoScroll, &QCheckBox::toggled, this,
            [this](bool checked) { m_editor.setAutoScrollBox(checked); });
    connect(m_toggleChromatin, &QRadioButton::clicked, this,
            [this] { m_editor.setRightButtonShowsMenu(false); });
    connect(m_pointsMenu, &QRadioButton::clicked, this, [this] { m_editor.setRightButtonShowsMenu(true); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    m_editor.onLoaded([this] { refresh(); });
    refresh();
}

FrmPrefs::~FrmPrefs()
{
    m_editor.onLoaded({});
}

QWidget* FrmPrefs::folderFrame(const QString& objectName, const QString& title, QLineEdit*& text,
                               const QString& buttonName, const QString& buttonText,
                               PreferencesEditor::Folder which)
{
    auto* box = frame(objectName, title, this);
    text = new QLineEdit(box);
    text->setReadOnly(true);
    text->setObjectName(objectName == QStringLiteral("fraImagesDirectory") ? QStringLiteral("txtImagesDir")
                        : objectName == QStringLiteral("fraPointsDirectory")
                            ? QStringLiteral("txtPointsDir")
                            : QStringLiteral("txtProjectsDir"));
    auto* change = button(buttonName, buttonText, box);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(text, 1);
    boxLayout->addWidget(change);
    connect(change, &QPushButton::clicked, this, [this, which] { m_editor.changeFolder(which); });
    return box;
}

void FrmPrefs::refresh()
{
    // The controls follow the editor; their own signals would act on it again.
    const QSignalBlocker users(m_users);
    const QSignalBlocker autoScroll(m_autoScroll);
    m_users->clear();
    for (const std::string& name : m_editor.userNames())
        m_users->addItem(QString::fromStdString(name));
    m_users->setCurrentRow(m_editor.selectedUser());

    const Color color = m_editor.euColor();
    QPalette palette = m_euColor->palette();
    palette.setColor(QPalette::Window, QColor(redOf(color), greenOf(color), blueOf(color)));
    m_euColor->setPalette(palette);

    (m_editor.cursorStyle() == 2 ? m_black : m_red)->setChecked(true);
    m_autoScroll->setChecked(m_editor.autoScrollBox());
    (m_editor.rightButtonShowsMenu() ? m_pointsMenu : m_toggleChromatin)->setChecked(true);
    using Folder = PreferencesEditor::Folder;
    m_imagesDir->setText(QString::fromStdString(m_editor.folder(Folder::Images)));
    m_pointsDir->setText(QString::fromStdString(m_editor.folder(Folder::Points)));
    m_projectsDir->setText(QString::fromStdString(m_editor.folder(Folder::Projects)));
}

} // namespace kg
