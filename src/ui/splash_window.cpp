#include "ui/splash_window.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace kg {

namespace {
QPixmap splashPicture()
{
    QPixmap picture(420, 180);
    picture.fill(QColor(0x20, 0x30, 0x48));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(24);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 40, 420, 50), Qt::AlignCenter, QStringLiteral("Karyographer"));
    QFont small = painter.font();
    small.setPointSize(10);
    small.setBold(false);
    painter.setFont(small);
    painter.drawText(QRect(0, 100, 420, 30), Qt::AlignCenter,
                     QStringLiteral("Version %1").arg(QApplication::applicationVersion()));
    return picture;
}
} // namespace

SplashWindow::SplashWindow() : QSplashScreen(splashPicture())
{
    setObjectName(QStringLiteral("frmSplash"));
}

void SplashWindow::showUser(const QString& name)
{
    showMessage(name, Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
}

void SplashWindow::showFor(int milliseconds)
{
    show();
    QTimer::singleShot(milliseconds, this, &QWidget::close);
}

} // namespace kg
