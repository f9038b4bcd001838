// What a house side does while the user edits it in the ground-plan input: every entered value is
// checked and its dependent values follow at once, the chord gives the ground angle, the side can
// close the ground plan, and the roof type switches the side to and from a gable.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/MemberKindIds.h"

#include "geometry/NumberFunctions.h"
#include "model/groundplan/GrundrissGrenzen.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/layers/Schichten.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/numbers/NumberText.h"
#include "values/target/DialogMapper5.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Both constants are row indexes of the dialog's page table and have to follow it when pages move.
constexpr int kSeiteGrund = 0;
constexpr int kSeiteSehne = 9;

// The umlaut is a single-byte escape. It ends before the n because n is no hexadecimal digit; a
// letter from a to f after such an escape would be read as part of it.
constexpr const char* kKeineVorigeSeite =
    "Vorige Hausseite oder Hausseitenl\xE4nge nicht vorhanden,\nKann Sehne nicht ausbilden";
constexpr const char* kSehneTrifftNicht =
    "Sehnenl\xE4nge trifft nicht auf vorherige Hausseite \nKann Winkel nicht berechnen";

// The inputs whose change recomputes the dependent eaves values, by roof type 0 to 5.
bool HatAbhaengige(int nDachart, UINT nWert)
{
    // The row is the roof type. Type 4 has an empty row, so no input triggers the computation
    // there. The eaves height triggers it for types 0 and 2 but not for type 1.
    static const std::vector<UINT> kWerte[] = {
        {IDS_WERT_TRAUFHOEHE, IDS_KIND_PURLIN, IDS_WERT_NEIGUNG, IDS_WERT_PFETTE_ABSTAND,
         IDS_WERT_PFETTE_HOEHE, IDS_OBHOLZ_RECHTWINKLIG, IDS_WERT_MAUERHOEHE_SPARREN},
        {IDS_WERT_NEIGUNG, IDS_WERT_PFETTE_ABSTAND, IDS_WERT_PFETTE_HOEHE, IDS_OBHOLZ_RECHTWINKLIG},
        {IDS_WERT_TRAUFHOEHE, IDS_KIND_PURLIN, IDS_WERT_NEIGUNG, IDS_WERT_PFETTE_ABSTAND,
         IDS_WERT_PFETTE_HOEHE, IDS_OBHOLZ_RECHTWINKLIG, IDS_WERT_SCHWELLE_OBEN, IDS_WERT_MASS_SCHWELLE,
         IDS_WERT_SCHWELLE_AUSSEN, IDS_WERT_TRANSOM_OFFSET, IDS_WERT_TRANSOM_FURTHER_MEASURE},
        {IDS_WERT_NEIGUNG, IDS_WERT_PFETTE_HOEHE, IDS_OBHOLZ_RECHTWINKLIG, IDS_WERT_SCHWELLE_OBEN,
         IDS_WERT_MASS_SCHWELLE},
        {},
        {IDS_WERT_NEIGUNG, IDS_WERT_LAENGE, IDS_WERT_TRAUFHOEHE_ANFANG, IDS_WERT_TRAUFHOEHE_ENDE,
         IDS_WERT_TRAUFWINKEL}};
    // Guards the array access below, since the roof type is used as an index unchecked.
    if (nDachart < 0 || nDachart > 5)
        return false;
    const std::vector<UINT>& werte = kWerte[nDachart];
    return std::find(werte.begin(), werte.end(), nWert) != werte.end();
}

// Empties a value: 0 with status kUnset, so that the zero does not pass for an input. The number
// is handed over separately because the base type gives no access to it; both arguments have to
// belong to the same value.
void Leere(CBasisWert& wert, double& dWert)
{
    dWert = 0.0;
    wert.m_Status = CBasisWert::kUnset;
}

double Normalisiert(double dWinkel)
{
    // fmod keeps the sign of its first argument, hence the correction below: -90 degrees stays -90
    // and becomes 270, while 450 becomes 90 straight away.
    const double d = std::fmod(dWinkel, 2.0 * kPi);
    return d < 0.0 ? d + 2.0 * kPi : d;
}
} // namespace

// ----- Checks

void CKonstruktionsDachflaechenDialogTyp::MeldeNichtErlaubt(UINT nLabel, const CString& wert)
{
    // Type 0 is the box with OK alone.
    ShowInvalidValue(LoadLanguageString(nLabel), wert, 0, 0);
}

// Refuses a zero length and nothing else, and shows no message; EndData reports it, or takes a new
// side back. Lengths of 0 or less typed by the user are already replaced in WertGeaendert.
int CKonstruktionsDachflaechenDialogTyp::PruefeLaenge()
{
    if (!IsZero(m_Laenge.m_Value))
        return 0;
    m_bEingabeFertig = FALSE;
    return -1;
}

int CKonstruktionsDachflaechenDialogTyp::PruefeGrundwinkel()
{
    // The sine vanishes at 0, 180 and 360 degrees, where the side would run along its predecessor.
    // Such an angle is replaced by 90 degrees and still refused, so the user sees the new value
    // before it is applied.
    if (IsZero(std::sin(m_Winkel.m_Value)))
    {
        m_Winkel.SetBogenmass(kPi / 2);
        return -1;
    }
    const double dNormal = Normalisiert(m_Winkel.m_Value);
    // Written only when it differs, so an angle already in range is not set again.
    if (dNormal != m_Winkel.m_Value)
        m_Winkel.SetBogenmass(dNormal);
    // A chord entered earlier no longer belongs to the angle.
    ResetSehne();
    return 0;
}

// The pitch is held in radians; the message shows it in degrees.
int CKonstruktionsDachflaechenDialogTyp::PruefeNeigungsbereich()
{
    if (GrundrissGrenzen::IsNeigung(m_Neigung.m_Value))
        return 0;
    MeldeNichtErlaubt(IDS_NEIGUNG, DoubleToText(m_Neigung.m_Value * 180.0 / kPi, 4));
    m_bEingabeFertig = FALSE;
    return -1;
}

int CKonstruktionsDachflaechenDialogTyp::PruefeNeigung()
{
    if (const int nFehler = PruefeNeigungsbereich())
        return nFehler;
    // A missing pitch is not an error: the method still returns 0, and only the flag tells that
    // the input is unfinished. A linked side is exempt, since SetzeVerbund sets its pitch to 0.
    if (IsZero(m_Neigung.m_Value) && m_VMT.m_Value == 0)
        m_bEingabeFertig = FALSE;
    // A pitch of 90 degrees makes the side a gable, whatever roof type was chosen.
    if (IsZero(m_Neigung.m_Value - kPi / 2))
    {
        if (m_Dachart.m_Value != kGiebel)
        {
            m_Dachart.m_Value = kGiebel;
            m_Dachart.m_Status = CBasisWert::kSet;
        }
        // The two kinds of dormer surface take the roof type but skip PruefeGiebel, which may
        // delete chains and change inputs.
        if (GetArt() != kGaupenFlaeche && GetArt() != kGaupenFlaeche2)
            PruefeGiebel();
    }
    return 0;
}

int CKonstruktionsDachflaechenDialogTyp::PruefeSchwellenbreite()
{
    // Only the two rafter roofs need a transom width; every other roof type passes with 0.
    if (m_Dachart.m_Value != kSparrenDachMitUeberstand && m_Dachart.m_Value != kSparrenDachOhneUeberstand)
        return 0;
    if (!IsZero(m_pSchwellenbreite->m_Value))
        return 0;
    MeldeNichtErlaubt(IDS_SCHWELLENBREITE, DoubleToText(0.0, 4));
    m_bEingabeFertig = FALSE;
    return -1;
}

// ----- Gable

void CKonstruktionsDachflaechenDialogTyp::AktualisiereGiebel()
{
    // Works in one direction: 90 degrees makes a gable, but another pitch does not turn a gable
    // back. Unlike PruefeGiebel it leaves the dialog, the chains and the pitch alone.
    if (IsZero(m_Neigung.m_Value - kPi / 2) && m_Dachart.m_Value != kGiebel)
    {
        m_Dachart.m_Value = kGiebel;
        m_Dachart.m_Status = CBasisWert::kSet;
    }
    m_bGiebel = m_Dachart.m_Value == kGiebel;
}

// Brings flag, rafter, inputs and pitch in line with the roof type. It also runs without an open
// dialog, so the mapper is tested before use.
void CKonstruktionsDachflaechenDialogTyp::PruefeGiebel()
{
    const int nDachart = m_Dachart.m_Value;
    // m_bGiebel still holds the state before the change here, and the switch below overwrites it.
    // That is why leaving the gable has to be detected first.
    if (m_bGiebel && nDachart != kGiebel)
    {
        m_pSparren = nullptr;
        ErzeugeSparrenUndPfette();
    }
    if (CDialogMapper5* pMapper = GetMapper())
        pMapper->EnableItem(IDS_WERT_VMT, kSeiteGrund);
    const auto erlaubeNeigung = [this](int nSeite)
    {
        if (CDialogMapper5* pMapper = GetMapper())
            pMapper->EnableItem(IDS_WERT_NEIGUNG, nSeite);
    };
    switch (nDachart)
    {
    case kPfettenDachMitUeberstand:
        // On a linked side the pitch stays locked, as SetzeVerbund left it.
        if (m_VMT.m_Value == 0)
            erlaubeNeigung(1);
        m_bGiebel = FALSE;
        break;
    case kPfettenDachTraufeNull:
        erlaubeNeigung(3);
        m_bGiebel = FALSE;
        break;
    case kSparrenDachMitUeberstand:
        erlaubeNeigung(4);
        m_bGiebel = FALSE;
        break;
    case kSparrenDachOhneUeberstand:
        erlaubeNeigung(5);
        m_bGiebel = FALSE;
        break;
    case kSteigendeTraufe:
        erlaubeNeigung(1);
        break;
    case kGiebel:
        m_bGiebel = TRUE;
        // Chains, pitch and the pitch input are touched only when BestaetigeKettenLoeschen agrees;
        // the gable flag is set either way.
        if (BestaetigeKettenLoeschen())
        {
            LoescheKetten();
            if (!IsZero(m_Neigung.m_Value - kPi / 2))
                m_Neigung.SetBogenmass(kPi / 2);
            DisableItem(IDS_WERT_NEIGUNG, 2);
            ResetSehne();
        }
        break;
    default:
        break;
    }
    // The 90 degrees of a former gable must not carry over, because PruefeNeigung would make the
    // side a gable again. Switching from gable to roof type 0 leaves the pitch at 0 and unset, to
    // be entered anew.
    if (!m_bGiebel && IsZero(m_Neigung.m_Value - kPi / 2))
        Leere(m_Neigung, m_Neigung.m_Value);
    if (CHausGrund* pHausGrund = GetHausGrund())
        pHausGrund->m_bDachBerechnen = TRUE;
}

void CKonstruktionsDachflaechenDialogTyp::LoescheKetten()
{
    if (GetAufschieblingAnzahl() > 0)
        m_Aufschieblinge.RemoveAll();
    if (GetFolgeflaechenAnzahl() > 0)
        m_Folgeflaechen.RemoveAll();
    // The current indexes would otherwise point into emptied lists. The follow-up surfaces are
    // counted from 1, so 0 selects none.
    m_nAktAufschiebling = 0;
    m_nAktFolgeflaeche = 0;
}

// ----- Chord and closing

void CKonstruktionsDachflaechenDialogTyp::BerechneSehne()
{
    // The previous side in the ground plan's side array, around its ends whether it closes or not.
    CHausGrund* pHausGrund = GetHausGrund();
    // The predecessor is found cyclically: with four sides, position 3 takes side 2 and position 1
    // takes side 4.
    const int nPosition = GetSeitenIndex();
    CWand* pVorige =
        pHausGrund && nPosition >= 1
            ? pHausGrund->GetHausseite(nPosition == 1 ? pHausGrund->GetAnzahlHausseiten() : nPosition - 1)
            : nullptr;
    const double b = pVorige ? pVorige->GetLaenge() : 0.0;
    const double a = m_Laenge.m_Value;
    // Entering one chord empties the other in WertGeaendert, so the sum is simply the chord that
    // was entered.
    const double c = m_Sehne1.m_Value + m_Sehne2.m_Value;
    CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    // Also catches a missing predecessor, whose length was set to 0, and keeps the division below
    // from dividing by zero.
    if (IsZero(b) || IsZero(a))
    {
        umgebung.ZeigeText(kKeineVorigeSeite);
        return;
    }
    // Law of cosines for the angle between the two sides, opposite the chord. Lengths 3 and 4 with
    // chord 5 give (9 + 16 - 25) / 24 = 0, that is 90 degrees.
    const double k = (a * a + b * b - c * c) / (2.0 * a * b);
    // The limits themselves are refused too, as there the triangle is flat: with sides 3 and 4,
    // chord 7 gives -1 and chord 1 gives 1. Beyond them acos has no result.
    if (k <= -1.0 || k >= 1.0)
    {
        umgebung.ZeigeText(kSehneTrifftNicht);
        return;
    }
    // The second chord stands for the angle on the other side: where the first gives 60 degrees,
    // it gives 300. The status is read before ResetSehne runs.
    const bool bZweite = m_Sehne2.m_Status == CBasisWert::kEntered && m_Sehne2.m_Changed;
    m_Winkel.SetBogenmass(bZweite ? 2.0 * kPi - std::acos(k) : std::acos(k));
    ResetSehne();
    Refresh();
}

// Makes this side the last one and lays it from the end of its predecessor to the start of the
// first side. Returns nothing; a refusal shows in m_bEingabeFertig.
void CKonstruktionsDachflaechenDialogTyp::SchliesseGrundriss()
{
    const int nPosition = GetSeitenIndex();
    // One or two sides enclose no area. The input goes back to no, so the next OK does not try to
    // close again.
    if (nPosition <= 2)
    {
        MeldeNichtErlaubt(IDS_LETZTE_SEITE, LoadLanguageString(IDS_JA));
        m_bEingabeFertig = FALSE;
        m_bLetzteSeite.m_Value = 0;
        m_bLetzteSeite.m_Status = CBasisWert::kSet;
        return;
    }
    CHausGrund* pHausGrund = GetHausGrund();
    if (!pHausGrund)
        return;
    // The sides after this one have to go first, or it would not be the last side that the test
    // below demands.
    pHausGrund->LoescheFolgendeHausseiten(nPosition);
    CWand* pErste = pHausGrund->GetErsteHausseite();
    CWand* pVorige = pHausGrund->GetVorgaenger(this, FALSE);
    if (pHausGrund->GetLetzteHausseite() != this || !pErste || !pVorige)
        return;
    const CPunkt kante = pErste->GetStartPunkt() - pVorige->GetEndPunkt();
    const double dRichtung = std::atan2(kante.y, kante.x);
    // Turns the direction of the closing edge into the angle to the predecessor. If the
    // predecessor runs at 180 degrees and the edge at -90, this gives 180 - (-90 - 180) = 450,
    // normalised to 90.
    m_Winkel.SetBogenmass(Normalisiert(kPi - (dRichtung - pVorige->GetAbsolutenWinkel())));
    MakeDirty();
    const double dLaenge = std::hypot(kante.x, kante.y);
    if (m_Laenge.m_Value != dLaenge)
        SetLaenge(dLaenge);
    Refresh();
    // If the closing side runs parallel to the first one, at 0 or 180 degrees to it, there is no
    // corner between them and the angle is refused.
    if (IsZero(std::sin(GetAbsolutenWinkel() - pErste->GetAbsolutenWinkel())))
    {
        MeldeNichtErlaubt(IDS_GRUNDWINKEL, DoubleToText(m_Winkel.m_Value, 4));
        m_bEingabeFertig = FALSE;
    }
    else if (PruefeLaenge() != 0 || PruefeGrundwinkel() != 0)
        m_bEingabeFertig = FALSE;
    else
    {
        // The result can be ignored because PruefeNeigung clears m_bEingabeFertig when it refuses.
        // The transom width is then not checked, so the user gets one message, not two.
        PruefeNeigung();
        if (m_bEingabeFertig && PruefeSchwellenbreite() != 0)
            m_bEingabeFertig = FALSE;
    }
}

// ----- Reactions

int CKonstruktionsDachflaechenDialogTyp::WertGeaendert(UINT nWert)
{
    SetModified(TRUE);
    // Dependent values are computed from the value as entered, before the switch below checks it.
    if (HatAbhaengige(m_Dachart.m_Value, nWert))
        BerechneAbhaengige(nWert);
    int nErgebnis = 0;
    switch (nWert)
    {
    case IDS_WERT_WANDSTAERKE:
    {
        // Kept apart because m_Wandstaerke may be put back below, while the message has to show
        // what was entered.
        const double dBreite = m_Wandstaerke.m_Value;
        // A width that is no number or beyond any wall is not taken: the layers and the stored
        // value keep the wall's width.
        if (GrundrissGrenzen::IsWandstaerke(dBreite))
            SetWandstaerke(dBreite);
        else
            m_Wandstaerke.m_Value = GetSchichten()->GetStaerke(0).m_Value;
        if (!GrundrissGrenzen::IsWandstaerke(dBreite) || GetWandstaerke() < 0.0)
        {
            MeldeNichtErlaubt(IDS_MAUERBREITE, DoubleToText(dBreite, 4));
            nErgebnis = -1;
        }
        else if (!(m_pSchwellenbreite->m_Status == CBasisWert::kEntered && m_pSchwellenbreite->m_Changed &&
                   !IsZero(m_pSchwellenbreite->m_Value)))
        {
            // The transom width follows the wall width until the user enters one that is not zero:
            // a wall of 0.3 sets it to 0.3, but an entered 0.14 stays.
            m_pSchwellenbreite->m_Value = GetWandstaerke();
            m_pSchwellenbreite->m_Status = CBasisWert::kSet;
        }
        break;
    }
    case IDS_WERT_DACHART:
        // These two roof types have no eaves height or overhang of their own, so values from the
        // previous type are emptied.
        if (m_Dachart.m_Value == kPfettenDachTraufeNull || m_Dachart.m_Value == kSparrenDachOhneUeberstand)
        {
            Leere(m_Traufhoehe, m_Traufhoehe.m_Value);
            Leere(m_Ueberstand, m_Ueberstand.m_Value);
        }
        if (m_Dachart.m_Value == kSparrenDachOhneUeberstand)
            Leere(m_Obholz, m_Obholz.m_Value);
        SetzeKnoepfe();
        SetzeSeiten();
        PruefeGiebel();
        break;
    case IDS_WERT_NEIGUNG:
        // Four outcomes: out of range is refused, 0 is accepted but leaves the input unfinished,
        // 90 degrees makes a gable, and any other pitch recomputes the profile.
        if (PruefeNeigungsbereich() != 0)
            nErgebnis = -1;
        else if (IsZero(m_Neigung.m_Value))
            m_bEingabeFertig = FALSE;
        else if (IsZero(m_Neigung.m_Value - kPi / 2))
        {
            m_Dachart.m_Value = kGiebel;
            m_Dachart.m_Status = CBasisWert::kSet;
            PruefeGiebel();
        }
        else
            BerechneProfil();
        break;
    case IDS_WERT_PFETTE_ABSTAND:
        // The wall plate's distance is reconciled as for a purlin roof with eaves 0, whatever the
        // roof type.
        RelationTraufeNull();
        break;
    case IDS_WERT_SCHWELLENBREITE:
        nErgebnis = PruefeSchwellenbreite();
        break;
    case IDS_WERT_LAENGE:
        if (m_Laenge.m_Value <= 0.0)
        {
            // The refused length is replaced by 1, so the side keeps a usable length while the
            // user corrects it.
            m_Laenge.m_Value = 1.0;
            nErgebnis = -1;
        }
        else
        {
            nErgebnis = PruefeLaenge();
            SetModified(TRUE);
            SetzeKnoepfe();
            ResetSehne();
        }
        break;
    case IDS_WERT_WINKEL:
        nErgebnis = PruefeGrundwinkel();
        SetModified(TRUE);
        break;
    case IDS_WERT_VMT:
        // If the new link closes a ring of sides joined to each other, the roof is not marked for
        // computation, since no side of the ring would have a roof of its own to pass on.
        if (CHausGrund* pHausGrund = GetHausGrund())
            pHausGrund->m_bDachBerechnen = pHausGrund->PruefeVerbundRing() == nullptr;
        SetzeVerbund();
        break;
    case IDS_WERT_SEHNE_1:
        // The two chords exclude each other. BerechneSehne adds them and depends on one being 0.
        Leere(m_Sehne2, m_Sehne2.m_Value);
        break;
    case IDS_WERT_SEHNE_2:
        Leere(m_Sehne1, m_Sehne1.m_Value);
        break;
    case IDS_WERT_LETZTE_SEITE:
        if (m_bLetzteSeite.m_Value != 0)
            SchliesseGrundriss();
        break;
    default:
        break;
    }
    // Runs after the switch, so a refused width has already been replaced by that of the wall.
    if (nWert == IDS_WERT_WANDSTAERKE)
        SetWandstaerke(m_Wandstaerke.m_Value);
    if (nWert == IDS_WERT_LAENGE || nWert == IDS_WERT_WINKEL)
        SetBerechnen(TRUE);
    // Runs for refused values as well, because several branches have replaced the input by then.
    Refresh();
    return nErgebnis;
}

int CKonstruktionsDachflaechenDialogTyp::KnopfGedrueckt(int nKnopf, BOOL bGedrueckt)
{
    // The release of a button is ignored, so a click acts once.
    if (!bGedrueckt)
        return 0;
    switch (nKnopf)
    {
    case kKnopfSehne:
        BerechneSehne();
        // Also reached when BerechneSehne gave up with a message, so the chord inputs start afresh
        // either way.
        ResetSehne();
        if (CDialogMapper5* pMapper = GetMapper())
        {
            pMapper->EnableItem(IDS_WERT_SEHNE_1, kSeiteSehne);
            pMapper->EnableItem(IDS_WERT_SEHNE_2, kSeiteSehne);
        }
        Refresh();
        return 0;
    case kKnopfNeigungAusMass:
        SetzeVerbund();
        BerechneNeigungAusMass(1);
        Refresh();
        return 0;
    default:
        // Other buttons bring the link state up to date and return their number less 10: button 12
        // gives 2.
        SetzeVerbund();
        return nKnopf - 10;
    }
}
