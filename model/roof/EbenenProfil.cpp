/*
 * Keeps one house side's stack of planes and its place in the ring of profiles. Linking comes
 * after the planes are stacked: it determines their states, closes the ring and then lets an eaves
 * profile match its second plane's height to a neighbour's. A displacement is remembered so that
 * the next one, or Reset, can take it back. Corner and direction queries work on plan directions,
 * and reading a record takes over the stack only after its links have been checked.
 */
#include "model/roof/EbenenProfil.h"

#include "core/ReadObjectOf.h"
#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachGraphLesung.h"
#include "model/roof/DachKnoten.h"

#include <cmath>
#include <unordered_set>
#include <vector>

IMPLEMENT_SERIAL(CEbenenProfil, CRefObject, 1)

namespace
{
constexpr WORD kEbenenProfilVersion = 1;
} // namespace

// The kind and the plane must be set before Verlinke, which reads both. The new node needs no
// variable, because its constructor puts it on this profile's stack.
CEbenenProfil::CEbenenProfil(CEbenenProfil* pKopf, CMittlungsEbene* pEbene, double dUeberstand)
{
    SetRichtung(CPunkt(1.0, pEbene->GetHorizontalWinkel(), 0.0, TRUE, FALSE));
    SetArt(Giebel);
    new CEbenenKnoten(this, pEbene, kHoeheUnten);
    Verlinke(pKopf, dUeberstand);
}

CEbenenProfil::~CEbenenProfil()
{
    EntferneEbenen();
    // A profile alone in its ring names itself, hence the comparison with this. When B leaves a
    // ring of A and B, both links of A end up at A.
    if (m_pVorheriges && m_pVorheriges != this)
        m_pVorheriges->m_pNaechstes = m_pNaechstes;
    if (m_pNaechstes && m_pNaechstes != this)
        m_pNaechstes->m_pVorheriges = m_pVorheriges;
}

void CEbenenProfil::SetRichtung(const CPunkt& richtung)
{
    m_pRichtung = new CObjPunkt(richtung);
    m_pRichtung->SetPosition(FALSE);
}

BOOL CEbenenProfil::SetzeMarke(BOOL bMarke)
{
    const BOOL bVorher = IstMarkiert();
    // Bit 0 is the mark and bits 1 to 3 hold the kind. A marked eaves profile (kind 2) has the
    // value 5, and clearing the mark leaves 4.
    m_nFlags = bMarke ? m_nFlags | 1u : m_nFlags & ~1u;
    return bVorher;
}

void CEbenenProfil::SetStartKnoten(CDachKnoten* pKnoten)
{
    // The old node loses its bit before the new one gets it, so setting the same node again leaves
    // the bit set.
    if (m_pStartKnoten)
        m_pStartKnoten->SetBit(CDachKnoten::BitStart, FALSE);
    m_pStartKnoten = pKnoten;
    m_dKnotenHoehe = kHoeheUnten;
    if (pKnoten == nullptr)
        return;
    pKnoten->SetBit(CDachKnoten::BitStart, TRUE);
    // For a node of type SpaeterMarkiert the height stays at kHoeheUnten, as it does without a
    // node.
    if (pKnoten->GetTyp() != CDachKnoten::SpaeterMarkiert)
        m_dKnotenHoehe = pKnoten->GetHoehe();
}

void CEbenenProfil::Reset(BOOL bModus)
{
    // The start node is let go before its chain is deleted, since SetStartKnoten still writes to
    // the old node.
    CDachKnoten* pStart = m_pStartKnoten;
    SetStartKnoten(nullptr);
    CDachKnoten::LoescheKette(pStart);
    m_dAktuelleHoehe = m_dKnotenHoehe = kHoeheUnten;
    SetzeMarke(bModus);
    // Null moves the planes back by the remembered displacement and forgets it.
    if (m_pVerschiebung)
        Verschiebe(nullptr);
}

double CEbenenProfil::SetzeHoehe(double dHoehe)
{
    const double dVorher = m_dAktuelleHoehe;
    m_dAktuelleHoehe = dHoehe;
    return dVorher;
}

CEbenenProfil* CEbenenProfil::GetNaechstes(BOOL bUeberspringe) const
{
    CEbenenProfil* pProfil = m_pNaechstes;
    // The walk also ends on coming back to this profile, so a ring of nothing but inserts answers
    // the profile itself instead of circling.
    while (bUeberspringe && pProfil && pProfil != this && pProfil->GetArt() == Einsatz)
        pProfil = pProfil->m_pNaechstes;
    return pProfil;
}

CEbenenProfil* CEbenenProfil::GetVorheriges(BOOL bUeberspringe) const
{
    CEbenenProfil* pProfil = m_pVorheriges;
    while (bUeberspringe && pProfil && pProfil != this && pProfil->GetArt() == Einsatz)
        pProfil = pProfil->m_pVorheriges;
    return pProfil;
}

void CEbenenProfil::Verlinke(CEbenenProfil* pKopf, double dUeberstand)
{
    // The states come first, because GleicheHoeheAn below acts only on a plane in a certain state.
    if (m_pAeltestes)
        m_pAeltestes->BestimmeZustaende(dUeberstand);
    if (pKopf && pKopf != this)
    {
        // The predecessor of pKopf is read before that link is overwritten. Putting C before A in
        // the ring A, B gives A, B, C. pKopf must already be in a ring, as its predecessor is used
        // unchecked.
        m_pVorheriges = pKopf->m_pVorheriges;
        m_pNaechstes = pKopf;
        m_pVorheriges->m_pNaechstes = this;
        pKopf->m_pVorheriges = this;
    }
    else
        m_pVorheriges = m_pNaechstes = this;
    // This must follow the linking, since the comparison asks the ring for both neighbours. The
    // node concerned is the second from below.
    if (GetArt() == Traufe && m_pAeltestes && m_pAeltestes->m_pVorheriges)
        m_pAeltestes->m_pVorheriges->GleicheHoeheAn();
}

CEbenenKnoten* CEbenenProfil::FindeKnoten(const CMittlungsEbene* pEbene) const
{
    if (pEbene == nullptr)
        return nullptr;
    for (CEbenenKnoten* pKnoten = m_pAeltestes; pKnoten; pKnoten = pKnoten->m_pVorheriges)
        if (pKnoten->GetEbene() == pEbene)
            return pKnoten;
    return nullptr;
}

double CEbenenProfil::GetVersatz() const
{
    return m_pAeltestes && !IstMarkiert() && GetArt() != Einsatz ? m_pAeltestes->GetVersatz() : 0.0;
}

int CEbenenProfil::ErneuereZustaende()
{
    // kHoeheUnten (-100) means that no offset is waiting.
    if (m_pAeltestes == nullptr || m_dWartenderVersatz <= kHoeheUnten)
        return 0;
    // A waiting 0.0 lets the lowest plane keep its own offset, any other value replaces it. With
    // 0.5 waiting, the first call determines with 0.5 and clears it, and a second call answers 0.
    // An insert does not clear it and is determined anew on each call.
    const int nErgebnis = GetArt() == Einsatz || m_dWartenderVersatz == 0.0
                              ? m_pAeltestes->ErneuereZustaende()
                              : m_pAeltestes->BestimmeZustaende(m_dWartenderVersatz);
    if (GetArt() != Einsatz)
        m_dWartenderVersatz = kHoeheUnten;
    return nErgebnis;
}

CPunkt CEbenenProfil::PlanRichtung(BOOL bAusEbene) const
{
    CPunkt richtung = bAusEbene && m_pAeltestes
                          ? CPunkt(1.0, m_pAeltestes->GetEbene()->GetHorizontalWinkel(), 0.0, TRUE, FALSE)
                          : GetRichtung();
    // Without height and at unit length, two directions can be compared directly in GetEckArt.
    richtung.z = 0.0;
    richtung.Normiere();
    return richtung;
}

int CEbenenProfil::GetEckArt(const CEbenenProfil* pAnderes, int nSchalter) const
{
    // Compared with itself, a profile uses its stored direction on both sides, whatever nSchalter
    // says.
    const BOOL bVerschieden = pAnderes != this;
    const CPunkt p = PlanRichtung(bVerschieden && (nSchalter & 1));
    const CPunkt q = pAnderes->PlanRichtung(bVerschieden && (nSchalter & 2));
    // Parallel directions are settled first, as the sign of their cross product would tell
    // nothing. From (1, 0), a second direction (-1, 0) gives Zurueck and (0, 1) gives Links, with
    // a cross product of 1.
    if (p == q || p == -q)
        return p.Skalarprodukt(q) > 0.0 ? Gerade : Zurueck;
    return p.Kreuzprodukt(q).z > 0.0 ? Links : Rechts;
}

CEbenenKnoten* CEbenenProfil::GetErsteDachebene() const
{
    for (CEbenenKnoten* pEbene = m_pAeltestes; pEbene; pEbene = pEbene->GetVorheriges())
        if (pEbene->GetEbene() && std::fabs(pEbene->GetNormale().z) >= GeoEps2())
            return pEbene;
    return nullptr;
}

BOOL CEbenenProfil::IstAufpunktTraufe() const
{
    if (GetArt() == Traufe)
        return TRUE;
    if (GetArt() != Frei || m_pAeltestes == nullptr)
        return FALSE;
    const CPunkt& n = m_pAeltestes->GetNormale();
    // The lowest plane must run along the direction with its normal to the right. For direction
    // (1, 0, 0), the normal (0, -1, 0) gives z = 1 and TRUE, (0, 1, 0) gives -1 and FALSE.
    return std::fabs(n.Skalarprodukt(GetRichtung())) < GeoEps2() && n.Kreuzprodukt(GetRichtung()).z > 0.0;
}

int CEbenenProfil::Verschiebe(const CPunkt* p)
{
    CPunkt vektor(0.0, 0.0, 0.0);
    vektor.SetPosition(FALSE);
    if (m_pVerschiebung)
    {
        // Old and new displacement become one move. After (0, 0, 1), a call with (0, 0, 3) moves
        // the planes by (0, 0, 2).
        vektor = vektor - *m_pVerschiebung;
        m_pVerschiebung = nullptr;
    }
    if (p)
    {
        vektor = vektor + *p;
        m_pVerschiebung = new CObjPunkt(*p);
    }
    int nErgebnis = 1;
    for (CEbenenKnoten* pKnoten = m_pAeltestes; pKnoten; pKnoten = pKnoten->m_pVorheriges)
        nErgebnis = pKnoten->Verschiebe(vektor) && nErgebnis;
    return nErgebnis;
}

void CEbenenProfil::EntferneEbenen()
{
    // The profile steps down its stack itself: a node takes itself off the profile's ends only
    // where its own links make it an end, and those of a damaged record need not. A node that goes
    // empties the links that name it, so that a stack closed into a ring ends too.
    while (CEbenenKnoten* pKnoten = m_pNeuestes)
    {
        // The end moves on before the delete, after which the node's link can no longer be read.
        m_pNeuestes = pKnoten->m_pNaechstes;
        delete pKnoten;
    }
    while (CEbenenKnoten* pKnoten = m_pAeltestes)
    {
        m_pAeltestes = pKnoten->m_pVorheriges;
        delete pKnoten;
    }
}

void CEbenenProfil::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CEbenenProfil", ar);
    CRefObject::Serialize(ar);
    trace.Version(SerializeVersion(ar, kEbenenProfilVersion, kEbenenProfilVersion));
    if (ar.IsStoring())
    {
        // Reading takes the fields in exactly this order, so a change here needs the same change
        // below and a new version.
        ar << static_cast<LONG>(m_nFlags) << m_dAktuelleHoehe << m_dKnotenHoehe << m_dWartenderVersatz
           << static_cast<const CObject*>(m_pAusmittlung) << static_cast<const CObject*>(m_pStartKnoten)
           << m_pRichtung << m_pVerschiebung << static_cast<const CObject*>(m_pAeltestes)
           << static_cast<const CObject*>(m_pNeuestes) << static_cast<const CObject*>(m_pVorheriges)
           << static_cast<const CObject*>(m_pNaechstes);
        return;
    }
    const CDachGraphLesung lesung(*this);
    LONG nFlags = 0;
    ar >> nFlags >> m_dAktuelleHoehe >> m_dKnotenHoehe >> m_dWartenderVersatz;
    m_nFlags = static_cast<unsigned>(nFlags);
    m_pAusmittlung = ReadObjectOf<CAusmittlung>(ar);
    m_pStartKnoten = ReadObjectOf<CDachKnoten>(ar);
    ar >> m_pRichtung >> m_pVerschiebung;
    CEbenenKnoten* pAeltestes = ReadObjectOf<CEbenenKnoten>(ar);
    CEbenenKnoten* pNeuestes = ReadObjectOf<CEbenenKnoten>(ar);
    m_pVorheriges = ReadObjectOf<CEbenenProfil>(ar);
    m_pNaechstes = ReadObjectOf<CEbenenProfil>(ar);
    // A record that fails before its end leaves the profile without a stack, so that its discard
    // deletes no node, least of all one whose own read is still going. The stack holds its nodes;
    // a damaged record may close it into a ring. A node whose read began before the profile's has
    // not read its links yet: the walk from the oldest stops at it, and the walk from the newest
    // takes the rest.
    std::vector<CEbenenKnoten*> gestapelt;
    std::unordered_set<const CEbenenKnoten*> gesehen;
    // Suppose A, B and C are stacked and B is still being read. This walk collects A and B, and
    // the one from the newest adds C and passes over B.
    for (CEbenenKnoten* pKnoten = pAeltestes; pKnoten; pKnoten = pKnoten->GetVorheriges())
    {
        if (!gesehen.insert(pKnoten).second)
            AfxThrowArchiveException(CArchiveException::badIndex);
        gestapelt.push_back(pKnoten);
    }
    // The second walk needs its own set: it normally meets the nodes of the first again, and only
    // a repeat within one walk shows a ring.
    std::unordered_set<const CEbenenKnoten*> vonOben;
    for (CEbenenKnoten* pKnoten = pNeuestes; pKnoten; pKnoten = pKnoten->GetNaechstes())
    {
        if (!vonOben.insert(pKnoten).second)
            AfxThrowArchiveException(CArchiveException::badIndex);
        if (gesehen.insert(pKnoten).second)
            gestapelt.push_back(pKnoten);
    }
    // This is the reference that Stapele takes for a node pushed in memory. It is added after both
    // walks, so a refused record leaves the counts untouched.
    for (CEbenenKnoten* pKnoten : gestapelt)
        pKnoten->AddRef();
    m_pAeltestes = pAeltestes;
    m_pNeuestes = pNeuestes;
}
