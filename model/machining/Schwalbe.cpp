/*
 * Builds the two dovetail kinds, computes their trapezoid outlines, runs their dialog and reads
 * and writes their records. The two-member constructor takes the sizes from the settings, then the
 * orientation, then the tenon member, then opens the dialog and enters the store last. The picking
 * and the hidden constructor call it with dialog and store switched off and do those two steps
 * themselves once their own values are in place. While the dialog is open a changed value
 * recomputes the tenon member; OK passes the sizes on to the further picks held in
 * m_AuswahlHoelzer, and cancel takes the joint out of its members and the store.
 */
#include "model/machining/Schwalbe.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <utility>

// VERSIONABLE_SCHEMA makes MFC hand a record with another schema number to Serialize instead of
// rejecting it.
IMPLEMENT_SERIAL(CSchwalbe, CZapfen, VERSIONABLE_SCHEMA | CSchwalbe::kVersion)
IMPLEMENT_SERIAL(CSchwalbe_Schluesselloch, CSchwalbe, VERSIONABLE_SCHEMA | CSchwalbe_Schluesselloch::kVersion)

namespace
{
// The two pick steps of each kind.
constexpr UINT kSchwalbenSchritte[] = {IDS_HE_SCHWALBE_WAHL, IDS_HE_SCHWALBE_ZAPFEN};
constexpr UINT kVerdecktSchritte[] = {IDS_HE_SCHWALBE_VERDECKT_WAHL, IDS_HE_SCHWALBE_VERDECKT_ZAPFEN};

// Half the widening at S for the cone angle over the length: L·tan(α/2), 0 for no cone.
double Aufweitung(double dKonus, double dLaenge)
{
    // The cone angle is the full opening, so half of it goes to each side: length 100 and 0.2 rad
    // give 100·tan(0.1) ≈ 10.03 per side, about 20.07 over the whole width.
    return dKonus == 0.0 ? 0.0 : dLaenge * std::tan(dKonus / 2.0);
}

// The tenon member's head that meets the hole member: 0 its start, 1 its end.
int KopfSeite(const CBearbeitetesHolz* pZapfenHolz, const CBearbeitetesHolz* pLochHolz)
{
    // With either member missing the answer is 0, the start, so the base class gets a valid end
    // even from an empty selection.
    return pZapfenHolz && pLochHolz && !LiegtAmAnfang(pZapfenHolz, pLochHolz) ? 1 : 0;
}
} // namespace

// ---- construction

CSchwalbe::CSchwalbe(int nAmEnde, BOOL bInDatenbank) : CZapfen(nAmEnde, false, FALSE)
{
    UebernehmeSchwalbenEinstellungen(true);
    SetzeGesetzt(m_AutoRichtung, 0);
    SetzeGesetzt(m_Richtung, 1);
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

// The hole member only decides the head and the orientation here; the tenon member alone is
// entered as a member of the joint.
CSchwalbe::CSchwalbe(CBearbeitetesHolz* pLochHolz, CBearbeitetesHolz* pZapfenHolz, int nBeliebigerWinkel,
                     BOOL bMitDialog, BOOL bInDatenbank)
    : CZapfen(KopfSeite(pZapfenHolz, pLochHolz), false, FALSE), m_nBeliebigerWinkel(nBeliebigerWinkel)
{
    // With a dialog the sizes stay unset for the user to fill in, without one the settings' sizes
    // apply.
    UebernehmeSchwalbenEinstellungen(!bMitDialog);
    SetzeGesetzt(m_AutoRichtung, 0);
    SetzeGesetzt(m_Richtung, pLochHolz && pZapfenHolz ? ErmittleZapfenlage(*pLochHolz, *pZapfenHolz) : 1);
    if (pZapfenHolz)
        AddHolz(pZapfenHolz);
    if (bMitDialog)
        DoDialog(FALSE, 0, nullptr);
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

// Fewer than two picks pass on two null members, which gives head 0, orientation 1 and no member
// entered.
CSchwalbe::CSchwalbe(const std::vector<CRefPointer<CBearbeitetesHolz>>& auswahl, int nBeliebigerWinkel,
                     BOOL bMitDialog, BOOL bInDatenbank)
    : CSchwalbe(auswahl.size() >= 2 ? auswahl[0].operator->() : nullptr,
                auswahl.size() >= 2 ? auswahl[1].operator->() : nullptr, nBeliebigerWinkel, FALSE, FALSE)
{
    m_AuswahlHoelzer = auswahl;
    // Needed again because the delegated call ran without a dialog and so filled in the settings'
    // sizes; with a dialog this clears them.
    UebernehmeSchwalbenEinstellungen(!bMitDialog);
    if (bMitDialog)
        DoDialog(FALSE, 0, nullptr);
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

// The dialog must be opened from this body, not from the base constructor: while CSchwalbe is
// being constructed GetZapfenArt still answers 3, and the page would get the plain dovetail's
// title and no length field.
CSchwalbe_Schluesselloch::CSchwalbe_Schluesselloch(CBearbeitetesHolz* pLochHolz,
                                                   CBearbeitetesHolz* pZapfenHolz, int nBeliebigerWinkel,
                                                   BOOL bMitDialog, BOOL bInDatenbank)
    : CSchwalbe(pLochHolz, pZapfenHolz, nBeliebigerWinkel, FALSE, FALSE)
{
    UebernehmeSchwalbenEinstellungen(!bMitDialog);
    int nLage = 1;
    if (pZapfenHolz)
    {
        CPunkt x, y, z;
        pZapfenHolz->GetRichtungen(x, y, z);
        // Compares how steep the two cross-section axes are: Y = (0,0,1) with Z = (0,1,0) gives 0
        // < 1 and so 0. Equally steep axes give 1. This replaces the orientation that the base
        // constructor found from both members.
        nLage = std::fabs(z.z) < std::fabs(y.z) ? 0 : 1;
    }
    SetzeGesetzt(m_Richtung, nLage);
    if (bMitDialog)
        DoDialog(FALSE, 0, nullptr);
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

// Centring and recess mode 2 are set on both paths; only the sizes and the cone angle depend on
// bMitMassen. The hidden length is not touched, as the settings give none here.
void CSchwalbe::UebernehmeSchwalbenEinstellungen(bool bMitMassen)
{
    const CVerbindungsEinstellungen& settings = Verbindungsmasse();
    // A configured edge distance of exactly 0 means a centred dovetail.
    SetzeGesetzt(m_Mittig, settings.m_Schwalbenschwanz_4 == 0.0 ? 1 : 0);
    SetzeGesetzt(m_Absatz, 2);
    if (!bMitMassen)
    {
        for (Double* pWert : {&m_Dicke, &m_Laenge, &m_Randabstand, &m_AbsatzLinks})
            *pWert = Double();
        m_Konus = Winkel();
        return;
    }
    SetzeGesetzt(m_Dicke, settings.m_Schwalbenschwanz_1);
    SetzeGesetzt(m_Laenge, settings.m_Schwalbenschwanz_2);
    SetzeGesetzt(m_AbsatzLinks, settings.m_Schwalbenschwanz_3);
    SetzeGesetzt(m_Randabstand, settings.m_Schwalbenschwanz_4);
    m_Konus.SetBogenmass(settings.m_Schwalbenschwanz_5.m_Value);
}

int CSchwalbe::ErmittleZapfenlage(const CBearbeitetesHolz& lochHolz, const CBearbeitetesHolz& zapfenHolz)
{
    int nLage = 1;
    // Reported: the orientation stays 1.
    SwallowExceptions(
        [&]
        {
            CPunkt xz, yz, zz, xl;
            zapfenHolz.GetRichtungen(xz, yz, zz);
            lochHolz.GetRichtungX(xl);
            // The product of the two length axes is the normal of the plane both members lie in. A
            // hole member along (1,0,0) and a tenon member along (0,1,0) give (0,0,1); if the
            // tenon member's Z axis is vertical the answer is 1, if its Y axis is, 0.
            CPunkt normale = xl.Kreuzprodukt(xz);
            // The sign depends on the order and direction of the axes, so the normal is turned
            // upwards before its height is tested.
            if (normale.z < 0.0)
                normale = -normale;
            // Parallel members give a zero product, and a normal with z up to 0.001 belongs to
            // members in an upright plane; both keep 1, as does a tenon member rolled so that
            // neither axis fits.
            if (!normale.Normiere() || !(normale.z > 0.001))
                return;
            if (zz.IsParallel(normale))
                nLage = 1;
            else if (yz.IsParallel(normale))
                nLage = 0;
        },
        "Fehler in CSchwalbe::ErmittleZapfenlage ");
    return nLage;
}

// ---- values and texts

void CSchwalbe::RegisterWerte()
{
    CZapfen::RegisterWerte();
    // The tenon's fields serve under the dovetail's names: m_Dicke is the width and m_Laenge the
    // strength, not the length. The dialog addresses its entries by these ids.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_SCHWALBE_BREITE, &m_Dicke},          {IDS_SCHWALBE_STAERKE, &m_Laenge},
        {IDS_ZAPFEN_RANDABSTAND, &m_Randabstand}, {IDS_SCHWALBE_ABSATZ, &m_AbsatzLinks},
        {IDS_SCHWALBE_KONUS, &m_Konus},           {IDS_SCHWALBE_LAENGE, &m_VerdecktLaenge}};
    AddWerte(werte);
}

BOOL CSchwalbe::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    text = LoadLanguageString(IstErstesHolz(pHolz) ? IDS_BEARB_SCHWALBE : IDS_BEARB_SCHWALBENLOCH);
    return TRUE;
}

BOOL CSchwalbe_Schluesselloch::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_SCHWALBE_VERDECKT);
    return TRUE;
}

double CSchwalbe_Schluesselloch::GetUeberstand() const
{
    const CBearbeitetesHolz* pHolz = GetErstesHolz();
    if (!pHolz)
        return 0.0;
    CPunkt x, y, z, pMin, pMax;
    pHolz->GetRichtungen(x, y, z);
    pHolz->HuellKoerper(pMin, pMax);
    // H is the hull's diagonal projected onto the steeper of the two cross-section axes. With H =
    // 200, length 120 and recess 30 the start moves in by 200 − 150 = 50.
    const CPunkt d = pMax - pMin;
    const double dHoehe =
        std::fabs(y.z) > std::fabs(z.z) ? std::fabs(d.Skalarprodukt(y)) : std::fabs(d.Skalarprodukt(z));
    return dHoehe - (m_VerdecktLaenge.m_Value + m_AbsatzLinks.m_Value);
}

// ---- the outline

void CSchwalbe::GetZapfenEcken(CPunkt ecken[4], const CEbene& ebene, const CPunkt& s, const CPunkt& e,
                               double dBreite) const
{
    CPunkt d = e - s;
    // The length must be taken before d is normalised, as the widening depends on it.
    const double dLaenge = d.Betrag();
    d.Normiere();
    CPunkt n = ebene.GetNormale().Kreuzprodukt(d);
    n.Normiere();
    const double t = Aufweitung(m_Konus.m_Value, dLaenge);
    const double h = dBreite / 2.0;
    // The corners run round the outline from the wide end. For S = (0,0,0), E = (100,0,0), normal
    // (0,0,1), width 40 and 0.2 rad, n is (0,1,0) and the y values are 30.03, 20, −20 and −30.03.
    ecken[0] = s + (h + t) * n;
    ecken[1] = e + h * n;
    ecken[2] = e - h * n;
    ecken[3] = s - (h + t) * n;
}

void CSchwalbe::GetRahmenEcken(const SRahmen& r) const
{
    // Here the widening sits at x1, while x0 keeps the nominal width: x from 0 to 100, y from −20
    // to 20 and 0.2 rad give y from −30.03 to 30.03 at x1.
    const double t = Aufweitung(m_Konus.m_Value, r.x1 - r.x0);
    r.pEcken[0] = r.o + r.x1 * r.u + (r.y0 - t) * r.v;
    r.pEcken[1] = r.o + r.x1 * r.u + (r.y1 + t) * r.v;
    r.pEcken[2] = r.o + r.x0 * r.u + r.y1 * r.v;
    r.pEcken[3] = r.o + r.x0 * r.u + r.y0 * r.v;
    // Exchanging the second and fourth corner reverses the direction of the outline and keeps its
    // first corner.
    if (r.nSeite == 0)
        std::swap(r.pEcken[1], r.pEcken[3]);
}

// ---- the dialog

void CSchwalbe::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; the dovetail keeps its values and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            // Inside CSchwalbe the name kZapfenArt means this class's 3, so the hidden dovetail,
            // whose GetZapfenArt answers 11, compares as different. The other methods tell the
            // kinds apart the same way.
            const UINT nTitel = GetZapfenArt() == kZapfenArt ? IDS_SCHWALBE : IDS_SCHWALBE_VERDECKT;
            CreateMapper(1, nTitel);
            AddPage(0, nTitel, IDD_STANDARD_PAGE);
            std::vector<UINT> eingaben{IDS_SCHWALBE_BREITE, IDS_SCHWALBE_STAERKE};
            if (GetZapfenArt() != kZapfenArt)
                eingaben.push_back(IDS_SCHWALBE_LAENGE);
            for (const UINT nWert : {IDS_SCHWALBE_ABSATZ, IDS_ZAPFEN_RANDABSTAND, IDS_SCHWALBE_KONUS})
                eingaben.push_back(nWert);
            for (const UINT nWert : eingaben)
            {
                AddEingabe(nWert, 0);
                SetItemLabel(nWert, 0, nWert == IDS_ZAPFEN_RANDABSTAND ? IDS_SCHWALBE_MASS : nWert);
            }
            UpdatePage(0);
            ShowDialog(bModal, nCBID, uData);
        },
        "Fehler in CSchwalbe::DoDialog");
}

bool CSchwalbe::OnUpdateDataItemEx(UINT, int, int, int& nResult)
{
    // The result is 0 and the change counts as handled even when no partner is found or the
    // recomputation fails.
    nResult = 0;
    // Dropped: a dialog handler; the entry stays and the preview waits for the next one.
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!pHolz || !pHolz->SucheKopfPartner(IstAmEnde() ? 1 : 0, FALSE))
                return;
            pHolz->Aktualisieren(1);
            CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
        },
        "Fehler in CSchwalbe::OnUpdateDataItemEx");
    return true;
}

void CSchwalbe::UebertrageSchwalbenWerte(CSchwalbe& kopie) const
{
    kopie.SetDicke(m_Dicke.m_Value);
    kopie.SetLaenge(m_Laenge.m_Value);
    // An edge distance of practically 0 is not passed on; the copy then keeps what its constructor
    // took from the settings.
    if (m_Randabstand.m_Value > GeoEps())
        SetzeGesetzt(kopie.m_Randabstand, m_Randabstand.m_Value);
    // Goes through the setter because the recess at E takes effect only once it was set that way.
    kopie.SetAbsatzLinks(m_AbsatzLinks.m_Value);
    kopie.m_Konus = m_Konus;
    kopie.m_VerdecktLaenge = m_VerdecktLaenge;
}

int CSchwalbe::EndData(UINT, void*)
{
    // Dropped: a dialog handler; the members given their dovetails so far keep them.
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pLoch = m_AuswahlHoelzer.empty() ? nullptr : m_AuswahlHoelzer[0].operator->();
            // Entries 0 and 1 are the hole and tenon member of this dovetail itself, so copies
            // start at index 2: four picks make two copies.
            for (std::size_t i = 2; i < m_AuswahlHoelzer.size(); ++i)
            {
                CBearbeitetesHolz* pWeiteres = m_AuswahlHoelzer[i];
                // The project store holds the copy from here on.
                const CRefPointer<CSchwalbe> pKopie(new CSchwalbe(pLoch, pWeiteres, 0, FALSE, TRUE));
                // The sizes must be in the copy before the member is recomputed, or its body would
                // be built with the settings' values.
                UebertrageSchwalbenWerte(*pKopie);
                pWeiteres->Aktualisieren(1);
            }
            // Emptied so that a second call makes no further copies.
            m_AuswahlHoelzer.clear();
            if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                pHolz->Aktualisieren(1);
            const bool bVerdeckt = GetZapfenArt() != kZapfenArt;
            const UINT* pSchritte = bVerdeckt ? kVerdecktSchritte : kSchwalbenSchritte;
            CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb(
                {pSchritte[0], pSchritte[1]}, bVerdeckt ? ID_HE_SCHWALBE_VERDECKT : ID_HE_SCHWALBE);
        },
        "Fehler in CSchwalbe::EndData");
    return 0;
}

BOOL CSchwalbe::DOnRollBack(UINT, void*)
{
    // Held while it leaves its members and the store.
    const CRefPointer<CSchwalbe> halter(this);
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        [&]
        {
            // The list is copied first because the members are still needed after they are
            // detached; recomputing them only then rebuilds them without the dovetail.
            const std::vector<CBearbeitetesHolz*> hoelzer = GetHoelzer();
            LoeseHoelzer();
            m_AuswahlHoelzer.clear();
            for (CBearbeitetesHolz* pHolz : hoelzer)
                pHolz->Aktualisieren(1);
            const UINT* pSchritte = GetZapfenArt() != kZapfenArt ? kVerdecktSchritte : kSchwalbenSchritte;
            CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({pSchritte[0], pSchritte[1]}, 0);
        },
        "Fehler in CSchwalbe::DOnRollBack");
    // A cancelled dovetail is no part of the project: it is not saved with it.
    RemoveFromDataBase();
    return FALSE;
}

// ---- the records

void CSchwalbe::Serialize(CArchive& ar)
{
    CZapfen::Serialize(ar);
    // Version 1 records hold the cone angle alone, so the hidden length is skipped for them and
    // keeps its current value. The length stands before the angle, an order that reading and
    // writing share.
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (ar.IsStoring() || wVersion >= 2)
        SerializeItems(ar, m_VerdecktLaenge);
    SerializeItems(ar, m_Konus);
}

void CSchwalbe_Schluesselloch::Serialize(CArchive& ar)
{
    CSchwalbe::Serialize(ar);
    // This class adds a version word but no values; its length is already in the dovetail's part.
    SerializeVersion(ar, kVersion, kVersion);
}
