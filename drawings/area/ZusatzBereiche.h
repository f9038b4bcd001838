// The extra areas at the page's right edge: a title block in the lower right corner, an icon above
// it and a legend strip above those. They are shown only when the sheet's main area switches them on
// (layer entry 2 for the title block, 3 for legend and icon) or when the sheet prints.
#pragma once

#include "drawings/area/ArbeitsBereich.h"

class CZusatzBereich : public CArbeitsBereich
{
public:
    static constexpr double kBreite = 0.075;
    static constexpr double kBeschriftungHoehe = 0.07;
    static constexpr double kIconHoehe = 0.053;

    using CArbeitsBereich::CArbeitsBereich;
    BOOL IsZusatzBereich() const override { return TRUE; }
    BOOL IsEingeblendet() const override;
    // Nothing, answering 0, while the area is not shown.
    BOOL Paint(CDC* pDC) override;

protected:
    // The layer entry of the main area that switches this kind on.
    virtual int GetSchalterLayer() const = 0;
};

class CBereichLegende : public CZusatzBereich
{
public:
    CBereichLegende(int nAnsichtsArt, CBereichsBlatt* pBlatt, BOOL bMitIcon);
    short GetBereichsArt() const override { return 3; }

protected:
    int GetSchalterLayer() const override { return 3; }
};

class CBereichIcon : public CZusatzBereich
{
public:
    CBereichIcon(int nAnsichtsArt, CBereichsBlatt* pBlatt);
    short GetBereichsArt() const override { return 3; }

protected:
    int GetSchalterLayer() const override { return 3; }
};

class CBereichZeichnungsbeschriftung : public CZusatzBereich
{
public:
    CBereichZeichnungsbeschriftung(int nAnsichtsArt, CBereichsBlatt* pBlatt);
    short GetBereichsArt() const override { return 2; }

protected:
    int GetSchalterLayer() const override { return 2; }
};
