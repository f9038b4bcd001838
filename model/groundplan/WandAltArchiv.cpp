// The older stored forms of a house side: versions 6 to 21, with the carrier planes of versions
// 7 and 8 turned into layer faces, and versions 0 to 4, whose sub-sides became inner walls.
#include "model/groundplan/Wand.h"

#include "core/GraphObj.h"
#include "core/ProgramExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/AltWandDaten.h"
#include "model/groundplan/ArchivFlag.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Seriennummer.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/timberframe/GiebelTeilung.h"
#include "model/timberframe/SchwellenMakro.h"
#include "model/timberframe/WandEnde.h"
#include "model/trusses/BlechMultiPlane.h"
#include "platform/base/File.h"
#include "values/ValueArchive.h"

#include <cmath>

namespace
{
// The first version that stored the plate flags; older sides carry no plates.
constexpr WORD kVersionPlattenFlags = 15;

LONG LiesLong(CArchive& ar)
{
    LONG nWert = 0;
    ar >> nWert;
    return nWert;
}
} // namespace

// Serialize calls this for a version word other than 22, and a FALSE answer becomes its bad-schema
// error. TRUE does not always mean that the side is complete: a roof-plane definition of versions
// 0 to 4 gets TRUE after its first call, when only the record exists and the archive stands at the
// version word again.
BOOL CWand::LiesAlteVersion(CArchive& ar, WORD wVersion)
{
    if (wVersion == 5 || wVersion > 21)
        return FALSE;
    // Versions 8 to 13 put their two stored heights into this object, so it must exist before the
    // items are read. From version 14 on the stored object replaces it.
    if (!m_pWandhoehe)
        m_pWandhoehe = new CWandhoehe(this, nullptr);
    if (!m_pSchwellenMakro)
        m_pSchwellenMakro = new CSchwellenMakro;
    if (wVersion >= 6)
        LiesVersion6Bis21(ar, wVersion);
    else if (!LiesVersion0Bis4(ar, wVersion))
        return TRUE;
    // Reached only when the items have really been read. A version 14 side ends with both flags
    // false, while a version 15 side keeps the two it brought.
    if (wVersion < kVersionPlattenFlags)
    {
        m_bSchwelle = false;
        m_bRaehm = false;
    }
    return TRUE;
}

CWandhoehe& CWand::GetAlteWandhoehe() const
{
    if (!m_pWandhoehe)
        ThrowNullPointer();
    return *m_pWandhoehe;
}

// The tests run in the order of the stored items, newest first, because each later version put its
// items in front of the older ones. Version 12, for instance, starts with m_pTeilung, then come
// the wall ends, the layers, the two heights and the old carrier planes. Reordering the blocks
// would misread everything that follows.
void CWand::LiesVersion6Bis21(CArchive& ar, WORD wVersion)
{
    if (wVersion >= 21)
        ar >> m_Tragrichtung;
    if (wVersion >= 20)
    {
        m_bMakroGeaendert = LiesFlag(ar);
        if (!m_pSchwellenMakro)
            m_pSchwellenMakro = new CSchwellenMakro;
        m_pSchwellenMakro->Serialize(ar);
    }
    if (wVersion >= 19)
        m_BlechKoerper.Serialize(ar);
    if (wVersion >= 18)
        ar >> m_pSchichten;
    if (wVersion >= 16)
    {
        m_Anfang.Serialize(ar);
        m_Ende.Serialize(ar);
        ar >> m_dLinienAbstand;
        if (wVersion >= 17)
            ar >> m_LinieOk;
        else
            m_LinieOk = Int(static_cast<int>(LiesLong(ar)));
    }
    if (wVersion >= 15)
    {
        m_bSchwelle = LiesFlag(ar);
        m_bRaehm = LiesFlag(ar);
    }
    if (wVersion >= 14)
    {
        // The getter in the next line also serves as the null check: a stored null raises the
        // null-pointer error there.
        m_pWandhoehe = ReadObjectOf<CWandhoehe>(ar);
        GetAlteWandhoehe().SetWand(this);
    }
    if (wVersion >= 13)
    {
        // A plain object array: its count, then the divisions.
        for (DWORD_PTR n = ar.ReadCount(); n > 0; --n)
            m_GiebelTeilungen.Add(ReadObjectOf<CGiebelTeilung>(ar));
    }
    if (wVersion >= 11)
        ar >> m_pTeilung;
    if (wVersion >= 10)
    {
        GetWandEndeAnfang()->Serialize(ar);
        GetWandEndeEnde()->Serialize(ar);
    }
    // Versions 9 to 17 hold the layer set embedded, without an object reference, so it is read
    // into the side's own emptied set. From version 18 on the pointer read further up brings it.
    if (wVersion >= 9 && wVersion < 18)
    {
        GetSchichten()->RemoveAndDeleteAll();
        m_pSchichten->Serialize(ar);
    }
    // Both values are in the stream up to version 21 and must be consumed. From version 14 on they
    // are dropped, since the wall heights object has already been read.
    if (wVersion >= 8)
    {
        Double untereHoehe;
        Double wandhoehe;
        ar >> untereHoehe >> wandhoehe;
        if (wVersion < 14)
        {
            GetAlteWandhoehe().SetUntereHoehe(untereHoehe);
            SetHoehe(wandhoehe);
        }
    }
    if (wVersion >= 7)
        m_AltTraegerFlaechen.Serialize(ar);
    m_InnenWaende.Serialize(ar);
    CSchicht::FlaechenKoennenKommen();
    ar >> m_Winkel >> m_Laenge >> m_Wandstaerke;
    m_nNummer = static_cast<int>(LiesLong(ar));
    ar >> m_pHausGrund;
    // Has to wait until m_pHausGrund is read, which is the last item.
    if (wVersion < 14)
        GetAlteWandhoehe().SetHausGrund(m_pHausGrund);
    // Versions 6 to 8 hold no layer set, so layer 0 takes its thickness from m_Wandstaerke, read
    // just above. Version 6 has no carrier planes either and gets the thickness only.
    if (wVersion <= 8)
        WandeleAlteTraegerFlaechen();
}

void CWand::WandeleAlteTraegerFlaechen()
{
    GetSchichten()->SetStaerke(0, m_Wandstaerke);
    if (m_AltTraegerFlaechen.GetSize() == 0)
        return;
    CEbene bezug;
    m_AltTraegerFlaechen.GetAt(m_AltTraegerFlaechen.m_nBase)->GetEbene(bezug);
    CSchicht* pSchicht = m_pSchichten->GetSchicht(0);
    for (int i = m_AltTraegerFlaechen.m_nBase; i <= m_AltTraegerFlaechen.GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pAlt = m_AltTraegerFlaechen.GetAt(i);
        if (!pAlt)
            continue;
        CEbene ebene;
        pAlt->GetEbene(ebene);
        // Planes in the first one's plane carry the inner face, the others the outer.
        const bool bInnen = ebene == bezug || std::fabs(ebene.AbstandEbene(bezug)) < GeoEps();
        // A reference to the layer's own pointer, so a body created below belongs to the layer at
        // once, and later planes of the same face join it. With planes at distances 0, 0 and 240
        // from the first, two go to the inner body with kind 14 and one to the outer with kind 15.
        CRefPointer<CTraegerMultiPlane>& pKoerper = bInnen ? pSchicht->m_pInnenFlaeche : pSchicht->m_pAussenFlaeche;
        if (!pKoerper)
        {
            pKoerper = new CTraegerMultiPlane;
            CSchicht::FlaechenKoennenKommen();
        }
        // The layer gets a copy; the old plane stays in m_AltTraegerFlaechen until the side is
        // next stored.
        CTraegerFlaeche* pFlaeche = pKoerper->AddFlaecheKopie(*pAlt);
        pFlaeche->SetArt(0, bInnen ? 14 : 15);
    }
}

BOOL CWand::LiesVersion0Bis4(CArchive& ar, WORD wVersion)
{
    // The record doubles as the mark of the first call. A plain wall creates it and reads on; a
    // roof-plane definition creates it, steps back and finds it present on the second call, which
    // then reads the items.
    if (!m_pAltDaten)
    {
        m_pAltDaten = std::make_unique<CAltWandDaten>();
        if (LiestAltenSeitenteilSelbst())
        {
            // Flush gives back what the archive has buffered but not consumed, so that the file
            // position matches the read position. Only then does stepping back by the size of a
            // WORD land on the version word.
            ar.Flush();
            ar.GetFile()->Seek(-static_cast<LONGLONG>(sizeof(WORD)), CFile::current);
            return FALSE;
        }
    }
    CGraphObj::Serialize(ar);
    CAltWandDaten& alt = *m_pAltDaten;
    if (wVersion >= 4)
    {
        alt.m_pAnschluss = ReadObjectOf<CWand>(ar);
        alt.m_Teilwaende.Serialize(ar);
        // Four points are read and dropped, only to move past them.
        for (int i = 0; i < 4; ++i)
            CPunkt().Serialize(ar);
    }
    if (wVersion >= 3)
        m_nNummer = static_cast<int>(LiesLong(ar));
    // Takes two stored values that are not kept; the second overwrites the first.
    Double verworfen;
    ar >> alt.m_Bezugsart >> alt.m_Wert1 >> alt.m_Wert2 >> alt.m_Wert3 >> verworfen >> m_Laenge >> m_Winkel
        >> verworfen >> m_Wandstaerke >> alt.m_Abstand;
    GetSchichten()->SetStaerke(0, m_Wandstaerke);
    m_pHausGrund = nullptr;
    // Serial numbers are stored from version 3 on, so older sides draw a new one.
    if (wVersion < 3)
        m_nNummer = NaechsteSeriennummer();
    return TRUE;
}

int CWand::GetAltBezugsEcke() const
{
    if (!m_pAltDaten)
        return 1;
    switch (m_pAltDaten->m_Bezugsart.m_Value)
    {
    case 0:
        return 3;
    case 1:
        return 4;
    case 2:
        return 2;
    default:
        return 1;
    }
}

BOOL CWand::HatAltAbstand() const
{
    return m_pAltDaten && m_pAltDaten->m_Abstand.m_Value > 0.0;
}

void CWand::SetAltInnenWand(CInnenWand* pInnenWand)
{
    if (m_pAltDaten)
        m_pAltDaten->m_pAnschluss = pInnenWand;
}

// Depth first: with sub-sides X and Z, where X has its own sub-side Y, the order is X, Y, Z. The
// recursion ends at sides without a record.
void CWand::UebernimmAlteTeilwaende(CRefObjectArray<CWand>& seiten)
{
    if (!m_pAltDaten)
        return;
    const CRefObjectArray<CWand>& teilwaende = m_pAltDaten->m_Teilwaende;
    for (int i = teilwaende.m_nBase; i <= teilwaende.GetUpperBound(); ++i)
        if (CWand* pTeilwand = teilwaende.GetAt(i))
        {
            seiten.Add(pTeilwand);
            pTeilwand->UebernimmAlteTeilwaende(seiten);
        }
    // Only after the loop, because teilwaende refers into the record. An inner wall entered by
    // SetAltInnenWand also keeps the record alive.
    if (!m_pAltDaten->m_pAnschluss)
        m_pAltDaten.reset();
}
