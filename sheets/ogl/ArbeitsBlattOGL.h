// CArbeitsBlattOGL: the work sheet whose OpenGL area is painted with OpenGL. It owns its screen
// context (an off-screen picture of the window's size, read back into the paint), sets a fixed GL state and
// light every frame, draws the last area with an OpenGL mode under an orthographic projection turned by the
// area's view angles, prints the same picture through an off-screen context, and keeps the textures with
// which the drawings paint the faces of members. The 3D view, the single-member and the member-editing sheets
// derive from it.
#pragma once

#include "drawings/drawing/GLAusgabe.h"
#include "platform/gl/GLKontext.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/OGLTexturen.h"
#include "values/Int.h"

#include <array>
#include <memory>
#include <vector>

class CArbeitsBlattOGL : public CArbeitsBlatt
{
    DECLARE_DYNAMIC(CArbeitsBlattOGL)
public:
    // The near plane of the screen projection (moved by the near-plane keys), of printing, and the
    // far plane of both, in drawing units.
    static constexpr double kNahStandard = -20.0;
    static constexpr double kNahSchritt = 0.5;
    static constexpr double kNahDruck = -1000.0;
    static constexpr double kFern = 1000.0;
    static constexpr int kSlots = COGL_Texturen::kSlots;
    static constexpr int kStifte = COGL_Texturen::kStifte;
    // The integer setting that prints the 2D drawing over the OpenGL picture.
    static constexpr const char* kSettingMitLinien = "OpenGL_mit_Line";

    ~CArbeitsBlattOGL() override;

    int IsOpenGL() const override { return 1; }
    CGLTexturen* GetTexturen() const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // The near-plane keys: Shift with the keypad's "*", "+" and "-"; 1 when handled.
    int DOnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    int NahEbenenTaste(UINT nChar, bool bShift);
    int DOnDestroy() override;
    void TCB_OnEnd(const CWZBase& tool) override;

    // The per-frame steps, in this order (PreScene on the screen only).
    virtual void SetupGLState();
    virtual void SetupLighting();
    virtual void SetupClearColor(CDC* pDC);
    virtual void PreScene() {}

    // The screen context of the window's client size, made anew when the size changed; false (the
    // user told once) when the system gives no OpenGL.
    bool CreateContext(int nBreite, int nHoehe);
    // Reloads every pen texture into the current context.
    void LadeTexturen();
    // "Refresh graphics" (and a change of the pens or storeys): the next frame loads the textures
    // and compiles the display list anew.
    void OnGrafikErneuern();
    void DiscardDisplayList() override { OnGrafikErneuern(); }
    // Loads the file into slot n and its end-grain partner into slot n + 500; true when slot n was
    // loaded.
    bool LadeTextur(const CString& strDatei, unsigned short n);
    // Binds the texture of the slot (0 to 999), or of the file, loading it on first use.
    void BindeTextur(int nSlot);
    void BindeTexturDatei(const CString& strDatei);
    // The end-grain partner of a texture file: its last four characters become "_kopf.bmp" when
    // that file exists, else the file itself; empty for four characters or fewer.
    static CString KopfTexturName(const CString& strDatei);

    // The area that OpenGL paints: the last one with a nonzero OpenGL mode; null when none.
    CArbeitsBereich* GetGLBereich() const;
    // The print pass of one area onto a page of the DC's size.
    void RenderToDC(CArbeitsBereich& bereich, CDC* pDC);
    // The OpenGL picture of the area in an off-screen context of the rectangle's size (its corners
    // mapped through the DC, the window's when null), top row first; empty when no off-screen
    // context could be had. Printing takes it.
    std::vector<COLORREF> RenderBild(CArbeitsBereich& bereich, CDC* pDC, const CRect& rechteck, double dNah);

    double GetNahEbene() const { return m_dNah; }
    BOOL IsClip() const { return m_bClip; }
    bool IsDruckKontext() const { return m_pDruckKontext != nullptr; }
    const COGL_Texturen& GetTexturTabelle() const { return *m_pTexturen; }
    unsigned GetTexturName(int nSlot) const;
    // The OpenGL draw depth shared by all OpenGL sheets; only depth 1 renders.
    static int GetZeichenTiefe();

protected:
    explicit CArbeitsBlattOGL(int nDruckModus = kDruckGrafik);

    // The drawing's frame for the area on the current context: viewport, state, light, projection
    // from the client corners (device to sheet to drawing), the rotation and the display list.
    void ZeichneSzene(CArbeitsBereich& bereich, const CRect& viewport, CDC* pDC, double dNah,
                      bool bBildschirm);
    // Releases the screen and print contexts.
    void GibKontextFrei();
    // The screen frame of the area put into the DC.
    void ZeichneBildschirm(CArbeitsBereich& bereich, CDC* pDC);
    // The area's display list goes; the next frame compiles it in the current context.
    static void VerwerfeListe(CArbeitsBereich& bereich);
    DECLARE_MESSAGE_MAP()

private:
    class CTexturBinder;

    std::unique_ptr<CGLBildpuffer> m_pBildschirm;
    std::unique_ptr<CGLKontext> m_pDruckKontext;
    std::array<unsigned, COGL_Texturen::kSlots> m_TexturNamen{};
    CRefPointer<COGL_Texturen> m_pTexturen;
    double m_dNah = kNahStandard;
    Int m_bClip;
    std::unique_ptr<CTexturBinder> m_pBinder;
    // The user was told that the system gives no OpenGL.
    bool m_bFehlerGemeldet = false;
    // The screen context takes the textures and compiles the list anew at its next frame.
    bool m_bKontextNeu = true;
};
