// CZeichnungArchAnsicht: the architecture elevation: the building seen from one of eight fixed
// directions or from a chosen angle, its hidden lines computed once into the cache.
#pragma once

#include "drawings/kinds/ArchitekturCache.h"
#include "sprache/common/ids/DrawingIds.h"

class CZeichnungArchAnsicht : public CArchitekturCacheZeichnung
{
    DECLARE_SERIAL(CZeichnungArchAnsicht)
public:
    // The view kinds, with the title text and the two view angles (degrees) of each fixed one.
    enum Ansicht
    {
        kLinks = 0,
        kRechts = 1,
        kVorne = 2,
        kHinten = 3,
        kVorneLinks = 4,
        kVorneRechts = 5,
        kHintenLinks = 6,
        kHintenRechts = 7,
        kWinkel = 8
    };
    struct SAnsicht
    {
        UINT nTitel;
        double dWinkel1;
        double dWinkel3;
    };
    static constexpr SAnsicht kAnsichten[kWinkel + 1] = {
        {IDS_ANSICHT_LINKS, 270.0, 90.0},        {IDS_ANSICHT_RECHTS, 90.0, 90.0},
        {IDS_ANSICHT_VORNE, 0.0, 90.0},          {IDS_ANSICHT_HINTEN, 180.0, 90.0},
        {IDS_ANSICHT_VORNE_LINKS, 330.0, 60.0},  {IDS_ANSICHT_VORNE_RECHTS, 30.0, 60.0},
        {IDS_ANSICHT_HINTEN_LINKS, 210.0, 60.0}, {IDS_ANSICHT_HINTEN_RECHTS, 150.0, 60.0},
        {IDS_ANSICHT_WINKEL, 0.0, 90.0},
    };

    // Version 2: the view kind, the first and the third view angle; version 1 keeps the initial
    // kind and angles.
    void Serialize(CArchive& ar) override;
    // The copy keeps the subject lists and the angles; the kind starts at the front, without cache.
    CArbeitsZeichnung* Clone() const override;
    // The cache's objects, the CAD objects of the area, and the window fitted; TRUE when the build
    // list is not empty.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // The view kind's title; another kind leaves the text as it was. TRUE.
    BOOL GetTitelID(CString& sTitel) override;
    // The build list's extent; with an empty build list (-1, -1)-(20, 20) and FALSE.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;
    // Sets the area's view to the drawing's angles; TRUE.
    BOOL Platziere(CBereichsBlatt* pBlatt, CArbeitsBereich* pBereich, int nModus) override;

    // The sheet sets the kind, then the angles (the second angle and the flag are not kept).
    void SetArt(int nArt) { m_nArt = nArt; }
    int GetArt() const { return m_nArt; }
    void SetAnsicht(double dWinkel1, double dWinkel2, double dWinkel3, BOOL bErzwingen);
    double GetWinkel1() const { return m_dWinkel1; }
    double GetWinkel3() const { return m_dWinkel3; }
    // The oblique views and the chosen angle.
    BOOL IstSchraegansicht() const { return m_nArt >= kVorneLinks && m_nArt <= kWinkel; }

protected:
    // An empty cache counts as missing.
    bool IsCacheGueltig() const override { return GetCache() && GetCache()->GetSize() > 0; }
    void AddModell(const CArbeitsBereich* pBereich) override;

private:
    int m_nArt = kVorne;
    double m_dWinkel1 = 0.0;
    double m_dWinkel3 = 0.0;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungArchAnsicht)
