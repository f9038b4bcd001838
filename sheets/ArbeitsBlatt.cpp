/*
 * Carries the common part of a sheet's window: it routes messages and commands to their handlers,
 * keeps the areas with the drawings shown in them, and orders the steps of opening and closing.
 * The sheet owns its areas in an indexed list; beside it stand a list of plain pointers to their
 * drawings and a pointer to the marked area, which must be cleared before that area goes. Areas
 * come in through SetBereich, which the other adding methods use, and go through the removing
 * methods, so the three are kept in step there. On opening, the environment must accept the sheet
 * before anything else happens; on closing, tools end first, then the project is computed, and
 * then the environment is told.
 */
#include "sheets/ArbeitsBlatt.h"

#include "core/SwallowExceptions.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/services/AenderungsVermerk.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDC.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/BlattRand.h"
#include "sheets/BlattUmgebung.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>

// The range entries take every id that lies between their two ends by number. An id that is added
// or renumbered in the id headers can therefore fall to a handler here without being named, or
// drop out of its range. The printer range covers kDruckerBefehle ids, starting with
// ID_BLATT_DRUCKER itself.
IMPLEMENT_DYNAMIC(CArbeitsBlatt, CView)

BEGIN_MESSAGE_MAP(CArbeitsBlatt, CView)
ON_WM_DESTROY()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_SETCURSOR()
ON_WM_TIMER()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_ERASEBKGND()
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_MESSAGE(CArbeitsBlatt::kNachrichtUpdate, &CArbeitsBlatt::OnUpdateNachricht)
ON_COMMAND(ID_BLATT_ZOOM_RAHMEN, &CArbeitsBlatt::OnZoomRahmen)
ON_COMMAND(ID_BLATT_ZOOM_ALLES, &CArbeitsBlatt::OnZoomAlles)
ON_COMMAND(ID_BLATT_ZOOM_GROESSER, &CArbeitsBlatt::OnZoomGroesser)
ON_COMMAND(ID_BLATT_ZOOM_KLEINER, &CArbeitsBlatt::OnZoomKleiner)
ON_COMMAND(ID_AKTION_FERTIG, &CArbeitsBlatt::OnAktionFertig)
ON_COMMAND(ID_AKTION_ABBRECHEN, &CArbeitsBlatt::OnAktionAbbrechen)
ON_COMMAND(CArbeitsBlatt::ID_KILLTOOL, &CArbeitsBlatt::OnKillTool)
ON_COMMAND(ID_GESCHOSSWAHL, &CArbeitsBlatt::OnGeschossWahl)
ON_COMMAND(ID_WINKEL_VERSCHIEBEN, &CArbeitsBlatt::OnWinkelVerschieben)
ON_UPDATE_COMMAND_UI(ID_WINKEL_VERSCHIEBEN, &CArbeitsBlatt::OnUpdateStandard)
ON_COMMAND_EX(ID_MESSEN_FREI, &CArbeitsBlatt::OnMessen)
ON_COMMAND_EX(ID_MESSEN_PUNKT_PUNKT, &CArbeitsBlatt::OnMessen)
ON_COMMAND_EX(ID_MESSEN_POSITIONIERUNG, &CArbeitsBlatt::OnMessen)
// The standard commands: catch and grid, the tools they start, display, dimensions, outputs.
ON_COMMAND_EX_RANGE(ID_FANG_AUS, ID_FANG_MITTE, &CArbeitsBlatt::OnFangBefehl)
ON_COMMAND_EX(ID_FANG_SCHNITTPUNKT, &CArbeitsBlatt::OnFangBefehl)
ON_COMMAND_EX(ID_FANG_TANGENTE, &CArbeitsBlatt::OnFangBefehl)
ON_COMMAND_EX_RANGE(ID_RASTER_AUS, ID_RASTER_VERDOPPELN, &CArbeitsBlatt::OnRasterBefehl)
ON_COMMAND(ID_RASTER_ABSTAND, &CArbeitsBlatt::OnRasterAbstand)
ON_COMMAND(ID_ZEICHNUNG_EINSTELLUNGEN, &CArbeitsBlatt::OnZeichnungsEinstellungen)
ON_COMMAND_EX_RANGE(ID_ZKOPF_ZEILE_DAVOR, ID_ZKOPF_ZEILE_DANACH, &CArbeitsBlatt::OnZKopfBefehl)
ON_COMMAND_EX_RANGE(ID_ZKOPF_ZEILEN_ANHAENGEN, ID_ZKOPF_MASSSTAB, &CArbeitsBlatt::OnZKopfBefehl)
ON_COMMAND_EX(ID_RASTER_URSPRUNG, &CArbeitsBlatt::OnWerkzeugBefehl)
ON_COMMAND_EX(ID_CAD_LINIE_NEU, &CArbeitsBlatt::OnWerkzeugBefehl)
ON_COMMAND_EX_RANGE(ID_CAD_RECHTECK_NEU, ID_CAD_KREIS_NEU, &CArbeitsBlatt::OnWerkzeugBefehl)
ON_COMMAND_EX(ID_CAD_POLYGON_NEU, &CArbeitsBlatt::OnWerkzeugBefehl)
ON_COMMAND_EX(ID_MASS_EINGABE, &CArbeitsBlatt::OnWerkzeugBefehl)
ON_COMMAND_EX(ID_CAD_BOGEN_NEU, &CArbeitsBlatt::OnWerkzeugBefehl)
ON_COMMAND_EX_RANGE(ID_CAD_SCHLIESSEN, ID_CAD_AUFLOESEN, &CArbeitsBlatt::OnWerkzeugBefehl)
ON_COMMAND_EX(ID_BEZUGSPUNKT, &CArbeitsBlatt::OnWerkzeugBefehl)
ON_COMMAND_EX(ID_SCHNITTPUNKT_NEU, &CArbeitsBlatt::OnWerkzeugBefehl)
ON_COMMAND_EX(ID_PUNKT_SCHNITTPUNKT, &CArbeitsBlatt::OnWerkzeugKommando)
ON_COMMAND_EX(ID_PUNKT_LOTPUNKT, &CArbeitsBlatt::OnWerkzeugKommando)
ON_COMMAND_EX(ID_CAD_POLYGON_SCHLIESSEN, &CArbeitsBlatt::OnWerkzeugKommando)
ON_COMMAND(ID_LEGENDE, &CArbeitsBlatt::OnLegende)
ON_COMMAND_EX_RANGE(ID_VIEW_HIDDEN_PLANES, ID_VIEW_HIDDEN_TIMBER, &CArbeitsBlatt::OnVerdeckteKanten)
ON_COMMAND(ID_WINKEL_LOESCHEN, &CArbeitsBlatt::OnWinkelLoeschen)
ON_COMMAND_EX_RANGE(ID_RENDERN_FLAECHEN, ID_RENDERN_HOELZER, &CArbeitsBlatt::OnRendern)
ON_COMMAND(ID_DXF_LAYER, &CArbeitsBlatt::OnDxfLayer)
ON_COMMAND_EX(ID_EXPORT_VRML, &CArbeitsBlatt::OnExport)
ON_COMMAND_EX(ID_EXPORT_ARCHITEKTUR, &CArbeitsBlatt::OnExport)
ON_COMMAND_EX(ID_EXPORT_WAENDE, &CArbeitsBlatt::OnExport)
ON_COMMAND(ID_EDIT_TIMBER_INFO, &CArbeitsBlatt::OnHolzInfo)
ON_COMMAND(ID_WANDANSICHT_DREHEN, &CArbeitsBlatt::OnWandansichtDrehen)
ON_COMMAND_EX(ID_EDIT_UNDO, &CArbeitsBlatt::OnUndo)
ON_COMMAND_EX_RANGE(ID_MASS_FREI, ID_MASS_PUNKT_KANTE, &CArbeitsBlatt::OnMassBefehl)
ON_COMMAND_EX_RANGE(ID_MASS_WINKEL, ID_MASS_SCHNITTPUNKT_KANTE, &CArbeitsBlatt::OnMassBefehl)
ON_COMMAND_EX(ID_MASS_NEU_POSITIONIEREN, &CArbeitsBlatt::OnMassBefehl)
ON_COMMAND_EX(ID_MASS_EINZELMASS_LOESCHEN, &CArbeitsBlatt::OnMassEigenschaft)
ON_COMMAND_EX_RANGE(ID_MASS_SCHNITTPUNKT_NEU, ID_MASS_TEXTSEITE, &CArbeitsBlatt::OnMassEigenschaft)
ON_COMMAND_EX(ID_MASS_MARKE_STRICH, &CArbeitsBlatt::OnMassEigenschaft)
ON_COMMAND_EX(ID_MASS_POSITIONIEREN, &CArbeitsBlatt::OnMassEigenschaft)
ON_COMMAND_EX_RANGE(ID_MASS_ABSTAENDE, ID_MASS_KETTE_LOESCHEN, &CArbeitsBlatt::OnMassEigenschaft)
ON_COMMAND(ID_FILE_PRINT, &CArbeitsBlatt::OnDirektDruck)
ON_COMMAND(ID_LISTE_DRUCKEN, &CArbeitsBlatt::OnListeDrucken)
ON_COMMAND(ID_EXPORT_ZWISCHENABLAGE, &CArbeitsBlatt::OnZwischenablage)
ON_COMMAND(ID_EXPORT_GRAFIK, &CArbeitsBlatt::OnGrafikExport)
ON_COMMAND_EX_RANGE(ID_EXPORT_DXF_2D, ID_EXPORT_DXF_3D, &CArbeitsBlatt::OnDxfExport)
ON_COMMAND_RANGE(ID_BLATT_DRUCKER, ID_BLATT_DRUCKER + CArbeitsBlatt::kDruckerBefehle - 1,
                 &CArbeitsBlatt::OnDruckerWahl)
ON_UPDATE_COMMAND_UI(ID_AKTION_FERTIG, &CArbeitsBlatt::OnUpdateAktion)
ON_UPDATE_COMMAND_UI(ID_AKTION_ABBRECHEN, &CArbeitsBlatt::OnUpdateAktion)
ON_UPDATE_COMMAND_UI(ID_GESCHOSSWAHL, &CArbeitsBlatt::OnUpdateStandard)
// The standard commands that every sheet enables and checks, and the measuring and text commands.
ON_UPDATE_COMMAND_UI(ID_LEGENDE, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_WANDANSICHT_DREHEN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_FREIHOLZ_VERBINDUNGSHOLZ, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_FREIHOLZ_NEU, ID_FREIHOLZ_LOESCHEN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_FREIHOLZ_IN_EBENE, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_TEXT_LOESCHEN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_TEXT_BEARBEITEN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_TEXT_POSITIONIEREN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_FANG_AUS, ID_FANG_MITTE, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_RASTER_AUS, ID_RASTER_PUNKTE, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_FANG_SCHNITTPUNKT, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_CAD_LINIE_NEU, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_FANG_TANGENTE, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_CAD_RECHTECK_NEU, ID_CAD_POLYGON_NEU, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_TEXT_NEU, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_MASS_EINGABE, ID_MESSEN_POSITIONIERUNG, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_ZKOPF_FIRMA_ART, ID_ZKOPF_KUNDE_ORT, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_CAD_BOGEN_NEU, ID_CAD_AUFLOESEN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_MASS_MARKE_STRICH, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_WINKEL_LOESCHEN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_MASS_ABSTAENDE, ID_MASS_KETTE_LOESCHEN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_HIDDEN_PLANES, ID_RENDERN_HOELZER, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_BEZUGSPUNKT, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_DXF_LAYER, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_SCHNITTPUNKT_NEU, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_PE_INNENWAND_ANHAENGEN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_LEISTE_RASTER, ID_LEISTE_EXPORT, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_WENKAL, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_EXPORT_ARCHITEKTUR, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_EXPORT_VRML, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_EXPORT_WAENDE, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_LISTE_TEXTVERARBEITUNG, ID_LISTE_TABELLE, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_BEREICH_ZUSATZART, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI(ID_LISTE_DRUCKEN, &CArbeitsBlatt::OnUpdateStandard)
ON_UPDATE_COMMAND_UI_RANGE(ID_ZKOPF_ZEILE_DAVOR, ID_ZKOPF_ZEILE_DANACH, &CArbeitsBlatt::OnUpdateZKopf)
ON_UPDATE_COMMAND_UI_RANGE(ID_ZKOPF_ZEILEN_ANHAENGEN, ID_ZKOPF_RECHTS, &CArbeitsBlatt::OnUpdateZKopf)
ON_UPDATE_COMMAND_UI(ID_ZKOPF_SCHRIFT, &CArbeitsBlatt::OnUpdateZKopf)
ON_UPDATE_COMMAND_UI_RANGE(ID_ZKOPF_TERMIN, ID_ZKOPF_MASSSTAB, &CArbeitsBlatt::OnUpdateZKopf)
ON_UPDATE_COMMAND_UI(ID_BENUTZERTEXT_NEU, &CArbeitsBlatt::OnUpdateAktion)
ON_UPDATE_COMMAND_UI_RANGE(ID_MESSEN_FREI, ID_MESSEN_PUNKT_PUNKT, &CArbeitsBlatt::OnUpdateAktion)
ON_UPDATE_COMMAND_UI_RANGE(ID_MASS_FREI, ID_MASS_PUNKT_KANTE, &CArbeitsBlatt::OnUpdateAktion)
ON_UPDATE_COMMAND_UI_RANGE(ID_MASS_WINKEL, ID_MASS_SCHNITTPUNKT_KANTE, &CArbeitsBlatt::OnUpdateAktion)
ON_COMMAND_EX(ID_ROTATION_RESET, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_ABOVE, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_FRONT, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_180, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_SIDE, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_PLANE, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_USER, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_SET_USER, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_EDGE, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_PLANE_SIDE, &CArbeitsBlatt::OnAnsichtsBefehl)
ON_COMMAND_EX(ID_ROTATION_TIMBER, &CArbeitsBlatt::OnAnsichtsBefehl)
END_MESSAGE_MAP()

CArbeitsBlatt::CArbeitsBlatt(int nDruckModus) : m_nDruckModus(nDruckModus)
{
    LeseBlattGroesse();
    // Fills the first kBereiche places with default areas. SetBereich refuses an index beyond the
    // end, so only these placeholders let a sheet set its areas in any order, for example index 2
    // before index 0.
    for (int k = 0; k < kBereiche; ++k)
        AddBereich(std::make_unique<CArbeitsBereich>());
}

CArbeitsBlatt::~CArbeitsBlatt()
{
    // The tools go before the areas they point at, and the areas while the sheet whose profile
    // they write is whole.
    m_AktWerkzeug = nullptr;
    // Emptied by hand because members would otherwise be destroyed after this body, in the reverse
    // order of their declaration; the needed order would then hang on the header.
    m_Werkzeuge.RemoveAll();
    m_Selektionen.RemoveAll();
    m_GraphObjekte.RemoveAll();
    RemoveAlleBereiche();
}

// Registers the sheet with the environment and then sets up its toolbar, zoom and storey bar. When
// the registration throws a framework exception, none of the later steps runs, the base class's
// initial update included.
void CArbeitsBlatt::OnInitialUpdate()
{
    CBlattUmgebung& umgebung = CBlattUmgebung::Get();
    try
    {
        umgebung.BlattGeoeffnet(*this);
    }
    catch (CException* e)
    {
        // Refused by the main frame: the sheet closes again once its frame is made.
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError();
        // Framework exceptions are thrown as pointers, so the handler that ends one also frees it.
        // A CUserException is freed without a message, since it stands for a failure the user
        // already knows of.
        e->Delete();
        // Posted, not sent: the message waits in the queue until the calls that are still making
        // the frame have returned. A direct close would destroy the window underneath them.
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->PostMessage(WM_CLOSE);
        return;
    }
    umgebung.SpezialToolbarWiederherstellen(GetSpecialToolbarId());
    // The sheet opens showing its whole page.
    ZoomAlles();
    CView::OnInitialUpdate();
    FuelleGeschossBar(0, nullptr);
    umgebung.ZeigeGeschossBar(true, true);
    // Comes last, when the sheet is registered, zoomed and has its storey bar, because the offer
    // works on the sheet itself.
    if (umgebung.IsLayoutEinfuegen() && !IsZVBlatt())
        umgebung.LayoutUebernahmeAnbieten(*this);
}

// Keys, mouse buttons and commands are handled inside a CBefehlsKlammer; other messages, such as
// mouse moves and timer ticks, go straight to the base class. A new kind of input that starts
// commands has to be added to the list of cases.
LRESULT CArbeitsBlatt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_COMMAND:
    {
        // It needs its name: an unnamed object would be destroyed at the end of this statement,
        // before the message is handled. As it stands, it lives until the base class has returned.
        const CBefehlsKlammer befehl;
        return CView::WindowProc(message, wParam, lParam);
    }
    default:
        return CView::WindowProc(message, wParam, lParam);
    }
}

// Without a project given, the sheet's own is used, as OnInitialUpdate does with its null pointer.
void CArbeitsBlatt::FuelleGeschossBar(int nModus, CBauvorhaben* pProjekt)
{
    CBlattUmgebung::Get().FuelleGeschossBar(nModus, pProjekt ? pProjekt : GetBauvorhaben());
}

// Ends the tools and agrees to the leaving; this implementation has no case in which it refuses.
bool CArbeitsBlatt::PrepareLeave()
{
    KillAlleWerkzeuge();
    return true;
}

// The tools end before the project is computed, so that the computation meets the state they leave
// behind. Neither step may let an exception out, because the environment and the base class must
// still learn that the window goes.
void CArbeitsBlatt::OnDestroy()
{
    // Every tool is cancelled unless the sheet kind does its own ending; a tool that fails to end
    // is left to the stack, which destroys it with the sheet.
    if (!DOnDestroy())
    {
        // A copy of the stack with counted references: OnEscape may take tools off the stack,
        // which would pull the position away from a walk over the stack itself and could free a
        // tool that is still running.
        std::vector<CRefPointer<CWZBase>> werkzeuge;
        for (POSITION pos = m_Werkzeuge.GetHeadPosition(); pos;)
            werkzeuge.emplace_back(m_Werkzeuge.GetNext(pos));
        // Tools with the id 0 are passed over and stay on the stack until the destructor empties
        // it.
        for (CWZBase* pTool : werkzeuge)
            if (pTool->GetToolID() != 0)
                // The window goes whatever a tool's ending meets; the tool goes with the stack.
                SwallowExceptions(
                    [&]
                    {
                        // Set before the call, so that whatever OnEscape runs already finds the
                        // tool marked as ended.
                        pTool->m_bBeendet = 1;
                        pTool->OnEscape();
                    });
    }
    // The window goes whatever the computation meets; the user reads what failed.
    try
    {
        BerechneProjekt();
    }
    catch (...)
    {
        // The exception is not passed on as an argument; it is the current one only while this
        // handler runs, so the report has to be made from here.
        MeldeBefehlsFehler();
    }
    // Told before the base class handles the destruction, while the sheet is still a whole window.
    CBlattUmgebung::Get().BlattGeschlossen(*this);
    CView::OnDestroy();
}

// A sheet without a computation object has nothing to compute, and the call does nothing.
void CArbeitsBlatt::BerechneProjekt()
{
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->Berechnen(FALSE, TRUE, TRUE);
}

// Looked up through the document on each call. The sheet keeps no pointer here that could outlast
// the project.
CBauvorhaben* CArbeitsBlatt::GetBauvorhaben()
{
    return CBlattUmgebung::Get().GetBauvorhaben(GetDocument());
}

// Brings the sheet's own profile object up to date with the application's names on every call and
// hands out its address. The pointer is valid no longer than the sheet, and it is null while there
// is no application object, so callers must check it.
CAppProfile* CArbeitsBlatt::GetProfil() const
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return nullptr;
    m_Profil.SetProfileName(pApp->m_pszProfileName);
    m_Profil.SetRegistryKey(pApp->m_pszRegistryKey);
    return &m_Profil;
}

// ---- the areas

int CArbeitsBlatt::SetBereich(int nIndex, std::unique_ptr<CArbeitsBereich> pBereich)
{
    // An index beyond the end would leave empty slots that every loop over the areas meets.
    if (!pBereich || nIndex < 0 || nIndex > GetBereichAnzahl())
        return -1;
    // Read now, because the area is moved into the list below and pBereich is empty afterwards.
    CArbeitsZeichnung* pZeichnung = pBereich->GetZeichnung();
    // The index may be at most one past the last area: with three areas, 0 to 2 replace, 3
    // appends, and 4 has already been refused with -1. An area that is refused is destroyed with
    // the parameter.
    if (nIndex == GetBereichAnzahl())
        m_Bereiche.push_back(std::move(pBereich));
    else
    {
        // The assignment below destroys the old area, so a mark on it has to go first or it would
        // point at freed memory.
        if (m_pMarkierterBereich == m_Bereiche[static_cast<size_t>(nIndex)].get())
            m_pMarkierterBereich = nullptr;
        m_Bereiche[static_cast<size_t>(nIndex)] = std::move(pBereich);
    }
    // Several areas may show the same drawing, yet it is listed once; an area without a drawing
    // adds nothing.
    if (pZeichnung &&
        std::find(m_Zeichnungen.begin(), m_Zeichnungen.end(), pZeichnung) == m_Zeichnungen.end())
        m_Zeichnungen.push_back(pZeichnung);
    return nIndex;
}

// Appends by naming the index just past the end. Answers the new area's index, or -1 for a null
// pointer.
int CArbeitsBlatt::AddBereich(std::unique_ptr<CArbeitsBereich> pBereich)
{
    return SetBereich(GetBereichAnzahl(), std::move(pBereich));
}

// Destroys the present areas, so pointers to them that were fetched earlier are no longer valid,
// and leaves a single active area at index 0.
void CArbeitsBlatt::ZeigeNurZeichnung(int nBereichId, CArbeitsZeichnung* pZeichnung)
{
    RemoveAlleBereiche();
    auto pBereich = std::make_unique<CArbeitsBereich>(nBereichId, this, 0.01, 0.01, -0.01, -0.01, 0.0, 0.0, 0,
                                                      CArbeitsBereich::BEREICH_PICKBAR);
    pBereich->SetZeichnung(pZeichnung);
    pBereich->SetAktiv(TRUE);
    AddBereich(std::move(pBereich));
}

// Appends an area set within the sheet's margins. The returned pointer is only lent: the sheet
// owns the area, and the pointer ends with its removal or replacement.
CArbeitsBereich* CArbeitsBlatt::AddRandBereich(int nBereichId, CArbeitsZeichnung* pZeichnung, DWORD dwFlags)
{
    auto pBereich =
        std::make_unique<CArbeitsBereich>(nBereichId, this, blatt_rand::kLinks, blatt_rand::kUnten,
                                          blatt_rand::kRechts, blatt_rand::kOben, 0.0, 0.0, 0, dwFlags);
    pBereich->SetZeichnung(pZeichnung);
    // Taken before the move, which empties pBereich. It stays good when the list grows later,
    // because the list moves its owning pointers and not the areas themselves.
    CArbeitsBereich* pNeu = pBereich.get();
    AddBereich(std::move(pBereich));
    return pNeu;
}

// The counterpart of ZeigeNurZeichnung for a plan view: again one area is left, but it lies within
// the margins and takes its flags from blatt_rand.
void CArbeitsBlatt::ZeigeNurDraufsicht(int nBereichId, CArbeitsZeichnung* pDraufsicht)
{
    RemoveAlleBereiche();
    AddRandBereich(nBereichId, pDraufsicht, blatt_rand::kDraufsichtFlags);
}

// Destroys the area and answers the index it had, or 65535 when it is null or not on this sheet.
// The areas behind it move down: after removing index 1 of four, the former 2 and 3 are 1 and 2,
// so kept indices must be looked up again.
int CArbeitsBlatt::RemoveBereich(CArbeitsBereich* pBereich)
{
    const auto it =
        std::find_if(m_Bereiche.begin(), m_Bereiche.end(),
                     [&](const std::unique_ptr<CArbeitsBereich>& p) { return p.get() == pBereich; });
    if (!pBereich || it == m_Bereiche.end())
        return 65535;
    const int nIndex = static_cast<int>(it - m_Bereiche.begin());
    // The drawing and the index are read before the erase, which destroys the area and makes the
    // iterator invalid.
    CArbeitsZeichnung* pZeichnung = pBereich->GetZeichnung();
    if (m_pMarkierterBereich == pBereich)
        m_pMarkierterBereich = nullptr;
    m_Bereiche.erase(it);
    // Asked only after the erase, since the removed area would otherwise count as still showing
    // its drawing. The drawing leaves the list with the last area that shows it.
    const bool bNochGezeigt = std::any_of(m_Bereiche.begin(), m_Bereiche.end(),
                                          [&](const auto& p) { return p->GetZeichnung() == pZeichnung; });
    if (pZeichnung && !bNochGezeigt)
        std::erase(m_Zeichnungen, pZeichnung);
    return nIndex;
}

// Destroys the areas but merely forgets the drawings, which the sheet lists as plain pointers. The
// mark goes first, so that it does not point at a destroyed area meanwhile.
void CArbeitsBlatt::RemoveAlleBereiche()
{
    m_pMarkierterBereich = nullptr;
    m_Bereiche.clear();
    m_Zeichnungen.clear();
}

// Answers null for an index out of range, so callers may pass an unchecked one but must check the
// result.
CArbeitsBereich* CArbeitsBlatt::GetBereich(int k) const
{
    return k >= 0 && k < GetBereichAnzahl() ? m_Bereiche[static_cast<size_t>(k)].get() : nullptr;
}

// Makes the drawing of area nZu the reference of the drawing of area nVon. A target index that has
// no area, such as -1, removes the reference; a source without a drawing leaves everything as it
// is.
void CArbeitsBlatt::VerbindeZeichnungen(int nVon, int nZu) const
{
    const CArbeitsBereich* pVon = GetBereich(nVon);
    if (!pVon || !pVon->GetZeichnung())
        return;
    const CArbeitsBereich* pZu = GetBereich(nZu);
    pVon->GetZeichnung()->SetBezugsZeichnung(pZu ? pZu->GetZeichnung() : nullptr);
}

// Looks at the active flag alone. Whether an area is faded in is a separate question, which
// HatDekoration asks in addition.
BOOL CArbeitsBlatt::IsSichtbar(const CArbeitsBereich& bereich)
{
    return (bereich.GetFlags() & CArbeitsBereich::BEREICH_AKTIV) != 0;
}

// The order of the list decides: with several active areas the one with the lowest index wins.
// Additional areas do not count even when they are active, and null means that none fits.
CArbeitsBereich* CArbeitsBlatt::GetAktiverBereich() const
{
    for (const auto& pBereich : m_Bereiche)
        if (IsSichtbar(*pBereich) && !pBereich->IsZusatzBereich())
            return pBereich.get();
    return nullptr;
}

// Takes the first additional area whether or not it is visible, so the width can be above 0 while
// HatDekoration answers false. Without such an area it is 0.
double CArbeitsBlatt::GetDekorationBreite() const
{
    for (const auto& pBereich : m_Bereiche)
        if (pBereich->IsZusatzBereich())
            return pBereich->GetBlattRechteck().GetBreite();
    return 0.0;
}

// False as well when there is no active area or when it has no drawing yet.
BOOL CArbeitsBlatt::IstWandZeichnungAktiv() const
{
    const CArbeitsBereich* pAktiv = GetAktiverBereich();
    const CArbeitsZeichnung* pZeichnung = pAktiv ? pAktiv->GetZeichnung() : nullptr;
    return pZeichnung && pZeichnung->IsWandZeichnung();
}

// One additional area has to meet both conditions itself; an active one that is not faded in and a
// faded-in one that is not active do not add up to a decoration.
BOOL CArbeitsBlatt::HatDekoration() const
{
    return std::any_of(m_Bereiche.begin(), m_Bereiche.end(),
                       [](const auto& p)
                       { return IsSichtbar(*p) && p->IsZusatzBereich() && p->IsEingeblendet(); });
}
