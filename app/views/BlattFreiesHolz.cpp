/*
 * Turns the free-timber commands into picks on the sheet and the picks into a timber on a surface
 * position of its own. A command ends the running tools, notes its mode and starts a tool, whose
 * result comes back through DTCB_OnEnd, EbeneGewaehlt, Bearbeite or Positioniere. The points,
 * sizes and fractions in the sheet are what BaueNeu writes into the current timber, so they have
 * to match that timber before a rebuild. m_nModus, m_bNeu and m_pPosition carry the state from the
 * picks through the dialog to the placing.
 */
#include "app/views/BlattFreiesHolz.h"

#include "app/views/WZFreiesHolz.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/removal/Loeschen.h"
#include "model/services/AenderungsVermerk.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/FrameSheet.h"
#include "sprache/common/ids/SheetIds.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CBlattFreiesHolz, CBlattHolz)

BEGIN_MESSAGE_MAP(CBlattFreiesHolz, CBlattHolz)
ON_COMMAND_EX(ID_FREIHOLZ_NEU, &CBlattFreiesHolz::OnFreiesHolzBefehl)
ON_COMMAND_EX(ID_FREIHOLZ_IN_EBENE, &CBlattFreiesHolz::OnFreiesHolzBefehl)
ON_COMMAND_EX(ID_FREIHOLZ_BEARBEITEN, &CBlattFreiesHolz::OnFreiesHolzBefehl)
ON_COMMAND_EX(ID_FREIHOLZ_LOESCHEN, &CBlattFreiesHolz::OnFreiesHolzBefehl)
ON_COMMAND_EX(ID_FREIHOLZ_AUS_POLYGON, &CBlattFreiesHolz::OnFreiesHolzBefehl)
ON_COMMAND_EX_RANGE(ID_FREIHOLZ_BEZUGSPUNKT, ID_FREIHOLZ_VERSCHIEBEN, &CBlattFreiesHolz::OnFreiesHolzBefehl)
END_MESSAGE_MAP()

namespace
{
// Points go where the user clicks until the user chooses to snap.
constexpr int kFangFrei = 1;
} // namespace

CBlattFreiesHolz::CBlattFreiesHolz() : CBlattHolz(IDR_FREIESHOLZ_MENU)
{
    GetBereich(0)->SetFangModus(kFangFrei);
}

// A member without a position, a position of another kind and a surface position with another
// pattern all give null, so the result doubles as the test for a free timber.
CFlaechenPosition* CBlattFreiesHolz::FreiesHolzPositionVon(const CHolz& holz)
{
    CBasePosition* pPosition = holz.GetPosition();
    CFlaechenPosition* pFlaechenPosition = pPosition ? pPosition->AsFlaechenPosition() : nullptr;
    return pFlaechenPosition && dynamic_cast<CFreiesHolz*>(pFlaechenPosition->GetMuster()) ? pFlaechenPosition
                                                                                           : nullptr;
}

// ---- the commands

BOOL CBlattFreiesHolz::OnFreiesHolzBefehl(UINT nId)
{
    try
    {
        KillAlleWerkzeuge();
        switch (nId)
        {
        case ID_FREIHOLZ_NEU:
            m_nModus = nId;
            // A plane left from an earlier command would otherwise be handed to the new position
            // in NeuesFreiesHolz.
            m_pEbene = nullptr;
            StartePunktWahl(ID_FREIHOLZ_ERSTER_PUNKT);
            break;
        case ID_FREIHOLZ_IN_EBENE:
        case ID_FREIHOLZ_AUS_POLYGON:
            m_nModus = nId;
            StarteWerkzeug(new CWZfreiHolzFlaechenWahl(ID_FREIHOLZ_EBENE_WAEHLEN, this));
            break;
        case ID_FREIHOLZ_BEARBEITEN:
        case ID_FREIHOLZ_LOESCHEN:
            m_nModus = nId;
            StarteWerkzeug(new CWZfreiHolzWahlDelete(nId, this));
            break;
        default:
            // The ids of the message map's range land here. m_nModus keeps its value, so moving a
            // timber does not change the mode of placing.
            StarteWerkzeug(new CWZ_Bauteilwahl(nId, this));
            break;
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFreiesHolz::OnFreiesHolzBefehl");
    }
    // TRUE tells MFC that the command is handled, also after a reported error; FALSE would let the
    // id route on to other targets.
    return TRUE;
}

void CBlattFreiesHolz::StarteWerkzeug(CWZBase* pNeu)
{
    // The local reference keeps the tool alive until Start returns, even if other owners let go of
    // it during the call.
    const CRefPointer<CWZBase> pWerkzeug(pNeu);
    pWerkzeug->Start();
}

void CBlattFreiesHolz::StartePunktWahl(UINT nId)
{
    StarteWerkzeug(new CWZFreiesHolzPunktWahl(nId, this));
}

void CBlattFreiesHolz::DTCB_OnEnd(const CWZBase& tool)
{
    const UINT nId = tool.GetToolID();
    if (nId != ID_FREIHOLZ_ERSTER_PUNKT && nId != ID_FREIHOLZ_ZWEITER_PUNKT)
    {
        CBlattHolz::DTCB_OnEnd(tool);
        return;
    }
    try
    {
        const CRefPointer<CObjPunkt> pPunkt = tool.GetPunkt();
        if (!pPunkt)
            return;
        if (nId == ID_FREIHOLZ_ERSTER_PUNKT)
        {
            m_Anfang = *pPunkt;
            m_dAnteilAnfang = 0.5;
            StartePunktWahl(ID_FREIHOLZ_ZWEITER_PUNKT);
            return;
        }
        m_Ende = *pPunkt;
        // The first pick set the other fraction to 0.5 too, so the swap below exchanges the points
        // alone. A start at z = 3 and an end at z = 1 change places; at equal heights the order of
        // picking stays.
        m_dAnteilEnde = 0.5;
        // A timber runs upwards from its start.
        if (m_Ende.z < m_Anfang.z)
            std::swap(m_Anfang, m_Ende);
        NeuesFreiesHolz();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFreiesHolz::DTCB_OnEnd");
    }
}

// ---- the free timbers

void CBlattFreiesHolz::SetzeAusPunkten(CFreiesHolz& holz) const
{
    // Example with width 0.1, thickness 0.2 and fraction 0.5: from (0, 0, 0) to (4, 0, 0) x is (1,
    // 0, 0), y is (0, 1, 0), z is (0, 0, 1), the length is 4 and the insertion point (0, -0.05,
    // -0.1).
    CPunkt x = m_Ende - m_Anfang;
    x.SetPosition(FALSE);
    const double dLaenge = x.Betrag();
    // Points that coincide within the tolerance give no direction to divide by; the timber then
    // keeps its angles, insertion point and length.
    if (dLaenge <= GeoEps())
        return;
    x = (1.0 / dLaenge) * x;
    // The width lies level across the timber; a plumb timber's width runs along y.
    CPunkt y = CPunkt(0, 0, 1, FALSE, FALSE).Kreuzprodukt(x);
    // For a plumb timber the cross product with the vertical shrinks to zero, so this test has to
    // come before the division by its length.
    if (y.Betrag() <= GeoEps())
        y = CPunkt(0, 1, 0, FALSE, FALSE);
    y = (1.0 / y.Betrag()) * y;
    holz.BerechneWinkel(x, y);
    const CPunkt z = x.Kreuzprodukt(y);
    // The picked points lie in the middle of the width, at their fraction of the thickness.
    CPunkt punkt = m_Anfang - (0.5 * m_dBreite) * y - (m_dAnteilAnfang * m_dStaerke) * z;
    punkt.SetPosition(TRUE);
    holz.SetPunkt(punkt);
    holz.m_Laenge.m_Value = dLaenge;
    holz.m_Laenge.m_Status = CBasisWert::kSet;
}

void CBlattFreiesHolz::NeuesFreiesHolz()
{
    CRefPointer<CFreiesHolz> pHolz(new CFreiesHolz(TRUE));
    pHolz->SetQuerschnitt(m_dBreite, m_dStaerke);
    pHolz->m_InEbene.m_Value = m_nModus == ID_FREIHOLZ_IN_EBENE ? 1 : 0;
    pHolz->m_InEbene.m_Status = CBasisWert::kSet;
    pHolz->m_ObholzWert.m_Value = m_dObholz;
    m_pFreiesHolz = pHolz;
    BaueNeu();
    m_pPosition = new CFlaechenPosition(pHolz, m_pEbene, 1);
    m_pPosition->AddToDataBase(FALSE);
    // Set before the dialog opens, because Bestaetigt ignores a timber while this flag is false.
    m_bNeu = true;
    BerechneFreiesHolz();
    pHolz->AktualisiereEbenenWerte();
    pHolz->ZeigeDialog(m_nModus, false);
}

void CBlattFreiesHolz::BaueNeu()
{
    if (!m_pFreiesHolz)
        return;
    CFreiesHolz& holz = *m_pFreiesHolz;
    holz.m_AnteilAnfang.m_Value = m_dAnteilAnfang;
    holz.m_AnteilEnde.m_Value = m_dAnteilEnde;
    holz.m_ObholzWert.m_Value = m_dObholz;
    holz.m_Anfangspunkt = m_Anfang;
    holz.m_Endpunkt = m_Ende;
    // A timber on a carrier plane takes its direction from the plane, which a frame built from the
    // two points would overwrite.
    if (holz.m_MitTraegerFlaeche.m_Value == 0)
        SetzeAusPunkten(holz);
    if (m_pPosition)
        BerechneFreiesHolz();
}

// Needs a current position, which is used without a test. The position is computed before the
// project, and the redraw comes last so that it shows the new geometry.
void CBlattFreiesHolz::BerechneFreiesHolz()
{
    CTraegerArray flaechen;
    m_pPosition->Berechnen(flaechen);
    BerechneProjekt();
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    Aktualisieren();
}

bool CBlattFreiesHolz::GetEbenenSystem(CPunkt& u, CPunkt& v, CPunkt& ursprung, bool& bMitUrsprung) const
{
    if (GetAktivesBlatt() != static_cast<const CFrameSheet*>(this) || !m_pPosition ||
        !m_pPosition->GetTraegerFlaeche())
        return false;
    const CArbeitsBereich* pBereich = GetAktiverBereich();
    CPunkt w;
    if (!pBereich || !pBereich->GetAchsen(&u, &v, &w))
        return false;
    ursprung = pBereich->GetBezugspunkt();
    bMitUrsprung = true;
    return true;
}

void CBlattFreiesHolz::MerkeMasse(double dBreite, double dStaerke, double dObholz)
{
    m_dBreite = dBreite;
    m_dStaerke = dStaerke;
    m_dObholz = dObholz;
}

// Takes the points in the given order, without the upward swap of DTCB_OnEnd, and builds nothing:
// BaueNeu has to follow for the timber to change.
void CBlattFreiesHolz::SetzePunkte(const CPunkt& anfang, const CPunkt& ende)
{
    m_Anfang = anfang;
    m_Ende = ende;
}

// Loads the sheet from an existing timber, so that a later BaueNeu writes back this timber's
// values and not those of the one handled before.
void CBlattFreiesHolz::Uebernimm(const CFreiesHolz& holz)
{
    m_dBreite = holz.GetBreiteMass();
    m_dStaerke = holz.GetStaerkeMass();
    m_Anfang = holz.m_Anfangspunkt;
    m_dAnteilAnfang = holz.m_AnteilAnfang.m_Value;
    m_Ende = holz.m_Endpunkt;
    m_dAnteilEnde = holz.m_AnteilEnde.m_Value;
    m_dObholz = holz.GetObholzWert();
}

void CBlattFreiesHolz::EbeneGewaehlt(CTraegerFlaeche* pFlaeche)
{
    if (!pFlaeche)
        return;
    m_pEbene = pFlaeche;
    // The plane mode goes on to two points and makes its timber in NeuesFreiesHolz, which passes
    // m_pEbene to the position. From a polygon no points are picked and the timber is made right
    // here.
    if (m_nModus != ID_FREIHOLZ_AUS_POLYGON)
    {
        StartePunktWahl(ID_FREIHOLZ_ERSTER_PUNKT);
        return;
    }
    // The timber lies on the plane, along its reference direction.
    CRefPointer<CFreiesHolz> pHolz(new CFreiesHolz(TRUE));
    pHolz->SetQuerschnitt(m_dBreite, m_dStaerke);
    pHolz->m_MitTraegerFlaeche.m_Value = 1;
    pHolz->m_MitTraegerFlaeche.m_Status = CBasisWert::kSet;
    m_pFreiesHolz = pHolz;
    m_pPosition = new CFlaechenPosition(pHolz, pFlaeche, 1);
    m_pPosition->AddToDataBase(FALSE);
    m_bNeu = true;
    BerechneFreiesHolz();
    pHolz->ZeigeDialog(m_nModus, false);
}

void CBlattFreiesHolz::Bearbeite(CFlaechenPosition& position)
{
    auto* pHolz = dynamic_cast<CFreiesHolz*>(position.GetMuster());
    if (!pHolz)
        return;
    m_pFreiesHolz = pHolz;
    m_pPosition = &position;
    // An existing timber is not to be placed: with the flag false Bestaetigt returns before it
    // starts the edge shift.
    m_bNeu = false;
    m_pEbene = position.GetTraegerFlaeche();
    Uebernimm(*pHolz);
    pHolz->AktualisiereEbenenWerte();
    pHolz->ZeigeDialog(ID_FREIHOLZ_NEU, true);
}

void CBlattFreiesHolz::Transformiere(CHolz& holz, const CAffineAbbildung& abbildung)
{
    CBasePosition* pPosition = holz.GetPosition();
    if (!pPosition)
        return;
    pPosition->Transformiere(abbildung);
    // The picked points move with the timber, so that a rebuild from them keeps it where it went.
    if (auto* pFreiesHolz = dynamic_cast<CFreiesHolz*>(pPosition->GetMuster()))
        for (CPunkt* pPunkt : {&pFreiesHolz->m_Anfangspunkt, &pFreiesHolz->m_Endpunkt})
        {
            pPunkt->SetPosition(TRUE);
            *pPunkt = abbildung.GetBild(*pPunkt);
        }
    CTraegerArray flaechen;
    pPosition->Berechnen(flaechen);
    holz.Aktualisieren(TRUE);
    BerechneProjekt();
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattFreiesHolz::Bestaetigt(CFreiesHolz& holz)
{
    if (&holz != m_pFreiesHolz || !m_pPosition || !m_bNeu)
        return;
    // Cleared before a tool starts, so that a second confirmation does not place the same timber
    // again.
    m_bNeu = false;
    if (m_nModus == ID_FREIHOLZ_IN_EBENE)
    {
        StartePunktWahl(ID_FREIHOLZ_ERSTER_PUNKT);
        return;
    }
    // The new timber is placed across its axis by the edge shift.
    CPunkt x, y, z;
    m_pPosition->GetRichtungen(x, y, z);
    AddSelektion(ID_FREIHOLZ_VERSCHIEBEN_MARKE, TRUE);
    StarteWerkzeug(new CWZKanteVerschieben_FreiesHolz(ID_FREIHOLZ_ERSTER_PUNKT, this, x));
}

void CBlattFreiesHolz::Positioniere(const CPunkt& punkt)
{
    CHolz* pHolz = m_pPosition ? m_pPosition->GetHolzNr(0) : nullptr;
    const CArbeitsBereich* pBereich = GetAktiverBereich();
    CPunkt u, v, sicht;
    if (!pHolz || !pBereich || !pBereich->GetAchsen(&u, &v, &sicht))
        return;
    // Across the axis within the view: the part of the shift along the axis and along the viewing
    // direction drops out.
    CPunkt x, y, z;
    m_pPosition->GetRichtungen(x, y, z);
    CPunkt verschiebung = punkt - m_Anfang;
    verschiebung.SetPosition(FALSE);
    // The division by d * d lets the directions have a length other than 1, and one of no length
    // is skipped. With x = (1, 0, 0) and the view along (0, 0, -1) a shift of (3, 2, 5) becomes
    // (0, 2, 5) and then (0, 2, 0).
    for (CPunkt richtung : {x, sicht})
    {
        richtung.SetPosition(FALSE);
        if (const double d = richtung.Betrag(); d > GeoEps())
            verschiebung = verschiebung - (verschiebung.Skalarprodukt(richtung) / (d * d)) * richtung;
    }
    Transformiere(*pHolz, CAffineAbbildung(CMatrix(), &verschiebung));
    StartePunktWahl(ID_FREIHOLZ_ERSTER_PUNKT);
}

void CBlattFreiesHolz::LoescheFreiesHolz(CFlaechenPosition& position)
{
    // Held before the position goes, which may be the last owner of its pattern.
    const CRefPointer<CHolzMuster> pMuster(position.GetMuster());
    LoeschePosition(&position);
    if (pMuster && pMuster->IsInDataBase())
        pMuster->RemoveFromDataBase();
}

void CBlattFreiesHolz::PositionierenAbgebrochen()
{
    // A position already out of the database is not deleted again. The pointers are cleared after
    // the call, so that the object lives through it; from then on BaueNeu and Bestaetigt have
    // nothing to act on.
    if (m_pPosition && m_pPosition->IsInDataBase())
        LoescheFreiesHolz(*m_pPosition);
    m_pPosition = nullptr;
    m_pFreiesHolz = nullptr;
    Aktualisieren();
}
