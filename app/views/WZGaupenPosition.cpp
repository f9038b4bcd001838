/*
 * Lets the user drag a dormer over the plan and converts between world points and two measures in
 * the roof plane's frame, along the eaves and square to them. Starten builds the frame and puts
 * the dormer's reference point at its present measures; on each move and at the end the world
 * point is turned back into such measures. Only End writes them to the dormer. The frame and the
 * status format are set in Starten and not in the constructor, so a pick has to be made through
 * Starten.
 */
#include "app/views/WZGaupenPosition.h"

#include "app/views/BlattGaupen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

namespace
{
constexpr int kNachkomma = 4;
} // namespace

CMakroPositionsWahl::CMakroPositionsWahl(CBlattGaupen& blatt)
    : CWZGraphObjMove(ID_WZ_GAUPE_POSITION, &blatt, blatt.GetBereich(0), &blatt), m_Blatt(blatt)
{
}

CRefPointer<CMakroPositionsWahl> CMakroPositionsWahl::Starten(CBlattGaupen& blatt)
{
    CGaupe* pGaupe = blatt.GetPlatzierGaupe();
    CDachflaechenDialogTyp* pDach = pGaupe ? pGaupe->GetDachflaechenPtr() : nullptr;
    if (!pDach)
        return nullptr;
    CRefPointer<CMakroPositionsWahl> pWahl(new CMakroPositionsWahl(blatt));
    const double a = pDach->GetAbsolutenWinkel();
    const CPunkt c = pDach->GetC();
    pWahl->m_Ursprung = CPunkt2D(c.x, c.y);
    pWahl->m_Richtung = CPunkt2D(std::cos(a), std::sin(a));
    pWahl->m_StatusFormat = LoadLanguageString(IDS_GAUPE_POSITION_STATUS);
    // The dormer's planes move with its reference point.
    if (const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane())
        for (int i = 0; i < pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i); pFlaeche && pFlaeche->GetHausGrund() == pGaupe)
                pWahl->AddObjekt(pFlaeche);
    const double L = pGaupe->m_Abstand.m_Value, q = pGaupe->GetProfilposition();
    // Point = C + L along the eaves + q square to them. With C = (10, 0), a = 90 degrees, L = 3
    // and q = 2 this gives (8, 3).
    pWahl->SetBezugspunkt(
        CPunkt(c.x + L * std::cos(a) - q * std::sin(a), c.y + L * std::sin(a) + q * std::cos(a), 0.0));
    if (pWahl->Start() == 1)
        return pWahl;
    blatt.OeffnePositionsDialog();
    return nullptr;
}

// The inverse of the reference point formula in Starten: (8, 3) less the origin (10, 0) is (-2,
// 3), and with direction (0, 1) that yields 3 along and 2 across.
CPunkt2D CMakroPositionsWahl::GetLaengsGrundmass() const
{
    CPunkt2D p;
    GetWeltPunkt(p);
    const double dx = p.x - m_Ursprung.x, dy = p.y - m_Ursprung.y;
    return CPunkt2D(m_Richtung.x * dx + m_Richtung.y * dy, m_Richtung.x * dy - m_Richtung.y * dx);
}

int CMakroPositionsWahl::OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                                   int nErsteBewegung, CDC* pDC)
{
    const int nErgebnis = CWZGraphObjMove::OnPktMove(p, vorher, pZweiter, nFlags, nErsteBewegung, pDC);
    const CPunkt2D masse = GetLaengsGrundmass();
    CString text;
    // Format takes variable arguments, so the strings are cast to LPCTSTR explicitly. The language
    // text needs two string placeholders, the measure along the eaves first.
    text.Format(m_StatusFormat, static_cast<LPCTSTR>(DoubleToText(masse.x, kNachkomma)),
                static_cast<LPCTSTR>(DoubleToText(masse.y, kNachkomma)));
    SetStatusText(text);
    return nErgebnis;
}

int CMakroPositionsWahl::End()
{
    if (CGaupe* pGaupe = m_Blatt.GetPlatzierGaupe())
    {
        // If the sheet has no dormer being placed any more, only the base's End runs.
        const CPunkt2D masse = GetLaengsGrundmass();
        pGaupe->Verschieben(&masse.x, &masse.y, nullptr, nullptr);
        EntferneRueckmeldung();
        m_Blatt.OeffnePositionsDialog();
    }
    return CWZGraphObjMove::End();
}

int CMakroPositionsWahl::Cancel()
{
    m_Blatt.BeendeGaupenPlatzierung(TRUE);
    return CWZGraphObjMove::Cancel();
}
