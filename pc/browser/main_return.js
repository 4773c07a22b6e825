// Linked in with --post-js. A program's main that waited for a key returns
// long after the runtime's own call of it came back (Asyncify unwound it),
// so that call's exit sees nothing. This one waits for the real return and
// exits with it: the atexit handlers run and the page hears of the end.
// A program that fails instead (a trap, or an error thrown out of it)
// ends as an abort does, so that the page says so rather than keep a
// screen that no longer answers.
function programFailed(e) {
  if (e instanceof ExitStatus || e == "unwind") return handleException(e);
  if (ABORT) return; // abort's own throw, the page already told
  try {
    abort((e && e.message) || String(e));
  } catch (aborted) {
    // abort's own throw: there is nothing left to unwind.
  }
}

callMain = function () {
  var ret;
  try {
    ret = Module["_main"](0, 0);
  } catch (e) {
    return programFailed(e);
  }
  if (Asyncify.currData) {
    Asyncify.whenDone().then(function (status) {
      exit(status, true);
    }, programFailed);
  } else {
    exit(ret, true);
  }
};
