#include "ui/frm_enter_text.h"

#include "ui/center_form.h"
#include "ui/dialog_buttons.h"
#include "ui/text_entry_validator.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kg {

FrmEnterText::FrmEnterText(const QString& prompt, const QString& caption, int maximumLength, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEnterText"));
    setWindowTitle(caption);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Picture1"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));

    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setObjectName(QStringLiteral("lblEnterText1"));
    auto* rule =
        new QLabel(QStringLiteral("Valid entries may contain numbers, letters, and spaces.  Entries may be "
                                  "up to  %1 characters in length.")
                       .arg(maximumLength),
                   this);
    rule->setObjectName(QStringLiteral("lblEnterText2"));
    rule->setWordWrap(true);

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("txtEnterText"));
    m_text->setValidator(new TextEntryValidator(maximumLength, m_text));

    auto* ok = dialogButton(*this, "cmdOK", QStringLiteral("OK"), true);
    auto* cancel = dialogButton(*this, "cmdCancel", QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* texts = new QVBoxLayout;
    texts->addWidget(promptLabel);
    texts->addWidget(rule);
    texts->addWidget(m_text);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = buttonRow({ok, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

QString FrmEnterText::text() const
{
    return result() == QDialog::Accepted ? m_text->text() : QString();
}

QString ShowEnterText(const QString& prompt, const QString& caption, int maximumLength, QWidget* parent)
{
    FrmEnterText dialog(prompt, caption, maximumLength, parent);
    dialog.adjustSize();
    CenterForm(dialog, parent);
    dialog.exec();
    return dialog.text();
}

} // namespace kg
