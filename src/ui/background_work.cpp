#include "ui/background_work.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <atomic>
#include <exception>
#include <thread>

namespace kg {

void runWithProgressDialog(QWidget& parent, const QString& label,
                           const std::function<void(const BackgroundProgress&)>& work)
{
    QProgressDialog dialog(label, QStringLiteral("Cancel"), 0, 0, &parent);
    dialog.setObjectName(QStringLiteral("frmProgress"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    std::atomic<bool> cancelled = false;
    QObject::connect(&dialog, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });

    QEventLoop loop;
    std::exception_ptr failure;
    // Progress reaches the dialog through its own thread's queue; what is still queued when
    // the dialog goes is dropped with it.
    const BackgroundProgress progress = [&dialog, &cancelled](int done, int count) {
        QMetaObject::invokeMethod(
            &dialog,
            [&dialog, done, count] {
                dialog.setMaximum(count);
                dialog.setValue(done);
            },
            Qt::QueuedConnection);
        return !cancelled;
    };
    std::thread worker([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace kg
