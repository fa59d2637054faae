// The page's windows as elements, made and changed as the C++ side asks (PageCalls.h).
// A frame has its caption, icon and menu bar, a child is a canvas, and a dialog is modal over its
// owner with its texts, icon and buttons; announcements go to the live region.

var LibraryZenkaroBuild = {
  $ZKBuild: {
    // Each window's element is known by this prefix and the window's number (zk_name_elements).
    elementPrefix: '',
    // A label with its mnemonic: '&' marks the letter, which is underlined.
    mnemonicLabel: function(node, text) {
      var i = text.indexOf('&');
      if (i < 0 || i + 1 >= text.length) { node.textContent = text; return ''; }
      node.appendChild(document.createTextNode(text.slice(0, i)));
      var u = document.createElement('u');
      u.textContent = text.charAt(i + 1);
      node.appendChild(u);
      node.appendChild(document.createTextNode(text.slice(i + 2)));
      return text.charAt(i + 1).toLowerCase();
    },
    // An icon from the copy the page keeps of it (index.html keeps those a window may show when
    // the network has gone), or else from the site.
    icon: function(size) {
      var img = document.createElement('img');
      var path = 'icons/' + size + '.png';
      var kept = document.querySelector('img[data-kept="' + path + '"]');
      img.src = kept ? kept.src : path;
      img.width = size;
      img.height = size;
      img.alt = '';
      return img;
    },
    caption: function(text, closeWindow) {
      var bar = document.createElement('div');
      bar.className = 'zk-caption';
      var title = document.createElement('span');
      title.className = 'zk-title';
      title.id = 'zk-title-' + closeWindow;
      title.textContent = text;
      var close = document.createElement('button');
      close.className = 'zk-close';
      close.type = 'button';
      close.tabIndex = -1;
      close.setAttribute('aria-label', '关闭');
      close.textContent = '×';
      close.addEventListener('click', function() {
        var w = ZK.windows[closeWindow];
        if (!w) return;
        if (w.kind === 'dialog') ZK.post(closeWindow, w.cancelCommand);
        else if (!w.disabled) Module['_zk_post_close'](closeWindow);
      });
      bar.appendChild(title);
      bar.appendChild(close);
      return {bar: bar, title: title};
    }
  },

  zk_name_elements: function(prefix) { ZKBuild.elementPrefix = UTF8ToString(prefix); },

  zk_make_frame: function(id, title, clientWidth, clientHeight, menuHeight) {
    var frame = document.createElement('section');
    frame.className = 'zk-frame';
    frame.id = ZKBuild.elementPrefix + id;
    frame.hidden = true;
    var cap = ZKBuild.caption(UTF8ToString(title), id);
    cap.bar.insertBefore(ZKBuild.icon(16), cap.bar.firstChild);
    frame.setAttribute('aria-labelledby', cap.title.id);
    frame.appendChild(cap.bar);
    var menubar = document.createElement('div');
    menubar.className = 'zk-menubar';
    menubar.setAttribute('role', 'menubar');
    menubar.style.height = menuHeight + 'px';
    if (menuHeight) frame.appendChild(menubar);
    var client = document.createElement('div');
    client.className = 'zk-client';
    client.style.width = clientWidth + 'px';
    client.style.height = clientHeight + 'px';
    frame.appendChild(client);
    // A click anywhere on the frame but its menus gives the keyboard back to the view.
    frame.addEventListener('mouseup', function(e) {
      if (!menubar.contains(e.target)) ZK.focusView(id);
    });
    document.getElementById('zk-app').appendChild(frame);
    ZK.windows[id] = {kind: 'frame', element: frame, title: cap.title, menubar: menubar,
                      client: client, menus: [], disabled: false};
  },

  zk_add_menu: function(frameId, text) {
    var w = ZK.windows[frameId];
    var holder = document.createElement('div');
    holder.className = 'zk-menu';
    var title = document.createElement('button');
    title.type = 'button';
    title.className = 'zk-menu-title';
    title.tabIndex = -1;
    title.setAttribute('role', 'menuitem');
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    var mnemonic = ZKBuild.mnemonicLabel(title, UTF8ToString(text));
    var popup = document.createElement('div');
    popup.className = 'zk-popup';
    popup.setAttribute('role', 'menu');
    popup.hidden = true;
    var index = w.menus.length;
    title.addEventListener('mousedown', function(e) {
      e.preventDefault();
      var open = ZK.openMenu;
      if (open && open.frame === frameId && open.index === index) ZK.closeMenu(true);
      else ZK.showMenu(frameId, index, false);
    });
    holder.appendChild(title);
    holder.appendChild(popup);
    w.menubar.appendChild(holder);
    w.menus.push({title: title, popup: popup, mnemonic: mnemonic, items: [], commands: [], mnemonics: []});
  },

  zk_add_menu_item: function(frameId, text, command) {
    var w = ZK.windows[frameId];
    var menu = w.menus[w.menus.length - 1];
    if (!menu) return;
    var item = document.createElement('button');
    item.type = 'button';
    item.className = 'zk-item';
    item.tabIndex = -1;
    item.setAttribute('role', 'menuitem');
    var mnemonic = ZKBuild.mnemonicLabel(item, UTF8ToString(text));
    item.addEventListener('mousedown', function(e) { e.preventDefault(); });
    item.addEventListener('click', function() { ZK.choose(frameId, command); });
    item.addEventListener('mouseenter', function() { item.focus(); });
    menu.popup.appendChild(item);
    menu.items.push(item);
    menu.commands.push(command);
    menu.mnemonics.push(mnemonic);
  },

  zk_make_child: function(id, parentId, x, y, width, height, edge) {
    var parent = ZK.windows[parentId];
    var canvas = document.createElement('canvas');
    canvas.id = ZKBuild.elementPrefix + id;
    canvas.className = 'zk-view';
    canvas.tabIndex = 0;
    canvas.hidden = true;
    // A group, named and described: as an application, the role a view that takes its own keys
    // would have, some screen readers take it for a document of its own and say nothing of the
    // menus the focus moves to from it; as a canvas or an image, they say its description twice.
    canvas.setAttribute('role', 'group');
    var description = document.createElement('div');
    description.id = 'zk-description-' + id;
    // Hidden, so that a screen reader reading the page does not read the words a second time;
    // a description is taken from its element all the same.
    description.hidden = true;
    canvas.setAttribute('aria-describedby', description.id);
    // The view takes the last screen's words as its description when it takes the focus, so that
    // they are read with its name; while it has the focus, the live region says each new screen.
    canvas.addEventListener('focus', function() {
      var w = ZK.windows[id];
      if (description.textContent !== w.said) description.textContent = w.said;
    });
    // The sunken edge is drawn around the canvas, not as its border, which a browser would round
    // to pixels of its own choosing when the frame is scaled.
    canvas.style.setProperty('--zk-edge', edge + 'px');
    (parent ? parent.client : document.getElementById('zk-app')).appendChild(canvas);
    document.body.appendChild(description);
    var offscreen = document.createElement('canvas');
    ZK.windows[id] = {kind: 'child', element: canvas, canvas: canvas, offscreen: offscreen,
                      description: description, said: '', edge: edge, x: x, y: y, width: 0, height: 0};
  },

  zk_make_dialog: function(id, ownerId, caption, width, height, enterCommand, cancelCommand) {
    var overlay = document.createElement('div');
    overlay.className = 'zk-overlay';
    overlay.hidden = true;
    var dialog = document.createElement('div');
    dialog.className = 'zk-dialog';
    dialog.id = ZKBuild.elementPrefix + id;
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-modal', 'true');
    var cap = ZKBuild.caption(UTF8ToString(caption), id);
    dialog.setAttribute('aria-labelledby', cap.title.id);
    var client = document.createElement('div');
    client.className = 'zk-dialog-client';
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    dialog.appendChild(cap.bar);
    dialog.appendChild(client);
    overlay.appendChild(dialog);
    // A click beside the dialog keeps the focus where it is, in the dialog.
    overlay.addEventListener('mousedown', function(e) { if (e.target === overlay) e.preventDefault(); });
    document.body.appendChild(overlay);
    ZK.windows[id] = {kind: 'dialog', id: id, owner: ownerId, element: dialog, overlay: overlay, title: cap.title,
                      client: client, buttons: [], defaultCommand: enterCommand,
                      cancelCommand: cancelCommand};
  },

  zk_add_dialog_text: function(id, text, x, y, width, height, align) {
    var p = document.createElement('p');
    p.className = 'zk-static';
    p.textContent = UTF8ToString(text);
    p.style.left = x + 'px';
    p.style.top = y + 'px';
    p.style.width = width + 'px';
    p.style.minHeight = height + 'px';
    p.style.textAlign = UTF8ToString(align);
    // The dialog is described by its texts, which a screen reader says with its caption when the
    // focus comes into it, as it does for a desktop dialog's labels.
    var w = ZK.windows[id];
    p.id = w.element.id + '-text-' + w.client.querySelectorAll('p').length;
    w.element.setAttribute('aria-describedby',
                           ((w.element.getAttribute('aria-describedby') || '') + ' ' + p.id).trim());
    w.client.appendChild(p);
  },

  zk_add_dialog_icon: function(id, x, y, size) {
    var img = ZKBuild.icon(size);
    img.className = 'zk-static';
    img.style.left = x + 'px';
    img.style.top = y + 'px';
    ZK.windows[id].client.appendChild(img);
  },

  zk_add_dialog_button: function(id, text, x, y, width, height, command, isDefault) {
    var w = ZK.windows[id];
    var b = document.createElement('button');
    b.type = 'button';
    b.className = 'zk-button' + (isDefault ? ' zk-default' : '');
    b.textContent = UTF8ToString(text);
    b.dataset.command = command;
    b.style.left = x + 'px';
    b.style.top = y + 'px';
    b.style.width = width + 'px';
    b.style.height = height + 'px';
    b.addEventListener('click', function() { ZK.post(id, command); });
    w.client.appendChild(b);
    if (isDefault) w.defaultCommand = command;
    w.buttons.push(b);
  },

  zk_show: function(id, visible) {
    var w = ZK.windows[id];
    if (!w) return;
    if (w.kind === 'dialog') {
      w.overlay.hidden = !visible;
      if (visible) {
        ZK.closeMenu(false);
        ZK.modal = w;
        var first = w.element.querySelector('.zk-default') || w.buttons[0];
        if (first) first.focus();
      } else if (ZK.modal === w) {
        ZK.modal = null;
      }
      ZKFit.fitAll();
      return;
    }
    w.element.hidden = !visible;
    ZKFit.fitAll();
  },

  zk_enable: function(id, enabled) {
    var w = ZK.windows[id];
    if (!w) return;
    w.disabled = !enabled;
    // A disabled window takes neither the mouse nor the keyboard.
    w.element.inert = !enabled;
    w.element.classList.toggle('zk-disabled', !enabled);
  },

  zk_focus: function(id) {
    var w = ZK.windows[id];
    if (w && !ZK.modal && !ZK.openMenu) w.element.focus({preventScroll: true});
  },

  zk_focused: function() {
    for (var id in ZK.windows) {
      if (ZK.windows[id].element === document.activeElement) return +id;
    }
    return 0;
  },

  zk_set_title: function(id, text) {
    var w = ZK.windows[id];
    if (w && w.title) w.title.textContent = UTF8ToString(text);
  },

  zk_set_accessible_name: function(id, text) {
    var w = ZK.windows[id];
    if (w) w.element.setAttribute('aria-label', UTF8ToString(text));
  },

  // Each announcement is heard as new, even when it says what the last one did, and heard once:
  // the live region says it, and the view's description takes it only while the view has not the
  // focus, since a change of the focused element's description is spoken too, in some browsers.
  zk_announce: function(id, text) {
    var w = ZK.windows[id];
    var said = UTF8ToString(text);
    if (w && w.description) {
      w.said = said;
      if (document.activeElement !== w.element) w.description.textContent = said;
    }
    var live = document.getElementById('zk-live');
    live.textContent = '';
    var line = document.createElement('p');
    line.textContent = said;
    live.appendChild(line);
  },

  zk_remove: function(id) {
    var w = ZK.windows[id];
    if (!w) return;
    delete ZK.windows[id];
    if (ZK.modal === w) ZK.modal = null;
    if (ZK.openMenu && ZK.openMenu.frame === id) ZK.openMenu = null;
    (w.overlay || w.element).remove();
    if (w.description) w.description.remove();
  },

  zk_program_ended: function() {
    ZK.closeMenu(false);
    var ended = document.getElementById('zk-ended');
    ended.hidden = false;
    // The live region says it, once: the paragraph taking the focus as well would be read again,
    // and in some browsers only as far as its first line.
    var live = document.getElementById('zk-live');
    live.textContent = ended.textContent;
  }
};

// Every item here may use the shared state and this file's own builders.
autoAddDeps(LibraryZenkaroBuild, '$ZK');
autoAddDeps(LibraryZenkaroBuild, '$ZKBuild');
autoAddDeps(LibraryZenkaroBuild, '$ZKFit');
mergeInto(LibraryManager.library, LibraryZenkaroBuild);
