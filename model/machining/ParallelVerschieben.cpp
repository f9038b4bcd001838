/*
 * Shifts a member's body by a stored vector whenever the machining is applied, and labels that
 * shift for the machining list. The vector is the only state of its own: the constructor sets it,
 * ModifyKoerper and GetText read it, and Serialize writes it inline behind the version word.
 */
#include "model/machining/ParallelVerschieben.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/Double.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CParallel_verschieben, CBaseBearbeitung,
                 VERSIONABLE_SCHEMA | CParallel_verschieben::kVersion)

CParallel_verschieben::CParallel_verschieben(const CPunkt& verschiebeVektor, CBearbeitetesHolz& holz)
{
    SwallowExceptions(
        [&]
        {
            AddToDataBase(FALSE);
            // The vector is set before the member is joined, so nothing that joining sets off can
            // meet a zero vector.
            m_VerschiebeVektor = verschiebeVektor;
            AddHolz(holz);
        },
        " Fehler in CParallel_verschieben::CParallel_verschieben(CObjPunkt& _VerschiebeVektor, CHolz& "
        "_Holz)");
}

namespace
{
CString LaengenText(double dWert)
{
    CString text;
    DoubleToDisplayText(text, Double(dWert), kFormatCurrent);
    return text;
}
} // namespace

BOOL CParallel_verschieben::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    // Dropped: a label of the machining list; a piece whose position is gone shows no "(T)".
    bool bTeilstueck = false;
    SwallowExceptions([&] { bTeilstueck = pHolz && pHolz->IstTeilstueck(); });
    // Built outside the guarded call, so the label appears for a null member too, then without the
    // mark.
    text = LoadLanguageString(IDS_BEARB_PARALLEL_VERSCHIEBEN) + " " + (bTeilstueck ? "(T)" : "") + ":(" +
           LaengenText(m_VerschiebeVektor.x) + " / " + LaengenText(m_VerschiebeVektor.y) + "  / " +
           LaengenText(m_VerschiebeVektor.z) + ")";
    return TRUE;
}

BOOL CParallel_verschieben::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // A throw is reported, yet the caller still gets TRUE: the result does not tell whether the
    // body moved.
    if (!SwallowExceptions(
            [&]
            {
                CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
                // The length goes beside the vector, which is passed as it stands, not normalised:
                // (3, 4, 0) gives 5 and (3, 4, 0).
                if (pKoerper)
                    pKoerper->VerschiebeFlaechen(0, m_VerschiebeVektor.Betrag(), m_VerschiebeVektor, FALSE);
            }))
        ReportCaughtFailure(" Fehler in BOOL CParallel_verschieben::ModifyKoerper(CHolz& Holz)");
    return TRUE;
}

void CParallel_verschieben::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    m_VerschiebeVektor.Serialize(ar);
}
