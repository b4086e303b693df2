#pragma once

#include "platform/Control.h"

namespace vanto {

// A straight line from (x1, y1) to (x2, y2) in twips, drawn on the screen's surface.
class Line final : public Control {
public:
    Line(Screen& screen, const QString& name);

    void setEnds(int x1, int y1, int x2, int y2);
    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }

protected:
    void applyColors() override;

private:
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
};

} // namespace vanto
