#include "drawings/hidden/HideRechner.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/hidden/Hide.h"
#include "graphics/objects/GOFlaeche.h"

void CHideRechner::Berechne(const CArbeitsBereich& bereich, const CGraphObjArray& flaechen,
                            const Parameter& parameter, CGraphObjArray& sichtbar)
{
    CPunkt u, w, v;
    const BOOL bGueltig = bereich.GetAchsen(&u, &w, &v);
    CHide hide(u, w, v, bGueltig, bereich.GetFlags(), parameter.nZweite != 0, parameter.nErste != 0);
    for (int i = 0; i < flaechen.GetSize(); ++i)
        if (auto* pObjekt = dynamic_cast<CGOFlaeche*>(flaechen.GetAt(i)); pObjekt && pObjekt->GetFlaeche())
            hide.AddFlaeche(pObjekt->GetFlaeche(), pObjekt);
    hide.Berechne();
    hide.Ausgeben(sichtbar, parameter.bFlag800);
}
