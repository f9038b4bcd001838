/*
 * Keeps an opening in a carrier plane together with the timbers that trim it: four timber patterns
 * for the sizes, and lists of the positions placed from them. The constructor creates the
 * patterns, and the derived classes then set their kinds, so sizes can be read from the start. The
 * position lists are the shared state that collecting, removing and changing the plane work on.
 * The outline of the opening lies in m_Stoerung, which holds the plane a second time and must
 * change along with m_pTraegerFlaeche. Several methods give only a neutral answer here, such as
 * null, FALSE or 0.
 */
#include "model/openings/Auswechslung.h"

#include "core/FeldPtr.h"
#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"
#include "graphics/objects/GOText.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/crosssections/Querschnitt.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/openings/OeffnungsTeile.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/ValueArchive.h"
#include "values/numbers/NumberText.h"

#include <cmath>
#include <initializer_list>
#include <utility>

// The versionable flag lets Serialize read archives of older schema numbers instead of MFC
// rejecting them. CZangenWechsel has run-time class information only, so an archive can't create
// one by its class name.
IMPLEMENT_SERIAL(CAuswechslung, CDialogTarget, VERSIONABLE_SCHEMA | 11)
IMPLEMENT_DYNAMIC(CZangenWechsel, CAuswechslung)
IMPLEMENT_SERIAL(CBalkenWechsel, CAuswechslung, VERSIONABLE_SCHEMA | 2)

namespace
{
// The sizes of a trimming pattern's cross-section: values of kind 2.
CBreite Breite(double d)
{
    return CBreite(2, d);
}

CStaerke Staerke(double d)
{
    return CStaerke(2, d);
}

// Gives a pattern as a reference and calls ThrowNullPointer before a null one could be
// dereferenced. The size getters rely on this, whereas UebernehmeMasseVon tests its pointers
// itself and skips null ones.
template <class T> T& Muster(const CRefPointer<T>& pMuster)
{
    if (!pMuster)
        ThrowNullPointer();
    return *pMuster;
}
} // namespace

CAuswechslung::CAuswechslung() : CAuswechslung(nullptr, FALSE) {}

CAuswechslung::CAuswechslung(CTraegerFlaeche* pTraegerFlaeche, BOOL bInDataBase)
{
    // Must come before SetzeHolzmasse, which asks IsInDataBase() to decide how the new patterns
    // are created.
    if (bInDataBase)
        AddToDataBase(FALSE);
    m_pTraegerFlaeche = pTraegerFlaeche;
    m_FuellholzWahl = Int(kBeideSeiten);
    m_Stoerung.SetTraegerFlaeche(pTraegerFlaeche);
    // The sizes of 0 are placeholders; what counts is that all four patterns exist afterwards,
    // since the size getters and SetzeHolzArten need them.
    SetzeHolzmasse(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
}

CAuswechslung::~CAuswechslung() = default;

// Moves the content of another opening into this one. Plane, body, owner and the plain values are
// copied and stay in the source as well, while the macro, the four patterns and all positions
// leave it. Afterwards the source has no patterns, so its size getters end in ThrowNullPointer
// until SetzeHolzmasse creates new ones. The source must be a different object: taking over from
// itself would empty it. m_pRahmen, m_pScheibe and m_strBezeichnung are not touched.
void CAuswechslung::Uebernehmen(CAuswechslung& quelle)
{
    m_pKoerper = quelle.m_pKoerper;
    m_pTraegerFlaeche = quelle.m_pTraegerFlaeche;
    m_nEigeneFlaeche = quelle.m_nEigeneFlaeche;
    m_Stoerung = quelle.m_Stoerung;
    m_AuswechslungsModus = quelle.m_AuswechslungsModus;
    m_FuellholzWahl = quelle.m_FuellholzWahl;
    m_FuellholzAbstandLinks = quelle.m_FuellholzAbstandLinks;
    m_FuellholzAbstandRechts = quelle.m_FuellholzAbstandRechts;
    m_SeitenholzWahl = quelle.m_SeitenholzWahl;
    m_SeitenholzParameter = quelle.m_SeitenholzParameter;
    m_SeitenAbstandLinks = quelle.m_SeitenAbstandLinks;
    m_SeitenAbstandRechts = quelle.m_SeitenAbstandRechts;
    m_SeitenholzBreiteLinks = quelle.m_SeitenholzBreiteLinks;
    m_SeitenholzBreiteRechts = quelle.m_SeitenholzBreiteRechts;
    m_SeitenholzStaerkeLinks = quelle.m_SeitenholzStaerkeLinks;
    m_SeitenholzStaerkeRechts = quelle.m_SeitenholzStaerkeRechts;
    m_WechselAbstandOben = quelle.m_WechselAbstandOben;
    m_WechselAbstandUnten = quelle.m_WechselAbstandUnten;
    m_pBesitzer = quelle.m_pBesitzer;
    m_pMakro = quelle.m_pMakro;
    // Cleared so that the two openings don't both refer to the same macro.
    quelle.m_pMakro = nullptr;
    m_pWechselUnten = quelle.m_pWechselUnten;
    m_pWechselOben = quelle.m_pWechselOben;
    m_pFuellholzLinks = quelle.m_pFuellholzLinks;
    m_pFuellholzRechts = quelle.m_pFuellholzRechts;
    quelle.m_pWechselUnten = nullptr;
    quelle.m_pWechselOben = nullptr;
    quelle.m_pFuellholzLinks = nullptr;
    quelle.m_pFuellholzRechts = nullptr;
    const auto uebernimm =
        [](CRefObjectArray<CFlaechenPosition>& ziel, CRefObjectArray<CFlaechenPosition>& von)
    {
        // The target list is emptied first, so it ends up with exactly the source's entries in the
        // same order. The source list is emptied last, so an entry is never missing from both
        // lists.
        ziel.RemoveAll();
        for (int i = von.m_nBase; i <= von.GetUpperBound(); ++i)
            ziel.Add(von.GetAt(i));
        von.RemoveAll();
    };
    uebernimm(m_WechselPositionenUnten, quelle.m_WechselPositionenUnten);
    uebernimm(m_WechselPositionenOben, quelle.m_WechselPositionenOben);
    uebernimm(m_SchraegePositionen, quelle.m_SchraegePositionen);
    uebernimm(m_FuellholzPositionenLinks, quelle.m_FuellholzPositionenLinks);
    uebernimm(m_FuellholzPositionenRechts, quelle.m_FuellholzPositionenRechts);
    // Index 0 is the left side and 1 the right, as in GetSeitenPosition.
    for (int i = 0; i < 2; ++i)
    {
        m_pSeitenPositionen[i] = quelle.m_pSeitenPositionen[i];
        quelle.m_pSeitenPositionen[i] = nullptr;
    }
}

// Replaces all four patterns with new ones instead of changing their sizes. Anything set on the
// old patterns, such as the kind from SetzeHolzArten, is not carried over and has to be set again
// after this call.
void CAuswechslung::SetzeHolzmasse(double dBreiteWechselUnten, double dStaerkeWechselUnten,
                                   double dBreiteWechselOben, double dStaerkeWechselOben,
                                   double dBreiteFuellholzLinks, double dStaerkeFuellholzLinks,
                                   double dBreiteFuellholzRechts, double dStaerkeFuellholzRechts)
{
    const BOOL bSpeichern = IsInDataBase();
    m_pWechselUnten = new CWechsel(Breite(dBreiteWechselUnten), Staerke(dStaerkeWechselUnten), 1, bSpeichern);
    m_pWechselOben = new CWechsel(Breite(dBreiteWechselOben), Staerke(dStaerkeWechselOben), 1, bSpeichern);
    m_pFuellholzLinks =
        new CFuellHolz(Breite(dBreiteFuellholzLinks), Staerke(dStaerkeFuellholzLinks), 2, bSpeichern);
    m_pFuellholzRechts =
        new CFuellHolz(Breite(dBreiteFuellholzRechts), Staerke(dStaerkeFuellholzRechts), 2, bSpeichern);
}

// Upper and lower trimmer share one kind, and so do the left and right filling timber. The
// patterns must exist already.
void CAuswechslung::SetzeHolzArten(short nWechsel, short nFuellholz)
{
    Muster(m_pWechselUnten).SetArt(nWechsel);
    Muster(m_pWechselOben).SetArt(nWechsel);
    Muster(m_pFuellholzLinks).SetArt(nFuellholz);
    Muster(m_pFuellholzRechts).SetArt(nFuellholz);
}

void CAuswechslung::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

// The values are registered by the address of the members, so the entries are good only as long as
// this object lives. Of the two filling timber distances only the left one is offered;
// UebernehmeErsteFuerZweite can carry it over to the right.
void CAuswechslung::RegisterWerte()
{
    CDialogTarget::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_WECHSEL_ABSTAND_OBEN, &m_WechselAbstandOben},
        {IDV_WECHSEL_ABSTAND_UNTEN, &m_WechselAbstandUnten},
        {IDV_FUELLHOLZ_ABSTAND_LINKS, &m_FuellholzAbstandLinks},
        {IDV_FUELLHOLZ_WAHL, &m_FuellholzWahl},
        {IDV_AUSWECHSLUNGS_MODUS, &m_AuswechslungsModus},
    };
    AddWerte(werte);
}

int CAuswechslung::OnDialogButton(UINT nCommandId)
{
    // Only the lower trimmer and the left filling timber can be chosen here. They are the first of
    // each pair, from which UebernehmeErsteFuerZweite sets the second.
    return WaehleMusterQuerschnitt(*this, {m_pWechselUnten, m_pFuellholzLinks}, nCommandId);
}

int CAuswechslung::SammleBeschriftung(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    // Without a plane there is neither a slope vector nor a reference direction to place the texts
    // by.
    if (!pArray || !m_pTraegerFlaeche)
        return 0;
    // The base line starts half the height up the plane from the reference point and runs one
    // width along the plane's reference direction.
    CPunkt anfang;
    m_Stoerung.ProjiziereBezugspunkt(anfang, m_pTraegerFlaeche);
    anfang = anfang + (0.5 * m_Stoerung.GetHoehe()) * m_pTraegerFlaeche->GetSteigungsvektor();
    const double dRichtung = m_pTraegerFlaeche->GetBezugsRichtung();
    // For a width of 2.0 and a direction of 0 the line ends 2.0 further in x, since cos 0 is 1 and
    // sin 0 is 0. The z part is 0, so the line stays level even on a sloping plane.
    const CPunkt ende =
        anfang + m_Stoerung.GetBreite() * CPunkt(std::cos(dRichtung), std::sin(dRichtung), 0.0);
    // Width and height are written along the same line; only the text and the alignment value
    // differ between the two.
    for (const auto& [dWert, dwAusrichtung] :
         {std::pair{m_Stoerung.GetBreite(), DWORD{10}}, std::pair{m_Stoerung.GetHoehe(), DWORD{12}}})
        pArray->Add(new CGOText(pBereich, 0, GetStift(), GetLayer(), DoubleToText(dWert, 4), anfang, ende,
                                dRichtung, 0, dwAusrichtung, 0));
    // The number of texts added above.
    return 2;
}

BOOL CAuswechslung::GehoertZuGeschoss(const CGeschoss* pGeschoss) const
{
    return m_pTraegerFlaeche && m_pTraegerFlaeche->GehoertZuGeschoss(pGeschoss);
}

CGeschoss* CAuswechslung::GetGeschoss() const
{
    return m_pTraegerFlaeche ? m_pTraegerFlaeche->GetGeschoss() : nullptr;
}

// Decides whether the opening affects a plane. If m_nEigeneFlaeche is set, only its own carrier
// plane counts and no geometry is computed. Otherwise the outline is projected onto the given
// plane and intersected with it, so one opening can lie in several planes.
BOOL CAuswechslung::LiegtInFlaeche(const CTraegerFlaeche* pFlaeche) const
{
    if (!pFlaeche)
        return FALSE;
    if (m_nEigeneFlaeche != 0)
        return pFlaeche == m_pTraegerFlaeche;
    // The outline dropped onto the plane, as a plane of its own, meets the plane's area.
    CRefObjectArray<CObjPunkt> punkte;
    m_Stoerung.BildeLochPunkte(punkte, pFlaeche);
    // The temporary plane is held by a reference pointer, so it is released on leaving the method.
    const CRefPointer<CTraegerFlaeche> pLoch(
        new CTraegerFlaeche(pFlaeche->GetBezugspunkt(), CTraegerFlaeche::kArtErgebnis, 0, punkte, nullptr));
    CRefObjectArray<CFlaeche> schnitt;
    // The cast is needed because Verschneide takes its argument as non-const, while this query
    // takes a const plane.
    pLoch->Verschneide(const_cast<CTraegerFlaeche&>(*pFlaeche), schnitt);
    // One area of intersection is enough; its size doesn't matter.
    return schnitt.GetSize() > 0;
}

// Appends to the caller's array without emptying it, and returns only the number added by this
// call. Each plane that is tested geometrically costs an intersection.
int CAuswechslung::SammleTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen) const
{
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return 0;
    int n = 0;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche && LiegtInFlaeche(pFlaeche))
        {
            flaechen.Add(pFlaeche);
            ++n;
        }
    return n;
}

void CAuswechslung::GetRahmenAbstaende(double& dLinks, double& dRechts, double& dUnten, double& dOben) const
{
    // All four outputs are written, so the caller needs no starting values.
    dLinks = dRechts = dUnten = dOben = 0.0;
}

void CAuswechslung::GetBreiteHoehe(double& dBreite, double& dHoehe) const
{
    dBreite = m_Stoerung.GetBreite();
    dHoehe = m_Stoerung.GetHoehe();
}

CString CAuswechslung::GetBezeichnung() const
{
    return m_strBezeichnung;
}

// Leaves the four outputs unchanged and reports 0, so a caller must look at the result before
// using them.
int CAuswechslung::GetBeschriftung(CString& text, CPunkt& anker, WORD& wStift, WORD& wLayer) const
{
    (void)text, (void)anker, (void)wStift, (void)wLayer;
    return 0;
}

int CAuswechslung::GetZusatzAngabe(int nErste, int nZweite) const
{
    (void)nErste, (void)nZweite;
    return 0;
}

int CAuswechslung::GetBildIndex(int nArt) const
{
    (void)nArt;
    return 6;
}

// The division is ignored in this and the following size and distance getters, so null may be
// passed, as UebernehmeMasseVon does.
double CAuswechslung::GetBreiteWechselUnten(const CTeilung*) const
{
    return Muster(m_pWechselUnten).GetBreiteMass();
}

double CAuswechslung::GetBreiteWechselOben(const CTeilung*) const
{
    return Muster(m_pWechselOben).GetBreiteMass();
}

double CAuswechslung::GetStaerkeWechselUnten(const CTeilung*) const
{
    return Muster(m_pWechselUnten).GetStaerkeMass();
}

double CAuswechslung::GetStaerkeWechselOben(const CTeilung*) const
{
    return Muster(m_pWechselOben).GetStaerkeMass();
}

double CAuswechslung::GetBreiteFuellholzRechts(const CTeilung*) const
{
    return Muster(m_pFuellholzRechts).GetBreiteMass();
}

double CAuswechslung::GetBreiteFuellholzLinks(const CTeilung*) const
{
    return Muster(m_pFuellholzLinks).GetBreiteMass();
}

double CAuswechslung::GetStaerkeFuellholzRechts(const CTeilung*) const
{
    return Muster(m_pFuellholzRechts).GetStaerkeMass();
}

double CAuswechslung::GetStaerkeFuellholzLinks(const CTeilung*) const
{
    return Muster(m_pFuellholzLinks).GetStaerkeMass();
}

double CAuswechslung::GetFuellholzAbstandLinks(const CTeilung*) const
{
    return m_FuellholzAbstandLinks.m_Value;
}

double CAuswechslung::GetFuellholzAbstandRechts(const CTeilung*) const
{
    return m_FuellholzAbstandRechts.m_Value;
}

// Left and right are asked separately: with kBeideSeiten both this and MitFuellholzRechts hold,
// with kNurLinks only this one.
BOOL CAuswechslung::MitFuellholzLinks(const CTeilung*) const
{
    return m_FuellholzWahl.m_Value == kBeideSeiten || m_FuellholzWahl.m_Value == kNurLinks;
}

BOOL CAuswechslung::MitFuellholzRechts(const CTeilung*) const
{
    return m_FuellholzWahl.m_Value == kBeideSeiten || m_FuellholzWahl.m_Value == kNurRechts;
}

BOOL CAuswechslung::IsGleich(const CAuswechslung&) const
{
    // Never equal, not even to itself, so this can't be used to find an opening again.
    return FALSE;
}

// Moves the opening to another plane and takes along those of its positions that lie on the old
// one. Positions on other planes keep theirs, and without an old plane none is changed. The side
// positions are not part of SammlePositionen and are left alone.
void CAuswechslung::SetTraegerFlaeche(CTraegerFlaeche* pTraegerFlaeche)
{
    Feld_Ptr<CBasePosition> positionen;
    SammlePositionen(positionen);
    // This loop must run before m_pTraegerFlaeche is overwritten, since it compares with the old
    // plane.
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (auto* pPosition = KindCast<CFlaechenPosition>(positionen.GetAt(i));
            pPosition && m_pTraegerFlaeche && pPosition->GetTraegerFlaeche() == m_pTraegerFlaeche)
            pPosition->SetTraegerFlaeche(pTraegerFlaeche);
    m_pTraegerFlaeche = pTraegerFlaeche;
    // Keeps the plane held by the outline in step with the member above.
    m_Stoerung.SetTraegerFlaeche(pTraegerFlaeche);
}

// The output is set to null as well, so that an area from an earlier call isn't taken for a
// result. GetFehlFlaecheMitFuellholz does the same.
BOOL CAuswechslung::GetFehlFlaeche(const CTeilung&, CRefPointer<CTraegerFlaeche>& flaeche) const
{
    flaeche = nullptr;
    return FALSE;
}

BOOL CAuswechslung::GetFehlFlaecheMitFuellholz(const CTeilung&, CRefPointer<CTraegerFlaeche>& flaeche) const
{
    flaeche = nullptr;
    return FALSE;
}

// This method and the next three compute no body and return an empty pointer, which callers have
// to test for.
CRefPointer<CMultiPlane> CAuswechslung::BerechneLeibung()
{
    return {};
}

CRefPointer<CMultiPlane> CAuswechslung::BerechneRahmen()
{
    return {};
}

CRefPointer<CMultiPlane> CAuswechslung::BerechneScheibe()
{
    return {};
}

CRefPointer<CMultiPlane> CAuswechslung::BerechneTuerblatt()
{
    return {};
}

CTraegerFlaeche* CAuswechslung::GetTraegerFlaeche() const
{
    return m_pTraegerFlaeche;
}

CKennungsObject* CAuswechslung::GetTraegerObjekt() const
{
    return m_pTraegerFlaeche ? m_pTraegerFlaeche->GetKennungsObjekt() : nullptr;
}

CRahmen* CAuswechslung::GetRahmen() const
{
    return m_pRahmen;
}

CScheibe* CAuswechslung::GetScheibe() const
{
    return m_pScheibe;
}

void CAuswechslung::SetRahmen(CRahmen* pRahmen)
{
    m_pRahmen = pRahmen;
}

void CAuswechslung::SetScheibe(CScheibe* pScheibe)
{
    m_pScheibe = pScheibe;
}

CAuswechslungsMakro* CAuswechslung::GetMakro() const
{
    return m_pMakro;
}

CAuswechslungsMultiPlane* CAuswechslung::GetKoerper() const
{
    return m_pKoerper;
}

void CAuswechslung::SetMakro(CAuswechslungsMakro* pMakro)
{
    m_pMakro = pMakro;
}

void CAuswechslung::SetKoerper(CAuswechslungsMultiPlane* pKoerper)
{
    m_pKoerper = pKoerper;
}

// An opening without a macro counts as rectangular; otherwise the macro decides.
BOOL CAuswechslung::IstRechteckig() const
{
    return !m_pMakro || m_pMakro->IsRechteck();
}

// Takes width and height from the outline whatever IstRechteckig says, so for another shape this
// is not the exact contour.
CRect2D CAuswechslung::GetRechteck() const
{
    return CRect2D(m_Stoerung.GetBreite(), m_Stoerung.GetHoehe());
}

CTeilungsPosition* CAuswechslung::GetSeitenPosition(BOOL bLinks) const
{
    CBasePosition* pPosition = m_pSeitenPositionen[bLinks ? 0 : 1];
    return pPosition ? pPosition->AlsTeilungsPosition() : nullptr;
}

// Accepts only positions that are division positions. Null or a position of another type empties
// the slot, including what was in it before.
void CAuswechslung::SetSeitenPosition(BOOL bLinks, CBasePosition* pPosition)
{
    m_pSeitenPositionen[bLinks ? 0 : 1] = pPosition && pPosition->AlsTeilungsPosition() ? pPosition : nullptr;
}

// Side timbers have a choice of their own, but use the same constants as the filling timbers.
BOOL CAuswechslung::MitSeitenholzLinks() const
{
    return m_SeitenholzWahl.m_Value == kBeideSeiten || m_SeitenholzWahl.m_Value == kNurLinks;
}

BOOL CAuswechslung::MitSeitenholzRechts() const
{
    return m_SeitenholzWahl.m_Value == kBeideSeiten || m_SeitenholzWahl.m_Value == kNurRechts;
}

void CAuswechslung::GetSeitenholzMasseLinks(double& dBreite, double& dStaerke) const
{
    if (m_SeitenholzBreiteLinks.m_Status == CBasisWert::kEntered)
        dBreite = m_SeitenholzBreiteLinks.m_Value;
    if (m_SeitenholzStaerkeLinks.m_Status == CBasisWert::kEntered)
        dStaerke = m_SeitenholzStaerkeLinks.m_Value;
}

void CAuswechslung::GetSeitenholzMasseRechts(double& dBreite, double& dStaerke) const
{
    if (m_SeitenholzBreiteRechts.m_Status == CBasisWert::kEntered)
        dBreite = m_SeitenholzBreiteRechts.m_Value;
    if (m_SeitenholzStaerkeRechts.m_Status == CBasisWert::kEntered)
        dStaerke = m_SeitenholzStaerkeRechts.m_Value;
}

BOOL CAuswechslung::GetGrundrissEcken(CPunkt (&ecken)[4]) const
{
    (void)ecken;
    // The corners are not written, so they must not be read after this result.
    return FALSE;
}

namespace
{
// Appends the positions of the lists in the given order and skips empty entries. The counter is
// only increased, not reset, so the caller has to start it at 0.
void HaengeAn(Feld_Ptr<CBasePosition>& positionen,
              std::initializer_list<const CRefObjectArray<CFlaechenPosition>*> arrays, int& n)
{
    for (const CRefObjectArray<CFlaechenPosition>* pArray : arrays)
        for (int i = pArray->m_nBase; i <= pArray->GetUpperBound(); ++i)
            if (CFlaechenPosition* pPosition = pArray->GetAt(i))
            {
                positionen.Add(pPosition);
                ++n;
            }
}
} // namespace

// Collects from all five lists, with the lower trimmers first and m_SchraegePositionen last. The
// side positions are missing on purpose of the callers that build on this: SammleHoelzer doesn't
// count their members, and SetTraegerFlaeche doesn't move them.
int CAuswechslung::SammlePositionen(Feld_Ptr<CBasePosition>& positionen) const
{
    int n = 0;
    HaengeAn(positionen,
             {&m_WechselPositionenUnten, &m_WechselPositionenOben, &m_FuellholzPositionenLinks,
              &m_FuellholzPositionenRechts, &m_SchraegePositionen},
             n);
    return n;
}

void CAuswechslung::TrimmerInFlaechen(Feld_Ptr<CBasePosition>& positionen) const
{
    // The count is needed only for the call and is dropped.
    int n = 0;
    HaengeAn(positionen, {&m_WechselPositionenUnten, &m_WechselPositionenOben}, n);
}

void CAuswechslung::FuellhoelzerInFlaechen(Feld_Ptr<CBasePosition>& positionen) const
{
    int n = 0;
    HaengeAn(positionen, {&m_FuellholzPositionenLinks, &m_FuellholzPositionenRechts}, n);
}

int CAuswechslung::SammleHoelzer(CRefObjectArray<CHolz>& hoelzer) const
{
    Feld_Ptr<CBasePosition> positionen;
    SammlePositionen(positionen);
    int n = 0;
    // The result is the sum of what the positions report, not the size of the array, which may
    // have held members before.
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (const CBasePosition* pPosition = positionen.GetAt(i))
            n += pPosition->AddHoelzerZu(hoelzer);
    return n;
}

// Takes a position out of all lists and both side slots, and tells whether it was found anywhere.
// The search doesn't stop at the first hit, so repeated entries go too. Only pointers are
// compared, and the position itself is not deleted here.
BOOL CAuswechslung::EntfernePosition(const CBasePosition* pPosition)
{
    if (!pPosition)
        return FALSE;
    BOOL bEntfernt = FALSE;
    for (CRefObjectArray<CFlaechenPosition>* pArray :
         {&m_WechselPositionenUnten, &m_WechselPositionenOben, &m_FuellholzPositionenLinks,
          &m_FuellholzPositionenRechts, &m_SchraegePositionen})
        for (int i = pArray->GetUpperBound(); i >= pArray->m_nBase; --i)
            if (pArray->GetAt(i) == pPosition)
            {
                pArray->RemoveAt(i);
                bEntfernt = TRUE;
            }
    for (CPtr<CBasePosition>& pSeite : m_pSeitenPositionen)
        if (pSeite == pPosition)
        {
            pSeite = nullptr;
            bEntfernt = TRUE;
        }
    return bEntfernt;
}

BOOL CAuswechslung::HatSeitenPosition(const CBasePosition* pPosition) const
{
    // The null test is needed because an empty side slot is null as well and would otherwise
    // match.
    return pPosition && (pPosition == m_pSeitenPositionen[0] || pPosition == m_pSeitenPositionen[1]);
}

// Makes the second of each pair like the first: upper trimmer from lower, right filling timber
// from left, each with its distance. The kind set by SetzeHolzArten is not copied. All four
// patterns must exist.
void CAuswechslung::UebernehmeErsteFuerZweite()
{
    CWechsel& unten = Muster(m_pWechselUnten);
    CWechsel& oben = Muster(m_pWechselOben);
    oben.SetQuerschnitt(unten.GetBreiteMass(), unten.GetStaerkeMass());
    oben.m_ZusatzTyp = unten.GetZusatzTyp();
    m_WechselAbstandOben = m_WechselAbstandUnten;
    CFuellHolz& links = Muster(m_pFuellholzLinks);
    CFuellHolz& rechts = Muster(m_pFuellholzRechts);
    rechts.SetQuerschnitt(links.GetBreiteMass(), links.GetStaerkeMass());
    rechts.m_ZusatzTyp = links.GetZusatzTyp();
    m_FuellholzAbstandRechts = m_FuellholzAbstandLinks;
}

// Takes over cross-sections and the filling timber distances, but not the trimmer distances. Where
// either opening lacks a pattern, that size stays as it was.
void CAuswechslung::UebernehmeMasseVon(const CAuswechslung& andere)
{
    const auto uebernimm = [](CHolzMuster* pZiel, const CHolzMuster* pQuelle)
    {
        if (pZiel && pQuelle)
            pZiel->SetQuerschnitt(pQuelle->GetBreiteMass(), pQuelle->GetStaerkeMass());
    };
    uebernimm(m_pWechselUnten, andere.m_pWechselUnten);
    uebernimm(m_pWechselOben, andere.m_pWechselOben);
    uebernimm(m_pFuellholzLinks, andere.m_pFuellholzLinks);
    uebernimm(m_pFuellholzRechts, andere.m_pFuellholzRechts);
    // Only the number is passed on: the value is built anew from it, so the status it had in the
    // other opening doesn't come along.
    m_FuellholzAbstandRechts = Double(andere.GetFuellholzAbstandRechts(nullptr));
    m_FuellholzAbstandLinks = Double(andere.GetFuellholzAbstandLinks(nullptr));
}

// Looks for one plane of the storey that has a wanted kind and is affected by the opening. With
// all three switches off the answer is FALSE. A plane is compared by its storey pointer, so a null
// storey matches planes that have none.
BOOL CAuswechslung::LiegtInGeschoss(const CGeschoss* pGeschoss, BOOL bDach, BOOL bWand, BOOL bDecke) const
{
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return FALSE;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        if (!pFlaeche || pFlaeche->GetGeschoss() != pGeschoss)
            continue;
        const int nArt = pFlaeche->GetArt();
        const bool bArt = (bDach && pFlaeche->IsDachflaeche()) ||
                          (bWand && nArt == CTraegerFlaeche::kArtWand) ||
                          (bDecke && nArt == CTraegerFlaeche::kArtBalkenlage);
        // The kind is tested before LiegtInFlaeche, which may have to compute an intersection.
        if (bArt && LiegtInFlaeche(pFlaeche))
            return TRUE;
    }
    return FALSE;
}

CZangenWechsel::CZangenWechsel()
{
    // The base constructor has already created the patterns, so their kinds can be set here.
    SetzeHolzArten(5, 4);
}

CBalkenWechsel::CBalkenWechsel() : m_HolzIndex(0)
{
    // Marks the starting index 0 as set, so that its status doesn't depend on the default of the
    // value class.
    m_HolzIndex.m_Status = CBasisWert::kSet;
    SetzeHolzArten(6, 5);
}

// Takes over only the name. Sizes, positions and m_HolzIndex keep their values; Uebernehmen is the
// method that moves the content.
CBalkenWechsel& CBalkenWechsel::operator=(const CBalkenWechsel& andere)
{
    SetBezeichnung(andere.GetBezeichnung());
    return *this;
}

void CBalkenWechsel::Serialize(CArchive& ar)
{
    // The order of base part, version and index is the archive layout and must be the same for
    // reading and writing.
    CAuswechslung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    SerializeItems(ar, m_HolzIndex);
    // Version 1 counted the index one lower: a stored 3 becomes 4, while 0 stays 0.
    if (wVersion == 1 && m_HolzIndex.m_Value > 0)
        SetzeGesetzt(m_HolzIndex, m_HolzIndex.m_Value + 1);
}
