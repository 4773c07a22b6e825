// Linked in with --post-js. A program's main that waited for a key returns
// long after the runtime's own call of it came back (Asyncify unwound it),
// so that call's exit sees nothing. This one waits for the real return and
// exits with it: the atexit handlers run and the page hears of the end.
callMain = function () {
  var ret;
  try {
    ret = Module["_main"](0, 0);
  } catch (e) {
    return handleException(e);
  }
  if (Asyncify.currData) {
    Asyncify.whenDone().then(function (status) {
      exit(status, true);
    });
  } else {
    exit(ret, true);
  }
};
