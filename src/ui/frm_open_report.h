#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace kg {

// frmOpenReport, "Load Report Format": the formats by name. The result is the 1-based
// number of the format clicked (a double click chooses and closes), 0 when none was.
class FrmOpenReport : public QDialog {
    Q_OBJECT
public:
    FrmOpenReport(const std::vector<std::string>& names, QWidget* parent);
    int chosen() const { return result() == QDialog::Accepted ? m_chosen : 0; }

private:
    QListWidget* m_list = nullptr;
    int m_chosen = 0;
};

} // namespace kg
