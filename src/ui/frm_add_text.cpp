#include "ui/frm_add_text.h"

#include "commands/text_annotations.h"
#include "ui/dialog_buttons.h"
#include "ui/select_all_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace kg {

namespace {

// Printable ASCII only, so every annotation can be stored in the project file.
class PrintableAsciiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input.size() > maxTextNoteLength)
            return Invalid;
        for (QChar character : input) {
            if (character.unicode() < 32 || character.unicode() > 126)
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

FrmAddText::FrmAddText(FontChooser chooseFont, ColorChooser chooseColor, QWidget* parent)
    : QDialog(parent), m_chooseFont(std::move(chooseFont)), m_chooseColor(std::move(chooseColor))
{
    setObjectName(QStringLiteral("frmAddText"));
    setWindowTitle(QStringLiteral("Add Text"));
    setModal(false);

    auto* label = new QLabel(QStringLiteral("Text to add:"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("txtAddText"));
    m_text->setMaxLength(maxTextNoteLength);
    m_text->setValidator(new PrintableAsciiValidator(m_text));
    selectAllOnFocusLoss(*m_text);

    auto* font = dialogButton(*this, "cmdChangeFont", QStringLiteral("Change &Font Style..."));
    font->setAutoDefault(false);
    auto* color = dialogButton(*this, "cmdChangeFontColor", QStringLiteral("Change Font &Color..."));
    color->setAutoDefault(false);
    auto* ok = dialogButton(*this, "cmdOK", QStringLiteral("OK"), true);
    auto* cancel = dialogButton(*this, "cmdCancel", QStringLiteral("Cancel"));
    cancel->setAutoDefault(false);

    connect(font, &QPushButton::clicked, this, [this] {
        if (const std::optional<QFont> chosen = m_chooseFont(m_dialogFont)) {
            m_dialogFont = *chosen;
            emit fontChosen(*chosen);
        }
    });
    connect(color, &QPushButton::clicked, this, [this] {
        if (const std::optional<QColor> chosen = m_chooseColor(m_dialogColor)) {
            m_dialogColor = *chosen;
            emit colorChosen(*chosen);
        }
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        hide();
        emit textConfirmed(m_text->text());
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &FrmAddText::cancelled);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addSpacing(8);
    buttons->addWidget(font);
    buttons->addWidget(color);
    auto* entry = new QVBoxLayout;
    entry->addWidget(label);
    entry->addWidget(m_text);
    entry->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(entry, 1);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

void FrmAddText::open(const QFont& defaultFont)
{
    m_dialogFont = defaultFont;
    show();
    raise();
    activateWindow();
    m_text->setFocus();
    SelectAllText(*m_text);
}

QString FrmAddText::text() const
{
    return m_text->text();
}

} // namespace kg
