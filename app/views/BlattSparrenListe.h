// The rafter list: the rafters of chosen roof planes with their setting-out measures (the rows of
// app/views/SparrenListe.h) below a column header of four rows. The header has a table of its own,
// painted in the band area above the rows' area; both tables are in pen 5 with a gap of one X and a
// pitch of 1.5 X. The export writes the header rows first, then the rafter rows. The list is built
// when the sheet opens, from every plane whose division holds members, or on PrepareSparrenListe
// from the planes given.
#pragma once

#include "core/RefObjectArray.h"
#include "sheets/lists/BlattListenBase.h"

class CTraegerFlaeche;

class CBlattSparrenListe : public CBlattListenBase
{
    DECLARE_DYNCREATE(CBlattSparrenListe)
public:
    CBlattSparrenListe();
    // Both tables and the output lines of the rafters on the planes, in place of what was there. A
    // failure while the rafters are read keeps the rows read before it.
    void PrepareSparrenListe(const CRefObjectArray<CTraegerFlaeche>& ebenen);
    // As the base, measured on the rows' area below the header band.
    void BerechneSeiten() override;

protected:
    void ErzeugeListe() override;
    // Head, header band, rows and foot.
    void AktiviereBereiche() override;
};
