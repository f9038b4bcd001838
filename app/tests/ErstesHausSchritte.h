// The steps of a carpenter's first house in the running program, each taken through the menus,
// dialogs, keys and sheets a user works with, and the model queries that check them. The session
// tests of the main program share them.
#pragma once

#include "app/tests/PrivateRuntimeFolder.h"
#include "app/tests/TamrolAppTest.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/ScratchFolder.h"
#include "shell/start/ProgramFolders.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CArbeitsBereich;
class CArbeitsBlatt;
class CBlatt3DAnsicht;
class CBlattWand;
class CDachKoerper;
class CGeschoss;
class CHausGrund;
class CMainFrame;
class CPunkt;
class CPunkt2D;
class CTraegerFlaeche;

namespace erstes_haus
{
// Types a value into a dialog's edit as the user does: the text, its change, leaving the field.
void Tippe(CWnd& dialog, int nId, const char* text);
// Ticks a check box or chooses a radio button as a click does.
void Klicke(CWnd& dialog, int nId);

// Runs the action with a closer armed for a modal dialog that answers ist(wnd): antwort fills the
// dialog in and closes it. Whether such a dialog was shown.
bool MitDialog(const std::function<bool(CWnd&)>& ist, const std::function<void(CWnd&)>& antwort,
               const std::function<void()>& aktion);
// The same for the dialog class T, closed with OK after fuelle.
template <class T> bool MitDialog(const std::function<void(T&)>& fuelle, const std::function<void()>& aktion)
{
    return MitDialog([](CWnd& wnd) { return dynamic_cast<T*>(&wnd) != nullptr; },
                     [&fuelle](CWnd& wnd)
                     {
                         fuelle(static_cast<T&>(wnd));
                         wnd.SendMessage(WM_COMMAND, IDOK);
                     },
                     aktion);
}

// File > New: the project of the sheet it opens; null when none came.
CBauvorhaben* NeuesProjekt(CMainFrame& frame);
// Edit > Ground Plan > New floor with its name and heights typed in; the storey it made.
CGeschoss* NeuesGeschoss(CMainFrame& frame, const char* pszName, const char* pszUnten, const char* pszWand);
// Edit > Graphical Ground Plan Input, a project without construction mode answering "one layer".
CBlattWand* GrundrissBlatt(CMainFrame& frame);
// "Create building ground" from the wall sheet's menu and a click on its first corner (snapped),
// whose offset dialog is confirmed as it stands. Whether the dialog came.
bool GrundrissBeginnen(CBlattWand& blatt, const CPunkt2D& erste);
// "Create building ground", then each side through the exterior-wall dialog that a direction key
// opens: the first corner at the origin, length and absolute angle of the first sides, "Last wall"
// closing the last one. The new ground plan; null when none came.
CHausGrund* GrundrissEingeben(CBlattWand& blatt, const std::vector<std::pair<double, double>>& seiten);
// "Create building ground", then the corners clicked one by one with the ground-plan tool, back to
// the first, which closes the outline. The new ground plan; null when none came.
CHausGrund* GrundrissZeichnen(CBlattWand& blatt, const std::vector<CPunkt2D>& ecken);
// Edit > Ground Plan > Change roof design..., the sides (1-based) picked by a click on each, Enter
// and the profile data: the pitch in degrees, or a gable. Whether the dialog was shown.
bool DachAendern(CMainFrame& frame, CHausGrund& hausGrund, const std::vector<int>& seiten, double dNeigung,
                 bool bGiebel);
// The README's first house as the user enters it: a new project and storey "Ground Floor" (0, wall
// height 2.5), the 10 x 8 outline on the ground-plan sheet and every side hipped at 40 degrees. Its
// ground plan; null when a step did not come.
CHausGrund* GewalmtesErstesHaus(CMainFrame& frame);
// Ctrl+Q on the active sheet as the user presses it (the left Ctrl held, Q, both let go): the
// complete recalculation, whose question the caller's scripted user answers.
void KompletteNeuberechnung(CMainFrame& frame);
// View > Roof planes: the 3D view sheet showing the roof planes; null when it did not open.
CBlatt3DAnsicht* Ansicht3D(CMainFrame& frame);
// View > 3D: the 3D view sheet showing the building's model drawn through OpenGL, as the program
// starts with it (View > 3D - visualization where the model's area draws without it); null when
// it did not open.
CBlatt3DAnsicht* Modell3D(CMainFrame& frame);
// A key pressed on the sheet as the user presses it.
void Taste(CWnd& blatt, UINT nTaste);
// The user points at the model point on the sheet's first area and clicks there.
void Klicke(CArbeitsBlatt& blatt, const CPunkt& p);
// The same click where a distance dialog comes within it (its messages are sent, not pumped, while
// the closer waits): antwort sees the distance shown and closes the dialog. Whether it came.
bool KlickeMitAbstandsDialog(CArbeitsBlatt& blatt, const CPunkt& p,
                             const std::function<void(CWnd&, const CString&)>& antwort);

// The window as the toolkit draws it (a sheet's OpenGL picture included, which it paints), saved
// as a BMP picture under that name; empty when the window is not shown. The display itself may
// not show a window shown just now yet.
struct Bildschirmbild
{
    std::vector<COLORREF> pixel;
    int nBreite = 0;
    int nHoehe = 0;
    // The colour at a device point; none outside the picture.
    std::optional<COLORREF> Farbe(POINT p) const;
};
Bildschirmbild SpeichereBildschirm(CWnd& wnd, const char* pszBild);
// The window painted anew, then saved as SpeichereBildschirm does.
Bildschirmbild NeuesBild(CWnd& wnd, const char* pszBild);

// The colours within a pixel of the model point's place in the area's picture: a drawn line may
// round either way.
std::set<COLORREF> FarbenBei(const Bildschirmbild& bild, const CArbeitsBereich& bereich, const CPunkt& p,
                             const char* pszBild);
// The roof's colour in the 3D model: its tiles' red, pale through the roof planes' transparency,
// shaded by the light.
bool IstDachFarbe(COLORREF farbe);
// The dark colour of a drawn edge.
bool IstLinie(COLORREF farbe);
// The roof pen's texture, which the program's start loaded from its texture folder (the Tamrol
// target's installation tree); a fatal failure without it.
void PruefeDachTextur();
// The roof carrier planes of the building's carrier body.
std::vector<const CTraegerFlaeche*> DachTraegerFlaechen();
// The 3D model's picture, left in the working folder: drawn through OpenGL, every roof carrier
// plane in the roof's colour halfway from its middle to each of its corners, the background at the
// points given (beyond the eaves), and at the points without a line the roof's colour with no line
// within a pixel.
Bildschirmbild PruefeModellBild(CBlatt3DAnsicht& ansicht, const char* pszBild,
                                const std::vector<CPunkt>& hintergrund,
                                const std::vector<CPunkt>& ohneLinie = {});

// The computed roof body of the ground plan; null without one.
CDachKoerper* DachKoerper(CHausGrund& hausGrund);
// The total length of the body's horizontal edges at its highest level, each shared edge once.
double FirstLaenge(const CDachKoerper& koerper);
// The lengths of the ground plan's sides in order.
std::vector<double> SeitenLaengen(const CHausGrund& hausGrund);

// A copy of the installation's folders (those of the program folder, not its programs and
// libraries) in a scratch folder, the running program's folders while it lives: what the program
// reads and writes there (TAMROL.INI, the pens, the settings) stays with the test. Its TAMROL.INI
// chooses the English library.
class KopieDerInstallation
{
public:
    KopieDerInstallation();
    KopieDerInstallation(const KopieDerInstallation&) = delete;
    KopieDerInstallation& operator=(const KopieDerInstallation&) = delete;

    const ScratchFolder& Ordner() const { return m_Ordner; }

private:
    ScratchFolder m_Ordner;
    CProgramFolders m_Ordnerarten;
    CScopedInstall<const CProgramFolders, InstallProgramFolders> m_Install{&m_Ordnerarten};
};

// The program as its main starts it: an application object of its own, started through the
// framework's start (the application's start-up: settings, language library, sheet templates, main
// frame, the first project) over a copy of the installation, the first-steps dialog closed, the
// main frame made large enough for the sheets; ended as the user does, by File > Exit.
class ErstesHausTest : public UiTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The program's start as its main runs it, with the file of the command line when one is given.
    void Starte(const char* pszDatei = nullptr);
    // File > Exit as the user chooses it (a changed project let go unsaved) and the application's end.
    void Beende();
    // A menu command of the main frame as the user chooses it, its messages worked off.
    void Menu(UINT nId);

    PrivateRuntimeFolder m_Laufzeit;
    std::unique_ptr<KopieDerInstallation> m_pInstallation;
    std::unique_ptr<CTamrolApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
};
} // namespace erstes_haus
