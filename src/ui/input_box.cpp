#include "ui/input_box.h"

#include "ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kg {

InputBox::InputBox(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInputBox"));
    setWindowTitle(title);
    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setObjectName(QStringLiteral("lblPrompt"));
    promptLabel->setWordWrap(true);
    m_text = new QLineEdit(defaultText, this);
    m_text->setObjectName(QStringLiteral("txtInput"));
    m_text->selectAll();

    auto* ok = dialogButton(*this, "cmdOK", QStringLiteral("OK"), true);
    auto* cancel = dialogButton(*this, "cmdCancel", QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(promptLabel, 1, Qt::AlignTop);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_text);
    setMinimumWidth(360);
}

QString InputBox::text() const
{
    return m_text->text();
}

} // namespace kg
