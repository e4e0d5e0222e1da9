# Cross-compiling for Windows x86_64 on Debian with MinGW-w64 GCC, posix thread
# model (std::thread and std::mutex need it; the win32 model lacks them).
# Used both for the Windows Qt and for the suite (scripts/windows). A prefix
# to search besides the MinGW sysroot (the Windows Qt) goes in
# -DCMAKE_FIND_ROOT_PATH=...: it is kept and the sysroot appended.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SORAVEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SORAVEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SORAVEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SORAVEL_MINGW_TRIPLET}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${SORAVEL_MINGW_TRIPLET})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
# Programs run on the build machine (the host's moc, rcc, uic); headers,
# libraries and CMake packages only from the Windows side.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
