#include "platform/CommandButton.h"

#include "platform/Screen.h"
#include "platform/Units.h"

#include <QEvent>
#include <QPushButton>
#include <QStyle>

namespace vanto {

namespace {

// A push button whose caption wraps at blanks onto further lines when it is wider than the
// button, as the captions of the screens' narrow square buttons are designed to.
class WrappingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

    void setCaption(const QString& caption) {
        m_caption = caption;
        rewrap();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        rewrap();
    }

    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            rewrap();
    }

private:
    void rewrap() {
        const int room = width() - style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) -
                         2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        QString shown = wrapped(room);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (shown != text())
            setText(shown);
    }

    QString wrapped(int room) const {
        const QFontMetrics metrics = fontMetrics();
        if (metrics.horizontalAdvance(m_caption) <= room || !m_caption.contains(QLatin1Char(' ')))
            return m_caption;
        QStringList lines;
        QString line;
        for (const QString& word : m_caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
        return lines.join(QLatin1Char('\n'));
    }

    QString m_caption;
};

} // namespace

CommandButton::CommandButton(Screen& screen, const QString& name, ButtonStyle style)
    : Control(screen, new WrappingButton(&screen.widget()), name)
    , m_style(style) {
    button()->setAutoDefault(false);
    button()->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        if (m_handler)
            m_handler();
    });
    setBackColor(kSystemButtonFace);
    setForeColor(kSystemButtonText);
}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}

void CommandButton::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    static_cast<WrappingButton*>(button())->setCaption(caption);
}

void CommandButton::click() {
    button()->click();
}

void CommandButton::applyColors() {
    // Coloured through the palette, never a style sheet: a styled push button grows the heap on
    // every repaint.
    QPalette palette = button()->palette();
    const int back = m_style == ButtonStyle::Graphical ? backColor() : kSystemButtonFace;
    palette.setColor(QPalette::Button, toQColor(back));
    palette.setColor(QPalette::ButtonText, toQColor(foreColor()));
    button()->setPalette(palette);
}

} // namespace vanto
