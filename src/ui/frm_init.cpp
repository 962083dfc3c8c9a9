#include "ui/frm_init.h"

#include "commands/project_texts.h"
#include "commands/typed_text.h"
#include "model/number_text.h"
#include "ui/dialog_buttons.h"
#include "ui/select_all_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kg {

FrmInit::FrmInit(const InitialSettingsValues& shown, const std::string& projectName, Dialogs& dialogs,
                 TextCheck checkSetId, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_checkSetId(std::move(checkSetId)), m_values(shown)
{
    setObjectName(QStringLiteral("frmInit"));
    setWindowTitle(QStringLiteral("Initial Settings"));

    auto* setIdLabel = new QLabel(QStringLiteral("Please enter a name to identify this set:"), this);
    m_setId = new QLineEdit(QString::fromStdString(shown.setId.empty() ? projectName : shown.setId), this);
    m_setId->setObjectName(QStringLiteral("txtSetID"));
    auto* magnificationLabel = new QLabel(
        QStringLiteral("Enter the magnification of the image.  Decimal places are OK.  (Be sure to "
                       "account for any magnification or reduct- ion that took place during scanning.)"),
        this);
    magnificationLabel->setWordWrap(true);
    m_magnification = new QLineEdit(shown.magnification > 0
                                        ? QString::fromStdString(signedSevenDigitText(shown.magnification))
                                        : QStringLiteral("(Not defined)"),
                                    this);
    m_magnification->setObjectName(QStringLiteral("txtMag"));
    // The calibration the micrometres rest on, in sight: an image without one keeps that
    // of the project before, which is only right for the same camera and scanner.
    auto* resolutionLabel = new QLabel(QStringLiteral("Image resolution (pixels per cm):"), this);
    m_resolution = new QLineEdit(
        shown.imageResolution > 0 ? QString::fromStdString(sevenDigitText(shown.imageResolution)) : QString(),
        this);
    m_resolution->setObjectName(QStringLiteral("txtResolution"));
    m_resolution->setPlaceholderText(QStringLiteral("(Not known)"));
    m_shownResolution = m_resolution->text();
    auto* resolutionSource = new QLabel(QString::fromStdString(shown.resolutionSource), this);
    resolutionSource->setObjectName(QStringLiteral("lblResolutionSource"));
    // The source is told as soon as the user types; their own text back is the shown value.
    const QString typedSource = QString::fromStdString(resolutionSourceText(ResolutionSource::Typed));
    connect(m_resolution, &QLineEdit::textEdited, resolutionSource,
            [this, resolutionSource, shownSource = resolutionSource->text(), typedSource] {
                resolutionSource->setText(resolutionUnchanged() ? shownSource : typedSource);
            });
    auto* resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(resolutionLabel);
    resolutionRow->addWidget(m_resolution, 1);
    resolutionRow->addWidget(resolutionSource);
    selectAllOnFocusLoss(*m_setId);
    selectAllOnFocusLoss(*m_magnification);
    selectAllOnFocusLoss(*m_resolution);

    auto* ok = dialogButton(*this, "BtnOK", QStringLiteral("OK"), true);
    auto* cancel = dialogButton(*this, "BtnCancel", QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &FrmInit::acceptIfValid);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = buttonRow({ok, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(setIdLabel);
    layout->addWidget(m_setId);
    layout->addWidget(magnificationLabel);
    layout->addWidget(m_magnification);
    layout->addLayout(resolutionRow);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void FrmInit::focusMagnification()
{
    m_magnification->setFocus();
    SelectAllText(*m_magnification);
}

bool FrmInit::resolutionUnchanged() const
{
    return m_resolution->text() == m_shownResolution;
}

void FrmInit::acceptIfValid()
{
    const std::string setId = m_setId->text().toStdString();
    if (setId.empty()) {
        m_dialogs.message(Message{"Please enter a name", "A project name is required.",
                                  MessageIcon::Exclamation, MessageButtons::Ok});
        m_setId->setFocus();
        return;
    }
    if (const std::optional<std::string> refusal = m_checkSetId(setId)) {
        m_dialogs.message(programMessage(*refusal, MessageIcon::Exclamation, MessageButtons::Ok));
        m_setId->setFocus();
        return;
    }
    const std::optional<float> magnification = typedMagnification(m_magnification->text().toStdString());
    if (!magnification) {
        m_dialogs.message(programMessage(invalidMagnificationText(), MessageIcon::Exclamation));
        m_magnification->setFocus();
        return;
    }
    const std::optional<float> resolution = typedResolution(m_resolution->text().toStdString());
    if (!resolution) {
        m_dialogs.message(programMessage(invalidResolutionText(), MessageIcon::Exclamation));
        m_resolution->setFocus();
        return;
    }
    m_values.setId = setId;
    m_values.magnification = *magnification;
    // Unchanged text keeps the value exactly, not as its seven digits read back.
    if (!resolutionUnchanged())
        m_values.imageResolution = *resolution;
    accept();
}

} // namespace kg
