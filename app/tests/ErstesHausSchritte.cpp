/*
 * Plays a user's session with the running program: it sends commands, keys and mouse messages to
 * the main frame and its sheets, answers the modal dialogs they open, and reads the result from
 * the model or from the pixels of a window. MitDialog carries the dialog steps, because a modal
 * dialog holds up the action that opened it. The steps build on each other: project, storey,
 * ground-plan sheet, ground plan, roof. A step that does not get what it needs answers null or
 * false. ErstesHausTest starts the program on a copy of the installation and ends it before the
 * copy is removed.
 */
#include "app/tests/ErstesHausSchritte.h"

#include "app/shell/DlgErsteHilfe.h"
#include "app/shell/TamrolDoc.h"
#include "app/tests/ModalCloser.h"
#include "app/views/Blaetter.h"
#include "app/views/DachEditBlatt.h"
#include "app/views/ViewCommandTable.h"
#include "app/views/WandBlatt.h"
#include "dialogs/groundplan/DlgAussenwand.h"
#include "dialogs/groundplan/DlgEtage.h"
#include "dialogs/groundplan/DlgPolygonEditor.h"
#include "dialogs/handmade/DlgValue.h"
#include "dialogs/roof/DachEditDialog.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Punkt.h"
#include "graphics/pens/PenTable.h"
#include "graphics/pictures/Pic.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/EinzelDach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/base/Profile.h"
#include "platform/gl/GLKontext.h"
#include "platform/res/Library.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowPicture.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace erstes_haus
{
// Sets the text and then reports the change and the loss of focus, as typing and leaving the field
// would. Dialogs that take over a value at either moment have done so before the next step.
void Tippe(CWnd& dialog, int nId, const char* text)
{
    dialog.SetDlgItemText(nId, text);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, EN_CHANGE), 0);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, EN_KILLFOCUS), 0);
}

void Klicke(CWnd& dialog, int nId)
{
    // The button is checked before the click is reported, because a handler may read the button's
    // state. The cast is not tested, so the id has to belong to a button.
    if (auto* pKnopf = static_cast<CButton*>(dialog.GetDlgItem(nId)))
        pKnopf->SetCheck(BST_CHECKED);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
}

// Answers a modal dialog that the action opens. The result is true only when exactly one window
// was closed; none or two give false. The conditions and answers run inside the action, while it
// waits for its dialog.
bool MitDialog(const std::function<bool(CWnd&)>& ist, const std::function<void(CWnd&)>& antwort,
               const std::function<void()>& aktion)
{
    CModalCloser closer(
        [&](CWnd& wnd)
        {
            // Another window is left alone, and the closer does not count it.
            if (!ist(wnd))
                return false;
            antwort(wnd);
            // A dialog that refused its input is cancelled, so that the session goes on.
            if (wnd.IsWindowVisible())
            {
                ADD_FAILURE() << "a dialog stayed open";
                wnd.SendMessage(WM_COMMAND, IDCANCEL);
            }
            return true;
        });
    // Must come before the action, which does not return until its dialog has been closed.
    closer.Arm();
    aktion();
    // The count is read while the closer is still in use, before its window is destroyed.
    const bool bGezeigt = closer.m_nClosed == 1;
    closer.DestroyWindow();
    return bGezeigt;
}

namespace
{
CArbeitsBlatt* AktivesBlatt(CMainFrame& frame)
{
    // Null when the active sheet is of another kind or there is none.
    return dynamic_cast<CArbeitsBlatt*>(frame.GetAktivesBlatt());
}

// Sends the menu command and lets the sheets it opens lay themselves out.
void Befehl(CMainFrame& frame, UINT nBefehl)
{
    frame.SendMessage(WM_COMMAND, nBefehl);
    // What the command posted is handled first; the active sheet is looked up only afterwards,
    // since the command may have changed it.
    AfxPumpMessages();
    if (CArbeitsBlatt* pBlatt = AktivesBlatt(frame))
        pBlatt->UpdateWindow();
}
} // namespace

CBauvorhaben* NeuesProjekt(CMainFrame& frame)
{
    Befehl(frame, ID_FILE_NEW);
    CArbeitsBlatt* pBlatt = AktivesBlatt(frame);
    // The project is taken from the new sheet, so null also tells that no work sheet came up.
    return pBlatt ? pBlatt->GetBauvorhaben() : nullptr;
}

// The heights are texts, as a user would type them, for instance "0" and "2.5". The storey is then
// looked up in the project by its name, so the name should not be in use already.
CGeschoss* NeuesGeschoss(CMainFrame& frame, const char* pszName, const char* pszUnten, const char* pszWand)
{
    const bool bGezeigt = MitDialog<CDlgEtage>(
        [&](CDlgEtage& dialog)
        {
            dialog.SetDlgItemText(IDC_ETAGE_NAME, pszName);
            Tippe(dialog, IDC_ETAGE_UNTEN, pszUnten);
            Tippe(dialog, IDC_ETAGE_WAND, pszWand);
        },
        [&] { Befehl(frame, ID_STOREY_NEW); });
    CArbeitsBlatt* pBlatt = AktivesBlatt(frame);
    CBauvorhaben* pProjekt = pBlatt ? pBlatt->GetBauvorhaben() : nullptr;
    // Without the dialog no storey was made by this step, and one of the same name from before
    // must not be taken for it.
    return bGezeigt && pProjekt ? pProjekt->FindeGeschoss(pszName) : nullptr;
}

// The result of MitDialog is not used, since a project that has its construction mode gets no
// dialog and that is no failure. The question is recognised by one of its controls and accepted
// with its preset choice.
CBlattWand* GrundrissBlatt(CMainFrame& frame)
{
    // The question comes only while the project has no construction mode.
    MitDialog([](CWnd& wnd) { return wnd.GetDlgItem(IDC_KONSTRUKTION_EINSCHICHTIG) != nullptr; },
              [](CWnd& wnd) { wnd.SendMessage(WM_COMMAND, IDOK); },
              [&] { Befehl(frame, ID_EDIT_GROUND_GRAPHIC); });
    return dynamic_cast<CBlattWand*>(frame.GetAktivesBlatt());
}

namespace
{
// The ground plan the storey gained since it had nVorher; null when none came.
CHausGrund* NeuerGrundriss(CGeschoss& geschoss, int nVorher)
{
    // Ground plans are numbered from 1: with one plan before, a count of 2 leads to number 2. Any
    // other count gives null, also when two plans came at once.
    return geschoss.GetAnzahlHausGruende() == nVorher + 1 ? geschoss.GetHausGrund(nVorher + 1) : nullptr;
}
} // namespace

// Puts the tool into the mode for a first point and enters it, which opens the dialog for a new
// ground plan. The empty answer leaves the dialog's values as they are. True means that the dialog
// came and the drawing has begun.
bool GrundrissBeginnen(CBlattWand& blatt, const CPunkt2D& erste)
{
    CWZGrundEdit* pWerkzeug = blatt.GetWerkzeug();
    if (!pWerkzeug)
        return false;
    blatt.SendMessage(WM_COMMAND, ID_PE_GRUND_ERSTELLEN);
    EXPECT_EQ(pWerkzeug->GetModus(), polyedit::kNeuErsterPunkt);
    return MitDialog<CDlgPeNeuerGrund>([](CDlgPeNeuerGrund&) {}, [&] { pWerkzeug->PunktEingabe(erste); });
}

// Draws the outline by points. The first corner goes in through GrundrissBeginnen, the others
// here.
CHausGrund* GrundrissZeichnen(CBlattWand& blatt, const std::vector<CPunkt2D>& ecken)
{
    CGeschoss* pGeschoss = blatt.GetGeschoss();
    if (!pGeschoss || ecken.empty())
        return nullptr;
    const int nVorher = pGeschoss->GetAnzahlHausGruende();
    if (!GrundrissBeginnen(blatt, ecken.front()))
        return nullptr;
    // The index wraps round, so the outline is closed: four corners are entered as 1, 2, 3 and
    // then 0 again.
    for (std::size_t i = 1; i <= ecken.size(); ++i)
        blatt.GetWerkzeug()->PunktEingabe(ecken[i % ecken.size()]);
    return NeuerGrundriss(*pGeschoss, nVorher);
}

// Enters the outline as pairs of length and angle in degrees, starting at the origin. The closing
// side is not listed: the program computes it when the last round asks for it.
CHausGrund* GrundrissEingeben(CBlattWand& blatt, const std::vector<std::pair<double, double>>& seiten)
{
    CGeschoss* pGeschoss = blatt.GetGeschoss();
    if (!pGeschoss)
        return nullptr;
    const int nVorher = pGeschoss->GetAnzahlHausGruende();
    if (!GrundrissBeginnen(blatt, CPunkt2D(0, 0)))
        return nullptr;
    // Each side by the key of its direction, which opens the exterior-wall dialog at once.
    for (std::size_t n = 0; n <= seiten.size(); ++n)
    {
        // The closing round has no direction of its own; the value 0 just picks a key that opens
        // the dialog.
        const double dWinkel = n < seiten.size() ? seiten[n].second : 0.0;
        // The nearest arrow key for the angle: 0 gives right, 90 up, 180 left and 270 down.
        const UINT nTaste = std::fabs(dWinkel) < 45 ? VK_RIGHT
                            : dWinkel < 135         ? VK_UP
                            : dWinkel < 225         ? VK_LEFT
                                                    : VK_DOWN;
        // The key gives only the rough direction. The exact length and angle are typed into the
        // dialog, so slanting sides are possible too.
        const bool bGezeigt = MitDialog<CDlgAussenwandNeu>(
            [&](CDlgAussenwandNeu& dialog)
            {
                if (n == seiten.size())
                {
                    Klicke(dialog, IDC_PE_LETZTE);
                    return;
                }
                // Both switches come before the values, so that these are read as a length and an
                // absolute angle and not in another form of input.
                Klicke(dialog, IDC_PE_POLAR);
                Klicke(dialog, IDC_PE_WINKEL_ABSOLUT);
                CString text;
                // Six significant digits are written: 2.5 stays "2.5", while 12.34567 becomes
                // "12.3457".
                text.Format("%g", seiten[n].first);
                Tippe(dialog, IDC_PE_LAENGE, text);
                text.Format("%g", dWinkel);
                Tippe(dialog, IDC_PE_WINKEL, text);
            },
            [&] { blatt.SendMessage(WM_KEYDOWN, nTaste, 0); });
        // Going on without this side would give an outline of another shape, so the input ends
        // here.
        if (!bGezeigt)
            return nullptr;
    }
    return NeuerGrundriss(*pGeschoss, nVorher);
}

// Selects the given sides, numbered from 1, in the roof sheet and changes them together in one
// dialog. With bGiebel they become gables and dNeigung is not used.
bool DachAendern(CMainFrame& frame, CHausGrund& hausGrund, const std::vector<int>& seiten, double dNeigung,
                 bool bGiebel)
{
    Befehl(frame, ID_ROOF_DESIGN_CHANGE);
    auto* pBlatt = dynamic_cast<CDachEditBlatt*>(frame.GetAktivesBlatt());
    if (!pBlatt || !pBlatt->GetAuswahl())
        return false;
    CWZDachItemAuswahl& auswahl = *pBlatt->GetAuswahl();
    for (int n : seiten)
    {
        CKonstruktionsDachflaechenDialogTyp* pSeite = hausGrund.GetDachflaechenTyp(n);
        if (!pSeite)
            return false;
        // The mouse rests on the middle of the side's line and clicks there.
        const CPunkt mitte = 0.5 * (pSeite->GetC() + pSeite->GetD());
        // The selection works in the plan, so the height is dropped before the point is turned
        // into sheet coordinates.
        const CPunkt2D p = pBlatt->GetAktiverBereich()->WeltZuBlatt(CPunkt2D(mitte.x, mitte.y));
        auswahl.OnMouseMove(0, p, nullptr);
        // The hover timer is called directly, so no real time has to pass. It has to follow the
        // move, which tells where the mouse rests, and come before the selection, which takes the
        // item found there.
        auswahl.OnTimer(CWZBase::kHoverTimer);
        auswahl.SelectCurrent(nullptr, 0);
    }
    // Enter opens the dialog for everything selected so far, so it is pressed once after the loop
    // and not for each side.
    return MitDialog<CDachEditDialog>(
        [&](CDachEditDialog& dialog)
        {
            if (bGiebel)
            {
                Klicke(dialog, IDC_PD_GIEBEL);
                return;
            }
            CString text;
            text.Format("%g", dNeigung);
            Tippe(dialog, IDC_PD_NEIGUNG, text);
        },
        [&] { pBlatt->TasteEnter(); });
}

// Builds the house from nothing and stops at the first step that fails. The sides 10, 8 and 10 are
// entered and the fourth, of length 8, closes the rectangle. All four roof sides get the pitch of
// 40, which makes a hipped roof.
CHausGrund* GewalmtesErstesHaus(CMainFrame& frame)
{
    if (!NeuesProjekt(frame) || !NeuesGeschoss(frame, "Ground Floor", "0", "2.5"))
        return nullptr;
    CBlattWand* pWandBlatt = GrundrissBlatt(frame);
    CHausGrund* pHausGrund =
        pWandBlatt ? GrundrissEingeben(*pWandBlatt, {{10, 0}, {8, 90}, {10, 180}}) : nullptr;
    return pHausGrund && DachAendern(frame, *pHausGrund, {1, 2, 3, 4}, 40.0, false) ? pHausGrund : nullptr;
}

void KompletteNeuberechnung(CMainFrame& frame)
{
    CArbeitsBlatt* pBlatt = AktivesBlatt(frame);
    if (!pBlatt)
        return;
    // Control goes down before Q, since the sheet has to know it as held when the letter arrives.
    // The low word 1 is the repeat count of a key message.
    pBlatt->SendMessage(WM_KEYDOWN, VK_CONTROL, MAKELPARAM(1, 0));
    pBlatt->SendMessage(WM_KEYDOWN, 'Q', MAKELPARAM(1, 0));
    AfxPumpMessages();
    // The keys are let go over the window that has the focus now: the recalculation may have put
    // the 3D view in the place of the sheet.
    CWnd* pLos = AktivesBlatt(frame);
    if (!pLos)
        pLos = &frame;
    // The two flags in the high word mark a key that was down and is now released, as Windows
    // sends it.
    pLos->SendMessage(WM_KEYUP, 'Q', MAKELPARAM(1, KF_UP | KF_REPEAT));
    pLos->SendMessage(WM_KEYUP, VK_CONTROL, MAKELPARAM(1, KF_UP | KF_REPEAT));
    AfxPumpMessages();
}

CBlatt3DAnsicht* Ansicht3D(CMainFrame& frame)
{
    Befehl(frame, ID_VIEW_ROOF_PLANES);
    return dynamic_cast<CBlatt3DAnsicht*>(frame.GetAktivesBlatt());
}

// Switches OpenGL on in the 3D area if it is off. The command toggles, so sending it without
// looking at the state could switch it off. The sheet is answered even if the switch has no
// effect.
CBlatt3DAnsicht* Modell3D(CMainFrame& frame)
{
    Befehl(frame, ID_VIEW_3D);
    auto* pAnsicht = dynamic_cast<CBlatt3DAnsicht*>(frame.GetAktivesBlatt());
    const CArbeitsBereich* pModell = pAnsicht ? pAnsicht->GetBereich(CBlatt3DAnsicht::kBereich3D) : nullptr;
    if (pModell && !pModell->GetOpenGL())
        Befehl(frame, ID_VIEW_OPENGL_TOGGLE);
    return pAnsicht;
}

// Sends only the key going down, which the sheets act on; a key that has to count as held needs
// its own release.
void Taste(CWnd& blatt, UINT nTaste)
{
    blatt.SendMessage(WM_KEYDOWN, nTaste, 0);
    AfxPumpMessages();
}

// The point is given in the model and turned into device coordinates through the sheet's first
// area, so it has to be visible there.
void Klicke(CArbeitsBlatt& blatt, const CPunkt& p)
{
    const POINT q = blatt.GetBereich(0)->ModellZuGeraet(p);
    // The move comes first and is fully handled before the button goes down, so that the sheet can
    // work out what lies under the mouse.
    blatt.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(q.x, q.y));
    AfxPumpMessages();
    blatt.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(q.x, q.y));
    blatt.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(q.x, q.y));
    AfxPumpMessages();
}

// Clicks like Klicke, but expects a distance dialog. The answer gets the text that the dialog
// showed first, so a caller can check the proposed value before typing its own.
bool KlickeMitAbstandsDialog(CArbeitsBlatt& blatt, const CPunkt& p,
                             const std::function<void(CWnd&, const CString&)>& antwort)
{
    const POINT q = blatt.GetBereich(0)->ModellZuGeraet(p);
    blatt.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(q.x, q.y));
    AfxPumpMessages();
    const bool bGezeigt = MitDialog([](CWnd& wnd) { return dynamic_cast<CDlgValue*>(&wnd) != nullptr; },
                                    [&](CWnd& wnd)
                                    {
                                        CString gezeigt;
                                        wnd.GetDlgItemText(IDC_VALUE_EDIT1, gezeigt);
                                        antwort(wnd, gezeigt);
                                    },
                                    [&]
                                    {
                                        // The button messages belong to the action because the
                                        // dialog opens while they are handled. The pump below runs
                                        // after the closer is gone, so a dialog that came up only
                                        // then would not be answered.
                                        blatt.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(q.x, q.y));
                                        blatt.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(q.x, q.y));
                                    });
    AfxPumpMessages();
    return bGezeigt;
}

// The pixels lie row by row: in a picture 100 wide, the point (3, 2) is at 2 * 100 + 3 = 203. A
// point outside has no colour, so callers may ask for neighbours beyond the border.
std::optional<COLORREF> Bildschirmbild::Farbe(POINT p) const
{
    if (p.x < 0 || p.y < 0 || p.x >= nBreite || p.y >= nHoehe)
        return std::nullopt;
    return pixel[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(nBreite) +
                 static_cast<std::size_t>(p.x)];
}

// Reads the window into memory and also writes it as a bitmap, to be looked at when a test fails.
// A window that cannot be read gives an empty picture and no file.
Bildschirmbild SpeichereBildschirm(CWnd& wnd, const char* pszBild)
{
    Bildschirmbild bild;
    if (!ReadWindowPicture(&wnd, bild.pixel, bild.nBreite, bild.nHoehe))
        return {};
    CPic pic(CPic::kEchtfarbe, bild.nBreite, bild.nHoehe);
    for (int y = 0; y < bild.nHoehe; ++y)
        for (int x = 0; x < bild.nBreite; ++x)
        {
            // Needs no test for an empty value, because both loops stay within the picture.
            const COLORREF farbe = *bild.Farbe(POINT{x, y});
            pic.SetPixel(x, y, CRgb(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe)));
        }
    // A failed write is reported but does not end the step: the pixels in memory are still good
    // for the checks.
    EXPECT_TRUE(pic.Speichern(pszBild, CPic::kBmp)) << pszBild;
    return bild;
}

Bildschirmbild NeuesBild(CWnd& wnd, const char* pszBild)
{
    // The window is painted afresh before it is read, or the picture could show the state before
    // the last step.
    wnd.Invalidate();
    wnd.UpdateWindow();
    AfxPumpMessages();
    return SpeichereBildschirm(wnd, pszBild);
}

// Collects the different colours of the 3 by 3 pixels round a model point, which allows for
// rounding by a pixel. At the corner (0, 0) only four of them exist; the check fails only when all
// nine lie outside.
std::set<COLORREF> FarbenBei(const Bildschirmbild& bild, const CArbeitsBereich& bereich, const CPunkt& p,
                             const char* pszBild)
{
    const POINT q = bereich.ModellZuGeraet(p);
    std::set<COLORREF> farben;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (const std::optional<COLORREF> farbe = bild.Farbe(POINT{q.x + dx, q.y + dy}))
                farben.insert(*farbe);
    EXPECT_FALSE(farben.empty()) << pszBild << ": " << p.x << ", " << p.y << ", " << p.z
                                 << " not in the picture";
    return farben;
}

// Red has to lead both other parts by more than 12, whatever the brightness: (180, 120, 90)
// passes, (200, 190, 100) does not, and neither do white and grey.
bool IstDachFarbe(COLORREF farbe)
{
    return GetRValue(farbe) > GetGValue(farbe) + 12 && GetRValue(farbe) > GetBValue(farbe) + 12;
}

// A dark colour counts as a line: the three parts must add up to less than 300, so a grey of 99
// each passes and one of 100 each does not.
bool IstLinie(COLORREF farbe)
{
    return GetRValue(farbe) + GetGValue(farbe) + GetBValue(farbe) < 300;
}

// Loads the texture by itself, so that a file which cannot be read is told here with the loader's
// reason and not just as wrong colours in a picture. The assertion leaves only this function; the
// caller runs on.
void PruefeDachTextur()
{
    // The pen of the roof planes.
    constexpr int kDachStift = 5;
    const CString strDach = CStiftTabelle::Get().GetStiftDaten(kDachStift).Texturpfad;
    SGLTexturBild bild;
    CString fehler;
    ASSERT_TRUE(LeseTexturBild(strDach, bild, fehler))
        << "the roof's texture of the program folder (the Tamrol target's installation tree): "
        << static_cast<const char*>(fehler);
}

// The roof planes among the carrier's planes, which are numbered from 1. The pointers are borrowed
// from the carrier, and without a carrier the list is empty.
std::vector<const CTraegerFlaeche*> DachTraegerFlaechen()
{
    std::vector<const CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    for (int i = 1; pTraeger && i <= pTraeger->GetAnzahlFlaechen(); ++i)
        if (const CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i); pFlaeche->IsDachflaeche())
            flaechen.push_back(pFlaeche);
    return flaechen;
}

// Checks a freshly painted 3D picture in three ways: the background points are pure white, every
// roof plane shows a roof colour near its corners, and no line runs past the points in ohneLinie.
// Failures are recorded and the picture is still returned for further checks.
Bildschirmbild PruefeModellBild(CBlatt3DAnsicht& ansicht, const char* pszBild,
                                const std::vector<CPunkt>& hintergrund, const std::vector<CPunkt>& ohneLinie)
{
    EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsicht3D);
    const CArbeitsBereich& bereich = *ansicht.GetAktiverBereich();
    EXPECT_EQ(ansicht.GetGLBereich(), &bereich) << "the model is drawn through OpenGL";
    Bildschirmbild bild = NeuesBild(ansicht, pszBild);
    EXPECT_GT(bild.nBreite, 0) << pszBild;
    // An empty picture would fail at every point, so one failure is enough.
    if (bild.nBreite == 0)
        return bild;
    // The set must hold white alone, so a line that touches one of the nine pixels fails the
    // point.
    for (const CPunkt& p : hintergrund)
        EXPECT_EQ(FarbenBei(bild, bereich, p, pszBild), std::set<COLORREF>{RGB(255, 255, 255)})
            << pszBild << ": the background at " << p.x << ", " << p.y;
    for (const CTraegerFlaeche* pFlaeche : DachTraegerFlaechen())
    {
        CPunkt mitte;
        if (!pFlaeche->GetSchwerpunkt(mitte))
        {
            ADD_FAILURE() << pszBild << ": plane " << pFlaeche->GetNummer() << " has no middle";
            // A plane without a middle gives no points to look at; the other planes are still
            // checked.
            continue;
        }
        for (int k = 1; k <= pFlaeche->GetAnzahlKanten(); ++k)
        {
            // Halfway between the middle and a corner, where the edge lines do not reach: with the
            // middle at (4, 3) and a corner at (0, 0) this is (2, 1.5). The start points of the
            // edges give each corner once.
            const CPunkt innen = 0.5 * (mitte + *pFlaeche->GetKante(k, FALSE)->GetAnfangsPunkt());
            const std::optional<COLORREF> farbe = bild.Farbe(bereich.ModellZuGeraet(innen));
            EXPECT_TRUE(farbe && IstDachFarbe(*farbe))
                << pszBild << ": plane " << pFlaeche->GetNummer() << " at " << innen.x << ", " << innen.y
                << ", " << innen.z << " shows " << std::hex << (farbe ? *farbe : 0) << std::dec;
        }
    }
    // Unlike the single pixels above, all the neighbours count here, so that a thin line next to
    // the point is noticed as well.
    for (const CPunkt& p : ohneLinie)
        for (COLORREF farbe : FarbenBei(bild, bereich, p, pszBild))
            EXPECT_TRUE(IstDachFarbe(farbe)) << pszBild << ": at " << p.x << ", " << p.y << ", " << p.z << " "
                                             << std::hex << farbe << std::dec;
    return bild;
}

// Null when there is no roof, when the roof has no part for this ground plan, or when that part
// has no body yet.
CDachKoerper* DachKoerper(CHausGrund& hausGrund)
{
    CDach* pDach = GetDachObjekt();
    CEinzelDach* pEinzel = pDach ? pDach->FindeEinzelDach(&hausGrund) : nullptr;
    return pEinzel ? static_cast<CDachKoerper*>(pEinzel->m_Koerper) : nullptr;
}

// Finds the greatest height first and then adds up the edges whose two ends both lie there. A
// hipped roof of equal pitch over 10 by 8 has a ridge of 2: two faces bring it in, the sum is 4,
// and half of it is 2.
double FirstLaenge(const CDachKoerper& koerper)
{
    constexpr double kToleranz = 1e-6;
    // Starts below every real height, so the first corner replaces it. A body without faces leaves
    // it there and gives the length 0.
    double dHoechste = -1e300;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *koerper.GetFlaeche(i);
        for (int k = 1; k <= flaeche.GetAnzahlKanten(); ++k)
            dHoechste = std::max(dHoechste, flaeche.GetKante(k, FALSE)->GetAnfangsPunkt()->z);
    }
    // Every ridge edge bounds two faces: half the sum counts it once.
    double dSumme = 0.0;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *koerper.GetFlaeche(i);
        for (int k = 1; k <= flaeche.GetAnzahlKanten(); ++k)
        {
            const CPunkt& a = *flaeche.GetKante(k, FALSE)->GetAnfangsPunkt();
            const CPunkt& b = *flaeche.GetKante(k, FALSE)->GetEndPunkt();
            // Heights are computed values, so they are compared within a small tolerance; an edge
            // with just one end at the top is a hip and not part of the ridge.
            if (std::fabs(a.z - dHoechste) < kToleranz && std::fabs(b.z - dHoechste) < kToleranz)
                dSumme += a.Abstand(b);
        }
    }
    return dSumme / 2;
}

// The sides are numbered from 1 in the model, so side n stands at index n - 1 of the result.
std::vector<double> SeitenLaengen(const CHausGrund& hausGrund)
{
    std::vector<double> laengen;
    for (int n = 1; n <= hausGrund.GetAnzahlHausseiten(); ++n)
        laengen.push_back(hausGrund.GetHausseite(n)->GetLaenge());
    return laengen;
}

// Copies the folders of the installation with all they contain, so that a session can change
// settings and projects without touching the original. Files that lie directly in the program
// folder are not copied.
KopieDerInstallation::KopieDerInstallation() : m_Ordnerarten(m_Ordner.Path().c_str())
{
    namespace fs = std::filesystem;
    std::error_code fehler;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(AfxGetProgramFolder(), fehler))
        if (eintrag.is_directory())
            fs::copy(eintrag.path(), fs::path(m_Ordner.Path()) / eintrag.path().filename(),
                     fs::copy_options::recursive, fehler);
    // A constructor returns no value, and a failed copy is recorded with the system's own text.
    EXPECT_FALSE(fehler) << fehler.message();
    // Before the start no library names the settings folder: it is the installation's INITS.
    WritePrivateProfileString("SPRACHE", "SPRACHE", "E", m_Ordner / "INITS/TAMROL.INI");
}

void ErstesHausTest::SetUp()
{
    UiTest::SetUp();
    // A skip in the base class only ends the base's own SetUp, so it has to be asked for here
    // before the program is started.
    if (IsSkipped())
        return;
    m_pInstallation = std::make_unique<KopieDerInstallation>();
    Starte();
}

// Also runs after a skipped SetUp, when neither a program nor a copy exists; Beende copes with
// both being null. The program ends before the folder it works on is removed.
void ErstesHausTest::TearDown()
{
    Beende();
    m_pInstallation.reset();
}

// Starts the program as from a command line, with a project file if one is given. May be called
// again after Beende to go on with the same copy of the installation.
void ErstesHausTest::Starte(const char* pszDatei)
{
    m_pApp = std::make_unique<CTamrolApp>();
    // The argument list wants writable characters, so the texts are held in strings of their own,
    // which live until the start is over.
    std::string programm = "Tamrol";
    std::string datei = pszDatei ? pszDatei : "";
    std::vector<char*> argv{programm.data()};
    if (pszDatei)
        argv.push_back(datei.data());
    // The closing null belongs to the list but not to the count: with a file there are three
    // entries and two arguments.
    argv.push_back(nullptr);
    ASSERT_TRUE(AfxWinInit(static_cast<int>(argv.size()) - 1, argv.data()));
    // The first-steps dialog opens during the start and holds it up, so the start itself is the
    // action. The assertion inside leaves only the lambda, which is why the main frame is checked
    // again below.
    const bool bErsteSchritte = MitDialog(
        [](CWnd& wnd) { return dynamic_cast<CDlgErsteHilfe*>(&wnd) != nullptr; },
        [](CWnd& wnd) { wnd.SendMessage(WM_COMMAND, IDCANCEL); }, [&] { ASSERT_TRUE(AfxStartApp(*m_pApp)); });
    m_pFrame = dynamic_cast<CMainFrame*>(m_pApp->m_pMainWnd);
    ASSERT_NE(m_pFrame, nullptr);
    EXPECT_EQ(GetKormoApp(), m_pApp.get()) << "the application base answers the running application";
    EXPECT_TRUE(bErsteSchritte) << "the start shows the first steps";
    CString menue;
    m_pFrame->GetMenu()->GetMenuString(0, menue, MF_BYPOSITION);
    EXPECT_EQ(menue, CString("&File")) << "TAMROL.INI chose the English library";
    // A fixed size, so that positions in the pictures do not depend on the size the program starts
    // with.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
    AfxPumpMessages();
}

// Sends a menu command and handles what it posts. The main frame has to exist, so it cannot be
// used after Beende.
void ErstesHausTest::Menu(UINT nId)
{
    m_pFrame->SendMessage(WM_COMMAND, nId);
    AfxPumpMessages();
}

void ErstesHausTest::Beende()
{
    if (m_pFrame)
    {
        // A changed project goes without the question whether to save it.
        if (CTamrolDoc* pDoc = GetTamrolDoc())
            pDoc->SetModifiedFlag(FALSE);
        m_pFrame->SendMessage(WM_COMMAND, ID_APP_EXIT);
        AfxPumpMessages();
        EXPECT_EQ(m_pApp->m_pMainWnd, nullptr) << "File > Exit ends the program";
        // The window is gone after the exit, so the pointer is cleared and a second call of Beende
        // does not send to it.
        m_pFrame = nullptr;
    }
    // Also reached when the start failed before there was a main frame, so that the application
    // object is still shut down and released.
    if (m_pApp)
        m_pApp->ExitInstance();
    m_pApp.reset();
}
} // namespace erstes_haus
