/*
 * Places a timber of trapezoid section along an edge of a carrier plane, at a height on the slope
 * taken from the first tile row that has tiles level with the edge's middle. Init_Berechnung takes
 * edge and plane from the position, BerechneRahmen derives the axes and the reference point from
 * them, and Umriss spans the covered rectangle from that point. Without a tile layout or a
 * matching row there is no frame and therefore no outline. The free functions at the end gather
 * and delete the positions belonging to a layer.
 */
#include "model/rooflayers/Traufbohle.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/crosssections/QuerschnittFormen.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/services/LoeschDienste.h"

IMPLEMENT_SERIAL(CTraufbohle, C1KantenHolz, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CTraufbohleposition, CKantenPosition, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kVersion = 1;
} // namespace

CTraufbohle::CTraufbohle(CTraglattungschicht* pSchicht, BOOL bSpeichern) : m_pSchicht(pSchicht)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    m_Variante = Int(static_cast<int>(IDS_KIND_BATTEN));
    // The section comes from the layer's batten record at construction; without a layer or a
    // record no dimension is set here.
    if (const Datensatz_Traglattung* pLatten = pSchicht ? pSchicht->GetTraglattungDatensatz() : nullptr)
        SetDimension(new Dimension_Trapez(pLatten->Keilbohlenbreite.m_Value,
                                          pLatten->Keilbohlenstaerke_unten.m_Value,
                                          pLatten->Keilbohlenstaerke_oben.m_Value));
}

void CTraufbohle::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    if (ar.IsStoring())
        ar.WriteObject(m_pSchicht.GetObject());
    else
        m_pSchicht = ReadObjectOf<CTraglattungschicht>(ar);
}

BOOL CTraufbohle::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                  const CBasePosition& position)
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    if (!pKante || !pFlaeche)
        return FALSE;
    // The tile layout is looked up for the plane's reference object when it has one, while the
    // frame is still computed on the plane itself. A null layout may be passed on, as
    // BerechneRahmen refuses it.
    CTraegerFlaeche* pBezug = pFlaeche->GetBezugsObjekt() ? pFlaeche->GetBezugsObjekt() : pFlaeche;
    return BerechneRahmen(x, y, z, bezug, *pKante, *pFlaeche, GetAktuellePfannenLage(pBezug));
}

BOOL CTraufbohle::BerechneRahmen(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CTraegerKante& kante,
                                 const CTraegerFlaeche& flaeche, const CPfannenLage* pLage) const
{
    // The plane's outer curve gives the edge its running direction.
    const CKurve* pKurve = flaeche.GetAussenKurve();
    const CObjPunkt* pAnfang = kante.GetAnfangsPunkt(pKurve);
    const CObjPunkt* pEnde = kante.GetEndPunkt(pKurve);
    if (!pLage || !pAnfang || !pEnde)
        return FALSE;
    CPunkt richtung;
    kante.GetRichtung(richtung, pKurve);
    // The unit length matters twice: for the projection in the loop, and for Umriss, which
    // multiplies x by the edge length.
    if (!richtung.Normiere())
        return FALSE;
    const CPunkt anfang(pAnfang->x, pAnfang->y, pAnfang->z);
    const CPunkt mitte = 0.5 * (anfang + CPunkt(pEnde->x, pEnde->y, pEnde->z));
    const CPunkt steigung = flaeche.GetSteigungsvektor();
    for (int i = 1; i <= pLage->GetZeilenAnzahl(); ++i)
    {
        CPunkt p = pLage->GetZeilenPunkt(i);
        // Slides the row's point along the edge until it is level with the middle, leaving its
        // distance across the edge as it was. With direction (1,0,0), middle (5,0,0) and p (2,3,1)
        // the product is 3 and p becomes (5,3,1).
        p += (mitte - p).Skalarprodukt(richtung) * richtung;
        // Rows without tiles at this place are passed over; the first one that has some fixes the
        // frame and ends the search.
        if (!pLage->FindePfannenZeile(p))
            continue;
        const Datensatz_Traglattung* pLatten = m_pSchicht ? m_pSchicht->GetTraglattungDatensatz() : nullptr;
        // A missing layer or record counts as no overhang and no thickness, so the frame is still
        // formed.
        const double dUeberstand = pLatten ? pLatten->Ueberstand_Unten.m_Value : 0.0;
        const double dSchicht = m_pSchicht ? m_pSchicht->GetStaerke().m_Value : 0.0;
        const double d = (p - mitte).Skalarprodukt(steigung);
        x = richtung;
        // z points against the plane's normal, which settles the side y falls on: with x (1,0,0)
        // and normal (0,0,1), z is (0,0,-1) and y becomes (0,-1,0).
        z = -*flaeche.GetNormale();
        y = z.Kreuzprodukt(x);
        y.Normiere();
        // Starts from the edge's start, not its middle, because the timber runs from there along
        // x. With d 30, overhang 5 and width 12 the point moves by 37 times the slope vector, then
        // by the layer's thickness along z.
        bezug = anfang + (d - dUeberstand + GetBreitenWert().m_Value) * steigung + dSchicht * z;
        return TRUE;
    }
    return FALSE;
}

BOOL CTraufbohle::Umriss(CTraegerArray& flaechen, const CBasePosition& position)
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    CPunkt x, y, z, a;
    if (!pKante || !pFlaeche || pKante->GetLaenge() <= kMinKantenLaenge ||
        !Init_Berechnung(x, y, z, a, position))
        return FALSE;
    // The edge's far end, moved as its start was to the frame's origin; x runs as the plane runs
    // the edge, however the edge itself is turned.
    const CPunkt b = a + pKante->GetLaenge() * x;
    const CPunkt breite = GetBreitenWert().m_Value * position.GetRahmen()[1];
    CRefPointer<CTraegerFlaeche> pUmriss;
    // The corners go round the rectangle in order; swapping the last two would make its sides
    // cross.
    BildeTraegerFlaecheAusEcken(pUmriss, a, a + breite, b + breite, b);
    if (!pUmriss || pUmriss->IsLeer())
        return FALSE;
    // The sense of the corners depends on how the edge runs, so the outline is turned over when
    // its normal opposes the plane's.
    if (pUmriss->GetNormale()->Skalarprodukt(*pFlaeche->GetNormale()) < 0.0)
        pUmriss->Umdrehen();
    flaechen.Add(pUmriss);
    return TRUE;
}

// The timber is created with TRUE and so enters the store in any case; bSpeichern decides only
// about the position.
CTraufbohleposition::CTraufbohleposition(CTraegerKante* pKante, CWand* pSeite, CTraglattungschicht* pSchicht,
                                         CTraegerFlaeche* pFlaeche, BOOL bSpeichern)
    : CKantenPosition(new CTraufbohle(pSchicht, TRUE), pKante, FALSE, pFlaeche), m_pSeite(pSeite),
      m_pSchicht(pSchicht)
{
    // Entered here, not by the base: the store files an object under the class it has when it enters.
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CTraufbohleposition::Serialize(CArchive& ar)
{
    CKantenPosition::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    if (ar.IsStoring())
    {
        ar.WriteObject(m_pSeite.GetObject());
        ar.WriteObject(m_pSchicht.GetObject());
        return;
    }
    // Read in the order written above, side before layer; exchanged, each read would meet an
    // object of the other's class.
    m_pSeite = ReadObjectOf<CWand>(ar);
    m_pSchicht = ReadObjectOf<CTraglattungschicht>(ar);
}

// A position without a layer is listed whichever layer is asked for. A null pSchicht yields just
// those.
std::vector<CTraufbohleposition*> TraufbohlenDerSchicht(const CTraglattungschicht* pSchicht)
{
    std::vector<CTraufbohleposition*> positionen;
    CTypIter<CTraufbohleposition> iter(TRUE);
    for (CTraufbohleposition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (!pPosition->GetSchicht() || pPosition->GetSchicht() == pSchicht)
            positionen.push_back(pPosition);
    return positionen;
}

void LoescheTraufbohlen(const CTraglattungschicht* pSchicht)
{
    // The list is complete before the first deletion, so no iterator is walking the store while
    // positions leave it. Positions without a layer are deleted as well.
    for (CTraufbohleposition* pPosition : TraufbohlenDerSchicht(pSchicht))
        CLoeschDienste::Get().LoeschePosition(pPosition);
}
