#pragma once

#include "commands/data_dialog_session.h"

#include <QDialog>
#include <map>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QStackedLayout;
class QStatusBar;
class QTabBar;

namespace kg {

// frmData, "Data": one box per data element on the tabs of the tab strip (the two fixed
// tabs and one per type of the points list), mirroring the document's selection; OK
// and Cancel; saving and loading report formats.
class FrmData : public QDialog {
    Q_OBJECT
public:
    FrmData(DataDialogSession& session, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* frame(const char* objectName, const char* caption, ElementGroup group);
    void buildTabs();
    void showTab(int index);
    void refresh();

    DataDialogSession& m_session;
    QTabBar* m_tabs = nullptr;
    QStackedLayout* m_pages = nullptr;
    std::map<ElementGroup, QGroupBox*> m_frames;
    std::map<Element, QCheckBox*> m_boxes;
    QStatusBar* m_status = nullptr;
    QPushButton* m_saveFormat = nullptr;
    QPushButton* m_loadFormat = nullptr;
    bool m_refreshing = false;
};

} // namespace kg
