/*
 * Line places its widget over the box the two ends span. LineWidget keeps a reference to its Line
 * and paints from the Line's current ends and foreground colour at every repaint.
 */
#include "platform/Line.h"

#include "platform/Screen.h"
#include "platform/Units.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace vanto {

namespace {

class LineWidget final : public QWidget {
public:
    // The Line is still being constructed when this runs, so the widget only stores the reference
    // and reads from it at paint time.
    LineWidget(QWidget* parent, const Line& line)
        : QWidget(parent)
        , m_line(line) {
        // Mouse events pass through to whatever lies beneath the line.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(toQColor(m_line.foreColor()));
        // For example, ends (100, 500) and (400, 200) give origin (100, 200), and the line is
        // drawn from (0, 300) to (300, 0) twips, converted to pixels.
        const int originX = std::min(m_line.x1(), m_line.x2());
        const int originY = std::min(m_line.y1(), m_line.y2());
        painter.drawLine(twipsToPixels(m_line.x1() - originX), twipsToPixels(m_line.y1() - originY),
                         twipsToPixels(m_line.x2() - originX), twipsToPixels(m_line.y2() - originY));
    }

private:
    const Line& m_line;
};

} // namespace

Line::Line(Screen& screen, const QString& name)
    : Control(screen, new LineWidget(&screen.widget(), *this), name) {
    setForeColor(colors::kBlack);
}

void Line::setEnds(int x1, int y1, int x2, int y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // One pixel more than the span, so that a horizontal or vertical line has room to be drawn.
    setPlace(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + kTwipsPerPixel,
             std::abs(y2 - y1) + kTwipsPerPixel);
    // setPlace does nothing when the box is unchanged, for example when the two ends swap, so a
    // repaint is requested explicitly.
    widget()->update();
}

void Line::applyColors() {
    // paintEvent reads foreColor directly, so a repaint is all a colour change needs.
    widget()->update();
}

} // namespace vanto
