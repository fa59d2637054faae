// The keys the page keeps for itself, taken before the view's own callback hears them.
// Alt and a menu's letter open the menu, an open menu takes the arrows, Enter, Escape and its
// items' letters, and a modal dialog takes every key.

var LibraryZenkaroKeys = {
  $ZKKeys__postset: 'ZKKeys.listen();',
  $ZKKeys: {
    // In the capture phase, so that the page hears each key before the view's own callback does.
    listen: function() {
      document.addEventListener('keydown', function(e) { ZKKeys.onKeyDown(e); }, true);
      document.addEventListener('keyup', function(e) {
        // A lone Alt would show some browsers' own menu bar.
        if (e.key === 'Alt') e.preventDefault();
      }, true);
      document.addEventListener('mousedown', function(e) { ZKKeys.onMouseDown(e); }, true);
    },
    // The letter of a letter key by its place on the keyboard, so that Alt, which changes the
    // text a key types on some systems, still opens the menu the letter names.
    letterOf: function(e) {
      return (e.code && e.code.indexOf('Key') === 0) ? e.code.slice(3).toLowerCase() : e.key.toLowerCase();
    },
    topFrame: function() {
      for (var id in ZK.windows) {
        var w = ZK.windows[id];
        if (w.kind === 'frame' && !w.element.hidden && !w.disabled) return +id;
      }
      return 0;
    },
    onKeyDown: function(e) {
      if (ZK.modal) { ZKKeys.onModalKey(e); return; }
      var open = ZK.openMenu;
      if (open) { ZKKeys.onMenuKey(e, open); return; }
      if (e.altKey && !e.ctrlKey && !e.metaKey && e.key !== 'Alt') {
        var frame = ZKKeys.topFrame();
        if (!frame) return;
        var letter = ZKKeys.letterOf(e);
        var menus = ZK.menusOf(frame);
        for (var i = 0; i < menus.length; ++i) {
          if (menus[i].mnemonic === letter) {
            // The menu's letter wins over whatever the browser would do with it.
            e.preventDefault();
            e.stopPropagation();
            ZK.showMenu(frame, i, true);
            return;
          }
        }
      }
    },
    onMenuKey: function(e, open) {
      var menus = ZK.menusOf(open.frame);
      var menu = menus[open.index];
      var at = menu.items.indexOf(document.activeElement);
      var handled = true;
      if (e.key === 'Escape' || e.key === 'Alt') {
        ZK.closeMenu(true);
      } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        var step = e.key === 'ArrowDown' ? 1 : -1;
        var n = menu.items.length;
        if (n) menu.items[((at < 0 ? (step > 0 ? -1 : 0) : at) + step + n) % n].focus();
      } else if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
        var k = menus.length;
        ZK.showMenu(open.frame, (open.index + (e.key === 'ArrowRight' ? 1 : k - 1)) % k, true);
      } else if (e.key === 'Enter' || e.key === ' ') {
        if (at >= 0) ZK.choose(open.frame, menu.commands[at]);
      } else if (e.key === 'Tab') {
        ZK.closeMenu(true);
      } else {
        handled = false;
        var letter = ZKKeys.letterOf(e);
        for (var i = 0; i < menu.items.length; ++i) {
          if (menu.mnemonics[i] === letter) { handled = true; ZK.choose(open.frame, menu.commands[i]); break; }
        }
        if (!handled && e.altKey) {
          for (var j = 0; j < menus.length; ++j) {
            if (menus[j].mnemonic === letter) { handled = true; ZK.showMenu(open.frame, j, true); break; }
          }
        }
        // Nothing typed while a menu is open reaches the view.
        handled = true;
      }
      if (handled) { e.preventDefault(); e.stopPropagation(); }
    },
    // A press of the mouse outside the open menu and its title closes it.
    onMouseDown: function(e) {
      var open = ZK.openMenu;
      if (open) {
        var menu = ZK.menusOf(open.frame)[open.index];
        if (!menu.popup.contains(e.target) && !menu.title.contains(e.target)) ZK.closeMenu(true);
      }
    },
    // While a dialog is open, keys go to it alone: Esc cancels, Enter presses the default button,
    // Tab stays among its controls, and nothing reaches the windows behind it.
    onModalKey: function(e) {
      var d = ZK.modal;
      if (!d.element.contains(document.activeElement) && d.buttons.length) d.buttons[0].focus();
      if (e.key === 'Escape') {
        ZK.post(d.id, d.cancelCommand);
      } else if (e.key === 'Enter') {
        var b = document.activeElement;
        ZK.post(d.id, b && b.dataset.command ? +b.dataset.command : d.defaultCommand);
      } else if (e.key === 'Tab') {
        var n = d.buttons.length;
        var at = d.buttons.indexOf(document.activeElement);
        if (n) d.buttons[(at + (e.shiftKey ? n - 1 : 1) + n) % n].focus();
      } else if (e.key === ' ' && document.activeElement && document.activeElement.tagName === 'BUTTON') {
        // The button presses itself when the space bar comes up.
        e.stopPropagation();
        return;
      } else {
        e.stopPropagation();
        if (e.altKey || e.key.length === 1) e.preventDefault();
        return;
      }
      e.preventDefault();
      e.stopPropagation();
    }
  }
};

autoAddDeps(LibraryZenkaroKeys, '$ZK');
mergeInto(LibraryManager.library, LibraryZenkaroKeys);
// No call from the C++ side needs these keys, so the link is told to keep them.
DEFAULT_LIBRARY_FUNCS_TO_INCLUDE.push('$ZKKeys');
