/*
 * Builds, links, copies, deletes and stores roof graph nodes, and derives the geometry of the edge
 * that leads up from a node. An edge has no object of its own: kind, angles and side planes sit in
 * its lower node, so cutting an upward link can also reset that data. Links are plain pointers
 * held at both ends, and the destructor clears the neighbours' ends. Climbs follow m_pOben,
 * descents follow link a or b. Points belong to a set that a node reaches through its side planes,
 * so planes must be in place before that set is asked for.
 */
#include "model/roof/DachKnoten.h"

#include "core/ProgramExceptions.h"
#include "core/ReadObjectOf.h"
#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/GeoSet.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachGraphLesung.h"
#include "model/roof/EbenenProfil.h"

IMPLEMENT_SERIAL(CDachKnoten, CObject, 1)

namespace
{
constexpr WORD kDachKnotenVersion = 1;
// Types 11 and 12 have no name in the enum, yet RandZweig tests for them, so the check on loading
// has to admit them.
constexpr int kHoechsterTyp = 12;
} // namespace

CDachKnoten::CDachKnoten(CGeoSet& punkte, const CPunkt& unten, const CPunkt& oben, CEbenenKnoten* pSeite1,
                         CEbenenKnoten* pSeite2, int nKantenArt)
    : m_pSeite1(pSeite1), m_pSeite2(pSeite2)
{
    auto* pOben = new CDachKnoten;
    try
    {
        pOben->m_pPunkt = punkte.AddPunkt(oben);
        m_pPunkt = punkte.AddPunkt(unten);
    }
    catch (...)
    {
        // The upper node is not linked yet: it goes, and the failure passes on.
        delete pOben;
        throw;
    }
    // A single lower edge occupies both lower links, so a descent on either side finds it;
    // Abkoppeln treats such a pair as one neighbour.
    pOben->m_pLinkA = pOben->m_pLinkB = this;
    m_pOben = pOben;
    SetKantenArt(nKantenArt & 0x0F);
    AktualisiereSenkrechtZahl();
    SetzeRichtungZu(*pOben);
}

CDachKnoten::CDachKnoten(const CDachKnoten& quelle) : CObject()
{
    Kopiere(quelle);
}

CDachKnoten::CDachKnoten(CEbenenProfil& profil, const CPunkt& punkt)
{
    CEbenenProfil* pVorher = profil.GetVorheriges(TRUE);
    m_pSeite1 = pVorher ? pVorher->GetAeltestes() : nullptr;
    m_pSeite2 = profil.GetAeltestes();
    m_nFlags = BitStart | BitMarkiert | (Traufknoten << 4);
    // The side planes must be set by now: GetPunktMenge reaches the set through a plane's profile
    // and throws when it finds none.
    m_pPunkt = GetPunktMenge().AddPunkt(punkt);
}

CDachKnoten::~CDachKnoten()
{
    CDachGraphLesung::Vergiss(*this);
    // The profile would otherwise keep a start pointer to a deleted node. The search needs the
    // side planes and the start bit, which Abtrennen clears when the planes may already be gone.
    if (CEbenenProfil* pProfil = SucheStartProfil())
        pProfil->SetStartKnoten(nullptr);
    Abkoppeln(LinkA | LinkB | Oben, TRUE);
}

void CDachKnoten::Abtrennen()
{
    m_pSeite1 = m_pSeite2 = nullptr;
    m_pOben = m_pLinkA = m_pLinkB = nullptr;
    SetBit(BitStart, FALSE);
}

CEbenenProfil* CDachKnoten::SucheStartProfil() const
{
    if (!HatBit(BitStart))
        return nullptr;
    // Side 2 comes first because the eaves constructor takes it from the node's own profile, side
    // 1 from the predecessor. The loop then goes round the profiles until it meets the first one
    // again or null.
    CEbenenKnoten* pEbene = m_pSeite2 ? m_pSeite2 : m_pSeite1;
    CEbenenProfil* pErstes = pEbene ? pEbene->GetProfil() : nullptr;
    for (CEbenenProfil* pProfil = pErstes; pProfil;)
    {
        if (pProfil->GetStartKnoten() == this)
            return pProfil;
        pProfil = pProfil->GetNaechstes(FALSE);
        if (pProfil == pErstes)
            break;
    }
    return nullptr;
}

double CDachKnoten::GetHoehe() const
{
    const CObjPunkt* pPunkt = m_pPunkt;
    return pPunkt ? pPunkt->z : kHoeheUnten;
}

CPunkt CDachKnoten::GetPunkt() const
{
    const CObjPunkt* pPunkt = m_pPunkt;
    return pPunkt ? CPunkt(*pPunkt) : CPunkt();
}

void CDachKnoten::SetEbenen(CEbenenKnoten* pSeite1, CEbenenKnoten* pSeite2)
{
    m_pSeite1 = pSeite1;
    m_pSeite2 = pSeite2;
    AktualisiereSenkrechtZahl();
}

CEbenenKnoten* CDachKnoten::GetSeitenEbene(int nSeite) const
{
    for (const CDachKnoten* p = this; p; p = nSeite == 1 ? p->m_pLinkA : p->m_pLinkB)
    {
        // Tested before the planes, so an eaves node met on the way down contributes nothing even
        // if it has a plane; the starting node is exempt.
        if (p != this && p->GetTyp() == Traufknoten)
            return nullptr;
        if (CEbenenKnoten* pEbene = nSeite == 1 ? p->m_pSeite1 : p->m_pSeite2)
            return pEbene;
    }
    return nullptr;
}

CEbenenProfil* CDachKnoten::GetSeitenProfil(int nSeite) const
{
    const CEbenenKnoten* pEbene = GetSeitenEbene(nSeite);
    return pEbene ? pEbene->GetProfil() : nullptr;
}

int CDachKnoten::GetSenkrechtCode() const
{
    // Counts afresh from the planes, while GetSenkrechtZahl returns the number last stored in the
    // flag word. The two can differ, for instance after LoescheKante.
    return (m_pSeite1 && m_pSeite1->IstSenkrecht()) + (m_pSeite2 && m_pSeite2->IstSenkrecht());
}

CDachKnoten::KantenForm CDachKnoten::GetKantenForm() const
{
    const int nArt = GetKantenArt();
    // A node without a point has no line, nor has an edge up to one.
    if (nArt == KeineKante || m_pPunkt == nullptr)
        return KantenForm::Keine;
    // Decided before the upper node is looked at, so a point ray stays a full line even when
    // m_pOben is set.
    if (nArt == Punktstrahl)
        return KantenForm::Gerade;
    if (m_pOben == nullptr)
        return KantenForm::Halbgerade;
    if (m_pOben->m_pPunkt == nullptr || m_pOben->GetPunkt() == GetPunkt())
        return KantenForm::Keine;
    return KantenForm::Strecke;
}

std::unique_ptr<CKante> CDachKnoten::GetKantenLinie() const
{
    const CPunkt punkt = GetPunkt();
    switch (GetKantenForm())
    {
    case KantenForm::Gerade:
        return std::make_unique<CKante>(punkt, m_dAzimut, m_dElevation);
    case KantenForm::Halbgerade:
        return std::make_unique<CKante>(punkt, m_dAzimut, m_dElevation, FALSE);
    case KantenForm::Strecke:
        return std::make_unique<CKante>(punkt, m_pOben->GetPunkt());
    case KantenForm::Keine:
        break;
    }
    return nullptr;
}

BOOL CDachKnoten::GetKantenRichtung(CPunkt& rRichtung) const
{
    switch (GetKantenForm())
    {
    case KantenForm::Gerade:
    case KantenForm::Halbgerade:
        rRichtung = GetWinkelRichtung();
        return TRUE;
    case KantenForm::Strecke:
        // Strecke is given only when the two ends differ, so there is a length to normalise. On
        // FALSE the caller's rRichtung stays untouched.
        rRichtung = m_pOben->GetPunkt() - GetPunkt();
        rRichtung.SetPosition(FALSE);
        rRichtung.Normiere();
        return TRUE;
    case KantenForm::Keine:
        break;
    }
    return FALSE;
}

const CPunkt& CDachKnoten::GetWinkelRichtung() const
{
    // The remembered angles start as NaN, which equals nothing, so the first call builds the
    // vector. The returned reference is to the member, so a later call after an angle change
    // alters what the caller holds.
    if (!(m_dRichtungAzimut == m_dAzimut && m_dRichtungElevation == m_dElevation))
    {
        m_winkelRichtung = CPunkt(1.0, m_dAzimut, m_dElevation, TRUE, FALSE);
        m_dRichtungAzimut = m_dAzimut;
        m_dRichtungElevation = m_dElevation;
    }
    return m_winkelRichtung;
}

void CDachKnoten::SetzeRichtungZu(const CDachKnoten& oben)
{
    // Both nodes must already have their points.
    const CPunkt v = *oben.m_pPunkt.operator->() - *m_pPunkt.operator->();
    m_dAzimut = CPunkt::AzimutVon(v.x, v.y);
    m_dElevation = CPunkt::ElevationVon(v.x, v.y, v.z);
}

void CDachKnoten::LoescheKante()
{
    SetBit(BitEbenenGetauscht, FALSE);
    SetKantenArt(KeineKante);
    // Clears the stored vertical count only; the side planes stay.
    SetFeld(13, 0x07, 0);
    m_dAzimut = m_dElevation = 0.0;
}

// Changes only the other node's links; the caller must clear its own. TRUE means that the other
// was a lower neighbour and has lost its edge, whose data may now need a reset.
BOOL CDachKnoten::LoeseRueckverweise(CDachKnoten* pAnderer)
{
    if (pAnderer->m_pLinkA == this)
        pAnderer->m_pLinkA = nullptr;
    if (pAnderer->m_pLinkB == this)
        pAnderer->m_pLinkB = nullptr;
    if (pAnderer->m_pOben != this)
        return FALSE;
    pAnderer->m_pOben = nullptr;
    return TRUE;
}

void CDachKnoten::Abkoppeln(int nMaske, BOOL bReset)
{
    // A node reached by both lower links is let go once.
    if ((nMaske & (LinkA | LinkB)) && m_pLinkA && m_pLinkA == m_pLinkB)
        m_pLinkB = nullptr;
    // The table holds references to the members, so clearing pLink through it clears the node's
    // own link.
    const struct
    {
        int nBit;
        CDachKnoten*& pLink;
    } links[] = {{LinkA, m_pLinkA}, {LinkB, m_pLinkB}, {Oben, m_pOben}};
    for (const auto& link : links)
    {
        if (!(nMaske & link.nBit) || link.pLink == nullptr)
            continue;
        if (LoeseRueckverweise(link.pLink) && bReset)
            link.pLink->LoescheKante();
        link.pLink = nullptr;
        // Going up, this node is the lower end and loses its own edge data; going down, the
        // neighbour did so above.
        if (link.nBit == Oben && bReset)
            LoescheKante();
    }
}

void CDachKnoten::LoescheKette(CDachKnoten*& pKnoten)
{
    if (pKnoten == nullptr || pKnoten->HatBit(BitLoeschen))
        return;
    // Marked before the recursion, so a closed eaves chain ends here when it comes round again. A
    // node met marked is left to the call that marked it.
    pKnoten->SetBit(BitLoeschen, TRUE);
    if (CDachKnoten* pRand = pKnoten->RandZweig())
        LoescheKette(pRand);
    // Read only after the branch is deleted: that may have taken the upper node too, whose
    // destructor clears this link if it pointed back here.
    CDachKnoten* pOben = pKnoten->m_pOben;
    LoescheKette(pOben);
    delete pKnoten;
    pKnoten = nullptr;
}

CDachKnoten* CDachKnoten::RandZweig() const
{
    const int nTyp = m_pLinkB ? m_pLinkB->GetTyp() : 0;
    return nTyp == Traufknoten || nTyp == 11 || nTyp == 12 ? m_pLinkB : nullptr;
}

void CDachKnoten::SammleKette(const CDachKnoten* pKnoten, std::set<const CDachKnoten*>& rKnoten)
{
    std::vector<const CDachKnoten*> offen{pKnoten};
    while (!offen.empty())
    {
        const CDachKnoten* p = offen.back();
        offen.pop_back();
        // The set doubles as the visited mark, so loops end. Nodes the caller already had in it
        // are not expanded again.
        if (p == nullptr || p->HatBit(BitLoeschen) || !rKnoten.insert(p).second)
            continue;
        offen.push_back(p->RandZweig());
        offen.push_back(p->m_pOben);
    }
}

void CDachKnoten::LoescheEinzeln()
{
    for (CDachKnoten* pNachbar : {m_pLinkA, m_pLinkB, m_pOben})
        if (pNachbar)
            LoeseRueckverweise(pNachbar);
    // With its own links gone, the destructor's Abkoppeln finds nothing to reset. A lower
    // neighbour thus keeps its edge kind and angles, and with kind 4 and a point it now counts as
    // a half line.
    m_pLinkA = m_pLinkB = m_pOben = nullptr;
    delete this;
}

int CDachKnoten::SchliesseEcke()
{
    if (GetTyp() != Verzweigung && GetTyp() != GeschlosseneEcke)
        return 0;
    SetTyp(GeschlosseneEcke);
    return 1;
}

void CDachKnoten::Kopiere(const CDachKnoten& quelle)
{
    if (&quelle == this)
        return;
    // The mask comes to 0xFFF8: bit 3, type in bits 4 to 8, edge kind in 9 to 12, count in 13 to
    // 15. Start, delete and mark bits stay those of the target.
    constexpr unsigned kDaten = BitEbenenGetauscht | (0x1Fu << 4) | (0x0Fu << 9) | (0x07u << 13);
    m_nFlags = (m_nFlags & ~kDaten) | (quelle.m_nFlags & kDaten);
    m_pSeite1 = quelle.m_pSeite1;
    m_pSeite2 = quelle.m_pSeite2;
    m_pPunkt = quelle.m_pPunkt;
    m_dAzimut = quelle.m_dAzimut;
    m_dElevation = quelle.m_dElevation;
    // The former neighbours are not told, so a linked node must be uncoupled before it is copied
    // over.
    m_pOben = m_pLinkA = m_pLinkB = nullptr;
}

CDachKnoten* CDachKnoten::UebernimmUnten(BOOL bLeeren)
{
    auto* pKopie = new CDachKnoten(*this);
    for (CDachKnoten* pUnten : {m_pLinkA, m_pLinkB})
        if (pUnten && pUnten->m_pOben == this)
            pUnten->m_pOben = pKopie;
    pKopie->m_pLinkA = m_pLinkA;
    pKopie->m_pLinkB = m_pLinkB;
    m_pLinkA = m_pLinkB = nullptr;
    SetTyp(Gewoehnlich);
    if (bLeeren)
    {
        pKopie->LoescheEbenen();
        pKopie->LoescheKante();
    }
    return pKopie;
}

// The count is not passed in but follows from the planes left. With a vertical side 1 and a
// sloping side 2, mask 1 leaves 0 and mask 2 leaves 1. Bit 3 is set on each node of the climb,
// even for mask 0.
void CDachKnoten::SetzeSenkrechtZahl(int nMaske)
{
    for (CDachKnoten* p = this; p; p = p->m_pOben)
    {
        if (nMaske & 1)
            p->m_pSeite1 = nullptr;
        if (nMaske & 2)
            p->m_pSeite2 = nullptr;
        p->AktualisiereSenkrechtZahl();
        p->SetBit(BitEbenenGetauscht, TRUE);
    }
}

CDachKnoten* CDachKnoten::ErsterFreierKnoten(CDachKnoten*& rStart, BOOL bKappen)
{
    CDachKnoten* pFrei = rStart;
    for (; pFrei; pFrei = pFrei->m_pOben)
    {
        const int nArt = pFrei->GetKantenArt();
        const int nSenkrecht = pFrei->GetSenkrechtZahl();
        // With one vertical plane, kind 1 is passed over but kind 4 stops the climb; with two,
        // both are passed over.
        if (nArt != KeineKante && nSenkrecht != 2 && !(nArt == NichtVerfolgt && nSenkrecht > 0))
            break;
    }
    if (bKappen && pFrei && pFrei != rStart)
    {
        // The cut must come first, since LoescheKette climbs m_pOben and would delete the found
        // node and the chain above it.
        pFrei->Abkoppeln(LinkA | LinkB, TRUE);
        LoescheKette(rStart);
        rStart = pFrei;
    }
    return pFrei;
}

void CDachKnoten::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CDachKnoten", ar);
    CObject::Serialize(ar);
    trace.Version(SerializeVersion(ar, kDachKnotenVersion, kDachKnotenVersion));
    if (ar.IsStoring())
    {
        // The order is part of the stored format: side 2 before side 1 and link b before link a,
        // and the reading below must match it.
        ar << static_cast<const CObject*>(m_pSeite2) << static_cast<const CObject*>(m_pSeite1)
           << static_cast<LONG>(m_nFlags) << m_pPunkt << m_dAzimut << m_dElevation
           << static_cast<const CObject*>(m_pLinkB) << static_cast<const CObject*>(m_pLinkA)
           << static_cast<const CObject*>(m_pOben);
        return;
    }
    const CDachGraphLesung lesung(*this);
    m_pSeite2 = ReadObjectOf<CEbenenKnoten>(ar);
    m_pSeite1 = ReadObjectOf<CEbenenKnoten>(ar);
    LONG nFlags = 0;
    ar >> nFlags;
    m_nFlags = static_cast<unsigned>(nFlags);
    // Only the types, kinds and counts a roof graph holds.
    if (GetTyp() > kHoechsterTyp || GetKantenArt() > Rueckwaerts || GetSenkrechtZahl() > 2)
        AfxThrowArchiveException(CArchiveException::badIndex);
    ar >> m_pPunkt >> m_dAzimut >> m_dElevation;
    m_pLinkB = ReadObjectOf<CDachKnoten>(ar);
    m_pLinkA = ReadObjectOf<CDachKnoten>(ar);
    m_pOben = ReadObjectOf<CDachKnoten>(ar);
}

CGeoSet& CDachKnoten::GetPunktMenge() const
{
    const CDachKnoten* pKnoten = this;
    // Descends by link a, or link b without one, until a node has a plane. Coming back to this
    // node ends the walk.
    while (pKnoten->m_pSeite1 == nullptr && pKnoten->m_pSeite2 == nullptr)
    {
        const CDachKnoten* pUnten = pKnoten->m_pLinkA ? pKnoten->m_pLinkA : pKnoten->m_pLinkB;
        if (pUnten == nullptr || pUnten == this)
            break;
        pKnoten = pUnten;
    }
    const CEbenenKnoten* pEbene = pKnoten->m_pSeite1 ? pKnoten->m_pSeite1 : pKnoten->m_pSeite2;
    const CEbenenProfil* pProfil = pEbene ? pEbene->GetProfil() : nullptr;
    CAusmittlung* pAusmittlung = pProfil ? pProfil->GetAusmittlung() : nullptr;
    if (pAusmittlung == nullptr)
        ThrowNullPointer();
    return pAusmittlung->GetPunktMenge();
}

void CDachKnoten::HaengeAn(CDachKnoten* pOben)
{
    // An existing upward edge loses its kind and angles here; a node without an upper node keeps
    // them, as Abkoppeln skips null links. pOben must not be null.
    Abkoppeln(Oben, TRUE);
    pOben->Abkoppeln(LinkA | LinkB, TRUE);
    m_pOben = pOben;
    pOben->m_pLinkA = pOben->m_pLinkB = this;
}

const CDachKnoten* TraufEcke(const CDachKnoten* pStart, const CEbene& ebene)
{
    std::set<const CDachKnoten*> gesehen;
    // The set of seen nodes ends the climb on a closed chain. The point is checked first because
    // GetPunkt answers the origin without one, which could lie in the plane.
    for (const CDachKnoten* p = pStart; p && gesehen.insert(p).second; p = p->GetOben())
        if (p->GetPunktObjekt() && ebene.Enthaelt(p->GetPunkt()))
            return p;
    return nullptr;
}
