/*
 * Runs one hidden-line view from start to end: it collects the section planes, builds a local
 * CHide from the area's axes, feeds it the faces and appends the result to the caller's list. The
 * view lives only for this one call.
 */
#include "drawings/hidden/HideRechner.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/hidden/Hide.h"
#include "geometry/ObjEbene.h"
#include "graphics/objects/GOFlaeche.h"

namespace
{
// The section planes of the drawing the area shows; an entry whose plane is gone stands as an
// empty plane, which cuts nothing.
std::vector<CEbene> SchnittEbenen(const CArbeitsBereich& bereich)
{
    std::vector<CEbene> ebenen;
    if (const CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung())
    {
        const Feld_Ptr<CObjEbene>& liste = pZeichnung->GetBezuege().m_Ebenen;
        // Gone planes keep their place, because CHide goes by the count and takes the first two
        // entries; skipping one would move a later plane up into the slab.
        for (int i = liste.m_nBase; i <= liste.GetUpperBound(); ++i)
            ebenen.push_back(liste.GetAt(i) ? CEbene(*liste.GetAt(i)) : CEbene());
    }
    return ebenen;
}
} // namespace

void CHideRechner::Berechne(const CArbeitsBereich& bereich, const CGraphObjArray& flaechen,
                            const Parameter& parameter, CGraphObjArray& sichtbar)
{
    CPunkt u, w, v;
    const BOOL bGueltig = bereich.GetAchsen(&u, &w, &v);
    CHide hide(u, w, v, bGueltig, bereich.GetFlags(), parameter.nZweite != 0, parameter.nErste != 0);
    // Has to come before the loop, since AddFlaeche already turns away faces outside the slab.
    hide.SetSchnittEbenen(SchnittEbenen(bereich));
    for (int i = 0; i < flaechen.GetSize(); ++i)
        if (auto* pObjekt = dynamic_cast<CGOFlaeche*>(flaechen.GetAt(i)); pObjekt && pObjekt->GetFlaeche())
            hide.AddFlaeche(pObjekt->GetFlaeche(), pObjekt);
    hide.Berechne();
    hide.Ausgeben(sichtbar, parameter.bFlag800);
}
