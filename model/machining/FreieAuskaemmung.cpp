/*
 * Cuts a row of notches into a member, starting from a reference point, each step with its own
 * distance, width and depth. The dialog edits one set of working values; UebernimmSchritt writes
 * them into the three lists at the current step and LadeSchritt fetches them back, so a page turn
 * stores first and moves afterwards. The cut reads only the lists: BestimmeRichtungen picks the
 * directions into the member, Schnittebenen turns the steps into planes and ModifyKoerper cuts
 * with them. Steps count from 1, and the three lists must stay equally long.
 */
#include "model/machining/FreieAuskaemmung.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/areas/Flaeche.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/Kamm.h"
#include "model/services/AenderungsVermerk.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/target/GenericDialogLink.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CFreie_Auskaemmung, CBaseBearbeitung, VERSIONABLE_SCHEMA | CFreie_Auskaemmung::kVersion)

namespace
{
// The first page belongs to step 1 and carries the direction choice; the second page is reused for
// every later step.
constexpr int kErsteSeite = 0;
constexpr int kSchrittSeite = 1;
} // namespace

CFreie_Auskaemmung::CFreie_Auskaemmung(CBearbeitetesHolz& holz, const CPunkt& bezugspunkt, int nRichtungswahl,
                                       BOOL bInDatenbank)
    : m_pBezugspunkt(new CObjPunkt(bezugspunkt))
{
    if (bInDatenbank)
        AddToDataBase(FALSE);
    SetzeGesetzt(m_Richtungswahl, nRichtungswahl);
    SetzeGesetzt(m_AktuellerSchritt, 1);
    // Step 1 must exist in the lists before the dialog opens, because UebernimmSchritt ignores a
    // step beyond their end.
    HaengeSchrittAn();
    // Has to come before DoDialog, which returns at once while there is no first member.
    AddHolz(holz);
    DoDialog(FALSE, 0, nullptr);
}

// ---- values

void CFreie_Auskaemmung::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CFreie_Auskaemmung::RegisterWerte()
{
    // The dialog pages refer to the values by these ids, so an id used in DoDialog needs its entry
    // here.
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_FREIE_AUSKAEMMUNG_RICHTUNG, &m_Richtungswahl},
                                                  {IDS_FREIE_AUSKAEMMUNG_ABSTAND, &m_Abstand},
                                                  {IDS_FREIE_AUSKAEMMUNG_BREITE, &m_Breite},
                                                  {IDS_FREIE_AUSKAEMMUNG_TIEFE, &m_Tiefe}};
    AddWerte(werte);
}

BOOL CFreie_Auskaemmung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_FREIE_AUSKAEMMUNG);
    return TRUE;
}

// ---- the dialog

void CFreie_Auskaemmung::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    if (!GetErstesHolz())
        return;
    CreateMapper(kSchrittSeite, IDS_FREIE_AUSKAEMMUNG);
    AddPage(kErsteSeite, IDS_FREIE_AUSKAEMMUNG, IDD_STANDARD_PAGE);
    for (const UINT nWert : {IDS_FREIE_AUSKAEMMUNG_RICHTUNG, IDS_FREIE_AUSKAEMMUNG_ABSTAND,
                             IDS_FREIE_AUSKAEMMUNG_BREITE, IDS_FREIE_AUSKAEMMUNG_TIEFE})
    {
        AddEingabe(nWert, kErsteSeite);
        SetItemLabel(nWert, kErsteSeite, nWert);
    }
    SetItemSchalter(IDS_FREIE_AUSKAEMMUNG_RICHTUNG, kErsteSeite);
    UpdatePage(kErsteSeite);
    AddPage(kSchrittSeite, IDS_FREIE_AUSKAEMMUNG, IDD_STANDARD_PAGE);
    // The direction is left out, since one choice holds for the whole row of notches.
    for (const UINT nWert :
         {IDS_FREIE_AUSKAEMMUNG_ABSTAND, IDS_FREIE_AUSKAEMMUNG_BREITE, IDS_FREIE_AUSKAEMMUNG_TIEFE})
    {
        AddEingabe(nWert, kSchrittSeite);
        SetItemLabel(nWert, kSchrittSeite, nWert);
    }
    UpdatePage(kSchrittSeite);
    ShowDialog(bModal, nCBID, uData);
}

CString CFreie_Auskaemmung::GetDialogTitel() const
{
    CString titel = LoadLanguageString(IDS_FREIE_AUSKAEMMUNG);
    titel.AppendFormat(" Nr. = %d", m_AktuellerSchritt.m_Value);
    return titel;
}

void CFreie_Auskaemmung::ZeigeAenderung()
{
    if (CBearbeitetesHolz* pHolz = GetErstesHolz())
        pHolz->Aktualisieren(1);
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
}

void CFreie_Auskaemmung::ZeigeSchritt()
{
    if (CGenericDialogLink* pDialog = GetDialog())
    {
        // Going from step 2 to step 3 ends on the same page, so the fields must be read again and
        // the caption renewed for the change of step to show.
        pDialog->SetCurrentPage(m_AktuellerSchritt.m_Value > 1 ? kSchrittSeite : kErsteSeite);
        pDialog->ReRead();
        pDialog->SetCaption(GetDialogTitel());
    }
}

bool CFreie_Auskaemmung::OnUpdateDataItemEx(UINT, int, int, int& nResult)
{
    // Dropped: a dialog handler called on every edited value; the dialog stays open.
    SwallowExceptions(
        [&]
        {
            // The edited values must be in the lists before the member is recomputed, because the
            // cut does not look at the working values.
            UebernimmSchritt();
            ZeigeAenderung();
        },
        "Fehler in CFreie_Auskaemmung::OnUpdateDataItemEx");
    nResult = 0;
    return true;
}

void CFreie_Auskaemmung::OnNextPage()
{
    // Dropped: a dialog handler; the page stays as the dialog turned it.
    SwallowExceptions(
        [&]
        {
            NaechsterSchritt();
            ZeigeSchritt();
            ZeigeAenderung();
        },
        "Fehler in CFreie_Auskaemmung::OnNextPage");
}

void CFreie_Auskaemmung::OnPrevPage()
{
    // Dropped: a dialog handler; the page stays as the dialog turned it.
    SwallowExceptions(
        [&]
        {
            // Turned back from the first page round to the last: there is no step before the first.
            if (const CGenericDialogLink* pDialog = GetDialog();
                pDialog && pDialog->GetCurrentPage() == kSchrittSeite)
                return;
            // From step 3 the dialog has already turned from page 1 to page 0; the step becomes 2,
            // and ZeigeSchritt brings page 1 up again.
            VorigerSchritt();
            ZeigeSchritt();
            ZeigeAenderung();
        },
        "Fehler in CFreie_Auskaemmung::OnPrevPage");
}

int CFreie_Auskaemmung::EndData(UINT, void*)
{
    // Takes over the last edits before the members are recomputed from the lists.
    UebernimmSchritt();
    for (CBearbeitetesHolz* pHolz : GetHoelzer())
        pHolz->Aktualisieren(1);
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    CBearbeitungsUmgebung& umgebung = CBearbeitungsUmgebung::Get();
    umgebung.HolzeditHolzVergessen();
    // The next notching starts with a new member pick.
    umgebung.SchliesseBearbeitungAb({0}, ID_HE_AUSKAEMMUNG_FREI);
    return 0;
}

BOOL CFreie_Auskaemmung::DOnRollBack(UINT, void*)
{
    // Closes the input without taking over what the fields still hold. Steps stored by earlier
    // edits or page turns are not undone here.
    CBearbeitungsUmgebung& umgebung = CBearbeitungsUmgebung::Get();
    umgebung.HolzeditHolzVergessen();
    umgebung.SchliesseBearbeitungAb({0}, 0);
    return FALSE;
}

// ---- the steps

bool CFreie_Auskaemmung::IstGueltig(const Double& abstand, const Double& breite, const Double& tiefe)
{
    // All three values must have been entered. The distance has no lower limit, so 0 is accepted
    // and puts the notch right at the reference point or against the previous notch; the width
    // must exceed kMindestBreite and the depth must be above 0.
    return abstand.m_Status == CBasisWert::kEntered && breite.m_Status == CBasisWert::kEntered &&
           breite.m_Value > kMindestBreite && tiefe.m_Status == CBasisWert::kEntered && tiefe.m_Value > 0.0;
}

// A new step starts as a copy of the working values, so after step 1 with width 0.1 step 2 also
// begins with 0.1. Each list gets an object of its own, and later edits of the working values do
// not reach it.
void CFreie_Auskaemmung::HaengeSchrittAn()
{
    m_Abstaende.Add(new Double(m_Abstand));
    m_Breiten.Add(new Double(m_Breite));
    m_Tiefen.Add(new Double(m_Tiefe));
}

void CFreie_Auskaemmung::LadeSchritt(int i)
{
    m_Abstand = GetAbstand(i);
    m_Breite = GetBreite(i);
    m_Tiefe = GetTiefe(i);
}

void CFreie_Auskaemmung::UebernimmSchritt()
{
    const int i = m_AktuellerSchritt.m_Value;
    // Steps run from 1 to the number of stored steps; any other number leaves the lists unchanged.
    if (i < 1 || i > GetSchrittAnzahl())
        return;
    m_Abstaende.SetAt(i, new Double(m_Abstand));
    m_Breiten.SetAt(i, new Double(m_Breite));
    m_Tiefen.SetAt(i, new Double(m_Tiefe));
}

void CFreie_Auskaemmung::NaechsterSchritt()
{
    UebernimmSchritt();
    SetzeGesetzt(m_AktuellerSchritt, m_AktuellerSchritt.m_Value + 1);
    // With two steps stored, going from 1 to 2 loads step 2, while going from 2 to 3 appends a
    // third. The step grows by one at a time, so one append is enough.
    if (GetSchrittAnzahl() < m_AktuellerSchritt.m_Value)
        HaengeSchrittAn();
    else
        LadeSchritt(m_AktuellerSchritt.m_Value);
}

void CFreie_Auskaemmung::VorigerSchritt()
{
    // Stores the edits even at step 1, where the step then stays the same.
    UebernimmSchritt();
    if (m_AktuellerSchritt.m_Value <= 1)
        return;
    SetzeGesetzt(m_AktuellerSchritt, m_AktuellerSchritt.m_Value - 1);
    LadeSchritt(m_AktuellerSchritt.m_Value);
}

// ---- the cut

BOOL CFreie_Auskaemmung::BestimmeRichtungen(const CBearbeitetesHolz& holz, CPunkt& a, CPunkt& b,
                                            CPunkt& c) const
{
    if (!m_pBezugspunkt)
        return FALSE;
    const CPunkt p(*m_pBezugspunkt);
    CPunkt pMin, pMax;
    holz.HuellKoerper(pMin, pMax);
    CPunkt achsen[3];
    holz.GetRichtungen(achsen[0], achsen[1], achsen[2]);
    CPunkt* ergebnisse[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i)
    {
        // Example for an axis on which the box reaches from 0 to 4: a point at 3.8 has dMin 3.8
        // and dMax -0.2, lies nearer to the upper face and gets -v. A point at 0.5 has dMin 0.5
        // and dMax -3.5 and gets v. At equal distances the lower face decides.
        const CPunkt& v = achsen[i];
        const double dMin = CEbene(pMin, v).Abstand(p);
        const double dMax = CEbene(pMax, v).Abstand(p);
        // Into the member from the box face across the axis that lies nearest to the point.
        if (std::fabs(dMax) < std::fabs(dMin))
            *ergebnisse[i] = dMin >= 0.0 ? -v : v;
        else
            *ergebnisse[i] = dMax < 0.0 ? v : -v;
    }
    return TRUE;
}

std::vector<CEbene> CFreie_Auskaemmung::Schnittebenen(const CBearbeitetesHolz& holz) const
{
    std::vector<CEbene> ebenen;
    CPunkt a, b, c;
    if (!BestimmeRichtungen(holz, a, b, c))
        return ebenen;
    // The notches follow one another along a and go in along c. Any choice other than 0 exchanges
    // the two cross directions, so the notches go in from the neighbouring side.
    if (m_Richtungswahl.m_Value != 0)
        std::swap(b, c);
    const CPunkt p(*m_pBezugspunkt);
    // The running offset along a. Steps with distance 0.5 and width 0.1, then 0.3 and 0.1, give
    // notches from 0.5 to 0.6 and from 0.9 to 1.0: each distance counts from the end of the notch
    // before.
    double s = 0.0;
    const int nLetzter = GetSchrittAnzahl();
    for (int i = 1; i <= nLetzter; ++i)
    {
        const Double& d = GetAbstand(i);
        const Double& w = GetBreite(i);
        const Double& t = GetTiefe(i);
        // A skipped step adds neither its distance nor its width, so the following notches move
        // up.
        if (!IstGueltig(d, w, t))
            continue;
        s += d.m_Value;
        const CPunkt q1 = p + s * a + t.m_Value * c;
        const CPunkt q2 = q1 + w.m_Value * a;
        s += w.m_Value;
        // The planes are listed in the order of the contour: first wall, floor at the depth of the
        // step, second wall.
        ebenen.emplace_back(q1, a);
        ebenen.emplace_back(q1, -c);
        ebenen.emplace_back(q2, -a);
        // Links this notch to the next by a plane set back from the floor by kAustritt, against
        // the cutting direction. Two valid steps thus give 3 + 1 + 3 = 7 planes.
        if (i != nLetzter)
            ebenen.emplace_back(q2 - kAustritt * c, -c);
    }
    return ebenen;
}

BOOL CFreie_Auskaemmung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || !pHolz->GetKoerper() || !m_pBezugspunkt)
        return FALSE;
    BOOL bGeschnitten = FALSE;
    // A failure leaves the member with the body it had and answers FALSE; the log names it.
    SwallowExceptions(
        [&]
        {
            const std::vector<CEbene> ebenen = Schnittebenen(*pHolz);
            if (ebenen.empty())
            {
                // Without a valid step there is nothing to cut; that counts as success and leaves
                // the body unchanged.
                bGeschnitten = TRUE;
                return;
            }
            CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(ebenen, CKamm::kKammFlaeche);
            bGeschnitten = MehrEbenenSchnittHolz(flaechen, pHolz, FALSE, TRUE, kFang);
        },
        "Fehler in CFreie_Auskaemmung::ModifyKoerper");
    return bGeschnitten;
}

// ---- the record

void CFreie_Auskaemmung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kVersion, kHoechsteVersion, 1);
    m_Abstaende.Serialize(ar);
    m_Breiten.Serialize(ar);
    m_Tiefen.Serialize(ar);
    // Beside the lists, only the direction choice and the reference point are written. The working
    // values and the current step are not part of what is stored here.
    SerializeItems(ar, m_Richtungswahl, m_pBezugspunkt);
    // The cut runs through all three lists with one count and uses each entry unchecked, so a
    // record with a missing entry is refused while loading.
    if (ar.IsLoading() && !SchritteVollstaendig())
        AfxThrowArchiveException(CArchiveException::badSchema);
}

// Three distances with two widths give false, as does a null entry in any list; three empty lists
// pass.
bool CFreie_Auskaemmung::SchritteVollstaendig() const
{
    const int n = GetSchrittAnzahl();
    if (m_Breiten.GetSize() != n || m_Tiefen.GetSize() != n)
        return false;
    for (int i = 1; i <= n; ++i)
        if (!m_Abstaende.GetAt(i) || !m_Breiten.GetAt(i) || !m_Tiefen.GetAt(i))
            return false;
    return true;
}
