// What assistive technology reads of a window's client area through MSAA: the name and the
// description the program gives it, with the system's standard object answering the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class AfxNativeAccessible {
public:
    // For the window with this handle (an HWND).
    explicit AfxNativeAccessible(void* window);
    // Cuts the object off from the clients that still hold it: their calls fail from then on.
    ~AfxNativeAccessible();
    AfxNativeAccessible(const AfxNativeAccessible&) = delete;
    AfxNativeAccessible& operator=(const AfxNativeAccessible&) = delete;

    void setName(std::string_view text);
    // Sets the description and tells assistive technology that it has changed.
    void describe(std::string_view text);

    // The answer to WM_GETOBJECT for the client area, with that message's wParam; 0 when the
    // object cannot be handed out, so that the system answers with its own.
    std::intptr_t answer(std::uintptr_t wParam);

private:
    class Object;
    struct Release {
        void operator()(Object* object) const;
    };

    void* m_window;
    std::unique_ptr<Object, Release> m_object;
};
