// CBlatt_Koppelpfetten: the lap-purlin sheet (template 61). Its work area shows the building with a
// pick marker at every joint place of the coupled purlins (CZeichnungKoppelpfette) beside the title
// block, which describes that drawing. Its menu lays and deletes the coupled purlins of picked roof
// planes and starts the five joint tools; every command starts its tool on top of the running one.
#pragma once

#include "core/RefPointer.h"
#include "drawings/kinds/ZeichnungKoppelpfette.h"
#include "sheets/ArbeitsBlatt.h"

class CBlatt_Koppelpfetten : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(CBlatt_Koppelpfetten)
public:
    // The area ids: the purlin drawing, the title block.
    static constexpr int kBereichKoppelpfetten = 2500;
    static constexpr int kBereichBeschriftung = 2501;
    static constexpr int kIndexKoppelpfetten = 0;
    static constexpr DWORD kKoppelpfettenFlags = 0x80432;

    CBlatt_Koppelpfetten();
    ~CBlatt_Koppelpfetten() override;

    // View 0 with the sheet's menu.
    void OnInitialUpdate() override;
    // The view's index becomes the active area's; the purlin area active, the menu set, the sheet
    // rebuilt.
    void SetAnsicht(int nAnsicht) override;
    CArbeitsBereich* GetAktiverBereich() const override;

    CZeichnungKoppelpfette& GetZeichnung() const { return *m_pZeichnung; }

protected:
    void OnKoppelpfettenFlaechenWahl();
    void OnKoppelpfettenLoeschenFlaechenWahl();
    // The joint tool of the command.
    BOOL OnStossBefehl(UINT nBefehl);
    DECLARE_MESSAGE_MAP()

private:
    CRefPointer<CZeichnungKoppelpfette> m_pZeichnung;
};
