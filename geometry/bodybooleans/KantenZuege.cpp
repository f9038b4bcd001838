// Chaining edges into closed loops and closing a body's open boundary with them.
#include "core/ProgramExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/areas/RingFlaechen.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/bodybooleans/OffeneKanten.h"
#include "sprache/common/ids/ConstructionIds.h"

#include <cmath>

namespace
{
bool IsHorizontal(const CObjKante& k)
{
    return std::fabs(k.GetAnfangsPunkt()->z - k.GetEndPunkt()->z) < GeoEps();
}

// Whether the loop's last edge ends where its first starts, as the chaining stops.
bool ZugGeschlossen(const CObjKanteArray& zug)
{
    const CObjPunkt* pAnfang = zug.GetAt(zug.m_nBase)->GetAnfangsPunkt();
    const CObjPunkt* pEnde = zug.GetAt(zug.GetUpperBound())->GetEndPunkt();
    return pEnde == pAnfang || pEnde->AbstandQuadrat(*pAnfang) < GeoEps2();
}

CPunkt Richtung(const CObjKante& k)
{
    CPunkt d = CPunkt(*k.GetEndPunkt()) - CPunkt(*k.GetAnfangsPunkt());
    d.Normiere();
    return d;
}

// Where the lines of the two edges come closest, when that is closer than dRadius.
bool Treffpunkt(const CObjKante& a, const CObjKante& b, double dRadius, CPunkt& out)
{
    const CPunkt p(*a.GetAnfangsPunkt()), q(*b.GetAnfangsPunkt());
    const CPunkt u = CPunkt(*a.GetEndPunkt()) - p, v = CPunkt(*b.GetEndPunkt()) - q, w = p - q;
    const double uu = u.Skalarprodukt(u), uv = u.Skalarprodukt(v), vv = v.Skalarprodukt(v);
    const double nenner = uu * vv - uv * uv;
    if (nenner <= GeoEps2() * uu * vv)
        return false;
    const double s = (uv * v.Skalarprodukt(w) - vv * u.Skalarprodukt(w)) / nenner;
    const double t = (uu * v.Skalarprodukt(w) - uv * u.Skalarprodukt(w)) / nenner;
    out = p + s * u;
    return out.Abstand(q + t * v) < dRadius;
}
} // namespace

CRefPointer<CObjKante> CKoerperOperation::NaechsteKante(CObjKanteArray& kanten, CObjKante& aktuell,
                                                        const CPunkt& normale, bool bHorizontal)
{
    const CPunkt ende(*aktuell.GetEndPunkt());
    std::vector<int> kandidaten;
    double dFaktor = 1.0;
    for (; dFaktor < 25.0 && kandidaten.empty(); dFaktor += 0.1)
    {
        const double dRadius = dFaktor * GeoEps();
        for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
        {
            CObjKante& k = *kanten.GetAt(i);
            if (ende.Abstand(*k.GetAnfangsPunkt()) < dRadius)
                kandidaten.push_back(i);
            else if (bHorizontal && ende.Abstand(*k.GetEndPunkt()) < dRadius && IsHorizontal(k))
            {
                k.Umdrehen();
                kandidaten.push_back(i);
            }
        }
    }
    if (kandidaten.empty())
        return CRefPointer<CObjKante>();
    int nWahl = kandidaten.front();
    if (kandidaten.size() == 1 && dFaktor > 1.05)
    {
        // A bridged gap: both ends move onto the meeting point of the two lines, keeping their heights.
        CObjKante& k = *kanten.GetAt(nWahl);
        CPunkt p;
        if (Treffpunkt(aktuell, k, 25.0 * GeoEps(), p))
            for (CObjPunkt* e : {aktuell.GetEndPunkt(), k.GetAnfangsPunkt()})
            {
                e->x = p.x;
                e->y = p.y;
            }
    }
    else if (kandidaten.size() > 1)
    {
        const CPunkt d = Richtung(aktuell);
        const CPunkt rechts = normale.Kreuzprodukt(d);
        double dBester = DBL_MAX;
        for (int i : kandidaten)
        {
            const CPunkt dk = Richtung(*kanten.GetAt(i));
            const double c = d.Skalarprodukt(dk);
            double w = c < -1.0 ? GeoDienste::dPi : c > 1.0 ? 0.0 : std::acos(c);
            if (dk.Skalarprodukt(rechts) < 0.0)
                w = -w;
            if (w < dBester)
            {
                dBester = w;
                nWahl = i;
            }
        }
    }
    CRefPointer<CObjKante> gewaehlt(kanten.GetAt(nWahl));
    kanten.RemoveAt(nWahl);
    // The other candidates are tried first next time.
    for (size_t j = kandidaten.size(); j-- > 0;)
        if (const int i = kandidaten[j] - (kandidaten[j] > nWahl ? 1 : 0); kandidaten[j] != nWahl)
        {
            const CRefPointer<CObjKante> k(kanten.GetAt(i));
            kanten.RemoveAt(i);
            kanten.InsertAt(kanten.m_nBase, k);
        }
    return gewaehlt;
}

void CKoerperOperation::BildeKantenzuege(CObjKanteArray& kanten, std::vector<CObjKanteArray>& zuege,
                                         const CPunkt& normale, bool bHorizontal)
{
    zuege.clear();
    while (kanten.GetSize() > 0)
    {
        int nStart = kanten.m_nBase;
        if (!bHorizontal)
        {
            while (nStart <= kanten.GetUpperBound() && IsHorizontal(*kanten.GetAt(nStart)))
                ++nStart;
            if (nStart > kanten.GetUpperBound())
                return;
        }
        CObjKanteArray zug(0);
        const CRefPointer<CObjKante> start(kanten.GetAt(nStart));
        kanten.RemoveAt(nStart);
        zug.Add(start);
        const CObjPunkt* pAnfang = start->GetAnfangsPunkt();
        for (CRefPointer<CObjKante> pAktuell = start;
             (pAktuell = NaechsteKante(kanten, *pAktuell, normale, bHorizontal)) != nullptr;)
        {
            zug.Add(pAktuell);
            const CObjPunkt* pEnde = pAktuell->GetEndPunkt();
            if (pEnde == pAnfang || pEnde->AbstandQuadrat(*pAnfang) < GeoEps2())
                break;
        }
        if (zug.GetSize() >= 3)
        {
            // A loop that runs out before it closes comes of faces that do not enclose their body (a
            // damaged one, or one whose heads were moved against its frame): no face can be made of it.
            if (!ZugGeschlossen(zug))
                ThrowConstructionFailed(IDS_KONSTRUKTION_KOERPERSCHNITT);
            zuege.push_back(zug);
        }
    }
}

std::vector<CRing> CKoerperOperation::BildeRinge(CObjKanteArray& kanten, const CPunkt& normale, bool bGegen)
{
    std::vector<CObjKanteArray> zuege;
    BildeKantenzuege(kanten, zuege, normale, true);
    std::vector<CRing> ringe;
    for (const CObjKanteArray& zug : zuege)
    {
        CRing ring(1);
        if (bGegen)
            for (int i = zug.GetUpperBound(); i >= zug.m_nBase; --i)
                ring.Add(zug.GetAt(i)->GetEndPunkt());
        else
            for (int i = zug.m_nBase; i <= zug.GetUpperBound(); ++i)
                ring.Add(zug.GetAt(i)->GetAnfangsPunkt());
        ringe.push_back(ring);
    }
    return ringe;
}

void CKoerperOperation::SchliesseKoerper(CMultiPlane& koerper, const CEbene* pEbene, CFlaeche* pVorlage)
{
    CObjKanteArray offen(1);
    for (CObjKante* k : SammleOffeneKanten(koerper))
        offen.Add(k);
    if (offen.GetSize() <= 2 || pEbene == nullptr || !pEbene->IsValid())
        return;
    // Through each loop's own corners, run against its edges: the new faces take the open edges'
    // free sides. A ring that turns the other way about the plane's normal is a hole.
    std::vector<CRing> ringe = BildeRinge(offen, pEbene->GetNormale(), true);
    CGeoSet* pSet = koerper.GetGeoSet();
    CRefObjectArray<CFlaeche> deckel(1);
    BaueFlaechenAusRingen(
        ringe, pEbene->GetNormale(),
        [&] { return pVorlage != nullptr ? pVorlage->CreateFlaeche(pSet) : koerper.CreateFlaeche(); },
        deckel);
    for (int i = deckel.m_nBase; i <= deckel.GetUpperBound(); ++i)
    {
        CFlaeche& flaeche = *deckel.GetAt(i);
        flaeche.VereinigeKanten();
        if (!flaeche.IsLeer())
            koerper.AddObjFlaeche(flaeche);
    }
}
