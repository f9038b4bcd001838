// The output blocks of the roof-plane list and their layout on pages. A block is the rows one object
// reports (a roof plane, an additional-layer plane, a dormer, all chimneys, a group of equal windows
// or doors, a load area) with the icon that shows it. Blocks form a chain: each is made after the one
// before it and owned by it, the first by the sheet.
//
// The layout: with g rows a page and h the row height on the paper, a block whose first row would
// fall into the last ten rows of a page (and not onto its first row) starts on the next page; it
// then takes k + 1 empty rows (k = 6 with an icon, else 2) whose room holds its icon, k rows high
// beside them, then its rows and one empty row.
#pragma once

#include "core/RefPointer.h"
#include "platform/base/StringArray.h"

#include <memory>
#include <vector>

class CArbeitsZeichnung;
class CAuswechslungsInfo;
class CDataBaseObject;
class CGaupe;
class CLastFlaeche;
class CTraegerFlaeche;

class CDFAusgabeBlock
{
public:
    // The load list's flag for a load-area block without an icon.
    static constexpr int kOhneIcon = 4711;

    // A roof plane, or a plane of the layered roof as an additional layer.
    CDFAusgabeBlock(CDataBaseObject* pDach, CTraegerFlaeche* pFlaeche, CDFAusgabeBlock* pVorher,
                    BOOL bZusatzschicht);
    CDFAusgabeBlock(CDataBaseObject* pDach, CGaupe* pGaupe, CDFAusgabeBlock* pVorher);
    // A group of equal windows or doors; the block takes the information.
    CDFAusgabeBlock(CDataBaseObject* pDach, CAuswechslungsInfo* pInfo, CDFAusgabeBlock* pVorher);
    // All chimneys.
    CDFAusgabeBlock(CDataBaseObject* pDach, CDFAusgabeBlock* pVorher);
    CDFAusgabeBlock(CDataBaseObject* pDach, CLastFlaeche* pLast, CDFAusgabeBlock* pVorher, int nIcon);
    // The successors go with it.
    virtual ~CDFAusgabeBlock();
    CDFAusgabeBlock(const CDFAusgabeBlock&) = delete;
    CDFAusgabeBlock& operator=(const CDFAusgabeBlock&) = delete;

    const CStringArray& GetZeilen() const { return m_Zeilen; }
    CArbeitsZeichnung* GetIcon() const { return m_pIcon; }
    CDFAusgabeBlock* GetNext() const { return m_pNext.get(); }
    CTraegerFlaeche* GetFlaeche() const { return m_pFlaeche; }
    CGaupe* GetGaupe() const { return m_pGaupe; }
    CAuswechslungsInfo* GetAuswechslungsInfo() const { return m_pAuswechslungsInfo.get(); }

private:
    // Links the finished block in behind the block before, whose old successors go first.
    void HaengeAn(CDFAusgabeBlock* pVorher);

    CStringArray m_Zeilen;
    CRefPointer<CArbeitsZeichnung> m_pIcon;
    std::unique_ptr<CDFAusgabeBlock> m_pNext;
    CPtr<CDataBaseObject> m_pDach;
    CPtr<CTraegerFlaeche> m_pFlaeche;
    CPtr<CGaupe> m_pGaupe;
    std::unique_ptr<CAuswechslungsInfo> m_pAuswechslungsInfo;
};

namespace dachliste
{
// The empty rows before a block's rows without and with an icon, and the rows at a page's end in
// which no block starts.
constexpr int kLeerzeilen = 3;
constexpr int kLeerzeilenMitIcon = 7;
constexpr int kFreiAmSeitenende = 10;

// Where a block stands: the row its empty rows begin in (after any move to the next page), the
// icon's top and bottom below the page's top edge (negative, metres of paper) and the page the
// icon shows on.
struct SPlatz
{
    int nStart = 0;
    double dOben = 0.0;
    double dUnten = 0.0;
    int nIconSeite = 0;
};
struct SSeitenplan
{
    std::vector<SPlatz> plaetze;
    int nZeilen = 0;
    int nSeiten = 0;
};
// The blocks by whether each has an icon and how many rows it has, laid out on pages of g rows
// (taken as at least one) of height h; no blocks give no pages.
SSeitenplan PlaneSeiten(const std::vector<std::pair<bool, int>>& bloecke, int g, double h);
} // namespace dachliste
