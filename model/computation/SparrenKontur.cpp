// The rafter's changes of its contour faces.
//
// An oblique jack rafter leans towards the front of its division (cos Winkel1 < 0) or towards the
// back (> 0) and ends at the side face of the nearest regular rafter that way: the face of that
// rafter's width which looks towards this one. Its faces are cut back to that plane, and the edges
// they get in it take a plumb head pattern of their own.
#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/positions/HolzMuster.h"

#include <cmath>

namespace
{
// The first regular rafter from the node on, walking with the step; the node itself is left out.
template <class Schritt>
const CTeilungsPosition* NaechsterRegulaererSparren(POSITION knoten, Schritt&& schritt)
{
    schritt(knoten);
    while (knoten)
        if (const CTeilungsPosition* pPosition = schritt(knoten);
            pPosition && pPosition->GetBenutzerBezeichnungId() != IDS_KIND_OBLIQUE_JACK_RAFTER)
            return pPosition;
    return nullptr;
}
} // namespace

void CSparren::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
{
    SchneideAmNachbarsparren(konturFlaechen, position);
}

void CSparren::SchneideAmNachbarsparren(CTraegerArray& konturFlaechen, CBasePosition& position) const
{
    const CTeilungsPosition* pPosition = position.AlsTeilungsPosition();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    if (!IstSchraeg() || konturFlaechen.GetSize() == 0 || !pTeilung || !pTeilung->GetTraegerFlaeche())
        return;
    const CTeilungsListe& liste = pTeilung->GetPositionen();
    const POSITION knoten = liste.FindeKnoten(pPosition);
    if (!knoten)
        return;
    const CPunkt& v = pTeilung->GetRichtung();
    const double c = std::cos(GetWinkel1Wert().m_Value);
    const double eps = GeoEps();
    const CTeilungsPosition* pNachbar = nullptr;
    double dSeite = 0.0;
    if (c < -eps)
    {
        pNachbar = NaechsterRegulaererSparren(knoten, [&](POSITION& k) { return liste.GetPrev(k); });
        dSeite = 1.0;
    }
    else if (c > eps)
    {
        pNachbar = NaechsterRegulaererSparren(knoten, [&](POSITION& k) { return liste.GetNext(k); });
        dSeite = -1.0;
    }
    if (!pNachbar)
        return;
    const CPunkt p = pNachbar->GetBezugspunkt() + (dSeite * pNachbar->GetBreite() / 2) * v;
    const CEbene seite(p, -dSeite * v);
    const CRefPointer<CKopfMuster> pKopf(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0));
    BeschneideTraegerFlaechen(konturFlaechen, seite, nullptr);
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i))
            for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                if (seite.EnthaeltKante(*pKante))
                    pKante->SetKopfMuster(pKopf);
}
