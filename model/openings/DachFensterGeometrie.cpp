// The roof window's geometry: the build-up under it, the height of its upper edge, the obstruction
// it cuts, its body with the frame and the pane, the face opposite its plane, and its binding to a
// plane.
#include "model/openings/DachFenster.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "geometry/areas/FlaechenKantenVersatz.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/openings/OeffnungsTeile.h"
#include "model/services/SchichtDachDienste.h"

#include <cmath>
#include <memory>

namespace
{
// The slab's thickness, the frame ring's and the pane's inset, the pane's thickness.
constexpr double kKoerperDicke = 0.1;
// Ring and pane both start from this inset, so the pane's edge meets the inner edge of the ring.
constexpr double kRahmenBreite = 0.05;
constexpr double kScheibeVersatz = 0.005;
constexpr double kScheibeDicke = 0.01;

// Clearances are tested against GeoEps instead of exact zero, in either direction, so a tiny
// remainder still counts as a zero clearance.
bool IstNullAbstand(double d)
{
    return std::fabs(d) < GeoEps();
}

CPunkt TraegerNormale(const CTraegerFlaeche& flaeche)
{
    const CPunkt* pNormale = flaeche.GetNormale();
    if (!pNormale)
        ThrowNullPointer();
    return *pNormale;
}

// The point of the plane's plan frame in world coordinates.
CPunkt InWelt(const CPunkt& p, const CTraegerFlaeche& flaeche)
{
    // Works on a copy, since the transformation changes its point in place. The null target stands
    // for the world.
    CPunkt welt = p;
    TransformiereZwischenObjektenBezug(welt, &flaeche, nullptr);
    return welt;
}
} // namespace

double CDachFenster::GetGeschossHoehe()
{
    const CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    const CWandhoehe* pHoehe = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    return pHoehe ? pHoehe->GetUntereHoehe() : 0.0;
}

double CDachFenster::GetNeigung() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    // With π/2 as the fallback the cosine is 0 and the sine 1, so GetObereHoehe adds the upper
    // allowance in full when there is no plane.
    return pFlaeche ? pFlaeche->GetNeigung() : kPi / 2.0;
}

double CDachFenster::GetAufbauHoehe() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    // The plane handed over by AnLattungAusrichten comes first; the service is asked only when
    // there is none.
    const CEbene* pEbene = m_pSchichtEbene;
    if (!pEbene && pFlaeche)
        pEbene = CSchichtDachDienste::Get().GetSchichtEbene(*pFlaeche);
    if (!pEbene || !pFlaeche)
        return 0.0;
    CEbene ebene;
    pFlaeche->GetEbene(ebene);
    CPunkt aufpunkt;
    // Measured from a single point of the layer plane, so the result holds for the whole window
    // only where layer and carrier plane are parallel.
    return ebene.Abstand(pEbene->GetAufpunkt(aufpunkt));
}

// Starts from the entered height and corrects it step by step. At 45° with H0 = 2.0, m = 0.2, O =
// 0.1, a clearance above zero and no lathing: 2.0 - 0.141 + 0.071 = 1.93. The storey height is not
// included; callers add it.
double CDachFenster::GetObereHoehe() const
{
    double h = m_ObereHoehe.m_Value;
    try
    {
        const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
        const double a = GetNeigung();
        if (pFlaeche)
        {
            if (!IstNullAbstand(GetWechselAbstandOben()))
                h -= std::cos(a) * GetAufbauHoehe();
            // The lathing is looked up only for an entered lath distance; in another state the
            // height does not depend on the battens.
            const CDachLattung* pLattung =
                m_UntererLattenabstand.m_Status == CBasisWert::kEntered ? GetLattung() : nullptr;
            if (pLattung)
            {
                // The world height of the window's lower edge, taken from the entered height and
                // not from the h already lowered. With g = 2.5, H0 = 2.0, L = 1.4 and 45° it is
                // 4.5 - 0.99 = 3.51.
                const double z = GetGeschossHoehe() + m_ObereHoehe.m_Value - m_Laenge.m_Value * std::sin(a);
                const CEbene waagerecht(CPunkt(0.0, 0.0, z), CPunkt(0.0, 0.0, 1.0));
                CKante* pSchnitt = nullptr;
                // The horizontal plane at that height cuts the lathing plane in a line along the
                // slope's contour. Without such a line the height stays unaligned.
                if (pLattung->GetEbene().SchneideEbene(pSchnitt, waagerecht) && pSchnitt)
                {
                    // The cut edge belongs to the caller, and the unique_ptr frees it even if a
                    // step below throws.
                    const std::unique_ptr<CKante> schnitt(pSchnitt);
                    // From the line the point goes against the slope vector by the wanted distance
                    // A; the lathing is then asked how far this point is from a batten.
                    const CPunkt p = *schnitt->GetAnfangsPunkt() -
                                     m_UntererLattenabstand.m_Value * pFlaeche->GetSteigungsvektor();
                    // The tangent turns the distance into a change of height: at 45° a distance of
                    // 0.05 lowers the window by 0.05.
                    h -= std::tan(a) * pLattung->GetLattenAbstand(p);
                }
            }
        }
        h += m_ZugabeOben.m_Value * std::sin(a);
    }
    catch (...)
    {
        // The caller still gets a usable number: h as it stood when the step failed, without the
        // corrections that would have followed.
        DropCaughtException("Fehler in CDachFenster::GetObereHoehe");
    }
    return h;
}

BOOL CDachFenster::BerechneStoerung()
{
    CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    const double t = pFlaeche ? std::tan(pFlaeche->GetNeigung()) : 0.0;
    // Ends here also without a plane, since t is then 0. The divisions by t below rely on this,
    // and the obstruction keeps its old values.
    if (std::fabs(t) < GeoEps())
        return FALSE;
    const double a = pFlaeche->GetNeigung();
    const double m = GetAufbauHoehe();
    // The hole's length along the slope. At 45° with L = 1.4, both allowances 0.1 and m = 0.2 it
    // is 1.6; each zero clearance adds 0.2 there, so 2.0 when both are zero.
    double dLaenge = m_Laenge.m_Value + m_ZugabeOben.m_Value + m_ZugabeUnten.m_Value;
    if (IstNullAbstand(GetWechselAbstandOben()))
        dLaenge += m / t;
    if (IstNullAbstand(GetWechselAbstandUnten()))
        dLaenge += m * t;
    // The upper edge is the fixed end: a longer hole grows downwards from it. With an upper height
    // of 2.071, g = 2.5 and the length 2.0 at 45°, z is 4.571 - 1.414 = 3.157, and with a
    // reference point at 2.5 y becomes 0.657.
    const double z = GetObereHoehe() + GetGeschossHoehe() - dLaenge * std::sin(a);
    const double y = (z - pFlaeche->GetBezugspunkt().z) / t;
    const CStoerung& stoerung = *GetStoerung();
    // Position and width come from the obstruction itself and go back unchanged; only y, z and the
    // height are new.
    SetStoerung(CPunkt(stoerung.m_X.m_Value, y, z), stoerung.GetBreite(), dLaenge);
    return TRUE;
}

void CDachFenster::SetTraegerFlaeche(CTraegerFlaeche* pTraegerFlaeche)
{
    CBaseFenster::SetTraegerFlaeche(pTraegerFlaeche);
    // Releasing the window from its plane ends here, as there is no pitch to compute with.
    if (!pTraegerFlaeche)
        return;
    const double t = std::tan(pTraegerFlaeche->GetNeigung());
    if (std::fabs(t) > GeoEps())
    {
        CStoerung& stoerung = *GetStoerung();
        stoerung.m_Y = Double((stoerung.GetHoehe() - pTraegerFlaeche->GetBezugspunkt().z) / t);
    }
}

void CDachFenster::AktualisiereStoerung()
{
    CBaseFenster::AktualisiereStoerung();
    CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    // A window outside the store, or without a plane, keeps what the base has set.
    if (!pFlaeche || !IsInDataBase())
        return;
    const double a = pFlaeche->GetNeigung();
    const CStoerung& stoerung = *GetStoerung();
    const double dHoehe = m_Laenge.m_Value + m_ZugabeUnten.m_Value + m_ZugabeOben.m_Value;
    const double z = GetObereHoehe() - std::sin(a) * dHoehe + GetGeschossHoehe();
    // The present y is kept for a plane without pitch, where z alone cannot determine it.
    double y = stoerung.m_Y.m_Value;
    if (const double t = std::tan(a); std::fabs(t) > GeoEps())
        y = (z - pFlaeche->GetBezugspunkt().z) / t;
    SetStoerung(CPunkt(stoerung.m_X.m_Value, y, z), stoerung.GetBreite(), dHoehe);
}

namespace
{
// The window's slab W × L × 0.1 on the plane, its lower corner at the world point.
void BaueKasten(CMultiPlane& koerper, const CTraegerFlaeche& flaeche, const CPunkt& ecke, double dBreite,
                double dLaenge)
{
    const double a = flaeche.GetNeigung();
    // The plan frame's directions along the eaves and up the slope, carried into the world.
    const CPunkt null = InWelt(CPunkt(0.0, 0.0, 0.0), flaeche);
    // Subtracting the image of the origin leaves the pure direction, without the plane's position.
    // At 30° the second one starts as (0, 0.866, 0.5) in the plan frame.
    const CPunkt x = InWelt(CPunkt(1.0, 0.0, 0.0), flaeche) - null;
    const CPunkt y = InWelt(CPunkt(0.0, std::cos(a), std::sin(a)), flaeche) - null;
    const CAffineAbbildung rahmen(x, y, &ecke);
    koerper.CreateQuader(dBreite, dLaenge, kKoerperDicke, &rahmen);
}

// The body's first face, the extent d along the normal and the face's corners shrunk by the inset.
struct SErsteFlaeche
{
    std::vector<CPunkt> ecken;
    double d = 0.0;
};

// Shared by ring and pane. A body without faces or extent gives no corners and d = 0, which the
// callers recognise by fewer than three corners.
SErsteFlaeche ErsteFlaeche(const CMultiPlane& koerper, const CPunkt& n)
{
    SErsteFlaeche flaeche;
    double dMin = 0.0;
    double dMax = 0.0;
    if (koerper.GetAnzahlFlaechen() == 0 || !GetKoerperAusdehnung(koerper, n, dMin, dMax))
        return flaeche;
    flaeche.d = dMax - dMin;
    const CFlaeche& erste = *koerper.GetFlaeche(1);
    const CPunkt* pNormale = erste.GetNormale();
    // The inset follows the face's own normal, with n only as a substitute. A face of 0.78 by 1.40
    // shrinks to 0.68 by 1.30.
    flaeche.ecken = VersetzeFlaechenKanten(AussenkurvenEcken(erste), pNormale ? *pNormale : n, kRahmenBreite);
    return flaeche;
}
} // namespace

void CDachFenster::BerechneKoerper()
{
    CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pFlaeche)
        ThrowNullPointer();
    const double a = pFlaeche->GetNeigung();
    const double m = GetAufbauHoehe();
    CPunkt p = GetStoerung()->GetBezugspunkt();
    // The way from the hole's lower end up to the window's lower edge, matching what
    // BerechneStoerung added at that end. With U = 0.1, m = 0.2, 45° and a zero clearance it is
    // 0.3, so y and z each grow by 0.212.
    double d = m_ZugabeUnten.m_Value;
    if (IstNullAbstand(GetWechselAbstandUnten()))
        d += std::tan(a) * m;
    p.y += std::cos(a) * d;
    p.z += std::sin(a) * d;
    // The lift comes after the change to world coordinates, because the carrier plane's normal is
    // given there.
    const CPunkt ecke = InWelt(p, *pFlaeche) + m * TraegerNormale(*pFlaeche);
    const CRefPointer<CAuswechslungsMultiPlane> pKoerper(new CAuswechslungsMultiPlane(this));
    // A negative size leaves the new body without faces. It is still set below, so that no body of
    // earlier sizes remains.
    if (GetStoerung()->GetBreite() >= 0.0 && m_Laenge.m_Value >= 0.0)
        BaueKasten(*pKoerper, *pFlaeche, ecke, GetStoerung()->GetBreite(), m_Laenge.m_Value);
    SetKoerper(pKoerper);
}

CRefPointer<CMultiPlane> CDachFenster::BerechneRahmen()
{
    CAuswechslungsMultiPlane* pKoerper = GetKoerper();
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pKoerper || !pFlaeche)
        ThrowNullPointer();
    const CPunkt n = TraegerNormale(*pFlaeche);
    const SErsteFlaeche erste = ErsteFlaeche(*pKoerper, n);
    if (erste.ecken.size() < 3)
        return {};
    std::vector<CPunkt> oben;
    std::vector<CPunkt> unten;
    for (const CPunkt& p : erste.ecken)
    {
        // The cutting prism runs from d above the first face to 2d below it, so it goes right
        // through the slab whether that face is the lower or the upper one.
        oben.push_back(p + erste.d * n);
        unten.push_back(p - 2.0 * erste.d * n);
    }
    const CRefPointer<CMultiPlane> pLoch(new CMultiPlane(new CTGeoSet<CObjKante>));
    pLoch->CreatePrisma(oben.data(), unten.data(), static_cast<int>(oben.size()), 0);
    CKoerperOperation operation(pKoerper, pLoch);
    CKoerperArray ergebnis(1);
    operation.GetErgebnis(ergebnis);
    if (ergebnis.GetSize() == 0)
        return {};
    // The result array counts from its own base, 1 here, so its first body is fetched through
    // m_nBase.
    const CRefPointer<CMultiPlane> pRing(ergebnis.GetAt(ergebnis.m_nBase));
    const CRefPointer<CRahmen> pRahmen(new CRahmen);
    pRahmen->SetLayer(kLayer);
    pRahmen->SetKoerper(pRing);
    SetRahmen(pRahmen);
    return pRing;
}

CRefPointer<CMultiPlane> CDachFenster::BerechneScheibe()
{
    CAuswechslungsMultiPlane* pKoerper = GetKoerper();
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pKoerper || !pFlaeche)
        ThrowNullPointer();
    const CPunkt n = TraegerNormale(*pFlaeche);
    const SErsteFlaeche erste = ErsteFlaeche(*pKoerper, n);
    if (erste.ecken.size() < 3)
        return {};
    CRefObjectArray<CObjPunkt> vorne;
    CRefObjectArray<CObjPunkt> hinten;
    // With d = 0.1 the front lies 0.045 from the first face along the normal and the back 0.035,
    // which leaves the pane 0.01 thick.
    for (const CPunkt& p : erste.ecken)
        vorne.Add(new CObjPunkt(p + (erste.d / 2.0 - kScheibeVersatz) * n));
    // The corners are taken in reverse order so that the back face points the opposite way to the
    // front one.
    for (auto it = erste.ecken.rbegin(); it != erste.ecken.rend(); ++it)
        hinten.Add(new CObjPunkt(*it + (erste.d / 2.0 - kScheibeVersatz - kScheibeDicke) * n));
    const CRefPointer<CMultiPlane> pGlas(new CMultiPlane(new CTGeoSet<CObjKante>));
    pGlas->AddFlaecheAusPunkten(vorne, TRUE);
    pGlas->AddFlaecheAusPunkten(hinten, TRUE);
    const CRefPointer<CScheibe> pScheibe(new CScheibe);
    pScheibe->SetLayer(kLayer);
    pScheibe->SetKoerper(pGlas);
    SetScheibe(pScheibe);
    return pGlas;
}

void CDachFenster::BaueTeile()
{
    // A body already there is used as it is; after a change of size BerechneKoerper has to run
    // before this method.
    if (!GetKoerper())
        BerechneKoerper();
    // A slab of no size has no ring and no pane.
    SetRahmen(nullptr);
    SetScheibe(nullptr);
    // Either call can return without setting its part, which is why both parts are cleared first.
    BerechneRahmen();
    BerechneScheibe();
}

CGraphObj* CDachFenster::GetTeil(Teil teil) const
{
    switch (teil)
    {
    case Teil::kRahmen:
        return GetRahmen();
    case Teil::kScheibeOderFluegel:
        return GetScheibe();
    default:
        return nullptr;
    }
}

int CDachFenster::GetGegenFlaeche(CRefPointer<CTraegerFlaeche>& kopie, const CTraegerFlaeche& flaeche) const
{
    const CAuswechslungsMultiPlane* pKoerper = GetKoerper();
    const CPunkt* pNormale = flaeche.GetNormale();
    if (!pKoerper || !pNormale)
        return 0;
    const CPunkt gegen = -*pNormale;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pSeite = pKoerper->GetFlaeche(i);
        const CPunkt* pSeitenNormale = pSeite ? pSeite->GetNormale() : nullptr;
        // The squared length of the difference is compared with the squared tolerance. The first
        // face that fits is taken, and when none does kopie stays untouched.
        if (!pSeitenNormale || (*pSeitenNormale - gegen).BetragQuadrat() >= GeoEps2())
            continue;
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : AussenkurvenEcken(*pSeite))
            punkte.Add(new CObjPunkt(p));
        // The copy takes its reference point and kinds from the given plane, its corners from the
        // body's face. The cast is needed because the constructor wants a non-const plane.
        kopie = new CTraegerFlaeche(flaeche.GetBezugspunkt(), flaeche.GetArt(), flaeche.GetUnterArt(), punkte,
                                    const_cast<CTraegerFlaeche*>(&flaeche));
        return 1;
    }
    return 0;
}
