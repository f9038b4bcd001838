// The extra areas at the page's right edge: a title block in the lower right corner, an icon above
// it and a legend strip above those. They are shown only when the sheet's main area switches them on
// (layer entry 2 for the title block, 3 for legend and icon) or when the sheet prints. The
// configurable title block sits in an area of its own that sizes itself to the block.
#pragma once

#include "core/RefPointer.h"
#include "drawings/area/ArbeitsBereich.h"

class CGOText;
class CZKopfZeichnung;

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
    // The label text that the title block's scale cell shows.
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    // The label text as a text of this area at drawing point (1.0, 0.1), and that text painted.
    CRefPointer<CGOText> GetMassstabText() const;
    virtual void PaintText(CDC* pDC) const;

protected:
    // The position-and-size form of the area, for the kinds derived from it.
    CBereichZeichnungsbeschriftung(int nAnsichtsArt, CBereichsBlatt* pBlatt, double dX, double dY,
                                   const CPunkt2D& groesse, DWORD dwFlags);
    int GetSchalterLayer() const override { return 2; }

private:
    CString m_strText;
};

// The area of the configurable title block: it holds the given block or a new one, hangs it from its
// anchor (the page's lower right corner) and takes the block's size. It is created inactive.
class CZKopfBereich : public CBereichZeichnungsbeschriftung
{
public:
    CZKopfBereich(int nAnsichtsArt, CBereichsBlatt* pBlatt, CZKopfZeichnung* pKopf = nullptr);
    ~CZKopfBereich() override;

    CZKopfZeichnung* GetKopf() const;
    // The lower right corner of the block in sheet coordinates.
    const CPunkt2D& GetAnker() const { return m_Anker; }
    void SetAnker(const CPunkt2D& anker) { m_Anker = anker; }
    // The area placed from (anchor.x - width, anchor.y) to (anchor.x, anchor.y + height).
    void PasseGroesseAn();

private:
    CRefPointer<CZKopfZeichnung> m_pKopf;
    CPunkt2D m_Anker;
};
