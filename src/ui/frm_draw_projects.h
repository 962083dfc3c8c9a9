#pragma once

#include "commands/idiogram_prompts.h"

#include <QDialog>

class QRadioButton;

namespace kg {

// frmDrawProjects, "Draw": the whole open project in rank or marking order, or a
// comparison of chosen chromosomes; the order options grey for a comparison.
class FrmDrawProjects : public QDialog {
    Q_OBJECT
public:
    explicit FrmDrawProjects(QWidget* parent);
    DrawingChoice choice() const;

private:
    QRadioButton* m_single = nullptr;
    QRadioButton* m_byRank = nullptr;
};

} // namespace kg
