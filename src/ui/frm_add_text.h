#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

class QLineEdit;

namespace kg {

// frmAddText: the text of a new annotation, with buttons to change the view's text
// font and colour. Not modal; the owner reacts to its signals.
class FrmAddText : public QDialog {
    Q_OBJECT
public:
    using FontChooser = std::function<std::optional<QFont>(const QFont&)>;
    using ColorChooser = std::function<std::optional<QColor>(const QColor&)>;

    FrmAddText(FontChooser chooseFont, ColorChooser chooseColor, QWidget* parent);

    // Shows the window with the text box focused and its content selected; the font
    // dialog will start from `defaultFont`.
    void open(const QFont& defaultFont);

    QString text() const;

signals:
    void fontChosen(const QFont& font);
    void colorChosen(const QColor& color);
    void textConfirmed(const QString& text);
    void cancelled();

private:
    FontChooser m_chooseFont;
    ColorChooser m_chooseColor;
    QFont m_dialogFont;
    QColor m_dialogColor = Qt::black;
    QLineEdit* m_text = nullptr;
};

} // namespace kg
