// Putting the library's module state back to its start-of-program values,
// so that one process can run test after test, each as if the program had
// just started. Programs never call it: their state lives for the whole run.
#pragma once

namespace zf::internal {

using ResetFunction = void (*)();

// One static object in every module that keeps state, naming the function
// that puts that state back. Registering from the module itself means a
// binary holds exactly the resets of the modules it links, and a module
// added later cannot be left out of the list.
struct ModuleReset {
    explicit ModuleReset(ResetFunction reset);
};

// Runs every registered reset. Save buffers, menu texts and the whole-screen
// copy go back to the heap; nothing is drawn and no port or service is
// touched, so it can run before or after the machine itself is reset.
void reset_library();

}  // namespace zf::internal
