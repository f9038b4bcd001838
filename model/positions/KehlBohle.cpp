/*
 * Builds a valley board's pattern from a carrier edge, stores it, ties its plan coordinates to the
 * edge during editing and supplies the frame for its geometry. The edge constructors take the ends
 * in the aligned edge's own direction, while FolgeKante orders them by height when they come from
 * the edge. Init_Berechnung relies on WaehleTraegerFlaeche for the plane whose normal becomes z,
 * so the plane choice turns the whole frame. The ids RegisterWerte gives the plan ends are the
 * ones FolgeKante uses to find their fields and to recognise the edited value.
 */
#include "model/positions/KehlBohle.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "values/ValueArchive.h"
#include "values/target/Eingabe.h"

#include <algorithm>
#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CKehlBohle, C2KantenHolz, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kKehlBohleVersion = 1;
// Version 2 files hold the same record.
constexpr WORD kHoechsteGeleseneVersion = 2;
// The dialog's page of the ends.
constexpr int kSeiteEnden = 1;

CPunkt KantenPunkt(const CPunkt* p)
{
    // A missing point becomes a default-constructed one, so callers can read coordinates without
    // testing for null.
    return p ? CPunkt(p->x, p->y, p->z) : CPunkt();
}

// The lowest and highest corner height of the plane.
std::pair<double, double> HoehenBereich(const CTraegerFlaeche& flaeche)
{
    double dMin = 0.0, dMax = 0.0;
    flaeche.GetHoehenbereich(dMin, dMax);
    return {dMin, dMax};
}
} // namespace

CKehlBohle::CKehlBohle(BOOL bSpeichern)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    SetzeAnfangWaagerecht();
}

CKehlBohle::CKehlBohle(CTraegerKante& kante, BOOL bSpeichern) : CKehlBohle(bSpeichern)
{
    UebernimmKante(kante);
    SetzeGesetzt(m_PunkteAusKante, 1);
    SetzeGesetzt(m_Flaechenwahl, kAutomatisch);
}

CKehlBohle::CKehlBohle(const CKehlBohle& andere, BOOL bSpeichern)
    : C2KantenHolz(andere), m_Flaechenwahl(andere.m_Flaechenwahl), m_PunkteAusKante(andere.m_PunkteAusKante),
      m_AnfangX(andere.m_AnfangX), m_AnfangY(andere.m_AnfangY), m_EndeX(andere.m_EndeX),
      m_EndeY(andere.m_EndeY)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CKehlBohle::CKehlBohle(const CKehlBohle& andere, CTraegerKante& kante, BOOL bSpeichern)
    : C2KantenHolz(andere), m_Flaechenwahl(andere.m_Flaechenwahl)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    // The ends and their flag are absent from the initialiser list because this call and the next
    // line set them; the plane choice is copied, so a board set to the second plane keeps that
    // choice on the new edge.
    UebernimmKante(kante);
    SetzeGesetzt(m_PunkteAusKante, 1);
}

void CKehlBohle::SetzeAnfangWaagerecht()
{
    CKopfMuster* pAnfang = GetKopfMusterAnfang();
    if (!pAnfang)
        ThrowNullPointer();
    pAnfang->GetElement(0).SetzeSchnitt(CAbschnittMuster::kWaagerecht, 0.0);
}

void CKehlBohle::UebernimmKante(CTraegerKante& kante)
{
    // Has to come before the points are read, so that start and end are those of the aligned edge.
    kante.Ausrichten();
    // The far end is the start again on an edge that is no segment.
    const CPunkt anfang = KantenPunkt(kante.GetAnfangsPunkt());
    const CPunkt ende = KantenPunkt(kante.GetEndPunkt());
    SetzeGesetzt(m_AnfangX, anfang.x);
    SetzeGesetzt(m_AnfangY, anfang.y);
    SetzeGesetzt(m_EndeX, ende.x);
    SetzeGesetzt(m_EndeY, ende.y);
}

void CKehlBohle::Serialize(CArchive& ar)
{
    C2KantenHolz::Serialize(ar);
    SerializeVersion(ar, kKehlBohleVersion, kHoechsteGeleseneVersion, 1);
    // The order of the items is the record's layout; moving one would misread existing files.
    SerializeItems(ar, m_Flaechenwahl, m_PunkteAusKante, m_AnfangX, m_AnfangY, m_EndeX, m_EndeY);
}

void CKehlBohle::RegisterWerte()
{
    // Names CHolzMuster directly, passing over the direct base C2KantenHolz; m_Obholz, which comes
    // from that base, gets its id in the table below.
    CHolzMuster::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDV_KEHLBOHLE_BREITE, &GetBreite()->m_Wert},
                                                  {IDV_KEHLBOHLE_STAERKE, &GetStaerke()->m_Wert},
                                                  {IDV_KEHLBOHLE_VERSATZ, &m_Obholz},
                                                  {IDV_KEHLBOHLE_PUNKTE_AUS_KANTE, &m_PunkteAusKante},
                                                  {IDV_KEHLBOHLE_ANFANG_X, &m_AnfangX},
                                                  {IDV_KEHLBOHLE_ANFANG_Y, &m_AnfangY},
                                                  {IDV_KEHLBOHLE_ENDE_X, &m_EndeX},
                                                  {IDV_KEHLBOHLE_ENDE_Y, &m_EndeY},
                                                  {IDV_KEHLBOHLE_FLAECHENWAHL, &m_Flaechenwahl}};
    AddWerte(werte);
}

int CKehlBohle::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    return 1;
}

CTraegerFlaeche* CKehlBohle::WaehleTraegerFlaeche(CTraegerKante& kante) const
{
    CFlaeche* pF1 = nullptr;
    CFlaeche* pF2 = nullptr;
    GetAnschlussFlaechen(pF1, pF2, kante);
    // The cast yields null for a missing plane as well as for one of another class, so both cases
    // end without a choice.
    auto* pErste = dynamic_cast<CTraegerFlaeche*>(pF1);
    auto* pZweite = dynamic_cast<CTraegerFlaeche*>(pF2);
    if (!pErste || !pZweite)
        return nullptr;
    if (m_Flaechenwahl.m_Value == kErsteFlaeche)
        return pErste;
    // Any stored number besides the first and the automatic choice counts as the second plane.
    if (m_Flaechenwahl.m_Value != kAutomatisch)
        return pZweite;
    // A board in a dormer's valley lies on the main roof, never on the dormer's roof plane.
    if (pErste->GetArt() == CTraegerFlaeche::kArtDachArt3)
        return pZweite;
    if (pZweite->GetArt() == CTraegerFlaeche::kArtDachArt3)
        return pErste;
    // Tops of 5.0 and 4.2 choose the first plane. With both tops at 5.0 and bottoms of 2.0 and 1.5
    // the second wins, as it reaches lower. Differences within GeoEps count as equal.
    const auto [dUnten1, dOben1] = HoehenBereich(*pErste);
    const auto [dUnten2, dOben2] = HoehenBereich(*pZweite);
    const double eps = GeoEps();
    if (std::fabs(dOben1 - dOben2) > eps)
        return dOben1 > dOben2 ? pErste : pZweite;
    if (std::fabs(dUnten1 - dUnten2) <= eps)
        return pErste;
    return dUnten1 < dUnten2 ? pErste : pZweite;
}

BOOL CKehlBohle::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                 const CBasePosition& position)
{
    CTraegerKante* pKante = position.IstKantenPosition() ? position.GetTraegerKante() : nullptr;
    const CTraegerFlaeche* pFlaeche = pKante ? WaehleTraegerFlaeche(*pKante) : nullptr;
    // Leaves before any of the four outputs is written.
    if (!pFlaeche)
        return FALSE;
    pKante->Ausrichten();
    bezug = KantenPunkt(pKante->GetAnfangsPunkt());
    x = pKante->GetRichtung();
    z = *pFlaeche->GetNormale();
    // Completes a right-handed frame: x = (1, 0, 0) and z = (0, 0, 1) give y = (0, 1, 0).
    y = z.Kreuzprodukt(x);
    y.Normiere();
    return TRUE;
}

bool CKehlBohle::OnUpdateDataItemEx(UINT nValueId, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 0;
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (const CTraegerKante* pKante = blatt.IstOffen() ? blatt.GetAuswahlKante(0) : nullptr)
        FolgeKante(nValueId, *pKante);
    return true;
}

void CKehlBohle::FolgeKante(UINT nValueId, const CTraegerKante& kante)
{
    const auto schalte = [this](UINT nId, bool bAn)
    {
        if (CEingabe* pEingabe = GetItem(nId, kSeiteEnden))
            bAn ? pEingabe->Enable() : pEingabe->Disable();
    };
    const CPunkt s = KantenPunkt(kante.GetAnfangsPunkt());
    const CPunkt e = KantenPunkt(kante.GetEndPunkt());
    if (m_PunkteAusKante.m_Value != 0)
    {
        for (UINT nId :
             {IDV_KEHLBOHLE_ANFANG_X, IDV_KEHLBOHLE_ANFANG_Y, IDV_KEHLBOHLE_ENDE_X, IDV_KEHLBOHLE_ENDE_Y})
            schalte(nId, false);
        // At equal heights the comparison is false, so the edge's end point fills the start
        // fields.
        const bool bAnfangUnten = s.z < e.z;
        const CPunkt& unten = bAnfangUnten ? s : e;
        const CPunkt& oben = bAnfangUnten ? e : s;
        SetzeGesetzt(m_AnfangX, unten.x);
        SetzeGesetzt(m_AnfangY, unten.y);
        SetzeGesetzt(m_EndeX, oben.x);
        SetzeGesetzt(m_EndeY, oben.y);
        return;
    }
    const double dPlan = kante.GetWinkelXY();
    // An edge along x fixes y, one along y fixes x.
    const bool bMitY = !IsZero(std::sin(dPlan));
    const bool bMitX = !IsZero(std::cos(dPlan));
    schalte(IDV_KEHLBOHLE_ANFANG_Y, bMitY);
    schalte(IDV_KEHLBOHLE_ENDE_Y, bMitY);
    schalte(IDV_KEHLBOHLE_ANFANG_X, bMitX);
    schalte(IDV_KEHLBOHLE_ENDE_X, bMitX);
    // Each end kept on the edge's plan line: the other coordinate follows the edited one.
    const double dTan = std::tan(dPlan);
    // For an edge from (2, 1) at 45 degrees, an edited x of 5 gives y = (5 - 2) * 1 + 1 = 4. The
    // bMitX guard keeps the huge tangent of an edge along y out of the result.
    const auto folgeY = [&](const Double& x, Double& y)
    {
        if (x.m_Changed && bMitX)
            SetzeGesetzt(y, (x.m_Value - s.x) * dTan + s.y);
    };
    const auto folgeX = [&](const Double& y, Double& x)
    {
        // The bMitY guard prevents dividing by a tangent near zero; on an edge along y the
        // quotient all but vanishes and x becomes s.x.
        if (y.m_Changed && bMitY)
            SetzeGesetzt(x, (y.m_Value - s.y) / dTan + s.x);
    };
    // Only the partner of the edited coordinate moves; another id, such as the switch for ends
    // from the edge, affects just the enabling above.
    switch (nValueId)
    {
    case IDV_KEHLBOHLE_ANFANG_X:
        folgeY(m_AnfangX, m_AnfangY);
        break;
    case IDV_KEHLBOHLE_ENDE_X:
        folgeY(m_EndeX, m_EndeY);
        break;
    case IDV_KEHLBOHLE_ANFANG_Y:
        folgeX(m_AnfangY, m_AnfangX);
        break;
    case IDV_KEHLBOHLE_ENDE_Y:
        folgeX(m_EndeY, m_EndeX);
        break;
    default:
        break;
    }
}
