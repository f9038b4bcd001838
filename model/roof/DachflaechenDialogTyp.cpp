/*
 * Sets up, copies and compares the definition of a roof plane and answers for the house side it
 * stands on. Every constructor runs through Initialisiere, so the outline has its four points from
 * the start. Entered values are handed out by RegisterWerte, while IsGeaendert and UebernimmWerte
 * both record changes in m_bGeaendert. Questions about angle, ground plan and numbering go to the
 * plane's own side or to its main plane, so a following or sprocket plane needs its kind and main
 * plane set before these answers mean anything.
 */
#include "model/roof/DachflaechenDialogTyp.h"

#include "core/SwallowExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/DachflaechenKantenTyp.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/HausGrund.h"
#include "model/layers/Dachschichten.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/numbers/NumberText.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <type_traits>
#include <utility>

// VERSIONABLE_SCHEMA lets objects stored under older schema numbers reach Serialize, where the
// archive would otherwise reject a differing number.
IMPLEMENT_SERIAL(CDachflaechenDialogTyp, CWand, VERSIONABLE_SCHEMA | 6)

namespace
{
// The pen and layer of a roof-plane definition's drawing.
constexpr WORD kStift = 5;
constexpr WORD kLayer = 10;

// The outline edges read their definitions as objects of this class.
[[maybe_unused]] const bool g_bKantenDefinition =
    (CDachflaechenKantenTyp::SetDefinitionsKlasse(RUNTIME_CLASS(CDachflaechenDialogTyp)), true);

// Two unset numbers count as equal and an unset one differs from any set one, whatever m_Value
// happens to hold; only two set numbers are compared by value.
bool Gleich(const Int& a, const Int& b)
{
    if (a.IsUnset() || b.IsUnset())
        return a.IsUnset() && b.IsUnset();
    return a.m_Value == b.m_Value;
}

// Takes the other's value over when the two differ; answers whether it did.
template <class Wert> bool Uebernimm(Wert& ziel, const Wert& quelle)
{
    // Int takes its own comparison so that the unset state counts; the other types use their
    // operator==.
    if constexpr (std::is_same_v<Wert, Int>)
    {
        if (Gleich(ziel, quelle))
            return false;
    }
    else if (ziel == quelle)
        return false;
    ziel = quelle;
    return true;
}
} // namespace

CDachflaechenDialogTyp::CDachflaechenDialogTyp()
{
    Initialisiere();
}

CDachflaechenDialogTyp::CDachflaechenDialogTyp(CForReading tag) : CWand(tag)
{
    Initialisiere();
}

// Links, points and built objects start empty. A copied following plane keeps kind 2 but has no
// main plane yet, so it answers angle 0.0 and a null ground plan, despite the one passed in, until
// SetHauptflaeche is called.
CDachflaechenDialogTyp::CDachflaechenDialogTyp(const CDachflaechenDialogTyp& quelle, CHausGrund* pHausGrund)
    : CWand(quelle, pHausGrund), m_Bezeichnung(quelle.m_Bezeichnung), m_EingabeArt(quelle.m_EingabeArt),
      m_Ueberstand(quelle.m_Ueberstand), m_Traufhoehe(quelle.m_Traufhoehe), m_Neigung(quelle.m_Neigung),
      m_Obholz(quelle.m_Obholz), m_ObholzVorprofil(quelle.m_ObholzVorprofil),
      m_Pfettenbreite(quelle.m_Pfettenbreite), m_Pfettenstaerke(quelle.m_Pfettenstaerke),
      m_PfetteHoehe(quelle.m_PfetteHoehe), m_PfetteAbstand(quelle.m_PfetteAbstand),
      m_KnickHoehe(quelle.m_KnickHoehe), m_KnickMass(quelle.m_KnickMass),
      m_KnickMassGesamt(quelle.m_KnickMassGesamt), m_Wert40091(quelle.m_Wert40091), m_Sehne1(quelle.m_Sehne1),
      m_Sehne2(quelle.m_Sehne2), m_Zusatzneigung(quelle.m_Zusatzneigung), m_nArt(quelle.m_nArt)
{
    Initialisiere();
}

void CDachflaechenDialogTyp::Initialisiere()
{
    SetStift(kStift);
    SetLayer(kLayer);
    ErgaenzeUmriss();
}

// Existing points are kept: the first loop appends missing places, the second fills null entries
// among the first four. Calling it again on a complete outline changes nothing.
void CDachflaechenDialogTyp::ErgaenzeUmriss()
{
    while (m_Umriss.GetSize() < 4)
        m_Umriss.Add(new CObjPunkt);
    // The outline array counts from 1, as its initialiser in the class sets.
    for (int n = 1; n <= 4; ++n)
        if (!m_Umriss.GetAt(n))
            m_Umriss.SetAt(n, new CObjPunkt);
}

CPunkt CDachflaechenDialogTyp::Richtung(double dAzimut, double dHoehe)
{
    return CPunkt(1.0, dAzimut, dHoehe, TRUE, FALSE);
}

CPunkt CDachflaechenDialogTyp::GetStreifenAnstieg()
{
    // The provisional strip's height up the slope.
    constexpr double kStreifen = 3.0;
    // The quarter turn makes the strip climb at right angles to the side. With a pitch of π/6 and
    // no added angle, the 3.0 along the slope become 1.5 in height and about 2.6 horizontally.
    return kStreifen * Richtung(GetAbsolutenWinkel() + kPi / 2, m_Neigung.m_Value + m_Zusatzneigung.m_Value);
}

// Replaces the four outline points with new objects instead of moving the old ones, so a pointer
// obtained earlier from GetUmrissPunkt no longer refers to the current outline.
void CDachflaechenDialogTyp::SetzeUmriss(const CPunkt& fuss, const CPunkt& wand, const CPunkt& anstieg)
{
    ErgaenzeUmriss();
    // The corners run round the strip: foot (0,0,0), side (10,0,0) and rise (0,2.6,1.5) give
    // (0,0,0), (10,0,0), (10,2.6,1.5), (0,2.6,1.5).
    const CPunkt punkte[] = {fuss, fuss + wand, fuss + wand + anstieg, fuss + anstieg};
    for (int n = 1; n <= 4; ++n)
    {
        CObjPunkt* pPunkt = new CObjPunkt(punkte[n - 1]);
        pPunkt->SetPosition(TRUE);
        m_Umriss.SetAt(n, pPunkt);
    }
}

// Direction and length come from the main plane's side when there is another one, but the foot is
// this plane's own m_Punkt3, which must be set beforehand.
void CDachflaechenDialogTyp::ErzeugeUmriss()
{
    CWand* pSeite = GetFremdeHauptflaeche();
    if (!pSeite)
        pSeite = this;
    SetzeUmriss(m_Punkt3, pSeite->GetEndPunkt() - pSeite->GetStartPunkt(), GetStreifenAnstieg());
}

// Passes the addresses of the members, so the registered entries refer to this very object. A
// value added here must also be counted in GetKlassenZahl.
void CDachflaechenDialogTyp::RegisterWerte()
{
    CWand::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_WERT_BEZEICHNUNG, &m_Bezeichnung},
                                                  {IDS_WERT_EINGABE_ART, &m_EingabeArt},
                                                  {IDS_KIND_PURLIN, &m_Ueberstand},
                                                  {IDS_WERT_TRAUFHOEHE, &m_Traufhoehe},
                                                  {IDS_WERT_NEIGUNG, &m_Neigung},
                                                  {IDS_OBHOLZ_RECHTWINKLIG, &m_Obholz},
                                                  {IDS_WERT_OBHOLZ_VORPROFIL, &m_ObholzVorprofil},
                                                  {IDS_WERT_PFETTENBREITE, &m_Pfettenbreite},
                                                  {IDS_WERT_PFETTENSTAERKE, &m_Pfettenstaerke},
                                                  {IDS_WERT_PFETTE_HOEHE, &m_PfetteHoehe},
                                                  {IDS_WERT_PFETTE_ABSTAND, &m_PfetteAbstand},
                                                  {IDS_WERT_KNICK_HOEHE, &m_KnickHoehe},
                                                  {IDS_WERT_KNICK_MASS, &m_KnickMass},
                                                  {IDS_WERT_KNICK_MASS_GESAMT, &m_KnickMassGesamt},
                                                  {IDS_WERT_FOLGEFLAECHE_NUR_GESPEICHERT, &m_Wert40091},
                                                  {IDS_WERT_SEHNE_1, &m_Sehne1},
                                                  {IDS_WERT_SEHNE_2, &m_Sehne2},
                                                  {IDS_WERT_ZUSATZNEIGUNG, &m_Zusatzneigung}};
    AddWerte(werte);
}

BOOL CDachflaechenDialogTyp::IsGeaendert()
{
    const CBasisWert* werte[] = {&m_EingabeArt,    &m_Ueberstand,    &m_Traufhoehe,     &m_Neigung,
                                 &m_Obholz,        &m_ObholzVorprofil, &m_Pfettenbreite, &m_Pfettenstaerke,
                                 &m_PfetteHoehe,   &m_PfetteAbstand, &m_KnickHoehe,     &m_KnickMass,
                                 &m_KnickMassGesamt, &m_Wert40091,   &m_Sehne1,         &m_Sehne2};
    return MerkeAenderung(werte);
}

// Stops at the first changed value. It only ever sets m_bGeaendert: a FALSE answer leaves an
// earlier mark standing, and the mark is cleared through SetDachflaechenGeaendert.
BOOL CDachflaechenDialogTyp::MerkeAenderung(std::span<const CBasisWert* const> werte)
{
    for (const CBasisWert* pWert : werte)
        if (pWert->m_Changed)
        {
            m_bGeaendert = TRUE;
            return TRUE;
        }
    return FALSE;
}

void CDachflaechenDialogTyp::UebernimmWerte(const CDachflaechenDialogTyp& andere)
{
    bool bKopiert = Uebernimm(m_EingabeArt, andere.m_EingabeArt);
    // The |= evaluates its right side each time, so a value already taken over does not stop the
    // following ones from being copied, as || would.
    bKopiert |= Uebernimm(m_Ueberstand, andere.m_Ueberstand);
    bKopiert |= Uebernimm(m_Traufhoehe, andere.m_Traufhoehe);
    bKopiert |= Uebernimm(m_Neigung, andere.m_Neigung);
    // Member pointers let one loop handle the twelve remaining Double values; a new Double that
    // should be taken over has to be added here and in IsGeaendert.
    Double CDachflaechenDialogTyp::* const doubles[] = {
        &CDachflaechenDialogTyp::m_Obholz,        &CDachflaechenDialogTyp::m_ObholzVorprofil,
        &CDachflaechenDialogTyp::m_Pfettenbreite, &CDachflaechenDialogTyp::m_Pfettenstaerke,
        &CDachflaechenDialogTyp::m_PfetteHoehe,   &CDachflaechenDialogTyp::m_PfetteAbstand,
        &CDachflaechenDialogTyp::m_KnickHoehe,    &CDachflaechenDialogTyp::m_KnickMass,
        &CDachflaechenDialogTyp::m_KnickMassGesamt, &CDachflaechenDialogTyp::m_Wert40091,
        &CDachflaechenDialogTyp::m_Sehne1,        &CDachflaechenDialogTyp::m_Sehne2};
    for (Double CDachflaechenDialogTyp::* pWert : doubles)
        bKopiert |= Uebernimm(this->*pWert, andere.*pWert);
    if (bKopiert)
        m_bGeaendert = TRUE;
    // Runs even when nothing differed.
    Refresh();
}

void CDachflaechenDialogTyp::SetNeigung(double dRadiant)
{
    m_Neigung.SetBogenmass(dRadiant);
}

void CDachflaechenDialogTyp::SetPfettenAbstand(double dAbstand)
{
    m_PfetteAbstand.m_Value = dAbstand;
    // The status is set by hand along with the number. m_Changed is left alone, so this setter
    // alone does not make IsGeaendert answer TRUE.
    m_PfetteAbstand.m_Status = CBasisWert::kSet;
}

void CDachflaechenDialogTyp::SetHauptflaeche(CKonstruktionsDachflaechenDialogTyp* pHauptflaeche)
{
    m_pHauptflaeche = pHauptflaeche;
}

CKonstruktionsDachflaechenDialogTyp* CDachflaechenDialogTyp::GetFremdeHauptflaeche() const
{
    CKonstruktionsDachflaechenDialogTyp* pHaupt = m_pHauptflaeche;
    // A main plane may be linked to itself. Answering null then matters: GetSeitenIndex would
    // otherwise call itself on the same object without end. The cast brings both pointers to the
    // same class for the comparison.
    return pHaupt && static_cast<const CDachflaechenDialogTyp*>(pHaupt) != this ? pHaupt : nullptr;
}

BOOL CDachflaechenDialogTyp::HatEigeneSeite() const
{
    return m_nArt == kHausseite || m_nArt == kGaupenFlaeche || m_nArt == kGaupenFlaeche2;
}

double CDachflaechenDialogTyp::GetAbsolutenWinkel()
{
    if (HatEigeneSeite())
        return CWand::GetAbsolutenWinkel();
    // A missing main plane, or one that is this plane itself, falls through to 0.0, which a caller
    // cannot tell from a real angle of 0.
    if (m_nArt == kFolgeflaeche || m_nArt == kAufschiebling)
        if (CKonstruktionsDachflaechenDialogTyp* pHaupt = GetFremdeHauptflaeche())
            return pHaupt->GetAbsolutenWinkel();
    return 0.0;
}

// Chooses by kind just as GetAbsolutenWinkel does; callers must expect null for a profile plane
// and for a following or sprocket plane without a main plane.
CHausGrund* CDachflaechenDialogTyp::GetHausGrund() const
{
    if (HatEigeneSeite())
        return CWand::GetHausGrund();
    if (m_nArt == kFolgeflaeche || m_nArt == kAufschiebling)
        if (CKonstruktionsDachflaechenDialogTyp* pHaupt = GetFremdeHauptflaeche())
            return pHaupt->GetHausGrund();
    return nullptr;
}

int CDachflaechenDialogTyp::GetKennungsTyp() const
{
    return m_nArt == kFolgeflaeche ? kFolgeflaeche : kNeutral;
}

int CDachflaechenDialogTyp::GetSeitenIndex() const
{
    if (CKonstruktionsDachflaechenDialogTyp* pHaupt = GetFremdeHauptflaeche())
        return pHaupt->GetSeitenIndex();
    return CWand::GetSeitenIndex();
}

int CDachflaechenDialogTyp::GetLaufendeNummer() const
{
    const CKonstruktionsDachflaechenDialogTyp* pHaupt = GetFremdeHauptflaeche();
    // The qualified calls bypass virtual dispatch and take the side's own number, not this class's
    // GetNummer override.
    return pHaupt ? pHaupt->CWand::GetNummer() : CWand::GetNummer();
}

CString CDachflaechenDialogTyp::GetLangname() const
{
    CString nummer, index;
    IntWertToText(nummer, Int(GetLaufendeNummer()));
    IntWertToText(index, Int(m_nIndex));
    return LoadLanguageString(IDS_FOLGEFLAECHE) + " " + nummer + " " + index;
}

CString CDachflaechenDialogTyp::GetKurzname() const
{
    CString nummer, index;
    IntWertToText(nummer, Int(GetLaufendeNummer()));
    IntWertToText(index, Int(m_nIndex));
    // Leading blanks of the index would otherwise stand behind the dot; number 3 with index 2 ends
    // in "3.2".
    index.TrimLeft();
    return nummer + "." + index;
}

void CDachflaechenDialogTyp::UebertrageDefinition(CDachflaechenKantenTyp& von, CDachflaechenKantenTyp& nach)
{
    // The cast is unchecked and relies on the edges creating their definitions as this class,
    // which the registration at the top of the file arranges. The compound bit is added to the
    // flags already set.
    static_cast<CDachflaechenDialogTyp*>(von.UebertrageDefinition(nach))->SetVerbundFlags(1);
}

// Hands out copies, so changing them does not move the definition's points.
void CDachflaechenDialogTyp::GetEbenenPunkte(CPunkt& erster, CPunkt& ursprung, CPunkt& fuss, double& dWinkel) const
{
    erster = m_Punkt1;
    ursprung = m_Punkt2;
    fuss = m_Punkt3;
    dWinkel = m_Neigung.m_Value + m_Zusatzneigung.m_Value;
}

const CObjPunkt& CDachflaechenDialogTyp::GetPunkt(int n) const
{
    switch (n)
    {
    case 1:
        return m_Punkt1;
    case 2:
        return m_Punkt2;
    case 3:
        return m_Punkt3;
    // Any number other than 1, 2 or 3 ends here, so 0 or 5 also yields the fourth point.
    default:
        return m_Punkt4;
    }
}

CObjPunkt& CDachflaechenDialogTyp::GetPunkt(int n)
{
    // as_const selects the const overload; without it this method would call itself endlessly.
    // Casting the const away again is allowed because the object is not const here.
    return const_cast<CObjPunkt&>(std::as_const(*this).GetPunkt(n));
}

CKonstruktionsDachflaechenDialogTyp* CDachflaechenDialogTyp::GetHauptflaeche() const
{
    return m_pHauptflaeche;
}

CDachflaechenKantenTyp* CDachflaechenDialogTyp::GetKanten() const
{
    return m_pKanten;
}

CTraegerFlaeche* CDachflaechenDialogTyp::GetTraegerFlaeche() const
{
    return m_pTraegerFlaeche;
}

CSparren* CDachflaechenDialogTyp::GetSparren() const
{
    return m_pSparren;
}

CPfette* CDachflaechenDialogTyp::GetPfette() const
{
    return m_pPfette;
}

CTeilung* CDachflaechenDialogTyp::GetSparrenTeilung() const
{
    // AlsTeilung is called on the object itself, so an empty link has to be answered with null
    // first.
    return m_pSparrenTeilung ? &m_pSparrenTeilung->AlsTeilung() : nullptr;
}

CFlaechenPosition* CDachflaechenDialogTyp::GetPfettenPosition() const
{
    return m_pPfettenPosition;
}

// Lets go of pattern and division together, so that neither outlasts the other here;
// HatSparrenUndPfette answers FALSE from then on.
void CDachflaechenDialogTyp::GibSparrenTeilungFrei()
{
    m_pSparren = nullptr;
    m_pSparrenTeilung = nullptr;
}

void CDachflaechenDialogTyp::GibPfettenPositionFrei()
{
    m_pPfettenPosition = nullptr;
    m_pPfette = nullptr;
}

CDachschichten* CDachflaechenDialogTyp::GetDachschichten() const
{
    return m_pDachschichten;
}

CDachschichten& CDachflaechenDialogTyp::ErzeugeDachschichten()
{
    // Only the first call creates the build-up. The definition holds it by reference pointer, and
    // later calls return the same object.
    if (!m_pDachschichten)
        m_pDachschichten = new CDachschichten(this);
    return *m_pDachschichten;
}

BOOL CDachflaechenDialogTyp::HatSparrenUndPfette() const
{
    return m_pSparren && m_pPfette;
}

// Nothing is rolled back: what the step changed before it threw stays, and the rest of it is
// skipped. The caller gets no sign of the failure, so later steps must not depend on this one
// having finished.
void CDachflaechenDialogTyp::Abgefangen(const char* pszStelle, const std::function<void()>& schritt)
{
    try
    {
        schritt();
    }
    catch (...)
    {
        // A step of the dialog's data exchange that fails is told as a warning, and the dialog
        // goes on with the other values.
        CDialogUmgebung::Get().ShowWarning(pszStelle, "A Bad Cast Has Occured");
        // Has to happen inside the handler, since the caught exception is current only there.
        DropCaughtException();
    }
}
