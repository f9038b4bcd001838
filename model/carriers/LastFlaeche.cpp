/*
 * Registers the load area for the archive and makes its one information row, the area in square
 * metres.
 */
#include "model/carriers/LastFlaeche.h"

#include "model/carriers/InfoZeile.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/UnitIds.h"

IMPLEMENT_SERIAL(CLastFlaeche, CTraegerFlaeche, VERSIONABLE_SCHEMA | 1)

int CLastFlaechenInfo::HaengeZeilenAn(CStringArray& zeilen) const
{
    zeilen.Add(InfoZeile(IDS_LFINFO_FLAECHE, m_Flaeche, IDS_UNIT_SQUARE_METRE));
    return 1;
}
