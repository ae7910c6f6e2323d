#pragma once

#include <juce_core/juce_core.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// JUCE 7.0.5 sets WM_PROTOCOLS on every new window through an atom that it looks up only if it exists. A bare X
// server (Xvfb without a window manager) has no such atom until some client creates it, and forgets every atom
// when it resets, which it does as soon as its last client leaves. A connection of our own, opened before main and
// held to the end, creates the window manager's atoms and keeps the server from resetting under the program's own
// connections; without it, Xlib ends the program at the first window (BadAtom) or at the first request after a
// reset (a lost connection).
//
// Tests take turns on one display, so a program often starts as the last one leaves: the server may close a new
// connection as it resets. The connection is XCB's, which reports that instead of ending the program as Xlib does,
// and is tried again.
namespace BareXServer
{
    class Connection
    {
    public:
        Connection()
        {
            const auto giveUpAt = juce::Time::getMillisecondCounter() + 2000;

            while (! open() && retry && juce::Time::getMillisecondCounter() < giveUpAt)
                juce::Thread::sleep (10);
        }

        // Why windows cannot open here, or nothing when they can: the server still knows the atoms, so it has
        // not reset since they were created.
        juce::String problem()
        {
            if (connection == nullptr)
                return openingProblem;

            if (! interned ({ "WM_PROTOCOLS" }, true))
                return "lost the X display " + displayName() + " that held the window manager's atoms";

            return {};
        }

    private:
        template <typename Function>
        Function* load (const char* name)
        {
            return reinterpret_cast<Function*> (xcb.getFunction (name));
        }

        static juce::String displayName()
        {
            const auto name = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});
            return name.isEmpty() ? juce::String ("(DISPLAY is not set)") : name;
        }

        static juce::String describe (int error)
        {
            switch (error)
            {
                case XCB_CONN_ERROR: return "refused, or closed as the server reset";
                case XCB_CONN_CLOSED_PARSE_ERR: return "no display of that name";
                case XCB_CONN_CLOSED_INVALID_SCREEN: return "no such screen";
                default: return "XCB error " + juce::String (error);
            }
        }

        bool open()
        {
            if (openConnection == nullptr || connectionError == nullptr || requestAtom == nullptr ||
                atomReply == nullptr || closeConnection == nullptr)
                return failed ("cannot load libxcb.so.1", false);

            connection = openConnection (nullptr, nullptr);

            // Refused, or closed by a server that resets; anything else will not pass by waiting.
            if (const auto error = connectionError (connection); error != 0)
                return failed ("cannot connect to the X display " + displayName() + ": " + describe (error),
                               error == XCB_CONN_ERROR);

            if (! interned ({ "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                              "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" },
                            false))
                return failed ("the X display " + displayName() + " closed the connection that created its atoms",
                               true);

            return true;
        }

        bool failed (const juce::String& why, bool worthRetrying)
        {
            openingProblem = why;
            retry = worthRetrying;

            if (connection != nullptr)
                closeConnection (connection);

            connection = nullptr;
            return false;
        }

        // Every atom exists now, created unless onlyIfExists.
        bool interned (std::initializer_list<const char*> names, bool onlyIfExists)
        {
            std::vector<xcb_intern_atom_cookie_t> requests;

            for (auto* name : names)
                requests.push_back (
                    requestAtom (connection, onlyIfExists ? 1 : 0, static_cast<uint16_t> (std::strlen (name)), name));

            bool all = true;

            for (auto request : requests)
            {
                auto* reply = atomReply (connection, request, nullptr);
                all = all && reply != nullptr && reply->atom != XCB_ATOM_NONE;
                std::free (reply);
            }

            return all;
        }

        juce::DynamicLibrary xcb { "libxcb.so.1" };
        decltype (xcb_connect)* openConnection = load<decltype (xcb_connect)> ("xcb_connect");
        decltype (xcb_connection_has_error)* connectionError =
            load<decltype (xcb_connection_has_error)> ("xcb_connection_has_error");
        decltype (xcb_intern_atom)* requestAtom = load<decltype (xcb_intern_atom)> ("xcb_intern_atom");
        decltype (xcb_intern_atom_reply)* atomReply = load<decltype (xcb_intern_atom_reply)> ("xcb_intern_atom_reply");
        decltype (xcb_disconnect)* closeConnection = load<decltype (xcb_disconnect)> ("xcb_disconnect");

        xcb_connection_t* connection = nullptr;
        juce::String openingProblem;
        bool retry = true;
    };

    // Opened before main, so before any connection of JUCE's.
    inline Connection heldConnection;

    // Why windows cannot open on this display, or nothing when they can.
    inline juce::String problem()
    {
        return heldConnection.problem();
    }
}
