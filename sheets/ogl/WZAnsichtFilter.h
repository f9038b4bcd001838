// The display filters of the member-editing sheet: picks that change what its 3D area shows instead
// of changing the model. CWZAnsichtHolzWahl shows only the picked members (with tool id 7 in addition
// to those shown before); CWZAnsichtFlaechenWahl shows only the members and trimmers of the picked
// carrier planes. Hiding sets the display bit 0x20 on the model objects, which stays until the sheet
// shows everything again (ZeigeAlleHoelzer).
#pragma once

#include "core/RefPointer.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CArbeitsBlatt;
class CHolz;
class CTraegerFlaeche;

// The display bit of a hidden object.
inline constexpr DWORD kVersteckt = 0x20;

// Every member, trimmer and carrier plane of the project is shown again, without the marks of the
// defective-member display; then the sheet rebuilds.
void ZeigeAlleHoelzer(CArbeitsBlatt& blatt);

// A sheet that remembers the first plane of the last plane filter (the member-editing sheet).
class CFlaechenFilterZiel
{
public:
    virtual ~CFlaechenFilterZiel() = default;
    virtual void SetGewaehlteFlaeche(CTraegerFlaeche* pFlaeche) = 0;
};

class CWZAnsichtHolzWahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    // The tool id of "Additional timber": the members shown so far stay shown.
    static constexpr UINT kZusaetzlich = 7;

    // With tool id 7 it remembers what the drawing shows and shows every member.
    CWZAnsichtHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The picked members first, then the members the drawing shows.
    void ReloadObjekte() override;
    // Hides every member of the drawing, then shows the picked and the remembered ones.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CRefPointer<CGraphObjArray> m_pGemerkt;
};

class CWZAnsichtFlaechenWahl : public CWZFlaechenAuswahl<CTraegerFlaeche>, public CWZCallback
{
public:
    CWZAnsichtFlaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The picked planes first, then every carrier plane of a storey selected in the storey bar.
    void ReloadObjekte() override;
    // Hides the members and trimmers that lie on no picked plane, and the planes not picked.
    void TCB_OnEnd(const CWZBase& tool) override;

    // Whether a member stays shown with these planes picked: one of them is one of its two carrier
    // planes, or, for logs and user-defined timber, lies in the plane of its first carrier plane with
    // reference points less than 1.0 apart in x.
    static bool BleibtSichtbar(const CHolz& holz, const std::vector<CTraegerFlaeche*>& gewaehlt);
};
