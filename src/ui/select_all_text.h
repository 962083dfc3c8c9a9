#pragma once

class QLineEdit;

namespace kg {

// Selects the box's whole text, so that typing replaces it.
void SelectAllText(QLineEdit& box);

// Selects the box's whole text now and whenever it loses the focus.
void selectAllOnFocusLoss(QLineEdit& box);

} // namespace kg
