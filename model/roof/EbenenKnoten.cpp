/*
 * Links roof planes into the stack of their profile and keeps each plane's start height and state
 * in step with its neighbours. A node built with a profile enters at the newest end, and its
 * destructor closes the gap it leaves. States are worked out from the oldest node upward, because
 * each plane is judged against the one below it, and the state queries and the height snapping
 * build on that result. GemeinsamerPunkt stands apart and only reads the planes of the nodes it is
 * given.
 */
#include "model/roof/EbenenKnoten.h"

#include "core/ProgramExceptions.h"
#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "model/roof/DachGraphLesung.h"
#include "model/roof/EbenenProfil.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CEbenenKnoten, CRefObject, 1)

namespace
{
// Serialize branches on this number, so a changed record layout needs a new number and a branch
// that still reads the old order.
constexpr WORD kEbenenKnotenVersion = 3;
// Start heights that differ by less than this from a neighbour's are snapped to it.
constexpr double kFangweite = 0.001;
} // namespace

CEbenenKnoten::CEbenenKnoten(CEbenenProfil* pProfil, CMittlungsEbene* pEbene, double dStartHoehe)
    : m_pProfil(pProfil), m_pEbene(pEbene), m_dStartHoehe(dStartHoehe)
{
    Stapele();
}

CEbenenKnoten::CEbenenKnoten(CEbenenProfil* pProfil, const CPunkt& normale, double d,
                             CKennungsObject* pBesitzer, double dStartHoehe)
    : CEbenenKnoten(pProfil, new CMittlungsEbene(normale, d, pBesitzer, 0), dStartHoehe)
{
}

CEbenenProfil* CEbenenKnoten::GetProfil() const
{
    return m_pProfil;
}

// The former newest node becomes m_pNaechstes, the node below. Pushing A, B and C leaves A as
// m_pAeltestes, C as m_pNeuestes and B as C's m_pNaechstes. Without a profile the node stays
// unlinked and gets no extra reference.
void CEbenenKnoten::Stapele()
{
    if (m_pProfil == nullptr)
        return;
    // The stack holds its nodes, so that a reference taken for a while never ends a node.
    AddRef();
    m_pNaechstes = m_pProfil->m_pNeuestes;
    if (m_pNaechstes)
        m_pNaechstes->m_pVorheriges = this;
    else
        m_pProfil->m_pAeltestes = this;
    m_pProfil->m_pNeuestes = this;
}

CEbenenKnoten::~CEbenenKnoten()
{
    // An empty link alone does not prove that the node is an end, so the profile's end moves only
    // if it names this node. EntferneEbenen has already moved the end it works from when it
    // deletes.
    if (m_pNaechstes)
        m_pNaechstes->m_pVorheriges = m_pVorheriges;
    else if (m_pProfil && m_pProfil->m_pAeltestes == this)
        m_pProfil->m_pAeltestes = m_pVorheriges;
    if (m_pVorheriges)
        m_pVorheriges->m_pNaechstes = m_pNaechstes;
    else if (m_pProfil && m_pProfil->m_pNeuestes == this)
        m_pProfil->m_pNeuestes = m_pNaechstes;
}

const CPunkt& CEbenenKnoten::GetNormale() const
{
    return m_pEbene->GetNormale();
}

double CEbenenKnoten::GetVersatz() const
{
    const CMittlungsEbene* pEbene = m_pEbene;
    return pEbene ? pEbene->GetVersatz() : 0.0;
}

int CEbenenKnoten::GetZustand() const
{
    const CMittlungsEbene* pEbene = m_pEbene;
    return pEbene ? pEbene->GetProfilZustand() : CMittlungsEbene::Unbestimmt;
}

BOOL CEbenenKnoten::IstSenkrecht() const
{
    // Answers from the plane's state, not from its normal, so the states must have been determined
    // before.
    return GetZustand() == CMittlungsEbene::SenkrechtErste;
}

double CEbenenKnoten::GetObereHoehe() const
{
    return m_pVorheriges ? m_pVorheriges->m_dStartHoehe : kHoeheOben;
}

CEbenenKnoten* CEbenenKnoten::GetAeltestes()
{
    CEbenenKnoten* pKnoten = this;
    while (pKnoten->m_pNaechstes)
        pKnoten = pKnoten->m_pNaechstes;
    return pKnoten;
}

int CEbenenKnoten::BestimmeZustaende(double dWert)
{
    CEbenenKnoten* pAeltestes = GetAeltestes();
    CMittlungsEbene* pUnten = pAeltestes->m_pEbene.operator->();
    // The lowest plane has none below it. In an insert it is handed itself as its reference, in
    // the other kinds null.
    const BOOL bEinsatz = m_pProfil && m_pProfil->GetArt() == CEbenenProfil::Einsatz;
    int nErgebnis = pUnten->BestimmeZustand(bEinsatz ? pUnten : nullptr, dWert);
    for (CEbenenKnoten* pKnoten = pAeltestes->m_pVorheriges; pKnoten; pKnoten = pKnoten->m_pVorheriges)
    {
        CMittlungsEbene* pEbene = pKnoten->m_pEbene.operator->();
        // The call stands left of the &&, so planes further up are still determined after one has
        // failed; the result is nonzero only if every call succeeded.
        nErgebnis = pEbene->BestimmeZustand(pUnten, pKnoten->m_dStartHoehe) && nErgebnis;
        pUnten = pEbene;
    }
    return nErgebnis;
}

int CEbenenKnoten::ErneuereZustaende()
{
    return BestimmeZustaende(GetAeltestes()->GetVersatz());
}

int CEbenenKnoten::Verschiebe(const CPunkt& t)
{
    CMittlungsEbene* pEbene = m_pEbene;
    if (pEbene == nullptr || !pEbene->VerschiebeEbene(t))
        return 0;
    // Only the vertical part of the move changes the start height, and a plane that refuses the
    // move leaves it as it was.
    m_dStartHoehe += t.z;
    if (m_pNaechstes && m_pNaechstes->m_pEbene)
        m_pNaechstes->m_pEbene->BestimmeZustand(pEbene, m_pNaechstes->m_dStartHoehe);
    return 1;
}

void CEbenenKnoten::GleicheHoeheAn()
{
    if (m_pProfil == nullptr || m_pProfil->GetArt() != CEbenenProfil::Traufe ||
        GetZustand() != CMittlungsEbene::UeberSenkrechtGleich)
        return;
    // The previous neighbour is tried first, and the first one close enough ends the search.
    for (const CEbenenProfil* pNachbar : {m_pProfil->GetVorheriges(TRUE), m_pProfil->GetNaechstes(TRUE)})
    {
        if (pNachbar == nullptr || pNachbar == m_pProfil || pNachbar->GetArt() != CEbenenProfil::Traufe)
            continue;
        const CEbenenKnoten* pZweites =
            pNachbar->m_pAeltestes ? pNachbar->m_pAeltestes->m_pVorheriges : nullptr;
        // A neighbour with a single plane counts as 100.0, the height without upper end.
        const double a = pZweites ? pZweites->m_dStartHoehe : kHoeheOben;
        const double dDifferenz = a - m_dStartHoehe;
        if (std::fabs(dDifferenz) < GeoEps() || std::fabs(dDifferenz) >= kFangweite)
            continue;
        m_dStartHoehe = a;
        if (m_pNaechstes == nullptr)
            ThrowNullPointer();
        const CPunkt& n = m_pNaechstes->GetNormale();
        // The plane below moves along its normal by the run that belongs to the height change. For
        // a difference of 0.0004 and a slope of 45 degrees the tangent is 1 and the length
        // -0.0004.
        const double dLaenge = -dDifferenz / std::tan(m_pEbene->GetNeigungswinkel());
        m_pNaechstes->Verschiebe(dLaenge * n);
        return;
    }
}

void CEbenenKnoten::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CEbenenKnoten", ar);
    CRefObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kEbenenKnotenVersion, 1);
    trace.Version(wVersion);
    if (ar.IsStoring())
    {
        ar << static_cast<const CObject*>(m_pProfil) << m_dStartHoehe << m_pEbene
           << static_cast<const CObject*>(m_pVorheriges) << static_cast<const CObject*>(m_pNaechstes);
        return;
    }
    const CDachGraphLesung lesung;
    LONG nVeraltet = 0;
    if (wVersion == 2)
    {
        // A reference and a word of a form no longer kept.
        if (CObject* pVeraltet = ar.ReadObject(nullptr))
            DiscardRefusedObject(pVeraltet);
        ar >> nVeraltet;
    }
    m_pProfil = ReadObjectOf<CEbenenProfil>(ar);
    // Versions 1 and 2 carry one more LONG after the profile. It must be read, though its value is
    // dropped, or the start height would be taken from the wrong bytes.
    if (wVersion < 3)
        ar >> nVeraltet;
    ar >> m_dStartHoehe >> m_pEbene;
    // The links are restored without counting; the reference the stack holds on each node is added
    // by CEbenenProfil::Serialize.
    m_pVorheriges = ReadObjectOf<CEbenenKnoten>(ar);
    m_pNaechstes = ReadObjectOf<CEbenenKnoten>(ar);
}

CPunkt GemeinsamerPunkt(const CPunkt& punkt, std::initializer_list<const CEbenenKnoten*> knoten)
{
    const CMittlungsEbene* ebenen[3] = {nullptr, nullptr, nullptr};
    int n = 0;
    for (const CEbenenKnoten* pKnoten : knoten)
    {
        const CMittlungsEbene* pEbene = pKnoten ? pKnoten->GetEbene() : nullptr;
        if (pEbene == nullptr)
            return punkt;
        // Planes are compared by identity, so one shared by several nodes counts once: planes A,
        // B, B, C give three, A, B, B only two and thus the point unchanged.
        if (std::find(ebenen, ebenen + n, pEbene) != ebenen + n)
            continue;
        if (n == 3)
            return punkt;
        ebenen[n++] = pEbene;
    }
    CPunkt gemeinsam;
    // The count is tested first, since the later entries are null below three. The negated
    // comparison also turns down a distance that is not a number.
    if (n < 3 || !SchnittpunktDreiEbenen(gemeinsam, *ebenen[0], *ebenen[1], *ebenen[2]) ||
        !(gemeinsam.Abstand(punkt) < 10.0 * GeoEps()))
        return punkt;
    return gemeinsam;
}
