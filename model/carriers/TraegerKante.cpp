/*
 * Gives the edges of carrier planes a kind, a head pattern, a number and a linked plane, and
 * carries these through copying, joining, splitting and storing. BestimmeArt derives the kind from
 * the planes on both sides; KannVereinigen compares it, and UebernimmAttribute and Teile hand it
 * on. The kind is stored, not computed on demand, so queries such as IsBogenGaupenKante answer
 * from its last setting.
 */
#include "model/carriers/TraegerKante.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CTraegerKante, CObjKante, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr WORD kTraegerKanteVersion = 3;

// A vector of length zero comes back unchanged instead of being divided by its length.
CPunkt Einheit(const CPunkt& v)
{
    CPunkt e = v;
    if (e.Betrag() > 0.0)
        e.Normiere();
    return e;
}
} // namespace

// Serialize turns a kind missing from this list into kUnbestimmt, so a new enumerator must be
// added here too or it is lost on loading.
bool CTraegerKante::IsGueltigeArt(int nArt)
{
    switch (nArt)
    {
    case kFirstSteigend:
    case kFirstFallend:
    case kNachbar:
    case kFrei:
    case kOrtgang:
    case kTraufe:
    case kKnick:
    case kKontur:
    case kUnbestimmt:
    case kZangenRand:
    case kFremdSteigend:
    case kFremdFallend:
    case kLochFrei:
    case kLochOrtgang:
    case kLochTraufe:
        return true;
    default:
        return false;
    }
}

CTraegerKante::CTraegerKante() = default;

CTraegerKante::CTraegerKante(const CPunktRef& a, const CPunktRef& b, int nTyp, int nArt)
    : CObjKante(a, b, nTyp), m_nArt(nArt)
{
}

CTraegerKante::CTraegerKante(const CPunkt& a, const CPunkt& b, int nArt) : CObjKante(a, b), m_nArt(nArt) {}

CTraegerKante::CTraegerKante(const CObjKante& andere) : CObjKante(andere) {}

CTraegerKante::CTraegerKante(const CTraegerKante& andere) : CObjKante(andere)
{
    UebernimmVon(andere, true);
}

CTraegerKante::~CTraegerKante()
{
    m_pKopfMuster = nullptr;
    m_pVerbundeneFlaeche = nullptr;
}

// The copy constructor and Teile take the linked plane along; UebernimmMerkmale leaves the one
// this edge already has.
void CTraegerKante::UebernimmVon(const CTraegerKante& quelle, bool bMitFlaeche)
{
    if (bMitFlaeche)
        m_pVerbundeneFlaeche = quelle.m_pVerbundeneFlaeche;
    m_nArt = quelle.m_nArt;
    m_pKopfMuster = quelle.m_pKopfMuster;
    m_Nummer = quelle.m_Nummer;
}

CObjKante* CTraegerKante::CreateKopie() const
{
    CTraegerKante* pKopie = KopieVon(*this);
    pKopie->m_pVerbundeneFlaeche = nullptr;
    return pKopie;
}

BOOL CTraegerKante::KannVereinigen(CObjKante* pAndere)
{
    // A null or plain model edge fails the cast and is not joined. Head pattern and number are not
    // compared, so edges differing only there can still become one.
    const auto* pTraeger = dynamic_cast<const CTraegerKante*>(pAndere);
    return pTraeger && pTraeger->m_nArt == m_nArt;
}

void CTraegerKante::UebernimmAttribute(CRefObjectArray<CObjKante>& kanten)
{
    if (kanten.GetSize() == 0)
        return;
    // Where a missing area touches the plane's outline from outside, the outline edge decides how
    // members end there: the boolean names coincident edges in no fixed order, and taking the
    // missing area's edge on some members and the outline's on their mirror images would cut
    // symmetric members differently.
    const CTraegerKante* pQuelle = dynamic_cast<const CTraegerKante*>(kanten.GetAt(kanten.m_nBase));
    // The first edge wins unless its kind is kKontur. Kinds 10, 16, 8 give 8 with that edge's head
    // pattern; 10, 16 stay at 10. If the first edge is no carrier edge, this edge keeps what it
    // has.
    if (pQuelle && pQuelle->m_nArt == kKontur)
        for (int i = kanten.m_nBase + 1; i <= kanten.GetUpperBound(); ++i)
            if (const auto* pUmriss = dynamic_cast<const CTraegerKante*>(kanten.GetAt(i));
                pUmriss && pUmriss->m_nArt != kKontur && pUmriss->m_nArt != kUnbestimmt)
            {
                pQuelle = pUmriss;
                break;
            }
    if (pQuelle)
    {
        m_pKopfMuster = pQuelle->m_pKopfMuster;
        m_nArt = pQuelle->m_nArt;
    }
}

void CTraegerKante::GibAttributeWeiter(CObjKante* pAndere)
{
    if (auto* pTraeger = dynamic_cast<CTraegerKante*>(pAndere))
        pTraeger->m_pKopfMuster = m_pKopfMuster;
}

BOOL CTraegerKante::Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
                          CRefPointer<CObjKante>& rest)
{
    return TeileUndReicheWeiter(n, pErster, P, Y, rest,
                                [this](CObjKante& teil)
                                {
                                    if (auto* pTraeger = dynamic_cast<CTraegerKante*>(&teil))
                                        pTraeger->UebernimmVon(*this, true);
                                });
}

CKopfMuster* CTraegerKante::GetKopfMuster() const
{
    return m_pKopfMuster;
}

void CTraegerKante::SetKopfMuster(CKopfMuster* pMuster)
{
    m_pKopfMuster = pMuster;
}

CTraegerFlaeche* CTraegerKante::GetVerbundeneFlaeche() const
{
    return m_pVerbundeneFlaeche;
}

void CTraegerKante::SetNummer(int nNummer)
{
    m_Nummer = Int(nNummer);
}

CTraegerFlaeche* CTraegerKante::GetFlaecheP() const
{
    // Null also when the area there is no carrier plane, so null does not prove the side empty;
    // Ausrichten asks for the kernel areas instead.
    return dynamic_cast<CTraegerFlaeche*>(GetFlaecheVorwaerts(TRUE));
}

CTraegerFlaeche* CTraegerKante::GetFlaecheQ() const
{
    return dynamic_cast<CTraegerFlaeche*>(GetFlaecheRueckwaerts(TRUE));
}

CGaupe* CTraegerKante::GetKantenHausGrund() const
{
    for (const CTraegerFlaeche* pFlaeche : {GetFlaecheP(), GetFlaecheQ()})
        if (pFlaeche)
            if (CGaupe* pHausGrund = pFlaeche->GetHausGrund())
                return pHausGrund;
    return nullptr;
}

void CTraegerKante::Ausrichten()
{
    if (!GetFlaecheVorwaerts(TRUE) && GetFlaecheRueckwaerts(TRUE))
        Umdrehen();
}

BOOL CTraegerKante::IsBogenGaupenKante() const
{
    if (!IsArt2())
        return FALSE;
    const CTraegerFlaeche* pP = GetFlaecheP();
    const CTraegerFlaeche* pQ = GetFlaecheQ();
    return (pP && pP->IsBogenGaupenSeitenflaeche()) || (pQ && pQ->IsBogenGaupenSeitenflaeche());
}

BOOL CTraegerKante::IsTraegerArtig(const CTraegerFlaeche* pFlaeche)
{
    if (!pFlaeche)
        return FALSE;
    switch (pFlaeche->GetArt())
    {
    case 1:
    case 2:
    case 3:
    case 11:
    case 7:
    case 13:
        return TRUE;
    // A vertical face has a normal with z near 0 and drops out here; the absolute value lets faces
    // looking downwards count too.
    case 14:
    case 15:
    case 16:
        return std::fabs(pFlaeche->GetNormale()->z) >= GeoEps();
    default:
        return FALSE;
    }
}

int CTraegerKante::BestimmeArt(const CTraegerFlaeche* pFrager)
{
    CTraegerFlaeche* pP = GetFlaecheP();
    if (!pFrager || pFrager != pP || (GetArtWort() & LoseVorwaerts) != 0)
        return 0;
    // Reset before the first return, so a P that is not roof-like answers 1 with the kind
    // undetermined.
    m_nArt = kUnbestimmt;
    if (!IsTraegerArtig(pP))
        return 1;
    const CTraegerFlaeche* pQ = GetFlaecheQ();
    CPunkt e;
    GetRichtung(e);
    e = Einheit(e);
    const bool bWaagerecht = std::fabs(e.z) < GeoEps();
    if (!IsTraegerArtig(pQ))
    {
        m_nArt = kFrei;
        if (pP->GetRichtungsvektor().Skalarprodukt(e) > 0.0)
            m_nArt = bWaagerecht && pP->GetArt() == 2 ? kKnick : kTraufe;
        const double dPlan = pP->IsGaupenSonderflaeche() ? pP->GetBezugsRichtung() : pP->GetRichtung();
        // Tested last, so it overrides the kinds set above. With dPlan 0 the direction is (1, 0,
        // 0); an edge along (0, 0.6, 0.8) has the product 0 with it and becomes kOrtgang.
        if (IstRechtwinklig(e, CPunkt(std::cos(dPlan), std::sin(dPlan), 0.0)))
            m_nArt = kOrtgang;
        // On a curve other than the outer one 6, 7 and 8 become 22, 23 and 24; kKnick has no
        // counterpart for holes and ends as kUnbestimmt.
        if (GetKurveVorwaerts() != pP->GetAussenKurve())
        {
            switch (m_nArt)
            {
            case kFrei:
                m_nArt = kLochFrei;
                break;
            case kOrtgang:
                m_nArt = kLochOrtgang;
                break;
            case kTraufe:
                m_nArt = kLochTraufe;
                break;
            default:
                m_nArt = kUnbestimmt;
                break;
            }
        }
        return 1;
    }
    if (bWaagerecht)
    {
        m_nArt = kKnick;
        // Half the angle tells opposite directions from equal ones: 0 and pi give sin(pi/2) = 1,
        // so the planes differ, while 0 and 2 pi give about 0 and the edge stays kKnick. The sine
        // of the full difference would be 0 in both cases.
        if (std::fabs(std::sin((pP->GetRichtung() - pQ->GetRichtung()) / 2.0)) > GeoEps())
            m_nArt = pP->GetRichtungsvektor().Skalarprodukt(e) > 0.0 ? kFirstFallend : kNachbar;
        return 1;
    }
    const bool bFremd = !pQ->IsDachflaeche() || (pP->GetArt() != 3 && (GetArtWort() & LoseRueckwaerts) != 0);
    // The cross product lies along the planes' line of intersection, and its sign against the edge
    // tells the two turnings apart. Normals (0.6, 0, 0.8) and (0, 0.6, 0.8) give (-0.48, -0.48,
    // 0.36), so an edge rising that way is kFirstSteigend. Parallel normals give 0 and take the
    // else branch.
    const CPunkt c = pP->GetNormale()->Kreuzprodukt(*pQ->GetNormale());
    if (c.Skalarprodukt(e) > 0.0)
        m_nArt = bFremd ? kFremdSteigend : kFirstSteigend;
    else
        m_nArt = bFremd ? kFremdFallend : kFirstFallend;
    return 1;
}

void CTraegerKante::Serialize(CArchive& ar)
{
    CObjKante::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kTraegerKanteVersion, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nArt);
        ar << static_cast<const CObject*>(static_cast<CTraegerFlaeche*>(m_pVerbundeneFlaeche));
        ar << static_cast<const CObject*>(static_cast<CKopfMuster*>(m_pKopfMuster));
        ar << m_Nummer;
        return;
    }
    int nArt = 0;
    // Versions 1 and 2 hold the kind as a short and no number; reading a LONG there would shift
    // every later value.
    if (wVersion >= 3)
    {
        LONG lArt = 0;
        ar >> lArt;
        nArt = static_cast<int>(lArt);
    }
    else
    {
        short sArt = 0;
        ar >> sArt;
        nArt = sArt;
    }
    // An edge made from a plain model edge may have stored any value as its kind.
    m_nArt = IsGueltigeArt(nArt) ? nArt : kUnbestimmt;
    m_pVerbundeneFlaeche = ReadObjectOf<CTraegerFlaeche>(ar);
    m_pKopfMuster = ReadObjectOf<CKopfMuster>(ar);
    if (wVersion >= 3)
        ar >> m_Nummer;
}
