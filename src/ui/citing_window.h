#pragma once

#include <QDialog>

namespace kg {

// How to cite the program in a publication.
class CitingWindow : public QDialog {
    Q_OBJECT
public:
    explicit CitingWindow(QWidget* parent);
};

} // namespace kg
