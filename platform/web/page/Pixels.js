// Pixels and text: a surface on its canvas at whole device pixels, and text drawn into a surface.
// The browser measures and draws the text, which is written aliased, as the desktop draws it.

var LibraryZenkaroPixels = {
  $ZKPixels__postset: 'ZKPixels.listen();',
  // Text is drawn only once the Song face is there, which the fonts' library waits for.
  $ZKPixels__deps: ['$ZKFonts'],
  $ZKPixels: {
    scratch: null,
    metrics: {},
    measureSize: 256,
    halfCovered: 128,
    // Song faces with Simplified Chinese, best first; the first is Debian's, which draws the same
    // pixels as the desktop build. The last is the site's cut of it, there only where the machine
    // has none of the others (Fonts.js).
    families: '"AR PL UMing CN", "AR PL UMing TW", "AR PL UMing HK", SimSun, "宋体", ' +
      '"Songti SC", "Noto Serif CJK SC", "Source Han Serif SC", "Zenkaro Song", serif',
    // When the page is resized, as zooming does, the frame is fitted again and each canvas sized
    // again for the device pixel ratio.
    listen: function() {
      window.addEventListener('resize', function() { ZKFit.fitAll(); });
      ZKPixels.watchRatio();
    },
    // A new device pixel ratio alone, as when the window moves to another screen, fires no
    // resize. The media query of the present ratio tells of it; each new ratio gets its own.
    watchRatio: function() {
      matchMedia('(resolution: ' + ZKPixels.scale() + 'dppx)').addEventListener('change', function() {
        ZKFit.fitAll();
        ZKPixels.watchRatio();
      }, {once: true});
    },
    scale: function() { return window.devicePixelRatio || 1; },
    // Device pixels per view pixel: the frame's scale (Fit.js), or the ratio before it is fitted.
    blocks: function(w) { return w.deviceScale || ZKPixels.scale(); },
    // The canvas holds the device's pixels, and the view's pixels are enlarged onto them without
    // smoothing, so they stay crisp: by a whole factor where the scale is whole, each view pixel
    // to the device pixels whose centres it holds where it is not.
    rescale: function(w) {
      var n = ZKPixels.blocks(w);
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
        if (w.canvas && w.offscreen) ZKPixels.rescale(w);
      }
    },
    font: function(size) { return size + 'px ' + ZKPixels.families; },
    context: function() {
      if (!ZKPixels.scratch) ZKPixels.scratch = document.createElement('canvas');
      return ZKPixels.scratch.getContext('2d', {willReadFrequently: true});
    },
    fontMetrics: function(size) {
      var m = ZKPixels.metrics[size];
      if (!m) {
        // Measured large and scaled down: browsers round the metrics of small sizes each their
        // own way, where the font's own design units give one answer.
        var ctx = ZKPixels.context();
        ctx.font = ZKPixels.font(ZKPixels.measureSize);
        var t = ctx.measureText('国');
        var k = size / ZKPixels.measureSize;
        m = {ascent: Math.round(t.fontBoundingBoxAscent * k), descent: Math.round(t.fontBoundingBoxDescent * k)};
        ZKPixels.metrics[size] = m;
      }
      return m;
    }
  },

  zk_place: function(id, x, y, clientWidth, clientHeight) {
    var w = ZK.windows[id];
    if (!w || !w.canvas) return;
    w.width = clientWidth;
    w.height = clientHeight;
    w.x = x;
    w.y = y;
    w.canvas.style.left = x + w.edge + 'px';
    w.canvas.style.top = y + w.edge + 'px';
    w.canvas.style.width = w.width + 'px';
    w.canvas.style.height = w.height + 'px';
    w.offscreen.width = w.width;
    w.offscreen.height = w.height;
    ZKFit.fitAll();
  },

  zk_present: function(id, pixels, width, height, left, top, right, bottom) {
    var w = ZK.windows[id];
    if (!w || !w.canvas || width !== w.width || height !== w.height) return;
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    w.offscreen.getContext('2d').putImageData(image, 0, 0, left, top, right - left, bottom - top);
    var n = ZKPixels.blocks(w);
    // At a scale that is not whole, only a copy of the whole view lands on the same device pixels
    // every time.
    if (n !== Math.floor(n) || w.canvas.width !== width * n) { ZKPixels.rescale(w); return; }
    var ctx = w.canvas.getContext('2d');
    ctx.imageSmoothingEnabled = false;
    ctx.drawImage(w.offscreen, left, top, right - left, bottom - top,
                  left * n, top * n, (right - left) * n, (bottom - top) * n);
  },

  zk_text_width: function(text, size) {
    var ctx = ZKPixels.context();
    ctx.font = ZKPixels.font(size);
    return ctx.measureText(UTF8ToString(text)).width;
  },

  zk_font_ascent: function(size) { return ZKPixels.fontMetrics(size).ascent; },

  zk_font_descent: function(size) { return ZKPixels.fontMetrics(size).descent; },

  // The browser draws the glyphs; only pixels it covers at least half are written, in the text's
  // colour, so that text is aliased as the desktop draws it.
  zk_draw_text: function(pixels, width, height, clipLeft, clipTop, clipRight, clipBottom, text,
                         size, x, baseline, colour) {
    var w = clipRight - clipLeft, h = clipBottom - clipTop;
    if (w <= 0 || h <= 0) return;
    var ctx = ZKPixels.context();
    if (ZKPixels.scratch.width < w) ZKPixels.scratch.width = w;
    if (ZKPixels.scratch.height < h) ZKPixels.scratch.height = h;
    ctx.clearRect(0, 0, w, h);
    ctx.font = ZKPixels.font(size);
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
        if (covered[(row * w + col) * 4 + 3] >= ZKPixels.halfCovered) HEAPU32[line + col] = value;
      }
    }
  }
};

// Every item here may use the shared state and this file's own canvas and font helpers.
autoAddDeps(LibraryZenkaroPixels, '$ZK');
autoAddDeps(LibraryZenkaroPixels, '$ZKPixels');
autoAddDeps(LibraryZenkaroPixels, '$ZKFit');
mergeInto(LibraryManager.library, LibraryZenkaroPixels);
