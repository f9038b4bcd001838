/*
 * Gives planes a comparison and a hash key by content and moves them to and from an archive,
 * including an older list form.
 */
#include "geometry/ObjEbene.h"

#include "core/VersionWord.h"
#include "platform/base/Archive.h"

#include <cmath>

IMPLEMENT_SERIAL(CObjEbene, CRefObject, VERSIONABLE_SCHEMA | 1)

BOOL CObjEbene::IsEqual(const CRefObject* pAndere) const
{
    const auto* pEbene = KindCast<const CObjEbene>(pAndere);
    if (pEbene == nullptr || !(*this == *pEbene))
        return FALSE;
    // Opposite normals give a negative product, so the two sides of one plane stay distinct.
    return GetNormale().Skalarprodukt(pEbene->GetNormale()) >= 0.0;
}

WORD CObjEbene::HashKey() const
{
    const double d = GetD();
    // Written as a negation so that NaN also gives 0; converting such values to a 64-bit integer
    // would be undefined.
    if (!(std::fabs(d) < 9.2e18))
        return 0;
    return static_cast<WORD>(static_cast<LONGLONG>(d) & 0xFFFF);
}

void CObjEbene::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    if (ar.IsStoring())
    {
        SerializeVersion(ar, 1, 0xFFFF, 0);
        CEbene::Serialize(ar);
        return;
    }
    // Every version holds the same plane form: the version word is read with the plane and not
    // looked at.
    WORD wVersion = 0;
    ReadAfter(ar, wVersion);
}

void CObjEbene::LeseAlteEbenen(CArchive& ar, CRefObjectArray<CObjEbene>& eigentuemer,
                               Feld_Ptr<CObjEbene>& ebenen)
{
    DWORD dwAnzahl = 0;
    ar >> dwAnzahl;
    for (; dwAnzahl > 0; --dwAnzahl)
    {
        CEbene ebene;
        ebene.Serialize(ar);
        // Equal planes in the list are not merged here; each gets its own object.
        CObjEbene* pEbene = new CObjEbene(ebene);
        eigentuemer.Add(pEbene);
        ebenen.Add(pEbene);
    }
}
