// Fixtures of the collision tests: members with box bodies and a sheet that records what the check
// asks of it.
#pragma once

#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "model/members/Holz.h"
#include "model/members/KollisionsUmgebung.h"

#include <vector>

// A member whose body is the box.
inline CRefPointer<CHolz> Balken(LPCTSTR lpszName, const Box& b, int nArt = 0, CHolz* pHolz = nullptr)
{
    // A member passed in is taken over by the reference pointer, and nArt is then ignored; callers
    // that pass their own member set its kind in its constructor.
    CRefPointer<CHolz> holz(pHolz ? pHolz : new CHolz(nArt));
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    // CreateQuader takes edge lengths, so the box is shifted to its lower corner: x 3.8 to 8
    // becomes a length of 4.2 moved by 3.8.
    const CPunkt ursprung(b.x0, b.y0, b.z0);
    const CAffineAbbildung verschiebung(CMatrix(), &ursprung);
    EXPECT_TRUE(koerper->CreateQuader(b.x1 - b.x0, b.y1 - b.y0, b.z1 - b.z0, &verschiebung));
    holz->SetKoerper(koerper);
    holz->SetBezeichnung(lpszName);
    return holz;
}

// A member joined to one other member, as only that member's own joints know.
class VerbundenesHolz : public CHolz
{
public:
    explicit VerbundenesHolz(int nArt) : CHolz(nArt) {}
    // Compares identity, so a member whose partner was never set allows no other member.
    BOOL IsUeberschneidungErlaubt(const CHolz* pAnderes) const override { return pAnderes == m_pPartner; }
    CPtr<CHolz> m_pPartner;
};

class TestBlatt : public CKollisionsUmgebung
{
public:
    const CRefObjectArray<CGraphObj>* GetZeichnungsObjekte() override
    {
        // With m_bHatZeichnung off the check gets null, as from a sheet without a drawing.
        return m_bHatZeichnung ? &m_objekte : nullptr;
    }
    void AddGO(CMultiPlane* pKoerper) override { m_gezeichnet.Add(pKoerper); }
    void OnUpdate(int nHinweis) override { m_hinweise.push_back(nHinweis); }
    // Counts first and compares after, so 3 answers TRUE on the third query only. The default 0 is
    // below the first count of 1 and means that Escape is not pressed.
    BOOL IsEscapeGedrueckt() override { return ++m_nTastenAbfragen == m_nEscapeBeiAbfrage; }
    void StartProgress(int nVon, int nBis) override { m_fortschritt.push_back({nVon, nBis}); }
    // Stored as a pair of equal numbers, in one sequence with the start's range: a start of 0 to 4
    // followed by value 1 reads {0, 4}, {1, 1}.
    void SetProgress(int nWert) override { m_fortschritt.push_back({nWert, nWert}); }
    void EndProgress() override { m_bFortschrittBeendet = true; }
    void NummeriereHoelzer() override { ++m_nNummerierungen; }
    void KennzeichneKollisionskoerper(CMultiPlane& koerper) override { m_gekennzeichnet.Add(&koerper); }
    void ZeigeBericht(LPCTSTR lpszDatei) override { m_berichte.push_back(lpszDatei); }
    void ZeigeFehler(const CString& text) override { m_fehler.push_back(text); }

    CRefObjectArray<CGraphObj> m_objekte;
    bool m_bHatZeichnung = true;
    int m_nEscapeBeiAbfrage = 0;
    int m_nTastenAbfragen = 0;
    CKoerperArray m_gezeichnet;
    CKoerperArray m_gekennzeichnet;
    std::vector<int> m_hinweise;
    std::vector<std::pair<int, int>> m_fortschritt;
    bool m_bFortschrittBeendet = false;
    int m_nNummerierungen = 0;
    std::vector<CString> m_berichte;
    std::vector<CString> m_fehler;
};
