/*
 * Keeps a radio button's group by hand: Qt's exclusivity is off, and select clears the other
 * options listed by the screen under the same group number, sets this one, updates the Tab stops
 * and calls the handler. User clicks, focus taken from the keyboard and the arrow keys of the
 * inner radio all lead to select or moveInGroup. show changes only the stored value and the check
 * mark and reports nothing, which lets setValue(false) clear an option silently.
 */
#include "platform/OptionButton.h"

#include "platform/Screen.h"
#include "platform/Units.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace vanto {

namespace {

// A radio button that a click selects but never clears; the group is kept by OptionButton so
// that the program can also clear every option of a group.
class SelectOnlyRadio final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    std::function<void()> onKeyboardFocus;
    std::function<void(bool forward)> onArrow;

protected:
    // A click on a checked option keeps it checked instead of toggling it off.
    void nextCheckState() override { setChecked(true); }

    void focusInEvent(QFocusEvent* event) override {
        QRadioButton::focusInEvent(event);
        // A click selects the option itself (and reports once); the focus coming back with its
        // window selects nothing.
        const Qt::FocusReason reason = event->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason)
            onKeyboardFocus();
    }

    // Arrow keys never reach QRadioButton, so only moveInGroup moves through a group; Space and
    // other keys keep their usual handling.
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            onArrow(false);
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            onArrow(true);
            return;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }
};

} // namespace

OptionButton::OptionButton(Screen& screen, const QString& name, int group)
    : Control(screen, new SelectOnlyRadio(&screen.widget()), name)
    , m_group(group) {
    auto* widget = static_cast<SelectOnlyRadio*>(radio());
    // With auto-exclusivity on, Qt would group every radio under the same parent regardless of
    // group number, and it would refuse to uncheck the checked one.
    widget->setAutoExclusive(false);
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Window);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->onKeyboardFocus = [this] {
        // Tab into the option already selected reports no second click.
        if (!m_value)
            select();
    };
    widget->onArrow = [this](bool forward) { moveInGroup(forward); };
    // clicked follows nextCheckState, so every user click, even on the selected option, runs
    // select and reports.
    QObject::connect(widget, &QRadioButton::clicked, widget, [this] { select(); });
    setBackColor(kSystemButtonFace);
    setForeColor(kSystemWindowText);
}

QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(widget());
}

void OptionButton::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    QString shown = caption;
    // The ampersand is doubled so it shows literally instead of marking a shortcut; m_caption
    // keeps the text as given.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    radio()->setText(shown);
}

void OptionButton::setValue(bool selected) {
    if (selected == m_value)
        return;
    if (selected) {
        select();
    } else {
        // Once the last selection is cleared, updateTabStops makes every option of the group a Tab
        // stop again.
        show(false);
        updateTabStops();
    }
}

void OptionButton::click() {
    radio()->click();
}

void OptionButton::receiveFirstFocus() {
    Control::receiveFirstFocus();
    setValue(true);
}

void OptionButton::select() {
    for (OptionButton* other : screen().optionGroup(m_group))
        if (other != this)
            other->show(false);
    show(true);
    updateTabStops();
    if (m_handler)
        m_handler();
}

void OptionButton::show(bool selected) {
    m_value = selected;
    if (radio()->isChecked() != selected)
        radio()->setChecked(selected);
}

void OptionButton::moveInGroup(bool forward) {
    // The options in the order the eye reads them: top to bottom, then left to right.
    std::vector<OptionButton*> shown;
    for (OptionButton* option : screen().optionGroup(m_group))
        if (option->visible() || option == this)
            shown.push_back(option);
    std::stable_sort(shown.begin(), shown.end(), [](const OptionButton* a, const OptionButton* b) {
        return a->top() != b->top() ? a->top() < b->top() : a->left() < b->left();
    });
    const auto here = std::find(shown.begin(), shown.end(), this) - shown.begin();
    const auto count = static_cast<std::ptrdiff_t>(shown.size());
    // Adding count - 1 instead of subtracting 1 keeps the index non-negative: with three options,
    // backward from index 0 gives (0 + 2) % 3 = 2, the last.
    OptionButton* next = shown[static_cast<std::size_t>((here + (forward ? 1 : count - 1)) % count)];
    // With one shown option the move lands on itself and nothing changes.
    if (next == this)
        return;
    next->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Taking the focus selects it; so does this, where the window is not active to take it.
    next->setValue(true);
}

void OptionButton::updateTabStops() {
    const std::vector<OptionButton*> group = screen().optionGroup(m_group);
    const bool anySelected =
        std::any_of(group.begin(), group.end(), [](const OptionButton* o) { return o->value(); });
    for (OptionButton* option : group)
        option->widget()->setFocusPolicy(!anySelected || option->value() ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionButton::applyColors() {
    QPalette palette = radio()->palette();
    palette.setColor(QPalette::Window, toQColor(backColor()));
    palette.setColor(QPalette::WindowText, toQColor(foreColor()));
    radio()->setPalette(palette);
}

} // namespace vanto
