#include "platform/QtServices.h"

#include "platform/Units.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace vanto {

namespace {

// The window system shows the program's name in place of an empty title; a blank shows nothing.
QString boxTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral(" ") : title;
}

} // namespace

BoxAnswer QtMessageBoxes::ask(const BoxRequest& request) {
    QMessageBox box(request.icon == BoxIcon::Question ? QMessageBox::Question : QMessageBox::Information,
                    boxTitle(request.title), request.text,
                    request.buttons == BoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                         : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // texts may quote a file, which must never render as markup
    const int answer = box.exec();
    if (request.buttons == BoxButtons::Ok)
        return BoxAnswer::Ok; // closing the box in any way counts as OK
    return answer == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

void QtMessageBoxes::beep() {
    QApplication::beep();
}

QtClock::QtClock()
    : m_startOfRun(QTime::currentTime().msecsSinceStartOfDay() / 1000.0) {
    m_sinceStart.start();
}

double QtClock::secondsSinceMidnight() {
    // Time of day at start plus a monotonic duration: goes on past midnight and ignores changes
    // of the system clock while a section runs.
    return m_startOfRun + static_cast<double>(m_sinceStart.nsecsElapsed()) / 1e9;
}

int QtScreenMetrics::widthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().width()) : 0;
}

std::optional<QString> QtPrinter::printImage(const QImage& image) {
    std::optional<QPrinter> printer;
    if (m_pdfFile.isEmpty()) {
        // Without an installed printer QPrinter quietly falls back to a PDF with no file name,
        // which would print nothing and report success.
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            return QStringLiteral("No printer is available. Install a printer and try again.");
        printer.emplace(defaultPrinter, QPrinter::HighResolution);
    } else {
        printer.emplace(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_pdfFile);
    }
    QPainter painter;
    if (!painter.begin(&*printer))
        return QStringLiteral("The printer could not be started.");
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    if (!painter.end())
        return QStringLiteral("The page could not be printed.");
    return std::nullopt;
}

void QtProgramEnd::endNow() {
    std::fflush(nullptr);
    std::_Exit(0);
}

namespace {

class QtTimerHandle final : public TimerHandle {
public:
    explicit QtTimerHandle(std::function<void()> onTick) {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(onTick));
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool active() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<TimerHandle> QtTimerEngine::create(std::function<void()> onTick) {
    return std::make_unique<QtTimerHandle>(std::move(onTick));
}

} // namespace vanto
