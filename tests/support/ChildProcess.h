#pragma once

#include <QString>

#include <functional>

// A forked copy of the test process, for tests that must change what a process may do (how large
// its files may grow, which user it runs as) without changing the test process itself.
namespace vanto::test {

// Runs `work` in a child process and returns the text it gave back; a child that does not end
// normally fails the test and gives back "".
QString inChildProcess(const std::function<QString()>& work);

// In a child: files may grow to `bytes` and no further. A write beyond the limit fails with
// "File too large", as a write to a full disk fails, instead of ending the process.
void limitFileSize(long long bytes);

// In a child run by root: go on as an ordinary user, for whom file permissions hold.
void dropRootPrivileges();

} // namespace vanto::test
