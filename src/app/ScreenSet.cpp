#include "app/ScreenSet.h"

#include "adaptive/Form2.h"
#include "intro/Form1.h"
#include "intro/frmSplash.h"

namespace vanto {

ScreenSet::ScreenSet(Module1& record, const Edition& edition, Services& services, Bank bank)
    : m_bank(std::move(bank))
    , m_program{record, edition, services, *this, m_bank}
{
}

ScreenSet::~ScreenSet() = default;

Form1& ScreenSet::form1()
{
    if (!m_form1)
        m_form1 = std::make_unique<Form1>(m_program);
    return *m_form1;
}

frmSplash& ScreenSet::splash()
{
    if (!m_splash)
        m_splash = std::make_unique<frmSplash>(m_program);
    return *m_splash;
}

Form2& ScreenSet::form2()
{
    if (!m_form2)
        m_form2 = std::make_unique<Form2>(m_program);
    return *m_form2;
}

Screen* ScreenSet::get(ScreenId screen)
{
    switch (screen) {
    case ScreenId::Form1:
        return &form1();
    case ScreenId::Splash:
        return &splash();
    case ScreenId::Form2:
        return &form2();
    default:
        return nullptr; // not part of this build yet
    }
}

Screen* ScreenSet::existing(ScreenId screen) const
{
    switch (screen) {
    case ScreenId::Form1:
        return m_form1.get();
    case ScreenId::Splash:
        return m_splash.get();
    case ScreenId::Form2:
        return m_form2.get();
    default:
        return nullptr;
    }
}

void ScreenSet::load(ScreenId screen)
{
    if (Screen* s = get(screen))
        s->load();
}

void ScreenSet::show(ScreenId screen)
{
    if (Screen* s = get(screen))
        s->show();
}

void ScreenSet::hide(ScreenId screen)
{
    if (Screen* s = existing(screen))
        s->hide();
}

void ScreenSet::unload(ScreenId screen)
{
    if (Screen* s = existing(screen))
        s->unload();
}

} // namespace vanto
