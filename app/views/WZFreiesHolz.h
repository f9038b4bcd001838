// The picks of the free-timber sheet (BlattFreiesHolz.h). Each shows the language text of its tool
// id as its prompt and is started by its creator; the member picks offer the free timbers' members
// of the tool's area (a connecting timber among them).
//   - CWZFreiesHolzPunktWahl: a start or end point, told to the sheet;
//   - CWZfreiHolzFlaechenWahl: a carrier plane of the area, told to the sheet;
//   - CWZfreiHolzWahlDelete: free timbers to delete (any number) or one to edit;
//   - CWZ_Bauteilwahl: one free timber with a body, for the "3D-timber" command of its id: a point
//     pick that moves it (586, 592), a turn into a model plane (587 to 589), the edge pair (590);
//   - CWZBauteilHolzPunktWahl: the point that moves it: to the model origin (586), or the second
//     point of a move from the first (592);
//   - CWZ_Bauteil_Kantenwahl: two model edges; the member is turned about the viewing direction and
//     moved so that, seen along it, the second edge lies on the line of the first;
//   - CWZKanteVerschieben_FreiesHolz: the edge shift that places a new free timber;
//   - CWZfreiHolzHolzwahlWahl: the two members a connecting timber joins, the first (617), then the
//     second (618), each with the end code of where it was picked.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZKanteVerschieben.h"
#include "sheets/tools/WZPktWahlExt.h"

#include <vector>

class CBlattFreiesHolz;
class CHolz;
class CTraegerFlaeche;

// The option words of the point picks: points caught in the area, or a free point where none is.
constexpr WORD kFreiesHolzPunktFlags = CWZGOAuswahlBase::kPunktModus | CWZGOAuswahlBase::kFreierPunkt;

class CWZFreiesHolzPunktWahl : public CWZPktWahlExt
{
public:
    // Reports to the sheet.
    CWZFreiesHolzPunktWahl(UINT nToolId, CBlattFreiesHolz* pBlatt);
};

class CWZfreiHolzFlaechenWahl : public CWZFlaechenAuswahl<CTraegerFlaeche>, public CWZCallback
{
public:
    CWZfreiHolzFlaechenWahl(UINT nToolId, CBlattFreiesHolz* pBlatt);
    // Every carrier plane of the area's objects that is not hidden from picks (display bit 0x20).
    void ReloadObjekte() override;
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattFreiesHolz* m_pFreiesHolzBlatt;
};

// The free timbers' members of the area; with bMitKoerper only those with a body.
void LadeFreieHoelzer(CWZGraphObjAuswahl<CHolz>& wahl, bool bMitKoerper);

class CWZfreiHolzWahlDelete : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    // 34026 deletes any number of picked free timbers, 34025 edits one.
    CWZfreiHolzWahlDelete(UINT nToolId, CBlattFreiesHolz* pBlatt);
    void ReloadObjekte() override { LadeFreieHoelzer(*this, false); }
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattFreiesHolz* m_pFreiesHolzBlatt;
};

class CWZ_Bauteilwahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    CWZ_Bauteilwahl(UINT nToolId, CBlattFreiesHolz* pBlatt);
    void ReloadObjekte() override { LadeFreieHoelzer(*this, true); }
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattFreiesHolz* m_pFreiesHolzBlatt;
};

class CWZBauteilHolzPunktWahl : public CWZPktWahlExt
{
public:
    // Without a first point the move's first point is asked for.
    CWZBauteilHolzPunktWahl(UINT nToolId, CBlattFreiesHolz* pBlatt, CHolz* pHolz, CObjPunkt* pErsterPunkt);
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattFreiesHolz* m_pFreiesHolzBlatt;
    CRefPointer<CHolz> m_pHolz;
    CRefPointer<CObjPunkt> m_pErsterPunkt;
};

class CWZ_Bauteil_Kantenwahl : public CWZGraphObjAuswahl<CObjKante>, public CWZCallback
{
public:
    CWZ_Bauteil_Kantenwahl(UINT nToolId, CBlattFreiesHolz* pBlatt, CHolz* pHolz, CObjKante* pErsteKante);
    // Only in an area that shows edges (display bits 0x8 and 0x400): the edges of its objects.
    void ReloadObjekte() override;
    void TCB_OnEnd(const CWZBase& tool) override;

    // The map that carries the line of the second edge onto the line of the first, seen along the
    // viewing direction v: a turn about v through the model origin, then a shift.
    static CAffineAbbildung AnKante(const CObjKante& erste, const CObjKante& zweite, const CPunkt& v);

private:
    CBlattFreiesHolz* m_pFreiesHolzBlatt;
    CRefPointer<CHolz> m_pHolz;
    CRefPointer<CObjKante> m_pErsteKante;
};

class CWZKanteVerschieben_FreiesHolz : public CWZKanteVerschieben, public CWZCallback
{
public:
    CWZKanteVerschieben_FreiesHolz(UINT nToolId, CBlattFreiesHolz* pBlatt, const CPunkt& richtung);
    void TCB_OnEnd(const CWZBase& tool) override;
    // The timber being placed goes, and the sheet's view comes back.
    int Cancel() override;

private:
    CBlattFreiesHolz* m_pFreiesHolzBlatt;
};

class CWZfreiHolzHolzwahlWahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    // The first member (617, nothing chosen yet) or the second (618, with the first and its end
    // code); the pick ends with one member.
    CWZfreiHolzHolzwahlWahl(UINT nToolId, CBlattFreiesHolz* pBlatt, std::vector<CRefPointer<CHolz>> gewaehlt,
                            int nEnde1);
    // Every member of the area with a body that is not chosen yet.
    void ReloadObjekte() override;
    // 617 starts the pick of the second member, 618 the connecting-timber editor.
    void TCB_OnEnd(const CWZBase& tool) override;
    // Of the member picked at the last click (VerbindungsEnde).
    int BestimmeEnde(const CHolz& holz) const;

private:
    CBlattFreiesHolz* m_pFreiesHolzBlatt;
    std::vector<CRefPointer<CHolz>> m_Gewaehlt;
    int m_nEnde1;
};
