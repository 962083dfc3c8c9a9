#include "ui/frm_select_chrom.h"

#include "commands/idiogram_commands.h"
#include "model/number_text.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kg {

FrmSelectChrom::FrmSelectChrom(int finished, Dialogs& dialogs, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectChrom"));
    setWindowTitle(QStringLiteral("Select a chromosome to draw"));
    auto* label =
        new QLabel(QString::fromStdString("Please enter the number (marking order) of the chromosome in "
                                          "this current set that you wish to draw  (1 to" +
                                          signedText(finished) + "), or open a different project."),
                   this);
    label->setObjectName(QStringLiteral("lblChromosomeNumbers"));
    label->setWordWrap(true);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("txtChromNum"));
    m_number->setMaxLength(3);
    auto* thisSet = new QPushButton(QStringLiteral("&Continue with this set"), this);
    thisSet->setObjectName(QStringLiteral("cmdThisSet"));
    thisSet->setDefault(true);
    auto* nextSet = new QPushButton(QStringLiteral("&Open a different project"), this);
    nextSet->setObjectName(QStringLiteral("cmdNextSet"));
    auto* done = new QPushButton(QStringLiteral("&Finished"), this);
    done->setObjectName(QStringLiteral("cmdFinished"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(thisSet);
    buttons->addWidget(nextSet);
    buttons->addWidget(done);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_number);
    layout->addLayout(buttons);

    connect(thisSet, &QPushButton::clicked, this, [this, finished, &dialogs] {
        const std::optional<int> chosen = chosenChromosome(m_number->text().toStdString(), finished);
        if (!chosen) {
            dialogs.message(programMessage("Please enter a value\nwithin the indicated range.",
                                           MessageIcon::Exclamation));
            return;
        }
        m_choice = {ChromosomeChoice::Kind::Draw, *chosen};
        accept();
    });
    connect(nextSet, &QPushButton::clicked, this, [this] {
        m_choice = {ChromosomeChoice::Kind::OtherProject, 0};
        accept();
    });
    connect(done, &QPushButton::clicked, this, [this] {
        m_choice = {ChromosomeChoice::Kind::Finished, 0};
        accept();
    });
}

} // namespace kg
