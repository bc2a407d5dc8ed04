#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>

// The table sizes every operation is measured at: a small vocabulary, a
// large one, and the most the file format holds.
inline void tableSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(8000)->Arg(32767);
}

// Bytes the heap holds right now (in use, not merely reserved).
inline double heapBytesInUse()
{
    return double(mallinfo2().uordblks);
}
