#pragma once

#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/Timer.h"
#include "shared/Program.h"

#include <array>
#include <memory>

// frmSplash, the splash screen: it names the exam and stays 5.5 seconds or until a key is
// pressed, then shows the introduction screen and unloads itself. In chooser mode (second exam,
// test number 0) it also offers nine section buttons, which lead to the same introduction screen.
namespace vanto {

class frmSplash final : public Screen {
public:
    explicit frmSplash(Program program);

    void Timer1_Timer();
    void qurbut1_Click();
    void qurbut4_Click();

    PictureBox Picture2{*this, QStringLiteral("Picture2")};
    Label Label1{*this, QStringLiteral("Label1")};
    Label Label2{*this, QStringLiteral("Label2")};
    Label lblPlatform{*this, QStringLiteral("lblPlatform")};
    Label Label5{*this, QStringLiteral("Label5")};
    std::array<std::unique_ptr<CommandButton>, 9> qurbut;
    Timer Timer1;

protected:
    void Form_Load() override;
    void Form_KeyPress(int keyAscii) override;

private:
    void design();

    Program m_program;
};

} // namespace vanto
