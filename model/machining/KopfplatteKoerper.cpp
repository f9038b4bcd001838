// The steel head plate's body and holes, built anew at every application (Kopfplatte.h describes
// the construction).
#include "model/machining/Kopfplatte.h"

#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/machining/BearbeitetesHolz.h"

#include <algorithm>
#include <cmath>

namespace
{
// Where the line from p along the direction meets the plane; none when it runs along it.
bool PlattenDurchstoss(const CEbene& ebene, const CPunkt& p, const CPunkt& richtung, CPunkt& out)
{
    // The parallel test comes first, so a line running almost within the plane is refused instead
    // of piercing it at some far-off point.
    return std::fabs(ebene.GetNormale().Skalarprodukt(richtung)) > GeoEps() &&
           ebene.Durchstosspunkt(p, out, &richtung);
}
} // namespace

// The order carries the method: detach the old plate, find the head plane, pierce it with the
// axis, shorten the member, lay out the corners, attach the body, drill. A step that finds nothing
// usable returns, and the steps after it are left out.
BOOL CKopfplatte::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || !pHolz->GetKoerper())
        return TRUE;
    // Dropped: the member keeps what was built up to the failure; the plate is a part of it.
    SwallowExceptions(
        [&]
        {
            CPunkt x, y, z, minimum, maximum;
            pHolz->GetRichtungen(x, y, z);
            pHolz->HuellKoerper(minimum, maximum);
            const CPunkt ausdehnung = maximum - minimum;
            // Only the Y and Z shares of the diagonal are halved; a box 100 by 200 across gives a
            // point 50 and 100 from its minimum corner. The position along X is left at the
            // minimum, since only the line through the point is used.
            const CPunkt mitte =
                minimum + 0.5 * (ausdehnung.Skalarprodukt(y) * y + ausdehnung.Skalarprodukt(z) * z);
            // Done ahead of the first return below, so a head without a usable face does not keep
            // the drillings of the previous run.
            LoeseVomHolz(*pHolz);

            CRefObjectArray<CFlaeche> koepfe(1);
            if (pHolz->GetFlaechenNachArt(koepfe, m_iKopf.m_Value) == 0 || !koepfe.GetAt(1)->GetEbene())
                return;
            // A copy, because the cut further down changes the member while this plane is still
            // needed.
            const CEbene kopfEbene(*koepfe.GetAt(1)->GetEbene());
            const CPunkt achse = m_iKopf.m_Value == CHolzFlaeche::kAnfangsKopf ? -1.0 * x : x;
            const double t = m_dPlattenstaerke.m_Value;
            const bool bKuerzen = m_iUmPlattenstaerkeKuerzen.m_Value != 0;
            CEbene ebene(kopfEbene);
            // E's normal points out of the member, so minus moves inwards. With t = 20 the plate's
            // inner face lies 20 inside the old head and its outer face in the old head plane.
            if (bKuerzen)
                ebene.VerschiebeNormal(-t);
            CPunkt c;
            if (!PlattenDurchstoss(ebene, mitte, achse, c))
                return;
            if (bKuerzen)
            {
                // The same plane as ebene but facing the other way: after the reversal the normal
                // points inwards, hence plus t here against minus t above. The cut waits until the
                // axis is known to pierce the plane.
                CEbene schnitt(kopfEbene);
                schnitt.Umdrehen();
                schnitt.VerschiebeNormal(t);
                SetzeEndeAufEbene(pHolz, &schnitt, m_iKopf.m_Value);
            }

            // The member's Y and Z laid along its axis onto the plate's plane.
            CPunkt o, oy, oz;
            // Subtracting the pierced origin leaves pure directions, wherever the plane lies. For
            // a head inclined 45° towards Z, z becomes a vector of length 1.414, which is why both
            // are normalised before sizes are measured along them.
            if (!PlattenDurchstoss(ebene, CPunkt(), achse, o) || !PlattenDurchstoss(ebene, y, achse, oy) ||
                !PlattenDurchstoss(ebene, z, achse, oz))
                return;
            CPunkt w = oy - o, l = oz - o;
            if (!w.Normiere() || !l.Normiere())
                return;
            const CPunkt n = ebene.GetNormale();

            const double aW = m_dAchsmassZurBreite.m_Value, aL = m_dAchsmassZurLaenge.m_Value;
            const double dBreite = m_dPlattenbreite.m_Value, dLaenge = m_dPlattenlaenge.m_Value;
            // In the order B1 to B4, round the outline. A width of 200 with aW = 80 reaches from
            // 80 on one side of C to 120 on the other.
            const CPunkt b[4] = {c - aL * l - aW * w, c - aL * l + (dBreite - aW) * w,
                                 c + (dLaenge - aL) * l + (dBreite - aW) * w,
                                 c + (dLaenge - aL) * l - aW * w};
            CRefObjectArray<CObjPunkt> unten(1), oben(1);
            for (const CPunkt& ecke : b)
            {
                unten.Add(new CObjPunkt(ecke));
                oben.Add(new CObjPunkt(ecke + t * n));
            }
            m_pBlech = new CBlechMultiPlane;
            // Without a body the member gets neither head link nor holes; the holes are made with
            // m_pBlech and so come last.
            if (!m_pBlech->CreateAusPolygonen(unten, oben))
                return;
            m_pBlech->SetRichtungen(n, w, l);
            pHolz->SetKopfKoerper(m_iKopf.m_Value == CHolzFlaeche::kEndKopf, m_pBlech);
            BaueBohrungen(*pHolz, b, w, l, n);
        },
        "Fehler in CKopfplatte::ModifyKoerper");
    return TRUE;
}

void CKopfplatte::BaueBohrungen(CBearbeitetesHolz& holz, const CPunkt (&b)[4], const CPunkt& w,
                                const CPunkt& l, const CPunkt& n)
{
    // Counts of a damaged file are held to what a plate takes.
    const int nW = std::clamp<int>(m_iAnzahlBohrungenZurBreite.m_Value, 0, kMaxBohrungen);
    const int nL = std::clamp<int>(m_iAnzahlBohrungenZurLaenge.m_Value, 0, kMaxBohrungen);
    const double d = m_dBohrungsdurchmesser.m_Value;
    const double eW = m_dRandabstandBreite.m_Value, eL = m_dRandabstandLaenge.m_Value;
    // A hole of no diameter is no hole.
    if (nW == 0 || !(d > GeoEps()))
        return;
    const auto bohre = [&](const CPunkt& p)
    {
        // The axis starts on the plate's inner face and runs along N. Each hole goes into both the
        // plate's list and the member's drillings, so a rebuild has to take it out of the member
        // again.
        const CRefPointer<CBohrMultiPlane> pBohrung(new CBohrMultiPlane(p, p + n, d, m_pBlech, 0));
        m_Bohrungen.Add(pBohrung);
        holz.AddBohrung(pBohrung);
    };
    const CPunkt h1 = b[0] + eW * w + eL * l;
    const CPunkt h2 = b[3] + eW * w - eL * l;
    bohre(h1);
    bohre(h2);
    if (nW < 2)
        return;
    const CPunkt h3 = b[1] - eW * w + eL * l;
    bohre(h3);
    bohre(b[2] - eW * w - eL * l);
    // k = 0 and k = nW - 1 would be the corner holes already drilled. With s = 140 and nW = 4 the
    // steps are 93.3 and 46.7. If s is zero, all inner holes would fall on one point, so none are
    // made.
    if (const double s = h1.Abstand(h3); nW > 2 && s != 0.0)
        for (int k = nW - 2; k >= 1; --k)
        {
            const CPunkt schritt = (k * s / (nW - 1)) * w;
            bohre(h1 + schritt);
            bohre(h2 + schritt);
        }
    // The same along the length, from H1 and H3. With nW = 4 and nL = 3 this adds 2 holes to the 4
    // corners and the 4 across the width, 10 in all.
    if (const double s = h1.Abstand(h2); nL > 2 && s != 0.0)
        for (int k = nL - 2; k >= 1; --k)
        {
            const CPunkt schritt = (k * s / (nL - 1)) * l;
            bohre(h1 + schritt);
            bohre(h3 + schritt);
        }
}
