// What the page's libraries share: the windows, the open menu and the modal dialog.
// The windows are kept by their number; a menu opens and closes here for the mouse (Build.js) and
// for the keys (Keys.js); and commands are posted from here to the C++ event queue.

var LibraryZenkaroPage = {
  $ZK: {
    // Each window's elements and state, made by Build.js and read by Keys.js and Pixels.js.
    windows: {},
    openMenu: null,
    modal: null,
    post: function(id, command) { Module['_zk_post_command'](id, command); },
    // Menus: one open at a time, from the mouse (Build.js) or from Alt and its letter (Keys.js).
    menusOf: function(frame) { return ZK.windows[frame].menus; },
    showMenu: function(frame, index, focusItem) {
      ZK.closeMenu(false);
      var menu = ZK.menusOf(frame)[index];
      if (!menu) return;
      ZK.openMenu = {frame: frame, index: index};
      menu.popup.hidden = false;
      menu.title.setAttribute('aria-expanded', 'true');
      menu.title.classList.add('zk-open');
      if (focusItem && menu.items.length) menu.items[0].focus();
      else menu.title.focus();
    },
    // A closed menu gives the keyboard to its frame's view, wherever the focus was before it
    // opened: left on the page or on the hidden item, the next key would reach nothing, or the
    // item.
    closeMenu: function(restoreFocus) {
      var open = ZK.openMenu;
      if (!open) return;
      ZK.openMenu = null;
      var menu = ZK.menusOf(open.frame)[open.index];
      menu.popup.hidden = true;
      menu.title.setAttribute('aria-expanded', 'false');
      menu.title.classList.remove('zk-open');
      if (restoreFocus) ZK.focusView(open.frame);
    },
    // Gives the keyboard to the view in the frame's client area, unless the frame is disabled.
    focusView: function(frame) {
      var w = ZK.windows[frame];
      var canvas = w && !w.disabled && w.client.querySelector('canvas');
      if (canvas && !canvas.hidden) canvas.focus({preventScroll: true});
    },
    choose: function(frame, command) {
      ZK.closeMenu(true);
      ZK.post(frame, command);
    }
  }
};

mergeInto(LibraryManager.library, LibraryZenkaroPage);
