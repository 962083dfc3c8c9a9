#pragma once

#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kg {

// A push button of a dialog, named by its control name.
QPushButton* dialogButton(QWidget& dialog, const char* name, const QString& text, bool isDefault = false);

// A row of buttons at the right edge.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

} // namespace kg
