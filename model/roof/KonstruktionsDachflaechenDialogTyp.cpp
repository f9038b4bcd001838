/*
 * Manages a side of a house or dormer as the main plane of two chains, following planes and
 * sprocket planes. Positions in the chains count from 1. Neue appends a plane and VerketteNeu
 * renumbers after a removal, so that the predecessor of a plane is the one before it, or the side
 * itself for the first. Deletions are repeated on the sides from GetMitSeiten, and
 * MerkeKettenAenderung flags them for the roof computation. The remaining methods register the
 * values by id, build the names and supply the eaves height and eaves points.
 */
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/ProfilDaten.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

// The low part is the schema number written with each object. VERSIONABLE_SCHEMA leaves it to the
// reading code to deal with objects of another number, where the archive would otherwise reject
// them. The class name is stored too, so renaming the class breaks the reading of existing data.
IMPLEMENT_SERIAL(CKonstruktionsDachflaechenDialogTyp, CDachflaechenDialogTyp, VERSIONABLE_SCHEMA | 5)

namespace
{
// The position texts of a dormer's sides 1 to 4: front, right, back, left.
constexpr UINT kGaupenSeiten[] = {IDS_PROFIL_FRONT, IDS_PROFIL_RIGHT, IDS_PROFIL_BACK, IDS_PROFIL_LEFT};
// Same order as kGaupenSeiten, as both are indexed by side number minus 1. The trailing blank
// becomes part of the short name.
constexpr const char* kGaupenKuerzel[] = {"V ", "R ", "H ", "L "};
} // namespace

CKonstruktionsDachflaechenDialogTyp::CKonstruktionsDachflaechenDialogTyp()
{
    // A side is its own main plane; the planes of its chains are pointed at it by Neue and
    // VerketteNeu.
    SetHauptflaeche(this);
}

CKonstruktionsDachflaechenDialogTyp::CKonstruktionsDachflaechenDialogTyp(CForReading tag)
    : CDachflaechenDialogTyp(tag)
{
    SetHauptflaeche(this);
}

// Members are copied by name, so a value added to the class has to be added here as well or the
// copy starts with its default. The list takes over neither the planes of the two chains nor the
// sides edited together.
CKonstruktionsDachflaechenDialogTyp::CKonstruktionsDachflaechenDialogTyp(
    const CKonstruktionsDachflaechenDialogTyp& quelle, CHausGrund* pHausGrund)
    : CDachflaechenDialogTyp(quelle, pHausGrund), m_Wert40119(quelle.m_Wert40119),
      m_bLetzteSeite(quelle.m_bLetzteSeite), m_VMT(quelle.m_VMT), m_Zusatzwinkel(quelle.m_Zusatzwinkel),
      m_TraufhoeheAnfang(quelle.m_TraufhoeheAnfang), m_TraufhoeheEnde(quelle.m_TraufhoeheEnde),
      m_Dachart(quelle.m_Dachart), m_Wert40037(quelle.m_Wert40037), m_Wert40038(quelle.m_Wert40038),
      m_SchwelleOben(quelle.m_SchwelleOben), m_MassSchwelle(quelle.m_MassSchwelle),
      m_MauerhoeheSparren(quelle.m_MauerhoeheSparren), m_SchwelleAussen(quelle.m_SchwelleAussen),
      m_Wert40065(quelle.m_Wert40065), m_Wert40067(quelle.m_Wert40067), m_Wert40066(quelle.m_Wert40066),
      m_Wert40070(quelle.m_Wert40070), m_Wert40071(quelle.m_Wert40071), m_Wert40068(quelle.m_Wert40068),
      m_Wert40069(quelle.m_Wert40069), m_Wert40073(quelle.m_Wert40073), m_Wert40072(quelle.m_Wert40072),
      m_Wert40075(quelle.m_Wert40075), m_Wert40074(quelle.m_Wert40074), m_Wert40076(quelle.m_Wert40076),
      m_Grundmass(quelle.m_Grundmass), m_Hoehe(quelle.m_Hoehe), m_Wert40077(quelle.m_Wert40077),
      m_Wert40114(quelle.m_Wert40114), m_Wert40115(quelle.m_Wert40115), m_Wert40055(quelle.m_Wert40055),
      m_Traufwinkel(quelle.m_Traufwinkel), m_bGiebel(quelle.m_bGiebel)
{
    // The copy has to refer to itself as main plane, not to the side it was copied from.
    SetHauptflaeche(this);
}

CRefPointer<CWand> CKonstruktionsDachflaechenDialogTyp::KopieAlsHausseite(CHausGrund* pHausGrund) const
{
    return CRefPointer<CWand>(new CKonstruktionsDachflaechenDialogTyp(*this, pHausGrund));
}

void CKonstruktionsDachflaechenDialogTyp::SetVMTWert(int n)
{
    // Value and status are changed together: kSet marks a number given by the program, as distinct
    // from kEntered. Any number other than 0 makes IsDefiniert true even without a slope.
    m_VMT.m_Value = n;
    m_VMT.m_Status = CBasisWert::kSet;
}

void CKonstruktionsDachflaechenDialogTyp::RegisterWerte()
{
    CDachflaechenDialogTyp::RegisterWerte();
    // Each id is tied to the address of a member of this very object, and the value is later
    // looked up by that id. m_pSchwellenbreite is already a pointer and therefore goes in without
    // the address operator.
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_WERT_HEIGHT_INSIDE_TRANSOM_SUPPORT, &m_Wert40119},
                                                  {IDS_WERT_LETZTE_SEITE, &m_bLetzteSeite},
                                                  {IDS_WERT_LAENGE, &m_Laenge},
                                                  {IDS_WERT_WINKEL, &m_Winkel},
                                                  {IDS_WERT_VMT, &m_VMT},
                                                  {IDS_WERT_TRAUFHOEHE_ANFANG, &m_TraufhoeheAnfang},
                                                  {IDS_WERT_TRAUFHOEHE_ENDE, &m_TraufhoeheEnde},
                                                  {IDS_WERT_WANDSTAERKE, &m_Wandstaerke},
                                                  {IDS_WERT_DACHART, &m_Dachart},
                                                  {IDS_WERT_HAUSSEITE_OHNE_SEITE_1, &m_Wert40037},
                                                  {IDS_WERT_HAUSSEITE_OHNE_SEITE_2, &m_Wert40038},
                                                  {IDS_WERT_SCHWELLE_OBEN, &m_SchwelleOben},
                                                  {IDS_WERT_SCHWELLENBREITE, m_pSchwellenbreite},
                                                  {IDS_WERT_MASS_SCHWELLE, &m_MassSchwelle},
                                                  {IDS_WERT_TRAUFHOEHE, &m_Traufhoehe},
                                                  {IDS_WERT_MAUERHOEHE_SPARREN, &m_MauerhoeheSparren},
                                                  {IDS_WERT_SCHWELLE_AUSSEN, &m_SchwelleAussen},
                                                  {IDS_WERT_AUFLAGERBREITE, &m_Wert40065},
                                                  {IDS_WERT_TRANSOM_FURTHER_MEASURE, &m_Wert40067},
                                                  {IDS_WERT_TRANSOM_OFFSET, &m_Wert40066},
                                                  {IDS_KNAGGE_UNTER_TIEFE, &m_Wert40070},
                                                  {IDS_KNAGGE_STAERKE, &m_Wert40071},
                                                  {IDS_KNAGGE_BREITE, &m_Wert40068},
                                                  {IDS_KNAGGE_HOEHE, &m_Wert40069},
                                                  {IDS_KNAGGE_OBER_ABSTAND, &m_Wert40073},
                                                  {IDS_KNAGGE_UNTER_ABSTAND, &m_Wert40072},
                                                  {IDS_KNAGGE_BOHR_ZUGABE, &m_Wert40075},
                                                  {IDS_KNAGGE_BOHR_POSITION, &m_Wert40074},
                                                  {IDS_KNAGGE_BOHR_DURCHMESSER, &m_Wert40076},
                                                  {IDS_WERT_ASCENDING_EAVES_KIND, &m_Wert40077},
                                                  {IDS_WERT_GRUNDMASS, &m_Grundmass},
                                                  {IDS_WERT_HOEHE, &m_Hoehe},
                                                  {IDS_WERT_VERTICAL_OBHOLZ, &m_Wert40114},
                                                  {IDS_WERT_DECKENABSTAND, &m_Wert40115},
                                                  {IDS_WERT_RAFTER_STRENGTH, &m_Wert40055},
                                                  {IDS_WERT_TRAUFWINKEL, &m_Traufwinkel}};
    AddWerte(werte);
}

// ----- Names

CString CKonstruktionsDachflaechenDialogTyp::GetLangname() const
{
    switch (GetArt())
    {
    case kHausseite:
        return LoadLanguageString(IDS_GEBAEUDESEITE) + ":" + DezimalText(GetNummer());
    case kGaupenFlaeche:
    case kGaupenFlaeche2:
    {
        const int nSeite = GetSeitenIndex();
        CString text = LoadLanguageString(IDS_GAUPE) + ":" + DezimalText(GetGaupenNummer());
        // Sides outside 1 to 4 have no position text, and the check keeps the index inside the
        // four entries. Dormer 2 with side 4 gives the dormer word, ":2", a blank and the text for
        // left; with side 5 the name ends after the number.
        if (nSeite >= 1 && nSeite <= 4)
            text += " " + LoadLanguageString(kGaupenSeiten[nSeite - 1]);
        return text;
    }
    case kProfilflaeche:
        // This name is a fixed text and does not change with the language.
        return "HST_PROFILFLAECHENEINGABE";
    default:
        return "";
    }
}

CString CKonstruktionsDachflaechenDialogTyp::GetKurzname() const
{
    // A profile plane has no case here and gets an empty short name, although it has a long one.
    // Dormer 2 with side 3 gives "G2H ", blank included.
    switch (GetArt())
    {
    case kHausseite:
        return DezimalText(GetNummer());
    case kGaupenFlaeche:
    case kGaupenFlaeche2:
    {
        const int nSeite = GetSeitenIndex();
        CString text = "G" + DezimalText(GetGaupenNummer());
        if (nSeite >= 1 && nSeite <= 4)
            text += kGaupenKuerzel[nSeite - 1];
        return text;
    }
    default:
        return "";
    }
}

int CKonstruktionsDachflaechenDialogTyp::GetGaupenNummer() const
{
    // A dormer side takes its number from the house ground it belongs to; 0 stands for a side
    // without one.
    const CHausGrund* pGaupe = GetHausGrund();
    return pGaupe ? pGaupe->GetNummer() : 0;
}

// ----- Following and sprocket planes

int CKonstruktionsDachflaechenDialogTyp::SetAktFolgeflaeche(int n)
{
    // Zero and numbers above the count leave the current place unchanged. The result is the count
    // either way, so it does not tell whether n was accepted.
    if (n != 0 && n <= GetFolgeflaechenAnzahl())
        m_nAktFolgeflaeche = n;
    return GetFolgeflaechenAnzahl();
}

// Appends a new plane to either chain and makes it the current one through the reference nAktuell.
// For a third plane Add returns 3, the predecessor becomes plane 2 and nAktuell becomes 3.
template <class Ebene>
Ebene* CKonstruktionsDachflaechenDialogTyp::Neue(CKonstruktionsDachflaechenDialogTyp& haupt,
                                                 CRefObjectArray<Ebene>& kette, int& nAktuell, int nArt)
{
    Ebene* pEbene = new Ebene;
    pEbene->SetArt(nArt);
    // Add comes before the linking because it yields the position from which index and predecessor
    // follow.
    const int n = kette.Add(pEbene);
    pEbene->Index() = n;
    pEbene->SetHauptflaeche(&haupt);
    // The cast gives both branches a common pointer type; a side and a sprocket plane are
    // otherwise unrelated to the conditional operator.
    pEbene->SetVorgaenger(n == 1 ? static_cast<CDachflaechenDialogTyp*>(&haupt) : kette.GetAt(n - 1));
    nAktuell = n;
    return pEbene;
}

// Restores index, main plane and predecessor after a removal. When plane 2 of 3 goes, the former
// plane 3 gets index 2 and plane 1 as predecessor; when plane 1 goes, the next one follows the
// side itself.
template <class Ebene>
void CKonstruktionsDachflaechenDialogTyp::VerketteNeu(CKonstruktionsDachflaechenDialogTyp& haupt,
                                                      CRefObjectArray<Ebene>& kette)
{
    for (int i = 1; i <= static_cast<int>(kette.GetSize()); ++i)
    {
        Ebene* pEbene = kette.GetAt(i);
        pEbene->Index() = i;
        pEbene->SetHauptflaeche(&haupt);
        pEbene->SetVorgaenger(i == 1 ? static_cast<CDachflaechenDialogTyp*>(&haupt) : kette.GetAt(i - 1));
    }
}

// Returns null outside 1 to the count, so a current place of 0 in an empty chain can be passed in
// directly.
CDachflaechenDialogTyp* CKonstruktionsDachflaechenDialogTyp::GetFolgeflaeche(int n) const
{
    return n >= 1 && n <= GetFolgeflaechenAnzahl() ? m_Folgeflaechen.GetAt(n) : nullptr;
}

int CKonstruktionsDachflaechenDialogTyp::NeueFolgeflaeche()
{
    Neue(*this, m_Folgeflaechen, m_nAktFolgeflaeche, kFolgeflaeche);
    return GetAktFolgeflaeche();
}

CDachflaechenDialogTyp* CKonstruktionsDachflaechenDialogTyp::NaechsteFolgeflaeche()
{
    const int nAnzahl = GetFolgeflaechenAnzahl();
    // Stepping forward stops at the last plane: with three planes 2 goes to 3 and 3 stays 3. An
    // empty chain gives 0 and thus null.
    m_nAktFolgeflaeche = m_nAktFolgeflaeche < nAnzahl ? m_nAktFolgeflaeche + 1 : nAnzahl;
    return GetFolgeflaeche(GetAktFolgeflaeche());
}

CDachflaechenDialogTyp* CKonstruktionsDachflaechenDialogTyp::VorigeFolgeflaeche()
{
    // Stepping back wraps round: with three planes 3 goes to 2, and 1 goes to 3. An empty chain
    // again ends at 0 and null.
    m_nAktFolgeflaeche = m_nAktFolgeflaeche >= 2 ? m_nAktFolgeflaeche - 1 : GetFolgeflaechenAnzahl();
    return GetFolgeflaeche(GetAktFolgeflaeche());
}

// Does not check n, so the caller must make sure that the plane exists. Relinking comes before
// EndData, so that the recomputation runs over the new predecessors; once the chain is empty there
// is nothing to apply.
void CKonstruktionsDachflaechenDialogTyp::EntferneFolgeflaeche(int n)
{
    m_Folgeflaechen.RemoveAt(n);
    VerketteNeu(*this, m_Folgeflaechen);
    // The first plane applied recomputes the chain upwards.
    if (CDachflaechenDialogTyp* pErste = GetFolgeflaeche(1))
        pErste->EndData(0, nullptr);
}

BOOL CKonstruktionsDachflaechenDialogTyp::BestaetigeKettenLoeschen()
{
    const int nAufschieblinge = GetAufschieblingAnzahl();
    const int nFolgeflaechen = GetFolgeflaechenAnzahl();
    // Without planes there is nothing to lose, so the answer is yes and no question appears.
    if (nAufschieblinge == 0 && nFolgeflaechen == 0)
        return TRUE;
    CString frage;
    // The language text has to take three unsigned numbers in this order: side, sprocket planes,
    // following planes. Format cannot check the types of its arguments, hence the casts.
    frage.Format(LoadLanguageString(IDS_KETTE_LOESCHEN), static_cast<unsigned>(GetSeitenIndex()),
                 static_cast<unsigned>(nAufschieblinge), static_cast<unsigned>(nFolgeflaechen));
    return CGrundrissUmgebung::Get().FrageOkAbbrechen(frage);
}

// Collects the sides edited together into a separate vector without the null entries, so callers
// can use each pointer unchecked.
std::vector<CKonstruktionsDachflaechenDialogTyp*> CKonstruktionsDachflaechenDialogTyp::GetMitSeiten() const
{
    std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten;
    for (int i = 1; i <= static_cast<int>(m_MitSeiten.GetSize()); ++i)
        if (CKonstruktionsDachflaechenDialogTyp* pSeite = m_MitSeiten.GetAt(i))
            seiten.push_back(pSeite);
    return seiten;
}

// Returns 1 after a deletion and 0 when there is no plane n, in which case nothing is changed or
// flagged.
int CKonstruktionsDachflaechenDialogTyp::LoescheFolgeflaeche(int n)
{
    const CDachflaechenDialogTyp* pEbene = GetFolgeflaeche(n);
    if (!pEbene)
        return 0;
    // Read before the removal, because the plane may no longer exist once the chain has let go of
    // it.
    const BOOL bBestaetigt = !pEbene->IsNewObject();
    EntferneFolgeflaeche(n);
    // The other sides may have shorter chains; those without a plane n are left alone, which also
    // meets the precondition of EntferneFolgeflaeche.
    for (CKonstruktionsDachflaechenDialogTyp* pSeite : GetMitSeiten())
        if (pSeite->GetFolgeflaechenAnzahl() >= n)
            pSeite->EntferneFolgeflaeche(n);
    MerkeKettenAenderung(bBestaetigt);
    m_nAktFolgeflaeche = GetFolgeflaechenAnzahl() > 0 ? 1 : 0;
    return 1;
}

CAufschiebling* CKonstruktionsDachflaechenDialogTyp::GetAufschiebling(int n) const
{
    return n >= 1 && n <= GetAufschieblingAnzahl() ? m_Aufschieblinge.GetAt(n) : nullptr;
}

int CKonstruktionsDachflaechenDialogTyp::NeuerAufschiebling()
{
    Neue(*this, m_Aufschieblinge, m_nAktAufschiebling, kAufschiebling);
    return GetAktAufschiebling();
}

// As with the following planes, n has to exist. Here the chain is only relinked and no plane is
// applied afterwards.
void CKonstruktionsDachflaechenDialogTyp::EntferneAufschiebling(int n)
{
    m_Aufschieblinge.RemoveAt(n);
    VerketteNeu(*this, m_Aufschieblinge);
}

// Returns the new current place, not a success flag: 1 while planes remain, 0 when the chain has
// become empty and also when plane n did not exist.
int CKonstruktionsDachflaechenDialogTyp::LoescheAufschiebling(int n)
{
    const CAufschiebling* pEbene = GetAufschiebling(n);
    if (!pEbene)
        return 0;
    const BOOL bBestaetigt = !pEbene->IsNewObject();
    EntferneAufschiebling(n);
    MerkeKettenAenderung(bBestaetigt);
    // The sides edited together are relinked as this one, so that no sprocket plane keeps a stale
    // place or a predecessor that is gone.
    for (CKonstruktionsDachflaechenDialogTyp* pSeite : GetMitSeiten())
        if (pSeite->GetAufschieblingAnzahl() >= n)
            pSeite->EntferneAufschiebling(n);
    m_nAktAufschiebling = GetAufschieblingAnzahl() > 0 ? 1 : 0;
    return GetAktAufschiebling();
}

// The roof is marked for recomputation after any deletion, provided the side has a house ground.
// The planes count as changed only if the deleted one was no longer a new object.
void CKonstruktionsDachflaechenDialogTyp::MerkeKettenAenderung(BOOL bBestaetigt)
{
    if (CHausGrund* pHausGrund = GetHausGrund())
        pHausGrund->m_bDachBerechnen = TRUE;
    if (bBestaetigt)
        SetDachflaechenGeaendert(TRUE);
}

// ----- Roof intersection

int CKonstruktionsDachflaechenDialogTyp::IsDefiniert() const
{
    // Either value is enough: a slope of 0 with a VMT value of 2 still counts as defined.
    return m_Neigung.m_Value != 0.0 || m_VMT.m_Value != 0;
}

void CKonstruktionsDachflaechenDialogTyp::PasseHUEAn()
{
    // An eaves height typed in by the user takes precedence, and without a purlin height there is
    // nothing to derive it from.
    if (m_Traufhoehe.m_Status == CBasisWert::kEntered || m_PfetteHoehe.IsUnset())
        return;
    CProfilDaten daten;
    daten.SetzeAlle(m_Neigung.m_Value, m_Ueberstand.m_Value, m_Traufhoehe.m_Value, m_Obholz.m_Value,
                    m_PfetteAbstand.m_Value, 0.0, m_Pfettenstaerke.m_Value);
    // Assigned after SetzeAlle so that the call cannot overwrite it, and as a whole value rather
    // than a bare number.
    daten.m_H = m_PfetteHoehe;
    // If the computation fails, the old eaves height stays. On success only the number changes and
    // the status is kept, so a later call may adapt it again.
    if (daten.BerechneTraufhoehe())
        m_Traufhoehe.m_Value = daten.m_E.m_Value;
}

CPunkt CKonstruktionsDachflaechenDialogTyp::GetTraufpunkt()
{
    const double dAzimut = GetAbsolutenWinkel();
    CPunkt punkt = GetWandTraufpunkt();
    // Moves the wall point horizontally by the overhang along (sin a, −cos a), with the angle in
    // radians. At angle 0 an overhang of 50 lowers y by 50; at π/2 it raises x by 50. The height
    // stays that of the wall point.
    punkt.x += m_Ueberstand.m_Value * std::sin(dAzimut);
    punkt.y -= m_Ueberstand.m_Value * std::cos(dAzimut);
    return punkt;
}

CPunkt CKonstruktionsDachflaechenDialogTyp::GetWandTraufpunkt()
{
    // Works on a copy of the corner, so setting z to the eaves height does not move the corner
    // itself.
    CPunkt punkt = GetC();
    punkt.z = m_Traufhoehe.m_Value;
    return punkt;
}
