#include "core/Assertion.h"

#if TAM_ASSERTIONS

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// The path from the repository root: the sources compile through the include roots of the build
// tree (…/include/<target>/), which the file name carries in front of it.
const char* SourcePath(const char* lpszFile) noexcept
{
    const char* pRoot = std::strstr(lpszFile, "include/");
    if (!pRoot)
        return lpszFile;
    const char* pTarget = std::strchr(pRoot + std::strlen("include/"), '/');
    return pTarget ? pTarget + 1 : lpszFile;
}
} // namespace

void AssertionDetail::Fail(const char* lpszCondition, const char* lpszFile, int nLine,
                           const char* lpszWhat) noexcept
{
    std::fprintf(stderr, "Invariant broken: %s\n  condition: %s\n  at %s:%d\n", lpszWhat, lpszCondition,
                 SourcePath(lpszFile), nLine);
    std::fflush(stderr);
    std::abort();
}

#endif
