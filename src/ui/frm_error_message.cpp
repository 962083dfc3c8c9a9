#include "ui/frm_error_message.h"

#include "ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kg {

FrmErrorMessage::FrmErrorMessage(const QString& caption, const QString& title, const QString& description,
                                 QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmErrorMessage"));
    setWindowTitle(caption);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Picture1"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("lblErrorTitle"));
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    auto* descriptionLabel = new QLabel(description, this);
    descriptionLabel->setObjectName(QStringLiteral("lblErrorDesc"));
    descriptionLabel->setWordWrap(true);
    auto* ok = dialogButton(*this, "cmdErrorMessageOK", QStringLiteral("OK"), true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(titleLabel);
    texts->addWidget(descriptionLabel);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    setMinimumWidth(400);
}

} // namespace kg
