/*
 * Turns a partition number or a drawn rubber band into rectangles on the page and makes a section
 * with a frame from each. Both ways meet in NeuesTeilblatt, which does not redraw; the callers
 * update the sheet once, after their last section.
 */
#include "sheets/layout/Seitenaufteilung.h"

#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/layout/Teilblatt.h"

#include <cmath>

namespace
{
constexpr double kRandAnteil = 0.002;
constexpr int kHinweisNeuAufbau = 7;
} // namespace

// On a page 4 wide and 3 high the diagonal is 5, so m is 0.01: the usable area runs from (0, 0.01)
// to (3.99, 3) and is divided at x = 1.995 and y = 1.505. Neighbours share these lines without a
// gap.
std::vector<CRect2D> TeileSeite(UINT nAufteilung, double dBreite, double dHoehe)
{
    CPunkt2D L(0.0, 0.0), U(dBreite, dHoehe);
    const double m = kRandAnteil * std::hypot(U.x - L.x, U.y - L.y);
    L.y += m;
    U.x -= m;
    const double xm = (L.x + U.x) / 2, ym = (L.y + U.y) / 2;
    switch (nAufteilung)
    {
    case kAufteilungVoll:
        return {CRect2D(L.x, L.y, U.x, U.y)};
    case kAufteilungHaelften:
        return {CRect2D(L.x, L.y, xm, U.y), CRect2D(xm, L.y, U.x, U.y)};
    case kAufteilungLinksGeteilt:
        return {CRect2D(L.x, L.y, xm, ym), CRect2D(L.x, ym, xm, U.y), CRect2D(xm, L.y, U.x, U.y)};
    case kAufteilungRechtsGeteilt:
        return {CRect2D(L.x, L.y, xm, U.y), CRect2D(xm, L.y, U.x, ym), CRect2D(xm, ym, U.x, U.y)};
    case kAufteilungViertel:
        return {CRect2D(L.x, L.y, xm, ym), CRect2D(L.x, ym, xm, U.y), CRect2D(xm, L.y, U.x, ym),
                CRect2D(xm, ym, U.x, U.y)};
    default:
        // An unknown number gives no rectangles, so the sheet gets no new section.
        return {};
    }
}

CRect2D BandRechteck(const CPunkt2D& a, const CPunkt2D& b, double dBreite, double dHoehe)
{
    // A value on the edge itself stays; with a lower edge of 0, -5 becomes 0.001 and 0 remains 0.
    const auto unten = [](double v, double rand) { return v < rand ? rand + CTeilblatt::kSeitenAbstand : v; };
    const auto oben = [](double v, double rand) { return v > rand ? rand - CTeilblatt::kSeitenAbstand : v; };
    return CRect2D(unten(std::min(a.x, b.x), 0.0), unten(std::min(a.y, b.y), 0.0),
                   oben(std::max(a.x, b.x), dBreite), oben(std::max(a.y, b.y), dHoehe));
}

// The frame is made for the active sheet but added to blatt, so blatt must be the active sheet.
// With no active work sheet the section is made without a frame.
CTeilblatt* NeuesTeilblatt(CArbeitsBlatt& blatt, const CRect2D& rechteck, DWORD dwRahmenFlags)
{
    CRefPointer<CTeilblatt> pTeilblatt(new CTeilblatt(GetZVSeite(), rechteck));
    if (CArbeitsBereich* pRahmen = pTeilblatt->GetZVArbeitsBereich(dwRahmenFlags))
    {
        // The sheet takes ownership of the frame; the section keeps a plain pointer to it.
        blatt.AddBereich(std::unique_ptr<CArbeitsBereich>(pRahmen));
        pRahmen->SetAktiv(TRUE);
    }
    return pTeilblatt;
}

void TeileSeite(CArbeitsBlatt& blatt, UINT nAufteilung)
{
    for (const CRect2D& r : TeileSeite(nAufteilung, blatt.GetBlattBreite(), blatt.GetBlattHoehe()))
        NeuesTeilblatt(blatt, r, CArbeitsBereich::BEREICH_RAHMEN_BILDSCHIRM);
    blatt.Aktualisiere(kHinweisNeuAufbau);
}

CWZGummibandTeilblatt::CWZGummibandTeilblatt(UINT nToolId, CArbeitsBlatt* pBlatt)
    : CWZGummiband(nToolId, pBlatt, nullptr)
{
    // The tool is its own callback, which must be set before Start so that the end of the band
    // reaches TCB_OnEnd.
    m_pCallback = this;
    if (Start())
        SetStatusText(nToolId);
}

void CWZGummibandTeilblatt::TCB_OnEnd(const CWZBase&)
{
    try
    {
        // A band that ended before its second point makes no section.
        if (m_Punkte.GetCount() < 2)
            return;
        POSITION pos = m_Punkte.GetHeadPosition();
        const CPunkt2D a = m_Punkte.GetNext(pos);
        const CPunkt2D b = m_Punkte.GetNext(pos);
        NeuesTeilblatt(*m_pBlatt, BandRechteck(a, b, m_pBlatt->GetBlattBreite(), m_pBlatt->GetBlattHoehe()),
                       0);
        m_pBlatt->Aktualisiere(kHinweisNeuAufbau);
    }
    catch (...)
    {
        // The user drew the section: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in void CWZGummibandTeilblatt::TCB_OnEnd (const CWZBase& _CurrentWZ) ");
    }
}
