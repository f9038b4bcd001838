/*
 * Builds drawing elements from straight edges and arcs held in local coordinates and shows them
 * through one cached affine map. Setters that change the placement drop that map, and the next
 * request for an image builds it again, so painting and outlines work on placed copies while
 * scaling and the width text work on the local geometry. Helpers ahead of the class turn an area's
 * axes into a drawing plane and mirror points in 2D within it. Derived kinds add edges through the
 * protected methods and choose whether the edges form an outline, on which area and perimeter
 * rest. Storing and loading follow one fixed field order.
 */
#include "model/cad/CadObj.h"

#include "core/GraphObjArray.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/FeldSchleifen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/Punkt2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/services/BereichsAnsicht.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

IMPLEMENT_SERIAL(CGOCadObj, CDataBaseObject, VERSIONABLE_SCHEMA | 3)

namespace
{
// Written ahead of the element's own data and checked field by field on loading: arcs exist from
// version 3, the marker from version 2. A further stored field needs a higher number here and its
// own condition in the loading half of Serialize, or older records are read out of step.
constexpr WORD kCadObjVersion = 3;
// The marker at B and the centre marks of the arcs.
constexpr WORD kMarkeStift = 0;
constexpr WORD kMarkeLayer = 1;
constexpr WORD kArtMittelpunkt = 1;

// The size of a unit in metres; an unknown code counts as metres.
double EinheitInMeter(int nEinheit)
{
    switch (nEinheit)
    {
    case CGOCadObj::kDezimeter:
        return 0.1;
    case CGOCadObj::kZentimeter:
        return 0.01;
    case CGOCadObj::kMillimeter:
        return 0.001;
    default:
        return 1.0;
    }
}

bool IstEinheit(int nEinheit)
{
    // Relies on the unit codes being consecutive, 0 for metres to 3 for millimetres.
    return nEinheit >= CGOCadObj::kMeter && nEinheit <= CGOCadObj::kMillimeter;
}

// The circle or arc with another centre and radius.
CKreis Versetzt(const CKreis& kreis, const CPunkt& mitte, double dRadius)
{
    CKreis ergebnis;
    // A full circle has no start and sweep angle to carry over, so it is set by its own call; an
    // arc keeps both angles.
    if (kreis.IsVollkreis())
        ergebnis.SetzeKreis(mitte, dRadius);
    else
        ergebnis.SetzeBogen(mitte, kreis.GetStartwinkel(), kreis.GetBogenwinkel(), dRadius);
    return ergebnis;
}

// Drops the empty entries a stored array may hold.
template <class T> void OhneLuecken(CRefObjectArray<T>& feld)
{
    // Runs from the top index down, because removing an entry moves the later ones forward and an
    // upward loop would step over the next entry.
    for (int i = feld.GetUpperBound(); i >= feld.m_nBase; --i)
        if (!feld.GetAt(i))
            feld.RemoveAt(i);
}
} // namespace

void GetCadAchsen(const CZeichenBereich* pBereich, CPunkt& blick, CPunkt& x, CPunkt& y)
{
    // A null area fails the cast just as a foreign kind of area does, so both end in the top view
    // below.
    const auto* pAnsicht = dynamic_cast<const CBereichsAnsicht*>(pBereich);
    if (!pAnsicht || !pAnsicht->GetAchsen(&x, &y, &blick))
    {
        x = CPunkt(1.0, 0.0, 0.0);
        y = CPunkt(0.0, 1.0, 0.0);
        blick = CPunkt(0.0, 0.0, 1.0);
    }
    // Marks the three as directions and not places, whichever branch filled them.
    for (CPunkt* pAchse : {&blick, &x, &y})
        pAchse->SetPosition(FALSE);
}

CAffineAbbildung GetCadZeichenEbene(const CZeichenBereich* pBereich)
{
    CPunkt blick, x, y;
    GetCadAchsen(pBereich, blick, x, y);
    return CAffineAbbildung(x, y, nullptr);
}

void CadNormale(double dx, double dy, double& nx, double& ny)
{
    // Example: the direction (3, 4) gives (4, -3), and divided by its length 5 the unit normal
    // (0.8, -0.6). The length test keeps a direction of zero length from causing a division by
    // zero.
    nx = dy;
    ny = -dx;
    const double dLaenge = std::sqrt(dx * dx + dy * dy);
    if (dLaenge > GeoEps())
        nx /= dLaenge, ny /= dLaenge;
}

// Keeps one projected point of the mirror line and its unit normal, which is all that Bild needs.
// The area is held by reference, so it must outlive this object.
CCadSpiegelung::CCadSpiegelung(const CZeichenBereich& bereich, const CKante& spiegelKante) : m_Bereich(bereich)
{
    CPunkt2D m1, m2;
    bereich.Projiziere(m1, spiegelKante.GetAnfangsPunkt());
    bereich.Projiziere(m2, spiegelKante.GetEndPunkt());
    m_x1 = m1.x, m_y1 = m1.y;
    CadNormale(m2.x - m1.x, m2.y - m1.y, m_nx, m_ny);
}

CPunkt CCadSpiegelung::Bild(const CPunkt& p) const
{
    CPunkt2D q;
    m_Bereich.Projiziere(q, &p);
    // Signed distance from the mirror line; going back twice that distance along the normal lands
    // on the other side. With the line from (0, 0) to (0, 1) the normal is (1, 0), so (3, 5) has
    // distance 3 and goes to (-3, 5). Turning the line round flips both the normal and the
    // distance, and the image stays the same.
    const double dAbstand = (q.x - m_x1) * m_nx + (q.y - m_y1) * m_ny;
    return m_Bereich.RueckProjektion(CPunkt2D(q.x - 2.0 * dAbstand * m_nx, q.y - 2.0 * dAbstand * m_ny), 0.0);
}

CGOCadObj::CGOCadObj(int nEinheit, WORD wStift, WORD wLayer, const CZeichenBereich* pBereich, DWORD dwStatus,
                     int nMarkierung)
    : m_nEinheit(nEinheit), m_Markierung(nMarkierung)
{
    CPunkt x, y;
    GetCadAchsen(pBereich, m_Drehachse, x, y);
    if (pBereich)
        pBereich->GibBereichsID(*this);
    SetStift(wStift);
    SetLayer(wLayer);
    SetStatus(dwStatus);
}

// The region is not taken over: the copy starts without one.
CGOCadObj::CGOCadObj(const CGOCadObj& quelle)
    : CDataBaseObject(), m_Bezugspunkt(quelle.m_Bezugspunkt), m_Einfuegepunkt(quelle.m_Einfuegepunkt),
      m_Drehachse(quelle.m_Drehachse), m_Drehwinkel(quelle.m_Drehwinkel), m_Gespiegelt(quelle.m_Gespiegelt),
      m_nEinheit(quelle.m_nEinheit), m_Markierung(quelle.m_Markierung)
{
    if (const CBereichsID* pID = quelle.GetBereichsID())
        SetBereichsID(*pID);
    SetStatus(quelle.GetStatus());
    SetStift(quelle.GetStift());
    SetLayer(quelle.GetLayer());
    // Asking the source for its map builds it there if none is cached. The copy gets its own map
    // object, which fits because A, B, axis, angle and mirror flag were copied above.
    m_pAbbildung = new CAffineAbbildung(*quelle.GetAbbildung());
    VomErsten(quelle.m_Kanten, [this](CObjKante& kante) { m_Kanten.Add(new CObjKante(kante)); });
    for (const CRefPointer<CKreis>& pKreis : quelle.m_Kreise)
        AddKreis(*pKreis);
}

CGOCadObj::CGOCadObj(const std::vector<std::pair<CPunkt, CPunkt>>& strecken, int nEinheit, WORD wStift,
                     WORD wLayer, const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung)
    : CGOCadObj(nEinheit, wStift, wLayer, pBereich, dwStatus, nMarkierung)
{
    // A and B stay at the origin here; a caller that wants the symbol elsewhere sets them
    // afterwards.
    const CAffineAbbildung ebene = GetCadZeichenEbene(pBereich);
    const double dFaktor = EinheitInMeter(nEinheit);
    for (auto it = strecken.rbegin(); it != strecken.rend(); ++it)
        AddKante(ebene.GetBild(dFaktor * it->first), ebene.GetBild(dFaktor * it->second));
}

CGOCadObj::~CGOCadObj() = default;

void CGOCadObj::SetBezugspunkt(const CPunkt& p)
{
    // Changing A, B, the axis, the angle or the mirror flag must be followed by dropping the
    // cached map, or images would still use the old placement.
    m_Bezugspunkt = p;
    VergissAbbildung();
}

void CGOCadObj::SetEinfuegepunkt(const CPunkt& p)
{
    m_Einfuegepunkt = p;
    VergissAbbildung();
}

void CGOCadObj::SetBezugUndEinfuegepunkt(const CPunkt& p)
{
    SetBezugspunkt(p);
    SetEinfuegepunkt(p);
}

void CGOCadObj::SetDrehachse(const CPunkt& p)
{
    m_Drehachse = p;
    VergissAbbildung();
}

void CGOCadObj::SetDrehwinkel(const Winkel& winkel)
{
    m_Drehwinkel.SetRadians(NormalizeAngle(winkel));
    m_Drehwinkel.m_Status = CBasisWert::kSet;
    VergissAbbildung();
}

void CGOCadObj::SetGespiegelt(const Int& wert)
{
    m_Gespiegelt = wert;
    VergissAbbildung();
}

// The marker has no part in the placement, so the cached map stays valid.
void CGOCadObj::SetMarkierung(const Int& wert) { m_Markierung = wert; }

void CGOCadObj::Transformiere(const CAbbildung* pAbbildung)
{
    if (!pAbbildung)
        return;
    // The axis must count as a direction before it is mapped, since a shift in the map must not
    // move it.
    m_Drehachse.SetPosition(FALSE);
    pAbbildung->Abbilden(m_Drehachse);
    FuerJedenPunkt([&](CObjPunkt& p) { pAbbildung->Abbilden(p); });
    // Arcs follow affine maps only; under another kind of map they keep their stored centre,
    // radius and angles while the edges move.
    if (const auto* pAffin = dynamic_cast<const CAffineAbbildung*>(pAbbildung))
        for (const CRefPointer<CKreis>& pKreis : m_Kreise)
            pKreis->Transformiere(pAffin);
    // B goes with A, so that the element keeps its place relative to the moved geometry.
    pAbbildung->Abbilden(m_Bezugspunkt);
    pAbbildung->Abbilden(m_Einfuegepunkt);
    VergissAbbildung();
}

BOOL CGOCadObj::GetFlaeche(Double& wert) const
{
    // The outline is a new object owned by the caller, hence the smart pointer. Without an outline
    // the caller's value is left untouched.
    std::unique_ptr<CTraegerFlaeche> pUmriss(CreateUmriss());
    if (!pUmriss)
        return FALSE;
    wert = Double(pUmriss->BerechneInhalt());
    return TRUE;
}

BOOL CGOCadObj::GetUmfang(Double& wert) const
{
    std::unique_ptr<CTraegerFlaeche> pUmriss(CreateUmriss());
    if (!pUmriss)
        return FALSE;
    double dUmfang = wert;
    for (int i = 1; i <= pUmriss->GetAnzahlKanten(); ++i)
        if (const CObjKante* pKante = pUmriss->GetKante(i, FALSE))
            dUmfang += pKante->GetLaenge();
    wert = Double(dUmfang);
    return TRUE;
}

// The order mirror, rotation, shift is part of the meaning, as the first two work about A and the
// shift then takes A to B. Example with A = (1, 0, 0), B = (5, 0, 0), mirror on and half a turn
// about z: the point (3, 0, 0) goes to (-1, 0, 0), then back to (3, 0, 0), then to (7, 0, 0).
void CGOCadObj::BerechneAbbildung() const
{
    CRefPointer<CAffineAbbildung> pAbbildung = new CAffineAbbildung;
    if (IstGespiegelt())
        pAbbildung->Spiegele(m_Bezugspunkt, CPunkt(1.0, 0.0, 0.0, FALSE, FALSE));
    CPunkt achse = m_Drehachse;
    achse.SetPosition(FALSE);
    pAbbildung->Drehe(m_Bezugspunkt, achse, m_Drehwinkel);
    CPunkt v = m_Einfuegepunkt - m_Bezugspunkt;
    v.SetPosition(FALSE);
    pAbbildung->Verschiebe(v);
    m_pAbbildung = pAbbildung;
}

CAffineAbbildung* CGOCadObj::GetAbbildung() const
{
    // The pointer handed out belongs to the cache, so it should not be kept across a call that
    // changes the placement.
    if (!m_pAbbildung)
        BerechneAbbildung();
    return m_pAbbildung.operator->();
}

BOOL CGOCadObj::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    if (!pArray)
        return FALSE;
    // The sub-objects take a non-const owner, although building them leaves the element's geometry
    // as it is.
    auto* pSelbst = const_cast<CGOCadObj*>(this);
    BOOL bTeile = FALSE;
    VomErsten(m_Kanten,
              [&](CObjKante& kante)
              {
                  // A new edge on placed end points, so the sub-object never shares the local
                  // points.
                  pArray->Add(new CGOKante(pSelbst, new CObjKante(Bild(*kante.GetAnfangsPunkt()), Bild(*kante.GetEndPunkt())),
                                           TRUE, CGraphObjDaten::GO_SICHTBAR));
                  bTeile = TRUE;
              });
    for (const CRefPointer<CKreis>& pBogen : m_Kreise)
    {
        // The arc's angles and radius stay as stored; only its centre is placed.
        const CPunkt mitte = Bild(pBogen->GetMittelpunkt());
        CRefPointer<CGOKreis> pKreis = new CGOKreis(0, pSelbst, Versetzt(*pBogen, mitte, pBogen->GetRadius()));
        if (pBereich)
            pBereich->GibBereichsID(*pKreis);
        pArray->Add(pKreis);
        pArray->Add(new CGOPunkt(*pKreis, new CObjPunkt(mitte), kArtMittelpunkt));
        bTeile = TRUE;
    }
    // B needs no mapping: mirror and rotation leave A where it is and the shift carries it onto B,
    // so B is already a place on the sheet.
    if (m_Markierung.m_Value != 0)
    {
        auto* pMarke = new CGOPunkt(kMarkeStift, kMarkeLayer, new CObjPunkt(m_Einfuegepunkt), CGOPunkt::kArtGesammelt);
        pMarke->SetOwner(pSelbst);
        pArray->Add(pMarke);
        bTeile = TRUE;
    }
    return bTeile;
}

BOOL CGOCadObj::GetKreis(CRefPointer<CKreis>& pKreis) const
{
    // Hands out the element's own arc, in local coordinates and without a copy; changes made
    // through it reach the element.
    pKreis = m_Kreise.empty() ? nullptr : m_Kreise.front();
    return pKreis != nullptr;
}

void CGOCadObj::FuerJedenPunkt(const std::function<void(CObjPunkt&)>& tun)
{
    // Remembers point objects by address, not by coordinates. A corner shared by two edges would
    // otherwise be changed twice, for instance scaled by 4 instead of 2, while two separate points
    // at the same place must each get their turn.
    std::set<CObjPunkt*> erledigt;
    VomErsten(m_Kanten,
              [&](CObjKante& kante)
              {
                  for (CObjPunkt* p : {kante.GetAnfangsPunkt(), kante.GetEndPunkt()})
                      if (p && erledigt.insert(p).second)
                          tun(*p);
              });
}

CObjKante* CGOCadObj::AddKante(const CPunkt& anfang, const CPunkt& ende)
{
    auto* pKante = new CObjKante(anfang, ende);
    m_Kanten.Add(pKante);
    return pKante;
}

void CGOCadObj::AddKreis(const CKreis& kreis) { m_Kreise.push_back(new CKreis(kreis)); }

void CGOCadObj::SetEinheit(int nEinheit)
{
    if (nEinheit == m_nEinheit)
        return;
    // Lets the same drawn numbers count in the new unit: 250 read as centimetres is 2.5 m, and the
    // change to millimetres scales by 0.001 / 0.01 = 0.1 to 0.25 m. With an unknown code on either
    // side there is no ratio, so only the code changes. Ratios between known units lie from 0.001
    // to 1000, inside the limits of Skaliere.
    if (IstEinheit(m_nEinheit) && IstEinheit(nEinheit))
        Skaliere(EinheitInMeter(nEinheit) / EinheitInMeter(m_nEinheit));
    m_nEinheit = nEinheit;
}

void CGOCadObj::Skaliere(double dFaktor)
{
    // Written as a negated range so that a NaN factor is refused too.
    if (!(dFaktor > 0.0001 && dFaktor < 100000.0))
        return;
    const CPunkt a = m_Bezugspunkt;
    const auto skaliert = [&](const CPunkt& p) { return a + dFaktor * (p - a); };
    // A is the fixed point and neither A nor B changes, so the cached placement remains valid.
    // With A at x = 1 and factor 0.5, a point at x = 3 moves to x = 2.
    FuerJedenPunkt([&](CObjPunkt& p) { p = skaliert(p); });
    for (CRefPointer<CKreis>& pKreis : m_Kreise)
        *pKreis = Versetzt(*pKreis, pKreis->GetMittelpunkt(), pKreis->GetRadius() * dFaktor);
}

CString CGOCadObj::GetBreiteText() const
{
    double dMin = 0.0, dMax = 0.0;
    bool bErste = true;
    VomErsten(m_Kanten,
              [&](CObjKante& kante)
              {
                  for (const CPunkt* p : {static_cast<const CPunkt*>(kante.GetAnfangsPunkt()),
                                          static_cast<const CPunkt*>(kante.GetEndPunkt())})
                  {
                      // The first point seeds both limits; starting from 0 would count the
                      // distance to the origin. Edges from x = 5 to x = 7.5 give "2.50m", and an
                      // element without edges gives "0.00m".
                      dMin = bErste ? p->x : std::min(dMin, p->x);
                      dMax = bErste ? p->x : std::max(dMax, p->x);
                      bErste = false;
                  }
              });
    CString text;
    text.Format("%.2lfm", dMax - dMin);
    return text;
}

CTraegerFlaeche* CGOCadObj::CreateKantenUmriss() const
{
    CTraegerFlaeche* pErgebnis = nullptr;
    // Dropped: a shape without outline answers null; area and perimeter then answer FALSE.
    SwallowExceptions(
        [&]
        {
            std::vector<CPunkt> ecken;
            // Takes only the start of each edge, so the edges must follow one another in order
            // round the shape; four edges of a rectangle give its four corners.
            VomErsten(m_Kanten, [&](CObjKante& kante) { ecken.push_back(Bild(*kante.GetAnfangsPunkt())); });
            if (ecken.size() < 3)
                return;
            std::unique_ptr<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
            if (!pFlaeche->SetPunkteArray(ecken.data(), static_cast<int>(ecken.size()), true, true, 0))
                return;
            pFlaeche->SetBezugspunkt(ecken.front());
            // Ownership passes on only after the last step, so a refusal or an exception before it
            // frees the face and the answer stays null.
            pErgebnis = pFlaeche.release();
        },
        "CGOCadObj::CreateKantenUmriss");
    return pErgebnis;
}

void CGOCadObj::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kCadObjVersion, 1);
    CGraphObj::Serialize(ar);
    if (ar.IsStoring())
    {
        // Arcs are wrapped in circle objects for the archive, with the element's pen, layer and
        // area id; loading takes only the circle back out of them.
        CRefObjectArray<CGOKreis> kreise;
        const CGraphObjDaten& daten = *GetGraphObjDaten();
        for (const CRefPointer<CKreis>& pBogen : m_Kreise)
        {
            auto* pKreis = new CGOKreis(daten.m_Tag, daten.m_Stift, daten.m_Layer, *pBogen);
            if (const CBereichsID* pID = GetBereichsID())
                pKreis->SetBereichsID(*pID);
            kreise.Add(pKreis);
        }
        // The loading half must read in exactly this order and with the same widths. The unit is
        // not among the fields, so a loaded element keeps the unit code it had.
        kreise.Serialize(ar);
        ar << static_cast<LONG>(m_Markierung.m_Value);
        m_Kanten.Serialize(ar);
        for (CPunkt* p : {&m_Bezugspunkt, &m_Einfuegepunkt, &m_Drehachse})
            p->Serialize(ar);
        ar << static_cast<double>(m_Drehwinkel) << static_cast<LONG>(m_Gespiegelt.m_Value);
        return;
    }
    // Read whole before anything is taken, so that a damaged record leaves the element as it was.
    CRefObjectArray<CGOKreis> kreise;
    // Starts from the present marker, which a version 1 record therefore leaves unchanged; arcs
    // from a record before version 3 come out empty.
    LONG nMarkierung = m_Markierung.m_Value;
    if (wVersion >= 3)
        kreise.Serialize(ar);
    if (wVersion >= 2)
        ar >> nMarkierung;
    CRefObjectArray<CObjKante> kanten;
    kanten.Serialize(ar);
    CPunkt a, b, c;
    for (CPunkt* p : {&a, &b, &c})
        p->Serialize(ar);
    double dWinkel = 0.0;
    LONG nGespiegelt = 0;
    ar >> dWinkel >> nGespiegelt;

    // Empty entries go before the edges are taken over, since IstLeer counts entries and the loops
    // over the edges work on references.
    OhneLuecken(kanten);
    m_Kanten.Copy(kanten);
    m_Kreise.clear();
    VomErsten(kreise, [this](CGOKreis& kreis) { AddKreis(kreis.GetKreis()); });
    m_Markierung = Int(nMarkierung);
    m_Bezugspunkt = a;
    m_Einfuegepunkt = b;
    m_Drehachse = c;
    m_Drehwinkel.SetRadians(dWinkel);
    m_Drehwinkel.m_Status = CBasisWert::kSet;
    m_Gespiegelt = Int(nGespiegelt != 0 ? 1 : 0);
    // The fields were assigned directly, without the setters, so the map has to be dropped here.
    VergissAbbildung();
}
