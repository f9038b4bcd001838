/*
 * Cuts member bodies with planes and works out the planes, faces and head angles the machinings
 * need for it. A multi-plane cut reaches a member through a small adapter, which hands over the
 * body, splits it into pieces and stores the result back. Setting a head onto a plane goes through
 * the single-plane cut here and ends in a new body for the member. The arrays of pieces and faces
 * built here count from 1. Missing members, bodies or planes end a function early, mostly without
 * any change.
 */
#include "model/machining/BaseBearbeitung.h"

#include "geometry/Dienste.h"
#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/cuts/EbenenSchnitt.h"
#include "geometry/cuts/MehrEbenenSchnittHolz.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/KopfMuster.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/KoerperTeilen.h"
#include "model/machining/KopfEbene.h"

#include <cmath>

namespace
{
// The member as the multi-plane cut sees it: its body, its axis and its connected parts.
class CBearbeitungsSchnittHolz : public CSchnittHolz
{
public:
    explicit CBearbeitungsSchnittHolz(CBearbeitetesHolz& holz) : m_holz(holz) {}
    CMultiPlane* GetKoerper() const override { return m_holz.GetKoerper(); }
    void SetKoerper(CMultiPlane* pKoerper) override
    {
        // The cut builds its result in the kind of the body it was given, a member body.
        m_holz.SetKoerper(KindCast<CHolzMultiPlane>(pKoerper));
    }
    CPunkt GetRichtungX() const override
    {
        CPunkt x;
        m_holz.GetRichtungX(x);
        return x;
    }
    void TeileKoerper(CMultiPlane& koerper, const CPunkt& richtung,
                      CRefObjectArray<CMultiPlane>& teile) override
    {
        auto* pHolzKoerper = KindCast<CHolzMultiPlane>(&koerper);
        if (!pHolzKoerper)
        {
            // A body of another kind can't be split along the member, so it goes on as one piece.
            teile.Add(&koerper);
            return;
        }
        CRefObjectArray<CHolzMultiPlane> stuecke(1);
        StueckeDesKoerpers(*pHolzKoerper, richtung, stuecke);
        for (int i = 1; i <= stuecke.GetUpperBound(); ++i)
            teile.Add(stuecke.GetAt(i));
    }

private:
    // Held by reference: the member must outlive the adapter, which lives for one cut call.
    CBearbeitetesHolz& m_holz;
};

CPunkt Normiert(CPunkt p)
{
    p.Normiere();
    return p;
}
} // namespace

void SammleHolzFlaechen(CRefObjectArray<CFlaeche>& flaechen, const CBearbeitetesHolz* pHolz)
{
    const CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper)
        return;
    CPunkt x;
    pHolz->GetRichtungX(x);
    // The body's own faces of its first part: its callers only read them, so no copy of the part.
    CKoerperTeile teile;
    if (!pKoerper->GetKoerperVorbereitung(x, teile))
        return;
    // Faces count from 1 but teilJeFlaeche from 0, so face 1 reads entry 0; the value 0 there
    // marks the first part.
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (teile.teilJeFlaeche[static_cast<std::size_t>(i - 1)] == 0)
            flaechen.Add(pKoerper->GetFlaeche(i));
}

CRefObjectArray<CHolzMultiPlane> SchneideKoerperMitEbene(CHolzMultiPlane* pKoerper, const CEbene* pEbene,
                                                         CHolzFlaeche* pFlaeche)
{
    CRefObjectArray<CHolzMultiPlane> koerper(1);
    // The casts to the base classes pick the general cut; without them this overload would call
    // itself without end.
    const CRefObjectArray<CMultiPlane> teile = SchneideKoerperMitEbene(
        static_cast<CMultiPlane*>(pKoerper), pEbene, static_cast<CFlaeche*>(pFlaeche));
    // Starts at the array's own base and refills from 1, dropping empty pieces, so callers may
    // take GetAt(1) once the size is not 0.
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
        if (auto* pTeil = KindCast<CHolzMultiPlane>(teile.GetAt(i)); pTeil && !pTeil->IsLeer())
            koerper.Add(pTeil);
    return koerper;
}

bool LiegtAmAnfang(const CBearbeitetesHolz* pHolz, const CBearbeitetesHolz* pAnderes)
{
    const CHolzMultiPlane* pKoerper1 = pHolz ? pHolz->GetKoerper() : nullptr;
    const CHolzMultiPlane* pKoerper2 = pAnderes ? pAnderes->GetKoerper() : nullptr;
    if (!pKoerper1 || !pKoerper2)
        return false;
    const CPunkt ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
    CPunkt min1, max1, min2, max2, x1, x2;
    pKoerper1->HuellKoerper(min1, max1, ex, ey, ez);
    pKoerper2->HuellKoerper(min2, max2, ex, ey, ez);
    pHolz->GetRichtungX(x1);
    pAnderes->GetRichtungX(x2);
    const CPunkt m1 = 0.5 * (min1 + max1);
    const CPunkt m2 = 0.5 * (min2 + max2);
    // The plane runs through the other member's centre, along its axis and square to both axes.
    // With x1 = (1,0,0), x2 = (0,1,0), m1 = (0,0,0) and m2 = (-3,0,0), the line from m1 meets it
    // at (-3,0,0); the product is -3, so the answer is true. Parallel axes have a zero cross
    // product and span no plane, which gives false.
    const CEbene ebene(m2, x2, x2.Kreuzprodukt(x1));
    CPunkt schnitt;
    if (!ebene.IsValid() || std::fabs(ebene.GetNormale().Skalarprodukt(x1)) < GeoEps() ||
        !ebene.Durchstosspunkt(m1, schnitt, &x1))
        return false;
    return (schnitt - m1).Skalarprodukt(x1) <= 0.0;
}

void SetzeEndeAufEbene(CBearbeitetesHolz* pHolz, const CEbene* pEbene, int nFlaechenArt)
{
    CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper || !pEbene || !pEbene->IsValid())
        return;
    CPunkt x;
    pHolz->GetRichtungX(x);
    // A copy, because measuring the distance and cutting at the start both turn the plane over.
    CEbene ebene(*pEbene);
    if (std::fabs(ebene.GetNormale().Skalarprodukt(x)) < GeoEps())
        return;
    const bool bEnde = nFlaechenArt == CHolzFlaeche::kEndKopf;
    // How far the plane lies ahead of the head along the member's length; the plane now faces
    // along it.
    const double d = AbstandKopfEbene(*pHolz, ebene, nFlaechenArt);

    CRefObjectArray<CHolzMultiPlane> stuecke(1);
    pKoerper->GetKoerper(x, stuecke);
    if (stuecke.GetSize() == 0)
        return;
    // Relies on the pieces coming in order along x: the last one carries the end head, the first
    // the start head.
    const int nKopf = bEnde ? stuecke.GetUpperBound() : 1;
    CHolzMultiPlane& kopf = *stuecke.GetAt(nKopf);
    // The head must stand beyond the plane for the cut to shape it. With d = 20 the end moves out
    // by 25 and the cut takes 5 off again; with d = -30 the plane already crosses the body and
    // nothing moves. At the start the signs are mirrored.
    if (bEnde && d > -1.0)
        kopf.VerschiebeFlaechen(CHolzFlaeche::kEndKopf, d + 5.0, x, FALSE);
    if (!bEnde && d < 1.0)
        kopf.VerschiebeFlaechen(CHolzFlaeche::kAnfangsKopf, d - 5.0, x, FALSE);
    // Must follow the distance measurement, which needs the plane facing along the length; the
    // start keeps the opposite side from the end.
    if (!bEnde)
        ebene.Umdrehen();
    const CRefPointer<CHolzFlaeche> pSchnittFlaeche(new CHolzFlaeche);
    pSchnittFlaeche->SetFlaechenArt(nFlaechenArt);
    const CRefObjectArray<CHolzMultiPlane> geschnitten =
        SchneideKoerperMitEbene(&kopf, &ebene, pSchnittFlaeche);
    if (geschnitten.GetSize() == 0)
        return;
    const CRefPointer<CHolzMultiPlane> pNeu(new CHolzMultiPlane);
    // Only the head piece is replaced by its cut result; the others are taken over in their old
    // order.
    for (int i = 1; i <= stuecke.GetUpperBound(); ++i)
        pNeu->UebernehmeKopien(i == nKopf ? geschnitten.GetAt(1) : stuecke.GetAt(i));
    pHolz->SetKoerper(pNeu);
}

BOOL BerechneKopfMuster(CRefPointer<CKopfMuster>& muster, const CObjKante* pKante, const CEbene* pEbene,
                        const CPunkt& richtung, const CPunkt& lage, double dTiefe)
{
    if (!pKante || !pEbene || !pEbene->IsValid())
        return FALSE;
    const CPunkt& n = pEbene->GetNormale();
    const CPunkt e = Normiert(pKante->GetRichtung());
    const double eps = GeoEps();
    CPunkt a;
    if (std::fabs(std::fabs(richtung.z) - 1.0) < eps)
    {
        // For an upright direction the horizontal reference comes from lage instead, and a is
        // turned to point upwards.
        a = Normiert(n.Kreuzprodukt(Normiert(lage.Kreuzprodukt(richtung))));
        if (a.z < eps)
            a = -a;
    }
    else
    {
        // a lies in the plane and, seen from above, runs the way of richtung. For richtung (1,0,0)
        // and n = (0.7,0,0.7) it is (0.7,0,-0.7). An edge (0,1,0) then gives a × e = n and w
        // stays; the reversed edge gives -n and w drops by pi.
        a = Normiert(n.Kreuzprodukt(Normiert(richtung.Kreuzprodukt(CPunkt(0, 0, 1)))));
        if (std::fabs(a.GetWinkelXY() - richtung.GetWinkelXY()) > eps)
            a = -a;
    }
    double w = a.GetNeigungswinkel();
    const CPunkt gedreht = Normiert(a.Kreuzprodukt(e));
    if (gedreht != n)
    {
        // The cut runs the other way round the edge: along the opposite of a, half a turn lower.
        if (gedreht != -n)
            return FALSE;
        w -= GeoDienste::dPi;
    }
    // The FALSE exits lie above, so a failed call leaves muster untouched. An existing pattern has
    // its first section overwritten and keeps its further ones.
    if (!muster)
        muster = new CKopfMuster(w, dTiefe);
    else if (muster->GetAnzahl() == 0)
        muster->AddAbschnitt(w, dTiefe);
    else
        muster->GetElement(0).SetzeWinkelSchnitt(w, dTiefe);
    // A head derived from a cutting plane turns with its position, not with a roof plane.
    muster->SetAktiv(CAbschnittMuster::kAktivAusEbene);
    return TRUE;
}

void EinanderZugewandt(CEbene& a, CEbene& b)
{
    // The order counts: b is tested against a as already turned. A distance of 0 turns neither
    // plane.
    if (a.AbstandEbene(b) < 0.0)
        a.Umdrehen();
    if (b.AbstandEbene(a) < 0.0)
        b.Umdrehen();
}

CRefObjectArray<CFlaeche> FlaechenAufEbenen(const std::vector<CEbene>& ebenen, int nArt)
{
    CRefObjectArray<CFlaeche> flaechen(1);
    for (const CEbene& ebene : ebenen)
    {
        const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
        pFlaeche->SetEbene(ebene, 0);
        pFlaeche->SetFlaechenArt(nArt);
        flaechen.Add(pFlaeche);
    }
    return flaechen;
}

BOOL MehrEbenenSchnittHolz(CRefObjectArray<CFlaeche>& flaechen, CBearbeitetesHolz* pHolz, BOOL bUmkehren,
                           BOOL bErsterDurchgang, double dFangFaktor)
{
    if (!pHolz)
        return FALSE;
    // The adapter passes the cut's new body straight to the member through SetKoerper.
    CBearbeitungsSchnittHolz schnittHolz(*pHolz);
    return MehrEbenenSchnittHolz(flaechen, &schnittHolz, bUmkehren, bErsterDurchgang, dFangFaktor);
}
