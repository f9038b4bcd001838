// CTamrolZeichnungsUmgebung: the main program as its drawings meet it (CZeichnungsUmgebung): the
// work areas of the active sheet, the main frame's storey bar with the projects of the sheet and
// the document, and the folders of Pfade.ini. The application installs it while it runs.
#pragma once

#include "drawings/drawing/ZeichnungsUmgebung.h"

class CArbeitsBlatt;

class CTamrolZeichnungsUmgebung : public CZeichnungsUmgebung
{
public:
    int GetBereichAnzahl() const override;
    CArbeitsBereich* GetBereich(int nIndex) const override;
    BOOL HatGeschossBar() const override;
    CBauvorhaben* GetBlattProjekt() const override;
    CBauvorhaben* GetDokumentProjekt() const override;
    BOOL IsGewaehlt(const CGeschoss& geschoss) const override;
    CGeschoss* GetGewaehltesGeschoss() const override;
    CString GetPfad(int nArt) const override;
    BOOL IsDachVorhanden() const override;
    BOOL IsWandBlatt() const override;

private:
    // The active sheet when it is a work sheet; null otherwise.
    static CArbeitsBlatt* AktivesArbeitsBlatt();
};
