// Starts a test program under Wine with the environment CTest gave it. Wine
// hands a Windows process none of the QT_* variables of the Unix side, so
// tests/support/wine_test.sh passes each one as SORAVEL_WINE_QT_... and this
// launcher sets it back under its own name before starting the program, which
// inherits it (the Windows side keeps what a Windows process sets).
//   wine_env.exe PROGRAM [ARGUMENT]...   exits with the program's status
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kPrefix[] = L"SORAVEL_WINE_";

// The command line after the launcher's own name, as it was given (quoting
// kept), so that the program reads its arguments exactly as passed.
const wchar_t* afterFirstArgument(const wchar_t* line)
{
    bool quoted = false;
    for (; *line; ++line) {
        if (*line == L'"')
            quoted = !quoted;
        else if (!quoted && (*line == L' ' || *line == L'\t'))
            break;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

void restoreRenamedVariables()
{
    wchar_t* block = GetEnvironmentStringsW();
    if (!block)
        return;
    const size_t prefixLength = std::wcslen(kPrefix);
    for (const wchar_t* entry = block; *entry; entry += std::wcslen(entry) + 1) {
        if (std::wcsncmp(entry, kPrefix, prefixLength) != 0)
            continue;
        const std::wstring renamed(entry + prefixLength);
        const size_t equals = renamed.find(L'=');
        if (equals == std::wstring::npos || equals == 0)
            continue;
        SetEnvironmentVariableW(renamed.substr(0, equals).c_str(), renamed.substr(equals + 1).c_str());
    }
    FreeEnvironmentStringsW(block);
}

} // namespace

int main()
{
    std::wstring command = afterFirstArgument(GetCommandLineW());
    if (command.empty())
        return 2;
    restoreRenamedVariables();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return int(status);
}
