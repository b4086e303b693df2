#include "platform/Screen.h"

#include "platform/CommandButton.h"
#include "platform/Control.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/OptionButton.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "platform/Units.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace vanto {

namespace {

constexpr int kBorderGrey = 0x808080;

class KeyFilter final : public QObject {
public:
    explicit KeyFilter(Screen& screen)
        : m_screen(screen) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            return m_screen.routeKey(key->key(), key->text());
        }
        if (event->type() == QEvent::Close && watched == &m_screen.widget() && !m_screen.closeByUser()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Screen& m_screen;
};

} // namespace

Screen::Screen(const QString& name)
    : m_name(name)
    , m_widget(std::make_unique<QWidget>())
    , m_keyFilter(std::make_unique<KeyFilter>(*this)) {
    m_widget->setObjectName(name);
    m_widget->setAutoFillBackground(true);
    m_widget->installEventFilter(m_keyFilter.get());
    setBackColor(colors::kGrey);
}

Screen::~Screen() {
    // The controls are members of the derived screen and are gone by now; their widgets go with
    // the window.
    m_widget->removeEventFilter(m_keyFilter.get());
}

void Screen::load() {
    if (m_loaded)
        return;
    m_loaded = true;
    Form_Load();
}

void Screen::show() {
    load();
    if (!m_loaded)
        return; // the load step unloaded the screen again
    const bool first = !m_everShown;
    m_everShown = true;
    m_shown = true;
    placeWindow();
    m_widget->raise();
    m_widget->activateWindow();
    if (first)
        giveFirstFocus();
}

void Screen::hide() {
    m_shown = false;
    m_widget->hide();
}

void Screen::unload() {
    hide();
    for (Timer* timer : m_timers)
        timer->setEnabled(false);
    m_loaded = false;
    m_everShown = false;
}

void Screen::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_widget->setWindowTitle(caption);
}

void Screen::setBackColor(int bgr) {
    if (bgr == m_backColor)
        return;
    m_backColor = bgr;
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, toQColor(bgr));
    m_widget->setPalette(palette);
}

void Screen::setDesignSize(int widthTwips, int heightTwips) {
    m_width = widthTwips;
    m_height = heightTwips;
    m_widget->resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void Screen::setWindowKind(WindowKind kind) {
    m_kind = kind;
    if (kind == WindowKind::MaximisedFixed)
        m_widget->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                 Qt::MSWindowsFixedSizeDialogHint);
    if (kind == WindowKind::Splash) {
        m_widget->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        // Without a title bar the window manager draws no frame: the window draws its own thin
        // border, above the controls so that none hides a piece of it, and lets clicks through.
        m_border = new QFrame(m_widget.get());
        m_border->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_border->setLineWidth(1);
        QPalette palette = m_border->palette();
        palette.setColor(QPalette::WindowText, toQColor(kBorderGrey));
        m_border->setPalette(palette);
        m_border->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void Screen::setHeight(int twips) {
    setDesignSize(m_width, twips);
}

void Screen::placeWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    if (m_kind == WindowKind::Splash) {
        QRect box(0, 0, twipsToPixels(m_width), twipsToPixels(m_height));
        box.moveCenter(available.center());
        m_widget->setGeometry(box);
        m_border->setGeometry(0, 0, box.width(), box.height());
        m_border->raise();
        m_widget->show();
        return;
    }
    // Without a window manager a maximised window would stay at its default size: fill the
    // available screen by hand as well.
    m_widget->setGeometry(available);
    m_widget->showMaximized();
}

void Screen::giveFirstFocus() {
    for (Control* control : m_tabOrder) {
        if (control->takesFocus() && control->visible()) {
            control->receiveFirstFocus();
            return;
        }
    }
}

void Screen::setTabOrder(std::vector<Control*> order) {
    m_tabOrder = std::move(order);
    QWidget* previous = nullptr;
    for (Control* control : m_tabOrder) {
        if (!control->takesFocus())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control->widget());
        previous = control->widget();
    }
}

void Screen::setStackingOrder(const std::vector<Control*>& topFirst) {
    // Surface drawings first, at the bottom, then the windowed controls from the bottom up. The
    // drawings keep their order of creation among themselves: a later one lies over an earlier
    // one, so they are lowered from the last to the first.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        if (dynamic_cast<Label*>(*it) || dynamic_cast<Shape*>(*it) || dynamic_cast<Line*>(*it))
            (*it)->widget()->lower();
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it)
        (*it)->widget()->raise();
}

std::vector<OptionButton*> Screen::optionGroup(int group) const {
    std::vector<OptionButton*> members;
    for (Control* control : m_controls)
        if (auto* option = dynamic_cast<OptionButton*>(control); option && option->group() == group)
            members.push_back(option);
    return members;
}

QImage Screen::image() {
    return m_widget->grab().toImage();
}

void Screen::adopt(Control& control) {
    m_controls.push_back(&control);
    control.widget()->installEventFilter(m_keyFilter.get());
}

void Screen::adopt(Timer& timer) {
    m_timers.push_back(&timer);
}

bool Screen::routeKey(int key, const QString& text) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_defaultButton && m_defaultButton->visible()) {
        m_defaultButton->click();
        return true;
    }
    if (m_keyPreview && !text.isEmpty()) {
        Form_KeyPress(text.at(0).unicode());
        return true;
    }
    return false;
}

} // namespace vanto
