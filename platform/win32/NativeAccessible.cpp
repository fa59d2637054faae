// A window's client area as an MSAA object of its own: its name and description come from the
// program, everything else (role, state, place, navigation) from the system's standard object of
// the same client area, to which the calls are handed on. The object is handed to clients in
// other processes through COM, so the window's thread is a single-threaded apartment while the
// object lives. Interface ids are taken with __uuidof: mingw-w64's import library for OLEACC
// links IID_IAccessible to a call stub instead of the id.
#include "win32/NativeAccessible.h"

#include "win32/Utf16.h"

#include <windows.h>

#include <oleacc.h>

#include <atomic>
#include <memory>

namespace {

// Gives up a COM reference.
struct ReleaseReference {
    void operator()(IUnknown* object) const { object->Release(); }
};

bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The text as a new BSTR for the caller.
HRESULT giveText(const std::wstring& text, BSTR* out) {
    if (!out) {
        return E_POINTER;
    }
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

class AfxNativeAccessible::Object final : public IAccessible, public IOleWindow {
public:
    Object(HWND window, std::unique_ptr<IAccessible, ReleaseReference> standard)
        : m_window(window), m_standard(std::move(standard)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::wstring name;
    std::wstring description;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) {
            return E_POINTER;
        }
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
        } else if (iid == __uuidof(IOleWindow)) {
            *out = static_cast<IOleWindow*>(this);
        } else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IDispatch, over the standard object's type information with this object's methods, so
    // that a client calling by name hears the same as one calling the methods.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return m_standard->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return m_standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        ITypeInfo* info = nullptr;
        HRESULT result = m_standard->GetTypeInfo(0, locale, &info);
        if (SUCCEEDED(result)) {
            result = DispGetIDsOfNames(info, names, count, ids);
            info->Release();
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception,
                                     UINT* badArgument) override {
        ITypeInfo* info = nullptr;
        HRESULT outcome = m_standard->GetTypeInfo(0, locale, &info);
        if (SUCCEEDED(outcome)) {
            outcome = DispInvoke(static_cast<IAccessible*>(this), info, id, flags, params, result,
                                 exception, badArgument);
            info->Release();
        }
        return outcome;
    }

    // IAccessible: the name and the description of the client area itself are the program's,
    // once it has given them; until then the standard object's stand.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        return isSelf(child) && !name.empty() ? giveText(name, out)
                                              : m_standard->get_accName(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        return isSelf(child) && !description.empty() ? giveText(description, out)
                                                     : m_standard->get_accDescription(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
        return m_standard->get_accParent(out);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* out) override {
        return m_standard->get_accChildCount(out);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return m_standard->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        return m_standard->get_accValue(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        return m_standard->get_accRole(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        return m_standard->get_accState(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
        return m_standard->get_accHelp(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
        return m_standard->get_accKeyboardShortcut(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
        return m_standard->get_accFocus(out);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
        return m_standard->get_accSelection(out);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        return m_standard->get_accDefaultAction(child, out);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return m_standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
        return m_standard->accNavigate(direction, start, out);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
        return m_standard->accHitTest(x, y, out);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return m_standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // IOleWindow, through which WindowFromAccessibleObject finds the window.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
        if (!out) {
            return E_POINTER;
        }
        *out = m_window;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

private:
    ~Object() = default;

    HWND m_window;
    std::unique_ptr<IAccessible, ReleaseReference> m_standard;
    std::atomic<ULONG> m_references = 1;
};

void AfxNativeAccessible::Release::operator()(Object* object) const {
    // Clients in other processes hold the object through COM's stubs, which are dropped here.
    CoDisconnectObject(static_cast<IAccessible*>(object), 0);
    object->Release();
    CoUninitialize();
}

AfxNativeAccessible::AfxNativeAccessible(void* window) : m_window(window) {
    HWND handle = static_cast<HWND>(m_window);
    IAccessible* standard = nullptr;
    // Without an apartment of its own the thread can neither hand the object out nor keep it:
    // the object is then left out, and the system's standard object answers for the window.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return;
    }
    if (FAILED(CreateStdAccessibleObject(handle, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard)))) {
        CoUninitialize();
        return;
    }
    m_object.reset(new Object(handle, std::unique_ptr<IAccessible, ReleaseReference>(standard)));
}

AfxNativeAccessible::~AfxNativeAccessible() = default;

void AfxNativeAccessible::setName(std::string_view text) {
    if (m_object) {
        m_object->name = AfxWide(text);
    }
}

void AfxNativeAccessible::describe(std::string_view text) {
    if (m_object) {
        m_object->description = AfxWide(text);
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, static_cast<HWND>(m_window), OBJID_CLIENT,
                       CHILDID_SELF);
    }
}

std::intptr_t AfxNativeAccessible::answer(std::uintptr_t wParam) {
    if (!m_object) {
        return 0;
    }
    return LresultFromObject(__uuidof(IAccessible), wParam,
                             static_cast<IAccessible*>(m_object.get()));
}
