#pragma once

// The screens hand control to each other only by showing, hiding and unloading screens; none
// touches another's controls.
namespace vanto {

enum class ScreenId { Form1, Splash, Form2, Form3, Form4 };

class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void load(ScreenId screen) = 0;
    virtual void show(ScreenId screen) = 0;
    virtual void hide(ScreenId screen) = 0;
    virtual void unload(ScreenId screen) = 0;
};

} // namespace vanto
