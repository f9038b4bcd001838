// CWZKanteVerschieben: shifts a line across the drawing by mouse. A long line in a fixed model
// direction follows the pointer together with parallel lines at given offsets, and the tool gives
// back the model point where it was placed. With a reference position the status bar shows the
// distance of the shifted member's axis from the reference point of the position's carrier plane,
// and how far it moved since the start. CWZHoehenschnittHoehe is such a shift for the height of a
// user floor in a side view: the line catches the heights of the purlins.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "sheets/tools/WZBase.h"

#include <optional>
#include <vector>

class CTeilungsPosition;

class CWZKanteVerschieben : public CWZBase
{
public:
    // Half the length of the line each way from the pointer, in drawing units.
    static constexpr double kHalbeLinie = 100.0;

    // The offsets are drawing units across the line; none for the line alone.
    CWZKanteVerschieben(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                        CWZCallback* pCallback, const CPunkt& richtung,
                        const std::vector<double>* pVersaetze = nullptr);

    // What the creating sheet sets before the start: the reference position (held weakly), the
    // shifted member's width, whose half the distance adds, and whether the distances are shown.
    void SetBezugsPosition(CTeilungsPosition* pPosition);
    void SetBreite(double dBreite) { m_dBreite = dBreite; }
    void SetAbstandZeigen(BOOL bZeigen) { m_bAbstandZeigen = bZeigen ? 1 : 0; }

    // The line and its parallels through the sheet point, inverting; drawing the same point twice
    // removes them. With the distances shown, their texts in the status bar.
    virtual void Zeichne(const CPunkt2D& p, CDC* pDC = nullptr);
    // The pointer's position as a model point at depth 0, of the last move.
    const CPunkt& GetModellPunkt() const { return m_ModellPunkt; }
    double GetAbstand() const { return m_dAbstand; }
    double GetStartAbstand() const { return m_dStartAbstand; }

    // The lines drawn again on the repainted window.
    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    // Ends; the model point stays the last move's.
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;

protected:
    // Escape takes the lines away; a click leaves them for the sheet's repaint.
    void EntferneRueckmeldung() override;
    // The horizontal direction and the reference point of the reference position's carrier plane;
    // false without a position, division or plane.
    virtual BOOL GetBezugsEbene(CPunkt& richtung, CPunkt& bezugspunkt) const;

private:
    // The axis distance of the current point from the reference plane, when there is one.
    void BerechneAbstand();

    CPunkt m_Richtung;
    CPunkt m_ModellPunkt;
    std::vector<double> m_Versaetze;
    int m_bAbstandZeigen = 0;
    double m_dAbstand = 0.0;
    double m_dStartAbstand = 0.0;
    double m_dBreite = 0.0;
    CPtr<CTeilungsPosition> m_pBezugsPosition;
    // Where the lines now on the window were drawn, none while none are.
    std::optional<CPunkt2D> m_Gezeigt;
};

class CWZHoehenschnittHoehe : public CWZKanteVerschieben
{
public:
    // The pointer is caught at a purlin height closer than this, in drawing units.
    static constexpr double kFangAbstand = 0.2;

    // Collects the sheet heights of the purlins' bounding boxes.
    CWZHoehenschnittHoehe(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                          CWZCallback* pCallback, const CPunkt& richtung);

    // Starts the tool and, once it is on the stack, asks for the height; 1 when it started.
    int StarteHoehenwahl();
    const std::vector<double>& GetHoehen() const { return m_Hoehen; }

    // The pointer's height replaced by the nearest purlin height when that is close enough.
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;

private:
    std::vector<double> m_Hoehen;
};
