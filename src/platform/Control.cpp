/*
 * Keeps each property in design units and passes it to the widget only when the value changes.
 * Geometry is turned from twips into pixels on each change, colours go to the subclass's
 * applyColors, and font faces are mapped through installedFaceFor.
 */
#include "platform/Control.h"

#include "platform/Screen.h"
#include "platform/Units.h"

#include <QFont>
#include <QWidget>

namespace vanto {

// The default face is set and applied before the screen adopts the control, so the widget already
// carries its name and a mapped font. Colours are left for subclass constructors, since
// applyColors is pure virtual here.
Control::Control(Screen& screen, QWidget* widget, const QString& name)
    : m_screen(screen)
    , m_widget(widget)
    , m_name(name) {
    m_widget->setObjectName(name);
    m_font.face = QStringLiteral("MS Sans Serif");
    applyFont();
    screen.adopt(*this);
}

Control::~Control() = default;

// Each single-side setter goes through setPlace, so writing an unchanged side costs nothing.
void Control::setLeft(int twips) {
    setPlace(twips, m_top, m_width, m_height);
}

void Control::setTop(int twips) {
    setPlace(m_left, twips, m_width, m_height);
}

void Control::setWidth(int twips) {
    setPlace(m_left, m_top, twips, m_height);
}

void Control::setHeight(int twips) {
    setPlace(m_left, m_top, m_width, twips);
}

// If any one of the four values differs, all four are stored and applied together.
void Control::setPlace(int left, int top, int width, int height) {
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void Control::applyGeometry() {
    m_widget->setGeometry(twipsToPixels(m_left), twipsToPixels(m_top), twipsToPixels(m_width),
                          twipsToPixels(m_height));
}

void Control::setVisible(bool visible) {
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_widget->setVisible(visible);
}

// m_backColor and m_foreColor start at -1, so the first call with any other colour always reaches
// applyColors.
void Control::setBackColor(int bgr) {
    if (bgr == m_backColor)
        return;
    m_backColor = bgr;
    applyColors();
}

void Control::setForeColor(int bgr) {
    if (bgr == m_foreColor)
        return;
    m_foreColor = bgr;
    applyColors();
}

void Control::setFont(const Font& font) {
    if (font == m_font)
        return;
    m_font = font;
    applyFont();
}

void Control::applyFont() {
    QFont qfont(installedFaceFor(m_font.face));
    qfont.setPointSizeF(m_font.size);
    qfont.setBold(m_font.bold);
    m_widget->setFont(qfont);
}

// Copies the font and goes through setFont, so an unchanged size or weight is a no-op.
void Control::setFontSize(double points) {
    Font font = m_font;
    font.size = points;
    setFont(font);
}

void Control::setFontBold(bool bold) {
    Font font = m_font;
    font.bold = bold;
    setFont(font);
}

void Control::setToolTip(const QString& tip) {
    if (tip == m_toolTip)
        return;
    m_toolTip = tip;
    m_widget->setToolTip(tip);
}

bool Control::hasFocus() const {
    return m_widget->hasFocus();
}

void Control::setFocus() {
    m_widget->setFocus(Qt::OtherFocusReason);
}

void Control::receiveFirstFocus() {
    m_widget->setFocus(Qt::OtherFocusReason);
}

// The comparison is exact and case-sensitive; "arial", for example, passes through unchanged.
QString installedFaceFor(const QString& designFace) {
    // Arial has the metrics of Liberation Sans; the narrower bitmap sans serif of the screens'
    // design those of Liberation Sans Narrow, so that designed captions fit their boxes. Any
    // other face is an installed face already.
    if (designFace == QLatin1StringView("Arial"))
        return QStringLiteral("Liberation Sans");
    if (designFace == QLatin1StringView("MS Sans Serif"))
        return QStringLiteral("Liberation Sans Narrow");
    return designFace;
}

} // namespace vanto
