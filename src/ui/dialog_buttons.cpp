#include "ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace kg {

QPushButton* dialogButton(QWidget& dialog, const char* name, const QString& text, bool isDefault)
{
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setDefault(isDefault);
    return button;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

} // namespace kg
