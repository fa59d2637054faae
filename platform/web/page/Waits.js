// The message loop's waits: for the next event, and through an animation's pauses.
// A post ends the wait for an event; a pause lasts its time and until a display frame has shown
// what was presented.

var LibraryZenkaroWaits = {
  $ZKWaits: {
    waker: null,
    // Runs fn in a task of its own after the next display frame has been drawn.
    afterFrame: function(fn) {
      requestAnimationFrame(function() {
        var channel = new MessageChannel();
        channel.port1.onmessage = function() { fn(); };
        channel.port2.postMessage(0);
      });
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

  // At least the time, and at least until a display frame has shown what was presented.
  zk_pause: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      var framed = false, timed = false;
      var done = function() { if (framed && timed) wakeUp(); };
      ZKWaits.afterFrame(function() { framed = true; done(); });
      setTimeout(function() { timed = true; done(); }, milliseconds);
    });
  }
};

autoAddDeps(LibraryZenkaroWaits, '$ZKWaits');
mergeInto(LibraryManager.library, LibraryZenkaroWaits);
