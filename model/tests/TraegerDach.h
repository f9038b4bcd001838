// Carrier planes that share their common edges, for the tests of edges and of what lies across
// them.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "geometry/TGeoSet.h"
#include "model/carriers/TraegerFlaeche.h"

#include <map>
#include <tuple>
#include <vector>

// Carrier planes on one point set whose equal corners are one shared point, so that the planes
// share their common edges: the first plane built runs along such an edge, the later one against.
class FDach
{
public:
    CTraegerFlaeche* Flaeche(int nArt, const std::vector<CPunkt>& ecken, const std::vector<CPunkt>& loch = {})
    {
        CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche(m_pSet));
        pFlaeche->SetArt(0, nArt);
        CRefObjectArray<CObjPunkt> punkte = Punkte(ecken);
        pFlaeche->SetPunkte(punkte);
        if (loch.size() > 0)
        {
            CRefObjectArray<CObjPunkt> lochPunkte = Punkte(loch);
            pFlaeche->AddLochAusPunkten(lochPunkte);
        }
        m_flaechen.Add(pFlaeche);
        return pFlaeche;
    }
    // The edge of the plane between the two corners, either way round.
    static CTraegerKante* Kante(const CTraegerFlaeche& f, const CPunkt& a, const CPunkt& b)
    {
        for (CTraegerKante* e : f.GetTraegerKanten())
        {
            const CPunkt& p = *e->GetAnfangsPunkt();
            const CPunkt& q = *e->GetEndPunkt();
            if ((p.Abstand(a) < 1e-9 && q.Abstand(b) < 1e-9) || (p.Abstand(b) < 1e-9 && q.Abstand(a) < 1e-9))
                return e;
        }
        return nullptr;
    }

private:
    CRefObjectArray<CObjPunkt> Punkte(const std::vector<CPunkt>& ecken)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
        {
            CRefPointer<CObjPunkt>& pGeteilt = m_punkte[std::make_tuple(p.x, p.y, p.z)];
            if (!pGeteilt)
                pGeteilt = new CObjPunkt(p);
            punkte.Add(pGeteilt);
        }
        return punkte;
    }

    CRefPointer<CGeoSet> m_pSet{new CTGeoSet<CTraegerKante>};
    std::map<std::tuple<double, double, double>, CRefPointer<CObjPunkt>> m_punkte;
    CRefObjectArray<CTraegerFlaeche> m_flaechen;
};
