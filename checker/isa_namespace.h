// The block scan's inline code is compiled once for each instruction set,
// each copy in a namespace of its own (tolven::portable, tolven::sse2,
// tolven::avx2), so that the linker can never take a copy compiled for a
// newer processor in place of another. A file that includes the headers
// that open tolven::TOLVEN_ISA names its instruction set before them:
//     #define TOLVEN_ISA avx2
// Everything the rest of the program shares with the block scan
// (block_variants.h, rules.h, sink.h, scan_state.h) stays in tolven and is
// compiled only once, without special flags.
#ifndef TOLVEN_ISA
#error "#define TOLVEN_ISA (portable, sse2 or avx2) before the block scan's headers"
#endif
