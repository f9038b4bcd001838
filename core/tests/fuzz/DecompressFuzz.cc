// libFuzzer harness for the .Z decoder: every input is written to a file and decompressed; the run
// must end with a status, never a crash, a hang or a sanitizer report. The suffix .cc keeps it out
// of the unit-test executable; build it by hand as the CMakeLists.txt beside it shows.
#include "core/compress/Compress.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static const std::string folder = []
    {
        std::string pattern = "/tmp/tamfuzzXXXXXX";
        return std::string(::mkdtemp(pattern.data()));
    }();
    const std::string source = folder + "/in.tac";
    const std::string target = folder + "/out.tam";
    if (std::FILE* pFile = std::fopen(source.c_str(), "wb"))
    {
        std::fwrite(pData, 1, nSize, pFile);
        std::fclose(pFile);
    }
    const int status = CCompress(source.c_str(), target.c_str(), TRUE).GetStatus();
    if (status != CCompress::statusOk && ::access(target.c_str(), F_OK) == 0)
        std::abort(); // a failed run must leave no output
    ::unlink(target.c_str());
    return 0;
}
