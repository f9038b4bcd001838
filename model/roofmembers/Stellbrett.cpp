// The stillage board's pattern and position: their values and how they are coupled, their stored
// forms, the dialog and the lookup of a plane's per-profile boards.
#include "model/roofmembers/Stellbrett.h"

#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/StellbrettIds.h"
#include "values/ValueArchive.h"

#include <algorithm>
#include <cmath>

// Couples the six board values to the fields of the orthogonal member underneath, stores pattern
// and position, and finds the per-profile boards of a roof plane. While the dialog is open, each
// change runs through OnUpdateDataItemEx; OK runs EndData, which lets Uebernehmen settle all
// values together and then marks the position for the building computation. The position and its
// pattern each hold the roof plane, and the pitch is read from the pattern's, so both have to be
// set together. Lade_altes_StellBrett searches the stored positions, and PushStellbretter uses it
// to mark those it finds.
IMPLEMENT_SERIAL(CStellbrett, COrthogonalHolz, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CStellbrettFlaechenPosition, CFlaechenPosition, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kStellbrettVersion = 3;
constexpr WORD kPositionVersion = 1;
constexpr WORD kPositionGelesenBis = 2;
constexpr int kSeite = 0;
// The thickness a new pattern starts with and the one the dialog's OK gives it, and the start and
// length of the orthogonal member that OK fixes.
constexpr double kNeueStaerke = 1.0;
constexpr double kStaerkeNachDialog = 0.2;
constexpr double kLaengeNachDialog = 10.0;
// The flag words of the building computation's update after a rebuild of the carrier planes: the
// roofs were recomputed, the floors.
constexpr DWORD kDaecher = 0x04;
constexpr DWORD kDecken = 0x10;

// The order here is the order of the inputs on the dialog page, and each id serves both as the
// value's key and as its label text.
constexpr UINT kWerte[] = {IDS_STELLBRETT_BRETTDICKE,  IDS_STELLBRETT_NUTTIEFE,
                           IDS_STELLBRETT_WANDABSTAND, IDS_STELLBRETT_ABSTAND_OBERKANTE,
                           IDS_STELLBRETT_NEIGUNGSART, IDS_STELLBRETT_NEIGUNG};

// Without a plane the pitch counts as 0, so the board is treated as if on a flat roof: every
// cosine of the pitch is 1, and the square mode gives the angle 0.
double Dachneigung(const CStellbrett& brett)
{
    const CTraegerFlaeche* pFlaeche = brett.GetTraegerFlaeche();
    return pFlaeche ? pFlaeche->GetNeigung() : 0.0;
}

// Moves the end points in place, so everyone who shares the edge sees the move. A missing edge or
// end point is skipped.
void Abbilden(const CAffineAbbildung& abbildung, CObjKante* pKante)
{
    if (!pKante)
        return;
    for (CObjPunkt* pPunkt : {pKante->GetAnfangsPunkt(), pKante->GetEndPunkt()})
        if (pPunkt)
            abbildung.Abbilden(*pPunkt);
}
} // namespace

// The base gets FALSE so that it does not store the object itself; storing comes last, once the
// board's own values are in place.
CStellbrett::CStellbrett(BOOL bSpeichern) : COrthogonalHolz(FALSE)
{
    // Thickness and groove depth are written straight into the value, which leaves their status
    // alone; the values below go through SetzeGesetzt and count as set.
    m_Brettdicke.m_Value = 0.024;
    m_Nuttiefe.m_Value = 0.02;
    for (Double* pWert : {&m_Wandabstand, &m_AbstandOberkante})
        SetzeGesetzt(*pWert, 0.0);
    SetzeGesetzt(m_Neigungsart, kLotrecht);
    SetWinkel1(kPi / 2, FALSE);
    SetStaerke(kNeueStaerke);
    if (bSpeichern)
        AddToDataBase(TRUE);
}

// The roof plane is not copied either: a copy has none until SetTraegerFlaeche is called, as the
// position's constructor does.
CStellbrett::CStellbrett(const CStellbrett& andere, BOOL bSpeichern)
    : COrthogonalHolz(andere, FALSE), m_Brettdicke(andere.m_Brettdicke), m_Nuttiefe(andere.m_Nuttiefe),
      m_Wandabstand(andere.m_Wandabstand), m_AbstandOberkante(andere.m_AbstandOberkante),
      m_Neigungsart(andere.m_Neigungsart), m_Neigung(andere.m_Neigung), m_nEigenschaft(andere.m_nEigenschaft)
{
    m_Neigung.SetRadians(andere.m_Neigung.m_Value);
    // The copy starts with 1.0 again, even when the other pattern already has the 0.2 of a
    // confirmed dialog.
    SetStaerke(kNeueStaerke);
    if (bSpeichern)
        AddToDataBase(TRUE);
}

void CStellbrett::Serialize(CArchive& ar)
{
    COrthogonalHolz::Serialize(ar);
    // Later versions put their additions in front of the common values, newest first, so the two
    // tests must stay in this order. A version 1 record goes straight on to the board thickness,
    // and the switch and the reserved value then keep what they had.
    const WORD wVersion = SerializeVersion(ar, kStellbrettVersion, 1);
    if (wVersion >= 3)
        SerializeItems(ar, m_Reserviert);
    if (wVersion >= 2)
        SerializeItems(ar, m_Einzelbrett);
    SerializeItems(ar, m_Brettdicke, m_Nuttiefe, m_Wandabstand, m_AbstandOberkante, m_Neigungsart, m_Neigung,
                   m_nEigenschaft);
}

void CStellbrett::CreateValueMap()
{
    COrthogonalHolz::CreateValueMap();
    RegisterWerte();
}

void CStellbrett::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_STELLBRETT_BRETTDICKE, &m_Brettdicke},   {IDS_STELLBRETT_NUTTIEFE, &m_Nuttiefe},
        {IDS_STELLBRETT_WANDABSTAND, &m_Wandabstand}, {IDS_STELLBRETT_ABSTAND_OBERKANTE, &m_AbstandOberkante},
        {IDS_STELLBRETT_NEIGUNGSART, &m_Neigungsart}, {IDS_STELLBRETT_NEIGUNG, &m_Neigung}};
    AddWerte(werte);
}

// The distance is measured along the board and turned square to the roof by the cosine between the
// two. With a distance of 0.04 and a pitch of 30 degrees, plumb gives 0.0346, square 0.04, and a
// free angle of 10 degrees 0.04 * cos(20) = 0.0376. An unknown mode counts as plumb.
double CStellbrett::EbenenAbstand(double dDachneigung) const
{
    switch (m_Neigungsart.m_Value)
    {
    case kRechtwinkligZumDach:
        return m_AbstandOberkante.m_Value;
    case kFreierWinkel:
        return m_AbstandOberkante.m_Value * std::cos(dDachneigung - m_Neigung.m_Value);
    default:
        return m_AbstandOberkante.m_Value * std::cos(dDachneigung);
    }
}

// The test for 0 comes first, so on a flat roof the angle 0 gives plumb and not square. At a pitch
// of 0.5 in mode 0, entering 0.5 gives mode 1 and 0.3 gives mode 2; entering 0.5 after that stays
// in mode 2. The exact comparison holds for an angle copied from the pitch, as the mode's own
// change does it.
int CStellbrett::ZuNeigung(int nModus, double dNeigung, double dDachneigung)
{
    if (dNeigung == 0.0)
        return kLotrecht;
    if (nModus == kFreierWinkel)
        return kFreierWinkel;
    return dNeigung == dDachneigung ? kRechtwinkligZumDach : kFreierWinkel;
}

// The height is left over square to the roof and then stretched along the board. A rafter of 0.20,
// a distance of 0.02 and a plumb board at 30 degrees give 0.18 / cos(30) = 0.208.
double CStellbrett::StueckHoehe(double dSparrenHoehe, double dDachneigung) const
{
    return (dSparrenHoehe - m_AbstandOberkante.m_Value) / std::cos(m_Neigung.m_Value - dDachneigung);
}

bool CStellbrett::OnUpdateDataItemEx(UINT nValueId, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    // Result 1 together with true means the id was handled. The groove depth has no case, as no
    // other value here follows from it, and ends in the default like an unknown id.
    nResult = 1;
    const double dDachneigung = Dachneigung(*this);
    switch (nValueId)
    {
    case IDS_STELLBRETT_BRETTDICKE:
        SetBreite(m_Brettdicke.m_Value);
        break;
    case IDS_STELLBRETT_WANDABSTAND:
        // The sign turns over: a wall offset entered as 0.03 becomes -0.03 in the member's own
        // coordinate.
        SetzeGesetzt(m_PunktY, -m_Wandabstand.m_Value);
        break;
    case IDS_STELLBRETT_ABSTAND_OBERKANTE:
        // In the square mode the two distances are the same, so the entered value is taken over as
        // a whole instead of only its number.
        if (m_Neigungsart.m_Value == kRechtwinkligZumDach)
            m_Obholz = m_AbstandOberkante;
        else
            SetzeGesetzt(m_Obholz, EbenenAbstand(dDachneigung));
        break;
    case IDS_STELLBRETT_NEIGUNGSART:
        // The free mode leaves the angle as it stands, so the user goes on from the last one.
        if (m_Neigungsart.m_Value == kLotrecht)
            m_Neigung.SetRadians(0.0);
        else if (m_Neigungsart.m_Value == kRechtwinkligZumDach)
            m_Neigung.SetRadians(dDachneigung);
        m_Neigungsart.m_Status = CBasisWert::kSet;
        break;
    case IDS_STELLBRETT_NEIGUNG:
        // Here the angle leads and the mode follows, the reverse of the case above.
        SetzeGesetzt(m_Neigungsart, ZuNeigung(m_Neigungsart.m_Value, m_Neigung.m_Value, dDachneigung));
        break;
    default:
        nResult = 0;
        return false;
    }
    return true;
}

void CStellbrett::Uebernehmen()
{
    const double dDachneigung = Dachneigung(*this);
    SetStaerke(kStaerkeNachDialog);
    Eingeben(m_Anfang, 0.0);
    Eingeben(m_Laenge, kLaengeNachDialog);
    SetBreite(m_Brettdicke.m_Value);
    // Computed anew because a change of mode or angle in the dialog does not touch this distance.
    // It may come before the angle is settled: plumb and square do not read the angle, and a free
    // angle of 0 gives the same cosine as plumb.
    SetzeGesetzt(m_Obholz, EbenenAbstand(dDachneigung));
    if (m_Neigungsart.m_Value == kLotrecht)
        m_Neigung.SetRadians(0.0);
    else if (m_Neigungsart.m_Value == kRechtwinkligZumDach)
        m_Neigung.SetRadians(dDachneigung);
    else if (m_Neigung.m_Value == 0.0)
        SetzeGesetzt(m_Neigungsart, kLotrecht);
}

// Without a match the answer is 0, the list is empty and this pattern keeps its values, so a
// caller can fall back on its own defaults.
int CStellbrett::Lade_altes_StellBrett(const CTraegerFlaeche& flaeche,
                                       std::vector<CStellbrettFlaechenPosition*>& positionen)
{
    positionen.clear();
    CTypIter<CStellbrettFlaechenPosition> iter(TRUE);
    for (CStellbrettFlaechenPosition* p = iter.GetNext(); p; p = iter.GetNext())
    {
        const CStellbrett* pMuster = p->GetStellbrett();
        if (p->GetTraegerFlaeche() == &flaeche && pMuster && !pMuster->IstEinzelbrett() &&
            std::find(positionen.begin(), positionen.end(), p) == positionen.end())
            positionen.push_back(p);
    }
    if (positionen.empty())
        return 0;
    const CStellbrett& alt = *positionen.front()->GetStellbrett();
    // The pattern found may be this very one, and then there is nothing to take over.
    if (&alt != this)
    {
        m_Brettdicke = alt.m_Brettdicke;
        m_Nuttiefe = alt.m_Nuttiefe;
        m_Wandabstand = alt.m_Wandabstand;
        m_AbstandOberkante = alt.m_AbstandOberkante;
        m_Neigungsart = alt.m_Neigungsart;
        m_Neigung = alt.m_Neigung;
        m_Neigung.SetRadians(alt.m_Neigung.m_Value);
        m_nEigenschaft = alt.m_nEigenschaft;
    }
    return static_cast<int>(positionen.size());
}

void CStellbrett::PushStellbretter(const std::vector<CTraegerFlaeche*>* pFlaechen)
{
    CGesamtBerechnungsDienste& berechnung = CGesamtBerechnungsDienste::Get();
    if (!berechnung.IsAktiv())
        return;
    // The planes are gathered only when the caller gives no list; an empty list given by the
    // caller marks nothing.
    const std::vector<CTraegerFlaeche*> alle =
        pFlaechen ? std::vector<CTraegerFlaeche*>{} : StellbrettDachflaechen();
    // A throwaway pattern outside the store, there only to run the search; the values it picks up
    // from each plane are dropped.
    CStellbrett suche;
    std::vector<CStellbrettFlaechenPosition*> positionen;
    for (const CTraegerFlaeche* pFlaeche : pFlaechen ? *pFlaechen : alle)
        if (pFlaeche && suche.Lade_altes_StellBrett(*pFlaeche, positionen) > 0)
            for (CStellbrettFlaechenPosition* pPosition : positionen)
                berechnung.MarkiereGeaendert(pPosition, 1);
}

std::vector<CTraegerFlaeche*> StellbrettDachflaechen()
{
    std::vector<CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return flaechen;
    // The outer loop over the kinds makes the order: planes of the kinds 1, 2, 3 in the body come
    // out as 2, 3, 1. The planes are counted from 1.
    for (const int nArt : {2, 11, 3, 1})
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
                pFlaeche && pFlaeche->GetArt() == nArt &&
                std::find(flaechen.begin(), flaechen.end(), pFlaeche) == flaechen.end())
                flaechen.push_back(pFlaeche);
    return flaechen;
}

// ---- the position

CStellbrettFlaechenPosition::CStellbrettFlaechenPosition(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche,
                                                         CObjKante* pKante, BOOL bSpeichern, BOOL bDialog)
    : CFlaechenPosition(pMuster, pFlaeche, 0), m_pBrettkante(pKante), m_pMauerkante(pKante)
{
    // Has to happen before the dialog opens, since the coupling of mode, angle and distance reads
    // the pitch through the pattern's plane.
    if (auto* pBrett = dynamic_cast<CStellbrett*>(pMuster))
        pBrett->SetTraegerFlaeche(pFlaeche);
    if (bSpeichern)
        AddToDataBase(FALSE);
    CGesamtBerechnungsDienste::Get().MarkiereGeaendert(this, 1);
    if (bDialog)
        Dialog(TRUE, 0, nullptr);
}

void CStellbrettFlaechenPosition::Serialize(CArchive& ar)
{
    CFlaechenPosition::Serialize(ar);
    SerializeVersion(ar, kPositionVersion, kPositionGelesenBis, 1);
    // Only the wall edge is stored. A position read back has no board edge until SetBrettkante
    // gives it one.
    SerializeItems(ar, m_pMauerkante);
    m_Bezugspunkt.Serialize(ar);
}

// Null when the position has no pattern or one of another class, so callers test the answer.
CStellbrett* CStellbrettFlaechenPosition::GetStellbrett() const
{
    return dynamic_cast<CStellbrett*>(GetMuster());
}

void CStellbrettFlaechenPosition::Transformiere(const CAffineAbbildung& abbildung)
{
    abbildung.Abbilden(m_Bezugspunkt);
    Abbilden(abbildung, m_pBrettkante);
    // Both pointers start out on the same edge. Mapping it twice would move its points twice, a
    // shift of 1.0 becoming 2.0.
    if (m_pMauerkante != m_pBrettkante)
        Abbilden(abbildung, m_pMauerkante);
    CFlaechenPosition::Transformiere(abbildung);
}

void CStellbrettFlaechenPosition::Aktualisieren(DWORD dwFlags)
{
    // Held, so that deleting the position takes effect only once the update is done.
    const CRefPointer<CStellbrettFlaechenPosition> pHalten(this);
    CFlaechenPosition::Aktualisieren(dwFlags);
    CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (pFlaeche && pFlaeche->GetZustand() == CTraegerFlaeche::Alt)
    {
        // The roof plane was rebuilt: the board follows it to the plane that replaced it.
        pFlaeche = GetAktuelleTraegerFlaeche(pFlaeche);
        SetTraegerFlaeche(pFlaeche);
        // The pattern's plane has to follow too, or its pitch would still come from the replaced
        // plane.
        if (CStellbrett* pBrett = GetStellbrett())
            pBrett->SetTraegerFlaeche(pFlaeche);
    }
    // Reached with null both when the position had no plane and when the old one has no successor.
    if (!pFlaeche)
        return CLoeschDienste::Get().LoeschePosition(this);
    // Flags 0x04 alone ask for a new search of the wall edges; 0x14 or 0x10 leave the mark as it
    // was.
    if ((dwFlags & kDaecher) && !(dwFlags & kDecken))
        m_nNeuermitteln = 1;
}

void CStellbrettFlaechenPosition::Dialog(BOOL bModal, UINT nCBID, void* uData)
{
    CStellbrett* pBrett = GetStellbrett();
    if (!pBrett)
        return;
    CreateMapper(kSeite, IDS_KIND_SETTING_BOARD);
    UebernahmeVon(pBrett);
    AddPage(kSeite, IDS_KIND_SETTING_BOARD, IDD_STANDARD_PAGE);
    // Each input labelled by its own text.
    for (const UINT nWert : kWerte)
    {
        AddEingabe(nWert, kSeite);
        SetItemLabel(nWert, kSeite, nWert);
    }
    UpdatePage(kSeite);
    // Cleared before each showing because DOnRollBack only sets it; otherwise an earlier cancel
    // would still count after a later OK.
    m_bAbgebrochen = false;
    ShowDialog(bModal, nCBID, uData);
}

// Relies on the modal call coming back only after the dialog has ended, when the cancel mark is
// final.
bool CStellbrettFlaechenPosition::DialogBestaetigt()
{
    Dialog(TRUE, 0, nullptr);
    return !m_bAbgebrochen;
}

BOOL CStellbrettFlaechenPosition::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)
{
    m_bAbgebrochen = true;
    return TRUE;
}

int CStellbrettFlaechenPosition::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    // The values are settled before the position is marked, so the computation works with the
    // coupled values and not with the raw entries.
    if (CStellbrett* pBrett = GetStellbrett())
        pBrett->Uebernehmen();
    CGesamtBerechnungsDienste::Get().MarkiereGeaendert(this, 1);
    CHolzBlattAuswahl::Get().EntferneSelektionen();
    return 0;
}
