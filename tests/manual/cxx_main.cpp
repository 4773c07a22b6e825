// A C++ example's main, renamed, called from the C runner.
int zf_example_main_cxx();

extern "C" int zf_example_main(void) {
    return zf_example_main_cxx();
}
