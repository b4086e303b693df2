#pragma once

#include "platform/Control.h"

#include <functional>

class QPushButton;

namespace vanto {

enum class ButtonStyle {
    Standard, // system colours
    Graphical // shows its background colour
};

class CommandButton final : public Control {
public:
    CommandButton(Screen& screen, const QString& name, ButtonStyle style = ButtonStyle::Graphical);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // The handler that a click (or Enter, for a screen's default button) runs.
    void onClick(std::function<void()> handler) { m_handler = std::move(handler); }
    // Presses the button as the user would.
    void click();

    bool takesFocus() const override { return true; }

protected:
    void applyColors() override;

private:
    QPushButton* button() const;

    ButtonStyle m_style;
    QString m_caption;
    std::function<void()> m_handler;
};

} // namespace vanto
