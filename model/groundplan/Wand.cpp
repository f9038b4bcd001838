/*
 * Keeps one wall of a ground plan: its layers, size, reference line, heights and the inner walls
 * that hang on it. Setting thickness, angle or length ends in MakeDirty, which drops the cached
 * line and corners and passes the news to the following side and the inner walls. The line is
 * fetched from the ground plan again when next asked for, while the corners are only flagged,
 * copied and read here. Creation, change and deletion are reported to the calculation service.
 */
#include "model/groundplan/Wand.h"

#include "core/Assertion.h"
#include "core/SwallowExceptions.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/AenderungsRunde.h"
#include "model/groundplan/AltWandDaten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Seriennummer.h"
#include "model/groundplan/WandTraegerFlaechen.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/timberframe/GiebelTeilung.h"
#include "model/timberframe/SchwellenMakro.h"
#include "model/timberframe/WandEnde.h"
#include "model/trusses/BlechMultiPlane.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>

// VERSIONABLE_SCHEMA lets an archive with another schema number reach the reading code instead of
// being refused on loading.
IMPLEMENT_SERIAL(CWand, CKennungsObject, VERSIONABLE_SCHEMA | 22)

namespace
{
void Melde(CObject* pObjekt, int nEreignis)
{
    CGesamtBerechnungsDienste::Get().MeldeAenderung(pObjekt, nEreignis);
}
} // namespace

CWand::CWand() : m_LinieOk(0), m_pWandhoehe(new CWandhoehe(this, nullptr)), m_pSchwellenMakro(new CSchwellenMakro)
{
    MeldeErzeugt();
}

// Creates neither the height object nor the sill macro. GetHoehe and the other height queries go
// straight through m_pWandhoehe, so it has to be set before they are used.
CWand::CWand(CForReading) : m_LinieOk(0)
{
    MeldeErzeugt();
}

// A thickness, length or angle of 0.0 means "not given" and leaves the member at its default; the
// heights come as pointers, so that a height of 0.0 can still be given.
CWand::CWand(double dWandstaerke, double dLaenge, double dWinkel, CHausGrund* pHausGrund, const double* pWandhoehe,
             const double* pUntereHoehe)
    : m_LinieOk(0), m_bSchwelle(false), m_bRaehm(false), m_pHausGrund(pHausGrund),
      m_pWandhoehe(new CWandhoehe(this, nullptr)), m_pSchwellenMakro(new CSchwellenMakro)
{
    if (pUntereHoehe)
        m_pWandhoehe->SetUntereHoehe(*pUntereHoehe);
    if (pWandhoehe)
        SetHoehe(*pWandhoehe);
    if (dWandstaerke != 0.0)
        SetWandstaerke(dWandstaerke);
    if (dLaenge != 0.0)
        m_Laenge = Double(dLaenge);
    if (dWinkel != 0.0)
        m_Winkel = Winkel(dWinkel);
    // Each wall built from values draws a fresh number, whereas Copy takes over the number of its
    // source.
    m_nNummer = NaechsteSeriennummer();
    MeldeErzeugt();
}

CWand::CWand(const CWand& quelle, CHausGrund* pHausGrund, BOOL bAuchInnenwaende)
    : m_LinieOk(0), m_pWandhoehe(new CWandhoehe(this, nullptr))
{
    Copy(quelle, pHausGrund, bAuchInnenwaende);
    // Copy has brought along the source's macro and its changed flag; both are replaced, so the
    // new wall starts with a macro of its own in the default state.
    m_bMakroGeaendert = false;
    m_pSchwellenMakro = new CSchwellenMakro;
    MeldeErzeugt();
}

CRefPointer<CWand> CWand::KopieAlsHausseite(CHausGrund* pHausGrund) const
{
    return CRefPointer<CWand>(new CWand(*this, pHausGrund));
}

CWand::~CWand()
{
    // Reported first, while the wall still has its layers and inner walls.
    Melde(this, CGesamtBerechnungsDienste::kGeloescht);
    // A destructor: the layer faces go on the way out, and nothing may escape it.
    SwallowExceptions([this] { EntferneSchichtFlaechen(); });
    // The layers may go only now, because EntferneSchichtFlaechen reaches the faces through them.
    m_pSchichten = nullptr;
    if (CTeilungsBasis* pTeilung = m_pTeilung)
        pTeilung->RemoveFromDataBase();
}

void CWand::MeldeErzeugt()
{
    Melde(this, CGesamtBerechnungsDienste::kErzeugt);
}

// Clears only the flag. The two points keep their last values, and GetStartPunkt still answers
// them when the wall is not found among the house sides.
void CWand::SetLinieUngueltig()
{
    m_LinieOk = Int(0);
}

// Takes over the source's data for a wall in the given ground plan. What becomes of layers, length
// and heights depends on that plan: a roof ground may get a single layer, a floor gets no
// thickness, any other plan gets the full build-up.
void CWand::Copy(const CWand& quelle, CHausGrund* pHausGrund, BOOL bAuchInnenwaende)
{
    m_pHausGrund = pHausGrund;
    m_Wandstaerke = quelle.m_Wandstaerke;
    // Starts from an empty build-up, so no layers of an earlier state survive in the branches that
    // set only layer 0.
    SetSchichten(CSchichten());
    const CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    const bool bDachgrund = pGeschoss && pGeschoss->IsDachgrund();
    // The roof ground of a multi-layer project keeps the whole build-up as its one layer,
    // as long as the source's outer face.
    if (bDachgrund && !pHausGrund->IsGaupe() && IsProjektArt2())
    {
        GetSchichten()->SetStaerke(0, quelle.GetWandstaerke());
        // The corner queries refresh the source's caches; its data stay as they are.
        CWand& quelleEcken = const_cast<CWand&>(quelle);
        const SchichtWahl aussen{SchichtWahl::kNummer, quelleEcken.GetLetzteSchichtNr()};
        m_Laenge = Double((quelleEcken.GetEcke(4, aussen) - quelleEcken.GetEcke(3, aussen)).Betrag());
        // This length was measured between two corners, so it is marked as set and not as entered
        // by the user.
        m_Laenge.m_Status = CBasisWert::kSet;
    }
    else
    {
        if (pHausGrund && pHausGrund->IstBoden())
            GetSchichten()->SetStaerke(0, 0.0);
        else
        {
            if (quelle.m_pSchichten)
                SetSchichten(*quelle.m_pSchichten);
            // Only this branch replaces the height object; in the others the wall keeps the one it
            // already has.
            m_pWandhoehe = new CWandhoehe(this, quelle.m_pWandhoehe);
        }
        m_Laenge = quelle.m_Laenge;
    }
    m_Winkel = quelle.m_Winkel;
    if (bDachgrund)
        m_Winkel.m_Status = CBasisWert::kEntered;
    m_nNummer = quelle.m_nNummer;
    if (bAuchInnenwaende)
        for (int i = quelle.m_InnenWaende.m_nBase; i <= quelle.m_InnenWaende.GetUpperBound(); ++i)
            if (CInnenWand* pInnenWand = quelle.m_InnenWaende.GetAt(i))
            {
                const CRefPointer<CInnenWand> pKopie(new CInnenWand(*pInnenWand, pHausGrund));
                // Whatever the copy constructor leaves in the sill and plate members, the copy
                // ends up with the source's values. The macro is duplicated, so changing it on one
                // wall does not change the other.
                pKopie->m_bSchwelle = pInnenWand->m_bSchwelle;
                pKopie->m_bRaehm = pInnenWand->m_bRaehm;
                pKopie->m_bMakroGeaendert = pInnenWand->m_bMakroGeaendert;
                if (pInnenWand->m_pSchwellenMakro)
                    pKopie->m_pSchwellenMakro = new CSchwellenMakro(*pInnenWand->m_pSchwellenMakro);
                AddInnenWand(pKopie);
            }
    // Corners and their flag travel together, so corners that were valid in the source can be read
    // from the copy without a new computation, as long as its layers agree in IsABCDOk.
    m_bABCD_Ok = quelle.m_bABCD_Ok;
    m_A = quelle.m_A;
    m_B = quelle.m_B;
    m_C = quelle.m_C;
    m_D = quelle.m_D;
    m_bSchwelle = quelle.m_bSchwelle;
    m_bRaehm = quelle.m_bRaehm;
    m_bMakroGeaendert = quelle.m_bMakroGeaendert;
    if (quelle.m_pSchwellenMakro)
        m_pSchwellenMakro = new CSchwellenMakro(*quelle.m_pSchwellenMakro);
}

// ----- Reference line, heights and recomputation

CPunkt CWand::GetStartPunkt()
{
    // A valid line is answered as it is, be it from the ground plan or from SetLinie. Otherwise
    // both ends are fetched at once. Side indices start at 1, so anything lower means the wall is
    // no house side; the flag then stays off and the next call tries again.
    if (m_LinieOk.m_Value != 0)
        return m_Anfang;
    CHausGrund* pHausGrund = GetHausGrund();
    const int nIndex = pHausGrund ? pHausGrund->FindeHausseite(this) : 0;
    if (nIndex < 1)
        return m_Anfang;
    pHausGrund->GetSeitenEnden(nIndex, m_Anfang, m_Ende);
    m_LinieOk = Int(1);
    return m_Anfang;
}

CPunkt CWand::GetEndPunkt()
{
    // Called for its side effect: it refreshes m_Ende together with m_Anfang.
    GetStartPunkt();
    return m_Ende;
}

double CWand::GetHoehe() const
{
    return m_pWandhoehe->GetWandhoehe();
}

void CWand::SetHoehe(double dHoehe)
{
    m_pWandhoehe->SetWandhoehe(dHoehe);
}

double CWand::GetUntereHoehe() const
{
    return m_pWandhoehe->GetUntereHoehe();
}

double CWand::GetDeckenstaerke() const
{
    return m_pWandhoehe->GetDeckenstaerke();
}

double CWand::GetDachWandangleich() const
{
    return m_pWandhoehe->GetDachWandangleich();
}

// Switching off only clears the flag. Switching on also drops the cached geometry, marks the
// document data as modified, sets the ground plan to be computed and reports the change.
void CWand::SetBerechnen(BOOL bBerechnen)
{
    m_bBerechnen = bBerechnen;
    if (!bBerechnen)
        return;
    MakeDirty();
    SetModified(TRUE);
    if (CHausGrund* pHausGrund = GetHausGrund())
        pHausGrund->SetBerechnen(TRUE);
    Melde(this, CGesamtBerechnungsDienste::kGeaendert);
}

CHausGrund* CWand::GetHausGrund() const
{
    return m_pHausGrund;
}

void CWand::SetHausGrund(CHausGrund* pHausGrund)
{
    m_pHausGrund = pHausGrund;
}

// Takes the faces off this wall's layers and those of all inner walls below it. In a chain of four
// walls, each clearing everything after it, that would be 4 + 3 + 2 + 1 = 10 visits; with the
// stamp unchanged, the first call makes four and the later ones return at once.
void CWand::EntferneSchichtFlaechen()
{
    // The walls of a chain die one by one, each asking for the faces of every wall after it.
    const std::uint64_t nStand = CSchicht::FlaechenStand();
    if (m_nFlaechenFreiBeiStand == nStand)
        return;
    if (m_pSchichten)
        m_pSchichten->RemoveFlaechen();
    for (int i = m_InnenWaende.m_nBase; i <= m_InnenWaende.GetUpperBound(); ++i)
        if (CInnenWand* pInnenWand = m_InnenWaende.GetAt(i))
            pInnenWand->EntferneSchichtFlaechen();
    // Stores the stamp read at the start, not the current one, so a change during the removal
    // makes the next call do the work again.
    m_nFlaechenFreiBeiStand = nStand;
}

void CWand::AusrichtenSchichten(BOOL bModus)
{
    GetSchichten()->SetLetzteNull(bModus != FALSE);
}

// May answer null, unlike GetSchichten, which creates the layers on first use.
CSchichten* CWand::GetVorhandeneSchichten() const
{
    return m_pSchichten;
}

CSchichten* CWand::GetSchichten()
{
    if (!m_pSchichten)
        m_pSchichten = new CSchichten(this);
    return m_pSchichten;
}

// Direction of the wall in the plan, in radians. Valid corners give it directly as C to D.
// Otherwise it is added up along the house sides, each corner turning by π minus the angle stored
// at the side. In a rectangle with plan angle 0 and corners of π/2, side 2 gets π/2, side 3 gets π
// and side 4 gets 3π/2. The corners would give -π/2 for side 4, so results must not be compared
// without normalizing.
double CWand::GetAbsolutenWinkel()
{
    if (IsABCDOk())
        return std::atan2(m_D.y - m_C.y, m_D.x - m_C.x);
    const CHausGrund* pHausGrund = GetHausGrund();
    if (!pHausGrund)
        return 0.0;
    if (const CHausGrund::CFesterUmriss* pUmriss = pHausGrund->GetFesterUmriss())
        if (const std::optional<double> dRichtung = pUmriss->Richtung(*this))
            return *dRichtung;
    double dWinkel = pHausGrund->GetWinkel();
    const int nAnzahl = pHausGrund->GetAnzahlHausseiten();
    if (nAnzahl == 0 || pHausGrund->GetHausseite(1) == this)
        return dWinkel;
    for (int i = 2; i <= nAnzahl; ++i)
    {
        const CWand* pSeite = pHausGrund->GetHausseite(i);
        if (pSeite == this)
            break;
        if (pSeite)
            dWinkel = kPi + dWinkel - pSeite->m_Winkel;
    }
    return kPi + dWinkel - m_Winkel;
}

CWand* CWand::GetAnschlussWand(BOOL bZyklisch)
{
    CHausGrund* pHausGrund = GetHausGrund();
    return pHausGrund ? pHausGrund->GetVorgaenger(this, bZyklisch) : nullptr;
}

CWand* CWand::GetNachfolger(BOOL bZyklisch)
{
    CHausGrund* pHausGrund = GetHausGrund();
    return pHausGrund ? pHausGrund->GetNachfolger(this, bZyklisch) : nullptr;
}

BOOL CWand::IsMassiv()
{
    // A wall without layers, or without a layer 0, counts as solid.
    return !m_pSchichten || !m_pSchichten->HatSchicht(0) || m_pSchichten->GetAt(0)->IsMassivschicht();
}

BOOL CWand::IsImDachgrund() const
{
    const CHausGrund* pHausGrund = GetHausGrund();
    const CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    // A dormer's ground plan is excluded, even on a roof storey.
    return pGeschoss && pGeschoss->IsDachgrund() && !pHausGrund->IsGaupe();
}

void CWand::MakeDirty()
{
    // The round has to stay alive through the calls below: Erstmals lets each wall through once
    // per round, which ends the recursion where walls reach each other on several paths.
    const CAenderungsRunde runde;
    if (!CAenderungsRunde::Erstmals(m_nAenderungsRunde))
        return;
    // Whether the outline closes may have changed with the side.
    if (CHausGrund* pHausGrund = GetHausGrund())
        pHausGrund->VerwerfePruefung();
    if (m_pSchichten)
        m_pSchichten->GeometrieZuruecksetzen();
    // A side that is dirty already has told its followers.
    if (!m_bABCD_Ok)
        return;
    SetLinieUngueltig();
    // Cleared before the followers and inner walls are told, so that anything asking back already
    // finds this wall dirty.
    m_bABCD_Ok = FALSE;
    if (CWand* pNachfolger = GetNachfolger(FALSE))
        pNachfolger->MakeDirty();
    for (int i = m_InnenWaende.m_nBase; i <= m_InnenWaende.GetUpperBound(); ++i)
        if (CInnenWand* pInnenWand = m_InnenWaende.GetAt(i))
            pInnenWand->MakeDirty();
}

CPunkt CWand::GetRichtung()
{
    CPunkt richtung = GetEndPunkt() - GetStartPunkt();
    richtung.Normiere();
    return richtung;
}

// ----- Identity

int CWand::GetNummer() const
{
    // The number shown to the user is the wall's index in its storey, not the serial number
    // m_nNummer; 0 stands for a wall without a storey.
    const CHausGrund* pHausGrund = GetBezugsHausGrund();
    CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    return pGeschoss ? pGeschoss->GetWandIndex(this) : 0;
}

void CWand::GetBezeichnung(CString& text) const
{
    text = LoadLanguageString(IDS_KONSTRUKTIONSSCHICHT) + " " + DezimalText(GetNummer());
}

void CWand::GetKurzBezeichnung(CString& text) const
{
    text = "W" + DezimalText(GetNummer());
}

CGeschoss* CWand::GetGeschoss() const
{
    const CHausGrund* pHausGrund = GetHausGrund();
    return pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
}

void CWand::GetSchichtEcken(int n, CPunkt& a, CPunkt& b, CPunkt& c, CPunkt& d)
{
    // Without a ground plan the four corners keep what the caller put in them.
    if (CHausGrund* pHausGrund = GetHausGrund())
        pHausGrund->GetSchichtEcken(this, n, a, b, c, d);
}

// ----- Input values

double CWand::GetWandstaerke() const
{
    // The thickness is the sum of the layers; m_Wandstaerke only remembers the entered value.
    return m_pSchichten ? m_pSchichten->GetGesamtStaerke() : 0.0;
}

void CWand::SetWandstaerke(double dStaerke)
{
    // Only layer 0 takes the value. With 0.20 here and another layer of 0.05, GetWandstaerke
    // answers 0.25.
    GetSchichten()->SetStaerke(0, dStaerke);
    m_Wandstaerke.m_Value = dStaerke;
    if (dStaerke == 0.0)
        m_Wandstaerke.m_Status = CBasisWert::kUnset;
    else
    {
        m_Wandstaerke.m_Status = CBasisWert::kEntered;
        m_Wandstaerke.m_Changed = true;
    }
    MakeDirty();
}

void CWand::SetWinkel(double dWinkel)
{
    m_Winkel.m_Value = dWinkel;
    MakeDirty();
}

void CWand::SetLaenge(double dLaenge)
{
    m_Laenge.m_Value = dLaenge;
    // Zero or a negative length is stored too, but does not count as entered.
    if (dLaenge > 0.0)
        m_Laenge.m_Status = CBasisWert::kEntered;
    MakeDirty();
    // Needed besides MakeDirty, which returns early for a side that is already dirty and would
    // leave an old line valid.
    SetLinieUngueltig();
}

void CWand::SetLinie(const CPunkt& anfang, const CPunkt& ende, double dAbstand)
{
    m_Anfang = anfang;
    m_Ende = ende;
    m_dLinienAbstand = dAbstand;
    // From here on GetStartPunkt answers this line without asking the ground plan, until the line
    // is invalidated.
    m_LinieOk = Int(1);
}

int CWand::GetErsteSchichtNr()
{
    return GetSchichten()->GetErsteNr();
}

int CWand::GetLetzteSchichtNr()
{
    return GetSchichten()->GetLetzteNr();
}

double CWand::GetTragschichtDicke()
{
    return GetSchichten()->GetStaerke(0);
}

void CWand::SetSchichten(const CSchichten& schichten)
{
    CSchichten* pEigene = GetSchichten();
    *pEigene = schichten;
    // Comes after the assignment, so the layers refer to this wall whichever wall the source
    // belonged to.
    pEigene->SetWand(this);
}

// ----- Position in the ground plan and the storey

CWand* CWand::GetErsteHausseite() const
{
    const CHausGrund* pHausGrund = GetHausGrund();
    return pHausGrund ? pHausGrund->GetErsteHausseite() : nullptr;
}

CWand* CWand::GetLetzteHausseite() const
{
    const CHausGrund* pHausGrund = GetHausGrund();
    return pHausGrund ? pHausGrund->GetLetzteHausseite() : nullptr;
}

int CWand::GetSeitenIndex() const
{
    const CHausGrund* pHausGrund = GetBezugsHausGrund();
    if (!pHausGrund)
        return 0;
    // A dormer's sides are counted within its own plan, all others across the storey. A negative
    // search result becomes 0, the answer for "no side".
    if (pHausGrund->IsGaupe())
        return std::max(pHausGrund->FindeHausseite(this), 0);
    const CGeschoss* pGeschoss = pHausGrund->GetGeschoss();
    return pGeschoss ? pGeschoss->FindeHausseite(this).nSeite : 0;
}

BOOL CWand::IsInnenWand() const
{
    return dynamic_cast<const CInnenWand*>(this) != nullptr;
}

// ----- Inner walls

void CWand::AddInnenWand(CInnenWand* pInnenWand)
{
    m_InnenWaende.Add(pInnenWand);
    // The new wall may already carry faces; moving the stamp on keeps EntferneSchichtFlaechen from
    // skipping them.
    CSchicht::FlaechenKoennenKommen();
    pInnenWand->SetParent(this);
    InnenWandAngehaengt();
}

void CWand::RemoveInnenWand(CInnenWand* pInnenWand)
{
    m_InnenWaende.Remove(pInnenWand);
}

// Appends the inner walls depth first, each one before those hanging on it; the wall itself is not
// added.
void CWand::SammleInnenWaende(CRefObjectArray<CWand>& waende) const
{
    for (int i = m_InnenWaende.m_nBase; i <= m_InnenWaende.GetUpperBound(); ++i)
        if (CInnenWand* pInnenWand = m_InnenWaende.GetAt(i))
        {
            waende.Add(pInnenWand);
            pInnenWand->SammleInnenWaende(waende);
        }
}

// ----- Bearing direction

BOOL CWand::LiegtInTragrichtung()
{
    // A direction chosen by hand, 1 for along and -1 for across, overrides the comparison with the
    // storey.
    if (!m_Tragrichtung.IsUnset())
        return m_Tragrichtung.m_Value == 1;
    const CGeschoss* pGeschoss = GetGeschoss();
    if (!pGeschoss)
        return FALSE;
    const double dTragrichtung = pGeschoss->m_Tragrichtung;
    // The absolute cosines make opposite directions equal: walls at 0 and at π both give 1.
    return IsZero(std::fabs(std::cos(dTragrichtung)) - std::fabs(std::cos(GetAbsolutenWinkel())));
}

void CWand::TauscheTragrichtung()
{
    // Fixes the opposite of the current answer, so after the first call the wall no longer follows
    // the storey's direction.
    m_Tragrichtung = Int(LiegtInTragrichtung() ? -1 : 1);
}

// ----- Caches

BOOL CWand::IsABCDOk()
{
    // The query also updates the flag: once the layers' outlines are found invalid, it stays off
    // until the corners are marked valid again.
    m_bABCD_Ok = m_bABCD_Ok && (!m_pSchichten || m_pSchichten->IsKonturGueltig());
    return m_bABCD_Ok;
}

// ----- Owned parts

CWandhoehe* CWand::GetWandhoehe() const
{
    return m_pWandhoehe;
}

CSchwellenMakro* CWand::GetSchwellenMakro() const
{
    return m_pSchwellenMakro;
}

CWandEnde* CWand::GetWandEndeAnfang()
{
    // Created on first request, so the caller always gets an object.
    if (!m_pWandEndeAnfang)
        m_pWandEndeAnfang = new CWandEnde(this, 0, 0.0);
    return m_pWandEndeAnfang;
}

CWandEnde* CWand::GetWandEndeEnde()
{
    if (!m_pWandEndeEnde)
        m_pWandEndeEnde = new CWandEnde(this, 0, 0.0);
    return m_pWandEndeEnde;
}

CPfostenTeilung* CWand::GetPfostenTeilung() const
{
    // Null both for a wall without a division and for a division of another kind.
    return m_pTeilung ? m_pTeilung->AlsPfostenTeilung() : nullptr;
}

void CWand::SetPfostenTeilung(CTeilungsBasis* pTeilung)
{
    TAM_ASSERT(!pTeilung || pTeilung->AlsPfostenTeilung(), "a wall is divided by a stud division");
    m_pTeilung = pTeilung;
    if (!pTeilung)
        return;
    // The carrier plane may not exist yet; the division is then kept without one, and only its
    // axis is taken from the wall.
    if (CTraegerFlaeche* pFlaeche = FindeWandFlaeche(this))
        pTeilung->SetTraegerFlaeche(pFlaeche);
    pTeilung->SetAchseVonWand(*this);
}
