#pragma once

#include "platform/Control.h"

#include <functional>

class QRadioButton;

namespace vanto {

// An option button. The option buttons of one screen that share a group number exclude each
// other. Becoming selected, by the user, by the program or by taking the focus, reports a click;
// so does every click of the user on it.
//
// The keyboard moves through a group as through any desktop radio group: Tab and Shift+Tab enter
// it at its selected option (at any option while none is selected) and leave it at the next
// press; the arrow keys move to the option above or below, round the group. An option that takes
// the focus from the keyboard becomes selected, so the focus and the choice never differ.
class OptionButton final : public Control {
public:
    OptionButton(Screen& screen, const QString& name, int group = 0);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    bool value() const { return m_value; }
    // Selecting reports a click when the option was not selected; clearing reports nothing.
    void setValue(bool selected);

    void onClick(std::function<void()> handler) { m_handler = std::move(handler); }
    // Clicks the option as the user would.
    void click();

    int group() const { return m_group; }
    bool takesFocus() const override { return true; }
    void receiveFirstFocus() override;

protected:
    void applyColors() override;

private:
    QRadioButton* radio() const;
    void select();
    void show(bool selected);
    // Moves the focus, and with it the choice, to the next (or previous) shown option of the group.
    void moveInGroup(bool forward);
    // Only the selected option of a group (every option while none is) is a Tab stop.
    void updateTabStops();

    int m_group;
    QString m_caption;
    bool m_value = false;
    std::function<void()> m_handler;
};

} // namespace vanto
