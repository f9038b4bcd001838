/*
 * Builds the body that marks an opening and adds the opening's graphics to an array.
 * BerechneKoerper takes the measures from the obstruction and the position and direction from the
 * carrier plane, and BaueMarke turns them into three level faces. BuildGOArray adds the body
 * first, then the positions, then the labels. Where the body is absent or too small to see, it
 * falls back on a fixed marker face.
 */
#include "model/openings/AuswechslungsMultiPlane.h"

#include "core/FeldPtr.h"
#include "core/GraphObjArray.h"
#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/ObjPunkt.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/FensterBlattAuswahl.h"
#include "model/positions/BasePosition.h"
#include "model/services/BeschriftungsBereich.h"

#include <cmath>
#include <initializer_list>

TAM_IMPLEMENT_KOERPER(CAuswechslungsMultiPlane, CSimplePlaneMultiPlane,
                      VERSIONABLE_SCHEMA | CAuswechslungsMultiPlane::kVersion)

namespace
{
// A face through the corners, each a new point.
void AddFlaecheDurch(CAuswechslungsMultiPlane& koerper, std::initializer_list<CPunkt> ecken)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& ecke : ecken)
        punkte.Add(new CObjPunkt(ecke));
    koerper.AddFlaeche(punkte, TRUE);
}
} // namespace

CAuswechslungsMultiPlane::CAuswechslungsMultiPlane(CAuswechslung* pOeffnung) : m_pAuswechslung(pOeffnung) {}

CAuswechslungsMultiPlane::~CAuswechslungsMultiPlane()
{
    m_pAuswechslung = nullptr;
}

void CAuswechslungsMultiPlane::Serialize(CArchive& ar)
{
    CSimplePlaneMultiPlane::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    // Opening and body refer to each other. When the opening is archived as an object, the
    // archive's table of objects already met is what ends this circle.
    if (ar.IsStoring())
        ar << m_pAuswechslung;
    else
        ar >> m_pAuswechslung;
}

// Adds to the faces already there, so it belongs on a new body. Example: with direction pi/2,
// plane point (100, 200, 0), reference point (10, 20, 5) and width 4, the first corner falls on
// (80, 210, 5) and the second on (80, 214, 5), so the width runs along the world's y axis.
void CAuswechslungsMultiPlane::BaueMarke(const CPunkt& bezugspunkt, double dBreite, double dHoehe,
                                         const CPunkt& traegerBezugspunkt, double dTraegerRichtung)
{
    const double c = std::cos(dTraegerRichtung);
    const double s = std::sin(dTraegerRichtung);
    // The obstruction's plan frame turned by the plane's direction about its reference point.
    const auto Welt = [&](double x, double y)
    {
        return CPunkt(traegerBezugspunkt.x + c * x - s * y, traegerBezugspunkt.y + s * x + c * y,
                      traegerBezugspunkt.z + bezugspunkt.z);
    };
    // The offsets along width and height are added before the turn, which keeps the marker a
    // rectangle at any direction.
    const auto Ecke = [&](double u, double v) { return Welt(bezugspunkt.x + u, bezugspunkt.y + v); };
    const double w = dBreite;
    const double h = dHoehe;
    AddFlaecheDurch(*this, {Ecke(0, 0), Ecke(w, 0), Ecke(w, h)});
    AddFlaecheDurch(*this, {Ecke(0, 0), Ecke(w, 0), Ecke(0, h)});
    AddFlaecheDurch(*this, {Ecke(0, 0), Ecke(w, 0), Ecke(w, h), Ecke(0, h)});
}

// One axis of sufficient extent is enough: 2.0 by 0.0 is not too small. The vertical extent is not
// looked at, and a body whose extent cannot be found counts as too small.
BOOL CAuswechslungsMultiPlane::IstZuKlein() const
{
    for (const CPunkt& richtung : {CPunkt(1.0, 0.0, 0.0), CPunkt(0.0, 1.0, 0.0)})
    {
        double dMin = 0.0;
        double dMax = 0.0;
        if (GetKoerperAusdehnung(*this, richtung, dMin, dMax) && dMax - dMin >= kMindestAusdehnung)
            return FALSE;
    }
    return TRUE;
}

// The face spans 1 by 1, so a body that has received it passes IstZuKlein and does not get it
// again at the next drawing.
void CAuswechslungsMultiPlane::AddMarkenFlaeche()
{
    AddFlaecheDurch(*this, {CPunkt(0.0, 0.0, 0.0), CPunkt(1.0, 0.0, 0.0), CPunkt(1.0, 1.0, 0.0),
                            CPunkt(0.5, 0.5, 0.0), CPunkt(0.0, 1.0, 0.0)});
}

void CAuswechslung::BerechneKoerper()
{
    // Thrown before anything is changed, so the opening keeps its previous body.
    if (!m_pTraegerFlaeche)
        ThrowNullPointer();
    CPunkt bezugspunkt;
    double dBreite = 0.0;
    double dHoehe = 0.0;
    int nHoehenModus = 0;
    m_Stoerung.GetMasse(bezugspunkt, dBreite, dHoehe, nHoehenModus);
    const CRefPointer<CAuswechslungsMultiPlane> pKoerper(new CAuswechslungsMultiPlane(this));
    pKoerper->BaueMarke(bezugspunkt, dBreite, dHoehe, m_pTraegerFlaeche->GetBezugspunkt(),
                        m_pTraegerFlaeche->GetRichtung());
    // Assigned only once the marker is complete; an exception while building it leaves the old
    // body in place.
    m_pKoerper = pKoerper;
}

BOOL CAuswechslung::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    if (!pArray)
        return FALSE;
    // Drawing may add a face to the body or create one, although the method is const.
    auto* pSelbst = const_cast<CAuswechslung*>(this);
    BOOL bHinzu = FALSE;
    if (m_pKoerper)
    {
        if (m_pKoerper->IstZuKlein())
            m_pKoerper->AddMarkenFlaeche();
        m_pKoerper->SetOwner(pSelbst);
        pArray->Add(m_pKoerper);
        bHinzu = TRUE;
    }
    else
    {
        const CRefPointer<CAuswechslungsMultiPlane> pKoerper(new CAuswechslungsMultiPlane(pSelbst));
        pKoerper->AddMarkenFlaeche();
        // Kept in the opening, so the next call finds a body and takes the branch above.
        pSelbst->m_pKoerper = pKoerper;
        pArray->Add(pKoerper);
    }
    Feld_Ptr<CBasePosition> positionen;
    SammlePositionen(positionen);
    if (CFensterBlattAuswahl::Get().IstFensterBereich(pBereich))
        for (const CPtr<CBasePosition>& pSeite : m_pSeitenPositionen)
            positionen.Add(pSeite);
    // The array's lower bound need not be 0, so the loop starts at m_nBase. Every position is
    // asked to draw itself, even when the result is already TRUE.
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (const CBasePosition* pPosition = positionen.GetAt(i);
            pPosition && pPosition->BuildGOArray(pBereich, pArray))
            bHinzu = TRUE;
    // An area of another class, or none, gives null here and gets no labels. Either flag is
    // enough, and labels do not affect the result.
    if (const auto* pBeschriftung = dynamic_cast<const CBeschriftungsBereich*>(pBereich);
        pBeschriftung && (pBeschriftung->GetFlags() & (CBeschriftungsBereich::kNamenBeschriftung |
                                                       CBeschriftungsBereich::kNummernBeschriftung)))
        SammleBeschriftung(pBereich, pArray);
    return bHinzu;
}
