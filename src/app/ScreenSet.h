#pragma once

#include "adaptive/QuestionBankFill.h"
#include "platform/Navigator.h"
#include "shared/Program.h"

#include <array>
#include <memory>

// The program's screens, each created at its first use. The program and the tests drive the same
// screens through this set.
namespace vanto {

class Form1;
class Form2;
class Form3;
class Form4;
class frmSplash;
class Screen;

class ScreenSet final : public Navigator {
public:
    ScreenSet(Module1& record, const Edition& edition, Services& services, Bank bank = {});
    ~ScreenSet() override;

    void load(ScreenId screen) override;
    void show(ScreenId screen) override;
    void hide(ScreenId screen) override;
    void unload(ScreenId screen) override;

    Form1& form1();
    frmSplash& splash();
    Form2& form2();
    Form3& form3();
    Form4& form4();
    // The screen if it has been created, else nullptr.
    Screen* existing(ScreenId screen) const;
    QuestionBankFill& bank() { return m_bank; }

private:
    // The screen, created at its first use; nullptr for a screen this build does not have.
    Screen* get(ScreenId screen);
    std::unique_ptr<Screen> create(ScreenId screen);

    QuestionBankFill m_bank;
    Program m_program;
    std::array<std::unique_ptr<Screen>, 5> m_screens;
};

} // namespace vanto
