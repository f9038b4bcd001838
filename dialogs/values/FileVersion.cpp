/*
 * Gives access to one shared holder, a plain built-in one until another is installed;
 * Install(nullptr) goes back to it. An installed holder is not owned and must outlive its use.
 */
#include "dialogs/values/FileVersion.h"

namespace
{
CFileVersionHolder s_plainHolder;
CFileVersionHolder* s_pHolder = &s_plainHolder;
} // namespace

CFileVersionHolder& CFileVersionHolder::Get()
{
    return *s_pHolder;
}

void CFileVersionHolder::Install(CFileVersionHolder* pHolder)
{
    s_pHolder = pHolder ? pHolder : &s_plainHolder;
}
