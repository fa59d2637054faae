// The view's keys, taps and focus, and the page's return to the foreground, posted to the C++
// event queue. Each listener only posts and returns: the message loop alone may wait.

var LibraryZenkaroInput = {
  $ZKInput: {
    // A touch that moves further than this, in CSS pixels, is a drag, not a tap.
    tapSlop: 12,
    // The one code point that a key types, or 0 when it types no single character ("Enter",
    // "ArrowLeft", a dead key) or a control character.
    codePointOf: function(key) {
      var points = Array.from(key || '');
      var code = points.length === 1 ? points[0].codePointAt(0) : 0;
      return code >= 0x20 ? code : 0;
    }
  },

  // A key that types a character becomes WM_CHAR and goes no further, so that the space bar
  // never scrolls the page. Keys with Alt, Ctrl or Meta are left to the menus and the browser.
  // A phone has no keyboard, so a tap on the view stands for one press of the space bar; no mouse
  // events are made up from a touch, and a double tap does not zoom.
  zk_listen_to_child: function(id) {
    var canvas = ZK.windows[id].canvas;
    canvas.addEventListener('keydown', function(e) {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      var code = ZKInput.codePointOf(e.key);
      if (!code) return;
      e.preventDefault();
      Module['_zk_post_char'](id, code, e.repeat ? 1 : 0);
    });
    // Where each touch on the view began, by its identifier.
    var starts = {};
    canvas.addEventListener('touchstart', function(e) {
      e.preventDefault();
      for (var i = 0; i < e.changedTouches.length; ++i) {
        var t = e.changedTouches[i];
        starts[t.identifier] = {x: t.clientX, y: t.clientY};
      }
    });
    var ended = function(e) {
      e.preventDefault();
      for (var i = 0; i < e.changedTouches.length; ++i) {
        var t = e.changedTouches[i];
        var start = starts[t.identifier];
        if (!start) continue;
        delete starts[t.identifier];
        if (e.type === 'touchend' && Math.abs(t.clientX - start.x) <= ZKInput.tapSlop &&
            Math.abs(t.clientY - start.y) <= ZKInput.tapSlop) {
          Module['_zk_post_char'](id, 0x20, 0);
        }
      }
    };
    canvas.addEventListener('touchend', ended);
    canvas.addEventListener('touchcancel', ended);
    canvas.addEventListener('focus', function() { Module['_zk_post_focus'](id); });
  },

  // The page coming back to the foreground activates the frame, which hands the focus on.
  zk_listen_to_frame: function(id) {
    window.addEventListener('focus', function() { Module['_zk_activate'](id); });
  }
};

autoAddDeps(LibraryZenkaroInput, '$ZKInput');
mergeInto(LibraryManager.library, LibraryZenkaroInput);
