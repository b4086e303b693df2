#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class QFrame;
class QWidget;

// A screen of the program: one top-level window with its controls. It is created at the first
// load or show, where its load step (Form_Load) runs; it is then shown and hidden until it is
// unloaded. A screen is shown maximised or, like the splash, centred at its design size without
// a title bar and out of the task bar.
namespace vanto {

class CommandButton;
class Control;
class OptionButton;
class Timer;

enum class WindowKind {
    Maximised,      // a maximised window with the usual title bar buttons
    MaximisedFixed, // maximised, with a fixed border and neither minimise nor maximise button
    Splash          // centred at its design size, without title bar, out of the task bar
};

class Screen {
public:
    explicit Screen(const QString& name);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const QString& name() const { return m_name; }
    QWidget& widget() { return *m_widget; }

    // Runs the load step once, at the first load or show (or the first after an unload).
    void load();
    void show();
    void hide();
    // Hides the screen and stops its timers; a later load or show would load it anew.
    void unload();
    bool loaded() const { return m_loaded; }
    bool shown() const { return m_shown; }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int backColor() const { return m_backColor; }
    void setBackColor(int bgr);
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setDesignSize(int widthTwips, int heightTwips);
    void setHeight(int twips);
    void setWindowKind(WindowKind kind);

    // Enter presses the default button wherever the focus is on the screen.
    void setDefaultButton(CommandButton* button) { m_defaultButton = button; }
    // With key preview the screen sees every key press before its controls (Form_KeyPress).
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // Tab and Shift+Tab go through the controls in this order; at the first show the first
    // control in it that can hold the focus takes it.
    void setTabOrder(std::vector<Control*> order);
    // Boxes, buttons and pictures, the top one first. Labels, shapes and lines lie beneath them.
    void setStackingOrder(const std::vector<Control*>& topFirst);

    std::vector<OptionButton*> optionGroup(int group) const;
    // The screen as displayed, for printing.
    QImage image();

    // Called by the controls and timers as they are created.
    void adopt(Control& control);
    void adopt(Timer& timer);
    // Where a key press seen by the screen's key filter goes.
    bool routeKey(int key, const QString& text);
    // The user closes the window (its title bar's close button): true lets it close.
    virtual bool closeByUser() { return true; }

protected:
    virtual void Form_Load() {}
    virtual void Form_KeyPress(int keyAscii) { (void)keyAscii; }

private:
    void placeWindow();
    void giveFirstFocus();

    QString m_name;
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<QObject> m_keyFilter;
    // The thin border of a window without title bar, drawn over its controls; owned by the window.
    QFrame* m_border = nullptr;
    std::vector<Control*> m_controls;
    std::vector<Timer*> m_timers;
    std::vector<Control*> m_tabOrder;
    CommandButton* m_defaultButton = nullptr;
    WindowKind m_kind = WindowKind::Maximised;
    QString m_caption;
    int m_backColor = -1;
    int m_width = 0;
    int m_height = 0;
    bool m_keyPreview = false;
    bool m_loaded = false;
    bool m_shown = false;
    bool m_everShown = false;
};

} // namespace vanto
