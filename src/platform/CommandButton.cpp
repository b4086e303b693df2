#include "platform/CommandButton.h"

#include "platform/Screen.h"
#include "platform/Units.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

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
    // The face is painted flat in the palette's button colour, inside a raised edge that sinks
    // while the button is down, so a button shows exactly its design colour: the style's own
    // panel draws a lightening gradient that turns red into pink. The style still draws the
    // caption and the focus frame.
    void paintEvent(QPaintEvent* event) override {
        (void)event;
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        paintPanel(painter, option.state & QStyle::State_Sunken);
        option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(kEdge + 1, kEdge + 1, -kEdge - 1, -kEdge - 1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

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
    static constexpr int kEdge = 2;

    void paintPanel(QPainter& painter, bool sunken) {
        const QRect r = rect();
        painter.fillRect(r, palette().color(QPalette::Button));
        // Two lines on each side: outer and inner, light above and left when raised.
        const QColor outerLight = sunken ? Qt::black : Qt::white;
        const QColor innerLight = sunken ? QColor(0x80, 0x80, 0x80) : QColor(0xDF, 0xDF, 0xDF);
        const QColor outerDark = sunken ? Qt::white : Qt::black;
        const QColor innerDark = sunken ? QColor(0xDF, 0xDF, 0xDF) : QColor(0x80, 0x80, 0x80);
        for (int i = 0; i < kEdge; ++i) {
            const QRect edge = r.adjusted(i, i, -i, -i);
            painter.setPen(i == 0 ? outerLight : innerLight);
            painter.drawLine(edge.topLeft(), edge.topRight() - QPoint(1, 0));
            painter.drawLine(edge.topLeft(), edge.bottomLeft() - QPoint(0, 1));
            painter.setPen(i == 0 ? outerDark : innerDark);
            painter.drawLine(edge.bottomLeft(), edge.bottomRight());
            painter.drawLine(edge.topRight(), edge.bottomRight());
        }
    }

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
