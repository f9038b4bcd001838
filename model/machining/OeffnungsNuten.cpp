/*
 * Ties a slot in a log's end face to the opening that asks for it, and decides when one slot
 * supersedes another. The opening, face and mode are set before the log is joined, because the
 * replacement test reads the opening and the face.
 */
#include "model/machining/OeffnungsNuten.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/openings/Auswechslung.h"

IMPLEMENT_SERIAL(CSchlitzen_Blockbohle, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kSchlitzVersion = 1;
} // namespace

CSchlitzen_Blockbohle::CSchlitzen_Blockbohle(CBearbeitetesHolz& bohle, CAuswechslung& oeffnung, int nSeite,
                                             int nModus)
    : m_pOeffnung(&oeffnung), m_nSeite(nSeite), m_nModus(nModus)
{
    SetUserBearbeitung(0);
    AddToDataBase(FALSE);
    AddHolz(&bohle);
}

BOOL CSchlitzen_Blockbohle::Ersetzt(const CBaseBearbeitung* pAndere) const
{
    const auto* pSchlitz = KindCast<const CSchlitzen_Blockbohle>(pAndere);
    // The mode takes no part: a slot at face 5 with mode 1 supersedes one at face 5 with mode 0,
    // while one at face 6 stays.
    return pSchlitz && pSchlitz != this && pSchlitz->m_pOeffnung == m_pOeffnung &&
           pSchlitz->m_nSeite == m_nSeite && pSchlitz->GetErstesHolz() == GetErstesHolz();
}

void CSchlitzen_Blockbohle::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kSchlitzVersion, kSchlitzVersion);
    if (ar.IsStoring())
    {
        ar << static_cast<int32_t>(m_nSeite) << static_cast<int32_t>(m_nModus);
        ar.WriteObject(static_cast<CAuswechslung*>(m_pOeffnung));
        return;
    }
    // Two 32-bit numbers, then the object, in the order written above.
    int32_t nSeite = 0;
    int32_t nModus = 0;
    ar >> nSeite >> nModus;
    m_nSeite = nSeite;
    m_nModus = nModus;
    m_pOeffnung = ReadObjectOf<CAuswechslung>(ar);
}
