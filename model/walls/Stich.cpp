/*
 * Builds the user joist as a brace with its roll set back to zero, and stores it as the brace's
 * record followed by its own version, end values and end types.
 */
#include "model/walls/Stich.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CStich, CStrebe, VERSIONABLE_SCHEMA | 2)

CStich::CStich(BOOL bSpeichern) : CStrebe(FALSE), m_EndTypLinks(0), m_EndTypRechts(0)
{
    SetWinkel3(0.0, FALSE);
    // The brace's constructor got FALSE, so the joist is added just once, here.
    if (bSpeichern)
        AddToDataBase(TRUE);
}

void CStich::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CStich", ar);
    CStrebe::Serialize(ar);
    trace.Version(SerializeVersion(ar, 2, 1));
    SerializeItems(ar, m_WertLinks, m_WertRechts, m_EndTypLinks, m_EndTypRechts);
}

UINT CStich::GetNameID() const
{
    return IDS_KIND_FREE_JOIST;
}
