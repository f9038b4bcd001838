/*
 * Gives drawable objects a display record made on first use, and what follows from it: effective
 * pen and layer, status bits, link chains, archiving, and painting and picking through parts. The
 * setters write into the record and raise a shared count by which results worked out earlier are
 * known to be stale. Pen and layer are resolved when read by climbing the owners, so a chain of
 * owners must end. The default collecting, picking and painting methods let BuildGOArray list the
 * parts and pass the call on to them. Pens, rectangles and OpenGL data are reached through one
 * installed drawing side.
 */
#include "core/GraphObj.h"

#include "core/GraphObjArray.h"
#include "core/VersionWord.h"
#include "core/store/DataBaseObject.h"

#include <limits>

namespace
{
// The version Serialize writes and the highest it reads. A further stored field needs a higher
// number and a version test of its own when loading, or older records are read out of step.
constexpr WORD kGraphObjVersion = 10;
// Pens 0 to 66 index the pen table.
constexpr WORD kStiftAnzahl = 67;

// Null until Install is called, so each use tests it first. It is not owned here: replacing it
// deletes nothing.
CGraphObjZeichner* s_pZeichner = nullptr;

// Reads the area id's own stream into the holder, making an area id when it has none; the area
// id's class comes with the drawing framework.
void LeseBereichsID(CArchive& ar, CRefPointer<CObject>& halter)
{
    if (!halter.GetObject())
    {
        // Looked up by name at run time, so that the object model need not link the class. A name
        // that is not registered ends as a badClass exception rather than a null call.
        const CRuntimeClass* pKlasse = CRuntimeClass::FromName("CBereichsID");
        CObject* pNeu = pKlasse ? pKlasse->CreateObject() : nullptr;
        if (!pNeu)
            AfxThrowArchiveException(CArchiveException::badClass);
        // The holder takes the new object before its stream is read, so an exception while reading
        // does not leak it.
        halter = pNeu;
    }
    halter.GetObject()->Serialize(ar);
}
} // namespace

// The caller gets the previous drawing side back and can reinstall it later.
CGraphObjZeichner* CGraphObjZeichner::Install(CGraphObjZeichner* pZeichner)
{
    CGraphObjZeichner* pVorher = s_pZeichner;
    s_pZeichner = pZeichner;
    return pVorher;
}

CGraphObjZeichner* CGraphObjZeichner::Get()
{
    return s_pZeichner;
}

std::uint64_t CGraphObj::s_nDarstellungsStand = 0;

// Writes the record directly instead of through the setters, so constructing an object does not
// raise the change count.
CGraphObj::CGraphObj(CGraphObj* pOwner, DWORD dwStatus, int nKoordinatenArt)
{
    GetDarstellung().pOwner = pOwner;
    CGraphObjDaten* pDaten = GetGraphObjDaten();
    pDaten->m_Status = dwStatus;
    pDaten->m_KoordinatenArt = nKoordinatenArt;
}

CGraphObj::~CGraphObj() = default;

// Const because queries reach it too: even reading the status of a fresh object allocates its
// record.
CGraphObj::CDarstellung& CGraphObj::GetDarstellung() const
{
    if (!m_pDarstellung)
        m_pDarstellung = std::make_unique<CDarstellung>();
    return *m_pDarstellung;
}

CGraphObjDaten* CGraphObj::LegeGraphObjDatenAn() const
{
    CRefPointer<CGraphObjDaten>& pDaten = GetDarstellung().pDaten;
    if (!pDaten)
        pDaten = new CGraphObjDaten;
    return pDaten;
}

// The new owner must not be the object itself or one that it owns, directly or further down: the
// climbs through the owners stop only at an object without one.
void CGraphObj::SetOwner(CGraphObj* pOwner)
{
    // Taking no owner makes nothing.
    if (pOwner || m_pDarstellung)
    {
        GetDarstellung().pOwner = pOwner;
        DarstellungGeaendert();
    }
}

void CGraphObj::SetStatusBit(DWORD dwBit)
{
    SetStatus(GetStatus() | dwBit);
}

void CGraphObj::ClearStatusBit(DWORD dwBit)
{
    SetStatus(GetStatus() & ~dwBit);
}

void CGraphObj::ToggleStatusBit(DWORD dwBit)
{
    if (dwBit != CGraphObjDaten::GO_ABWAHL)
        SetStatus(GetStatus() ^ dwBit);
}

// The three bit methods end here, so the count rises only for a real change: setting 0x80 in a
// status of 0x80 leaves it alone.
DWORD CGraphObj::SetStatus(DWORD dwStatus)
{
    CGraphObjDaten* pDaten = GetGraphObjDaten();
    const DWORD dwVorher = pDaten->m_Status;
    // Selecting and highlighting set bits that are often set already.
    if (dwStatus != dwVorher)
    {
        pDaten->m_Status = dwStatus;
        DarstellungGeaendert();
    }
    return dwVorher;
}

// Stores the number unchecked; GetStift applies the range when the pen is read.
void CGraphObj::SetStift(WORD wStift)
{
    GetGraphObjDaten()->m_Stift = wStift;
    DarstellungGeaendert();
}

void CGraphObj::SetLayer(WORD wLayer)
{
    GetGraphObjDaten()->m_Layer = wLayer;
    DarstellungGeaendert();
}

// Climbs by recursion, and the range test runs at each level. With 9999 here and 70 at the owner,
// the owner already answers 0, and so does this object. The class default is bounded in the same
// way.
WORD CGraphObj::GetStift() const
{
    WORD wStift = GetGraphObjDaten()->m_Stift;
    if (wStift == CGraphObjDaten::kVomOwner)
        wStift = GetOwner() ? GetOwner()->GetStift() : GetDefaultStift();
    return (wStift < kStiftAnzahl || wStift == CGraphObjDaten::kEigeneFarbe) ? wStift : 0;
}

WORD CGraphObj::GetLayer() const
{
    const CGraphObj* pObjekt = this;
    while (pObjekt->GetGraphObjDaten()->m_Layer == CGraphObjDaten::kVomOwner)
    {
        // The default comes from the class of the topmost object, not of the one where the climb
        // began.
        if (!pObjekt->GetOwner())
            return pObjekt->GetDefaultLayer();
        pObjekt = pObjekt->GetOwner();
    }
    return pObjekt->GetGraphObjDaten()->m_Layer;
}

CGraphObj* CGraphObj::GetRootObjekt() const
{
    const CGraphObj* pObjekt = this;
    while (pObjekt->GetOwner())
        pObjekt = pObjekt->GetOwner();
    return const_cast<CGraphObj*>(pObjekt);
}

// Null is found when an entry has lost its object, because such an entry reads as null.
BOOL CGraphObj::IstBezugsObjekt(const CDataBaseObject* pObjekt) const
{
    return GetBezugsObjekte().Contains(const_cast<CDataBaseObject*>(pObjekt));
}

void CGraphObj::Verknuepfe(CGraphObj* pAnderes)
{
    // An object already in the chain would close it into a ring.
    if (!pAnderes || IstVerknuepftMit(pAnderes))
        return;
    // Appends at the end of this chain, whichever link the call was made on. Followers of the
    // other object come along: A-B joined with C-D gives A-B-C-D.
    CGraphObj* pLetztes = GetLetztesGlied();
    pAnderes->GetGraphObjDaten()->GetVorgaenger() = pLetztes;
    pLetztes->GetGraphObjDaten()->GetNachfolger() = pAnderes;
}

void CGraphObj::Entknuepfe()
{
    CGraphObjDaten* pDaten = GetGraphObjDaten();
    pDaten->GetVorgaenger() = nullptr;
    pDaten->GetNachfolger() = nullptr;
}

CGraphObj* CGraphObj::GetErstesGlied() const
{
    const CGraphObj* pObjekt = this;
    while (CGraphObj* pVorgaenger = pObjekt->GetGraphObjDaten()->GetVorgaenger())
        pObjekt = pVorgaenger;
    return const_cast<CGraphObj*>(pObjekt);
}

CGraphObj* CGraphObj::GetLetztesGlied() const
{
    const CGraphObj* pObjekt = this;
    while (CGraphObj* pNachfolger = pObjekt->GetGraphObjDaten()->GetNachfolger())
        pObjekt = pNachfolger;
    return const_cast<CGraphObj*>(pObjekt);
}

// An unlinked object counts itself, so the answer is 1 for it.
WORD CGraphObj::GetGliederAnzahl() const
{
    WORD wAnzahl = 0;
    for (const CGraphObj* pObjekt = GetErstesGlied(); pObjekt; pObjekt = pObjekt->GetGraphObjDaten()->GetNachfolger())
        ++wAnzahl;
    return wAnzahl;
}

// True for the object itself, which also keeps Verknuepfe from linking an object to itself.
BOOL CGraphObj::IstVerknuepftMit(const CGraphObj* pGesucht) const
{
    for (const CGraphObj* pObjekt = GetErstesGlied(); pObjekt; pObjekt = pObjekt->GetGraphObjDaten()->GetNachfolger())
        if (pObjekt == pGesucht)
            return TRUE;
    return FALSE;
}

// Loading must read the fields in exactly the order they are stored, each behind the version that
// introduced it. Status, owner and chain links are not stored.
void CGraphObj::Serialize(CArchive& ar)
{
    CGraphObjDaten* pDaten = GetGraphObjDaten();
    Feld_Ptr<CDataBaseObject>& bezugsObjekte = pDaten->GetBezugsObjekte();
    if (ar.IsStoring())
    {
        const WORD wBereich = pDaten->HatBereichsID() ? 1 : 0;
        ar << kGraphObjVersion << static_cast<DWORD>(pDaten->m_Farbe) << pDaten->m_Stift;
        bezugsObjekte.Serialize(ar);
        // The zero fills the place of the old flags word, which the loader reads from version 3
        // on.
        ar << static_cast<DWORD>(pDaten->m_KoordinatenArt) << static_cast<DWORD>(0) << pDaten->m_Layer << wBereich
           << static_cast<LONG>(pDaten->m_Tag);
        if (wBereich)
            pDaten->GetBereichsIDHalter().GetObject()->Serialize(ar);
        return;
    }

    // Version 1 stores no layer and keeps this 1, which the exchange for versions below 8 then
    // turns into 0.
    pDaten->m_Layer = 1;
    const WORD wVersion = SerializeVersion(ar, kGraphObjVersion, 1);
    if (wVersion >= 10)
    {
        DWORD dwFarbe = 0;
        ar >> dwFarbe;
        pDaten->m_Farbe = dwFarbe;
    }
    if (wVersion >= 6)
        ar >> pDaten->m_Stift;
    if (wVersion >= 7)
        bezugsObjekte.Serialize(ar);
    else if (wVersion >= 5)
    {
        // Versions 5 and 6 stored the reference objects as an owning array. It lives only for this
        // block, so an object that nothing else holds by then leaves an empty entry behind.
        CRefObjectArray<CDataBaseObject> alteForm;
        alteForm.Serialize(ar);
        for (int i = alteForm.m_nBase; i <= alteForm.GetUpperBound(); ++i)
            bezugsObjekte.Add(alteForm.GetAt(i));
    }
    if (wVersion >= 4)
    {
        DWORD dwArt = 0;
        ar >> dwArt;
        pDaten->m_KoordinatenArt = static_cast<int>(dwArt);
    }
    DWORD dwAlteFlaggen = 0;
    if (wVersion >= 3)
        ar >> dwAlteFlaggen;
    if (wVersion >= 2)
        ar >> pDaten->m_Layer;
    WORD wBereich = 0;
    LONG lTag = 0;
    ar >> wBereich >> lTag;
    pDaten->m_Tag = lTag;
    if (wBereich == 1)
        LeseBereichsID(ar, pDaten->GetBereichsIDHalter());

    // Of the old flags only whether there were any survives, as one status bit. From version 9 on
    // the word is read merely to stay in step.
    if (wVersion < 9 && dwAlteFlaggen != 0)
        pDaten->m_Status |= CGraphObjDaten::GO_ALTE_FLAGGEN;
    // Layers 0 and 1 changed their meaning with version 8.
    if (wVersion < 8 && pDaten->m_Layer <= 1)
        pDaten->m_Layer = static_cast<WORD>(1 - pDaten->m_Layer);
    // The fields above were written past the setters, so the count is raised here.
    DarstellungGeaendert();
}

COGLDaten* CGraphObj::GetOGLDaten()
{
    return s_pZeichner ? s_pZeichner->GetOGLDaten(*this) : nullptr;
}

BOOL CGraphObj::IstImBereich(const CZeichenBereich* pBereich) const
{
    return s_pZeichner && s_pZeichner->IstImBereich(*this, pBereich);
}

void CGraphObj::LadeZumZeichnenVor() const
{
    // Its record and its owner, which lie in two lines of the cache.
    if (const CDarstellung* pDarstellung = m_pDarstellung.get())
    {
        // Only addresses are formed here; reading through either pointer would wait for the very
        // memory being asked for.
        __builtin_prefetch(&pDarstellung->pDaten);
        __builtin_prefetch(&pDarstellung->pOwner);
    }
}

// Reads the data pointer itself, so it is cheap only if LadeZumZeichnenVor asked for the record
// some objects earlier. It makes no display data.
void CGraphObj::LadeDarstellungVor() const
{
    // The status, pen and layer that every paint reads, behind the data's object header.
    if (const CDarstellung* pDarstellung = m_pDarstellung.get())
        if (const CGraphObjDaten* pDaten = pDarstellung->pDaten)
            __builtin_prefetch(&pDaten->m_Status);
}

BOOL CGraphObj::SelectStift(CDC* pDC, BOOL bStift) const
{
    return s_pZeichner && s_pZeichner->SelectStift(*this, pDC, bStift);
}

void CGraphObj::ResetStift(CDC* pDC) const
{
    if (s_pZeichner)
        s_pZeichner->ResetStift(pDC);
}

// The drawing side must stay the same until the destructor, or the run would begin with one and
// end with another.
CStiftFolge::CStiftFolge(CDC* pDC) : m_pDC(pDC)
{
    if (s_pZeichner)
        s_pZeichner->BeginStiftFolge(m_pDC);
}

CStiftFolge::~CStiftFolge()
{
    if (s_pZeichner)
        s_pZeichner->EndStiftFolge(m_pDC);
}

namespace
{
// The collectors of a composite: every part collects with the caller's area and output.
template <class Sammle>
WORD SammleUeberTeile(const CGraphObj& objekt, const CZeichenBereich* pBereich, Sammle sammle)
{
    CGraphObjArray teile;
    if (!objekt.BuildGOArray(pBereich, &teile))
        return 0;
    // The sum is cut back to 16 bits: 65535 and 2 more give 1.
    WORD wAnzahl = 0;
    for (int i = 0; i < teile.GetSize(); ++i)
        wAnzahl = static_cast<WORD>(wAnzahl + sammle(teile.GetAt(i)));
    return wAnzahl;
}
} // namespace

WORD CGraphObj::SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    return SammleUeberTeile(*this, pBereich, [&](CGraphObj* pTeil) { return pTeil->SammlePunkte(pBereich, pArray); });
}

WORD CGraphObj::SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    return SammleUeberTeile(*this, pBereich, [&](CGraphObj* pTeil) { return pTeil->SammleKanten(pBereich, pArray); });
}

WORD CGraphObj::SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    return SammleUeberTeile(*this, pBereich, [&](CGraphObj* pTeil) { return pTeil->SammleTexte(pBereich, pArray); });
}

// A composite may list itself among its parts. It counts 0 here, since asking it again would build
// the same parts and could recurse without end.
WORD CGraphObj::SammleKreise(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    return SammleUeberTeile(*this, pBereich, [&](CGraphObj* pTeil)
                            { return pTeil == this ? WORD(0) : pTeil->SammleKreise(pBereich, pArray); });
}

WORD CGraphObj::SammleFlaechen(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    return SammleUeberTeile(*this, pBereich, [&](CGraphObj* pTeil) { return pTeil->SammleFlaechen(pBereich, pArray); });
}

// Goes backwards, against the order of painting, so the part painted last is asked first. Its own
// nonzero answer is passed on unchanged.
BOOL CGraphObj::IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int nModus)
{
    CGraphObjArray teile;
    if (!BuildGOArray(pBereich, &teile))
        return 0;
    for (int i = teile.GetSize() - 1; i >= 0; --i)
        if (BOOL bErgebnis = teile.GetAt(i)->IstImRechteck(pBereich, pRect, nModus))
            return bErgebnis;
    return 0;
}

BOOL CGraphObj::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    CGraphObjArray teile;
    if (!BuildGOArray(pBereich, &teile))
        return 0;
    BOOL bGefunden = FALSE;
    for (int i = teile.GetSize() - 1; i >= 0; --i)
    {
        // Set afresh for each part, so no distance carries over from the one before. Parts
        // answering 5.0 and 2.0 beside one that declines give 2.0.
        double dTeil = std::numeric_limits<double>::max();
        if (teile.GetAt(i)->GetAbstand(pBereich, pPunkt, &dTeil))
        {
            bGefunden = TRUE;
            if (dTeil < *pAbstand)
                *pAbstand = dTeil;
        }
    }
    return bGefunden;
}

// The pen flag is ignored: parts are painted with TRUE. The answer is 1 once BuildGOArray
// succeeds, even with an empty list.
int CGraphObj::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL) const
{
    CGraphObjArray teile;
    if (!BuildGOArray(pBereich, &teile))
        return 0;
    for (int i = 0; i < teile.GetSize(); ++i)
        teile.GetAt(i)->Paint(pBereich, pDC, TRUE);
    return 1;
}

// The rectangle is left untouched when there are no parts or no drawing side.
BOOL CGraphObj::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    CGraphObjArray teile;
    if (!BuildGOArray(pBereich, &teile))
        return 0;
    return s_pZeichner && s_pZeichner->GetRect(teile, pBereich, pRect);
}

// Copies the stored values, not the effective ones: a 9999 stays 9999 and resolves through the
// owner taken over at the end. Area id, coordinate kind, tag, reference objects and links stay as
// they were.
void CGraphObj::UebernimmDarstellung(const CGraphObj& quelle)
{
    const CGraphObjDaten* pQuelle = quelle.GetGraphObjDaten();
    CGraphObjDaten* pDaten = GetGraphObjDaten();
    pDaten->m_Stift = pQuelle->m_Stift;
    pDaten->m_Layer = pQuelle->m_Layer;
    pDaten->m_Status = pQuelle->m_Status;
    pDaten->m_Farbe = pQuelle->m_Farbe;
    DarstellungGeaendert();
    SetOwner(quelle.GetOwner());
}
