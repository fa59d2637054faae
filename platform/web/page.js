// The page's side of the window layer: the frame, its menus, the view's canvas, the modal dialog
// and the live region, made and changed as the C++ side asks (PageCalls.h). Everything the user
// does is posted to the C++ event queue; only the message loop waits (zk_wait_for_event,
// zk_pause), never a callback.

var LibraryZenkaroPage = {
  $ZK__postset: 'ZK.init();',
  $ZK: {
    windows: {},
    waker: null,
    openMenu: null,
    modal: null,
    scratch: null,
    metrics: {},
    measureSize: 256,
    halfCovered: 128,
    // Song faces with Simplified Chinese, best first; the first is Debian's, which draws the same
    // pixels as the desktop build.
    families: '"AR PL UMing CN", "AR PL UMing TW", "AR PL UMing HK", SimSun, "宋体", ' +
      '"Songti SC", "Noto Serif CJK SC", "Source Han Serif SC", serif',
    init: function() {
      document.addEventListener('keydown', function(e) { ZK.onKeyDown(e); }, true);
      document.addEventListener('keyup', function(e) {
        // A lone Alt would show some browsers' own menu bar.
        if (e.key === 'Alt') e.preventDefault();
      }, true);
      document.addEventListener('mousedown', function(e) { ZK.onMouseDown(e); }, true);
      window.addEventListener('resize', function() { ZK.rescaleAll(); });
      ZK.watchRatio();
    },
    // A new device pixel ratio alone, as when the window moves to another screen, fires no
    // resize. The media query of the present ratio tells of it; each new ratio gets its own.
    watchRatio: function() {
      matchMedia('(resolution: ' + ZK.scale() + 'dppx)').addEventListener('change', function() {
        ZK.rescaleAll();
        ZK.watchRatio();
      }, {once: true});
    },
    el: function(id) { var w = ZK.windows[id]; return w ? w.element : null; },
    post: function(id, command) { Module['_zk_post_command'](id, command); },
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
    scale: function() { return window.devicePixelRatio || 1; },
    // The canvas holds the device's pixels, and the view's pixels are enlarged onto them without
    // smoothing, so they stay crisp: by a whole factor where the ratio is whole, each view pixel
    // to the device pixels whose centres it holds where it is not.
    rescale: function(w) {
      var n = ZK.scale();
      var width = Math.round(w.width * n), height = Math.round(w.height * n);
      if (w.canvas.width !== width || w.canvas.height !== height) {
        w.canvas.width = width;
        w.canvas.height = height;
      }
      if (!w.width || !w.height) return;
      var ctx = w.canvas.getContext('2d');
      ctx.imageSmoothingEnabled = false;
      ctx.drawImage(w.offscreen, 0, 0, width, height);
    },
    rescaleAll: function() {
      for (var id in ZK.windows) {
        var w = ZK.windows[id];
        if (w.canvas && w.offscreen) ZK.rescale(w);
      }
    },
    font: function(size) { return size + 'px ' + ZK.families; },
    context: function() {
      if (!ZK.scratch) ZK.scratch = document.createElement('canvas');
      return ZK.scratch.getContext('2d', {willReadFrequently: true});
    },
    fontMetrics: function(size) {
      var m = ZK.metrics[size];
      if (!m) {
        // Measured large and scaled down: browsers round the metrics of small sizes each their
        // own way, where the font's own design units give one answer.
        var ctx = ZK.context();
        ctx.font = ZK.font(ZK.measureSize);
        var t = ctx.measureText('国');
        var k = size / ZK.measureSize;
        m = {ascent: Math.round(t.fontBoundingBoxAscent * k), descent: Math.round(t.fontBoundingBoxDescent * k)};
        ZK.metrics[size] = m;
      }
      return m;
    },
    // Menus: one open at a time, from the mouse or from Alt and its letter.
    menusOf: function(frame) { return ZK.windows[frame].menus; },
    showMenu: function(frame, index, focusItem) {
      ZK.closeMenu(false);
      var menu = ZK.menusOf(frame)[index];
      if (!menu) return;
      ZK.openMenu = {frame: frame, index: index, returnFocus: document.activeElement};
      menu.popup.hidden = false;
      menu.title.setAttribute('aria-expanded', 'true');
      menu.title.classList.add('zk-open');
      if (focusItem && menu.items.length) menu.items[0].focus();
      else menu.title.focus();
    },
    closeMenu: function(restoreFocus) {
      var open = ZK.openMenu;
      if (!open) return;
      ZK.openMenu = null;
      var menu = ZK.menusOf(open.frame)[open.index];
      menu.popup.hidden = true;
      menu.title.setAttribute('aria-expanded', 'false');
      menu.title.classList.remove('zk-open');
      if (restoreFocus && open.returnFocus && document.contains(open.returnFocus)) open.returnFocus.focus();
    },
    choose: function(frame, command) {
      ZK.closeMenu(true);
      ZK.post(frame, command);
    },
    topFrame: function() {
      for (var id in ZK.windows) {
        var w = ZK.windows[id];
        if (w.kind === 'frame' && !w.element.hidden && !w.disabled) return +id;
      }
      return 0;
    },
    onKeyDown: function(e) {
      if (ZK.modal) { ZK.onModalKey(e); return; }
      var open = ZK.openMenu;
      if (open) { ZK.onMenuKey(e, open); return; }
      if (e.altKey && !e.ctrlKey && !e.metaKey && e.key !== 'Alt') {
        var frame = ZK.topFrame();
        if (!frame) return;
        var letter = (e.code && e.code.indexOf('Key') === 0) ? e.code.slice(3).toLowerCase() : e.key.toLowerCase();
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
        var ret = open.returnFocus;
        ZK.showMenu(open.frame, (open.index + (e.key === 'ArrowRight' ? 1 : k - 1)) % k, true);
        ZK.openMenu.returnFocus = ret;
      } else if (e.key === 'Enter' || e.key === ' ') {
        if (at >= 0) ZK.choose(open.frame, menu.commands[at]);
      } else if (e.key === 'Tab') {
        ZK.closeMenu(true);
      } else {
        handled = false;
        var letter = (e.code && e.code.indexOf('Key') === 0) ? e.code.slice(3).toLowerCase() : e.key.toLowerCase();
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
        ZK.post(d.id, 2);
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
    },
    icon: function(size) {
      var img = document.createElement('img');
      img.src = 'icons/' + size + '.png';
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
        if (w.kind === 'dialog') ZK.post(closeWindow, 2);
        else if (!w.disabled) Module['_zk_post_close'](closeWindow);
      });
      bar.appendChild(title);
      bar.appendChild(close);
      return {bar: bar, title: title};
    },
    wake: function() {
      var w = ZK.waker;
      if (w) {
        ZK.waker = null;
        // Resumed once the callback that posted has returned to the page.
        Promise.resolve().then(w);
      }
    },
    // Runs fn in a task of its own after the next display frame has been drawn.
    afterFrame: function(fn) {
      requestAnimationFrame(function() {
        var channel = new MessageChannel();
        channel.port1.onmessage = function() { fn(); };
        channel.port2.postMessage(0);
      });
    }
  },

  zk_make_frame__deps: ['$ZK'],
  zk_make_frame: function(id, title, clientWidth, clientHeight, menuHeight) {
    var frame = document.createElement('section');
    frame.className = 'zk-frame';
    frame.id = 'zk-window-' + id;
    frame.hidden = true;
    var cap = ZK.caption(UTF8ToString(title), id);
    cap.bar.insertBefore(ZK.icon(16), cap.bar.firstChild);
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
      if (!menubar.contains(e.target) && !ZK.windows[id].disabled) {
        var canvas = client.querySelector('canvas');
        if (canvas) canvas.focus();
      }
    });
    document.getElementById('zk-app').appendChild(frame);
    ZK.windows[id] = {kind: 'frame', element: frame, title: cap.title, menubar: menubar,
                      client: client, menus: [], disabled: false};
  },

  zk_add_menu__deps: ['$ZK'],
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
    var mnemonic = ZK.mnemonicLabel(title, UTF8ToString(text));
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

  zk_add_menu_item__deps: ['$ZK'],
  zk_add_menu_item: function(frameId, text, command) {
    var w = ZK.windows[frameId];
    var menu = w.menus[w.menus.length - 1];
    if (!menu) return;
    var item = document.createElement('button');
    item.type = 'button';
    item.className = 'zk-item';
    item.tabIndex = -1;
    item.setAttribute('role', 'menuitem');
    var mnemonic = ZK.mnemonicLabel(item, UTF8ToString(text));
    item.addEventListener('mousedown', function(e) { e.preventDefault(); });
    item.addEventListener('click', function() { ZK.choose(frameId, command); });
    item.addEventListener('mouseenter', function() { item.focus(); });
    menu.popup.appendChild(item);
    menu.items.push(item);
    menu.commands.push(command);
    menu.mnemonics.push(mnemonic);
  },

  zk_make_child__deps: ['$ZK'],
  zk_make_child: function(id, parentId, x, y, width, height, edge) {
    var parent = ZK.windows[parentId];
    var canvas = document.createElement('canvas');
    canvas.id = 'zk-window-' + id;
    canvas.className = 'zk-view';
    canvas.tabIndex = 0;
    canvas.hidden = true;
    canvas.setAttribute('role', 'application');
    var description = document.createElement('div');
    description.id = 'zk-description-' + id;
    description.className = 'zk-offscreen';
    canvas.setAttribute('aria-describedby', description.id);
    canvas.style.borderWidth = edge + 'px';
    (parent ? parent.client : document.getElementById('zk-app')).appendChild(canvas);
    document.body.appendChild(description);
    var offscreen = document.createElement('canvas');
    ZK.windows[id] = {kind: 'child', element: canvas, canvas: canvas, offscreen: offscreen,
                      description: description, edge: edge, width: 0, height: 0};
  },

  zk_make_dialog__deps: ['$ZK'],
  zk_make_dialog: function(id, ownerId, caption, width, height) {
    var overlay = document.createElement('div');
    overlay.className = 'zk-overlay';
    overlay.hidden = true;
    var dialog = document.createElement('div');
    dialog.className = 'zk-dialog';
    dialog.id = 'zk-window-' + id;
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-modal', 'true');
    var cap = ZK.caption(UTF8ToString(caption), id);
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
    ZK.windows[id] = {kind: 'dialog', id: id, element: dialog, overlay: overlay, title: cap.title,
                      client: client, buttons: [], defaultCommand: 1};
  },

  zk_add_dialog_text__deps: ['$ZK'],
  zk_add_dialog_text: function(id, text, x, y, width, height, align) {
    var p = document.createElement('p');
    p.className = 'zk-static';
    p.textContent = UTF8ToString(text);
    p.style.left = x + 'px';
    p.style.top = y + 'px';
    p.style.width = width + 'px';
    p.style.minHeight = height + 'px';
    p.style.textAlign = ['left', 'center', 'right'][align] || 'left';
    ZK.windows[id].client.appendChild(p);
  },

  zk_add_dialog_icon__deps: ['$ZK'],
  zk_add_dialog_icon: function(id, x, y, size) {
    var img = ZK.icon(size);
    img.className = 'zk-static';
    img.style.left = x + 'px';
    img.style.top = y + 'px';
    ZK.windows[id].client.appendChild(img);
  },

  zk_add_dialog_button__deps: ['$ZK'],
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

  zk_show__deps: ['$ZK'],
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
      return;
    }
    w.element.hidden = !visible;
  },

  zk_enable__deps: ['$ZK'],
  zk_enable: function(id, enabled) {
    var w = ZK.windows[id];
    if (!w) return;
    w.disabled = !enabled;
    // A disabled window takes neither the mouse nor the keyboard.
    w.element.inert = !enabled;
    w.element.classList.toggle('zk-disabled', !enabled);
  },

  zk_focus__deps: ['$ZK'],
  zk_focus: function(id) {
    var w = ZK.windows[id];
    if (w && !ZK.modal && !ZK.openMenu) w.element.focus({preventScroll: true});
  },

  zk_focused__deps: ['$ZK'],
  zk_focused: function() {
    for (var id in ZK.windows) {
      if (ZK.windows[id].element === document.activeElement) return +id;
    }
    return 0;
  },

  zk_set_title__deps: ['$ZK'],
  zk_set_title: function(id, text) {
    var w = ZK.windows[id];
    if (w && w.title) w.title.textContent = UTF8ToString(text);
  },

  zk_set_accessible_name__deps: ['$ZK'],
  zk_set_accessible_name: function(id, text) {
    var e = ZK.el(id);
    if (e) e.setAttribute('aria-label', UTF8ToString(text));
  },

  // Each announcement is heard as new, even when it says what the last one did; the view keeps
  // it as its description, which is read when it takes the focus.
  zk_announce__deps: ['$ZK'],
  zk_announce: function(id, text) {
    var w = ZK.windows[id];
    var said = UTF8ToString(text);
    if (w && w.description) w.description.textContent = said;
    var live = document.getElementById('zk-live');
    live.textContent = '';
    var line = document.createElement('p');
    line.textContent = said;
    live.appendChild(line);
  },

  zk_place__deps: ['$ZK'],
  zk_place: function(id, x, y, width, height) {
    var w = ZK.windows[id];
    if (!w || !w.canvas) return;
    var inner = function(v) { return Math.max(0, v - 2 * w.edge); };
    w.width = inner(width);
    w.height = inner(height);
    w.canvas.style.left = x + 'px';
    w.canvas.style.top = y + 'px';
    w.canvas.style.width = w.width + 'px';
    w.canvas.style.height = w.height + 'px';
    w.offscreen.width = w.width;
    w.offscreen.height = w.height;
    ZK.rescale(w);
  },

  zk_remove__deps: ['$ZK'],
  zk_remove: function(id) {
    var w = ZK.windows[id];
    if (!w) return;
    delete ZK.windows[id];
    if (ZK.modal === w) ZK.modal = null;
    if (ZK.openMenu && ZK.openMenu.frame === id) ZK.openMenu = null;
    (w.overlay || w.element).remove();
    if (w.description) w.description.remove();
  },

  zk_present__deps: ['$ZK'],
  zk_present: function(id, pixels, width, height, left, top, right, bottom) {
    var w = ZK.windows[id];
    if (!w || !w.canvas || width !== w.width || height !== w.height) return;
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    w.offscreen.getContext('2d').putImageData(image, 0, 0, left, top, right - left, bottom - top);
    var n = ZK.scale();
    // At a ratio that is not whole, only a copy of the whole view lands on the same device pixels
    // every time.
    if (n !== Math.floor(n) || w.canvas.width !== width * n) { ZK.rescale(w); return; }
    var ctx = w.canvas.getContext('2d');
    ctx.imageSmoothingEnabled = false;
    ctx.drawImage(w.offscreen, left, top, right - left, bottom - top,
                  left * n, top * n, (right - left) * n, (bottom - top) * n);
  },

  zk_text_width__deps: ['$ZK'],
  zk_text_width: function(text, size) {
    var ctx = ZK.context();
    ctx.font = ZK.font(size);
    return ctx.measureText(UTF8ToString(text)).width;
  },

  zk_font_ascent__deps: ['$ZK'],
  zk_font_ascent: function(size) { return ZK.fontMetrics(size).ascent; },

  zk_font_descent__deps: ['$ZK'],
  zk_font_descent: function(size) { return ZK.fontMetrics(size).descent; },

  // The browser draws the glyphs; only pixels it covers at least half are written, in the text's
  // colour, so that text is aliased as the desktop draws it.
  zk_draw_text__deps: ['$ZK'],
  zk_draw_text: function(pixels, width, height, clipLeft, clipTop, clipRight, clipBottom, text,
                         size, x, baseline, colour) {
    var w = clipRight - clipLeft, h = clipBottom - clipTop;
    if (w <= 0 || h <= 0) return;
    var ctx = ZK.context();
    if (ZK.scratch.width < w) ZK.scratch.width = w;
    if (ZK.scratch.height < h) ZK.scratch.height = h;
    ctx.clearRect(0, 0, w, h);
    ctx.font = ZK.font(size);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    ctx.fillStyle = '#fff';
    ctx.fillText(UTF8ToString(text), x - clipLeft, baseline - clipTop);
    var covered = ctx.getImageData(0, 0, w, h).data;
    var value = (0xFF000000 | colour) >>> 0;
    var base = pixels >> 2;
    for (var row = 0; row < h; ++row) {
      var line = base + (clipTop + row) * width + clipLeft;
      for (var col = 0; col < w; ++col) {
        if (covered[(row * w + col) * 4 + 3] >= ZK.halfCovered) HEAPU32[line + col] = value;
      }
    }
  },

  zk_wait_for_event__deps: ['$ZK'],
  zk_wait_for_event: function() {
    return Asyncify.handleSleep(function(wakeUp) { ZK.waker = wakeUp; });
  },

  zk_wake__deps: ['$ZK'],
  zk_wake: function() { ZK.wake(); },

  // At least the time, and at least until a display frame has shown what was presented.
  zk_pause__deps: ['$ZK'],
  zk_pause: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      var framed = false, timed = false;
      var done = function() { if (framed && timed) wakeUp(); };
      ZK.afterFrame(function() { framed = true; done(); });
      setTimeout(function() { timed = true; done(); }, milliseconds);
    });
  },

  zk_program_ended__deps: ['$ZK'],
  zk_program_ended: function() {
    ZK.closeMenu(false);
    var ended = document.getElementById('zk-ended');
    ended.hidden = false;
    var live = document.getElementById('zk-live');
    live.textContent = ended.textContent;
    ended.focus();
  }
};

autoAddDeps(LibraryZenkaroPage, '$ZK');
mergeInto(LibraryManager.library, LibraryZenkaroPage);
