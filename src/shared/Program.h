#pragma once

// What every screen is handed at construction: the shared record, the edition it runs, the
// platform services, the way to show and hide the other screens, and the edition's question bank.
namespace vanto {

struct Edition;
struct Module1;
struct Services;
class Navigator;
class QuestionBankFill;

struct Program {
    Module1& record;
    const Edition& edition;
    Services& services;
    Navigator& screens;
    QuestionBankFill& bank;
};

} // namespace vanto
