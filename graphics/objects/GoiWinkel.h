// CGoiWinkel: the angle display, a short needle through a model point that shows a direction in a
// drawing (the joist direction of a floor drawing): a barb at each end and a marker at its tip. It is
// dragged in whole degrees and shows the angle as "%03d°" meanwhile; the new angle goes to the object
// that made the display. It lives only in the drawing that makes it, it is not stored.
#pragma once

#include "core/GraphObj.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "platform/base/String.h"

#include <memory>

class CGOText;
class CZeichenBereich;

// The object that made an angle display takes the angle the user set (radians).
class CWinkelEmpfaenger
{
public:
    virtual ~CWinkelEmpfaenger() = default;
    virtual void SetWinkel(double dWinkel) = 0;
};

class CGoiWinkel : public CGraphObj
{
public:
    // The needle's half length and its barbs, in pixels of the sheet's window.
    static constexpr double kNadelPixel = 24.0;
    static constexpr double kWiderhakenPixel = 12.0;
    // The tip is picked closer than this.
    static constexpr int kPickPixel = 5;
    static constexpr int kMarke = 10;
    static constexpr int kMarkenStift = 19;
    // The angle text of the drag: its flags, its fixed height and the opaque background mode.
    static constexpr DWORD kTextFlags = 146;
    static constexpr WORD kTextPixel = 12;
    static constexpr int kDeckend = 2;

    // The area places the point; the receiver (may be null) is not owned.
    CGoiWinkel(const CZeichenBereich* pBereich, CWinkelEmpfaenger* pEmpfaenger, const CPunkt& punkt, double dWinkel,
               WORD wStift, WORD wLayer, DWORD dwStatus);
    ~CGoiWinkel() override;

    BOOL IstGoiWinkel() const override { return TRUE; }
    // The needle tip barb → tip → tail → tail barb under the object's pen, the marker at the tip.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The sheet distance to the tip; a hit below 5 pixels.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;

    double GetWinkel() const { return m_dWinkel; }
    // The direction from the point to the model point, in whole degrees; the cursor on the point
    // gives 0.
    void Ziehe(const CPunkt& cursor);
    // The angle the user ended the drag with or typed goes to the receiver.
    void Uebernimm(double dWinkel);
    // The drag figure: the needle and its marker inverted with the current pen, so that drawing it
    // twice removes it, then the angle text over an opaque background, 12 pixels high. The text is
    // made on the first call and lives until the drag ends.
    void ZeichneZiehFigur(CDC* pDC);
    void BeendeZiehen();
    BOOL IsZiehen() const { return m_pText != nullptr; }
    // The angle in whole degrees, three digits and the degree sign.
    static CString WinkelText(double dWinkel);

    // The five points of the figure in drawing coordinates: tip barb, tip, tail, tail barb.
    struct SFigur
    {
        CPunkt2D spitzenHaken, spitze, ende, endHaken;
    };
    SFigur GetFigur(const CZeichenBereich& bereich) const;

private:
    // The needle and its marker, which takes the marker pen (the current one with kKeinStift).
    void ZeichneFigur(CZeichenBereich& bereich, CDC* pDC, int nMarkenStift, BOOL bInvertieren) const;

    const CZeichenBereich* m_pBereich;
    CWinkelEmpfaenger* m_pEmpfaenger;
    CPunkt m_Punkt;
    double m_dWinkel;
    std::unique_ptr<CGOText> m_pText;
};
