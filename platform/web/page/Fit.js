// The frame's size on the screen: as large as the viewport holds it, with the tap hint beside or
// below it, at a scale whose view pixels each cover whole device pixels.
// The frame is laid out at its own size and scaled as one by CSS zoom, its caption and menu bar
// with it; its dialogs take the same scale where they fit. The view's canvas then holds exactly
// the device pixels it covers (Pixels.js), on the device grid, so that the browser need not
// resample it.

var LibraryZenkaroFit = {
  $ZKFit: {
    // Puts every frame at the largest scale that fits, then draws each canvas at its new size.
    fitAll: function() {
      for (var id in ZK.windows) {
        var w = ZK.windows[id];
        if (w.kind === 'frame') ZKFit.fitFrame(w);
      }
      for (var d in ZK.windows) {
        if (ZK.windows[d].kind === 'dialog') ZKFit.fitDialog(ZK.windows[d]);
      }
      ZKPixels.rescaleAll();
    },
    // The canvases inside a frame's client area.
    viewsOf: function(frame) {
      var views = [];
      for (var id in ZK.windows) {
        var w = ZK.windows[id];
        if (w.canvas && frame.client.contains(w.canvas)) views.push(w);
      }
      return views;
    },
    gcd: function(a, b) { return b ? ZKFit.gcd(b, a % b) : a; },
    // Device pixels per view pixel are a multiple of this step, so that every view's width and
    // height in device pixels are whole numbers: a 320 × 420 view goes in steps of 1/20.
    stepOf: function(views) {
      var step = 1;
      views.forEach(function(v) {
        var g = ZKFit.gcd(v.width, v.height);
        if (g) step = step * g / ZKFit.gcd(step, g);
      });
      return 1 / step;
    },
    // The largest scale in whole steps at which a box of width × height fits in the room.
    largest: function(roomWidth, roomHeight, width, height, step) {
      var n = ZKPixels.scale();
      var s = n * Math.min(roomWidth / width, roomHeight / height);
      return Math.max(step, Math.floor(s / step + 1e-9) * step);
    },
    // The tap hint goes below the frame or beside it, whichever leaves the frame larger; where
    // the stylesheet does not show it (on a screen without touch), it takes no room.
    fitFrame: function(w) {
      var body = document.body;
      var hint = document.getElementById('zk-hint');
      w.element.style.zoom = '';
      var width = w.element.offsetWidth, height = w.element.offsetHeight;
      if (!width || !height) return;
      var views = ZKFit.viewsOf(w);
      var app = document.getElementById('zk-app');
      var pad = getComputedStyle(app);
      var roomWidth = document.documentElement.clientWidth - parseFloat(pad.paddingLeft) - parseFloat(pad.paddingRight);
      var roomHeight = document.documentElement.clientHeight - parseFloat(pad.paddingTop) - parseFloat(pad.paddingBottom);
      var step = ZKFit.stepOf(views);
      body.classList.remove('zk-beside');
      var below = ZKFit.largest(roomWidth, roomHeight - (hint ? hint.offsetHeight : 0), width, height, step);
      body.classList.add('zk-beside');
      var beside = ZKFit.largest(roomWidth - (hint ? hint.offsetWidth : 0), roomHeight, width, height, step);
      if (beside <= below) body.classList.remove('zk-beside');
      var s = Math.max(below, beside);
      w.scale = s / ZKPixels.scale();
      w.element.style.zoom = String(w.scale);
      views.forEach(function(v) { ZKFit.snap(v, s); });
    },
    // Moves a view's canvas by less than a device pixel from where the frame's layout puts it,
    // which is anywhere between them, so that its pixels lie on whole device pixels. Lengths
    // inside the frame are at the frame's own size, which the zoom turns into s device pixels each.
    snap: function(v, s) {
      var n = ZKPixels.scale();
      var x = v.x + v.edge, y = v.y + v.edge;
      v.deviceScale = s;
      v.canvas.style.left = x + 'px';
      v.canvas.style.top = y + 'px';
      // WebKit still gives the rectangles of a zoomed element's contents in the zoomed frame's
      // own lengths, where the other engines give them in the page's; the canvas's width, known in
      // both, tells which, so that the snap lands on the device pixels in every engine.
      var r = v.canvas.getBoundingClientRect();
      var k = v.canvas.offsetWidth * s / r.width;
      var left = r.left * k * n, top = r.top * k * n;
      v.canvas.style.left = x + (Math.round(left) - left) / s + 'px';
      v.canvas.style.top = y + (Math.round(top) - top) / s + 'px';
    },
    // A dialog takes its owner's scale, or a smaller one where that would not fit.
    fitDialog: function(d) {
      var owner = ZK.windows[d.owner];
      d.element.style.zoom = '';
      var width = d.element.offsetWidth, height = d.element.offsetHeight;
      if (!owner || !owner.scale || d.overlay.hidden || !width || !height) return;
      var room = document.documentElement;
      var fits = Math.min(room.clientWidth / width, room.clientHeight / height);
      d.element.style.zoom = String(Math.min(owner.scale, fits));
    }
  }
};

autoAddDeps(LibraryZenkaroFit, '$ZK');
autoAddDeps(LibraryZenkaroFit, '$ZKPixels');
mergeInto(LibraryManager.library, LibraryZenkaroFit);
