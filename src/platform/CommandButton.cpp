#include "platform/CommandButton.h"

#include "platform/Screen.h"
#include "platform/Units.h"

#include <QPushButton>

namespace vanto {

CommandButton::CommandButton(Screen& screen, const QString& name, ButtonStyle style)
    : Control(screen, new QPushButton(&screen.widget()), name)
    , m_style(style)
{
    button()->setAutoDefault(false);
    button()->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        if (m_handler)
            m_handler();
    });
    setBackColor(kSystemButtonFace);
    setForeColor(kSystemButtonText);
}

QPushButton* CommandButton::button() const
{
    return static_cast<QPushButton*>(widget());
}

void CommandButton::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    QString shown = caption;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    button()->setText(shown);
}

void CommandButton::click()
{
    button()->click();
}

void CommandButton::applyColors()
{
    // Coloured through the palette, never a style sheet: a styled push button grows the heap on
    // every repaint.
    QPalette palette = button()->palette();
    const int back = m_style == ButtonStyle::Graphical ? backColor() : kSystemButtonFace;
    palette.setColor(QPalette::Button, toQColor(back));
    palette.setColor(QPalette::ButtonText, toQColor(foreColor()));
    button()->setPalette(palette);
}

} // namespace vanto
