// The layout page's sections: the fixed partitions that divide a page, and the free section that a
// rubber band draws, kept just inside the page.
#pragma once

#include "geometry/Rect2D.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZGummiband.h"

#include <vector>

class CArbeitsBlatt;
class CTeilblatt;

// The partition buttons: the whole page, two halves, the left or the right half split, four quarters.
enum SeitenAufteilung : UINT
{
    kAufteilungVoll = 1832,
    kAufteilungHaelften = 1833,
    kAufteilungLinksGeteilt = 1834,
    kAufteilungRechtsGeteilt = 1224,
    kAufteilungViertel = 1835
};

// The rectangles of a partition of a page, in the order they are made. The page's lower edge moves
// up and its right edge in by 0.002 of the page diagonal; the left and upper edges stay.
std::vector<CRect2D> TeileSeite(UINT nAufteilung, double dBreite, double dHoehe);
// The section a rubber band from a to b gives on the page: its corners ordered, a corner beyond the
// page moved 0.001 inside it.
CRect2D BandRechteck(const CPunkt2D& a, const CPunkt2D& b, double dBreite, double dHoehe);
// A new section on the active page with its frame on the sheet, active.
CTeilblatt* NeuesTeilblatt(CArbeitsBlatt& blatt, const CRect2D& rechteck, DWORD dwRahmenFlags);
// Divides the sheet's page into the partition's sections (those already there stay) and updates it.
void TeileSeite(CArbeitsBlatt& blatt, UINT nAufteilung);

// The rubber band of a free section; it starts itself and makes the section when it ends.
class CWZGummibandTeilblatt : public CWZGummiband, public CWZCallback
{
public:
    static constexpr UINT kWerkzeugId = 36294;
    CWZGummibandTeilblatt(UINT nToolId, CArbeitsBlatt* pBlatt);
    void TCB_OnEnd(const CWZBase& tool) override;
};
