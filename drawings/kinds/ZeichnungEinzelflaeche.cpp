/*
 * Shows chosen carrier planes alone, without calling the 3D base class to draw the building. The
 * planes come from the drawing's subject list, which also decides the view: the base variant turns
 * the area square onto the first plane, while the top view ignores the list and looks from above.
 * The icon variant changes neither the build nor the view.
 */
#include "drawings/kinds/ZeichnungEinzelflaeche.h"

#include "drawings/area/ArbeitsBereich.h"
#include "model/carriers/TraegerFlaeche.h"

#include <cmath>

IMPLEMENT_SERIAL(CZeichnungEinzelflaeche, CZeichnung3D, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZeichnungEinzelDraufsicht, CZeichnungEinzelflaeche, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZeichnungEinzelflaecheIcon, CZeichnungEinzelflaeche, VERSIONABLE_SCHEMA | 1)

CArbeitsZeichnung* CZeichnungEinzelflaeche::Clone() const
{
    // Each class names itself here, because an inherited Clone would produce an object of the base
    // type.
    return KopieMitBezuegen<CZeichnungEinzelflaeche>();
}

CArbeitsZeichnung* CZeichnungEinzelDraufsicht::Clone() const
{
    return KopieMitBezuegen<CZeichnungEinzelDraufsicht>();
}

CArbeitsZeichnung* CZeichnungEinzelflaecheIcon::Clone() const
{
    return KopieMitBezuegen<CZeichnungEinzelflaecheIcon>();
}

BOOL CZeichnungEinzelflaeche::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    const auto& flaechen = GetBezuege().m_TraegerFlaechen;
    // Null entries are skipped; an empty list gives an empty drawing and still TRUE.
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = flaechen.GetAt(i))
            AddGO(pBereich, pFlaeche);
    return TRUE;
}

BOOL CZeichnungEinzelflaeche::RichteAnsichtAus(CArbeitsBereich& bereich) const
{
    const auto& flaechen = GetBezuege().m_TraegerFlaechen;
    // Only the first entry sets the view. If it or its normal is missing, the angles of the area
    // stay as they were.
    const CTraegerFlaeche* pFlaeche = flaechen.GetSize() > 0 ? flaechen.GetAt(flaechen.m_nBase) : nullptr;
    const CPunkt* pNormale = pFlaeche ? pFlaeche->GetNormale() : nullptr;
    if (!pNormale)
        return TRUE;
    // The turn brings the normal into the y-z plane, the tilt then onto the viewer's axis.
    const double r = std::hypot(pNormale->x, pNormale->y);
    // The guard matters for horizontal planes: with x and y both 0, atan2(0, -0.0) would give a
    // half turn instead of 0.
    const double dDrehung = r > 0.0 ? std::atan2(pNormale->x, -pNormale->y) : 0.0;
    // Only ratios count, so the normal need not have unit length. The normal (0, -1, 1) gives r =
    // 1, no turn and a tilt of 45 degrees; (0, 0, 1) gives no tilt.
    const double dKippung = std::atan2(r, pNormale->z);
    bereich.SetAnsichtWinkel(dDrehung, 0.0, dKippung, TRUE);
    return TRUE;
}

BOOL CZeichnungEinzelDraufsicht::RichteAnsichtAus(CArbeitsBereich& bereich) const
{
    bereich.SetAnsichtWinkel(0.0, 0.0, 0.0, TRUE);
    return TRUE;
}
