/*
 * Binds a timber position to one carrier edge and plane, saves and loads that binding, and carries
 * it through changes of the geometry. SetKante and SetTraegerFlaeche replace the references and
 * advance CZuordnungsStand when one really changes; the end points are separate copies that can
 * differ from the edge's ends until the edge is set again. Confirmed dialogs enter through
 * EndData, which hands each command to its own routine. Aktualisieren decides, after a change,
 * whether the position is deleted, moved to the current plane or marked for computation.
 */
#include "model/positions/KantenPosition.h"
#include "model/positions/FlugSparren.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/GratKantenSeiten.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Wand.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/positions/KehlBohle.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/identity/ZuordnungsStand.h"

#include <utility>

// The schema number equals the version Serialize writes; VERSIONABLE_SCHEMA lets MFC load objects
// stored under a lower one instead of rejecting them.
IMPLEMENT_SERIAL(CKantenPosition, CBasePosition, VERSIONABLE_SCHEMA | 5)

namespace
{
CObjPunkt* NeuerPunkt(const CPunkt* pPunkt)
{
    // A fresh object with the coordinates alone, so later moves of the edge's own point do not
    // reach the position. Null stays null.
    return pPunkt ? new CObjPunkt(CPunkt(pPunkt->x, pPunkt->y, pPunkt->z)) : nullptr;
}

BOOL IstGeteilt(const CTraegerFlaeche* pFlaeche)
{
    return pFlaeche->GetZustand() == CTraegerFlaeche::Alt;
}
} // namespace

CKantenPosition::CKantenPosition(BOOL bSpeichern)
{
    // The two-argument use of this constructor comes first in the longer one, so a stored position
    // is already in the store while its pattern, edge and plane are still unset.
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CKantenPosition::CKantenPosition(CHolzMuster* pMuster, CTraegerKante* pKante, BOOL bSpeichern,
                                 CTraegerFlaeche* pFlaeche)
    : CKantenPosition(bSpeichern)
{
    SetMuster(pMuster);
    SetKante(pKante);
    // When no plane of the identity holds the edge, the given plane is kept, null included;
    // GetTraegerFlaeche then derives one from the edge.
    CTraegerFlaeche* pHaelt = FindeTraegerFlaeche(pKante, pFlaeche);
    SetTraegerFlaeche(pHaelt ? pHaelt : pFlaeche);
}

CKantenPosition::~CKantenPosition() = default;

void CKantenPosition::Serialize(CArchive& ar)
{
    CBasePosition::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 5, 1);
    if (ar.IsStoring())
    {
        // The reading branch below takes the fields in this same order; a field added here needs a
        // new version number and a matching condition there.
        ar << m_pAnfang << m_pEnde << m_nGespeichert;
        m_ZangenTeilungen.Serialize(ar);
        ar << m_pKante << m_pTraegerFlaeche;
        return;
    }
    // Positions from versions below 4 come in without end points. GetPunkte answers FALSE for them
    // until SetKante or SetPunkte supplies the points; SetKante does so even for the edge already
    // held, as LiegtAufEnden fails without points.
    if (wVersion >= 4)
    {
        m_pAnfang = ReadObjectOf<CObjPunkt>(ar);
        m_pEnde = ReadObjectOf<CObjPunkt>(ar);
    }
    if (wVersion >= 3)
        ar >> m_nGespeichert;
    if (wVersion >= 5)
        m_ZangenTeilungen.Serialize(ar);
    else if (wVersion >= 2)
        m_ZangenTeilungen.LiesZeigerFeld(ar);
    m_pKante = ReadObjectOf<CTraegerKante>(ar);
    m_pTraegerFlaeche = ReadObjectOf<CTraegerFlaeche>(ar);
    // Loading writes edge and plane directly, past the setters, so the count they would advance is
    // advanced here.
    CZuordnungsStand::Weiter();
}

UINT CKantenPosition::GetNameID() const
{
    if (m_pKante && m_pKante->IsBogenGaupenKante())
        return IDS_KIND_ROUND_LOG;
    return CBasePosition::GetNameID();
}

UINT CKantenPosition::GetHolzArtId() const
{
    const CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        return IDS_KIND_UNKNOWN;
    // A valley board's members share the hip rafters' kind; the position names them by the board's.
    const UINT nArt = pMuster->GetBenutzerBezeichnungId() == IDS_KIND_VALLEY_BEAM ? IDS_KIND_VALLEY_BEAM
                                                                                  : pMuster->GetNameID();
    switch (nArt)
    {
    case IDS_KIND_HIP_RAFTER:
        // Only a C2KantenHolz pattern that is named by side values, on a position with an edge, is
        // refined; any other hip pattern keeps the plain hip kind.
        if (const auto* pZwischen = dynamic_cast<const C2KantenHolz*>(pMuster);
            pZwischen && pZwischen->HeisstNachSeitenwerten() && m_pKante)
        {
            // Side values 0 and 0 sum to 0, a valley rafter; 1 and 0 sum to 1, a hip and valley
            // rafter; 1 and 1 sum to 2 and fall through to the hip rafter.
            const int nGrat = GetRohSeitenwert(*m_pKante, FALSE) + GetRohSeitenwert(*m_pKante, TRUE);
            return nGrat == 0   ? IDS_KIND_VALLEY_RAFTER
                   : nGrat == 1 ? IDS_KIND_HIP_VALLEY_RAFTER
                                : IDS_KIND_HIP_RAFTER;
        }
        return nArt;
    case IDS_KIND_PURLIN:
        return m_pKante && m_pKante->IsNachbarKante() ? IDS_KIND_RIDGE_PURLIN : IDS_KIND_HIP_PURLIN;
    case IDS_KIND_VALLEY_BEAM:
        return m_pKante && m_pKante->IsBogenGaupenKante() ? IDS_KIND_ROUND_LOG : nArt;
    default:
        return nArt;
    }
}

void CKantenPosition::RegisterWerte()
{
    CBasePosition::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{kKopfWahl, &m_KopfWahl}};
    AddWerte(werte);
}

int CKantenPosition::EndData(UINT nCBID, void* uData)
{
    if (nCBID == kParallelSchwelleNeu || nCBID == kParallelSchwelleAendern)
        return SchwellenBefehl(nCBID);
    // The hip-edit command serves hip and valley rafters and valley boards alike, by the pattern.
    if (IstGratSparrenBefehl(nCBID))
        return GratSparrenBefehl(nCBID);
    // Reached also when the hip test above declined because of the pattern, so the order of these
    // tests decides which routine gets a command that more than one would accept.
    if (IstKehlBohlenBefehl(nCBID))
        return KehlBohlenBefehl(nCBID);
    if (IstKantenPfettenBefehl(nCBID))
        return KantenPfettenBefehl(nCBID);
    if (IstFlugSparrenBefehl(nCBID))
        return FlugSparrenBefehl(nCBID);
    return CBasePosition::EndData(nCBID, uData);
}

int CKantenPosition::SchwellenBefehl(UINT nBefehl)
{
    // Repeated although EndData has already filtered, because the method is public and may be
    // called with any command.
    if (nBefehl != kParallelSchwelleNeu && nBefehl != kParallelSchwelleAendern)
        return 1;
    return CSchwellenBearbeitung::Get().Bearbeite(*this, nBefehl);
}

CTraegerFlaeche* CKantenPosition::GetTraegerFlaeche() const
{
    // The derived plane is not stored: m_pTraegerFlaeche stays null, and code that reads the
    // member directly, as Aktualisieren does, still sees no plane.
    if (m_pTraegerFlaeche || !m_pKante)
        return m_pTraegerFlaeche;
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    GetNachbarFlaechen(pErste, pZweite, *m_pKante);
    return dynamic_cast<CTraegerFlaeche*>(pErste ? pErste : pZweite);
}

void CKantenPosition::GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const
{
    // Cleared first, so a position without an edge gives two nulls, which Aktualisieren takes as a
    // reason to delete.
    pErste = pZweite = nullptr;
    if (!m_pKante)
        return;
    CFlaeche* pF1 = nullptr;
    CFlaeche* pF2 = nullptr;
    C2KantenHolz::GetAnschlussFlaechen(pF1, pF2, *m_pKante);
    pErste = dynamic_cast<CTraegerFlaeche*>(pF1);
    pZweite = dynamic_cast<CTraegerFlaeche*>(pF2);
}

void CKantenPosition::SetKante(CTraegerKante* pKante)
{
    // The same edge with moved ends passes this test: its points are copied anew, but the count
    // stays, since the binding is unchanged.
    if (!pKante || (pKante == m_pKante && LiegtAufEnden(*pKante)))
        return;
    m_pAnfang = NeuerPunkt(pKante->GetAnfangsPunkt());
    // GetEndPunkt answers the start of an edge that is no segment.
    m_pEnde = NeuerPunkt(pKante->GetEndPunkt());
    // The planes beside the edge are the position's planes where it holds none of its own.
    if (m_pKante != pKante)
        CZuordnungsStand::Weiter();
    // Assigned after the comparison above; set any earlier, a new edge would look like the old one
    // and the count would not advance.
    m_pKante = pKante;
}

BOOL CKantenPosition::LiegtAufEnden(const CTraegerKante& kante) const
{
    const CPunkt* pA = kante.GetAnfangsPunkt();
    const CPunkt* pB = kante.GetEndPunkt();
    if (!m_pAnfang || !m_pEnde || !pA || !pB)
        return FALSE;
    // Points A, B match an edge now running B to A, so SetKante leaves them and the position keeps
    // its saved direction.
    return (*m_pAnfang == *pA && *m_pEnde == *pB) || (*m_pAnfang == *pB && *m_pEnde == *pA);
}

void CKantenPosition::SetTraegerFlaeche(CTraegerFlaeche* pFlaeche)
{
    if (m_pTraegerFlaeche != pFlaeche)
        CZuordnungsStand::Weiter();
    m_pTraegerFlaeche = pFlaeche;
}

void CKantenPosition::SetPunkte(const CPunkt& anfang, const CPunkt& ende)
{
    // The edge is left as it is. If these points are not its ends, the next SetKante with the same
    // edge overwrites them.
    m_pAnfang = NeuerPunkt(&anfang);
    m_pEnde = NeuerPunkt(&ende);
}

BOOL CKantenPosition::GetPunkte(CPunkt& anfang, CPunkt& ende) const
{
    if (!m_pAnfang || !m_pEnde)
        return FALSE;
    anfang = *m_pAnfang;
    ende = *m_pEnde;
    return TRUE;
}

CTraegerFlaeche* CKantenPosition::FindeTraegerFlaeche(const CTraegerKante* pKante, CTraegerFlaeche* pFlaeche)
{
    if (!pKante || !pFlaeche)
        return nullptr;
    // Index and curve are required by SucheKante but unused here; only whether the edge was found
    // counts.
    int nIndex = 0, nKurve = 0;
    if (pFlaeche->SucheKante(pKante, nIndex, nKurve))
        return pFlaeche;
    // The array starts at its own m_nBase, not necessarily at 0. Without a list, or with no plane
    // in it holding the edge, the answer is null.
    if (const CTraegerPtrArray* pListe = CTraegerMultiPlane::GetKennungsListe(pFlaeche))
        for (int i = pListe->m_nBase; i <= pListe->GetUpperBound(); ++i)
            if (CTraegerFlaeche* pAndere = pListe->GetAt(i);
                pAndere && pAndere->SucheKante(pKante, nIndex, nKurve))
                return pAndere;
    return nullptr;
}

BOOL CKantenPosition::GetNachbarKanten(CTraegerKante*& pVorher, CTraegerKante*& pNachher) const
{
    pVorher = pNachher = nullptr;
    if (!m_pKante)
        return FALSE;
    CFlaeche* pFlaechen[2] = {nullptr, nullptr};
    GetNachbarFlaechen(pFlaechen[0], pFlaechen[1], *m_pKante);
    const CTraegerFlaeche* pEigene = GetTraegerFlaeche();
    for (const CFlaeche* pFlaeche : pFlaechen)
    {
        // Only the area that is the position's own plane counts, as the neighbours on the other
        // side of the edge are different ones. Without an own plane nothing matches and the answer
        // is FALSE.
        if (!pFlaeche || pFlaeche != pEigene)
            continue;
        int nIndex = 0, nKurve = 0;
        if (!pFlaeche->SucheKante(m_pKante, nIndex, nKurve))
            return FALSE;
        // Edge indices run cyclically: the first edge's predecessor is the last.
        const CKurve* pKurve = pFlaeche->GetKurve(nKurve);
        pVorher = dynamic_cast<CTraegerKante*>(pKurve->GetKante(nIndex - 1, TRUE));
        pNachher = dynamic_cast<CTraegerKante*>(pKurve->GetKante(nIndex + 1, TRUE));
        // If just one neighbour is a carrier edge, its output is set although the answer is FALSE,
        // so callers must go by the answer.
        return pVorher && pNachher;
    }
    return FALSE;
}

BOOL CKantenPosition::IstErstePosition() const
{
    if (!m_pKante || GetNameID() != IDS_KIND_EDGE_RAFTER)
        return FALSE;
    std::vector<CKantenPosition*> positionen;
    SammleKantenSparren(*m_pKante, m_pTraegerFlaeche, positionen);
    // SammleKantenSparren puts the verge rafter with the smallest offset before the others, so
    // being first in its list means being nearest.
    return !positionen.empty() && positionen.front() == this;
}

int CKantenPosition::SammleKantenSparren(const CTraegerKante& kante, const CTraegerFlaeche* pFlaeche,
                                         std::vector<CKantenPosition*>& positionen)
{
    // Edge positions of the derived kinds (eaves boards, ridge purlins of dormers, edge battens)
    // are not edge rafters.
    for (CKantenPosition* pPosition : CKantenPositionsVerzeichnis::AufKante(kante))
        if (pPosition->GetNameID() == IDS_KIND_EDGE_RAFTER && pPosition->GetTraegerFlaeche() == pFlaeche)
            positionen.push_back(pPosition);
    // Null for a pattern of another kind and for a position without a pattern; such positions take
    // no part in the sorting.
    const auto flugSparren = [](const CKantenPosition* pPosition)
    { return dynamic_cast<const CFlugSparren*>(pPosition->GetMuster()); };
    // An exchange sort in which only two verge rafters swap, while other positions keep their
    // place. Offsets 30, none, 10 become 10, none, 30: the pair 30 and none is skipped, then 10 <
    // 30 swaps the outer two. A list that was not empty on entry is sorted and counted as a whole.
    for (std::size_t j = 0; j < positionen.size(); ++j)
        for (std::size_t i = j + 1; i < positionen.size(); ++i)
        {
            const CFlugSparren* pI = flugSparren(positionen[i]);
            const CFlugSparren* pJ = flugSparren(positionen[j]);
            if (pI && pJ && pI->GetAbstand() < pJ->GetAbstand())
                std::swap(positionen[i], positionen[j]);
        }
    return static_cast<int>(positionen.size());
}

BOOL CKantenPosition::IstKantenSchwelleHRB() const
{
    return dynamic_cast<const CKantenSchwelleHRB*>(GetMuster()) != nullptr;
}

BOOL CKantenPosition::IstBogenGaupenKehlbohle(CGaupe** ppGaupe, int* pSeite) const
{
    const CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        ThrowNullPointer();
    if (!dynamic_cast<const CKehlBohle*>(pMuster) || !m_pKante)
        return FALSE;
    // The order fixes the side number: the P plane gives 1, the Q plane 2. If both belong to a
    // curved dormer, P is answered; on FALSE neither output is written.
    const CTraegerFlaeche* pFlaechen[2] = {m_pKante->GetFlaecheP(), m_pKante->GetFlaecheQ()};
    for (int i = 0; i < 2; ++i)
        if (CGaupe* pGaupe = pFlaechen[i] ? pFlaechen[i]->GetHausGrund() : nullptr;
            pGaupe && CTraegerFlaeche::IsBogenGaupe(*pGaupe))
        {
            if (ppGaupe)
                *ppGaupe = pGaupe;
            if (pSeite)
                *pSeite = i + 1;
            return TRUE;
        }
    return FALSE;
}

BOOL CKantenPosition::BerechneRahmen()
{
    if (!GetMuster())
        ThrowNullPointer();
    // Cleared before the base computes, so this reset happens whether or not a frame results.
    m_nMarkiert = 0;
    return CBasePosition::BerechneRahmen();
}

void CKantenPosition::Transformiere(const CAbbildung& abbildung)
{
    // Both points are checked before either is mapped, so a throw cannot leave one end moved and
    // the other not.
    if (!m_pAnfang || !m_pEnde)
        ThrowNullPointer();
    m_pAnfang->Abbilden(abbildung);
    m_pEnde->Abbilden(abbildung);
}

BOOL CKantenPosition::IstZuLoeschen(DWORD dwFlags) const
{
    // Roof positions go on 0x04 alone. Walls and joist layers need the rebuild bit as well and a
    // wall or floor that is itself due for computation: 0x08 keeps a wall position, 0x48 deletes
    // it if its wall answers IsBerechnen.
    if ((dwFlags & kDaecher) && IstDachPosition())
        return TRUE;
    if ((dwFlags & kWaende) && (dwFlags & kNeuaufbau) && IstWandOderSchichtPosition())
        if (const CWand* pWand = GetWand(); pWand && pWand->IsBerechnen())
            return TRUE;
    if ((dwFlags & kDecken) && (dwFlags & kNeuaufbau) && IstBalkenlagenPosition())
        if (const CBoden* pBoden = GetTraegerFlaeche()->GetBoden(); pBoden && pBoden->IsBerechnen())
            return TRUE;
    return FALSE;
}

void CKantenPosition::Aktualisieren(DWORD dwFlags)
{
    // Held, so that deleting the position takes effect only once the update is done.
    const CRefPointer<CKantenPosition> pHalten(this);
    if (IstZuLoeschen(dwFlags))
        return CLoeschDienste::Get().LoeschePosition(this);
    if (!GetMuster())
        ThrowNullPointer();
    // These kinds lie between two planes. With either plane missing or split there is no single
    // replacement to move to, so the position goes.
    if (GetNameID() == IDS_KIND_HIP_RAFTER || GetNameID() == IDS_KIND_ROUND_LOG ||
        dynamic_cast<const CKantenPfette*>(GetMuster()))
    {
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        GetTraegerFlaechen(pErste, pZweite);
        if (!pErste || !pZweite || IstGeteilt(pErste) || IstGeteilt(pZweite))
            return CLoeschDienste::Get().LoeschePosition(this);
    }
    else
    {
        if (!m_pTraegerFlaeche)
            return CLoeschDienste::Get().LoeschePosition(this);
        // A member on one plane survives the split by moving to the current plane. The lookup may
        // give null, hence the second test below.
        if (IstGeteilt(m_pTraegerFlaeche))
            SetTraegerFlaeche(GetAktuelleTraegerFlaeche(m_pTraegerFlaeche));
        if (!m_pTraegerFlaeche)
            return CLoeschDienste::Get().LoeschePosition(this);
    }
    // Matters for the one-plane kinds; without an edge the others have already gone, as
    // GetTraegerFlaechen gave them no planes.
    if (!m_pKante)
        return CLoeschDienste::Get().LoeschePosition(this);
    const BOOL bGeaenderteWand = (IstWandOderSchichtPosition() || IstBalkenlagenPosition()) &&
                                 m_pTraegerFlaeche &&
                                 m_pTraegerFlaeche->GetZustand() == CTraegerFlaeche::Geaendert;
    // Flags 0 and 1 mark only a wall, layer or joist position whose stored plane is in the state
    // Geaendert; from 2 upwards every position that got this far is marked.
    if (dwFlags > 1 || bGeaenderteWand)
        CGesamtBerechnungsDienste::Get().MarkiereGeaendert(this, 1);
}

CKantenPosition* ErzeugeSchwellenPosition(CTraegerFlaeche* pFlaeche, CTraegerKante* pKante,
                                          const CKantenSchwelle* pVorlage)
{
    // The reference keeps the new pattern alive until the position has taken it. A given template
    // is copied, so later edits of the plate leave the template alone.
    const CRefPointer<CKantenSchwelle> pMuster(pVorlage ? new CKantenSchwelle(*pVorlage)
                                                        : new CKantenSchwelle);
    pMuster->AddToDataBase(FALSE);
    return new CKantenPosition(pMuster, pKante, TRUE, pFlaeche);
}
