// The order and survey program as a function, so that tests and tools can
// run it on the headless host.
#pragma once

// Runs the whole order; returns the exit status (1 when a window could not
// be opened, after the screen and cursor have been put back).
int zfkorder_main();
