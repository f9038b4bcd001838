/*
 * Turns the position of two members into four edges drawn on the second one. ModifyKoerper drives
 * the work: it asks GetBeruehrungsPunkte for a contact rectangle and, when that answers FALSE,
 * GetMarkerPunkte for a crossing, from whose two points it works out the line ends on a side face.
 * SetzeKanten then makes the edges and hands them to the member. The two point methods are const
 * and leave the edges alone. The geometry runs inside SwallowExceptions, so a failing step ends
 * the search instead of reaching the caller.
 */
#include "model/machining/Marker.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/UmrissPunkte.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

IMPLEMENT_SERIAL(CMarker, CBaseBearbeitung, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kMarkerVersion = 2;
// The display bit a new marking edge is cleared of, so that it is drawn as the member's own.
constexpr DWORD kMarkerKantenBit = 0x80;

CPunkt Fusspunkt(const CEbene& ebene, const CPunkt& p)
{
    // Abstand is signed, so the step goes back to the plane from either side: with the plane at
    // height 1 and p at height 3 the distance is 2 and the foot lies at 1.
    return p - ebene.Abstand(p) * ebene.GetNormale();
}

// Where the line through p along u meets the line through q along v, both in the plane of the
// normal n; FALSE for parallel lines.
BOOL SchneideGeraden(CPunkt& out, const CPunkt& p, const CPunkt& u, const CPunkt& q, const CPunkt& v,
                     const CPunkt& n)
{
    // The plane through q that holds v and n contains the whole second line, so the piercing point
    // of the first line is where the two meet. A line parallel to v never pierces it.
    const CEbene ebene(q, v, n);
    return ebene.IsValid() && ebene.Durchstosspunkt(p, out, &u);
}

// The four planes along the marked member that bound its box: -Y and -Z through the least corner,
// +Y and +Z through the greatest, in this order round the member.
std::array<CEbene, 4> LaengsEbenen(const CBearbeitetesHolz& holz, const CPunkt& pMin, const CPunkt& pMax)
{
    // The normals point out of the box. Entries next to each other, counted round the end of the
    // array, are perpendicular faces, and entries two apart are opposite ones; ModifyKoerper
    // relies on this order.
    CPunkt x, y, z;
    holz.GetRichtungen(x, y, z);
    return {CEbene(pMin, -y), CEbene(pMin, -z), CEbene(pMax, y), CEbene(pMax, z)};
}
} // namespace

CMarker::CMarker(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nUser)
{
    SetUserBearbeitung(nUser);
    // The older joint goes before this marking is attached to either member.
    if (nUser == 0)
        KillAlteBearbeitung(&hartHolz, &weichHolz);
    AddHolz(&hartHolz);
    AddHolz(&weichHolz);
    AddToDataBase(FALSE);
    // Comes last because ModifyKoerper answers FALSE until both members are attached.
    ModifyKoerper(&weichHolz);
}

BOOL CMarker::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_MARKER);
    return TRUE;
}

BOOL CMarker::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // Only the second member carries the marking, so the call for the first member, or for a
    // marking that lacks one of the two, changes nothing.
    if (!pHolz || pHolz != GetZweitesHolz() || !GetErstesHolz())
        return FALSE;
    BOOL bGefunden = FALSE;
    // Dropped: the member keeps the marking it had; a marking is no cut the member depends on.
    SwallowExceptions(
        [&]
        {
            CPunkt pMin, pMax;
            pHolz->HuellKoerper(pMin, pMax);
            CPunkt p, q, r, s;
            if (GetBeruehrungsPunkte(p, q, r, s))
            {
                // The first two pairs are the diagonals of the rectangle, the last two the lines
                // across the member. The crossing case below lists its lines first, so an edge's
                // index alone does not tell which kind it is.
                SetzeKanten(*pHolz, {{{p, r}, {q, s}, {p, s}, {r, q}}});
                bGefunden = TRUE;
                return;
            }
            if (!GetMarkerPunkte(p, q))
                return;
            // Set before a face is looked for: the answer is TRUE for a crossing even when no face
            // is found and the old edges stay.
            bGefunden = TRUE;
            const std::array<CEbene, 4> flaechen = LaengsEbenen(*pHolz, pMin, pMax);
            // p and q lie on one side line at the least and greatest height of the body, so their
            // middle lies on the side face which that line belongs to.
            const CPunkt mitte = 0.5 * (p + q);
            const auto it =
                std::find_if(flaechen.begin(), flaechen.end(),
                             [&](const CEbene& flaeche) { return IsZero(flaeche.Abstand(mitte)); });
            if (it == flaechen.end())
                return;
            const std::size_t n = static_cast<std::size_t>(it - flaechen.begin());
            // Adding 3 instead of subtracting 1 keeps the unsigned index from wrapping: for n = 0
            // (-Y) the neighbours are 3 (+Z) and 1 (-Z).
            const CEbene& vorige = flaechen[(n + 3) % 4];
            const CEbene& naechste = flaechen[(n + 1) % 4];
            const CPunkt aussen = kMarkerAbstand * it->GetNormale();
            // Dropping a point onto both neighbouring faces gives a line over the full width of
            // the marked face. The height of the point itself is lost in this, so only its place
            // along the member counts.
            const auto linie = [&](const CPunkt& punkt) {
                return std::pair{Fusspunkt(vorige, punkt) + aussen, Fusspunkt(naechste, punkt) + aussen};
            };
            const auto [h1, l1] = linie(p);
            const auto [h2, l2] = linie(q);
            SetzeKanten(*pHolz, {{{h1, l1}, {h2, l2}, {h1, l2}, {l1, h2}}});
        },
        "Fehler in CMarker::ModifyKoerper");
    return bGefunden;
}

void CMarker::SetzeKanten(CBearbeitetesHolz& holz, const std::array<std::pair<CPunkt, CPunkt>, 4>& enden)
{
    for (std::size_t i = 0; i < enden.size(); ++i)
    {
        // The member's reference pointer takes the new edge first, so it is held here before the
        // marked member lists it. Index i is edge i + 1 of GetMarkerKante.
        m_markerKanten[i] = new CObjKante(enden[i].first, enden[i].second);
        m_markerKanten[i]->ClearStatusBit(kMarkerKantenBit);
        holz.AddMarkierung(m_markerKanten[i]);
    }
}

BOOL CMarker::GetBeruehrungsPunkte(CPunkt& p, CPunkt& q, CPunkt& r, CPunkt& s) const
{
    CBearbeitetesHolz* pErstes = GetErstesHolz();
    CBearbeitetesHolz* pMarkiert = GetZweitesHolz();
    if (!pErstes || !pMarkiert || !pErstes->GetKoerper() || !pMarkiert->GetKoerper())
        return FALSE;
    // Set only by the last statement of the block, so an early return or an exception leaves it
    // FALSE. The points may be partly written by then and mean nothing without TRUE.
    BOOL bBeruehrt = FALSE;
    SwallowExceptions(
        [&]
        {
            CPunkt x1, x2, a0, a1, b0, b1;
            pErstes->GetRichtungX(x1);
            pMarkiert->GetRichtungX(x2);
            pErstes->HuellKoerper(a0, a1);
            pMarkiert->HuellKoerper(b0, b1);
            // The plane is parallel to both members' axes and passes through the origin; parallel
            // members span none and are turned away.
            CEbene ebene(CPunkt(0, 0, 0), x2, x1);
            if (!ebene.IsValid())
                return;
            std::array<double, 4> abstaende = {ebene.Abstand(b0), ebene.Abstand(b1), ebene.Abstand(a0),
                                               ebene.Abstand(a1)};
            // For members that lie on each other the two middle distances are the facing sides. A
            // marked member from 0 to 0.10 under one from 0.10 to 0.20 gives 0, 0.10, 0.10, 0.20
            // and a gap of 0. One from 0.05 to 0.15 inside one from 0 to 0.20 gives a gap of 0.10
            // and is no contact.
            std::sort(abstaende.begin(), abstaende.end());
            if (abstaende[2] - abstaende[1] >= kMarkerBeruehrung)
                return;
            // Moves the plane halfway between the facing sides, to 0.10 in the first case above.
            ebene.VerschiebeNormal(0.5 * (abstaende[1] + abstaende[2]));
            const CEbene a0Ebene(a0, x2), a1Ebene(a1, x2), b0Ebene(b0, x1), b1Ebene(b1, x1);
            bBeruehrt = SchnittpunktDreiEbenen(p, ebene, a0Ebene, b0Ebene) &&
                        SchnittpunktDreiEbenen(q, ebene, a1Ebene, b0Ebene) &&
                        SchnittpunktDreiEbenen(r, ebene, a1Ebene, b1Ebene) &&
                        SchnittpunktDreiEbenen(s, ebene, a0Ebene, b1Ebene);
        });
    return bBeruehrt;
}

BOOL CMarker::GetMarkerPunkte(CPunkt& p, CPunkt& q) const
{
    CBearbeitetesHolz* pErstes = GetErstesHolz();
    CBearbeitetesHolz* pMarkiert = GetZweitesHolz();
    if (!pErstes || !pMarkiert)
        return FALSE;
    BOOL bGefunden = FALSE;
    SwallowExceptions(
        [&]
        {
            CPunkt x1, x2;
            pErstes->GetRichtungX(x1);
            pMarkiert->GetRichtungX(x2);
            const CHolzMultiPlane* pKoerper = pMarkiert->GetKoerper();
            if (x2.IsParallel(x1) ||
                !KoerperUeberschneidenSich(pKoerper, pErstes->GetKoerper(), kMarkerBeruehrung))
                return;
            // The array counts from 1, hence GetAt(1) for the first point.
            CRefObjectArray<CObjPunkt> punkte(1);
            if (pKoerper->GetPunkte(punkte) == 0)
                return;
            const CPunkt& anfang = *punkte.GetAt(1);
            const CEbene ebene(anfang, x2, x1);
            if (!ebene.IsValid())
                return;
            // The directions are turned only after the plane is built, so its normal, and with it
            // the sense of the heights below, does not depend on which ends the members meet at.
            if (LiegtAmAnfang(pMarkiert, pErstes))
                x2 = -x2;
            if (LiegtAmAnfang(pErstes, pMarkiert))
                x1 = -x1;
            CPunkt c, g, h, l;
            if (!UmrissPunkte(c, g, *pMarkiert, nullptr, ebene) ||
                !UmrissPunkte(h, l, *pErstes, nullptr, ebene))
                return;
            OrdneUmrissPunkte(c, g, ebene, anfang, x2);
            OrdneUmrissPunkte(h, l, ebene, anfang, x1);
            const CPunkt& n = ebene.GetNormale();
            if (!SchneideGeraden(p, c, x2, h, x1, n) || !SchneideGeraden(q, g, x2, l, x1, n))
                return;
            // Makes q the point that lies further back along x1, so that its side line is the one
            // used next.
            if (CEbene(p, x1).Abstand(q) > 0.0)
                std::swap(p, q);
            // Slides p along x1 onto q's side line. With x2 = (1, 0), x1 = (0, 1), p = (2, 0.1)
            // and q = (2.2, 0), p becomes (2, 0). The copy p0 is needed because p is also the
            // output.
            if (const CPunkt p0 = p; !SchneideGeraden(p, p0, x1, q, x2, n))
                return;
            double dMin = 0.0, dMax = 0.0;
            GetKoerperAbstandsbereich(*pKoerper, ebene, dMin, dMax);
            p += dMin * n;
            q += dMax * n;
            bGefunden = TRUE;
        },
        "Fehler in CMarker::GetMarkerPunkte");
    return bGefunden;
}

void CMarker::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // A version 1 record ends with its version word, so reading on would take the next object's
    // data. The order of the four edges is part of the format.
    if (SerializeVersion(ar, kMarkerVersion, 1) >= 2)
        SerializeItems(ar, m_markerKanten[0], m_markerKanten[1], m_markerKanten[2], m_markerKanten[3]);
}
