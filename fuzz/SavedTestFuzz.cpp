// libFuzzer target for the saved-test reader: whatever a file holds, the reader must neither
// crash nor accept a test that the writer would not write back the same way.

#include "answers/SavedTestFile.h"

#include <cstdlib>

namespace {

const vanto::SavedTestRules kMathRules{
    37, [](int id) { return (id >= 4 && id <= 74) || (id >= 78 && id <= 111); }};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = vanto::readSavedTest(content, kMathRules);
    if (const auto* test = std::get_if<vanto::SavedTest>(&read)) {
        const auto again = vanto::readSavedTest(vanto::writeSavedTest(*test), kMathRules);
        const auto* same = std::get_if<vanto::SavedTest>(&again);
        if (!same || !(*same == *test))
            std::abort();
    }
    return 0;
}
