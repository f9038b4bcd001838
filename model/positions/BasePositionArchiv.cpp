// The stored forms of the member position and the surface position.
#include "model/positions/BasePosition.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/areas/Flaeche.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/Wand.h"
#include "model/positions/HolzArtVorgaben.h"
#include "model/positions/PositionsHolz.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/identity/ZuordnungsStand.h"

WORD CBasePosition::GetFlaechenStift() const
{
    return StandardStiftNachArt(GetHolzArtId());
}

WORD CBasePosition::GetFlaechenLayer() const
{
    // These numbers end up in stored files, and faces from files before version 5 get them on
    // loading, so a changed number shows in both. Kinds without a case of their own take the
    // general layer of their kind.
    switch (const UINT nArt = GetHolzArtId())
    {
    case IDS_KIND_RAFTER:
        return 14;
    case IDS_KIND_DOUBLE_TIE:
    case IDS_KIND_RIDGE_CLEAT:
        return 15;
    case IDS_KIND_PURLIN:
        return 16;
    default:
        return StandardLayerNachArt(nArt);
    }
}

void CBasePosition::SerializeHoelzer(CArchive& ar)
{
    if (ar.IsStoring())
    {
        m_Hoelzer.Serialize(ar);
        return;
    }
    // A damaged file may name a member twice or none in a slot; the row holds each once.
    CRefObjectMemberArray<CPositionsHolz> hoelzer;
    // Loading goes through a row of its own, so that empty slots and repeats never reach
    // m_Hoelzer. A stored row of A, none, A, B adds A and B, in that order.
    hoelzer.Serialize(ar);
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        if (CPositionsHolz* pHolz = hoelzer.GetAt(i))
            m_Hoelzer.AddUnique(pHolz);
}

void CBasePosition::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CBasePosition", ar);
    CDialogTarget::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 10, 1);
    trace.Version(wVersion);
    SerializeHoelzer(ar);
    if (ar.IsStoring())
    {
        // Without a face both are written as 0; the slots are still needed, because the reader
        // takes them from version 5 on.
        const WORD wStift = m_pFlaeche ? GetFlaechenStift() : 0;
        const WORD wLayer = m_pFlaeche ? GetFlaechenLayer() : 0;
        // The order of these writes must match the reads below for the newest version. The casts
        // to LONG fix the stored width of the whole numbers.
        ar << m_dLagerabstand << static_cast<LONG>(m_nWert3) << m_pWand;
        for (CPunkt& punkt : m_rahmen)
            punkt.Serialize(ar);
        ar << wStift << wLayer;
        m_Abhaengige.Serialize(ar);
        ar << m_pBesitzer << static_cast<LONG>(m_nWert1) << static_cast<LONG>(m_nWert2) << m_pMuster
           << static_cast<LONG>(m_nNurFlaeche);
        // A null polygon is written too, so the reader finds an object here in either case. Of the
        // face only the polygon, pen and layer are kept; the graphic object is made anew on
        // loading.
        ar.WriteObject(m_pFlaeche ? m_pFlaeche->GetFlaeche() : nullptr);
        return;
    }
    // Fields of later versions stand further forward in the stream, so the checks run downwards
    // from 9. A file of version 5 has neither distance, m_nWert3, wall nor frame: after the
    // members it goes straight on with pen and layer.
    if (wVersion >= 9)
        ar >> m_dLagerabstand;
    LONG nWert = 0;
    if (wVersion >= 8)
    {
        ar >> nWert;
        m_nWert3 = nWert;
    }
    if (wVersion >= 7)
        ar >> m_pWand;
    if (wVersion >= 6)
        for (CPunkt& punkt : m_rahmen)
            punkt.Serialize(ar);
    WORD wStift = 0;
    WORD wLayer = 0;
    if (wVersion >= 5)
        ar >> wStift >> wLayer;
    if (wVersion == 10)
        m_Abhaengige.Serialize(ar);
    else if (wVersion >= 4)
    {
        // The older list form: its count, then the objects one by one.
        const DWORD_PTR nAnzahl = ar.ReadCount();
        // A stored object takes at least a WORD for its tag, so a count too large for the file is
        // caught before the loop starts.
        ar.CheckCountFits(nAnzahl, sizeof(WORD));
        for (DWORD_PTR n = 0; n < nAnzahl; ++n)
            m_Abhaengige.AddTail(ReadObjectOf<CDialogTarget>(ar));
    }
    if (wVersion >= 3)
        ar >> m_pBesitzer;
    if (wVersion >= 2)
    {
        ar >> nWert;
        m_nWert1 = nWert;
        ar >> nWert;
        m_nWert2 = nWert;
    }
    ar >> m_pMuster >> nWert;
    m_nNurFlaeche = nWert;
    if (wVersion < 5)
    {
        // The kind may be the pattern's, so the face's pen and layer follow it once it is read.
        wStift = GetFlaechenStift();
        wLayer = GetFlaechenLayer();
    }
    // Without a stored polygon m_pFlaeche is left alone.
    if (CFlaeche* pPolygon = ReadObjectOf<CFlaeche>(ar))
        m_pFlaeche = new CGOFlaeche(wStift, wLayer, pPolygon);
}

void CFlaechenPosition::Serialize(CArchive& ar)
{
    CBasePosition::Serialize(ar);
    // Version 2 alone has an extra DWORD in this place. It must be read, though its value is
    // dropped, or the carrier plane after it would be read from the wrong bytes.
    if (SerializeVersion(ar, 3, 1) == 2)
    {
        DWORD dwVerworfen = 0;
        ar >> dwVerworfen;
    }
    SerializeItems(ar, m_pTraegerFlaeche);
    if (ar.IsLoading())
        CZuordnungsStand::Weiter();
}
