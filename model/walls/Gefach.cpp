// The bay member base with its stored form and its face over two bays, the nog's slope, the bay
// position with its stored form and its members on the bay, and the brace row.
#include "model/walls/Gefach.h"

#include "core/ReadObjectOf.h"
#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/PositionsHolz.h"
#include "model/walls/Band.h"
#include "model/walls/GefachUmriss.h"
#include "model/walls/Stich.h"

#include <cmath>
#include <vector>

// The schema numbers 3 and 2 match the newest versions that the Serialize methods below pass to
// SerializeVersion, so they rise together. The nog and the brace row are only dynamic: they have
// run-time type information but cannot be created from an archive.
IMPLEMENT_SERIAL(CGefachPosition, CFlaechenPosition, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CGefachHolz, CFlaechenHolz, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNAMIC(CRiegel, CGefachHolz)
IMPLEMENT_DYNAMIC(CBandLage, CFachwerkLage)

CGefachHolz::CGefachHolz(BOOL bSpeichern) : CFlaechenHolz(FALSE)
{
    if (bSpeichern)
        AddToDataBase(TRUE);
}

CGefachHolz::CGefachHolz(const CGefachHolz& andere, BOOL bSpeichern) : CFlaechenHolz(andere, FALSE)
{
    if (bSpeichern)
        AddToDataBase(TRUE);
}

void CGefachHolz::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CGefachHolz", ar);
    CFlaechenHolz::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    trace.Version(wVersion);
    // The mark is only set here and never cleared; the kind test keeps it off other bay members
    // with a version-1 record.
    if (wVersion == 1 && IsKindOf(RUNTIME_CLASS(CStich)))
        m_bAlterStich = TRUE;
}

void CGefachHolz::SchiebeUmObholzZurueck(CTraegerArray& konturFlaechen) const
{
    if (std::fabs(m_Obholz.m_Value) < GeoEps())
        return;
    // The array counts from 1. With 20 above, each face moves 20 against its own normal, so faces
    // of different direction move different ways.
    for (int i = 1; i <= konturFlaechen.GetSize(); ++i)
        konturFlaechen.GetAt(i)->VerschiebeNormal(-m_Obholz.m_Value);
}

BOOL CGefachHolz::IstSteigend(const CGefachPosition& /*position*/) const
{
    return FALSE;
}

BOOL CGefachHolz::IstFallend(const CGefachPosition& /*position*/) const
{
    return FALSE;
}

BOOL CGefachHolz::IstWaagerecht(const CGefachPosition& /*position*/) const
{
    return FALSE;
}

void CGefachHolz::GetGefache(CGefach*& pAnfang, CGefach*& pEnde, const CGefachPosition& position) const
{
    // Two equal bays make GetKontur1 answer FALSE, so a pattern spanning two bays has to override
    // this.
    pAnfang = pEnde = position.GetGefach();
}

BOOL CGefachHolz::BerechneLage(const CGefachPosition& /*position*/)
{
    return FALSE;
}

namespace
{
// The corners of the bay's outline passed walking it in its sense from a point on edge nVon to a
// point on edge nBis: the ends of edges nVon to nBis - 1, none when both lie on one edge.
void WandereUmriss(std::vector<CPunkt>& punkte, const CGefach& gefach, int nVon, int nBis)
{
    const std::vector<CPunkt> ecken = GetGefachUmriss(gefach);
    const int n = static_cast<int>(ecken.size());
    // Both edge numbers must lie in 1 to n. With four corners, nVon 3 and nBis 1 add ecken[3] and
    // ecken[0]: k runs 3, 4, 1. An empty outline adds nothing, and the test of n also keeps the
    // modulo from dividing by zero.
    for (int k = nVon; n > 0 && k != nBis; k = k % n + 1)
        punkte.push_back(ecken[k % n]);
}
} // namespace

BOOL CGefachHolz::GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                             const CTraegerArray& /*flaechen*/) const
{
    const CGefachPosition* pPosition = position.AsGefachPosition();
    CGefach* pErstes = nullptr;
    CGefach* pZweites = nullptr;
    // A position of another kind leaves both bays null and ends in the FALSE below, which is why
    // pPosition is dereferenced further down without a test of its own.
    if (pPosition)
        GetGefache(pErstes, pZweites, *pPosition);
    const CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
    const CPunkt* pNormale = pTraeger ? pTraeger->GetNormale() : nullptr;
    if (!pErstes || !pZweites || pErstes == pZweites || !pNormale)
        return FALSE;
    CPunkt a = position.GetRahmen()[0];
    // Turning the axis upwards fixes the sense of b, and with it which long edge is L1 and which
    // L2; a level axis keeps the sense it has.
    if (a.z < -GeoEps())
        a = -a;
    CPunkt b = pNormale->Kreuzprodukt(a);
    // The product has no length when the axis runs along the plane's normal, and then the member
    // has no width direction in the plane.
    if (!b.Normiere())
        return FALSE;
    const CPunkt h = 0.5 * GetBreiteMass() * b;
    const CPunkt& achse = GetBezugspunkt();
    const CPunkt L1 = achse - h;
    const CPunkt L2 = achse + h;
    const BOOL bSteigend = IstSteigend(*pPosition);
    // Y is the bay the member starts from, X the one it ends in. A level member is not rising and
    // so takes the falling branch, with Y the second bay.
    const CGefach& X = bSteigend ? *pZweites : *pErstes;
    const CGefach& Y = bSteigend ? *pErstes : *pZweites;
    CPunkt d, e, f, g;
    int nD = 0, nE = 0, nF = 0, nG = 0;
    // The start lies least along the wall when rising, greatest when falling; the far end the
    // other way round.
    if (!SchneideGefachRand(Y, L1, a, bSteigend, TRUE, d, nD) ||
        !SchneideGefachRand(X, L1, a, !bSteigend, FALSE, e, nE) ||
        !SchneideGefachRand(X, L2, a, !bSteigend, FALSE, f, nF) ||
        !SchneideGefachRand(Y, L2, a, bSteigend, TRUE, g, nG))
        return FALSE;
    std::vector<CPunkt> punkte{d, e};
    // If e and f lie on one edge no corner comes between them. With e on edge 2 and f on edge 3,
    // ecken[2] is added, so the face fills the corner of the bay instead of cutting across it.
    WandereUmriss(punkte, X, nE, nF);
    punkte.push_back(f);
    punkte.push_back(g);
    WandereUmriss(punkte, Y, nG, nD);
    CRefObjectArray<CObjPunkt> ecken;
    for (const CPunkt& p : punkte)
        ecken.Add(new CObjPunkt(p));
    CRefPointer<CTraegerFlaeche> pKontur(new CTraegerFlaeche);
    pKontur->SetPunkteBereinigt(ecken, TRUE);
    if (!pKontur->IsLeer())
        konturFlaechen.Add(pKontur);
    return konturFlaechen.GetSize() > 0;
}

BOOL CRiegel::IstSteigend(const CGefachPosition& /*position*/) const
{
    // With h1 800 and h2 1000 the nog rises, with the values exchanged it falls. The tolerance on
    // this side keeps heights that differ by less from counting as a slope, so rising, falling and
    // level exclude one another.
    return m_h1 + GeoEps() < m_h2;
}

BOOL CRiegel::IstFallend(const CGefachPosition& /*position*/) const
{
    return m_h2 + GeoEps() < m_h1;
}

BOOL CRiegel::IstWaagerecht(const CGefachPosition& /*position*/) const
{
    return std::fabs(m_h1 - m_h2) < GeoEps();
}

CGefachPosition::CGefachPosition(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, CGefach* pGefach, int nFlag)
    : CFlaechenPosition(pMuster, pFlaeche, nFlag)
{
    // The bay goes through SetGefach and not through an initialiser, because the position must
    // also enter the bay's list.
    SetGefach(pGefach);
}

CGefachPosition::~CGefachPosition()
{
    SetGefach(nullptr);
}

void CGefachPosition::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CGefachPosition", ar);
    CFlaechenPosition::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 3, 1);
    trace.Version(wVersion);
    if (ar.IsStoring())
    {
        // The reading branch below takes the fields in this same order. The row itself is not
        // written, only its flag.
        ar << static_cast<LONG>(m_nLagenFlag) << m_pPartner << m_pGefach << m_pHolz
           << static_cast<LONG>(m_nSeite);
        return;
    }
    LONG nWert = 0;
    if (wVersion == 3)
    {
        ar >> nWert;
        m_nLagenFlag = static_cast<int>(nWert);
    }
    if (wVersion >= 2)
        m_pPartner = ReadObjectOf<CGefachPosition>(ar);
    // Held in a local until the end: SetGefach compares with the bay held so far to leave its
    // list, so m_pGefach must not be overwritten first.
    CGefach* pGefach = ReadObjectOf<CGefach>(ar);
    m_pHolz = ReadObjectOf<CPositionsHolz>(ar);
    ar >> nWert;
    m_nSeite = static_cast<int>(nWert);
    SetGefach(pGefach);
}

BOOL CGefachPosition::Berechnen(CTraegerArray& /*flaechen*/)
{
    const CGefach* pGefach = GetGefach();
    CRefPointer<CTraegerFlaeche> pFlaeche = pGefach ? GefachFlaeche(*pGefach) : nullptr;
    // The area is also null when the bay has no carrier plane of its own or an empty range. The
    // test stands before the base's computation, so that the existing members are not touched.
    if (!pFlaeche || !GetTraegerFlaeche())
        return FALSE;
    CTraegerArray imGefach;
    imGefach.Add(pFlaeche);
    return CFlaechenPosition::Berechnen(imGefach);
}

CGefach* CGefachPosition::GetGefach() const
{
    return m_pGefach;
}

void CGefachPosition::SetGefach(CGefach* pGefach)
{
    // The old list is left while m_pGefach still names it. Setting the same bay again skips this,
    // and the list's Add ignores a position it already holds, so the position keeps its place
    // there.
    if (m_pGefach && m_pGefach != pGefach)
        m_pGefach->Positionen.Entferne(this);
    m_pGefach = pGefach;
    // Once only, also for a position read that its bay listed.
    if (pGefach)
        pGefach->Positionen.Add(this);
}

CPositionsHolz* CGefachPosition::GetHolz() const
{
    return m_pHolz;
}

void CGefachPosition::SetHolz(CPositionsHolz* pHolz)
{
    m_pHolz = pHolz;
}

CGefachPosition* CGefachPosition::GetPartner() const
{
    return m_pPartner;
}

void CGefachPosition::SetPartner(CGefachPosition* pPartner)
{
    // Links this side only; the partner's own pointer has to be set by a call on the partner.
    m_pPartner = pPartner;
}

CFachwerkLage* CGefachPosition::GetLage() const
{
    return m_pLage;
}

void CGefachPosition::SetLage(CFachwerkLage* pLage)
{
    m_pLage = pLage;
    // Null clears the flag too. After reading, the flag can be 1 while GetLage still gives null,
    // until the row is set here.
    m_nLagenFlag = pLage ? 1 : 0;
}

CBand* CBandLage::GetBand() const
{
    // The inner cast takes the plain pointer out of the counted reference, since dynamic_cast
    // needs one; a row without a pattern gives null.
    return dynamic_cast<CBand*>(static_cast<CHolzMuster*>(m_pMuster));
}

CPositionsHolz* CBandLage::GetHolz() const
{
    return m_pHolz;
}

void CBandLage::Setze(CHolzMuster* pMuster, CPositionsHolz* pHolz)
{
    // The pattern is held by a counted reference and lives at least as long as the row refers to
    // it; the reference member is not owned.
    m_pMuster = pMuster;
    m_pHolz = pHolz;
}

void CBandLage::VergissHolz()
{
    // Only the reference member is dropped; pattern and carrier plane stay, so the row still
    // answers GetBand.
    m_pHolz = nullptr;
}

CTraegerFlaeche* CBandLage::GetTraegerFlaeche() const
{
    return m_pFlaeche;
}

void CBandLage::SetTraegerFlaeche(CTraegerFlaeche* pFlaeche)
{
    m_pFlaeche = pFlaeche;
}
