#pragma once

// What every screen is handed at construction: the shared record, the edition it runs, the
// platform services and the way to show and hide the other screens.
namespace vanto {

struct Edition;
struct Module1;
struct Services;
class Navigator;

struct Program {
    Module1& record;
    const Edition& edition;
    Services& services;
    Navigator& screens;
};

} // namespace vanto
