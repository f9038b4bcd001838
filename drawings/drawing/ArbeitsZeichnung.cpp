/*
 * Rebuilds a drawing's graphic objects from the model, narrows them to what its area lets through,
 * and paints the result. Paint compares the current filter inputs with those recorded at the last
 * filtering and calls ForceGO when they differ; ForceGO refills the build list while the sheet
 * asks for a rebuild, and then has UpdateAnzeige derive the display list from it. The filters run
 * in a fixed order: layers, storeys, switched-off members, objects not to be shown, then the
 * picture or hidden-line replacement. Code that alters the build list must discard the recorded
 * inputs, or the next paint keeps the old display list. The hidden-line calculator and the
 * dimension class are shared by all drawings and may be null.
 */
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"
#include "drawings/area/BereichsTeilblatt.h"
#include "drawings/drawing/PaintListe.h"
#include "drawings/drawing/VerdecktRechner.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOBitmap.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/GOWinkel.h"
#include "model/cad/CadObjekte.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/base/AppProfile.h"
#include "platform/gdi/DC.h"
#include "sprache/common/ids/DrawingIds.h"
#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <cstdio>
#include <numeric>
#include <utility>

IMPLEMENT_SERIAL(CArbeitsZeichnung, CDataBaseObject, VERSIONABLE_SCHEMA | 5)
IMPLEMENT_SERIAL(CArbeitsZeichnung_mit_Serialize, CArbeitsZeichnung, VERSIONABLE_SCHEMA | 1)

const CRuntimeClass* CArbeitsZeichnung::s_pMassKlasse = nullptr;
const CRuntimeClass* CArbeitsZeichnung::s_pDBTextKlasse = nullptr;

namespace
{
// Serialize tests for exactly 5 before it handles the plane list in its present form. Raising this
// number without touching that test would leave the planes unwritten and unread.
constexpr WORD kArbeitsZeichnungVersion = 5;
constexpr WORD kVersionMitSerialize = 1;
// The growth step of the object lists.
constexpr int kListenSchritt = 50;
// The area flag that hidden-line removal reads beside the fill.
constexpr DWORD kVerdecktFlag10000 = 0x10000;

// Not owned: nothing here deletes the calculator, so whoever installs one must keep it alive until
// it is replaced.
CVerdecktRechner* s_pVerdecktRechner = nullptr;

// The two numbers of the profile entry, "1,0" when it is missing or unreadable.
CVerdecktRechner::Parameter VerdecktParameter(const CArbeitsBereich& bereich)
{
    // Without a sheet or a profile, both numbers keep the defaults of the Parameter type; the two
    // flags are taken from the area in every case.
    CVerdecktRechner::Parameter parameter;
    const CBereichsBlatt* pBlatt = bereich.GetBereichsBlatt();
    const CAppProfile* pProfil = pBlatt ? pBlatt->GetProfil() : nullptr;
    if (pProfil)
    {
        const CString wert = pProfil->GetProfileString("Settings", "HiddenLine", "1,0");
        int nErste = 0, nZweite = 0;
        // Both numbers must be readable or neither is used: "3,1" gives 3 and 1, while "3"
        // converts only one value and leaves both defaults in place.
        if (std::sscanf(static_cast<LPCTSTR>(wert), "%d,%d", &nErste, &nZweite) == 2)
        {
            parameter.nErste = nErste;
            parameter.nZweite = nZweite;
        }
    }
    parameter.bFlag10000 = (bereich.GetFlags() & kVerdecktFlag10000) != 0;
    parameter.bFlag800 = (bereich.GetFlags() & CArbeitsBereich::BEREICH_FUELLEN) != 0;
    return parameter;
}
} // namespace

// Hands back the calculator installed before, so that a caller can put it back later. Installing
// null switches the hidden-line step off, because UpdateAnzeige asks for a calculator before it
// calls ZeigeVerdeckt.
CVerdecktRechner* CVerdecktRechner::Install(CVerdecktRechner* pRechner)
{
    return std::exchange(s_pVerdecktRechner, pRechner);
}

CVerdecktRechner* CVerdecktRechner::Get()
{
    return s_pVerdecktRechner;
}

CArbeitsZeichnung::CArbeitsZeichnung()
{
    for (CGraphObjArray* pListe : {&m_GOListe, &m_AnzeigeListe, &m_MassListe, &m_VerdecktListe})
        pListe->SetSize(0, kListenSchritt);
}

CArbeitsZeichnung::~CArbeitsZeichnung()
{
    // The lists that own the objects let them go first, before the lists that only show them.
    m_GOListe.RemoveAll();
    m_VerdecktListe.RemoveAll();
}

// The order of the blocks is the stored format: planes, storeys, the remaining subject lists.
// Version 1 holds none of them, 2 the member lists and a point list, 3 adds the storeys, 4 the
// planes in their old form and 5 the planes as a list of their own.
void CArbeitsZeichnung::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kArbeitsZeichnungVersion, 1);
    if (wVersion == 5)
        m_Bezuege.m_Ebenen.Serialize(ar);
    else if (wVersion == 4)
        CObjEbene::LeseAlteEbenen(ar, m_AlteEbenen, m_Bezuege.m_Ebenen);
    if (wVersion >= 3)
    {
        // A ground-plan drawing keeps the storey it dimensions in its storey list, once.
        CGeschoss* pMassGeschoss = ar.IsStoring() ? GetMassGeschoss() : nullptr;
        // This changes the drawing's own list and not a copy, so the storey remains a subject
        // after saving. The Contains test keeps a second save from entering it again.
        if (pMassGeschoss && !m_Bezuege.m_Geschosse.Contains(pMassGeschoss))
            m_Bezuege.m_Geschosse.Add(pMassGeschoss);
        m_Bezuege.m_Geschosse.Serialize(ar);
    }
    if (wVersion >= 2)
        m_Bezuege.SerializeHolzListen(ar);
    if (wVersion == 2)
    {
        // The points are read only to move the archive past them; without this, whatever is stored
        // after the drawing would be read from the wrong position.
        Feld_Ptr<CObjPunkt> punkte; // no longer used
        punkte.Serialize(ar);
    }
}

void CArbeitsZeichnung_mit_Serialize::Serialize(CArchive& ar)
{
    CArbeitsZeichnung::Serialize(ar);
    SerializeVersion(ar, kVersionMitSerialize, kVersionMitSerialize);
}

// Searches the areas anew on each call and caches nothing, so the answer follows the active sheet.
// If several areas show this drawing, the first one wins.
CArbeitsBereich* CArbeitsZeichnung::GetBereich() const
{
    const CZeichnungsUmgebung& umgebung = CZeichnungsUmgebung::Get();
    for (int i = 0; i < umgebung.GetBereichAnzahl(); ++i)
        if (CArbeitsBereich* pBereich = umgebung.GetBereich(i); pBereich && pBereich->GetZeichnung() == this)
            return pBereich;
    return nullptr;
}

int CArbeitsZeichnung::GetAnsichtsArt() const
{
    const CArbeitsBereich* pBereich = GetBereich();
    return pBereich ? pBereich->GetAnsichtsArt() : 0;
}

// The pointer leads into the area's own id, so changes made through it change the area. It must
// not be kept beyond the area's life.
CBezugsListen* CArbeitsZeichnung::GetBereichsBezuege() const
{
    CArbeitsBereich* pBereich = GetBereich();
    return pBereich ? &pBereich->GetBereichsID() : nullptr;
}

// Empties subject lists only. The graphic objects already built stay and are still painted until
// the next rebuild.
void CArbeitsZeichnung::ResetGO()
{
    m_Bezuege.LeereListen();
    if (CBezugsListen* pBereichsListen = GetBereichsBezuege())
        pBereichsListen->LeereListen();
}

// The other drawing must not be this one, since the lists are emptied before they are copied. The
// showing area's lists are emptied too but not refilled; only the Merke methods write to both.
void CArbeitsZeichnung::UebernimmBezuege(const CArbeitsZeichnung& other)
{
    ResetGO();
    m_Bezuege = other.m_Bezuege;
}

// The bits are alternatives: ART_MASS | ART_TEXT (0x3) answers TRUE for a dimension as well as for
// a text. Null and an empty set of bits answer FALSE.
BOOL CArbeitsZeichnung::IsArt(const CGraphObj* pObjekt, DWORD nArten)
{
    if (!pObjekt)
        return FALSE;
    return ((nArten & ART_MASS) && s_pMassKlasse && pObjekt->IsKindOf(s_pMassKlasse)) ||
           ((nArten & ART_TEXT) && dynamic_cast<const CGOText*>(pObjekt)) ||
           ((nArten & ART_WINKEL) && KindCast<const CGOWinkel>(pObjekt)) ||
           ((nArten & ART_CAD) && KindCast<const CGOCadObj>(pObjekt));
}

void CArbeitsZeichnung::AddGO(const CArbeitsBereich* pBereich, CGraphObj* pObjekt, CGraphObjArray* pGO)
{
    if (!pObjekt)
        return;
    // Holds the object for the whole call. A freshly made object may have no other holder, and its
    // build may put only other objects into the target; it is then released at the end of the
    // call, not in the middle of its own build.
    const CRefPointer<CGraphObj> halten(pObjekt);
    // GetGOListe is called only without a target of the caller's, and it also discards the
    // recorded filter inputs, so that the next paint takes in the new object.
    CGraphObjArray& ziel = pGO ? *pGO : GetGOListe();
    if (!pObjekt->BuildGOArray(pBereich, &ziel))
        ziel.Add(pObjekt);
}

// The display list is never filled from the dimension list, so nothing has to be filtered anew
// here.
void CArbeitsZeichnung::AddMass(CGraphObj* pMass)
{
    if (pMass)
        m_MassListe.Add(pMass);
}

BOOL CArbeitsZeichnung::AddRohlaengenLegende(CZeichnungLegende* pLegende, CString& sZeile)
{
    const CHolz* pHolz =
        m_Bezuege.m_Hoelzer.GetSize() > 0 ? m_Bezuege.m_Hoelzer.GetAt(m_Bezuege.m_Hoelzer.m_nBase) : nullptr;
    // TRUE here does not mean that a line was written: a missing legend or a drawing without
    // members gets the same answer.
    if (!pLegende || !pHolz)
        return TRUE;
    const std::vector<double> laengen = CZeichnungsUmgebung::Get().GetRohlaengen(*pHolz);
    const int nNachkomma = CValueSettings::Get().GetZahlNachkomma();
    // Every line passes through the caller's string, which therefore holds the last line written
    // when the method returns.
    auto AddZeile = [&](UINT nText, double dLaenge)
    {
        sZeile.Format(LoadLanguageString(nText), static_cast<LPCTSTR>(DoubleToText(dLaenge, nNachkomma)));
        Legende_Text eintrag;
        eintrag.Text = sZeile;
        pLegende->AddText(eintrag);
    };
    for (std::size_t i = 0; i < laengen.size(); ++i)
        AddZeile(i == 0 ? IDS_ROHLAENGE_ERSTE : IDS_ROHLAENGE_WEITERE, laengen[i]);
    // Pieces of 4.0 and 3.5 give three lines, the last with the sum 7.5. A single piece gets no
    // sum, which would only repeat its length.
    if (laengen.size() >= 2)
        AddZeile(IDS_ROHLAENGE_SUMME, std::accumulate(laengen.begin(), laengen.end(), 0.0));
    return TRUE;
}

BOOL CArbeitsZeichnung::BuildGOEigen(const CArbeitsBereich*) { return 0; }

// The plain drawing has no content of its own and only resets the build status; derived drawings
// add their objects in their own version.
BOOL CArbeitsZeichnung::BuildGOArray(const CArbeitsBereich*)
{
    m_nBuildStatus = 0;
    return 0;
}

BOOL CArbeitsZeichnung::BuildMassGO(const CArbeitsBereich*) { return 0; }

BOOL CArbeitsZeichnung::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    rect.SetLeer();
    // Every object through the union, the first as well: a text's own rectangle is relative to its
    // reference point, and the union takes only that point.
    for (int i = 0; i < m_AnzeigeListe.GetSize(); ++i)
        if (CGraphObj* pObjekt = m_AnzeigeListe.GetAt(i);
            pObjekt && pObjekt->GetGesamtStatus(CGraphObjDaten::GO_SICHTBAR))
            pObjekt->ErweitereRect(pBereich, &rect);
    if (rect.GetBreite() < 1e-5 && rect.GetHoehe() < 1e-5)
        GetStandardRect(rect);
    return TRUE;
}

void CArbeitsZeichnung::GetStandardRect(CRect2D& rect) const { rect = CRect2D(-1.0, -1.0, 20.0, 20.0); }

void CArbeitsZeichnung::SortiereMasseAus()
{
    // Runs backwards because RemoveAt moves the later entries down. The dimensions thus arrive in
    // reverse: a build list of A, M1, B, M2 with two dimensions leaves A, B and a dimension list
    // of M2, M1.
    for (int i = m_GOListe.GetSize() - 1; i >= 0; --i)
    {
        CGraphObj* pObjekt = m_GOListe.GetAt(i);
        // An object that cannot tell its kind stays in the build list; the others are still sorted.
        SwallowExceptions(
            [&]
            {
                // The dimension list takes the object before the build list lets it go, so it is
                // held throughout. An angle dimension enters no other list and is simply dropped.
                if (IsArt(pObjekt, ART_MASS))
                    m_MassListe.Add(pObjekt);
                if (IsArt(pObjekt, ART_MASS | ART_WINKEL))
                    m_GOListe.RemoveAt(i);
            });
    }
}

void CArbeitsZeichnung::ForceGO(const CArbeitsBereich* pBereich)
{
    // Discarding comes first so that a failure further down leaves no recorded inputs behind; the
    // next paint then tries again instead of taking a half-built list for current.
    VerwirfAnzeige();
    try
    {
        const CBereichsBlatt* pBlatt = pBereich ? pBereich->GetBereichsBlatt() : nullptr;
        if (pBlatt && pBlatt->IsNeuAufbau())
        {
            m_GOListe.RemoveAll();
            m_MassListe.RemoveAll();
            m_AnzeigeListe.RemoveAll();
            // A drawing that builds itself skips all four steps below, so its dimensions are not
            // sorted out and the area's own objects are not added.
            if (!BuildGOEigen(pBereich))
            {
                // Sorting must follow both builds, since either may put dimensions into the build
                // list. The area's objects come after it and so stay in the build list whatever
                // their kind.
                BuildGOArray(pBereich);
                BuildMassGO(pBereich);
                SortiereMasseAus();
                pBereich->AddBereichsObjekte(m_GOListe);
            }
        }
        UpdateAnzeige(pBereich);
        // Recorded last, because a builder that reaches the build list through GetGOListe discards
        // the record again.
        m_GefiltertMit = AnzeigeEingaben(pBereich);
    }
    catch (...)
    {
        ReportCaughtFailure("Exception in CArbeitsZeichnung::ForceGO\n");
        throw;
    }
}

// Sets aside the objects of the other kinds, runs the complete standard build, throws away all but
// the wanted kinds, filters those and appends the kept ones. This happens whether or not the sheet
// asks for a rebuild. The recorded inputs stay empty afterwards, so the next paint goes through
// ForceGO.
void CArbeitsZeichnung::UpdateExclusive(const CArbeitsBereich* pBereich, DWORD nArten)
{
    VerwirfAnzeige();
    try
    {
        // What stays from before: every object of the other kinds, and the hidden-line result.
        auto OhneArten = [nArten](const CGraphObjArray& liste)
        {
            CGraphObjArray kopie;
            for (int i = 0; i < liste.GetSize(); ++i)
                if (!IsArt(liste.GetAt(i), nArten))
                    kopie.Add(liste.GetAt(i));
            return kopie;
        };
        const CGraphObjArray altGO = OhneArten(m_GOListe);
        const CGraphObjArray altAnzeige = OhneArten(m_AnzeigeListe);
        const CGraphObjArray altMasse = OhneArten(m_MassListe);
        CGraphObjArray altVerdeckt;
        altVerdeckt.Append(m_VerdecktListe);
        m_GOListe.RemoveAll();
        m_MassListe.RemoveAll();
        m_AnzeigeListe.RemoveAll();
        // In hidden-line mode the kept display list already contains the old edges. Were they
        // still in this list, ZeigeVerdeckt would append them a second time during UpdateAnzeige.
        m_VerdecktListe.RemoveAll();

        BuildGOArray(pBereich);
        BuildMassGO(pBereich);
        SortiereMasseAus();
        if (pBereich)
            pBereich->AddBereichsObjekte(m_GOListe);
        // Must happen before UpdateAnzeige: the build made every kind anew, and the unwanted ones
        // would otherwise be shown beside their kept predecessors.
        for (CGraphObjArray* pListe : {&m_GOListe, &m_MassListe})
            for (int i = pListe->GetSize() - 1; i >= 0; --i)
                if (!IsArt(pListe->GetAt(i), nArten))
                    pListe->RemoveAt(i);
        UpdateAnzeige(pBereich);

        // The kept objects are appended behind the new ones, so the order within the lists changes
        // with each exclusive update.
        m_GOListe.Append(altGO);
        m_AnzeigeListe.Append(altAnzeige);
        m_MassListe.Append(altMasse);
        m_VerdecktListe.Append(altVerdeckt);
    }
    catch (...)
    {
        ReportCaughtFailure("Exception in CArbeitsZeichnung::UpdateExclusive\n");
        throw;
    }
}

// The object's layer must be switched on for drawing in every case; dimensions and texts need
// their own switch as well. With drawing on and labelling off, a layer shows its lines but not its
// texts. The dimension test comes first, so a text with STATUS_WIE_MASS follows the dimension
// switch.
bool CArbeitsZeichnung::LaesstLayerDurch(const CArbeitsBereich& bereich, const CGraphObj& objekt) const
{
    const int nLayer = objekt.GetLayer();
    if (!bereich.IsLayerGesetzt(nLayer, CLayer::ZEICHNEN))
        return false;
    if (objekt.GetGesamtStatus(STATUS_WIE_MASS) || IsArt(&objekt, ART_MASS | ART_WINKEL))
        return bereich.IsLayerGesetzt(nLayer, CLayer::BEMASSEN) != FALSE;
    if (IsArt(&objekt, ART_TEXT))
        return bereich.IsLayerGesetzt(nLayer, CLayer::BESCHRIFTEN) != FALSE;
    // Only an object with pen 64 and an owner also depends on the layer of its topmost owner; with
    // another pen or without an owner it passes here.
    const CGraphObj* pOwner = objekt.GetOwner() ? objekt.GetRootObjekt() : nullptr;
    return objekt.GetStift() != kStiftVomOwnerLayer || !pOwner ||
           bereich.IsLayerGesetzt(pOwner->GetLayer(), CLayer::ZEICHNEN);
}

void CArbeitsZeichnung::FiltereLayer(const CArbeitsBereich& bereich)
{
    // The filter works on the area's own switches for the duration and leaves them as they were.
    CArbeitsBereich& b = const_cast<CArbeitsBereich&>(bereich);
    CLayer gesichert;
    gesichert.Kopiere(b.GetLayer());
    if (b.IsLayerFlag(kLayerVerdeckt, CLayer::ZEICHNEN))
        for (int n = kErsterVerdeckterLayer; n <= kLetzterVerdeckterLayer; ++n)
            b.GetLayer().SetWort(n, 0);
    // Runs forwards to keep the order of the build list. The index moves on only when nothing was
    // removed, since the next object then takes the freed place.
    for (int i = 0; i < m_GOListe.GetSize();)
    {
        CGraphObj* pObjekt = m_GOListe.GetAt(i);
        bool bKaputt = false;
        if (pObjekt)
            bKaputt = !SwallowExceptions([&] {
                if (LaesstLayerDurch(b, *pObjekt))
                    m_AnzeigeListe.Add(pObjekt);
            });
        // An object that cannot tell its layer leaves the build list.
        if (bKaputt)
            m_GOListe.RemoveAt(i);
        else
            ++i;
    }
    // Failures of single objects are caught inside the loop, so they cannot skip this step.
    // ForceGO records the layer words afterwards and would otherwise record the switched-off ones.
    b.GetLayer().Kopiere(gesichert);
}

void CArbeitsZeichnung::FiltereGeschosse(const CRefObjectArray<CGeschoss>& geschosse)
{
    if (geschosse.GetSize() == 0)
        return;
    const CZeichnungsUmgebung& umgebung = CZeichnungsUmgebung::Get();
    for (int i = m_AnzeigeListe.GetSize() - 1; i >= 0; --i)
    {
        const CGraphObj* pObjekt = m_AnzeigeListe.GetAt(i);
        const CGraphObj* pOwner = pObjekt ? pObjekt->GetRootObjekt() : nullptr;
        // An object without a topmost owner cannot be assigned to a storey and therefore stays.
        if (!pOwner || pOwner->GetLayer() == kLayerAlleGeschosse)
            continue;
        bool bImGeschoss = false;
        for (int j = geschosse.m_nBase; j <= geschosse.GetUpperBound() && !bImGeschoss; ++j)
            bImGeschoss = umgebung.GehoertZuGeschoss(*pOwner, *geschosse.GetAt(j)) != FALSE;
        if (!bImGeschoss)
            m_AnzeigeListe.RemoveAt(i);
    }
}

void CArbeitsZeichnung::FiltereGeschossLeiste()
{
    // The storey bar only narrows what is shown; when it cannot be asked, everything stays.
    SwallowExceptions(
        [&]
        {
            const CZeichnungsUmgebung& umgebung = CZeichnungsUmgebung::Get();
            if (!umgebung.HatGeschossBar())
                return;
            CRefObjectArray<CGeschoss> alle(0);
            CBauvorhaben* pBlattProjekt = umgebung.GetBlattProjekt();
            CBauvorhaben* pDokumentProjekt = umgebung.GetDokumentProjekt();
            if (pBlattProjekt)
                pBlattProjekt->GetGeschosse(alle, TRUE);
            // When sheet and document belong to the same project, its storeys are asked for only
            // once.
            if (pDokumentProjekt && pDokumentProjekt != pBlattProjekt)
                pDokumentProjekt->GetGeschosse(alle, TRUE);
            CRefObjectArray<CGeschoss> gewaehlt(0);
            for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
                if (umgebung.IsGewaehlt(*alle.GetAt(i)))
                    gewaehlt.Add(alle.GetAt(i));
            // With no storey selected the list is empty and FiltereGeschosse removes nothing, so
            // an empty selection shows everything.
            FiltereGeschosse(gewaehlt);
        });
}

void CArbeitsZeichnung::FiltereTeilblattGeschosse(const CArbeitsBereich& bereich)
{
    const CBereichsTeilblatt* pTeilblatt = bereich.GetTeilblatt();
    CRefObjectArray<CGeschoss> geschosse(0);
    if (pTeilblatt && pTeilblatt->GetGeschosse(geschosse, this))
        FiltereGeschosse(geschosse);
}

void CArbeitsZeichnung::UpdateAnzeige(const CArbeitsBereich* pBereich)
{
    // The 3D drawing remakes its display list through here alone: what the screen kept of the old
    // one goes with it.
    m_pPaintListe.reset();
    m_AnzeigeListe.RemoveAll();
    const DWORD dwFilter = pBereich ? pBereich->GetAnzeigeFilter() : 0;
    if (pBereich && (dwFilter & FILTER_LAYER))
        FiltereLayer(*pBereich);
    else
        m_AnzeigeListe.Append(m_GOListe);
    // When both storey filters apply they work one after the other, so an object must pass the
    // storey bar as well as the layout section.
    if (pBereich && (dwFilter & FILTER_GESCHOSSE))
    {
        if (pBereich->GetFlags() & CArbeitsBereich::BEREICH_GESCHOSS)
            FiltereGeschossLeiste();
        FiltereTeilblattGeschosse(*pBereich);
    }
    const CBereichsBlatt* pBlatt = pBereich ? pBereich->GetBereichsBlatt() : nullptr;
    // Only the answer 1 keeps switched-off members. The status is read from the topmost owner, so
    // all graphic parts of such a member disappear together.
    if ((dwFilter & FILTER_AUSGESCHALTETE_HOELZER) && pBlatt && pBlatt->ZeigtAusgeschalteteHoelzer() != 1)
        for (int i = m_AnzeigeListe.GetSize() - 1; i >= 0; --i)
        {
            const auto* pHolz = KindCast<const CHolz>(m_AnzeigeListe.GetAt(i)->GetRootObjekt());
            if (pHolz && (pHolz->GetStatus() & STATUS_AUS))
                m_AnzeigeListe.RemoveAt(i);
        }
    if (dwFilter & FILTER_NICHT_GEZEIGT)
        for (int i = m_AnzeigeListe.GetSize() - 1; i >= 0; --i)
            if (m_AnzeigeListe.GetAt(i)->GetGesamtStatus(STATUS_NICHT_GEZEIGT))
                m_AnzeigeListe.RemoveAt(i);
    // Once pictures alone remain there are no faces left to hide, so the hidden-line step is
    // skipped. Without any picture the display goes on as usual.
    if (pBlatt && pBlatt->IsRenderBild() && BehaltNurBilder())
        return;
    // This comes last because the calculator works on the faces that passed the other filters; a
    // face filtered out earlier hides nothing.
    if (pBereich && pBereich->IsLayerFlag(kLayerVerdeckt, CLayer::ZEICHNEN) && CVerdecktRechner::Get())
        ZeigeVerdeckt(*pBereich);
}

bool CArbeitsZeichnung::BehaltNurBilder()
{
    auto IstBild = [](const CGraphObj* pObjekt)
    { return dynamic_cast<const CGOBitmap*>(pObjekt) != nullptr; };
    // Looks for a picture before removing anything, so that a list without one is left untouched.
    bool bBild = false;
    for (int i = 0; i < m_AnzeigeListe.GetSize() && !bBild; ++i)
        bBild = IstBild(m_AnzeigeListe.GetAt(i));
    if (!bBild)
        return false;
    for (int i = m_AnzeigeListe.GetSize() - 1; i >= 0; --i)
        if (!IstBild(m_AnzeigeListe.GetAt(i)))
            m_AnzeigeListe.RemoveAt(i);
    return true;
}

void CArbeitsZeichnung::ZeigeVerdeckt(const CArbeitsBereich& bereich)
{
    const CBereichsBlatt* pBlatt = bereich.GetBereichsBlatt();
    // Between rebuilds the edges computed last are used again, and only the exchange in the
    // display list below is repeated.
    if (pBlatt && pBlatt->IsNeuAufbau())
    {
        m_VerdecktListe.RemoveAll();
        CGraphObjArray flaechen;
        // The faces must be collected before the loop below takes their objects out of the display
        // list.
        for (int i = 0; i < m_AnzeigeListe.GetSize(); ++i)
            m_AnzeigeListe.GetAt(i)->SammleFlaechen(&bereich, &flaechen);
        CVerdecktRechner::Get()->Berechne(bereich, flaechen, VerdecktParameter(bereich), m_VerdecktListe);
    }
    for (int i = m_AnzeigeListe.GetSize() - 1; i >= 0; --i)
    {
        const CGraphObj* pObjekt = m_AnzeigeListe.GetAt(i);
        if (!IsArt(pObjekt, ART_MASS | ART_TEXT | ART_WINKEL) &&
            !pObjekt->GetGesamtStatus(STATUS_BLEIBT_VERDECKT))
            m_AnzeigeListe.RemoveAt(i);
    }
    m_AnzeigeListe.Append(m_VerdecktListe);
}

void CArbeitsZeichnung::PaintObjekte(const CArbeitsBereich* pBereich, CDC* pDC, bool bAusgeschaltete) const
{
    if (pBereich && pDC && !pDC->IsPrinting())
    {
        // The paint list is made on first need and replaced when it no longer suits the area. It
        // is built from the display list, so a change to that list has to drop it, as
        // VerwirfAnzeige and UpdateAnzeige do.
        if (!m_pPaintListe || !m_pPaintListe->IstAktuell(*pBereich))
            m_pPaintListe = std::make_unique<CPaintListe>(m_AnzeigeListe, *pBereich);
        m_pPaintListe->Paint(*pBereich, pDC, bAusgeschaltete);
        return;
    }
    const CStiftFolge folge(pDC);
    m_AnzeigeListe.FuerJedesZumZeichnen(
        [&](const CGraphObj* pObjekt)
        {
            // Each pass draws one half of the list: the objects whose switched-off state equals
            // the argument. The status is compared with FALSE first because a BOOL may hold any
            // nonzero value.
            if (!pObjekt || (pObjekt->GetGesamtStatus(STATUS_AUS) != FALSE) != bAusgeschaltete)
                return;
            // Painting must not throw: an object that cannot be drawn is skipped.
            SwallowExceptions([&] { pObjekt->Paint(pBereich, pDC, TRUE); }, "Einzelnes GO kaputt");
        });
}

// Only marks the display list as outdated and leaves its objects in place; UpdateExclusive and the
// printing branch of Paint still read them after this call.
void CArbeitsZeichnung::VerwirfAnzeige()
{
    m_GefiltertMit.reset();
    m_pPaintListe.reset();
}

void CArbeitsZeichnung::DruckeRenderBild(const CArbeitsBereich& bereich, CDC* pDC) const
{
    // A missing picture prints as an empty one: nothing else is printed in its place.
    const CRefPointer<CGOBitmap> pBild(new CGOBitmap(1));
    pBild->LadeBild(CZeichnungsUmgebung::Get().GetPfad(kRenderBildPfad) + kRenderBild);
    CPunkt2D linksUnten, rechtsOben;
    double dBreite = 0.0, dHoehe = 0.0;
    // The picture hangs from the upper left corner: a visible part from (0, 0) to (10, 7) puts it
    // at (0, 7) with width 10. The height is not handed on.
    if (GetSichtbarerBlattBereich(&bereich, linksUnten, rechtsOben, dBreite, dHoehe))
        pBild->SetPosition(CPunkt2D(linksUnten.x, rechtsOben.y), dBreite);
    pBild->Paint(&bereich, pDC, TRUE);
}

// Whatever UpdateAnzeige or its filters read from the area or sheet has to be recorded here too,
// or a change to it would not reach the next paint. Without an area the default record is
// returned, which equals itself and so lets the list stay.
std::optional<CArbeitsZeichnung::SAnzeigeEingaben> CArbeitsZeichnung::AnzeigeEingaben(const CArbeitsBereich* pBereich)
{
    SAnzeigeEingaben eingaben;
    if (!pBereich)
        return eingaben;
    eingaben.pBereich = pBereich;
    eingaben.dwFilter = pBereich->GetAnzeigeFilter();
    eingaben.dwFlags = pBereich->GetFlags();
    // No record means that the inputs cannot be compared, so such an area is filtered anew at
    // every paint.
    if ((eingaben.dwFilter & FILTER_GESCHOSSE) && (eingaben.dwFlags & CArbeitsBereich::BEREICH_GESCHOSS))
        return std::nullopt;
    // The layer words are copied by value, because a switch changed inside the area could not be
    // noticed through a pointer to it.
    for (int n = 0; n < CLayer::kAnzahl; ++n)
        eingaben.layer[static_cast<std::size_t>(n)] = pBereich->GetLayer().GetWort(n);
    eingaben.pTeilblatt = pBereich->GetTeilblatt();
    if (const CBereichsBlatt* pBlatt = pBereich->GetBereichsBlatt())
    {
        eingaben.nAusgeschalteteHoelzer = pBlatt->ZeigtAusgeschalteteHoelzer();
        eingaben.bRenderBild = pBlatt->IsRenderBild();
    }
    eingaben.bVerdecktRechner = CVerdecktRechner::Get() != nullptr;
    return eingaben;
}

bool CArbeitsZeichnung::IsAnzeigeAktuell(const CArbeitsBereich* pBereich) const
{
    const CBereichsBlatt* pBlatt = pBereich ? pBereich->GetBereichsBlatt() : nullptr;
    if (pBlatt && pBlatt->IsNeuAufbau())
        return false;
    const std::optional<SAnzeigeEingaben> eingaben = AnzeigeEingaben(pBereich);
    // Two empty optionals compare equal, so the first test is needed to keep an area without a
    // record from counting as current.
    return eingaben && m_GefiltertMit == eingaben;
}

BOOL CArbeitsZeichnung::Paint(const CArbeitsBereich* pBereich, CDC* pDC)
{
    if (!IsAnzeigeAktuell(pBereich))
        ForceGO(pBereich);
    const bool bDruck = pDC && pDC->IsPrinting();
    if (bDruck)
    {
        // Switched-off objects are never printed; the screen's next paint filters anew.
        VerwirfAnzeige();
        // This shortens the display list itself, which is why the recorded inputs were discarded
        // just before.
        for (int i = m_AnzeigeListe.GetSize() - 1; i >= 0; --i)
            if (m_AnzeigeListe.GetAt(i)->GetGesamtStatus(STATUS_AUS))
                m_AnzeigeListe.RemoveAt(i);
        const CBereichsBlatt* pBlatt = pBereich ? pBereich->GetBereichsBlatt() : nullptr;
        // The picture replaces only the sheet's main area; the other areas go on to print their
        // own objects.
        if (pBlatt && pBlatt->IsRenderBild() && pBlatt->GetHauptBereich() == pBereich)
        {
            DruckeRenderBild(*pBereich, pDC);
            return TRUE;
        }
    }
    else
        PaintObjekte(pBereich, pDC, true);
    // On screen this is the second pass, which puts the switched-on objects over the switched-off
    // ones; in print it is the only pass.
    PaintObjekte(pBereich, pDC, false);
    return TRUE;
}
