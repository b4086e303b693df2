#pragma once

#include "platform/Control.h"
#include "platform/Label.h"

namespace vanto {

struct TextBoxStyle {
    bool multiLine = true;
    bool verticalScrollBar = false;
    bool border = false;
    Alignment alignment = Alignment::Left;
    bool locked = true; // read-only for the user; the program still writes it
};

// A text box. A multi-line box keeps its scroll position, caret and selection across writes of
// an unchanged text; a text the user typed is taken back into the held value.
class TextBox final : public Control {
public:
    TextBox(Screen& screen, const QString& name, TextBoxStyle style = {});

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    bool takesFocus() const override { return true; }

protected:
    void applyColors() override;

private:
    void takeUserEdit();

    TextBoxStyle m_style;
    QString m_text;
    bool m_writing = false;
};

} // namespace vanto
