#include "editions/Edition.h"

#include <array>

namespace vanto {

namespace {

constexpr bool sameText(const char* a, const char* b)
{
    while (*a != 0 && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr Edition makeVanto4mx()
{
    Edition e;
    e.name = "vanto4mx";
    e.sectionKind = section::kVantoMath;
    e.testNumber = 4;
    e.savedTestFileName = "savetestvanto4m.dat";
    e.farewellOnQuit = true;
    e.mathTopScores = true;
    return e;
}

constexpr Edition makeVanto3x()
{
    Edition e = makeVanto4mx();
    e.name = "vanto3x";
    e.testNumber = 3;
    e.savedTestFileName = "savetestvanto3m.dat";
    return e;
}

constexpr Edition makeVanto2mx()
{
    Edition e = makeVanto4mx();
    e.name = "vanto2mx";
    e.testNumber = 2;
    e.savedTestFileName = "savetestvanto2m.dat";
    return e;
}

constexpr Edition makeVanto1mx()
{
    Edition e;
    e.name = "vanto1mx";
    e.sectionKind = section::kVantoMath;
    e.testNumber = 1;
    e.buildVersion = "6.6";
    e.buildVersionOtherKinds = "6.5";
    e.firstSkillOption = SkillOption::Low;
    e.savedTestFileName = "savetestvanto1m.dat";
    e.olderWording = true;
    e.testsPriceDollars = 15;
    e.weightsWrittenByMainLoop = true;
    e.olderQurWeights = true;
    e.plainTimeLabel = true;
    e.blackStartHint = true;
    e.shortPaceToolTip = true;
    return e;
}

constexpr Edition makeVerbal(const char* name, int testNumber, const char* version, const char* file)
{
    Edition e;
    e.name = name;
    e.sectionKind = section::kVantoVerbal;
    e.testNumber = testNumber;
    e.buildVersion = version;
    e.buildVersionOtherKinds = version;
    e.savedTestFileName = file;
    e.olderQurWeights = sameText(version, "7.0");
    return e;
}

constexpr Edition makeVanto3v()
{
    Edition e = makeVerbal("vanto3v", 3, "7.0", "savetestvanto3v.dat");
    e.olderWording = true;
    e.testsPriceDollars = 15;
    return e;
}

constexpr Edition makeVanto2v()
{
    Edition e = makeVerbal("vanto2v", 2, "7.1", "savetestvanto2v.dat");
    e.farewellOnQuit = true;
    return e;
}

constexpr std::array<Edition, 8> kEditions{
    makeVanto4mx(),
    makeVanto3x(),
    makeVanto2mx(),
    makeVanto1mx(),
    makeVerbal("vanto4v", 4, "7.0", "savetestvanto4v.dat"),
    makeVanto3v(),
    makeVanto2v(),
    makeVerbal("vanto1v", 1, "7.0", "savetestvanto1v.dat"),
};

} // namespace

std::span<const Edition> allEditions()
{
    return kEditions;
}

const Edition* findEdition(const QString& name)
{
    for (const Edition& edition : kEditions)
        if (name == QLatin1StringView(edition.name))
            return &edition;
    return nullptr;
}

} // namespace vanto
