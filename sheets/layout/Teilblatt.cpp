/*
 * Shows the drawings of a layout section on the sheet. A section keeps a rectangle and a list of
 * drawing records; from these it builds areas that the sheet owns and the section merely points
 * to. A changed frame leads to Aktualisiere, which reads the new rectangle, takes the old areas
 * off the sheet, builds new ones and sets the sheet's reference area. Window and scale are written
 * back to the records, so that they survive the next build. Areas must leave the sheet before
 * their records go, and a sheet that goes must be forgotten through VergissBereiche.
 */
#include "sheets/layout/Teilblatt.h"

#include "core/ProgramExceptions.h"
#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/store/DataBase.h"
#include "core/store/SetIter.h"
#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "drawings/titleblock/ZKopf.h"
#include "model/computation/object/RandAbstand.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/base/MessageBox.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BlattUmgebung.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CTeilblatt, CDataBaseObject, CTeilblatt::kVersion)

namespace
{
// The update hints: the areas built anew, the scale changed.
constexpr int kHinweisNeuAufbau = 7;
constexpr int kHinweisMassstab = 11;
} // namespace

// Starts without any extent; GetZVArbeitsBereich sets the edges, the flags and the section
// afterwards.
CRahmenBereich::CRahmenBereich(CBereichsBlatt* pBlatt)
    : CArbeitsBereich(kAnsichtsArt, pBlatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, BEREICH_RAHMEN | BEREICH_ZOOM),
      m_pRahmenZeichnung(new CArbeitsZeichnung)
{
    SetZeichnung(m_pRahmenZeichnung);
}

void CRahmenBereich::OnSetSelected(BOOL bSelected)
{
    if (m_pTeilblatt)
        m_pTeilblatt->OnSetSelected(bSelected);
}

// The rebuild takes off the section's areas but not its frame, so the frame that is making this
// call stays on the sheet.
void CRahmenBereich::OnRahmenGeaendert()
{
    if (m_pTeilblatt)
        m_pTeilblatt->Aktualisiere();
}

CTeilblatt::CTeilblatt()
{
    AddToDataBase(FALSE);
}

CTeilblatt::CTeilblatt(int nSeite, const CRect2D& rechteck) : m_Rechteck(rechteck), m_nSeite(nSeite)
{
    AddToDataBase(FALSE);
}

// Takes the frame off the sheet as well, since its m_pTeilblatt would otherwise point to a
// destroyed section.
CTeilblatt::~CTeilblatt()
{
    // A destructor must not throw.
    SwallowExceptions([&] { Zeichnungen_Loeschen(TRUE); }, "Fehler in CCTeilblatt::~CTeilblatt()");
}

// The sheet active now, null when there is none or it is of another kind. It can differ from
// m_pBereichsBlatt, the sheet that got the areas, which is why removal goes by the latter.
CArbeitsBlatt* CTeilblatt::Blatt() const
{
    return dynamic_cast<CArbeitsBlatt*>(CBlattUmgebung::Get().GetAktivesBlatt());
}

// Makes the frame and hands it to the caller, who must take ownership; m_pRahmen does not own it.
// Null without an active work sheet, and the section is then unchanged.
CArbeitsBereich* CTeilblatt::GetZVArbeitsBereich(DWORD dwFlags)
{
    CArbeitsBlatt* pBlatt = Blatt();
    if (!pBlatt)
        return nullptr;
    const double d1 = m_Rechteck.GetMin().x, d2 = m_Rechteck.GetMin().y;
    const double d3 = m_Rechteck.GetMax().x, d4 = m_Rechteck.GetMax().y;
    // An alignment already set is kept. Otherwise a section 2 wide and 3 high gets 1, and a wide
    // or square one gets 0.
    if (m_Ausrichtung.IsUnset())
        m_Ausrichtung = Int(d4 - d2 > d3 - d1 ? 1 : 0);
    auto* pRahmen = new CRahmenBereich(pBlatt);
    // The flag true means measured from the opposite side, so the upper corner goes in as it is:
    // on a sheet 10 wide, a right edge at x = 4 is {4, true} here and {6, false} in
    // MacheZeichnungsbereich.
    pRahmen->SetRaender({{{d1, false}, {d2, false}, {d3, true}, {d4, true}}});
    pRahmen->SetFlags(dwFlags | kRahmenFlags);
    pRahmen->m_pTeilblatt = this;
    pRahmen->SetGriffMaske(CArbeitsBereich::kAlleGriffe);
    m_pRahmen = pRahmen;
    m_pBereichsBlatt = pBlatt;
    return pRahmen;
}

// Adds s to e over the given extent. The result keeps the side that e is measured from; just its
// value changes.
CArbeitsBereich::Rand CTeilblatt::Kombiniere(CArbeitsBereich::Rand e, const CArbeitsBereich::Rand& s,
                                             double dAusdehnung)
{
    CRandAbstand rand{Double(e.dWert), static_cast<BYTE>(e.bVonGegenueber)};
    rand.Addiere(dAusdehnung, {Double(s.dWert), static_cast<BYTE>(s.bVonGegenueber)});
    e.dWert = rand.m_Abstand.m_Value;
    return e;
}

// Position in m_pZeichnungen of the first record flagged as reference, -1 when none is. Later
// flagged records count as ordinary ones.
int CTeilblatt::GetBezugsIndex() const
{
    int i = 0;
    for (POSITION pos = m_pZeichnungen->GetHeadPosition(); pos; ++i)
        if (m_pZeichnungen->GetNext(pos)->m_bBezug)
            return i;
    return -1;
}

// Chooses the kind of area by the record and returns it unowned, for the caller to wrap at once.
// Null means that the record has no drawing suited to its kind; an icon needs none.
CArbeitsBereich* CTeilblatt::MacheBereich(CArbeitsBlatt& blatt, CZeichnungs_ID& zid) const
{
    CArbeitsZeichnung* pZeichnung = zid.m_pZeichnung;
    switch (zid.m_BereichsArt.m_Value)
    {
    case CZeichnungs_ID::kIcon:
        return new CBereichIcon(0, &blatt);
    case CZeichnungs_ID::kLegende:
        return dynamic_cast<CZeichnungLegende*>(pZeichnung) ? new CBereichLegende(0, &blatt, FALSE) : nullptr;
    case CZeichnungs_ID::kZKopf:
        if (auto* pKopf = dynamic_cast<CZKopfZeichnung*>(pZeichnung))
            return new CZKopfBereich(0, &blatt, pKopf);
        // Any other drawing of this kind shows in the labelling area.
        [[fallthrough]];
    case CZeichnungs_ID::kBeschriftung:
        return pZeichnung ? new CBereichZeichnungsbeschriftung(0, &blatt) : nullptr;
    default:
        return new CArbeitsBereich(0, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, zid.m_nAnsicht, zid.m_dwFlags);
    }
}

// Builds the areas from the records in list order, then links them, then sets the scale. On an
// exception the areas added so far stay on the sheet and in m_Bereiche, where NimmBereicheVomBlatt
// can still reach them.
void CTeilblatt::MacheZeichnungsbereich()
{
    try
    {
        // This forgets the pointers but takes nothing off the sheet, so NimmBereicheVomBlatt must
        // have run before, as it does in Aktualisiere.
        m_Bereiche.clear();
        CArbeitsBlatt* pBlatt = Blatt();
        if (!pBlatt)
            return;
        const double W = pBlatt->GetBlattBreite(), H = pBlatt->GetBlattHoehe();
        // A selected section without drawings adopts all records in the store that belong to no
        // section. Its old scale is dropped, so that the scale of the new reference drawing
        // applies.
        if (m_pZeichnungen->IsEmpty() && m_bSelected)
        {
            m_Massstab = Double();
            std::vector<CZeichnungs_ID*> ohneTeilblatt;
            if (CDataBase* pStore = GetDataBase())
            {
                CHashSetIter iter(pStore);
                while (CRefObject* pObjekt = iter.GetNext())
                    if (auto* pZid = dynamic_cast<CZeichnungs_ID*>(pObjekt); pZid && !pZid->m_pTeilblatt)
                        ohneTeilblatt.push_back(pZid);
            }
            for (CZeichnungs_ID* pZid : ohneTeilblatt)
            {
                m_pZeichnungen->AddTail(pZid);
                pZid->m_pTeilblatt = this;
            }
        }
        const int nBezug = GetBezugsIndex();
        CZeichnungs_ID* pBezug = nullptr;
        int i = 0;
        for (POSITION pos = m_pZeichnungen->GetHeadPosition(); pos; ++i)
        {
            CZeichnungs_ID* pZid = m_pZeichnungen->GetNext(pos);
            if (i == nBezug)
                pBezug = pZid;
        }
        CAffineAbbildung drehung;
        GetDrehung(drehung);
        const std::unique_ptr<CAffineAbbildung> pInvers = drehung.CreateInverse();
        // Stays unset when no reference area is made; then a scale stored in the section is the
        // one that can still apply.
        Double bezugsMassstab;
        for (POSITION pos = m_pZeichnungen->GetHeadPosition(); pos;)
        {
            CZeichnungs_ID* pZid = m_pZeichnungen->GetNext(pos);
            // A default link to the reference drawing; SetzeBereichsbezuege replaces it for a
            // record that names a kind of view of its own and finds a match.
            if (pBezug && pZid != pBezug && pZid->m_pZeichnung)
                pZid->m_pZeichnung->SetBezugsZeichnung(pBezug->m_pZeichnung);
            std::unique_ptr<CArbeitsBereich> pBereich(MacheBereich(*pBlatt, *pZid));
            if (!pBereich)
                continue;
            pBereich->SetZeichnung(pZid->m_pZeichnung);
            CRect2D r = m_Rechteck;
            // A vertical section is laid out lying down and turned by the layout rotation. One
            // from (0, 0) to (2, 4) becomes (-1, 1) to (3, 3), 4 wide and 2 high about the same
            // centre (1, 2), and the rotation brings it back onto the section.
            if (IsVertikal() && pInvers)
            {
                const CPunkt a = pInvers->GetBild(CPunkt(r.GetMin().x, r.GetMin().y, 0.0));
                const CPunkt b = pInvers->GetBild(CPunkt(r.GetMax().x, r.GetMax().y, 0.0));
                r = CRect2D(CPunkt2D(a.x, a.y), CPunkt2D(b.x, b.y));
                pBereich->SetLayoutDrehung(std::make_unique<CAffineAbbildung>(drehung));
            }
            // The four distances are left, lower, right and upper, each from its own side of the
            // page: with W = 10 and a right edge at 4, the third is 6.
            Raender raender{{{r.GetMin().x, false},
                             {r.GetMin().y, false},
                             {W - r.GetMax().x, false},
                             {H - r.GetMax().y, false}}};
            pBereich->SetFlags(CArbeitsBereich::BEREICH_ZOOM);
            pBereich->ClearFlags(CArbeitsBereich::BEREICH_GROESSE_AENDERBAR |
                                 CArbeitsBereich::BEREICH_GESCHOSS);
            pBereich->SetTeilblatt(this);
            // The record's edges refer to the drawing before it is turned, so a vertical section 2
            // wide and 4 high offers them w = 4 and h = 2.
            double w = m_Rechteck.GetBreite(), h = m_Rechteck.GetHoehe();
            if (IsVertikal())
                std::swap(w, h);
            const double ausdehnung[4] = {w, h, w, h};
            for (int k = 0; k < 4; ++k)
                raender[k] = Kombiniere(raender[k], pZid->m_Raender[k], ausdehnung[k]);
            // A drawing alone in its section gets a further distance on the right, on top of the
            // one from its record.
            if (m_pZeichnungen->GetCount() == 1)
                raender[2] = Kombiniere(raender[2], {kEinzelRechts, false}, w);
            pBereich->SetRaender(raender);
            // A title block hangs from the lower right corner of its place in the section.
            if (auto* pKopfBereich = dynamic_cast<CZKopfBereich*>(pBereich.get()))
            {
                const CRect2D platz = pKopfBereich->GetBlattRechteck();
                pKopfBereich->SetAnker(CPunkt2D(platz.GetMax().x, platz.GetMin().y));
            }
            pBereich->GetLayer().Kopiere(*pZid->m_pLayer);
            // The ID has to be in place before SetzeBereichsbezuege, because FindeBereich looks
            // areas up by it.
            pBereich->GetBereichsID() = *pZid->m_pBereichsID;
            pBereich->SetDrehung(pZid->m_Transformation);
            // Taken before the move, which leaves pBereich empty; from then on the sheet owns the
            // area.
            CArbeitsBereich* pGezeigt = pBereich.get();
            pBlatt->AddBereich(std::move(pBereich));
            m_Bereiche.push_back(pGezeigt);
            m_pBereichsBlatt = pBlatt;
            if (pZid->m_pZeichnung)
                pZid->m_pZeichnung->Platziere(pBlatt, pGezeigt, 0);
            if (pZid == pBezug)
                bezugsMassstab = pZid->m_Massstab;
        }
        // Links wait until all areas exist, since a record may be coupled to one built after it.
        // The scale follows the windows, because EditMassStab changes the restored windows and
        // stores them again.
        SetzeBereichsbezuege();
        SetzeMassstab(bezugsMassstab);
    }
    catch (...)
    {
        // The command that asked for this tells the user; the place is shown under /CATCH.
        ReportCaughtFailure("Fehler in void CTeilblatt::MacheZeichnungsbereich()");
        throw;
    }
}

// The first area with this ID, or null; SetKopplung is then called with null.
CArbeitsBereich* CTeilblatt::FindeBereich(const CBereichsID& id) const
{
    for (CArbeitsBereich* pBereich : m_Bereiche)
        if (pBereich->GetBereichsID() == id)
            return pBereich;
    return nullptr;
}

// Works in three passes: couplings between areas, the stored windows, and the drawings that refer
// to another drawing by its kind of view.
void CTeilblatt::SetzeBereichsbezuege()
{
    std::vector<CZeichnungs_ID*> zids;
    for (POSITION pos = m_pZeichnungen->GetHeadPosition(); pos;)
        zids.push_back(m_pZeichnungen->GetNext(pos));
    const std::size_t n = std::min(zids.size(), m_Bereiche.size());
    for (std::size_t i = 0; i < n; ++i)
        if (zids[i]->m_bKopplung)
            m_Bereiche[i]->SetKopplung(FindeBereich(*zids[i]->m_pKopplungsID), zids[i]->m_nKopplung);
    // An empty window (nothing of the area was visible when captured) would leave no scale.
    for (std::size_t i = 0; i < n; ++i)
        if (zids[i]->m_Ausschnitt.GetBreite() > 0.0 && zids[i]->m_Ausschnitt.GetHoehe() > 0.0)
            m_Bereiche[i]->SetAusschnitt(zids[i]->m_Ausschnitt);
    for (CZeichnungs_ID* pZid : zids)
    {
        if (pZid->m_nBezugsAnsichtsArt == 0 || !pZid->m_pZeichnung)
            continue;
        // The loop does not stop at a match, so with several drawings of that kind the last one is
        // set last.
        for (CArbeitsBereich* pBereich : m_Bereiche)
            if (CArbeitsZeichnung* pAndere = pBereich->GetZeichnung();
                pAndere && pAndere->GetAnsichtsArt() == pZid->m_nBezugsAnsichtsArt)
                pZid->m_pZeichnung->SetBezugsZeichnung(pAndere);
    }
}

// The section's own scale goes before that of the reference drawing: with 50 stored and 100
// passed, 50 is set. With neither, the areas keep what their windows gave them.
void CTeilblatt::SetzeMassstab(const Double& massstab)
{
    const Double wert = !m_Massstab.IsUnset() ? m_Massstab : massstab;
    if (wert.IsUnset())
        return;
    // The stored scale is a wish of the build: a section whose scale cannot be set shows its drawings
    // at their own scales.
    SwallowExceptions([&] { EditMassStab(&wert); });
}

// Asks with the given value as the proposal; FALSE for anything but OK, and the caller then drops
// the value.
BOOL CTeilblatt::FrageMassstab(Double& massstab)
{
    CDlgValue dlg(dynamic_cast<CWnd*>(Blatt()), IDS_MASSSTAB, 0, IDS_WERT_MASSSTAB, 0, &massstab);
    return dlg.DoModal() == IDOK;
}

// With a null pointer the user is asked, starting from the reference area's present scale;
// otherwise the given scale is set without a question. Nothing happens when there is no reference
// drawing or no area for it.
void CTeilblatt::EditMassStab(const Double* pMassstab)
{
    try
    {
        // The reference drawing is the first flagged one, as for the areas' links, so that the
        // scale reaches the drawing the others are linked to.
        const int nBezug = GetBezugsIndex();
        if (nBezug < 0 || nBezug >= static_cast<int>(m_Bereiche.size()))
            return;
        std::vector<CZeichnungs_ID*> zids;
        for (POSITION pos = m_pZeichnungen->GetHeadPosition(); pos;)
            zids.push_back(m_pZeichnungen->GetNext(pos));
        CArbeitsBereich* pBezug = m_Bereiche[static_cast<std::size_t>(nBezug)];
        Double wert = pMassstab ? *pMassstab : Double(pBezug->GetMassstab());
        if (!pMassstab && !FrageMassstab(wert))
            return;
        // Kept in the section, so that SetzeMassstab applies it again after the next build.
        m_Massstab = Double(static_cast<double>(wert));
        pBezug->SetMassstab(m_Massstab);
        // Read after the scale was set, because the record must hold the window that belongs to
        // the new scale.
        zids[static_cast<std::size_t>(nBezug)]->m_Ausschnitt = pBezug->GetAusschnitt();
        // Records that are not coupled keep their own scale and window.
        for (std::size_t i = 0; i < zids.size() && i < m_Bereiche.size(); ++i)
            if (zids[i]->m_bGekoppelt && static_cast<int>(i) != nBezug)
            {
                m_Bereiche[i]->SetMassstab(m_Massstab);
                zids[i]->m_Ausschnitt = m_Bereiche[i]->GetAusschnitt();
            }
        if (CArbeitsBlatt* pBlatt = Blatt())
            pBlatt->Aktualisiere(kHinweisMassstab);
    }
    catch (...)
    {
        // The command that asked for this tells the user; the place is shown under /CATCH.
        ReportCaughtFailure("Fehler in void CTeilblatt::EditMassStab()");
        throw;
    }
}

// Takes the areas off the sheet that received them and, with bRahmen, the frame too. The pointers
// are cleared even without a sheet, so a second call finds nothing more to remove.
void CTeilblatt::NimmBereicheVomBlatt(BOOL bRahmen)
{
    if (CArbeitsBlatt* pBlatt = m_pBereichsBlatt)
    {
        for (CArbeitsBereich* pBereich : m_Bereiche)
            pBlatt->RemoveBereich(pBereich);
        if (bRahmen && m_pRahmen)
            pBlatt->RemoveBereich(m_pRahmen);
    }
    m_Bereiche.clear();
    if (bRahmen)
        m_pRahmen = nullptr;
}

void CTeilblatt::RemoveZeichnungen()
{
    try
    {
        // The areas show the drawings that go; they leave the sheet first.
        NimmBereicheVomBlatt(FALSE);
        // The list is emptied last, as it is the way to the records that still have to leave the
        // store.
        for (POSITION pos = m_pZeichnungen->GetHeadPosition(); pos;)
            m_pZeichnungen->GetNext(pos)->RemoveFromDataBase();
        m_pZeichnungen->RemoveAll();
    }
    catch (...)
    {
        // The command that asked for this tells the user; the place is shown under /CATCH.
        ReportCaughtFailure("Fehler in void CTeilblatt::RemoveZeichnungen() ");
        throw;
    }
}

void CTeilblatt::Zeichnungen_Loeschen(BOOL bRahmen)
{
    try
    {
        RemoveZeichnungen();
        // The areas are already gone after RemoveZeichnungen; this call is for the frame.
        NimmBereicheVomBlatt(bRahmen);
    }
    catch (...)
    {
        // The command that asked for this tells the user; the place is shown under /CATCH.
        ReportCaughtFailure("Fehler in void CTeilblatt::Zeichnungen_Loeschen() ");
        throw;
    }
}

// For a sheet that gives up its areas itself: the pointers are dropped without being used. If they
// stayed, NimmBereicheVomBlatt would later call a sheet that no longer exists. Another sheet's
// areas are left alone.
void CTeilblatt::VergissBereiche(const CArbeitsBlatt* pBlatt)
{
    if (pBlatt != m_pBereichsBlatt)
        return;
    m_Bereiche.clear();
    m_pRahmen = nullptr;
    m_pBereichsBlatt = nullptr;
}

// Rebuilds the section after its frame has changed; without a frame it throws before anything is
// altered.
void CTeilblatt::Aktualisiere()
{
    if (!m_pRahmen)
        ThrowNullPointer();
    CArbeitsBlatt* pBlatt = Blatt();
    // Must come first, since the build places the areas by m_Rechteck.
    m_Rechteck = m_pRahmen->GetBlattRechteck();
    // The sheet's reference goes back to its first area, so that it does not stay on one of the
    // areas removed next.
    if (pBlatt)
        pBlatt->SetBezugsbereich(pBlatt->GetBereich(0));
    NimmBereicheVomBlatt(FALSE);
    MacheZeichnungsbereich();
    for (CArbeitsBereich* pBereich : m_Bereiche)
        pBereich->SetAktiv(TRUE);
    Setze_Bezugsbereich_im_Blatt_ZV();
    if (pBlatt)
        pBlatt->Aktualisiere(kHinweisNeuAufbau);
}

// Makes the area of the reference drawing the sheet's reference area. Without one the sheet keeps
// its present reference, but the section's size and alignment are still passed on as the layout
// target.
void CTeilblatt::Setze_Bezugsbereich_im_Blatt_ZV()
{
    try
    {
        CArbeitsBlatt* pBlatt = Blatt();
        if (!pBlatt)
            return;
        const int nBezug = GetBezugsIndex();
        if (nBezug >= 0 && nBezug < static_cast<int>(m_Bereiche.size()))
            pBlatt->SetBezugsbereich(m_Bereiche[static_cast<std::size_t>(nBezug)]);
        CBlattUmgebung::Get().SetLayoutZiel(m_Rechteck.GetBreite(), m_Rechteck.GetHoehe(), IsVertikal());
    }
    catch (...)
    {
        // The command that asked for this tells the user; the place is shown under /CATCH.
        ReportCaughtFailure("Fehler in void CTeilblatt::Setze_Bezugsbereich_im_Blatt_ZV()");
        throw;
    }
}

// Selecting a section deselects the others on the current page. The calls do not go round in
// circles, because the branch that visits the others is entered for a selection alone.
void CTeilblatt::OnSetSelected(BOOL bSelect)
{
    try
    {
        if (bSelect)
        {
            Setze_Bezugsbereich_im_Blatt_ZV();
            for (CTeilblatt* pAnderes : GetTeilblaetter(GetZVSeite()))
                if (pAnderes != this)
                    pAnderes->OnSetSelected(FALSE);
        }
        m_bSelected = bSelect == 1;
    }
    catch (...)
    {
        // The command that asked for this tells the user; the place is shown under /CATCH.
        ReportCaughtFailure("Fehler in void CTeilblatt::OnSetSelected(BOOL _bSelect) ");
        throw;
    }
}

// A quarter turn about the middle of the section, in the plane of the sheet;
// MacheZeichnungsbereich uses both it and its inverse.
void CTeilblatt::GetDrehung(CAffineAbbildung& drehung) const
{
    const CPunkt2D m = (m_Rechteck.GetMin() + m_Rechteck.GetMax()) * 0.5;
    const CPunkt zentrum(m.x, m.y, 0.0);
    drehung.Zuweisen(CAffineAbbildung(CPunkt(0.0, 0.0, 1.0), std::numbers::pi / 2, &zentrum));
}

// Compares the exact runtime class, so a drawing of a derived class is not found under the name of
// its base.
CArbeitsZeichnung* CTeilblatt::FindeZeichnung(const CString& klassenName) const
{
    for (POSITION pos = m_pZeichnungen->GetHeadPosition(); pos;)
        if (CArbeitsZeichnung* pZeichnung = m_pZeichnungen->GetNext(pos)->m_pZeichnung;
            pZeichnung && klassenName == pZeichnung->GetRuntimeClass()->m_lpszClassName)
            return pZeichnung;
    return nullptr;
}

// Answers 1 when the section holds the drawing, even if that adds no storeys; FindeTeilblatt uses
// it as a membership test.
int CTeilblatt::GetGeschosse(CRefObjectArray<CGeschoss>& geschosse, const CArbeitsZeichnung* pZeichnung) const
{
    for (POSITION pos = m_pZeichnungen->GetHeadPosition(); pos;)
        if (const CZeichnungs_ID* pZid = m_pZeichnungen->GetNext(pos); pZid->m_pZeichnung == pZeichnung)
        {
            pZid->GetGeschosse(geschosse);
            return 1;
        }
    return 0;
}

// The order of the fields is the file format. A version 2 file has no scale and gives alignment,
// selection, page, a count with single records, and the rectangle; from version 4 on the list
// reads itself.
void CTeilblatt::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (wVersion >= 3)
        m_Massstab.Serialize(ar);
    if (wVersion >= 2)
        m_Ausrichtung.Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_bSelected) << static_cast<LONG>(m_nSeite);
        m_pZeichnungen->Serialize(ar);
    }
    else
    {
        LONG lSelected = 0, lSeite = 0;
        ar >> lSelected >> lSeite;
        m_bSelected = lSelected == 1;
        m_nSeite = static_cast<int>(lSeite);
        if (wVersion >= 4)
            m_pZeichnungen->Serialize(ar);
        else
        {
            LONG nAnzahl = 0;
            ar >> nAnzahl;
            // A negative count marks a damaged file and ends the reading with an archive
            // exception.
            if (nAnzahl < 0)
                AfxThrowArchiveException(CArchiveException::badIndex);
            for (LONG i = 0; i < nAnzahl; ++i)
                if (CZeichnungs_ID* pZid = ReadObjectOf<CZeichnungs_ID>(ar))
                    m_pZeichnungen->AddTail(pZid);
        }
    }
    m_Rechteck.Serialize(ar);
}

// Also 1 when no work sheet is active or the sheet has no project, so callers get a valid page
// number in any case.
int GetZVSeite()
{
    auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(CBlattUmgebung::Get().GetAktivesBlatt());
    const CBauvorhaben* pProjekt = pBlatt ? pBlatt->GetBauvorhaben() : nullptr;
    // 0, and a page no layout has (a damaged file), count as page 1.
    return pProjekt && pProjekt->m_nZVSeite >= 1 && pProjekt->m_nZVSeite <= kZVSeiten
               ? static_cast<int>(pProjekt->m_nZVSeite)
               : 1;
}

// Page 0 stands for all pages. The pointers are not owned, their order is that of the walk through
// the store, and the result is empty without a store.
std::vector<CTeilblatt*> GetTeilblaetter(int nSeite)
{
    std::vector<CTeilblatt*> teilblaetter;
    if (CDataBase* pStore = GetDataBase())
    {
        CHashSetIter iter(pStore);
        while (CRefObject* pObjekt = iter.GetNext())
            if (auto* pTeilblatt = dynamic_cast<CTeilblatt*>(pObjekt);
                pTeilblatt && (nSeite == 0 || pTeilblatt->m_nSeite == nSeite))
                teilblaetter.push_back(pTeilblatt);
    }
    return teilblaetter;
}

// The selected section of the current page, null when none is selected; selections on other pages
// do not count.
CTeilblatt* GetAktivesTeilblatt()
{
    for (CTeilblatt* pTeilblatt : GetTeilblaetter(GetZVSeite()))
        if (pTeilblatt->m_bSelected)
            return pTeilblatt;
    return nullptr;
}

// Searches the sections of all pages, not just the current one.
CTeilblatt* FindeTeilblatt(const CArbeitsZeichnung* pZeichnung)
{
    // Needed for the call alone; the storeys collected in it are thrown away.
    CRefObjectArray<CGeschoss> unbenutzt;
    if (CDataBase* pStore = GetDataBase())
    {
        CHashSetIter iter(pStore);
        while (CRefObject* pObjekt = iter.GetNext())
            if (auto* pTeilblatt = dynamic_cast<CTeilblatt*>(pObjekt);
                pTeilblatt && pTeilblatt->GetGeschosse(unbenutzt, pZeichnung))
                return pTeilblatt;
    }
    return nullptr;
}
