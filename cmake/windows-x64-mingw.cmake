# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix-threads compilers, which give
# the C++ runtime std::thread and std::mutex).
set (CMAKE_SYSTEM_NAME Windows)
set (CMAKE_SYSTEM_PROCESSOR x86_64)

set (CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set (CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set (CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# libpng and libjpeg, which Debian has no MinGW builds of, are built by scripts/windows-libraries.sh
# into this folder.
if (NOT QUARN_WINDOWS_LIBRARIES)
    get_filename_component (QUARN_WINDOWS_LIBRARIES "${CMAKE_CURRENT_LIST_DIR}/../build-windows/libraries" ABSOLUTE)
endif()
list (APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUARN_WINDOWS_LIBRARIES)

set (CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${QUARN_WINDOWS_LIBRARIES}")
set (CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set (CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set (CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages in both roots: the host's JUCE config (which imports the native juceaide) is found too.
set (CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

if (NOT JUCE_DIR)
    file (GLOB JUCE_DIR /usr/lib/*/cmake/JUCE-7.0.5)
endif()

# Debian's JUCE leaves out its copies of zlib, libpng and libjpeg; they come from the libraries
# instead. Everything links statically, so the DLL and programs need only Windows' own DLLs.
set (CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES "${QUARN_WINDOWS_LIBRARIES}/include")
set (CMAKE_C_STANDARD_INCLUDE_DIRECTORIES "${QUARN_WINDOWS_LIBRARIES}/include")
# The list replaces CMake's own one for MinGW, which it therefore repeats after them.
set (CMAKE_CXX_STANDARD_LIBRARIES "-L${QUARN_WINDOWS_LIBRARIES}/lib -lpng16 -ljpeg -lz -lkernel32 -luser32 -lgdi32 \
-lwinspool -lshell32 -lole32 -loleaut32 -luuid -lcomdlg32 -ladvapi32")
set (CMAKE_EXE_LINKER_FLAGS_INIT -static)
set (CMAKE_MODULE_LINKER_FLAGS_INIT -static)
set (CMAKE_SHARED_LINKER_FLAGS_INIT -static)
