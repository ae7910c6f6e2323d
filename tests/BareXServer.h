#pragma once

#include <juce_core/juce_core.h>

// JUCE 7.0.5 sets WM_PROTOCOLS on every new window through an atom that it looks up only if it
// exists. A bare X server (Xvfb without a window manager) has no such atom until some client creates
// it, so X would abort the program with BadAtom at the first window. Creating the window manager's
// atoms before main, over a connection kept open so that the server keeps them, lets windows open
// there as they do on a desktop.
namespace BareXServer
{
    inline bool createWindowManagerAtoms()
    {
        static juce::DynamicLibrary x11 ("libX11.so.6");

        using OpenDisplay = void* (*) (const char*);
        using InternAtom = unsigned long (*) (void*, const char*, int);
        const auto openDisplay = reinterpret_cast<OpenDisplay> (x11.getFunction ("XOpenDisplay"));
        const auto internAtom = reinterpret_cast<InternAtom> (x11.getFunction ("XInternAtom"));

        if (openDisplay == nullptr || internAtom == nullptr)
            return false;

        auto* display = openDisplay (nullptr);

        if (display == nullptr)
            return false;

        for (auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                            "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
            internAtom (display, name, 0);

        return true;
    }

    inline const bool windowManagerAtomsCreated = createWindowManagerAtoms();
}
