// The message loop's waits: for the next event, and through an animation's pauses.
// A post ends the wait for an event; a pause lasts its time and until a display frame has shown
// what was presented.

var LibraryZenkaroWaits = {
  $ZKWaits: {
    waker: null,
    // Whether the program runs inside an animation frame's callbacks, where a pause resumed it:
    // what it presents meanwhile is shown by that frame's paint, which follows the callbacks.
    inFrame: false,
    // Resumes a pause inside a frame's callbacks. Posting a task from there to resume it after the
    // paint would cost a frame in some engines, whose messages posted from a frame arrive late.
    resumeInFrame: function(wakeUp) {
      ZKWaits.inFrame = true;
      try {
        wakeUp();
      } finally {
        ZKWaits.inFrame = false;
      }
    }
  },

  zk_wait_for_event: function() {
    return Asyncify.handleSleep(function(wakeUp) { ZKWaits.waker = wakeUp; });
  },

  zk_wake: function() {
    var w = ZKWaits.waker;
    if (w) {
      ZKWaits.waker = null;
      // Resumed once the callback that posted has returned to the page.
      Promise.resolve().then(w);
    }
  },

  // At least the time, and at least until a display frame has shown what was presented. The
  // timer is checked against the clock, since timers take whole milliseconds and some engines
  // let one fire a little early. What was presented outside a frame's callbacks is shown by the
  // next frame's paint; what was presented inside them, by the paint that followed them.
  zk_pause: function(milliseconds) {
    var presentedInFrame = ZKWaits.inFrame;
    return Asyncify.handleSleep(function(wakeUp) {
      var end = performance.now() + milliseconds;
      var shown = false, timed = false;
      var timer = function() {
        var left = end - performance.now();
        if (left > 0) {
          setTimeout(timer, Math.ceil(left));
          return;
        }
        timed = true;
        if (shown) wakeUp();
      };
      setTimeout(timer, Math.ceil(milliseconds));
      requestAnimationFrame(function() {
        if (!timed) {
          // The timer fires in a task of its own, after this frame's paint.
          shown = true;
        } else if (presentedInFrame) {
          ZKWaits.resumeInFrame(wakeUp);
        } else {
          requestAnimationFrame(function() { ZKWaits.resumeInFrame(wakeUp); });
        }
      });
    });
  }
};

autoAddDeps(LibraryZenkaroWaits, '$ZKWaits');
mergeInto(LibraryManager.library, LibraryZenkaroWaits);
