// The demonstration program as a library: the entry that the program's
// main calls, so that tests and tools can run it on the headless host.
#pragma once

// Runs the demonstration. Leaving with Esc ends the process with status 0;
// it returns (with 1) only when start-up could not open its windows, after
// putting the screen and the cursor back.
int zfkdemo_main();

// Why start-up failed, as one line without the newline; empty when it
// did not fail.
const char* zfkdemo_failure();
