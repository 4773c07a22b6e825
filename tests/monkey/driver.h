// The monkey's driver: runs seeded runs of one program, each in a child
// process of its own with a wall-clock limit, for a number of runs or of
// seconds, and reports every failure with the seed that replays it.
#pragma once
#include <cstdint>
#include <string>

namespace monkey {

// What a run's child leaves for the driver (in memory shared with it).
struct Outcome {
    long keys_queued = 0;  // key bytes of the random stream and the ending
    long keys_read = 0;    // of those, read by the program
    long program_ms = 0;   // program time when it ended
};

// The scratch directories a run may take as drive C:.
struct Drives {
    std::string empty, few, pages;  // no files; a handful; several pages of names
};

// How every run of one monkey goes.
struct Settings {
    Drives drives;
    int keys = -1;       // the random stream's length; -1: drawn from the seed
    bool ending = true;  // the keys that end the program follow the stream
};

// Exit statuses of a run's child besides 0.
enum Failure {
    kCheckFailed = 2,  // the program ended, in a state that is wrong
    kHung = 3,         // the program waited for keys after the ending keys ran out
    kThrew = 4,        // an exception came out of the program
    kReturned = 5,     // the program returned where it should have exited, or the reverse
};

// One run of the program for `seed`, in the child: fills `out` and returns
// the child's exit status (0 when the run was sound, a Failure otherwise,
// with the reason on standard error), unless the program ends the process
// itself.
using RunFunction = int (*)(std::uint64_t seed, const Settings& settings, Outcome& out);

// Parses --seconds N, --runs N, --seed S, --jobs J, --limit S (wall
// seconds a run may take), --keys N, --no-ending and --quiet from
// argv[first..], and runs.
// Returns the process's exit status: 0 when every run was sound.
int drive(const char* program, RunFunction run, int argc, char** argv, int first);

}  // namespace monkey
