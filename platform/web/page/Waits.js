// The message loop's waits: for the next event, and through an animation's pauses.
// A post ends the wait for an event; a pause lasts its time and until a display frame has shown
// what was presented.

var LibraryZenkaroWaits = {
  $ZKWaits: {
    waker: null,
    // The time stamp of the display frame whose callbacks resumed the program from a pause, while
    // it runs there; null elsewhere. What it presents meanwhile is shown by that frame's paint,
    // which follows the callbacks.
    frameTime: null,
    // How far a frame's time stamp may fall short of the end of a pause and still end it: the
    // stamps of frames a refresh apart are a refresh apart only to within the clocks' jitter,
    // and missing the frame by that much would double the pause.
    jitter: 1,
    // How long past its time a pause waits for a display frame before a timer ends it. While frames
    // come at 60 Hz or faster, a frame ends every pause, so that each step of an animation shows in
    // a frame of its own: a pause begun between two frames runs out before the next one, and a
    // timer that ended it there would put every pause after it out of step with the frames, two
    // steps falling in one frame now and then. Where frames come less often, the timer ends it.
    frameGrace: 1000 / 60,
    // Resumes a pause inside a frame's callbacks. Posting a task from there to resume it after the
    // paint would cost a frame in some engines, whose messages posted from a frame arrive late.
    resumeInFrame: function(wakeUp, time) {
      ZKWaits.frameTime = time;
      try {
        wakeUp();
      } finally {
        ZKWaits.frameTime = null;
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

  // At least the time, and at least until a display frame has shown what was presented. A pause
  // begun in a frame's callbacks counts from that frame's time stamp and ends in the callbacks of
  // the first frame stamped its time later, so that at 60 Hz each pause is one frame and at a
  // higher rate as many as the time takes. Where no frame has ended it within a 60 Hz frame of
  // its time, a timer ends it, checked against the clock, since timers take whole milliseconds.
  // What was presented outside a frame's callbacks is shown once the next frame's have run.
  zk_pause: function(milliseconds) {
    var frameTime = ZKWaits.frameTime;
    return Asyncify.handleSleep(function(wakeUp) {
      var end = (frameTime !== null ? frameTime : performance.now()) + milliseconds;
      var shown = frameTime !== null;
      var timer = 0, ended = false;
      var resume = function(time) {
        if (ended) return;
        ended = true;
        clearTimeout(timer);
        if (time === undefined) wakeUp();
        else ZKWaits.resumeInFrame(wakeUp, time);
      };
      var onFrame = function(time) {
        if (shown && time >= end - ZKWaits.jitter) {
          resume(time);
          return;
        }
        shown = true;
        requestAnimationFrame(onFrame);
      };
      var onTimer = function() {
        var left = end + ZKWaits.frameGrace - performance.now();
        if (left > 0) timer = setTimeout(onTimer, Math.ceil(left));
        else if (shown) resume();
      };
      requestAnimationFrame(onFrame);
      timer = setTimeout(onTimer, Math.ceil(end + ZKWaits.frameGrace - performance.now()));
    });
  }
};

autoAddDeps(LibraryZenkaroWaits, '$ZKWaits');
mergeInto(LibraryManager.library, LibraryZenkaroWaits);
