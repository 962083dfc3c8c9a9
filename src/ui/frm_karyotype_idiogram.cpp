#include "ui/frm_karyotype_idiogram.h"

#include "figures/karyotype_idiogram_painting.h"
#include "ui/figure_preview.h"
#include "ui/tool_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kg {

namespace {

void run(const std::function<void()>& action)
{
    if (action)
        action();
}

} // namespace

FrmKaryotypeIdiogram::FrmKaryotypeIdiogram(Actions actions, QWidget* parent)
    : QWidget(parent, Qt::Window), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("frmKaryotypeIdiogram"));
    setWindowTitle(QStringLiteral("Karyotype Idiogram"));

    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("txtTitle"));
    auto* titleLabel = new QLabel(QStringLiteral("&Title:"), this);
    titleLabel->setBuddy(m_title);
    m_relative = new QCheckBox(QStringLiteral("&Relative lengths (% of the haploid set)"), this);
    m_relative->setObjectName(QStringLiteral("chkRelative"));
    auto* add = new QPushButton(QStringLiteral("Add &karyotype..."), this);
    add->setObjectName(QStringLiteral("cmdAddKaryotype"));
    auto* save = new QPushButton(QStringLiteral("&Save..."), this);
    save->setObjectName(QStringLiteral("cmdSaveIdiogram"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(titleLabel);
    controls->addWidget(m_title, 1);
    controls->addWidget(m_relative);
    controls->addWidget(add);
    controls->addWidget(save);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("lblError"));
    m_error->setWordWrap(true);
    m_error->hide();

    m_preview = new FigurePreview(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_preview);
    scroll->setWidgetResizable(false);
    scroll->setBackgroundRole(QPalette::Dark);

    m_karyotypes = new QListWidget(this);
    m_karyotypes->setObjectName(QStringLiteral("lstKaryotypes"));
    m_remove = new QPushButton(QStringLiteral("R&emove Karyotype"), this);
    m_remove->setObjectName(QStringLiteral("cmdRemoveKaryotype"));
    auto* side = new QVBoxLayout;
    side->addWidget(m_karyotypes, 1);
    side->addWidget(m_remove, 0, Qt::AlignRight);
    auto* body = new QHBoxLayout;
    body->addWidget(scroll, 3);
    body->addLayout(side, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_error);
    layout->addLayout(body, 1);

    connect(m_title, &QLineEdit::editingFinished, this, [this] { run(m_actions.refresh); });
    connect(m_relative, &QCheckBox::toggled, this, [this] { run(m_actions.refresh); });
    connect(add, &QPushButton::clicked, this, [this] { run(m_actions.addKaryotype); });
    connect(m_remove, &QPushButton::clicked, this, [this] { run(m_actions.removeKaryotype); });
    connect(save, &QPushButton::clicked, this, [this] { run(m_actions.save); });
    // The first row is the karyotype window's, which stays.
    connect(m_karyotypes, &QListWidget::currentRowChanged, this,
            [this](int row) { m_remove->setEnabled(row >= 1); });
    showKaryotypeList();
    resize(900, 640);
    addCloseKeys(*this);
}

std::string FrmKaryotypeIdiogram::title() const
{
    return m_title->text().trimmed().toStdString();
}

bool FrmKaryotypeIdiogram::relative() const
{
    return m_relative->isChecked();
}

std::optional<std::size_t> FrmKaryotypeIdiogram::chosenAddedKaryotype() const
{
    const int row = m_karyotypes->currentRow();
    if (row < 1 || static_cast<std::size_t>(row) > m_added.size())
        return std::nullopt;
    return static_cast<std::size_t>(row - 1);
}

void FrmKaryotypeIdiogram::showWindow()
{
    show();
    raise();
    activateWindow();
}

void FrmKaryotypeIdiogram::showKaryotypeList()
{
    m_karyotypes->clear();
    m_karyotypes->addItem(QStringLiteral("The karyotype window's cells"));
    for (const AddedKaryotype& added : m_added)
        m_karyotypes->addItem(
            QString::fromStdString(added.label) + QStringLiteral(" (") + QString::number(added.cells.size()) +
            (added.cells.size() == 1 ? QStringLiteral(" cell)") : QStringLiteral(" cells)")));
    const bool several = !m_added.empty();
    m_karyotypes->setVisible(several);
    m_remove->setVisible(several);
    m_remove->setEnabled(false);
}

void FrmKaryotypeIdiogram::showFigure(const KaryotypeIdiogramLayout& layout)
{
    m_error->hide();
    m_layout = layout;
    m_preview->showFigure(m_layout.size,
                          [this](QPainter& painter) { paintKaryotypeIdiogram(painter, m_layout); });
    showKaryotypeList();
}

void FrmKaryotypeIdiogram::showError(const std::string& text)
{
    m_error->setText(QString::fromStdString(text));
    m_error->show();
    m_preview->clearFigure();
    showKaryotypeList();
}

void FrmKaryotypeIdiogram::closeEvent(QCloseEvent* event)
{
    // A closed window starts afresh with the karyotype window's cells alone.
    m_added.clear();
    QWidget::closeEvent(event);
}

} // namespace kg
