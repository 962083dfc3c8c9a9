#pragma once

#include "commands/idiogram_prompts.h"

#include <QDialog>

class QLineEdit;

namespace kg {

class Dialogs;

// frmSelectChrom, "Select a chromosome to draw": a chromosome of the open project by its
// marking number, another project, or finished.
class FrmSelectChrom : public QDialog {
    Q_OBJECT
public:
    FrmSelectChrom(int finished, Dialogs& dialogs, QWidget* parent);
    ChromosomeChoice choice() const { return m_choice; }

private:
    ChromosomeChoice m_choice;
    QLineEdit* m_number = nullptr;
};

} // namespace kg
