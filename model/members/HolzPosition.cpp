// What the member answers through its position and pattern: the kind of position, its division and
// wall, the frame matrix, the pattern classes and kinds, and the shape compared in the own frame.
#include "model/members/Holz.h"

#include "core/ProgramExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreiesHolz.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KehlBohle.h"
#include "model/positions/Pfette.h"
#include "model/positions/Pfosten.h"
#include "model/roofmembers/GratSparren.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>

namespace
{
// Window, chimney, double-tie and plain filling timber.
constexpr UINT kFuellHoelzer[] = {IDS_KIND_WINDOW_FILLING, IDS_KIND_CHIMNEY_FILLING,
                                  IDS_KIND_DOUBLE_TIE_FILLING, IDS_KIND_FILLING};
// Wall lathing, boarding and the two further lathing carriers.
constexpr UINT kLattungsTraeger[] = {IDS_KIND_WALL_LATHING, IDS_KIND_BOARDING, IDS_KIND_BATTEN,
                                     IDS_KIND_COUNTER_BATTEN};

template <std::size_t N> BOOL IstEineVon(UINT nArt, const UINT (&arten)[N])
{
    return std::find(std::begin(arten), std::end(arten), nArt) != std::end(arten);
}
} // namespace

CFlaechenPosition* CHolz::GetFlaechenPosition() const
{
    return KindCast<CFlaechenPosition>(GetPosition());
}

CKantenPosition* CHolz::GetKantenPosition() const
{
    return KindCast<CKantenPosition>(GetPosition());
}

CTeilung* CHolz::GetTeilung() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition ? pPosition->GetTeilung() : nullptr;
}

// Hands out a reference into the position, so a caller can change the mark through a const member,
// and members with the same position share it. Without a position there is nothing to refer to,
// hence the exception.
BYTE& CHolz::GetPositionsMarke() const
{
    CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        ThrowNullPointer();
    return pPosition->m_byModus;
}

CWand* CHolz::GetWand() const
{
    const CBasePosition* pPosition = GetPosition();
    const CTraegerFlaeche* pTraeger = pPosition ? pPosition->GetTraegerFlaeche() : nullptr;
    return pTraeger ? pTraeger->GetWand() : nullptr;
}

// Multiplying a world vector by this matrix gives its components along the member's axes;
// ImEigenenRahmen relies on that.
void CHolz::GetMatrix(CMatrix& matrix) const
{
    CPunkt x, y, z;
    GetRichtungen(x, y, z);
    matrix = CMatrix(x, y, z, TRUE);
}

BOOL CHolz::IstGaupenHolz() const
{
    const CBasePosition* pPosition = GetPosition();
    const CTraegerFlaeche* pTraeger = pPosition ? pPosition->GetTraegerFlaeche() : nullptr;
    return pTraeger && pTraeger->GetArt() == CTraegerFlaeche::kArtGaupe;
}

// Surfaces are matched by number and not by address.
BOOL CHolz::LiegtAufTraegerFlaeche(const CTraegerFlaeche& flaeche) const
{
    // A member between two edges lies on either of their planes.
    return HatTraegerFlaeche([&flaeche](const CTraegerFlaeche& traeger)
                             { return traeger.GetNummer() == flaeche.GetNummer(); });
}

// With bGenau the pattern must be of exactly this class; otherwise a derived class passes too. A
// member without a pattern is of no class.
BOOL CHolz::MusterIst(const CRuntimeClass* pKlasse, BOOL bGenau) const
{
    const CHolzMuster* pMuster = GetMuster();
    return pMuster && (bGenau ? pMuster->GetRuntimeClass() == pKlasse : pMuster->IsKindOf(pKlasse));
}

// Exact test: a pattern of a class derived from CSparren is not a rafter here, though
// IstSparrenMitSchraegwinkel accepts it.
BOOL CHolz::IstSparren() const
{
    return MusterIst(RUNTIME_CLASS(CSparren), TRUE);
}

BOOL CHolz::IstPfosten() const
{
    return MusterIst(RUNTIME_CLASS(CPfosten), TRUE);
}

BOOL CHolz::IstGratSparren() const
{
    return MusterIst(RUNTIME_CLASS(CGratSparren), TRUE);
}

BOOL CHolz::IstKehlBohle() const
{
    return MusterIst(RUNTIME_CLASS(CKehlBohle), TRUE);
}

// Derived classes count here, unlike in the exact tests above.
BOOL CHolz::IstPfette() const
{
    return MusterIst(RUNTIME_CLASS(CPfette), FALSE);
}

BOOL CHolz::IstKantenPfette() const
{
    return MusterIst(RUNTIME_CLASS(CKantenPfette), FALSE);
}

// Needs both the pattern class and the kind, which is asked of the position and not through
// GetBezeichnungsId.
BOOL CHolz::IstFreiesVerbindungsholz() const
{
    return MusterIst(RUNTIME_CLASS(CFreiesHolz), FALSE) &&
           GetPosition()->GetHolzArtId() == IDS_KIND_CONNECTING;
}

// Either the dimension calls itself a profile, or its record has a web width or flange thickness
// above the tolerance. With no record, or both values zero, the section is not profiled.
BOOL CHolz::IstProfiliert() const
{
    const CHolzMuster* pMuster = GetMuster();
    const Dimension* pQuerschnitt = pMuster ? pMuster->GetDimension() : nullptr;
    if (!pQuerschnitt)
        return FALSE;
    if (pQuerschnitt->IsProfil())
        return TRUE;
    const Datensatz_Querschnitt* pRecord = pQuerschnitt->Querschnitt;
    return pRecord &&
           (pRecord->m_Stegbreite.m_Value > GeoEps() || pRecord->m_Flanschdicke.m_Value > GeoEps());
}

BOOL CHolz::IstSparrenMitSchraegwinkel() const
{
    if (!MusterIst(RUNTIME_CLASS(CSparren), FALSE))
        return FALSE;
    double dWinkel1 = 0.0;
    double dWinkel2 = 0.0;
    double dWinkel3 = 0.0;
    // The class test above has already ruled out a null pattern. All three angles must be fetched,
    // but only the first decides.
    GetMuster()->GetWinkel(dWinkel1, dWinkel2, dWinkel3);
    // The angle is in radians and π/2 is the square case: 80 degrees is about 1.396, which is
    // 0.175 off, so the answer is TRUE.
    return std::fabs(dWinkel1 - M_PI / 2.0) > GeoEps();
}

BOOL CHolz::IstEckStaender() const
{
    return GetBezeichnungsId() == IDS_KIND_CORNER_STUD;
}

BOOL CHolz::IstSchwelle() const
{
    return GetBezeichnungsId() == IDS_KIND_SILL;
}

BOOL CHolz::IstUnterzug() const
{
    return GetBezeichnungsId() == IDS_KIND_BEARER;
}

// Decided by the kind id alone; the class of the pattern plays no part.
BOOL CHolz::IstFuellHolz() const
{
    return IstEineVon(GetBezeichnungsId(), kFuellHoelzer);
}

BOOL CHolz::IstLattungsTraeger() const
{
    return IstEineVon(GetBezeichnungsId(), kLattungsTraeger);
}

namespace
{
// The body in the member's own frame: its reference point the origin, its axes those of the world.
CRefPointer<CHolzMultiPlane> ImEigenenRahmen(const CHolz& holz, const CHolzMultiPlane& koerper)
{
    CMatrix rahmen;
    holz.GetMatrix(rahmen);
    const CBasePosition* pPosition = holz.GetPosition();
    const CPunkt bezug = pPosition ? pPosition->GetRahmen()[3] : CPunkt();
    // The shift is turned into the member frame because it applies after the rotation. With the
    // reference at (5,0,0) and member axes x (0,1,0) and y (-1,0,0), the shift is (0,5,0); the
    // world point (5,2,0) turns to (2,-5,0) and lands at (2,0,0), 2 along the member.
    const CPunkt verschiebung = -1.0 * rahmen.Multipliziere(bezug);
    CAffineAbbildung abbildung(rahmen, &verschiebung);
    // Works on a copy, so the member's own body stays where it is.
    CRefPointer<CHolzMultiPlane> kopie(new CHolzMultiPlane);
    if (!kopie->AnhaengenKopien(&koerper) || !kopie->Transformiere(&abbildung))
        return nullptr;
    return kopie;
}
} // namespace

// Compares shapes apart from place and direction, since both bodies are first moved into their own
// frames. A missing body or a failed transformation gives FALSE, so two members without bodies are
// not equal.
BOOL CHolz::IstGleich(const CHolz& anderes) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    const CHolzMultiPlane* pAnderer = anderes.GetKoerper();
    if (!pKoerper || !pAnderer)
        return FALSE;
    const CRefPointer<CHolzMultiPlane> eigener = ImEigenenRahmen(*this, *pKoerper);
    const CRefPointer<CHolzMultiPlane> fremder = ImEigenenRahmen(anderes, *pAnderer);
    return eigener && fremder && eigener->IsGleich(*fremder);
}

// The result tells where the corner came from, not whether there is one: TRUE for the remembered
// corner, FALSE for one measured now on the present body. Without either, minimum keeps the
// caller's value. GetRohMax works the same way.
BOOL CHolz::GetRohMin(CPunkt& minimum) const
{
    if (m_pRohMin)
    {
        minimum = *m_pRohMin;
        return TRUE;
    }
    CPunkt maximum;
    HuellKoerper(minimum, maximum);
    return FALSE;
}

BOOL CHolz::GetRohMax(CPunkt& maximum) const
{
    if (m_pRohMax)
    {
        maximum = *m_pRohMax;
        return TRUE;
    }
    CPunkt minimum;
    HuellKoerper(minimum, maximum);
    return FALSE;
}

// Remembers the box of the body as it is at the first call that finds one. Later calls change
// nothing, so the corners stay even when the body is cut afterwards.
void CHolz::MerkeRohBox()
{
    if ((m_pRohMin && m_pRohMax) || !GetKoerper())
        return;
    CPunkt minimum, maximum;
    HuellKoerper(minimum, maximum);
    // Each corner is filled on its own, so one that is already set survives when only the other is
    // missing.
    if (!m_pRohMin)
        m_pRohMin = std::make_unique<CPunkt>(minimum);
    if (!m_pRohMax)
        m_pRohMax = std::make_unique<CPunkt>(maximum);
}
