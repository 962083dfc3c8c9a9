#pragma once

#include "commands/project_prompts.h"
#include "platform/dialogs.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QLineEdit;

namespace kg {

// frmInit: the set ID, the magnification of the image and the image's resolution.
class FrmInit : public QDialog {
    Q_OBJECT
public:
    // Why a set ID cannot be stored in the project file, or nothing when it can.
    using TextCheck = std::function<std::optional<std::string>(const std::string&)>;

    FrmInit(const InitialSettingsValues& shown, const std::string& projectName, Dialogs& dialogs,
            TextCheck checkSetId, QWidget* parent);

    // What the user confirmed, after OK.
    const InitialSettingsValues& values() const { return m_values; }

    void focusMagnification();

private:
    void acceptIfValid();
    // The resolution box holds the text it was shown with.
    bool resolutionUnchanged() const;

    Dialogs& m_dialogs;
    TextCheck m_checkSetId;
    InitialSettingsValues m_values;
    QLineEdit* m_setId = nullptr;
    QLineEdit* m_magnification = nullptr;
    QLineEdit* m_resolution = nullptr;
    QString m_shownResolution;
};

} // namespace kg
