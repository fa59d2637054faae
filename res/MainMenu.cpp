// The main frame's menu bar: a game menu with the exit command and a help menu with the About box.
#include "ResourceIds.h"
#include "ResourceParts.h"

#include "AfxConstants.h"

namespace {

// The letters after '&' are the only way to the commands from the keyboard; there are no
// shortcut keys.
constexpr AfxMenuEntry kMainMenu[] = {
    {MF_POPUP, 0, "游戏(&G)"},
    {MF_END, ID_APP_EXIT, "退出(&X)"},
    {MF_POPUP | MF_END, 0, "帮助(&H)"},
    {MF_END, ID_APP_ABOUT, "关于 Zenkaro(&A)..."},
};

constexpr AfxMenuResource kMenus[] = {{IDR_MAINFRAME, kMainMenu}};

} // namespace

std::span<const AfxMenuResource> menuResources() {
    return kMenus;
}
