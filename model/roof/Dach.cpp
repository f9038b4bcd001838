/*
 * Keeps the roofs of ground plans and of dormers in two doubly linked sequences under one shared
 * roof object and discards computed bodies when their input changes. A roof is made on request in
 * front of its sequence, which holds a reference to it. A reset or leaving roof reports to the
 * roof object, which drops the bodies built on it and marks itself out of date. The last ground
 * plan's roof takes all dormer roofs with it. Loading reads everything first and then checks the
 * links.
 */
#include "model/roof/Dach.h"

#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/roof/MittlungsEbene.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "geometry/ObjKante.h"
#include "geometry/TGeoSet.h"
#include "values/identity/KennungsObject.h"

IMPLEMENT_SERIAL(CEinzelDach, CAusmittlung, 1)
IMPLEMENT_SERIAL(CGaupenDach, CEinzelDach, 1)
IMPLEMENT_SERIAL(CDach, CDataBaseObject, 1)

namespace
{
// Both constructors of CDach write this pointer, so the object made last, a loaded one included,
// is the one the free functions reach.
CRefPointer<CDach> s_pDach;

constexpr WORD kEinzelDachVersion = 1;
constexpr WORD kGaupenDachVersion = 1;
constexpr WORD kDachVersion = 4;

bool IstGaupe(const CEinzelDach* pDach)
{
    return dynamic_cast<const CGaupenDach*>(pDach) != nullptr;
}
} // namespace

// ----- The roofs

CEinzelDach::CEinzelDach(CDach& dach, CKennungsObject* pBesitzer, CEinzelDach* pNaechstes)
    : CAusmittlung(dach.GetKantenSet(), pBesitzer, FALSE), m_pDach(&dach), m_pNaechstes(pNaechstes)
{
    // Only the old head's back link is set here; the caller moves the head of the sequence
    // afterwards.
    if (pNaechstes)
        pNaechstes->m_pVorheriges = this;
}

CEinzelDach::~CEinzelDach()
{
    // The report comes before the unlinking below: the sequence finds this roof by walking the
    // links and would miss it, and leave its count too high, if the neighbours had already closed
    // the gap. A roof deleted by CDachFolge::AllesLoeschen has no roof object any more and reports
    // nothing.
    if (m_pDach)
        m_pDach->EinzelDachGeaendert(this, 1);
    if (m_pVorheriges)
        m_pVorheriges->m_pNaechstes = m_pNaechstes;
    if (m_pNaechstes)
        m_pNaechstes->m_pVorheriges = m_pVorheriges;
    m_Koerper.Setzen(nullptr);
}

void CEinzelDach::KoerperVerwerfen()
{
    m_bFehler = 0;
    m_nGestopptImModus = 0;
    m_Koerper.Setzen(nullptr);
}

void CEinzelDach::Serialize(CArchive& ar)
{
    CAusmittlung::Serialize(ar);
    SerializeVersion(ar, kEinzelDachVersion, kEinzelDachVersion);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_bFehler) << m_pDach << m_Koerper << static_cast<const CObject*>(m_pVorheriges)
           << static_cast<const CObject*>(m_pNaechstes);
        return;
    }
    LONG nFehler = 0;
    ar >> nFehler >> m_pDach;
    m_bFehler = nFehler != 0;
    m_Koerper.SetzenStill(ReadObjectOf<CDachKoerper>(ar));
    m_pVorheriges = ReadObjectOf<CEinzelDach>(ar);
    m_pNaechstes = ReadObjectOf<CEinzelDach>(ar);
}

void CGaupenDach::Serialize(CArchive& ar)
{
    CEinzelDach::Serialize(ar);
    SerializeVersion(ar, kGaupenDachVersion, kGaupenDachVersion);
}

// ----- The sequences

void CDach::CDachFolge::KoerperVerwerfen()
{
    for (CEinzelDach* pDach = m_pErstes; pDach; pDach = pDach->GetNaechstes())
        pDach->KoerperVerwerfen();
    m_Koerper.Setzen(nullptr);
    m_bVerbund = 0;
}

// Compares addresses only, so it also finds a roof that is already being destroyed.
bool CDach::CDachFolge::Enthaelt(const CEinzelDach* pDach) const
{
    for (const CEinzelDach* p = m_pErstes; p; p = p->GetNaechstes())
        if (p == pDach)
            return true;
    return false;
}

int CDach::CDachFolge::Entfernen(CEinzelDach* pDach)
{
    // Null stands for a roof that was reset but stays: nothing is unlinked, and the body counts as
    // changed in any case.
    bool bGeaendert = pDach == nullptr;
    if (pDach)
    {
        for (CEinzelDach* p = m_pErstes; p; p = p->GetNaechstes())
            if (p == pDach)
            {
                --m_nAnzahl;
                // A roof without profiles added no faces, so its going leaves the body valid. The
                // profiles can still be counted here, because the base class deletes them only
                // after the reporting destructor has run.
                bGeaendert = pDach->GetProfilAnzahl() > 0;
                break;
            }
        // Only the head is moved here; the links between the neighbours are closed by the roof's
        // own destructor.
        if (m_pErstes == pDach)
            m_pErstes = pDach->GetNaechstes();
    }
    // The answer is 1 only when a body was there to drop: removing a roof with four profiles from
    // a sequence without a body answers 0.
    if (!bGeaendert || !static_cast<CDachKoerper*>(m_Koerper))
        return 0;
    m_Koerper.Setzen(nullptr);
    m_bVerbund = 0;
    return 1;
}

void CDach::CDachFolge::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_Koerper << static_cast<const CObject*>(m_pErstes) << static_cast<LONG>(m_nAnzahl)
           << static_cast<LONG>(m_bVerbund);
        return;
    }
    m_Koerper.SetzenStill(ReadObjectOf<CDachKoerper>(ar));
    m_pErstes = ReadObjectOf<CEinzelDach>(ar);
    LONG nAnzahl = 0;
    LONG nVerbund = 0;
    ar >> nAnzahl >> nVerbund;
    m_nAnzahl = nAnzahl;
    m_bVerbund = nVerbund != 0;
}

void CDach::CDachFolge::PruefeGeladen(const CDach& dach, BOOL bGaupen)
{
    int nAnzahl = 0;
    bool bHaelt = true;
    // Each roof is checked for its owner, its kind and both links, and only the first may lack a
    // predecessor. With a count of 2, two roofs linked in a ring fail at the latest on the third
    // step, where 3 exceeds 2.
    for (CEinzelDach* pDach = m_pErstes; pDach && bHaelt; pDach = pDach->GetNaechstes())
        // A ring of roofs would run past the count.
        bHaelt = ++nAnzahl <= m_nAnzahl && pDach->GetDach() == &dach &&
                 IstGaupe(pDach) == static_cast<bool>(bGaupen) &&
                 (!pDach->GetNaechstes() || pDach->GetNaechstes()->GetVorheriges() == pDach) &&
                 (pDach == m_pErstes) == (pDach->GetVorheriges() == nullptr);
    if (!bHaelt || nAnzahl != m_nAnzahl)
    {
        // The sequence holds none of the roofs it read, so the discard of the roof object deletes
        // none: they go with the failed load that made them.
        m_pErstes = nullptr;
        m_nAnzahl = 0;
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    // The references are taken only after the whole sequence has passed, matching the one
    // ErzeugeEinzelDach takes for a new roof.
    for (CEinzelDach* pDach = m_pErstes; pDach; pDach = pDach->GetNaechstes())
        pDach->AddRef();
}

void CDach::CDachFolge::PruefeNachLaden()
{
    for (CEinzelDach* pDach = m_pErstes; pDach; pDach = pDach->GetNaechstes())
        pDach->UebernimmHoehen();
}

void CDach::CDachFolge::AllesLoeschen()
{
    // The flag describes how the body was made, so it is cleared only when there is no body; a
    // body that is still held keeps it.
    if (m_bVerbund && !static_cast<CDachKoerper*>(m_Koerper))
        m_bVerbund = 0;
    // The roof object is emptying itself: the roofs go without reporting back.
    while (CEinzelDach* pDach = m_pErstes)
    {
        // The head moves on before the deletion, since the link is read from the roof that goes.
        m_pErstes = pDach->GetNaechstes();
        --m_nAnzahl;
        pDach->m_pDach = nullptr;
        delete pDach;
    }
}

// ----- The roof object

CDach::CDach()
{
    s_pDach = this;
}

CDach::CDach(CGeoSet* pKanten) : m_pKanten(pKanten)
{
    s_pDach = this;
}

CDach::~CDach()
{
    AllesLoeschen();
}

CEinzelDach* CDach::FindeEinzelDach(const CKennungsObject* pBesitzer) const
{
    if (!pBesitzer)
        return nullptr;
    const int nArt = pBesitzer->GetKennungsTyp();
    const CDachFolge* pFolge = nArt == CKennungsObject::kHausGrund ? &m_EinzelDaecher
                               : nArt == CKennungsObject::kGaupe   ? &m_GaupenDaecher
                                                                   : nullptr;
    if (!pFolge)
        return nullptr;
    for (CEinzelDach* pDach = pFolge->m_pErstes; pDach; pDach = pDach->GetNaechstes())
        if (pDach->GetBesitzer() == pBesitzer)
            return pDach;
    return nullptr;
}

CEbenenKnoten* CDach::FindeEbenenKnoten(const CMittlungsEbene* pEbene) const
{
    return FindeEbenenKnoten(pEbene,
                             [pEbene](const CEinzelDach& dach) { return dach.FindeEbenenKnoten(pEbene); });
}

CEbenenKnoten* CDach::FindeEbenenKnoten(const CMittlungsEbene* pEbene,
                                        const std::function<CEbenenKnoten*(const CEinzelDach&)>& suche) const
{
    if (!pEbene)
        return nullptr;
    // A definition's plane lies in the roof of its ground plan or dormer, when that has one.
    const auto* pDefinition = dynamic_cast<const CWand*>(pEbene->GetBesitzer());
    // When the definition's roof exists its answer is final, even null; the other roofs are
    // searched only when there is no such roof.
    if (const CEinzelDach* pDach = pDefinition ? FindeEinzelDach(pDefinition->GetBezugsHausGrund()) : nullptr)
        return suche(*pDach);
    for (const CDachFolge* pFolge : {&m_EinzelDaecher, &m_GaupenDaecher})
        for (const CEinzelDach* pDach = pFolge->m_pErstes; pDach; pDach = pDach->GetNaechstes())
            if (CEbenenKnoten* pKnoten = suche(*pDach))
                return pKnoten;
    return nullptr;
}

CEinzelDach* CDach::ErzeugeEinzelDach(CKennungsObject* pBesitzer)
{
    // The roof object is saved and loaded with the project.
    if (!IsInDataBase())
        AddToDataBase(FALSE);
    if (CEinzelDach* pDach = FindeEinzelDach(pBesitzer))
        return pDach;
    if (!pBesitzer)
        return nullptr;
    CDachFolge* pFolge = nullptr;
    CEinzelDach* pNeu = nullptr;
    if (pBesitzer->GetKennungsTyp() == CKennungsObject::kHausGrund)
    {
        pFolge = &m_EinzelDaecher;
        pNeu = new CEinzelDach(*this, pBesitzer, pFolge->m_pErstes);
    }
    else if (pBesitzer->GetKennungsTyp() == CKennungsObject::kGaupe && m_EinzelDaecher.m_pErstes)
    {
        // A dormer roof needs at least one ground plan roof; EinzelDachGeaendert keeps the same
        // rule by deleting the dormer roofs with the last of those.
        pFolge = &m_GaupenDaecher;
        pNeu = new CGaupenDach(*this, pBesitzer, pFolge->m_pErstes);
    }
    if (!pNeu)
        return nullptr;
    // The sequence holds its roofs.
    pNeu->AddRef();
    pFolge->m_pErstes = pNeu;
    ++pFolge->m_nAnzahl;
    return pNeu;
}

int CDach::EntferneEinzelDach(CKennungsObject* pBesitzer)
{
    int bEntfernt = 0;
    if (pBesitzer)
    {
        if (CEinzelDach* pDach = FindeEinzelDach(pBesitzer))
        {
            // The destructor reports back through EinzelDachGeaendert, which unlinks the roof and
            // sets kVeraltet.
            delete pDach;
            bEntfernt = 1;
        }
    }
    else
    {
        bEntfernt = m_EinzelDaecher.m_pErstes != nullptr;
        AllesLoeschen();
    }
    // Removing one of two ground plan roofs leaves kVeraltet set by the report, so the second bit
    // is set too. Removing the last one, or all of them with null, ends in AllesLoeschen, which
    // clears kVeraltet, and the second bit is not touched.
    if (bEntfernt && m_Zustand.Ist(CDachZustand::kVeraltet))
        m_Zustand.Setze(CDachZustand::kEntferntWaehrendVeraltet, TRUE);
    return bEntfernt;
}

void CDach::EinzelDachGeaendert(CEinzelDach* pDach, int bEntfernt)
{
    // While kLaeuft is set a report is ignored entirely: no body is dropped and the out-of-date
    // bit stays as it is.
    if (m_Zustand.Ist(CDachZustand::kLaeuft))
        return;
    CEinzelDach* pUnlink = bEntfernt ? pDach : nullptr;
    // A roof that goes reports from its base's destructor, where it is no dormer roof by its type
    // any more: the sequence that holds it tells.
    const bool bGaupe =
        m_GaupenDaecher.Enthaelt(pDach) || (!m_EinzelDaecher.Enthaelt(pDach) && IstGaupe(pDach));
    // The dependency runs one way: a changed dormer roof drops only the dormer sequence's body,
    // while a ground plan roof that cost its sequence the body also discards every dormer roof's
    // own body.
    if (bGaupe)
        m_GaupenDaecher.Entfernen(pUnlink);
    else if (m_EinzelDaecher.Entfernen(pUnlink))
        m_GaupenDaecher.KoerperVerwerfen();
    m_Zustand.Setze(CDachZustand::kVeraltet, TRUE);
    m_Koerper.Setzen(nullptr);
    // A leaving roof is already off the head of its sequence here, so emptying the sequences does
    // not delete it a second time. This also clears the out-of-date bit set just above.
    if (!m_EinzelDaecher.m_pErstes)
        AllesLoeschen();
}

void CDach::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kDachVersion, 1);
    m_EinzelDaecher.Serialize(ar);
    m_GaupenDaecher.Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_pKanten << m_Koerper << static_cast<DWORD>(m_Zustand.GetWort());
        return;
    }
    m_pKanten = ReadObjectOf<CTGeoSet<CObjKante>>(ar);
    m_Koerper.SetzenStill(ReadObjectOf<CDachKoerper>(ar));
    DWORD nWort = 0;
    ar >> nWort;
    m_Zustand.SetWort(CDachZustand::AusVersion(wVersion, nWort));
    // The checks wait until both sequences and the state word are read; a failing one throws and
    // ends the load.
    m_EinzelDaecher.PruefeGeladen(*this, FALSE);
    m_GaupenDaecher.PruefeGeladen(*this, TRUE);
    if (wVersion < 3)
    {
        m_EinzelDaecher.PruefeNachLaden();
        m_GaupenDaecher.PruefeNachLaden();
    }
}

void CDach::AllesLoeschen()
{
    m_EinzelDaecher.AllesLoeschen();
    m_GaupenDaecher.AllesLoeschen();
    m_Zustand.SetzeStandardModus();
    // The bit is cleared last, as an empty roof object has nothing left to recompute.
    m_Zustand.Setze(CDachZustand::kVeraltet, FALSE);
}

void CDach::SetModus(int nModus)
{
    // The state word decides what the change of mode costs: one bit discards the bodies of both
    // sequences and of their roofs, the other only the combined body. Both are tested, as they may
    // come together.
    const int nFolge = m_Zustand.SetModus(nModus);
    if (nFolge & CDachZustand::kKoerperVerwerfen)
    {
        m_EinzelDaecher.KoerperVerwerfen();
        m_GaupenDaecher.KoerperVerwerfen();
    }
    if (nFolge & CDachZustand::kKoerperVeraltet)
        m_Koerper.Setzen(nullptr);
}

// ----- The free functions

CEinzelDach* GetEinzelDach(CKennungsObject* pBesitzer)
{
    if (!pBesitzer)
        return nullptr;
    const int nArt = pBesitzer->GetKennungsTyp();
    // Other kinds are turned away before the roof object is made, so asking for an unsuitable
    // owner does not create one.
    if (nArt != CKennungsObject::kHausGrund && nArt != CKennungsObject::kGaupe)
        return nullptr;
    // The new object needs no variable here because its constructor enters it in s_pDach, which
    // the next statement uses.
    if (!s_pDach)
        new CDach(new CTGeoSet<CObjKante>(17, 10));
    return s_pDach->ErzeugeEinzelDach(pBesitzer);
}

int EntferneEinzelDach(CKennungsObject* pBesitzer)
{
    return s_pDach ? s_pDach->EntferneEinzelDach(pBesitzer) : 0;
}

CDach* GetDachObjekt()
{
    return s_pDach;
}

void SchliesseDach()
{
    // From here on the free functions answer null or 0, until GetEinzelDach or a load makes a new
    // roof object.
    s_pDach = nullptr;
}

CEbenenKnoten* FindeEbenenKnoten(const CMittlungsEbene* pEbene)
{
    return s_pDach ? s_pDach->FindeEbenenKnoten(pEbene) : nullptr;
}

int GetDachModus()
{
    return s_pDach ? s_pDach->GetModus() : 0;
}

void SetDachModus(int nModus)
{
    if (s_pDach)
        s_pDach->SetModus(nModus);
}

int IstDachVeraltet()
{
    return s_pDach && s_pDach->m_Zustand.Ist(CDachZustand::kVeraltet) ? 1 : 0;
}
