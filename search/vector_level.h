// The instruction sets the list scan can use, from none to the widest.
#pragma once

enum class VectorLevel { kPortable, kSse2, kAvx2, kAvx512 };

// The best level this processor has, found once. A list is scanned at it unless told otherwise;
// tests and fuzzers pass each level in turn to check that they agree.
VectorLevel BestVectorLevel();
