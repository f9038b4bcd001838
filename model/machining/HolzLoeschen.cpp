/*
 * Takes members out of the model by setting a lock bit on them, which the destructor clears again.
 * Loesche gathers the members in one machining and then recomputes them; ModifyKoerper, applied to
 * a member, sets the bit and passes the recomputation on to the partners of its joints.
 */
#include "model/machining/HolzLoeschen.h"

#include "core/GraphObjDaten.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CHolzLoeschen, CBaseBearbeitung, VERSIONABLE_SCHEMA | CHolzLoeschen::kVersion)

CHolzLoeschen::~CHolzLoeschen()
{
    if (!CGesamtBerechnungsDienste::Get().IsAktiv())
        return;
    // Dropped: the walk stops; the members reached are shown, the others stay hidden.
    SwallowExceptions(
        [&]
        {
            for (CBearbeitetesHolz* pHolz : GetHoelzer())
                pHolz->ClearStatusBit(CGraphObjDaten::GO_GESPERRT);
        },
        "Exception in CHolzLoeschen::~CHolzLoeschen()");
}

CRefPointer<CHolzLoeschen> CHolzLoeschen::Loesche(const std::vector<CBearbeitetesHolz*>& hoelzer, int nUser)
{
    const CRefPointer<CHolzLoeschen> pLoeschen(new CHolzLoeschen);
    pLoeschen->AddToDataBase(FALSE);
    pLoeschen->SetUserBearbeitung(nUser);
    // All members join before the first is recomputed, so where two of them share a joint, both
    // already carry the deletion when the partner is reached.
    for (CBearbeitetesHolz* pHolz : hoelzer)
        pLoeschen->AddHolz(pHolz);
    for (CBearbeitetesHolz* pHolz : hoelzer)
        if (pHolz)
            pHolz->Aktualisieren(1);
    return pLoeschen;
}

BOOL CHolzLoeschen::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_HOLZ_GELOESCHT);
    return TRUE;
}

BOOL CHolzLoeschen::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return FALSE;
    // The bit is set before the partners are recomputed, so they already meet a locked member.
    pHolz->SetStatusBit(CGraphObjDaten::GO_GESPERRT);
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
    {
        // Only joints and member-to-member machinings have a partner to update; this deletion
        // itself is passed over.
        if (pBearbeitung == this || !(pBearbeitung->IstVerbindung() || pBearbeitung->IstHolzHolz()))
            continue;
        // Dropped: the partner of this joint keeps its body; the others are still recomputed.
        SwallowExceptions(
            [&]
            {
                // The member may be either of the two, so both are tried and the member itself is
                // left out. A partner without a body is not recomputed.
                for (CBearbeitetesHolz* pPartner :
                     {pBearbeitung->GetErstesHolz(), pBearbeitung->GetZweitesHolz()})
                    if (pPartner && pPartner != pHolz && pPartner->GetKoerper())
                        pPartner->Aktualisieren(1);
            },
            "Fehler in  CHolzLoeschen::ModifyKoerper");
    }
    return TRUE;
}

void CHolzLoeschen::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    if (ar.IsStoring())
        ar << m_nReserve;
    else
        ar >> m_nReserve;
}
