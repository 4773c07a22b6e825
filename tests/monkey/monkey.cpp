// monkey: random keys for zfkdemo or zfkorder on the headless host. The two
// programs link different variants of the library, so each has a monkey of
// its own beside this one (monkey_demo, monkey_order); this picks one.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<char*> args;
    std::string program;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc)
            program = argv[++i];
        else
            args.push_back(argv[i]);
    }
    if (program != "demo" && program != "order") {
        std::fprintf(stderr,
                     "usage: monkey --program demo|order [--seconds N] [--runs N] [--seed S]"
                     " [--jobs J] [--limit S] [--keys N] [--no-ending] [--quiet]\n");
        return 64;
    }
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::perror("monkey: /proc/self/exe");
        return 70;
    }
    self[n] = '\0';
    std::string path(self);
    path = path.substr(0, path.rfind('/') + 1) + "monkey_" + program;
    args.insert(args.begin(), path.data());
    args.push_back(nullptr);
    execv(path.c_str(), args.data());
    std::perror(("monkey: " + path).c_str());
    return 70;
}
