#pragma once

// Loops over long arrays: one clone per vector width, the widest the
// processor has taken at load time; GCC also builds them at O3 (clang has
// no per-function optimisation level).
#if defined(__clang__)
#define LAMIVEX_ARRAY_LOOPS [[gnu::target_clones("avx512f", "avx2", "default")]]
#else
#define LAMIVEX_ARRAY_LOOPS [[gnu::optimize("O3"), gnu::target_clones("avx512f", "avx2", "default")]]
#endif
