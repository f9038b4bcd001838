/*
 * Measures an area's outer contour in plan and appends its description and its content as two
 * lines.
 */
#include "model/layers/FlaechenBeschreibung.h"

#include "geometry/areas/Flaeche.h"
#include "sprache/common/ids/ListIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cfloat>

void SchreibeFlaechenBeschreibung(CStringArray& zeilen, CFlaeche& flaeche)
{
    double dMinX = DBL_MAX, dMinY = DBL_MAX, dMaxX = -DBL_MAX, dMaxY = -DBL_MAX;
    const CKurve* pRand = flaeche.GetAussenKurve();
    const int nEcken = pRand ? pRand->GetAnzahlKanten() : 0;
    for (int k = 1; k <= nEcken; ++k)
    {
        // Only the start point of each edge is taken; on a closed contour that meets every corner
        // once. Corners (1,1), (5,1), (5,4) and (1,4) give 4 corners and an extent of 4 by 3.
        const CPunkt& p = *pRand->GetKante(k, TRUE)->GetAnfangsPunkt();
        dMinX = std::min(dMinX, p.x);
        dMaxX = std::max(dMaxX, p.x);
        dMinY = std::min(dMinY, p.y);
        dMaxY = std::max(dMaxY, p.y);
    }
    // Without edges the limits would still hold their start values and the differences would
    // overflow.
    if (nEcken == 0)
        dMinX = dMaxX = dMinY = dMaxY = 0.0;
    CString beschreibung, inhalt;
    beschreibung.Format(LoadLanguageString(IDS_FLAECHE_BESCHREIBUNG), nEcken, dMaxX - dMinX, dMaxY - dMinY);
    inhalt.Format("%s %.3f", static_cast<LPCTSTR>(LoadLanguageString(IDS_FLAECHE_INHALT)),
                  flaeche.BerechneInhalt());
    zeilen.Add(beschreibung);
    zeilen.Add(inhalt);
}
