/*
 * Divides the stretch between two neighbouring points of a division into bays and builds the
 * marker solid of a point. BerechneFeldAbstand turns the wanted distance into the spacing of the
 * field and keeps it in m_dFeldAbstand; ErzeugeFeldPositionen reads that spacing back, so it has
 * to run second and only after a true result. The type of the point selects the rule in both, and
 * both take their coordinates from the attached positions. Apart from this, BerechneKoerper makes
 * the marker and BuildGOArray hands it out for drawing.
 */
#include "model/computation/TeilungsPunkt.h"

#include "core/GraphObjArray.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"

#include <array>
#include <cmath>

IMPLEMENT_SERIAL(CTeilungsPunkt, CDialogTarget, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kTeilungsPunktVersion = 1;
// The display flag a new point's marker goes without.
constexpr DWORD kStatusOhne = 0x80;
// The marker's width when neither position nor division has a pattern width.
constexpr double kMarkerBreite = 0.1;

// The least number of equal bays not wider than D over d; false when one bay spans it.
bool GanzeFelder(double d, double D, double& s)
{
    if (D >= d)
        return false;
    const double q = d / D;
    // With d = 5.0 and D = 0.8 the quotient 6.25 goes up to 7 bays of about 0.714. A quotient
    // within the tolerance of the truncated number is not raised, so d = 4.0 gives 5 bays of 0.8.
    double n = std::trunc(q);
    if (std::fabs(n - q) > GeoEps())
        n += 1.0;
    s = d / n;
    return true;
}

// The same with half a bay at one end of the field; false when half a bay spans it.
bool HalbesFeld(double d, double D, double& s)
{
    if (D / 2 >= d)
        return false;
    // Half a bay is taken off before the whole bays are counted: d = 3.0 and D = 0.8 give 3.25,
    // hence 4 whole bays and a half one, with a spacing of about 0.667.
    const double q = d / D - 0.5;
    double n = std::trunc(q);
    if (std::fabs(n - q) > GeoEps())
        n += 1.0;
    s = d / (n + 0.5);
    return true;
}

// The square prism of width w standing on the plane through the point, its sides along the plan
// angle and up the pitch.
CRefPointer<CSimplePlaneMultiPlane> MarkerPrisma(double w, const CPunkt& mitte, double dRichtung,
                                                 double dNeigung)
{
    const CPunkt u(std::cos(dRichtung), std::sin(dRichtung), 0.0, FALSE, FALSE);
    const CPunkt v(-std::sin(dRichtung) * std::cos(dNeigung), std::cos(dRichtung) * std::cos(dNeigung),
                   std::sin(dNeigung), FALSE, FALSE);
    const CPunkt normale = u.Kreuzprodukt(v);
    const double h = w / 2;
    // The corners lie in the plane, half a width to either side of the centre; extruding by w
    // along the normal makes the body stand on the plane rather than straddle it.
    const std::array<CPunkt, 4> ecken = {mitte - h * u - h * v, mitte + h * u - h * v, mitte + h * u + h * v,
                                         mitte - h * u + h * v};
    CRefPointer<CSimplePlaneMultiPlane> pKoerper(new CSimplePlaneMultiPlane);
    if (!pKoerper->Extrudiere(ecken.data(), static_cast<int>(ecken.size()), w * normale, 0))
        return nullptr;
    return pKoerper;
}
} // namespace

CTeilungsPunkt::CTeilungsPunkt()
{
    Init();
}

CTeilungsPunkt::CTeilungsPunkt(CTeilungsPosition* pPosition)
{
    Init();
    // The store lets the point go with its position.
    AddToDataBase(TRUE);
    if (!pPosition)
        return;
    pPosition->SetTeilungsPunkt(this);
    if (const CTeilung* pTeilung = pPosition->GetTeilung())
    {
        m_Typ = Int(pTeilung->GetArt());
        m_Abstand = Double(pTeilung->GetAbstand());
        m_Sperre = Int(pTeilung->GetModus());
    }
}

CTeilungsPunkt::~CTeilungsPunkt() = default;

void CTeilungsPunkt::Init()
{
    SetLayer(kLayer);
    SetStatus(GetStatus() & ~kStatusOhne);
}

void CTeilungsPunkt::Serialize(CArchive& ar)
{
    CDialogTarget::Serialize(ar);
    SerializeVersion(ar, kTeilungsPunktVersion, kTeilungsPunktVersion);
    SerializeItems(ar, m_Abstand, m_dFeldAbstand);
    // The local serves both directions: storing writes the flag from it, loading overwrites it and
    // the flag is taken back from it afterwards.
    WORD wMitHolz = static_cast<WORD>(m_nMitHolz);
    SerializeItems(ar, wMitHolz);
    m_nMitHolz = wMitHolz;
    SerializeItems(ar, m_pPosition, m_Typ, m_Sperre, m_pKoerper);
}

void CTeilungsPunkt::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CTeilungsPunkt::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_TEILUNGSPUNKT_GRENZE, &m_Grenze},
                                                  {IDS_TEILUNG_ABSTAND, &m_Abstand},
                                                  {IDS_TEILUNGSPUNKT_GRENZE_2, &m_Grenze},
                                                  {IDS_TEILUNGSPUNKT_GRENZE_3, &m_Grenze},
                                                  {IDS_TEILUNG_TYP, &m_Typ}};
    AddWerte(werte);
}

BOOL CTeilungsPunkt::BuildGOArray(const CZeichenBereich* /*pBereich*/, CGraphObjArray* pArray) const
{
    if (!m_pKoerper)
        return FALSE;
    m_pKoerper->SetOwner(const_cast<CTeilungsPunkt*>(this));
    if (pArray)
        pArray->Add(m_pKoerper);
    return TRUE;
}

void CTeilungsPunkt::SetAbstand(double dAbstand)
{
    SetzeGesetzt(m_Abstand, dAbstand);
}

void CTeilungsPunkt::SetTyp(int nTyp)
{
    SetzeGesetzt(m_Typ, nTyp);
    // Type 1 clears the member flag, the others set it. SetMitHolz finds the new type already
    // stored and so does not alter it here.
    SetMitHolz(nTyp != kHalbesFeld);
    if (CTeilungsPosition* pPosition = GetPosition())
        pPosition->SetLage(static_cast<WORD>(nTyp));
}

void CTeilungsPunkt::SetMitHolz(int nMitHolz)
{
    m_nMitHolz = nMitHolz;
    if (nMitHolz && m_Typ.m_Value == kHalbesFeld)
        SetzeGesetzt(m_Typ, static_cast<int>(kGleich));
}

double CTeilungsPunkt::GetPositionsWert() const
{
    const CTeilungsPosition* pPosition = GetPosition();
    return pPosition ? pPosition->GetPosition() : 0.0;
}

CTeilung* CTeilungsPunkt::GetTeilung() const
{
    const CTeilungsPosition* pPosition = GetPosition();
    return pPosition ? pPosition->GetTeilung() : nullptr;
}

BOOL CTeilungsPunkt::BerechneFeldAbstand(const CTeilungsPunkt& naechster)
{
    const double D = GetAbstand();
    if (std::fabs(D) < GeoEps())
        return FALSE;
    const double d = naechster.GetPositionsWert() - GetPositionsWert();
    const bool bNaechsterHalb = naechster.GetTyp() == kHalbesFeld;
    switch (GetTyp())
    {
    case kGleich:
    case kGleich5:
        return bNaechsterHalb ? HalbesFeld(d, D, m_dFeldAbstand) : GanzeFelder(d, D, m_dFeldAbstand);
    case kHalbesFeld:
        // A half bay at both ends adds up to one whole bay, so whole bays are counted: a field of
        // 3.2 at 0.8 gets 4, with members at 0.4, 1.2, 2.0 and 2.8.
        return bNaechsterHalb ? GanzeFelder(d, D, m_dFeldAbstand) : HalbesFeld(d, D, m_dFeldAbstand);
    default:
        // Fixed bays keep the wanted distance whatever the length of the field.
        m_dFeldAbstand = D;
        return TRUE;
    }
}

void CTeilungsPunkt::ErzeugeFeldPositionen(std::vector<double>& werte, const CTeilungsPunkt& naechster,
                                           double a) const
{
    const double s = m_dFeldAbstand;
    // A spacing near zero would keep the loop below from advancing.
    if (s < GeoEps())
        return;
    const double dStart = GetPositionsWert();
    const double dEnde = naechster.GetPositionsWert();
    const double d = dEnde - dStart;
    // What is left after the whole bays: a field of 5.0 at 0.8 holds 6 of them, so r = 0.2. With a
    // = 0, type 2 then starts 0.2 after the point, type 3 starts 0.8 and type 4 starts 0.1 after
    // it.
    const double r = d - s * std::trunc(d / s);
    double v = dStart;
    switch (GetTyp())
    {
    case kGleich:
    case kGleich5:
        v += s;
        break;
    case kHalbesFeld:
        v += s / 2;
        break;
    case kRestAmAnfang:
        v += r - a;
        break;
    case kAbErstemFeld:
        v += s + a;
        break;
    default:
        v += r / 2;
        break;
    }
    // The next point's own position is left out, with a tolerance so that rounding in the summed v
    // does not add a member there.
    for (; dEnde - GeoEps() > v; v += s)
        werte.push_back(v);
}

void CTeilungsPunkt::BerechneKoerper(int /*nArt*/)
{
    const CTeilungsPosition* pPosition = GetPosition();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    const CTraegerFlaeche* pFlaeche = pTeilung ? pTeilung->GetTraegerFlaeche() : nullptr;
    if (!pFlaeche)
    {
        m_pKoerper = nullptr;
        return;
    }
    double w = pPosition->GetBreite();
    if (std::fabs(w) < GeoEps())
        w = pTeilung->GetHolzBreite();
    if (std::fabs(w) < GeoEps())
        w = kMarkerBreite;
    // The marker stands where the position's reference point meets the line through the plane's
    // reference point along the axis.
    const CPunkt& richtung = pTeilung->GetRichtung();
    const CPunkt& basis = pFlaeche->GetBezugspunkt();
    const CPunkt p = pPosition->GetBezugspunkt();
    const double dLaenge2 = richtung.Skalarprodukt(richtung);
    CPunkt fuss = basis;
    // Dividing by the squared length lets the direction have any length: with (2, 0, 0) and d =
    // (3, 1, 0) the factor is 1.5 and the foot lies (3, 0, 0) from the base. A zero direction
    // leaves the base itself.
    if (dLaenge2 > GeoEps2())
    {
        const CPunkt d = p - basis;
        fuss = basis + (d.Skalarprodukt(richtung) / dLaenge2) * richtung;
    }
    m_pKoerper = MarkerPrisma(w, fuss, pFlaeche->GetRichtung(), pFlaeche->GetNeigung());
}
