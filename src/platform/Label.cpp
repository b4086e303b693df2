/*
 * Label shows its caption in a word-wrapping, top-aligned QLabel, converting line breaks through
 * toDisplayText and painting its colours through the Window palette roles.
 */
#include "platform/Label.h"

#include "platform/DisplayText.h"
#include "platform/Screen.h"
#include "platform/Units.h"

#include <QLabel>

namespace vanto {

Label::Label(Screen& screen, const QString& name)
    : Control(screen, new QLabel(&screen.widget()), name) {
    // Plain text, so a caption is never taken as rich-text markup.
    label()->setTextFormat(Qt::PlainText);
    label()->setWordWrap(true);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without auto-fill, the Window colour set in applyColors would not be painted behind the
    // text.
    label()->setAutoFillBackground(true);
    setBackColor(colors::kWhite);
    setForeColor(kSystemWindowText);
}

QLabel* Label::label() const {
    return static_cast<QLabel*>(widget());
}

void Label::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    label()->setText(toDisplayText(caption));
}

void Label::setAlignment(Alignment alignment) {
    const Qt::Alignment horizontal = alignment == Alignment::Centre  ? Qt::AlignHCenter
                                     : alignment == Alignment::Right ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
    // Only the horizontal alignment is chosen; the vertical alignment stays at the top.
    label()->setAlignment(horizontal | Qt::AlignTop);
}

void Label::applyColors() {
    QPalette palette = label()->palette();
    palette.setColor(QPalette::Window, toQColor(backColor()));
    palette.setColor(QPalette::WindowText, toQColor(foreColor()));
    label()->setPalette(palette);
}

} // namespace vanto
