#pragma once

#include <QString>

namespace vanto {

// A short piece of a text taken from a file, for a message: at most `longest` characters (then
// "..."), with control characters shown as '?', so that a damaged file cannot flood a message.
QString excerpt(const QString& text, int longest = 24);

} // namespace vanto
