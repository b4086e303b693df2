#pragma once

#include <QString>

class QWidget;

// A control holds the authoritative value of each property, in the units the screens are
// designed in (twips, 0xBBGGRR colours, point sizes), and owns one Qt widget that shows it.
// Writing a value equal to the current one does nothing at all: no repaint, no caret or scroll
// reset. That rule is what lets the 1 ms main loop rewrite every caption, text and place on every
// tick at almost no cost.
namespace vanto {

class Screen;

struct Font {
    QString face;
    double size = 8.25;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

class Control {
public:
    Control(Screen& screen, QWidget* widget, const QString& name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }
    QWidget* widget() const { return m_widget; }
    Screen& screen() const { return m_screen; }

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void setPlace(int left, int top, int width, int height);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    int backColor() const { return m_backColor; }
    int foreColor() const { return m_foreColor; }
    void setBackColor(int bgr);
    void setForeColor(int bgr);

    const Font& font() const { return m_font; }
    void setFont(const Font& font);
    void setFontSize(double points);
    void setFontBold(bool bold);

    const QString& toolTip() const { return m_toolTip; }
    void setToolTip(const QString& tip);

    bool hasFocus() const;
    void setFocus();

    // Whether the control can hold the keyboard focus; the screen gives the first such control
    // in its tab order the focus when it is first shown.
    virtual bool takesFocus() const { return false; }
    // Called when the control receives the focus at a screen's first show.
    virtual void receiveFirstFocus();

protected:
    // Each kind of control shows its colours through its own palette roles.
    virtual void applyColors() = 0;

private:
    void applyGeometry();
    void applyFont();

    Screen& m_screen;
    QWidget* m_widget;
    QString m_name;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    int m_backColor = -1;
    int m_foreColor = -1;
    Font m_font;
    QString m_toolTip;
};

// The screens are designed in two face names; they map to installed faces of similar metrics.
// A face of another name is taken as installed.
QString installedFaceFor(const QString& designFace);

} // namespace vanto
