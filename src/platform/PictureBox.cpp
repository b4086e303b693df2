/*
 * Shows a pixmap in a label at its top left corner with an optional box frame, and keeps a copy
 * for picture().
 */
#include "platform/PictureBox.h"

#include "platform/Screen.h"
#include "platform/Units.h"

#include <QLabel>

namespace vanto {

PictureBox::PictureBox(Screen& screen, const QString& name, bool border)
    : Control(screen, new QLabel(&screen.widget()), name) {
    auto* label = static_cast<QLabel*>(widget());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without auto-fill the Window colour set in applyColors would not be painted.
    label->setAutoFillBackground(true);
    label->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    setBackColor(colors::kWhite);
}

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    static_cast<QLabel*>(widget())->setPixmap(picture);
}

void PictureBox::applyColors() {
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Window, toQColor(backColor()));
    widget()->setPalette(palette);
}

} // namespace vanto
