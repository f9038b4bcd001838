/*
 * Cuts a decorative shape into the end of a member. The derived classes turn their sizes into a
 * chain of planes within the frame that ProfilRahmen lays on the end; Schneide passes the planes
 * to the cutter and notes the resulting faces. The same chain code records an outline for macros
 * when bKontur is set, with BeginneKontur ahead of the AddKontur calls. Beginne sets up a new
 * profile and opens its dialog, where changes lead to a preview. EndData then copies the profile
 * to the other picked ends, while DOnRollBack takes it out of member and store.
 */
#include "model/machining/Zierkopf.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/macros/ZierkopfMakro.h"
#include "model/positions/HolzMuster.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/StoreIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <cmath>

// The base gets run-time type information but no creation from an archive; the five derived
// classes are the ones that can be read back.
IMPLEMENT_DYNAMIC(CZierkopf_Base, CBaseBearbeitung)

namespace
{
// The command that starts each shape's pick, and the pick's tool id, which keys its selection.
struct SZierkopfBefehl
{
    // The two ids work at different moments: nBefehl restarts the command after OK, and nWahl
    // names the selection that Abschliessen clears up.
    UINT nBefehl;
    UINT nWahl;
};
// Indexed by m_nFormTyp, so the order must follow the shape numbers; Serialize refuses numbers
// outside the range before they can be used here.
constexpr std::array<SZierkopfBefehl, 5> kZierkopfBefehle{{
    {ID_HE_ZIER_KONKAV, IDS_HE_ZIER_KONKAV_WAHL},
    {ID_HE_ZIER_KONVEX, IDS_HE_ZIER_KONVEX_WAHL},
    {ID_HE_ZIER_GESCHWUNGEN, IDS_HE_ZIER_GESCHWUNGEN_WAHL},
    {ID_HE_ZIER_HALBKREIS, IDS_HE_ZIER_HALBKREIS_WAHL},
    {ID_HE_ZIER_SCHRAEG, IDS_HE_ZIER_SCHRAEG_WAHL},
}};

// Static storage matters here, because StufenWerte returns a span that points into this array.
constexpr std::array<UINT, 3> kZierkopfStufenWerte{IDS_ZIERKOPF_RADIUS, IDS_ZIERKOPF_STUFE,
                                                   IDS_ZIERKOPF_FUSS};

// The member's extent along its height: the height the macros are scaled by.
double ZierkopfHolzHoehe(const CBearbeitetesHolz& holz)
{
    // Measured along the member's own z, whatever the turn, unlike the h of the profile frame. A
    // member without a body gives 0, which LadeMakro takes as a sign not to scale.
    if (!holz.GetKoerper())
        return 0.0;
    CPunkt x, y, z, pMin, pMax;
    holz.GetRichtungen(x, y, z);
    holz.HuellKoerper(pMin, pMax);
    return (pMax - pMin).Skalarprodukt(z);
}

// Starts from a copy of the whole value and changes its number alone, so a value that was never
// set does not become a set one.
Double ZierkopfSkaliert(const Double& wert, double k)
{
    Double skaliert = wert;
    skaliert.m_Value *= k;
    return skaliert;
}

// A cubic a0 + a1·x + a2·x² + a3·x³.
using Kubik = std::array<double, 4>;

// Horner's form, with coefficient 0 as the constant term; KubikSteigung and KubikDurch use the
// same order.
double KubikWert(const Kubik& c, double x)
{
    return ((c[3] * x + c[2]) * x + c[1]) * x + c[0];
}

double KubikSteigung(const Kubik& c, double x)
{
    return (3.0 * c[3] * x + 2.0 * c[2]) * x + c[1];
}

// The cubic through the four points (Lagrange form, expanded); false when two abscissas meet.
bool KubikDurch(const std::array<double, 4>& xs, const std::array<double, 4>& ys, Kubik& c)
{
    // Adds up four basis polynomials, each 1 at its own abscissa and 0 at the other three,
    // weighted with the ordinates. When the result is false, c may be partly filled and must not
    // be used.
    c = {};
    for (int i = 0; i < 4; ++i)
    {
        // The basis polynomial of point i, built one factor (x − xj) at a time.
        Kubik basis{1.0, 0.0, 0.0, 0.0};
        double dNenner = 1.0;
        int nGrad = 0;
        for (int j = 0; j < 4; ++j)
        {
            if (j == i)
                continue;
            dNenner *= xs[i] - xs[j];
            ++nGrad;
            // Runs downwards so that basis[g - 1] still holds its value from before this factor.
            // Starting from 1, the factor (x − 2) gives (−2, 1), and (x − 3) then gives (6, −5,
            // 1).
            for (int g = nGrad; g > 0; --g)
                basis[g] = basis[g - 1] - xs[j] * basis[g];
            basis[0] *= -xs[j];
        }
        // The product of the differences vanishes when two abscissas coincide, and the division
        // below would fail.
        if (IsZero(dNenner))
            return false;
        for (int g = 0; g < 4; ++g)
            c[g] += ys[i] * basis[g] / dNenner;
    }
    return true;
}
} // namespace

// ---- the frame and the side

int CZierkopf_Base::GetLage() const
{
    // The result indexes the four-entry tables in ProfilRahmen. A swapped cross-section and a log
    // each turn the profile one step further; a sum above 3 becomes 0, so turn 3 with a swapped
    // section gives 0.
    int nLage = GetWendung();
    if (const CBearbeitetesHolz* pHolz = GetErstesHolz())
        if (const CHolzMuster* pMuster = pHolz->GetMuster())
        {
            if (pMuster->IstBreiteHoeheGetauscht())
                ++nLage;
            if (pMuster->GetNameID() == IDS_KIND_LOG)
                ++nLage;
        }
    return nLage > 3 ? 0 : nLage;
}

int CZierkopf_Base::GetFlaechenart() const
{
    return GetArt() == CHolzFlaeche::kAnfangsKopf ? kFlaecheAmAnfang : kFlaecheAmEnde;
}

// The numbers 1 to 3 belong to the base. Derived classes place their own sizes from 4 on and pass
// other numbers to this method, which answers 0 for unknown ones.
double CZierkopf_Base::GetMass(int n) const
{
    switch (n)
    {
    case 1:
        return m_Radius.m_Value;
    case 2:
        return m_Stufe.m_Value;
    case 3:
        return m_Fuss.m_Value;
    default:
        return 0.0;
    }
}

CZierkopf_Base::SProfilRahmen CZierkopf_Base::ProfilRahmen(const CBearbeitetesHolz& holz) const
{
    // Without a body the frame is returned as constructed; the chain builders therefore test for
    // the body themselves first.
    SProfilRahmen r;
    if (!holz.GetKoerper())
        return r;
    CPunkt x, y, z, pMin, pMax;
    holz.GetRichtungen(x, y, z);
    holz.HuellKoerper(pMin, pMax);
    const CPunkt d = pMax - pMin;
    const double dLaenge = d.Skalarprodukt(x);
    const int nLage = GetLage();
    // s points to the side where depths start, and q lies across the member. Lage 0 measures from
    // the z side, 1 from the y side, and 2 and 3 from their opposites.
    const std::array<CPunkt, 4> seiten{z, y, -z, -y};
    const std::array<CPunkt, 4> quer{-y, z, y, -z};
    r.s = seiten[nLage];
    r.q = quer[nLage];
    // Even positions stand along z, odd ones along y, so h is the extent in the direction of s.
    r.h = nLage % 2 == 0 ? d.Skalarprodukt(z) : d.Skalarprodukt(y);
    // Picks the box corner at the member's start that lies opposite the side s. For a box from (0,
    // 0, 0) to (4, 0.12, 0.24) along the axes, Lage 0 gives p0 = (0, 0, 0.24) at the start and (4,
    // 0, 0.24) at the end; Lage 2 gives (0, 0.12, 0) at the start.
    const CPunkt basis = nLage < 2 ? pMin : pMax - dLaenge * x;
    const bool bAnfang = GetArt() == CHolzFlaeche::kAnfangsKopf;
    // o points out of the member at either end, so the shapes can be described once, inwards from
    // the end and down from s.
    r.o = bAnfang ? -x : x;
    r.p0 = bAnfang ? basis + r.h * r.s : basis + dLaenge * x + r.h * r.s;
    return r;
}

CPunkt CZierkopf_Base::GetProfilPunkt() const
{
    const CBearbeitetesHolz* pHolz = GetErstesHolz();
    return pHolz ? ProfilRahmen(*pHolz).p0 : CPunkt();
}

int CZierkopf_Base::GetKopfSeite(const CBearbeitetesHolz* pHolz) const
{
    // 0 means that the profile does not sit on this member. A null pointer skips that test and
    // asks for the profile's own end.
    if (pHolz && !EnthaeltHolz(pHolz))
        return 0;
    return GetArt() == CHolzFlaeche::kAnfangsKopf ? -1 : 1;
}

// ---- the outline

void CZierkopf_Base::BeginneKontur(const SProfilRahmen& rahmen, bool bKontur)
{
    // The frame is stored so that the AddKontur calls that follow need just world points. With
    // bKontur false those calls return at once, which lets the cut and the outline share one chain
    // builder.
    m_Kontur.RemoveAll();
    m_bKontur = bKontur;
    m_KonturRahmen = rahmen;
}

void CZierkopf_Base::AddKontur(const CPunkt& bis)
{
    if (!m_bKontur)
        return;
    // Continues from the end of the last edge, so a chain has to begin with the overload that
    // takes two points; on an empty outline this one does nothing.
    const int nLetzte = m_Kontur.GetUpperBound();
    if (nLetzte < m_Kontur.m_nBase)
        return;
    // The last edge's end is in the profile frame already.
    const CObjKante* pLetzte = m_Kontur.GetAt(nLetzte);
    const CPunkt von(*pLetzte->GetEndPunkt());
    // The outline is kept flat: the first coordinate runs outwards from p0, the second along s. A
    // point 0.1 inwards and 0.05 down becomes (−0.1, −0.05), whatever end or side the profile sits
    // on.
    const CPunkt ziel(m_KonturRahmen.o.Skalarprodukt(bis - m_KonturRahmen.p0),
                      m_KonturRahmen.s.Skalarprodukt(bis - m_KonturRahmen.p0), 0.0);
    // Edges without length are left out. The chain stays closed up, because the next call starts
    // from the same end point.
    if (!(von == ziel))
        m_Kontur.Add(new CObjKante(von, ziel));
}

void CZierkopf_Base::AddKontur(const CPunkt& von, const CPunkt& bis)
{
    if (!m_bKontur)
        return;
    const SProfilRahmen& r = m_KonturRahmen;
    const CPunkt a(r.o.Skalarprodukt(von - r.p0), r.s.Skalarprodukt(von - r.p0), 0.0);
    const CPunkt b(r.o.Skalarprodukt(bis - r.p0), r.s.Skalarprodukt(bis - r.p0), 0.0);
    if (!(a == b))
        m_Kontur.Add(new CObjKante(a, b));
}

// ---- creation and values

void CZierkopf_Base::Beginne(int nFormTyp, CBearbeitetesHolz& holz, int nArt, const CZierkopf_Base* pVorlage,
                             const std::vector<Kopf>& auswahl)
{
    // Called from the bodies of the derived constructors, where virtual calls already reach the
    // derived overrides such as SetzeVorgaben and GetDialogWerte. From the base constructor they
    // would not.
    const CString wo = CString("Fehler in ") + GetKlassenName() + "::" + GetKlassenName() +
                       "(CHolz & Holz1, CHolz & Holz1, int Art = 0, bool bConnect/*= true*/)";
    // Dropped: the profile keeps what was set before the failure; its member and dialog cope.
    SwallowExceptions(
        [&]
        {
            AddToDataBase(FALSE);
            m_nFormTyp = nFormTyp;
            SetUserBearbeitung(1);
            SetzeGesetzt(m_Art, nArt);
            // The member must be attached before GetLage, which looks at its pattern, and before
            // the steps below that ask for the first member.
            AddHolz(&holz);
            SetzeGesetzt(m_Seite, GetLage());
            if (pVorlage)
            {
                // A copy takes the template's values and stops: no defaults, no cut, no dialog.
                // EndData recomputes the member afterwards.
                KopiereWerte(*pVorlage);
                return;
            }
            for (const auto& [pHolz, nKopfArt] : auswahl)
                m_Auswahl.emplace_back(pHolz, nKopfArt);
            // The defaults are set before the first cut, so the dialog opens over a sheet that
            // already shows the shape.
            SetzeVorgaben(ProfilRahmen(holz).h);
            ModifyKoerper(&holz);
            CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
            DoDialog(FALSE, 0, nullptr);
        },
        wo);
}

// The sizes follow the height: for h = 0.2 the radius is 0.07, and step and foot are 0.03.
void CZierkopf_Base::SetzeStufenVorgaben(double h)
{
    SetzeGesetzt(m_Radius, 0.35 * h);
    SetzeGesetzt(m_Stufe, 0.15 * h);
    SetzeGesetzt(m_Fuss, 0.15 * h);
}

void CZierkopf_Base::KopiereStufenWerte(const CZierkopf_Base& vorlage)
{
    // The radius is taken as a number and marked as set, while step and foot are assigned as whole
    // values.
    SetzeGesetzt(m_Radius, vorlage.m_Radius.m_Value);
    m_Stufe = vorlage.m_Stufe;
    m_Fuss = vorlage.m_Fuss;
}

std::span<const UINT> CZierkopf_Base::StufenWerte()
{
    return kZierkopfStufenWerte;
}

void CZierkopf_Base::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

// Derived classes call this first and then add their own sizes. Being addresses of members, the
// entries let the dialog write straight into the profile.
void CZierkopf_Base::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_ZIERKOPF_RADIUS, &m_Radius},
                                                  {IDS_ZIERKOPF_STUFE, &m_Stufe},
                                                  {IDS_ZIERKOPF_FUSS, &m_Fuss},
                                                  {IDS_ZIERKOPF_SEITE, &m_Seite}};
    AddWerte(werte);
}

BOOL CZierkopf_Base::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(GetTextId());
    return TRUE;
}

// ---- the cut

BOOL CZierkopf_Base::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    BOOL bGeschnitten = FALSE;
    // Dropped: the body keeps what the failed step left; the profile stays in the member's list.
    SwallowExceptions(
        [&]
        {
            // Emptied before anything can fail, so the list does not keep faces of an earlier
            // body.
            m_Flaechen.RemoveAll();
            // A profile without a member has nothing left to shape and removes itself.
            if (!GetErstesHolz())
            {
                // Held while the removal takes it out of the store.
                const CRefPointer<CZierkopf_Base> halter(this);
                CLoeschDienste::Get().LoescheBearbeitung(this, TRUE);
                return;
            }
            if (pHolz && pHolz->GetKoerper())
                bGeschnitten = Schneide(*pHolz);
        },
        "Fehler in CZierkopf_Base::ModifyKoerper ");
    return bGeschnitten;
}

BOOL CZierkopf_Base::Schneide(CBearbeitetesHolz& holz)
{
    std::vector<CEbene> ebenen;
    bool bWinkelGross = false;
    // The last argument switches the outline off; just the planes are wanted here.
    BildeSchnittEbenen(ebenen, bWinkelGross, false);
    // A plane without a usable normal would spoil the cut; the rest of the chain is still used.
    std::erase_if(ebenen, [](const CEbene& ebene) { return !ebene.IsValid(); });
    // No planes is a valid result, for instance when the sizes allow no shape: the member stays
    // uncut and the call counts as done.
    if (ebenen.empty())
        return TRUE;
    CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(ebenen, GetFlaechenart());
    const BOOL bGeschnitten = MehrEbenenSchnittHolz(flaechen, &holz, bWinkelGross, TRUE, 10.0);
    // After the cut the faces are looked up by their planes, because the body then has new ones.
    // The break takes one face for a plane; a plane that left no face adds none.
    if (const CHolzMultiPlane* pKoerper = holz.GetKoerper())
        for (const CEbene& ebene : ebenen)
            for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
                if (CFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
                    pFlaeche && pFlaeche->GetEbene() && *pFlaeche->GetEbene() == ebene)
                {
                    m_Flaechen.Add(pFlaeche);
                    break;
                }
    return bGeschnitten;
}

// Builds a new body from copies of the noted faces at each call. The member m_pWahlKoerper holds
// it for the caller and lets go of the previous one.
CHolzMultiPlane* CZierkopf_Base::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    m_pWahlKoerper = new CHolzMultiPlane;
    for (int i = m_Flaechen.m_nBase; i <= m_Flaechen.GetUpperBound(); ++i)
        if (CFlaeche* pNeu = m_pWahlKoerper->AddObjFlaeche())
            pNeu->Kopiere(*m_Flaechen.GetAt(i));
    return m_pWahlKoerper;
}

// ---- the dialog

void CZierkopf_Base::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    const CString wo =
        CString("Fehler in ") + GetKlassenName() + "::DoDialog(BOOL bModal , UINT nCBID, void *uData)";
    // Dropped: a dialog handler; the profile keeps its values and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            const UINT nTitel = GetTitelId();
            CreateMapper(1, nTitel);
            AddPage(0, nTitel, IDD_STANDARD_PAGE);
            // The sizes come from the derived class in the order of its list; the side is added
            // for all shapes at the end.
            for (const UINT nWert : GetDialogWerte())
            {
                AddEingabe(nWert, 0);
                SetItemLabel(nWert, 0, nWert);
            }
            AddEingabe(IDS_ZIERKOPF_SEITE, 0);
            SetItemLabel(IDS_ZIERKOPF_SEITE, 0, IDS_ZIERKOPF_SEITE);
            UpdatePage(0);
            ShowDialog(bModal, nCBID, uData);
            // Set once the dialog has been shown. The two ids come back through OnDialogButton.
            SetButtons(IDS_STORE_LOAD, LoadLanguageString(IDS_STORE_LOAD), IDS_STORE_SAVE,
                       LoadLanguageString(IDS_STORE_SAVE), 0, "", 0, "", nullptr);
        },
        wo);
}

void CZierkopf_Base::Vorschau()
{
    CBearbeitetesHolz* pHolz = GetErstesHolz();
    if (!pHolz)
        return;
    // The member is recomputed before the cut, and the sheet is rebuilt after it, so that it shows
    // the result of both.
    pHolz->Aktualisieren(FALSE);
    ModifyKoerper(pHolz);
    CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
}

bool CZierkopf_Base::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    // Changes to other values need no handling of their own here, as the dialog writes them into
    // the profile; they lead straight to the preview. LadeMakro uses this by calling with id 0.
    nResult = 0;
    if (nValueId == IDS_ZIERKOPF_SEITE)
    {
        // The turn is read back after being set, so the field shows the value that SetWendung
        // really took over.
        SetWendung(m_Seite.m_Value);
        m_Seite.m_Value = GetWendung();
    }
    Vorschau();
    return true;
}

// Shared end of OK and cancel: nNeustart is the command to start again, or 0 for none.
void CZierkopf_Base::Abschliessen(UINT nNeustart)
{
    CBearbeitungsUmgebung& umgebung = CBearbeitungsUmgebung::Get();
    umgebung.HolzeditHolzVergessen();
    const SZierkopfBefehl& befehl = kZierkopfBefehle[m_nFormTyp];
    umgebung.SchliesseBearbeitungAb({befehl.nWahl}, nNeustart);
}

int CZierkopf_Base::EndData(UINT, void*)
{
    const CString wo =
        CString("Fehler in ") + GetKlassenName() + "::EndData(UINT /*nCBID*/ , void* /*uData*/)";
    // Dropped: a dialog handler; the ends profiled so far keep their profiles, the dialog closes.
    SwallowExceptions(
        [&]
        {
            // Holds the new profiles until the members have been recomputed.
            std::vector<CRefPointer<CZierkopf_Base>> kopien;
            // Entry 0 is the end this profile already sits on. With three picked ends, two copies
            // are made, each for the end noted in its entry.
            for (std::size_t i = 1; i < m_Auswahl.size(); ++i)
                if (CBearbeitetesHolz* pHolz = m_Auswahl[i].first)
                    kopien.emplace_back(Kopie(*pHolz, m_Auswahl[i].second));
            // Without a pick list, as for copies made by Kopie, just the profile's own member is
            // recomputed.
            if (m_Auswahl.empty())
            {
                if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                    pHolz->Aktualisieren(TRUE);
            }
            // Runs after the copies are made, so a member picked at both ends is recomputed with
            // both profiles attached.
            for (const auto& [pHolz, nArt] : m_Auswahl)
                if (pHolz)
                    pHolz->Aktualisieren(TRUE);
            m_Auswahl.clear();
            Abschliessen(kZierkopfBefehle[m_nFormTyp].nBefehl);
        },
        wo);
    return 0;
}

// The removal from the store stands outside the guarded part, so it also happens when the clean-up
// before it throws. The halter keeps this object alive until the function returns.
BOOL CZierkopf_Base::DOnRollBack(UINT, void*)
{
    // Held while it leaves its member and the store.
    const CRefPointer<CZierkopf_Base> halter(this);
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        [&]
        {
            // Taken before the profile leaves its member; afterwards there would be no way to find
            // the member that has to be recomputed.
            const std::vector<CBearbeitetesHolz*> hoelzer = GetHoelzer();
            RemoveHolz();
            LeereHolzListe();
            m_Auswahl.clear();
            if (!hoelzer.empty())
                hoelzer.front()->Aktualisieren(TRUE);
            Abschliessen(0);
        },
        "Fehler in CZierkopf_Base::DOnRollBack ");
    // A cancelled profile is no part of the project: it is not saved with it.
    RemoveFromDataBase();
    return FALSE;
}

int CZierkopf_Base::OnDialogButton(UINT nCommandId)
{
    if (nCommandId == IDS_STORE_LOAD)
        LadeMakro();
    else if (nCommandId == IDS_STORE_SAVE)
        SpeichereMakro();
    return 1;
}

// ---- the macros

void CZierkopf_Base::InMakro(CZierkopfMakro& makro) const
{
    // Stores the sizes as they are, unscaled. The member's height goes into the macro beside them,
    // and loading works out the scale from it.
    makro.m_Radius = m_Radius;
    makro.m_Stufe = m_Stufe;
    makro.m_Fuss = m_Fuss;
}

// k is the new member's height divided by the macro's: from 0.2 to 0.24 it is 1.2, and a radius of
// 0.07 becomes 0.084.
void CZierkopf_Base::AusMakro(const CZierkopfMakro& makro, double k)
{
    m_Radius = ZierkopfSkaliert(makro.m_Radius, k);
    m_Stufe = ZierkopfSkaliert(makro.m_Stufe, k);
    m_Fuss = ZierkopfSkaliert(makro.m_Fuss, k);
}

BOOL CZierkopf_Base::SpeichereMakro()
{
    const CBearbeitetesHolz* pHolz = GetErstesHolz();
    if (!pHolz)
        return FALSE;
    // The planes are a by-product and are dropped; the call is made with bKontur true to fill
    // m_Kontur.
    std::vector<CEbene> ebenen;
    bool bWinkelGross = false;
    BildeSchnittEbenen(ebenen, bWinkelGross, true);
    m_bKontur = false;
    const CRefPointer<CZierkopfMakro> pMakro(new CZierkopfMakro(m_nFormTyp, FALSE));
    // The height is the reference for scaling, so it must be the same measure that LadeMakro takes
    // from the target member.
    SetzeGesetzt(pMakro->m_Hoehe, ZierkopfHolzHoehe(*pHolz));
    InMakro(*pMakro);
    for (int i = m_Kontur.m_nBase; i <= m_Kontur.GetUpperBound(); ++i)
        pMakro->AddKontur(*m_Kontur.GetAt(i));
    CString strPfad;
    return pMakro->SpeichernUnter(strPfad, IDS_ZIERKOPF_MAKRO_SPEICHERN, IDS_ZIERKOPF_MAKRO_NICHT_GESPEICHERT,
                                  ZierkopfMakroDatei(m_nFormTyp).nFilter,
                                  CZierkopfMakroWahl::Get().GetOrdner());
}

void CZierkopf_Base::LadeMakro()
{
    // When nothing is chosen the values stay, and the refresh and preview below run all the same.
    if (const CRefPointer<CZierkopfMakro> pMakro = CZierkopfMakroWahl::Get().Waehle(m_nFormTyp))
    {
        const CBearbeitetesHolz* pHolz = GetErstesHolz();
        const double dHoehe = pHolz ? ZierkopfHolzHoehe(*pHolz) : 0.0;
        // The chooser reads only macros of a positive height; a member without body takes nothing.
        if (dHoehe > 0.0)
            AusMakro(*pMakro, dHoehe / pMakro->m_Hoehe.m_Value);
    }
    // Refresh comes first so that the fields show the loaded sizes; id 0 then triggers the preview
    // without touching the side.
    Refresh();
    int nErgebnis = 0;
    OnUpdateDataItemEx(0, 0, 0, nErgebnis);
}

// ---- the record

void CZierkopf_Base::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    // The two optional parts appeared with versions 3 and 2 and stand before the older fields, so
    // a record of version 1 begins directly with the shape number.
    if (wVersion >= 3)
        SerializeItems(ar, m_Reserve);
    if (wVersion >= 2)
        m_Flaechen.Serialize(ar);
    // Written as LONG to fix the width in the file; the reading branch uses the same type.
    if (ar.IsStoring())
        ar << static_cast<LONG>(m_nFormTyp) << static_cast<LONG>(m_nReserve);
    else
    {
        LONG nFormTyp = 0, nReserve = 0;
        ar >> nFormTyp >> nReserve;
        // The number later indexes the command table, so a damaged record has to stop here with an
        // archive exception.
        if (nFormTyp < kKonkav || nFormTyp > kGeradeAbschnitte)
            AfxThrowArchiveException(CArchiveException::badSchema);
        m_nFormTyp = nFormTyp;
        m_nReserve = nReserve;
    }
    SerializeItems(ar, m_Art, m_Radius, m_Stufe, m_Fuss);
    // The side is not part of the record; it is taken from the turn that the base part has read.
    if (ar.IsLoading())
        SetzeGesetzt(m_Seite, GetWendung());
}

// ==== the five profiles

#define ZIERKOPF_KLASSE(Klasse, nForm, nTitel, nText)                                                        \
    IMPLEMENT_SERIAL(Klasse, CZierkopf_Base, VERSIONABLE_SCHEMA | Klasse::kVersion)                          \
    Klasse::Klasse(CBearbeitetesHolz& holz, int nArt, const Klasse* pVorlage,                                \
                   const std::vector<Kopf>& auswahl)                                                         \
    {                                                                                                        \
        Beginne(nForm, holz, nArt, pVorlage, auswahl);                                                       \
    }                                                                                                        \
    CZierkopf_Base* Klasse::Kopie(CBearbeitetesHolz& holz, int nArt) const                                   \
    {                                                                                                        \
        return new Klasse(holz, nArt, this, {});                                                             \
    }                                                                                                        \
    UINT Klasse::GetTitelId() const                                                                          \
    {                                                                                                        \
        return nTitel;                                                                                       \
    }                                                                                                        \
    UINT Klasse::GetTextId() const                                                                           \
    {                                                                                                        \
        return nText;                                                                                        \
    }

// For each shape the macro supplies the constructor, the copy and two text ids. Kopie passes this
// as the template and an empty pick list, so the new profile takes the values and opens no dialog;
// the caller takes charge of the object.
ZIERKOPF_KLASSE(CZierkopf_Konkav, kKonkav, IDS_ZIERKOPF_KONKAV_TITEL, IDS_BEARB_ZIERKOPF_KONKAV)
ZIERKOPF_KLASSE(CZierkopf_Konvex, kKonvex, IDS_ZIERKOPF_KONVEX_TITEL, IDS_BEARB_ZIERKOPF_KONVEX)
ZIERKOPF_KLASSE(CZierkopf_Geschweift, kGeschweift, IDS_ZIERKOPF_GESCHWEIFT_TITEL,
                IDS_BEARB_ZIERKOPF_GESCHWEIFT)
ZIERKOPF_KLASSE(CZierkopf_Rundbogen, kRundbogen, IDS_ZIERKOPF_RUNDBOGEN_TITEL, IDS_BEARB_ZIERKOPF_RUNDBOGEN)
ZIERKOPF_KLASSE(CZierkopf_gerade_Abschnitte, kGeradeAbschnitte, IDS_ZIERKOPF_GERADE_TITEL,
                IDS_BEARB_ZIERKOPF_GERADE)
#undef ZIERKOPF_KLASSE

// ---- concave and convex

void CZierkopf_Konkav::Serialize(CArchive& ar)
{
    // The base part stands first, followed by the class's own version word, although this shape
    // adds no sizes.
    CZierkopf_Base::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
}

void CZierkopf_Konvex::Serialize(CArchive& ar)
{
    CZierkopf_Base::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
}

// From the end inwards the chain is a step, a hollow quarter circle, a second step and the foot. A
// missing member or body leaves the list empty.
void CZierkopf_Konkav::BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur)
{
    SwallowExceptions(
        [&]
        {
            const CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!pHolz || !pHolz->GetKoerper())
                return;
            const SProfilRahmen r = ProfilRahmen(*pHolz);
            BeginneKontur(r, bKontur);
            bWinkelGross = false;
            const double R = m_Radius.m_Value, T = m_Stufe.m_Value, F = m_Fuss.m_Value, h = r.h;
            // The depth that stays untouched above the first step. For h = 0.2 with R = 0.07 and T
            // = F = 0.03 it is 0.07; the chain then reaches 2T + R = 0.13 inwards.
            const double rest = h - F - T - R;
            const bool bStufen = T > kMindestStufe;
            // The outline starts half as far again inside the member as the shape reaches, so that
            // a saved macro shows some of the uncut member too.
            AddKontur(r.Punkt(1.5 * (2 * T + R), 0), r.p0);
            // Plane and outline point come from the same place. A step that is too small loses its
            // plane, but its point stays, so the outline remains connected.
            const auto ebene = [&](bool bBauen, double w, double d, const CPunkt& n)
            {
                if (bBauen)
                    ebenen.emplace_back(r.Punkt(w, d), n);
                AddKontur(r.Punkt(w, d));
            };
            ebene(bStufen, 0, rest, -1.0 * r.s);
            ebene(bStufen, T, rest, r.o);
            if (R > kMindestRadius)
                for (int k = 0; k <= 4; ++k)
                {
                    // Five tangent planes, 22.5 degrees apart, stand for the quarter circle around
                    // (T, rest + T + R). Their normals point to that centre, which lies in the
                    // part that goes, and this makes the shape hollow.
                    const double a = k * kPi / 8;
                    ebene(true, T + R * std::sin(a), rest + T + R - R * std::cos(a),
                          r.Richtung(std::sin(a), -std::cos(a)));
                }
            // With the sizes above, the second step runs from (0.10, 0.17) to (0.13, 0.17), and
            // the foot drops from there to 0.2.
            ebene(bStufen, T + R, rest + T + R, -1.0 * r.s);
            ebene(bStufen, 2 * T + R, rest + T + R, r.o);
            AddKontur(r.Punkt(2 * T + R, h));
            AddKontur(r.Punkt(1.5 * (2 * T + R), h));
        },
        "Fehler in CZierkopf_Konkav::BildeSchnittEbenen(CArray<CEbene* , CEbene*>&eArr, bool bWinkelGross)");
}

void CZierkopf_Konvex::BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur)
{
    SwallowExceptions(
        [&]
        {
            const CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!pHolz || !pHolz->GetKoerper())
                return;
            const SProfilRahmen r = ProfilRahmen(*pHolz);
            BeginneKontur(r, bKontur);
            const double R = m_Radius.m_Value, T = m_Stufe.m_Value, F = m_Fuss.m_Value, h = r.h;
            // Without a step the arc begins directly at the end face, and the cutter is told so
            // through this flag.
            bWinkelGross = IsZero(T);
            // For h = 0.2, R = 0.07 and F = 0.03 this is 0.10. With T = 0.03 the arc then runs
            // from (0.03, 0.10) to (0.10, 0.17).
            const double rest = h - F - R;
            AddKontur(r.Punkt(1.5 * (R + T), 0), r.p0);
            if (T > kMindestStufe)
                ebenen.emplace_back(r.Punkt(0, rest), -1.0 * r.s);
            AddKontur(r.Punkt(0, rest));
            if (R > kMindestRadius)
                for (int k = 1; k <= 5; ++k)
                {
                    // Without a step the first tangent plane would coincide with the end face, and
                    // without a foot the fifth would coincide with the member's side. Neither
                    // would take anything away.
                    if ((k == 1 && IsZero(T)) || (k == 5 && IsZero(F)))
                        continue;
                    const double a = (k - 1) * kPi / 8;
                    // The centre is (T + R, rest), inside the wood, and the normals point away
                    // from it; in the concave shape they point towards the centre.
                    const CPunkt p = r.Punkt(T + R - R * std::cos(a), rest + R * std::sin(a));
                    ebenen.emplace_back(p, r.Richtung(std::cos(a), -std::sin(a)));
                    AddKontur(p);
                }
            // The foot's plane faces outwards at the inner end of the arc. Its outline points
            // follow even when the plane is left out.
            if (F > kMindestStufe)
                ebenen.emplace_back(r.Punkt(R + T, rest + R), r.o);
            AddKontur(r.Punkt(R + T, rest + R));
            AddKontur(r.Punkt(R + T, h));
            AddKontur(r.Punkt(1.5 * (R + T), h));
        },
        "Fehler in CZierkopf_Konvex::BildeSchnittEbenen(CArray<CEbene* , CEbene*>&eArr, bool bWinkelGross)");
}

// ---- curved

double CZierkopf_Geschweift::GetMass(int n) const
{
    // The array order fixes the public numbers: 4 is the angle, 5 the height at the end, and 9 the
    // length. The range test guards the index n − 4.
    const std::array<double, 6> werte{m_Winkel.m_Value,    m_HoeheEnde.m_Value,       m_HoeheTief.m_Value,
                                      m_HoeheHoch.m_Value, m_HoeheKurvenende.m_Value, m_Laenge.m_Value};
    return n >= 4 && n <= 9 ? werte[n - 4] : CZierkopf_Base::GetMass(n);
}

void CZierkopf_Geschweift::RegisterWerte()
{
    CZierkopf_Base::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_ZIERKOPF_WINKEL, &m_Winkel},
                                                  {IDS_ZIERKOPF_HOEHE_ENDE, &m_HoeheEnde},
                                                  {IDS_ZIERKOPF_HOEHE_TIEF, &m_HoeheTief},
                                                  {IDS_ZIERKOPF_HOEHE_HOCH, &m_HoeheHoch},
                                                  {IDS_ZIERKOPF_HOEHE_KURVENENDE, &m_HoeheKurvenende},
                                                  {IDS_ZIERKOPF_KURVENLAENGE, &m_Laenge}};
    AddWerte(werte);
}

std::span<const UINT> CZierkopf_Geschweift::GetDialogWerte() const
{
    static constexpr std::array<UINT, 6> kWerte{IDS_ZIERKOPF_WINKEL,           IDS_ZIERKOPF_HOEHE_ENDE,
                                                IDS_ZIERKOPF_HOEHE_TIEF,       IDS_ZIERKOPF_HOEHE_HOCH,
                                                IDS_ZIERKOPF_HOEHE_KURVENENDE, IDS_ZIERKOPF_KURVENLAENGE};
    return kWerte;
}

void CZierkopf_Geschweift::SetzeVorgaben(double h)
{
    // The angle starts about 5.7 degrees above a right angle. The heights and the length are
    // fractions and multiples of h that pass the limits in BildeSchnittEbenen.
    m_Winkel.SetBogenmass(kPi / 2 + 0.1);
    SetzeGesetzt(m_HoeheEnde, 0.1 * h);
    SetzeGesetzt(m_HoeheTief, 0.05 * h);
    SetzeGesetzt(m_HoeheHoch, 0.25 * h);
    SetzeGesetzt(m_HoeheKurvenende, 0.2 * h);
    SetzeGesetzt(m_Laenge, 5 * h);
}

void CZierkopf_Geschweift::KopiereWerte(const CZierkopf_Base& vorlage)
{
    // The cast holds because the constructor takes a template of its own class, and Beginne passes
    // on just that one.
    const auto& v = static_cast<const CZierkopf_Geschweift&>(vorlage);
    m_Winkel = v.m_Winkel;
    m_HoeheEnde = v.m_HoeheEnde;
    m_HoeheTief = v.m_HoeheTief;
    m_HoeheHoch = v.m_HoeheHoch;
    m_HoeheKurvenende = v.m_HoeheKurvenende;
    m_Laenge = v.m_Laenge;
}

void CZierkopf_Geschweift::InMakro(CZierkopfMakro& makro) const
{
    makro.m_Winkel = m_Winkel;
    makro.m_HoeheEnde = m_HoeheEnde;
    makro.m_HoeheTief = m_HoeheTief;
    makro.m_HoeheHoch = m_HoeheHoch;
    makro.m_HoeheKurvenende = m_HoeheKurvenende;
    makro.m_Laenge = m_Laenge;
}

void CZierkopf_Geschweift::AusMakro(const CZierkopfMakro& makro, double k)
{
    // An angle does not depend on the member's size, so it is taken without the factor, unlike the
    // lengths.
    m_Winkel = makro.m_Winkel;
    m_HoeheEnde = ZierkopfSkaliert(makro.m_HoeheEnde, k);
    m_HoeheTief = ZierkopfSkaliert(makro.m_HoeheTief, k);
    m_HoeheHoch = ZierkopfSkaliert(makro.m_HoeheHoch, k);
    m_HoeheKurvenende = ZierkopfSkaliert(makro.m_HoeheKurvenende, k);
    m_Laenge = ZierkopfSkaliert(makro.m_Laenge, k);
}

void CZierkopf_Geschweift::Serialize(CArchive& ar)
{
    CZierkopf_Base::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    // The order of the items is the file format and must be the same for writing and reading.
    SerializeItems(ar, m_Winkel, m_HoeheEnde, m_HoeheTief, m_HoeheHoch, m_HoeheKurvenende, m_Laenge);
}

void CZierkopf_Geschweift::BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur)
{
    SwallowExceptions(
        [&]
        {
            const CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!pHolz || !pHolz->GetKoerper())
                return;
            const SProfilRahmen r = ProfilRahmen(*pHolz);
            BeginneKontur(r, bKontur);
            const double h = r.h, W = m_Winkel.m_Value, H0 = m_HoeheEnde.m_Value, H1 = m_HoeheHoch.m_Value,
                         H3 = m_HoeheKurvenende.m_Value, L = m_Laenge.m_Value;
            // Sizes outside these limits leave the list empty, so the member stays uncut. The
            // angle must lie strictly between 45 and 135 degrees, which also keeps its tangent
            // away from 0 in the divisions below.
            if (!(W > kPi / 4 && W < 3 * kPi / 4 && H0 <= 0.8 * h && H1 <= 0.95 * h && H3 <= 0.95 * h &&
                  L > h))
                return;
            // The low point stays below the high point, and off the end's height.
            if (m_HoeheTief.m_Value + 0.01 * h > H1)
                SetzeGesetzt(m_HoeheTief, H1 - 0.01 * h);
            // Follows the correction above, because that one can itself bring the low point to 0.
            // Both write into the field, so the profile keeps the corrected height.
            if (IsZero(m_HoeheTief.m_Value))
                SetzeGesetzt(m_HoeheTief, 0.0001 * h);
            // Read after both corrections; a copy made earlier would carry the old height.
            const double H2 = m_HoeheTief.m_Value;

            // The curve: its cubic through the end point, the high and the low point and the curve's
            // end, the two inner points moved three times onto the cubic's stationary points. No real
            // stationary point, or points that meet, leave the member uncut.
            const std::array<double, 4> ys{0.0, H1 - H0, H2 - H0, H3 - H0};
            Kubik c;
            // The first guess puts the inner points at 0.2 and 0.83 of the length. The ordinates
            // are measured from the height at the end, which is why the first one is 0.
            if (!KubikDurch({0.0, 0.2 * L, 0.83 * L, L}, ys, c))
                return;
            for (int nDurchgang = 0; nDurchgang < 3; ++nDurchgang)
            {
                // Discriminant of the slope 3·c3·x² + 2·c2·x + c1. If it is negative the root does
                // not exist, and a c3 near 0 would make the divisions by 6·c3 fail.
                const double dDiskriminante = 4 * c[2] * c[2] - 12 * c[3] * c[1];
                if (dDiskriminante < 0.0 || IsZero(c[3]))
                    return;
                const double dWurzel = std::sqrt(dDiskriminante);
                const double xMinus = (-2 * c[2] + dWurzel) / (6 * c[3]);
                const double xPlus = (-2 * c[2] - dWurzel) / (6 * c[3]);
                if (!KubikDurch({0.0, xMinus, xPlus, L}, ys, c))
                    return;
            }
            // Overflow or NaN would slip through the comparisons above, so the coefficients are
            // checked once more before planes are built from them.
            for (const double a : c)
                if (!std::isfinite(a))
                    return;

            // Seen along the cross direction the chain turns against the other profiles' chains:
            // the cut keeps the other side.
            bWinkelGross = true;
            // One fourteenth of the length, so plane 15 of the chain would lie at x = L.
            const double sigma = L * 0.07142857142857142;
            // o reverses between the two ends, so q has to reverse with it; otherwise the cross
            // products below would point to opposite sides at start and end.
            const CPunkt q = GetArt() == CHolzFlaeche::kAnfangsKopf ? -1.0 * r.q : r.q;
            CPunkt p1 = r.Punkt(0.001, 0);
            const double v = h - H0;
            CPunkt b = r.Punkt(0.001, v);
            // Tilts the end by moving one of its two points inwards: the upper one up to 90
            // degrees, the lower one above, where the tangent is negative. With v = 0.18, 60
            // degrees moves the upper point by about 0.104.
            if (W <= kPi / 2)
                p1 = p1 - (v / std::tan(W)) * r.o;
            else
                b = b + (v / std::tan(W)) * r.o;
            const CPunkt g = p1 - 1.5 * L * r.o;
            AddKontur(g, p1);
            // At a right angle the end is left as it is and gets no plane of its own.
            if (!IsZero(W - kPi / 2))
                ebenen.emplace_back(p1, (p1 - b).Kreuzprodukt(q));
            // Declared outside the loop, because the last point and tangent are needed after it.
            CPunkt p, t;
            for (int k = 1; k <= kKurvenEbenen; ++k)
            {
                const double x = (k - 1) * sigma;
                // x grows inwards while o points outwards, so the tangent towards the end takes
                // the slope with a minus sign.
                t = r.o - KubikSteigung(c, x) * r.s;
                t.Normiere();
                // The point starts from b, which lies at the height of the end, and adds the
                // cubic's value along s.
                p = b - x * r.o + KubikWert(c, x) * r.s;
                // Below the curve, into what goes; the last plane runs on as the chain's end.
                ebenen.emplace_back(p, t.Kreuzprodukt(q));
                AddKontur(p);
            }
            const CEbene bezug(r.p0, r.s);
            if (CPunkt treffer; bezug.Durchstosspunkt(p, treffer, &t))
            {
                AddKontur(treffer);
                AddKontur(g - h * r.s);
            }
        },
        "Fehler in CZierkopf_Geschweift::BildeSchnittEbenen(CArray<CEbene* , CEbene*>&eArr, bool "
        "bWinkelGross)");
}

// ---- arch

bool CZierkopf_Rundbogen::Bogen(double dSehne, double dStich, SBogen& bogen)
{
    // A rise of 0 gives no circle, one of half the chord or more no segment below a semicircle.
    if (!(dStich > 0.0) || !(dSehne > 2 * dStich))
        return false;
    // Circle through the chord's ends at the given rise: r = d0 + dStich, with d0 from the centre
    // to the chord. A chord of 0.4 and a rise of 0.03 give d0 ≈ 0.652, r ≈ 0.682 and a half angle
    // of about 17 degrees.
    bogen.d0 = (dSehne * dSehne - 4 * dStich * dStich) / (8 * dStich);
    bogen.r = (dSehne * dSehne + 4 * dStich * dStich) / (8 * dStich);
    bogen.alpha = std::atan(dSehne / (2 * bogen.d0));
    return std::isfinite(bogen.d0) && std::isfinite(bogen.r) && bogen.d0 > 0.0;
}

double CZierkopf_Rundbogen::GetMass(int n) const
{
    // Numbers 4 to 6 stand for chord, rise and distance of the arch's middle; the others go to the
    // base.
    const std::array<double, 3> werte{m_Sehne.m_Value, m_Stich.m_Value, m_Abstand.m_Value};
    return n >= 4 && n <= 6 ? werte[n - 4] : CZierkopf_Base::GetMass(n);
}

void CZierkopf_Rundbogen::RegisterWerte()
{
    CZierkopf_Base::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_ZIERKOPF_SEHNE, &m_Sehne},
                                                  {IDS_ZIERKOPF_STICH, &m_Stich},
                                                  {IDS_ZIERKOPF_BOGENMITTE, &m_Abstand}};
    AddWerte(werte);
}

std::span<const UINT> CZierkopf_Rundbogen::GetDialogWerte() const
{
    static constexpr std::array<UINT, 3> kWerte{IDS_ZIERKOPF_SEHNE, IDS_ZIERKOPF_STICH,
                                                IDS_ZIERKOPF_BOGENMITTE};
    return kWerte;
}

void CZierkopf_Rundbogen::SetzeVorgaben(double h)
{
    // For h = 0.2 the arch is 0.4 wide and 0.03 high with its middle 0.6 from the end, so 0.4 of
    // the end stays whole in front of it.
    SetzeGesetzt(m_Sehne, 2 * h);
    SetzeGesetzt(m_Stich, 0.15 * h);
    SetzeGesetzt(m_Abstand, 3 * h);
}

void CZierkopf_Rundbogen::KopiereWerte(const CZierkopf_Base& vorlage)
{
    const auto& v = static_cast<const CZierkopf_Rundbogen&>(vorlage);
    m_Sehne = v.m_Sehne;
    m_Stich = v.m_Stich;
    m_Abstand = v.m_Abstand;
}

void CZierkopf_Rundbogen::InMakro(CZierkopfMakro& makro) const
{
    makro.m_Sehne = m_Sehne;
    makro.m_Stich = m_Stich;
    makro.m_Abstand = m_Abstand;
}

void CZierkopf_Rundbogen::AusMakro(const CZierkopfMakro& makro, double k)
{
    // All three sizes are lengths and take the factor, so the arch keeps its proportions.
    m_Sehne = ZierkopfSkaliert(makro.m_Sehne, k);
    m_Stich = ZierkopfSkaliert(makro.m_Stich, k);
    m_Abstand = ZierkopfSkaliert(makro.m_Abstand, k);
}

void CZierkopf_Rundbogen::Serialize(CArchive& ar)
{
    CZierkopf_Base::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    SerializeItems(ar, m_Sehne, m_Stich, m_Abstand);
}

void CZierkopf_Rundbogen::BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur)
{
    SwallowExceptions(
        [&]
        {
            const CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!pHolz || !pHolz->GetKoerper())
                return;
            const SProfilRahmen r = ProfilRahmen(*pHolz);
            BeginneKontur(r, bKontur);
            bWinkelGross = false;
            const double C = m_Sehne.m_Value, E = m_Abstand.m_Value, h = r.h;
            // Half as far again as the inner end of the arch, which lies at E + C/2: for C = 0.4
            // and E = 0.6 that is 1.2.
            const double wAussen = 1.5 * (0.5 * C + E);
            AddKontur(r.Punkt(wAussen, 0), r.p0);
            AddKontur(r.Punkt(0, h));
            SBogen bogen;
            // When chord and rise make no usable circle, the outline becomes a plain rectangle and
            // no plane is added.
            if (Bogen(C, m_Stich.m_Value, bogen) && bogen.r > kMindestRadius)
                for (int k = 1; k <= kBogenEbenen; ++k)
                {
                    // Steps of a fifth of the half angle from one end of the chord: k = 6 is the
                    // crown, and k = 11 would be the other end.
                    const double a = -bogen.alpha + (k - 1) * 2 * bogen.alpha * 0.1;
                    // The circle's centre lies d0 beyond the member's side. At either chord end
                    // the depth is h, and at the crown it is h + d0 − r, that is h less the rise.
                    const CPunkt p = r.Punkt(E + bogen.r * std::sin(a), h + bogen.d0 - bogen.r * std::cos(a));
                    ebenen.emplace_back(p, r.Richtung(std::sin(a), -std::cos(a)));
                    AddKontur(p);
                }
            AddKontur(r.Punkt(wAussen, h));
        },
        "Fehler in CZierkopf_Rundbogen::BildeSchnittEbenen(CArray<CEbene* , CEbene*>&eArr, bool "
        "bWinkelGross)");
}

// ---- straight sections

double CZierkopf_gerade_Abschnitte::GetMass(int n) const
{
    // Numbers 4 to 7 alternate depth and angle of the first and the second section.
    const std::array<double, 4> werte{m_Tiefe1.m_Value, m_Winkel1.m_Value, m_Tiefe2.m_Value,
                                      m_Winkel2.m_Value};
    return n >= 4 && n <= 7 ? werte[n - 4] : CZierkopf_Base::GetMass(n);
}

void CZierkopf_gerade_Abschnitte::RegisterWerte()
{
    CZierkopf_Base::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_ZIERKOPF_TIEFE1, &m_Tiefe1},
                                                  {IDS_ZIERKOPF_WINKEL1, &m_Winkel1},
                                                  {IDS_ZIERKOPF_TIEFE2, &m_Tiefe2},
                                                  {IDS_ZIERKOPF_WINKEL2, &m_Winkel2}};
    AddWerte(werte);
}

std::span<const UINT> CZierkopf_gerade_Abschnitte::GetDialogWerte() const
{
    static constexpr std::array<UINT, 4> kWerte{IDS_ZIERKOPF_TIEFE1, IDS_ZIERKOPF_WINKEL1,
                                                IDS_ZIERKOPF_TIEFE2, IDS_ZIERKOPF_WINKEL2};
    return kWerte;
}

void CZierkopf_gerade_Abschnitte::SetzeVorgaben(double h)
{
    // Just the first section gets defaults. The second stays unset, which BildeSchnittEbenen reads
    // as a single cut.
    SetzeGesetzt(m_Tiefe1, 0.5 * h);
    m_Winkel1.SetBogenmass(kPi / 4);
}

void CZierkopf_gerade_Abschnitte::KopiereWerte(const CZierkopf_Base& vorlage)
{
    const auto& v = static_cast<const CZierkopf_gerade_Abschnitte&>(vorlage);
    // Whole values are assigned, not numbers, since the build asks whether the second depth is
    // unset.
    m_Tiefe1 = v.m_Tiefe1;
    m_Winkel1 = v.m_Winkel1;
    m_Tiefe2 = v.m_Tiefe2;
    m_Winkel2 = v.m_Winkel2;
}

void CZierkopf_gerade_Abschnitte::InMakro(CZierkopfMakro& makro) const
{
    makro.m_Tiefe1 = m_Tiefe1;
    makro.m_Winkel1 = m_Winkel1;
    makro.m_Tiefe2 = m_Tiefe2;
    makro.m_Winkel2 = m_Winkel2;
}

void CZierkopf_gerade_Abschnitte::AusMakro(const CZierkopfMakro& makro, double k)
{
    // The depths follow the member's height and the angles do not, so the sections keep their
    // slopes.
    m_Tiefe1 = ZierkopfSkaliert(makro.m_Tiefe1, k);
    m_Winkel1 = makro.m_Winkel1;
    m_Tiefe2 = ZierkopfSkaliert(makro.m_Tiefe2, k);
    m_Winkel2 = makro.m_Winkel2;
}

void CZierkopf_gerade_Abschnitte::Serialize(CArchive& ar)
{
    CZierkopf_Base::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    SerializeItems(ar, m_Tiefe1, m_Winkel1, m_Tiefe2, m_Winkel2);
}

void CZierkopf_gerade_Abschnitte::BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross,
                                                     bool bKontur)
{
    SwallowExceptions(
        [&]
        {
            const CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!pHolz || !pHolz->GetKoerper())
                return;
            const SProfilRahmen r = ProfilRahmen(*pHolz);
            BeginneKontur(r, bKontur);
            bWinkelGross = false;
            const double T1 = m_Tiefe1.m_Value, A1 = m_Winkel1.m_Value, T2 = m_Tiefe2.m_Value,
                         A2 = m_Winkel2.m_Value, h = r.h;
            // The second section counts when its depth is set and its direction differs from the
            // first. Equal angles would give two parallel planes, for which the single cut is
            // used.
            const bool bZwei = !m_Tiefe2.IsUnset() && !IsZero(std::sin(A2 - A1));
            // Reach of the cut at the far side, the angles being measured from the end face. For h
            // = 0.2, T1 = 0.1 and 45 degrees it is 0.1; a second section from 0.15 at 60 degrees
            // makes it 0.05 + 0.087 = 0.137.
            const double X =
                bZwei ? std::tan(A1) * (T2 - T1) + std::tan(A2) * (h - T2) : std::tan(A1) * (h - T1);
            AddKontur(r.Punkt(1.2 * X, 0), r.p0);
            AddKontur(r.Punkt(0, T1));
            // The normal is square to the slope and points outwards and away from s, into the
            // corner that goes.
            ebenen.emplace_back(r.Punkt(0, T1), r.Richtung(std::cos(A1), -std::sin(A1)));
            if (bZwei)
            {
                // Both planes meet here. In the example above this is 0.05 inwards at depth 0.15.
                const CPunkt j = r.Punkt(std::tan(A1) * (T2 - T1), T2);
                AddKontur(j);
                // With a larger second angle the wood bulges outwards at j; with a smaller one it
                // has an inward corner there, and the cutter has to know which.
                bWinkelGross = A2 > A1;
                ebenen.emplace_back(j, r.Richtung(std::cos(A2), -std::sin(A2)));
            }
            AddKontur(r.Punkt(X, h));
            AddKontur(r.Punkt(1.2 * X, h));
        },
        "Fehler in CZierkopf_gerade_Abschnitte::BildeSchnittEbenen(CArray<CEbene* , CEbene*>&eArr, bool "
        "bWinkelGross)");
}
