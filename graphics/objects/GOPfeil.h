// CGOPfeil: an arrow of a size fixed in device pixels, its tip anchored at a device point and turned
// by an angle, in one of three shapes. CGrundeingabePfeil: the arrow of the ground-plan input that
// marks the house side being edited, with the side's number and its flags beside it.
#pragma once

#include "core/GraphObj.h"
#include "geometry/Punkt.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"

#include <functional>
#include <vector>

// What an arrow needs of the sheet it is drawn on beyond its work area: the view's two zoom values
// and the icon sizes the ground-plan arrow is measured in. A sheet that knows them implements this
// beside CZeichenBlatt; on any other sheet the zoom is 1 and the icons have their standard sizes.
class CPfeilBlatt
{
public:
    struct SMasse
    {
        double dZoomX = 1.0;
        double dZoomY = 1.0;
        int nSymbolHoehe = 32;
        int nKleinesSymbolBreite = 16;
        int nKleinesSymbolHoehe = 16;
    };
    virtual ~CPfeilBlatt() = default;
    virtual SMasse GetPfeilMasse() const = 0;
    // The sheet's measures, or the standard ones.
    static SMasse Von(const CZeichenBereich& bereich);
};

class CGOPfeil : public CGraphObj
{
public:
    enum EForm : WORD
    {
        // Seven corners filled, outlined with the pen.
        kGefuellt = 0,
        // The shaft and two barbs as lines.
        kLinien = 1,
        // A filled triangular head on a shaft line.
        kSpitze = 2
    };

    // Layer 1, every size 0, both factor limits 1.
    CGOPfeil();
    CGOPfeil(WORD wStift, WORD wLayer, int nHalbeSchaftbreite, int nLaenge, int nHalbeSpitzenbreite,
             int nSpitzenlaenge, POINT anker, const double* pWinkel, WORD wForm);

    // The limits of the zoom factor 1.4142136 / √(zx² + zy²) the arrow is scaled by.
    void SetFaktorGrenzen(double dMinimum, double dMaximum);
    double GetFaktor() const { return m_dFaktor; }

    // Filled with the pen's colour; the lines through the sheet's line drawing.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // Hit, with distance 0, inside the rectangle from (−half head width, 0) to (half head width,
    // length) of the arrow's frame, right and far borders outside.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;

protected:
    // Sizes, anchor and angle; the ground-plan arrow sets them from its side as it paints.
    struct SLage
    {
        int nHalbeSchaftbreite = 0;
        int nLaenge = 0;
        int nHalbeSpitzenbreite = 0;
        int nSpitzenlaenge = 0;
        POINT anker{0, 0};
        double dWinkel = 0.0;
    };
    // A point of the arrow's frame (across, along from the tip) in device pixels, scaled by the
    // factor of the last paint.
    POINT Geraet(double x, double y) const;

    mutable SLage m_Lage;
    mutable double m_dCos = 1.0;
    mutable double m_dSin = 0.0;
    mutable double m_dFaktor = 1.0;
    double m_dMinFaktor = 1.0;
    double m_dMaxFaktor = 1.0;
    WORD m_wForm = kGefuellt;
    WORD m_wMitText = 0;
    WORD m_wTextAbstand = 0;
};

// The house side the ground-plan input edits now, as its arrow shows it. The ground plan installs
// the source; without one there is no side and no arrow.
class CHausseitenQuelle
{
public:
    struct SSeite
    {
        CPunkt anfang, ende;
        double dLaenge = 0.0;
        // The running number in its storey.
        int nNummer = 0;
        BOOL bFolgeflaechen = FALSE;
        BOOL bAufschieblinge = FALSE;
        // The side's roof-plane definition reports itself unset.
        BOOL bUngesetzt = FALSE;
    };
    virtual ~CHausseitenQuelle() = default;
    // FALSE when the current side is none with a roof-plane definition.
    virtual BOOL GetAktuelleSeite(SSeite& seite) const = 0;

    // Installs the source (null: none) and answers the one before.
    static CHausseitenQuelle* Install(CHausseitenQuelle* pQuelle);
    static const CHausseitenQuelle* Get();
};

class CGrundeingabePfeil : public CGOPfeil
{
public:
    static constexpr int kPfeilArt = 17;

    // The default arrow on layer 9, labelled 10 pixels beside its shaft.
    CGrundeingabePfeil();

    virtual int GetPfeilArt() const { return kPfeilArt; }
    // Across the middle of the current house side, turned away from it, sized by the icons; FALSE
    // without a side or for one of length zero.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The arrow, then its labels: the numbers (" !" for an unset side, a number 0 left out) and the
    // flags "FF" and "AF". TRUE.
    virtual int ZeichneMitText(const CZeichenBereich* pBereich, CDC* pDC, int nNummer, int nNummer2,
                               BOOL bFolgeflaechen, BOOL bAufschieblinge, BOOL bStift, BOOL bUngesetzt) const;

    // One label: centred on the point, a second one on the same side standing above it.
    struct SText
    {
        CString text;
        POINT punkt;
        UINT nAusrichtung;
    };
    // The labels beside the middle of the shaft, the numbers on one side and the flags on the
    // other, each side's texts held at the label offset by half the widest text's width.
    std::vector<SText> Beschriftungen(const std::function<int(const CString&)>& breite, int nNummer,
                                      int nNummer2, BOOL bFolgeflaechen, BOOL bAufschieblinge,
                                      BOOL bUngesetzt) const;
};
