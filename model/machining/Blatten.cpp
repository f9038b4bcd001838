/*
 * Turns two crossing members into housing planes and cuts them out of each member's body, one
 * member per call. ModifyKoerper finds the lap end if it is still open, has BerechneKreuzung work
 * out lap plane and corners, lets ErzeugeBlattEbenen make the planes and hands them to the cutter
 * as tagged faces. Since the crossing is computed afresh for each call, with the member to be cut
 * as A, the two cuts share only the stored order of the members, the head codes, the flags and the
 * turn. The pick body, the overlap test and the joint direction read the same crossing without
 * cutting. The derived laps differ in how they set flags and head codes.
 */
#include "model/machining/Blatten.h"

#include "core/ProgramExceptions.h"
#include "core/RefObjectArray.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BlattKreuzung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>

// The schema numbers 4, 1 and 2 equal the versions the Serialize methods pass to SerializeVersion;
// raise both together. VERSIONABLE_SCHEMA makes MFC accept older archives, so that Serialize can
// branch on their version.
IMPLEMENT_SERIAL(CBlatten, CBaseBearbeitung, VERSIONABLE_SCHEMA | 4)
IMPLEMENT_SERIAL(CBlatten_T_Ecke, CBlatten, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CBlattenGaupenPfosten, CBlatten, VERSIONABLE_SCHEMA | 2)

namespace blatt_kreuzung
{
// The step depth when no settings are installed: the face depth of the settings' defaults.
constexpr double kStandardVersatztiefe = 0.02;

std::vector<CPunkt> KoerperPunkte(const CBearbeitetesHolz& holz)
{
    // Points are copied out by value, so the result stays usable after the body is cut. The source
    // array is read from index 1 up to and including its upper bound.
    std::vector<CPunkt> punkte;
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return punkte;
    CRefObjectArray<CObjPunkt> ecken(1);
    pKoerper->GetPunkte(ecken);
    for (int i = 1; i <= ecken.GetUpperBound(); ++i)
        punkte.push_back(*ecken.GetAt(i));
    return punkte;
}

// The range of the member's body across the plane; false without a body.
bool Ausdehnung(const CBearbeitetesHolz& holz, const CEbene& ebene, double& dLo, double& dHi)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return false;
    // The seeds are inverted on purpose: if no point narrows them, dLo stays above dHi and the
    // final comparison reports no extent.
    dLo = 1000000.0;
    dHi = -1000000.0;
    GetKoerperAbstandsbereich(*pKoerper, ebene, dLo, dHi);
    return dLo <= dHi;
}

// The range both members' bodies share across the plane; false when they share none.
bool GemeinsamerBereich(const CBearbeitetesHolz& a, const CBearbeitetesHolz& b, const CEbene& ebene,
                        double& dLo, double& dHi)
{
    double aLo = 0.0, aHi = 0.0, bLo = 0.0, bHi = 0.0;
    // With a body missing, the chain stops before dLo and dHi are passed on, so the caller's
    // values stay as they were.
    return Ausdehnung(a, ebene, aLo, aHi) && Ausdehnung(b, ebene, bLo, bHi) &&
           IntervalleUeberlappenEcht(dLo, dHi, aLo, aHi, bLo, bHi);
}

bool Geradenschnitt(const CPunkt& p, const CPunkt& u, const CPunkt& q, const CPunkt& v, const CPunkt& n,
                    CPunkt& out)
{
    // The second line is widened along n into an upright plane, which the first line then pierces.
    // With n along z, p (0,0,0), u along x, q (3,5,0) and v along y, the plane is x = 3 and the
    // result (3,0,0). The result lies on the first line, so it keeps p's height along n.
    const CEbene durchQ(q, v, n);
    return durchQ.IsValid() && durchQ.Durchstosspunkt(p, out, &u);
}

void Fussabdruck(const std::vector<CPunkt>& punkte, const CPunkt& d, const CEbene& lap, const CPunkt& bezug,
                 CPunkt& k1, CPunkt& k2)
{
    // The footprint is the bounding rectangle of the points in the directions d and w, not their
    // true outline. Only two opposite corners are needed, because each stands for one long side of
    // the member: a line through it along d.
    const CPunkt& n = lap.GetNormale();
    const CPunkt w = n.Kreuzprodukt(d);
    double sMin = 1e30, sMax = -1e30, tMin = 1e30, tMax = -1e30;
    for (const CPunkt& p : punkte)
    {
        sMin = std::min(sMin, p.Skalarprodukt(d));
        sMax = std::max(sMax, p.Skalarprodukt(d));
        tMin = std::min(tMin, p.Skalarprodukt(w));
        tMax = std::max(tMax, p.Skalarprodukt(w));
    }
    // d, w and n are orthonormal, so the corners lie in the lap plane with L's distance along n.
    k1 = sMin * d + tMin * w + lap.GetD() * n;
    k2 = sMax * d + tMax * w + lap.GetD() * n;
    // The distance is signed, so k1 is the corner on the lower side, not the nearer one. Both
    // members are ordered against the same reference point, which lets BerechneKreuzung pair their
    // sides consistently.
    const CEbene ordnung(bezug, d, n);
    if (ordnung.Abstand(k2) < ordnung.Abstand(k1))
        CPunkt::Swap(k1, k2);
}

bool IstBlatt(const CBaseBearbeitung& bearbeitung)
{
    // The cast also matches derived laps. A new plain or step lap therefore replaces a T-corner or
    // post lap of the same two members, while those two classes look only for their own kind.
    return dynamic_cast<const CBlatten*>(&bearbeitung) != nullptr;
}
bool IstTEckBlatt(const CBaseBearbeitung& bearbeitung)
{
    return dynamic_cast<const CBlatten_T_Ecke*>(&bearbeitung) != nullptr;
}
bool IstPfostenBlatt(const CBaseBearbeitung& bearbeitung)
{
    return dynamic_cast<const CBlattenGaupenPfosten*>(&bearbeitung) != nullptr;
}
} // namespace blatt_kreuzung

CEbene SeiteZu(const CPunkt& p, const CPunkt& u, const CPunkt& n, const CPunkt& q)
{
    // A q lying in the plane has distance 0 and leaves the normal as the spanning vectors gave it.
    CEbene seite(p, u, n);
    if (seite.Abstand(q) < 0.0)
        seite.Umdrehen();
    return seite;
}

// ---- Construction

CBlatten::CBlatten()
{
    m_Versatztiefe.m_Value = 0.0;
    m_Versatzlaenge.m_Value = 0.0;
}

CBlatten::CBlatten(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2, int nEnde1, int nEnde2, int nEck)
    : CBlatten()
{
    // The old lap goes before the new one is attached, otherwise the search could find the new
    // one. The machining enters the database last, once members and head codes are set.
    LoescheAltesBlatt(holz1, holz2, &blatt_kreuzung::IstBlatt);
    // Only the low byte counts: 0x101 gives a corner lap, 0x100 a cross lap.
    m_nEckblatt = nEck & 0xFF;
    AddHolz(holz1);
    AddHolz(holz2);
    m_nHolzEnde2 = nEnde2;
    m_nHolzEnde1 = nEnde1;
    AddToDataBase(FALSE);
}

CBlatten::CBlatten(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2, int nEnde1) : CBlatten()
{
    LoescheAltesBlatt(holz2, holz1, &blatt_kreuzung::IstBlatt);
    const auto* pEinstellungen = GetEinstellungen<CVerbindungsEinstellungen>();
    // Without installed settings the depth falls back to 0.02; the length is the class constant
    // 0.04 in either case.
    SetzeGesetzt(m_Versatztiefe,
                 pEinstellungen ? pEinstellungen->m_Zapfen_5 : blatt_kreuzung::kStandardVersatztiefe);
    SetzeGesetzt(m_Versatzlaenge, kVersatzlaenge);
    m_nMitVersatz = 1;
    AddHolz(holz1);
    AddHolz(holz2);
    m_nHolzEnde1 = nEnde1;
    m_nHolzEnde2 = CHolzFlaeche::kEndKopf;
    AddToDataBase(FALSE);
}

void CBlatten::LoescheAltesBlatt(CBearbeitetesHolz& holz, const CBearbeitetesHolz& anderes,
                                 bool (*pArt)(const CBaseBearbeitung&))
{
    // At most one lap goes per call. Returning at once also avoids walking on through a list the
    // deletion may have changed.
    for (const CRefPointer<CBaseBearbeitung>& pAlt : holz.GetBearbeitungen().GetFolge())
        if (pArt(*pAlt) && (pAlt->GetErstesHolz() == &anderes || pAlt->GetZweitesHolz() == &anderes))
        {
            CLoeschDienste::Get().LoescheBearbeitung(pAlt);
            return;
        }
}

void CBlatten::SetVersatz(double dTiefe, double dLaenge)
{
    // Only the two values change. Whether steps are cut depends on m_nMitVersatz, so a plain lap
    // stays plain.
    SetzeGesetzt(m_Versatztiefe, dTiefe);
    SetzeGesetzt(m_Versatzlaenge, dLaenge);
}

int CBlatten::GetHolzEnde(const CBearbeitetesHolz* pHolz) const
{
    // Null and members foreign to the lap get the second member's code.
    return pHolz && pHolz == GetErstesHolz() ? m_nHolzEnde1 : m_nHolzEnde2;
}

CBearbeitetesHolz* CBlatten::GetPartner(const CBearbeitetesHolz& holz) const
{
    if (&holz == GetErstesHolz())
        return GetZweitesHolz();
    if (&holz == GetZweitesHolz())
        return GetErstesHolz();
    return nullptr;
}

void CBlatten::BestimmeHolzEnde(CBearbeitetesHolz& weichHolz, const CBearbeitetesHolz& partner)
{
    // The reference writes the code into the lap, so it is found once and then kept and stored.
    // Only the member being cut is handled; until the partner's own cut its code may still be 0,
    // which BerechneKreuzung treats like the end head.
    int& nEnde = &weichHolz == GetErstesHolz() ? m_nHolzEnde1 : m_nHolzEnde2;
    if (nEnde == 0)
        nEnde = LiegtAmAnfang(&weichHolz, &partner) ? CHolzFlaeche::kAnfangsKopf : CHolzFlaeche::kEndKopf;
}

BOOL CBlatten::GetText(CString& text, const CBearbeitetesHolz*) const
{
    // The corner flag outranks the step flag.
    text = LoadLanguageString(m_nEckblatt     ? IDS_BEARB_BLATT_ECKE
                              : m_nMitVersatz ? IDS_BEARB_BLATT_VERSATZ
                                              : IDS_BEARB_BLATT_KREUZ);
    return TRUE;
}

// ---- The crossing

CBlattKreuzung CBlatten::BerechneKreuzung(const CBearbeitetesHolz& a, const CBearbeitetesHolz& b,
                                          const CEbene& start) const
{
    CBlattKreuzung k;
    k.lap = start;
    a.GetRichtungX(k.dA);
    b.GetRichtungX(k.dB);
    const std::vector<CPunkt> punkteA = blatt_kreuzung::KoerperPunkte(a);
    // Each early return leaves bEcken false, so callers can tell a partial result from a full one.
    // Here the plane is still the start plane and the directions are not yet turned towards the
    // lap ends.
    if (punkteA.empty())
        return k;
    const CPunkt& bezug = punkteA.front();
    CEbene lap(bezug, k.dA, k.dB);
    // The first member's lap plane looks down, the second's up: they lose complementary halves.
    if (lap.IsValid() && !IsZero(lap.GetNormale().z))
    {
        // A first gives a normal with negative z, A second one with positive z, so (0,0,1) becomes
        // (0,0,-1) for the first member. A horizontal normal has no up or down and keeps the
        // orientation of the spanning vectors.
        const bool bBIstErstes = &b == GetErstesHolz();
        if (bBIstErstes ? lap.GetNormale().z < 0.0 : lap.GetNormale().z > 0.0)
            lap.Umdrehen();
    }
    if (!lap.IsValid())
        return k;
    // The turn applies to both members' cuts, so they exchange halves and remain complementary.
    if (GetWendung() == 2)
        lap.Umdrehen();
    k.lap = lap;
    // The directions turn only after the plane is oriented, so the head codes have no influence on
    // which half is lost.
    if (GetHolzEnde(&a) == CHolzFlaeche::kAnfangsKopf)
        k.dA = -k.dA;
    if (GetHolzEnde(&b) == CHolzFlaeche::kAnfangsKopf)
        k.dB = -k.dB;

    const CPunkt& n = k.lap.GetNormale();
    CPunkt a1, a2, b1, b2;
    blatt_kreuzung::Fussabdruck(punkteA, k.dA, k.lap, bezug, a1, a2);
    blatt_kreuzung::Fussabdruck(blatt_kreuzung::KoerperPunkte(b), k.dB, k.lap, bezug, b1, b2);
    // Pairing a1 with b2 and a2 with b1 gives one diagonal, the equal indices below the other.
    // Take A along x with sides y = 0 and 0.1, B along y with sides x = 1 and 1.2: c1 and c2 are
    // (1, 0) and (1.2, 0.1) in some order, c3 and c4 the remaining two.
    if (!blatt_kreuzung::Geradenschnitt(a1, k.dA, b2, k.dB, n, k.c1) ||
        !blatt_kreuzung::Geradenschnitt(a2, k.dA, b1, k.dB, n, k.c2))
        return k;
    k.bEcken = true;
    k.bEcke3 = blatt_kreuzung::Geradenschnitt(a1, k.dA, b1, k.dB, n, k.c3);
    k.bEcke4 = blatt_kreuzung::Geradenschnitt(a2, k.dA, b2, k.dB, n, k.c4);

    // c1 becomes the corner nearer A's lap end.
    CPunkt t = k.dB.Kreuzprodukt(n);
    // t is square to B's sides and points to A's lap end. In the example above, with the end
    // towards +x, c1 becomes (1.2, 0.1) and aussen the plane x = 1.2.
    if (t.Skalarprodukt(k.dA) < 0.0)
        t = -t;
    if (CEbene(k.c1, t).Abstand(k.c2) > 0.0)
        CPunkt::Swap(k.c1, k.c2);
    k.aussen = CEbene(k.c1, k.dB, n);

    // Only the plane moves to the middle; the corners stay at the height of the reference point.
    // Side planes built on them contain n, so this offset does not change them.
    double dLo = 0.0, dHi = 0.0;
    if (blatt_kreuzung::GemeinsamerBereich(a, b, k.lap, dLo, dHi))
        k.lap.VerschiebeNormal((dLo + dHi) / 2.0);
    return k;
}

std::vector<CEbene> ErzeugeBlattEbenen(CEbene& lap, const CBearbeitetesHolz& a, const CBearbeitetesHolz& b,
                                       CPunkt& c1, CPunkt& c2, const CPunkt& dB)
{
    std::vector<CEbene> ebenen;
    double dLo = 0.0, dHi = 0.0;
    // On this return lap, c1 and c2 are still unchanged.
    if (!blatt_kreuzung::GemeinsamerBereich(a, b, lap, dLo, dHi) || !(dHi - dLo > GeoEps()))
        return ebenen;
    // A shared range of 0.02 to 0.08 moves the plane by 0.05. A plane that BerechneKreuzung has
    // already centred moves by about 0.
    const double dMitte = (dLo + dHi) / 2.0;
    lap.VerschiebeNormal(dMitte);
    const CPunkt& n = lap.GetNormale();
    c1 += dMitte * n;
    c2 += dMitte * n;
    // The order is a contract: callers take index 1 as the lap plane and 0 and 2 as the partner's
    // sides.
    ebenen.push_back(SeiteZu(c2, dB, n, c1));
    ebenen.push_back(lap);
    ebenen.push_back(SeiteZu(c1, dB, n, c2));
    return ebenen;
}

// ---- The cut

BOOL CBlatten::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return FALSE;
    if (m_nMitVersatz)
        return ModifyKoerperMitVersatz(*pHolz);
    // The cut is the last step to run and the only one that sets the result, so a swallowed
    // exception yields FALSE. An end code found before it stays stored.
    BOOL bGeschnitten = FALSE;
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz& weich = *pHolz;
            CBearbeitetesHolz* pPartner = GetPartner(weich);
            if (!pPartner)
                return;
            // This has to precede the crossing, which turns dA according to the code.
            BestimmeHolzEnde(weich, *pPartner);
            if (!weich.GetKoerper() || !pPartner->GetKoerper())
                return;
            CBlattKreuzung k = BerechneKreuzung(weich, *pPartner, CEbene(CPunkt(0.0, 0.0, 1.0), 0.0));
            // The corner lap's end is set on B's far side first, since the next call measures the
            // member's body again.
            if (m_nEckblatt)
                SetzeEndeAufEbene(&weich, &k.aussen, GetHolzEnde(&weich));
            // For a corner lap the loop below visits index 2, then 0, skipping the lap plane;
            // going backwards keeps index 0 valid after an erase. With B between x = 1 and 1.2 and
            // the lap end towards +x, the side at 1.2 faces -x, gives -1 and goes, while the side
            // at 1 gives +1 and stays. The limit -0.5 corresponds to a crossing angle of 30
            // degrees: at 45 the value is -0.71, at 20 only -0.34, and the side stays.
            std::vector<CEbene> ebenen = ErzeugeBlattEbenen(k.lap, weich, *pPartner, k.c1, k.c2, k.dB);
            // The partner side that faces back to the member's middle goes: the housing runs out.
            if (m_nEckblatt)
                for (int i = static_cast<int>(ebenen.size()) - 1; i >= 0; i -= 2)
                    if (ebenen[i].GetNormale().Skalarprodukt(k.dA) < -0.5)
                        ebenen.erase(ebenen.begin() + i);
            CRefObjectArray<CFlaeche> flaechen(1);
            for (const CEbene& ebene : ebenen)
            {
                const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
                pFlaeche->SetEbene(ebene, 0);
                pFlaeche->SetFlaechenArt(kBlattFlaeche);
                flaechen.Add(pFlaeche);
            }
            // Without planes there is no cut, and the result stays FALSE.
            if (flaechen.GetSize() > 0)
                bGeschnitten = MehrEbenenSchnittHolz(flaechen, &weich, FALSE, TRUE, 10.0);
        },
        "Fehler in CBlatten::ModifyKoerper ");
    return bGeschnitten;
}

// ---- The pick body and the joint hooks

CHolzMultiPlane* CBlatten::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    CRefPointer<CHolzMultiPlane> pPrisma;
    SwallowExceptions(
        [&]
        {
            const CBearbeitetesHolz* pA = GetErstesHolz();
            const CBearbeitetesHolz* pB = GetZweitesHolz();
            if (!pA || !pB)
                return;
            CBlattKreuzung k = BerechneKreuzung(*pA, *pB, CEbene());
            double dLo = 0.0, dHi = 0.0;
            if (!k.bEcken || !blatt_kreuzung::GemeinsamerBereich(*pA, *pB, k.lap, dLo, dHi))
                return;
            // The prism is as thick as the shared range: for 0.06 the base lies 0.03 below the lap
            // plane and the top 0.03 above, measured along n.
            const double dDicke = dHi - dLo;
            k.lap.VerschiebeNormal((dLo + dHi) / 2.0);
            CEbene basis(k.lap);
            basis.VerschiebeNormal(-dDicke / 2.0);
            const CPunkt& n = k.lap.GetNormale();
            // These planes stand upright on the lap plane, two along A through c1 and c2, two
            // along B through the same corners.
            const CEbene a1(k.c1, n.Kreuzprodukt(k.dA)), a2(k.c2, n.Kreuzprodukt(k.dA));
            const CEbene b1(k.c1, n.Kreuzprodukt(k.dB)), b2(k.c2, n.Kreuzprodukt(k.dB));
            CPunkt ecken[4];
            // Neighbouring corners share a side plane, so the outline runs round the parallelogram
            // without crossing itself.
            if (!SchnittpunktDreiEbenen(ecken[0], a1, b1, basis) ||
                !SchnittpunktDreiEbenen(ecken[1], a2, b1, basis) ||
                !SchnittpunktDreiEbenen(ecken[2], a2, b2, basis) ||
                !SchnittpunktDreiEbenen(ecken[3], a1, b2, basis))
                return;
            const CPunkt e = dDicke * n;
            // The sum of the two triangles' cross products is twice the area vector. If it points
            // along e, exchanging corners 1 and 3 reverses the winding, so that the base's normal
            // points away from the top.
            const CPunkt newell = (ecken[1] - ecken[0]).Kreuzprodukt(ecken[2] - ecken[0]) +
                                  (ecken[2] - ecken[0]).Kreuzprodukt(ecken[3] - ecken[0]);
            if (newell.Skalarprodukt(e) > 0.0)
                CPunkt::Swap(ecken[1], ecken[3]);
            // If the body cannot be built, one more try is made with the opposite winding; after
            // that the result is null.
            for (int nVersuch = 0; nVersuch < 2 && !pPrisma; ++nVersuch)
            {
                CRefObjectArray<CObjPunkt> unten(1), oben(1);
                for (const CPunkt& ecke : ecken)
                {
                    unten.Add(new CObjPunkt(ecke));
                    oben.Add(new CObjPunkt(ecke + e));
                }
                const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
                if (pKoerper->CreateAusPolygonen(unten, oben))
                    pPrisma = pKoerper;
                else
                    CPunkt::Swap(ecken[1], ecken[3]);
            }
        },
        "CHolzMultiPlane* CBlatten::GetWahlkoerper(CHolz * /*pHolz = NULL*/)const");
    // The lap keeps the body it hands out; the caller holds it for as long as it shows it.
    m_pWahlkoerper = pPrisma;
    // Each call replaces the kept body, even with null, so a bare pointer from an earlier call may
    // no longer be valid.
    return m_pWahlkoerper;
}

bool CBlatten::UeberlapptHolz(const CBearbeitetesHolz* pHolz) const
{
    const CBearbeitetesHolz* pA = GetErstesHolz();
    const CBearbeitetesHolz* pB = GetZweitesHolz();
    if (!pHolz || !pHolz->GetKoerper() || !pA || !pB)
        return false;
    // The crossing is taken in stored order whichever member is asked about; only the band below
    // depends on pHolz.
    const CBlattKreuzung k = BerechneKreuzung(*pA, *pB, CEbene());
    if (!k.bEcken)
        return false;
    // The member's reference side: the face of its box at the least y of its frame.
    CPunkt minimum, maximum, y;
    pHolz->HuellKoerper(minimum, maximum);
    pHolz->GetRichtungY(y);
    const CEbene q(minimum, y);
    const double dBreite = (maximum - minimum).Skalarprodukt(y);
    double dLo = 1e6, dHi = -1e6;
    for (const CPunkt* pEcke : {&k.c1, &k.c2, &k.c3, &k.c4})
    {
        dLo = std::min(dLo, q.Abstand(*pEcke));
        dHi = std::max(dHi, q.Abstand(*pEcke));
    }
    // As dLo is not above dHi, the product is negative just when dLo < dBreite and dHi > -dBreite.
    // With a width of 0.1, corners from 0.05 to 0.25 give -0.05 * 0.35 and count; from 0.15 to 0.3
    // they give 0.05 * 0.4 and do not. Mere touching gives 0 and does not count either.
    return (dLo - dBreite) * (dHi + dBreite) < 0.0;
}

CRefPointer<CObjPunkt> CBlatten::GetVerbindungsPunkt(const CBearbeitetesHolz& holz) const
{
    const CBearbeitetesHolz* pAnderes = GetPartner(holz);
    if (!GetErstesHolz() || !GetZweitesHolz() || !pAnderes)
        return nullptr;
    const CBlattKreuzung k = BerechneKreuzung(holz, *pAnderes, CEbene());
    // The point object carries a direction, hence the cleared position flag.
    CRefPointer<CObjPunkt> pPunkt(new CObjPunkt(k.dA));
    pPunkt->SetPosition(FALSE);
    return pPunkt;
}

// ---- Stored form

void CBlatten::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // The order of the items is the stored format: a new field needs a new version with its own
    // case. Fields that an older version lacks keep their constructor values, so version 3 reads
    // as a lap without step, and version 2 leaves the head codes 0 for the first cut to find.
    switch (SerializeVersion(ar, 4, 1))
    {
    case 4:
        SerializeItems(ar, m_Versatztiefe, m_Versatzlaenge, m_nMitVersatz, m_nHolzEnde1, m_nHolzEnde2,
                       m_nEckblatt);
        break;
    case 3:
        SerializeItems(ar, m_nHolzEnde1, m_nHolzEnde2, m_nEckblatt);
        break;
    case 2:
        SerializeItems(ar, m_nEckblatt);
        break;
    default:
        break;
    }
}

// ---- CBlatten_T_Ecke

CBlatten_T_Ecke::CBlatten_T_Ecke(CBearbeitetesHolz& durchgehend, CBearbeitetesHolz& endend)
{
    LoescheAltesBlatt(durchgehend, endend, &blatt_kreuzung::IstTEckBlatt);
    // The ending member must be added first, because ModifyKoerper recognises it as the first
    // member. The head codes stay 0 until each member's first cut.
    AddHolz(endend);
    AddHolz(durchgehend);
    AddToDataBase(FALSE);
}

BOOL CBlatten_T_Ecke::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // The flag is rewritten for each cut, so GetText, IstEckblatt and the stored form see the
    // value for the member cut last.
    m_nEckblatt = pHolz && pHolz == GetErstesHolz() ? 1 : 0;
    return CBlatten::ModifyKoerper(pHolz);
}

void CBlatten_T_Ecke::Serialize(CArchive& ar)
{
    // The base part comes first, with its own version; reading has to follow the same sequence.
    CBlatten::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

// ---- CBlattenGaupenPfosten

CBlattenGaupenPfosten::CBlattenGaupenPfosten(CBearbeitetesHolz& pfosten, CBearbeitetesHolz& sparren)
{
    LoescheAltesBlatt(pfosten, sparren, &blatt_kreuzung::IstPfostenBlatt);
    SetUserBearbeitung(0);
    AddHolz(pfosten);
    AddHolz(sparren);
    // Preset codes keep BestimmeHolzEnde from searching and make the crossing reverse both length
    // directions. The corner flag stays 0, so both members are housed between the partner's sides
    // and no end is set.
    m_nHolzEnde1 = m_nHolzEnde2 = CHolzFlaeche::kAnfangsKopf;
    AddToDataBase(FALSE);
}

void CBlattenGaupenPfosten::Serialize(CArchive& ar)
{
    CBlatten::Serialize(ar);
    // This version is independent of the lap's own, which CBlatten::Serialize has already handled.
    SerializeVersion(ar, 2, 1);
}
