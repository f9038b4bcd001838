// The collision check's view of a sheet: its active drawing, its repaint and its keys; collision
// bodies drawn in red, the report opened in the user's text editor.
#pragma once

#include "model/members/KollisionsUmgebung.h"

class CArbeitsBlatt;

class CBlattKollisionsUmgebung : public CKollisionsUmgebung
{
public:
    explicit CBlattKollisionsUmgebung(CArbeitsBlatt& blatt) : m_Blatt(blatt) {}

    const CRefObjectArray<CGraphObj>* GetZeichnungsObjekte() override;
    void AddGO(CMultiPlane* pKoerper) override;
    void OnUpdate(int nHinweis) override;
    BOOL IsEscapeGedrueckt() override { return FALSE; }
    void StartProgress(int, int) override {}
    void SetProgress(int) override {}
    void EndProgress() override {}
    // The report names the members by the numbering of roof, walls and storeys.
    void NummeriereHoelzer() override;
    void KennzeichneKollisionskoerper(CMultiPlane& koerper) override;
    void ZeigeBericht(LPCTSTR lpszDatei) override;
    void ZeigeFehler(const CString& text) override;

private:
    CArbeitsBlatt& m_Blatt;
};
