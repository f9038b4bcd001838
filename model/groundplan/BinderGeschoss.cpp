/*
 * Reads and writes the truss storey as a plain storey followed by a version number of its own,
 * which is checked on reading.
 */
#include "model/groundplan/BinderGeschoss.h"

#include "core/VersionWord.h"

IMPLEMENT_SERIAL(CBinderGeschoss, CGeschoss, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kBinderGeschossVersion = 1;
constexpr WORD kNeueste = 4;
} // namespace

CBinderGeschoss::CBinderGeschoss() : CGeschoss("Binder", 0.0, 0.0, 0.0, 0.0) {}

void CBinderGeschoss::Serialize(CArchive& ar)
{
    CGeschoss::Serialize(ar);
    if (ar.IsStoring())
        ar << kBinderGeschossVersion;
    else
    {
        WORD wVersion = 0;
        ar >> wVersion;
        // Nothing follows the number in any accepted version; 0 or 5 ends the read.
        if (wVersion < kBinderGeschossVersion || wVersion > kNeueste)
            AfxThrowArchiveException(CArchiveException::badSchema);
    }
}
