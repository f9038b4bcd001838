// The libFuzzer entry of one fuzz target: the input function and its header are given by the fuzz
// build (scripts/fuzz/CMakeLists.txt). An input that breaks a promise of its reader aborts, so that
// libFuzzer keeps it as a crash.
#include TAM_FUZZ_HEADER

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    if (!TAM_FUZZ_INPUT(std::span<const std::uint8_t>(pData, nSize)))
        std::abort();
    return 0;
}
