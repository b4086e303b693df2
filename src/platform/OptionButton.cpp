#include "platform/OptionButton.h"

#include "platform/Screen.h"
#include "platform/Units.h"

#include <QRadioButton>

namespace vanto {

namespace {

// A radio button that a click selects but never clears; the group is kept by OptionButton so
// that the program can also clear every option of a group.
class SelectOnlyRadio final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

} // namespace

OptionButton::OptionButton(Screen& screen, const QString& name, int group)
    : Control(screen, new SelectOnlyRadio(&screen.widget()), name)
    , m_group(group) {
    radio()->setAutoExclusive(false);
    radio()->setAutoFillBackground(true);
    radio()->setBackgroundRole(QPalette::Window);
    QObject::connect(radio(), &QRadioButton::clicked, radio(), [this] { select(); });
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
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    radio()->setText(shown);
}

void OptionButton::setValue(bool selected) {
    if (selected == m_value)
        return;
    if (selected)
        select();
    else
        show(false);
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
    if (m_handler)
        m_handler();
}

void OptionButton::show(bool selected) {
    m_value = selected;
    if (radio()->isChecked() != selected)
        radio()->setChecked(selected);
}

void OptionButton::applyColors() {
    QPalette palette = radio()->palette();
    palette.setColor(QPalette::Window, toQColor(backColor()));
    palette.setColor(QPalette::WindowText, toQColor(foreColor()));
    radio()->setPalette(palette);
}

} // namespace vanto
