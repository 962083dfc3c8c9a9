#include "ui/frm_data.h"

#include "model/number_text.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kg {

namespace {

const QString frameHint =
    QStringLiteral("Grayed data types are required for other calculations.  Unmarked types may be selected.");
const QString statusHint =
    QStringLiteral("Shows a description for each listed data element as the cursor is moved.");

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// QStatusBar draws its message from 6 pixels in to 12 short of its right edge.
constexpr int statusMessageMargins = 18;

// The status bar takes no width from the messages it shows: the widest one sets it.
int widestStatusText(const QFontMetrics& metrics)
{
    int widest = std::max(metrics.horizontalAdvance(frameHint), metrics.horizontalAdvance(statusHint));
    for (const DataElement& element : dataElements())
        widest = std::max(widest, metrics.horizontalAdvance(qs(element.statusText)));
    return widest;
}

} // namespace

FrmData::FrmData(DataDialogSession& session, QWidget* parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmData"));
    setWindowTitle(QStringLiteral("Data"));
    setModal(true);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("tabData"));
    auto* pages = new QWidget(this);
    m_pages = new QStackedLayout(pages);
    for (auto [objectName, caption, group] :
         {std::tuple{"fraDataGeneral", "Chromosome and arm lengths", ElementGroup::General},
          std::tuple{"fraDataHetEu", "Euchromatin and heterochromatin", ElementGroup::HetEu},
          std::tuple{"fraDataSinglePoint", "Point type #", ElementGroup::PointType},
          std::tuple{"fraDataPairedPoint", "Segment type #", ElementGroup::SegmentType}})
        m_pages->addWidget(frame(objectName, caption, group));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdDataOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdDataCancel"));
    m_saveFormat = new QPushButton(QStringLiteral("&Save Report          Format..."), this);
    m_saveFormat->setObjectName(QStringLiteral("cmdSaveReport"));
    m_loadFormat = new QPushButton(QStringLiteral("&Load  Report         Format..."), this);
    m_loadFormat->setObjectName(QStringLiteral("cmdOpenReport"));
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("sbrData"));
    m_status->setSizeGripEnabled(false);
    m_status->setMinimumWidth(widestStatusText(m_status->fontMetrics()) + statusMessageMargins);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_saveFormat);
    buttons->addWidget(m_loadFormat);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    layout->addWidget(m_status);

    for (QWidget* quiet :
         std::initializer_list<QWidget*>{this, m_tabs, ok, cancel, m_saveFormat, m_loadFormat})
        quiet->installEventFilter(this);
    m_status->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabs, &QTabBar::currentChanged, this, &FrmData::showTab);
    connect(m_saveFormat, &QPushButton::clicked, this, [this] {
        m_session.saveFormat();
        refresh();
    });
    connect(m_loadFormat, &QPushButton::clicked, this, [this] {
        if (m_session.loadFormat())
            refresh();
    });

    buildTabs();
    showTab(0);
}

QGroupBox* FrmData::frame(const char* objectName, const char* caption, ElementGroup group)
{
    auto* box = new QGroupBox(QString::fromLatin1(caption), this);
    box->setObjectName(QString::fromLatin1(objectName));
    box->installEventFilter(this);
    auto* layout = new QVBoxLayout(box);
    for (const DataElement& element : dataElements()) {
        if (element.group != group)
            continue;
        auto* check = new QCheckBox(qs(element.caption), box);
        check->setObjectName(qs(element.control));
        check->installEventFilter(this);
        layout->addWidget(check);
        m_boxes[element.element] = check;
        connect(check, &QCheckBox::toggled, this, [this, which = element.element](bool on) {
            if (m_refreshing)
                return;
            m_session.selection().click(which, on);
            refresh();
        });
    }
    layout->addStretch(1);
    m_frames[group] = box;
    return box;
}

void FrmData::buildTabs()
{
    m_tabs->addTab(QStringLiteral("Lengths"));
    m_tabs->addTab(QStringLiteral("Eu- and Heterochromatin"));
    for (int type = 1; type <= m_session.selection().typeCount(); ++type)
        m_tabs->addTab(QString::fromStdString(m_session.typeTabCaption(type)));
    const bool formats = m_session.formatButtonsVisible();
    m_saveFormat->setVisible(formats);
    m_loadFormat->setVisible(formats);
}

void FrmData::showTab(int index)
{
    DataSelection& selection = m_session.selection();
    ElementGroup shown = index == 0 ? ElementGroup::General : ElementGroup::HetEu;
    if (index >= 2) {
        const int type = index - 1;
        selection.setCurrentType(type);
        const bool segment = selection.isSegmentType(type);
        shown = segment ? ElementGroup::SegmentType : ElementGroup::PointType;
        m_frames[shown]->setTitle(QString::fromLatin1(segment ? "Segment type #" : "Point type #") +
                                  QString::fromStdString(signedText(type)));
        m_boxes[Element::SingleDistanceOff]->setVisible(!segment && m_session.isNeighboring(type));
    }
    // The stack lays out only the frame it shows; a frame merely made visible would keep
    // the empty geometry it was given while hidden.
    m_pages->setCurrentWidget(m_frames[shown]);
    refresh();
}

void FrmData::refresh()
{
    // The boxes follow the selection; their own signals would act on it again.
    m_refreshing = true;
    const DataSelection& selection = m_session.selection();
    for (auto& [element, box] : m_boxes) {
        box->setChecked(selection.checked(element));
        box->setEnabled(selection.enabled(element));
    }
    m_loadFormat->setEnabled(m_session.canLoadFormat());
    m_refreshing = false;
}

bool FrmData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Enter)
        return QDialog::eventFilter(watched, event);
    QString text;
    if (watched == m_status)
        text = statusHint;
    for (const auto& [group, box] : m_frames) {
        if (watched == box)
            text = frameHint;
    }
    for (const auto& [element, box] : m_boxes) {
        if (watched == box)
            text = qs(dataElement(element).statusText);
    }
    m_status->showMessage(text);
    return QDialog::eventFilter(watched, event);
}

} // namespace kg
